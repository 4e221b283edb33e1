// The sheets of workbook 1: counting, adding and naming them.
#include <exception>
#include <string_view>
#include <vector>

#include "framework/Utf8.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "platform/automation/Variant.h"
#include "spreadsheet/clExcelOle.h"

using automation::Named;
using automation::Variant;

namespace {
constexpr std::size_t kMaxNomePlanilha = 30;

// The name with each character a sheet name cannot hold replaced by '_', one for one, so that
// the name keeps its length in characters.
std::string TrocarProibidos(std::string pNome) {
  for (char& c : pNome)
    if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos) c = '_';
  return pNome;
}

// The name in small letters, for comparing sheet names: ASCII letters and the accented capitals
// of Latin-1 (U+00C0 to U+00DE but the multiplication sign), which share one pattern in UTF-8.
std::string SemCaixa(std::string pNome) {
  for (std::size_t i = 0; i < pNome.size(); ++i) {
    const auto c = static_cast<unsigned char>(pNome[i]);
    if (c >= 'A' && c <= 'Z') {
      pNome[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < pNome.size()) {
      const auto d = static_cast<unsigned char>(pNome[i + 1]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97) pNome[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return pNome;
}

bool NomeUsado(const std::string& pNome, const std::vector<std::string>& pUsados) {
  const std::string nome = SemCaixa(pNome);
  for (const std::string& usado : pUsados)
    if (SemCaixa(usado) == nome) return true;
  return false;
}
}  // namespace

int TExcelOle::GetNumberPlanilhas() { return Livro().Get("Sheets").Get("Count").ToInt(); }

bool TExcelOle::ExistePlanilha(int pNumero) { return GetNumberPlanilhas() >= pNumero; }

std::string TExcelOle::GeraNomeValidoPlanilha(const std::string& pNome) {
  std::string nome = TrocarProibidos(pNome);
  if (Trim(pNome).empty()) nome = IntToTexto(GetNumberPlanilhas() + 1);
  if (ContarCaracteres(pNome) > kMaxNomePlanilha) nome = PrimeirosCaracteres(nome, kMaxNomePlanilha);
  // Only at the ends, so after the cut, which may leave one there.
  if (nome.front() == '\'') nome.front() = '_';
  if (nome.back() == '\'') nome.back() = '_';
  return nome;
}

std::string TExcelOle::NomePlanilhaDistinto(const std::string& pNome, const std::vector<std::string>& pUsados) {
  if (!NomeUsado(pNome, pUsados)) return pNome;
  for (int n = 2;; ++n) {
    const std::string sufixo = " (" + IntToTexto(n) + ")";
    const std::string nome = PrimeirosCaracteres(pNome, kMaxNomePlanilha - sufixo.size()) + sufixo;
    if (!NomeUsado(nome, pUsados)) return nome;
  }
}

void TExcelOle::AdicionarPlanilha(const std::string& pNome) {
  try {
    int c = Livro().Get("Sheets").Get("Count").ToInt();
    Livro().Get("Sheets").Call("Add", {Named("After", Livro().Get("Sheets", {c}))});
    int ultima = Livro().Get("Sheets").Get("Count").ToInt();
    Livro().Get("Sheets", {ultima}).Put("Name", GeraNomeValidoPlanilha(pNome));
    ReportarSucesso("Nova planilha adicionada com sucesso ...");
  } catch (const std::exception&) {
    ReportarErro("Erro ao adicionar nova planilha");
  }
}

void TExcelOle::NomearPlanilha(int nPlanilha, const std::string& pNome) {
  Livro().Get("Sheets", {nPlanilha}).Put("Name", GeraNomeValidoPlanilha(pNome));
}

void TExcelOle::CriarPlanilhas(int nTotalPlanilhas) {
  int c = GetNumberPlanilhas();
  if (nTotalPlanilhas < c + 1) return;
  for (int i = 0; i < nTotalPlanilhas - c; ++i) {
    Variant ultima = Livro().Get("Sheets", {Livro().Get("Sheets").Get("Count")});
    Livro().Get("Sheets").Call("Add", {Named("After", ultima)});
  }
}

void TExcelOle::CriarOuNomearPlanilha(int nPlanilha, const std::string& pNome) {
  if (!ExistePlanilha(nPlanilha)) CriarPlanilhas(nPlanilha);
  NomearPlanilha(nPlanilha, pNome);
}

std::string TExcelOle::GetPlanilhaAtualNome() {
  try {
    return Livro().Get("ActiveSheet").Get("Name").ToString();
  } catch (const std::exception&) {
    ReportarErro("Erro ao obter o nome da planilha atual do Excel");
    return "";
  }
}
