/*
 * Translates between a study's design variables and the text lines that say where their values lie
 * on the sheet. VariaveisDoEstudo builds the keys, IndiceDaChave finds a key's line, and
 * ProcurarFaixa and CamposDaFaixa take its range text apart; FaixaDaSelecao goes the other way,
 * from a selection to that text. The functions keep no state: the caller owns the lines.
 */
#include "plans/PlanWorkbook/clEntradasWorkbook.h"

#include "framework/clRegional.h"
#include "framework/unitStrings.h"

namespace PlanWorkbook {

std::vector<TVariavelEntrada> VariaveisDoEstudo(const TSetupGlobal& pDados) {
  std::vector<TVariavelEntrada> variaveis;
  const struct {
    const char* box;
    const char* tipo;
  } grupos[] = {{"Comuns", "VariavelComum"}, {"Relativas", "VariavelRelativa"}};
  for (const auto& g : grupos) {
    const int total = pDados.GetTotalItensTipo(g.tipo);
    for (int i = 1; i <= total; ++i) {
      const std::string n = IntToTexto(i);
      // A variable without a description is listed all the same.
      const TSetupItem item = pDados.GetItemTipo(g.tipo, i);
      const TPropriedade* p = item.Procurar("Descricao");
      // Without the property or a value, the text ends in empty brackets: "VariavelComum 3 ()".
      const std::string descricao = p && p->Valor.Length() > 0 ? p->Valor[0] : std::string();
      variaveis.push_back({g.box, g.tipo + n, std::string(g.tipo) + " " + n + " (" + descricao + ")",
                           std::string(g.box) == "Comuns"});
    }
  }
  return variaveis;
}

int IndiceDaChave(const TVetorStr& pLinhas, const std::string& pChave) {
  for (int i = 0; i < pLinhas.Length(); ++i) {
    const std::string& linha = pLinhas[i];
    const auto fim = linha.find('>');
    // A line with no ">" is compared whole, since find gives npos; if a key occurs twice, the
    // first line wins.
    if (Trim(linha.substr(0, fim)) == pChave) return i;
  }
  return -1;
}

std::string ProcurarFaixa(const TVetorStr& pLinhas, const std::string& pChave) {
  const int i = IndiceDaChave(pLinhas, pChave);
  if (i < 0) return {};
  const std::string& linha = pLinhas[i];
  const auto fim = linha.find('>');
  return fim == std::string::npos ? std::string() : ExtrairCampo(linha.substr(fim + 1), ">", 0);
}

TVetorStr CamposDaFaixa(const std::string& pFaixa) {
  if (Trim(pFaixa).empty()) return {};
  return SepararCampos(pFaixa, "#");
}

std::string FaixaDaSelecao(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal, int pNumPontos) {
  if (pRowInitial < 0 || pColInitial < 0) return {};
  const std::string inicio = IntToTexto(pRowInitial) + "#" + IntToTexto(pColInitial) + "#";
  // Rows are tested before columns, so a block counts as vertical: (2,3) to (6,5) gives
  // "2#3#Vertical". The last cell is not stored.
  if (pRowInitial < pRowFinal) return inicio + "Vertical";
  if (pColInitial < pColFinal) return inicio + "Horizontal";
  if (pNumPontos == 1 && pRowInitial == pRowFinal && pColInitial == pColFinal) return inicio + "Vertical";
  return {};
}

TVetorStr VerificarEntradas(const TSetupGlobal& pDados, const TVetorStr& pLinhas, bool pExcelInstalado) {
  TVetorStr mensagens;
  if (!pExcelInstalado) mensagens.Append("O programa Excel não está disponível neste computador");
  // Tests only that a range text is present; it is neither split into fields nor compared with the
  // sheet.
  for (const TVariavelEntrada& v : VariaveisDoEstudo(pDados))
    if (ProcurarFaixa(pLinhas, v.Chave()).empty())
      mensagens.Append(std::string(v.Comum ? "Variável comum" : "Variável relativa") + " não foi definida no DOE");
  return mensagens;
}

}  // namespace PlanWorkbook
