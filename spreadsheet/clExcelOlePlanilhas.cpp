// The sheets of workbook 1: counting, adding and naming them.
#include <exception>

#include "framework/Utf8.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "platform/automation/Variant.h"
#include "spreadsheet/clExcelOle.h"

using automation::Named;
using automation::Variant;

namespace {
constexpr std::size_t kMaxNomePlanilha = 30;
}  // namespace

int TExcelOle::GetNumberPlanilhas() { return Livro().Get("Sheets").Get("Count").ToInt(); }

bool TExcelOle::ExistePlanilha(int pNumero) { return GetNumberPlanilhas() >= pNumero; }

std::string TExcelOle::GeraNomeValidoPlanilha(const std::string& pNome) {
  std::string nome = pNome;
  if (Trim(pNome).empty()) nome = IntToTexto(GetNumberPlanilhas() + 1);
  if (ContarCaracteres(pNome) > kMaxNomePlanilha) nome = PrimeirosCaracteres(pNome, kMaxNomePlanilha);
  return nome;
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
