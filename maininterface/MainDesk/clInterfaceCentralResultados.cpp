// The central area's results: the results area built for a project's disciplines, its history
// columns and logs, the run start and end, and the calls passed on to it while it exists.
#include <string>

#include "framework/clRegional.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"

namespace MainDesk {

namespace {
constexpr const char* kColunaOtimo = "Ótimo";
}  // namespace

void TInterfaceCentral::HabilitarResultados(const TProblema& pProblema) {
  DesabilitarResultados();
  CriarResultados();
  // Built out of sight: a control out of sight owes its painting instead of painting, so the
  // history table paints once when shown rather than once for each column added to it.
  InterfaceResultados->Ocultar();
  for (int i = 0; i < pProblema.D.Length(); ++i) {
    const std::string aba = AbaDisciplina(i);
    // Each discipline is prepared on its own tab, so that its columns and logs land on a tab
    // that exists.
    InterfaceResultados->PrepararOtimizacao(pProblema.D[i], i);
    AdicionarColunasHistorico(aba, pProblema.D[i]);
    InterfaceResultados->AdicionarLog(aba, "Global", "Global");
    InterfaceResultados->AdicionarLog(aba, "Algoritmo", "Algoritmo");
  }
  InterfaceResultados->Mostrar();
}

void TInterfaceCentral::AdicionarColunasHistorico(const std::string& pIDAba, const TDisciplina& pDisciplina) {
  using namespace tpGridSheet;
  TResultados& r = *InterfaceResultados;
  auto coluna = [&](const std::string& id, const std::string& texto, bool livre, TGridSheetTipo tipo, int precisao) {
    r.Historico_AdicionarColuna(pIDAba, id, texto, alCentro, livre, livre, tipo, precisao);
  };
  auto secundaria = [&](const std::string& id) { r.Historico_SetColunaSecundaria(pIDAba, id, true); };
  auto descricao = [](const TSetupItem& item) { return item.GetPropriedadeValorItem("Descricao", 0); };
  auto casas = [](const TSetupItem& item) {
    return ContarCasasDecimais(item.GetPropriedadeNumeroItem("Resolucao", 0));
  };

  coluna("ID", "ID", false, tpTab_Inteiro, 0);
  // The items are read in place: a copy of each made a large study's columns slow.
  const TSetupGlobal& variaveis = pDisciplina.Variaveis;
  const int nVariaveis = variaveis.GetTotalItens();
  // The variables are numbered by their position in the whole list, whatever their kind.
  for (int k = 0; k < nVariaveis; ++k) {
    const TSetupItem& item = variaveis.Item[k];
    if (item.ID == "VariavelComum") coluna("X" + std::to_string(k + 1), descricao(item), true, tpTab_Numero, casas(item));
  }
  for (int k = 0; k < nVariaveis; ++k) {
    const TSetupItem& item = variaveis.Item[k];
    if (item.ID != "VariavelRelativa") continue;
    const std::string id = "V" + std::to_string(k + 1);
    coluna(id, descricao(item), true, tpTab_Numero, casas(item));
    secundaria(id);
  }
  for (int k = 0; k < nVariaveis; ++k) {
    const TSetupItem& item = variaveis.Item[k];
    if (item.ID == "VariavelRelativa")
      coluna("W" + std::to_string(k + 1), descricao(item) + " (Final)", true, tpTab_Numero, casas(item));
  }
  auto lista = [&](const TSetupGlobal& itens, const char* prefixo, bool eSecundaria) {
    for (int k = 0; k < itens.GetTotalItens(); ++k) {
      const std::string id = prefixo + std::to_string(k + 1);
      coluna(id, descricao(itens.Item[k]), true, tpTab_Numero, 4);
      if (eSecundaria) secundaria(id);
    }
  };
  lista(pDisciplina.Parametro, "K", false);
  lista(pDisciplina.AtributoPassagem, "Y", true);
  lista(pDisciplina.AtributoMonitorado, "M", false);
  auto saidas = [&](const TVetorSaida& itens, const char* prefixo) {
    for (int k = 0; k < itens.Length(); ++k)
      coluna(prefixo + std::to_string(k + 1), descricao(itens[k].Objeto), true, tpTab_Numero, 4);
  };
  saidas(pDisciplina.Restricao, "R");
  saidas(pDisciplina.Objetivo, "G");
  coluna("Viável", "Viável", true, tpTab_Boolean, 2);
  coluna("Erro", "Erro", true, tpTab_Boolean, 2);
  coluna("Descartada", "Descartada", true, tpTab_Boolean, 2);
  secundaria("Descartada");
  coluna(kColunaOtimo, kColunaOtimo, true, tpTab_Boolean, 2);
  r.Historico_SetColunaVisivel(pIDAba, kColunaOtimo, false);
  coluna("NivelInviabilidade", "Nivel de Inviabilidade", true, tpTab_Numero, 3);
  secundaria("NivelInviabilidade");
  coluna("Tag", "Tag", true, tpTab_Texto, 2);
  secundaria("Tag");
}

void TInterfaceCentral::DesabilitarResultados() {
  if (!InterfaceResultados) return;
  InterfaceResultados->Ocultar();
  InterfaceResultados->LimparConteudo();
  InterfaceResultados->ProcessoFinalizado();
  InterfaceResultados.reset();
}

void TInterfaceCentral::ProcessoIniciado(bool pIsResume, const TProblema& pProblema) {
  // A resume normally finds the results of the run it continues; without them it builds them
  // as a fresh run does, so the run has somewhere to write. The results area can outlive its
  // tabs: a changed or reopened model empties it, and the host may offer the resume again after
  // that.
  bool temAbas = InterfaceResultados != nullptr;
  for (int i = 0; temAbas && i < pProblema.D.Length(); ++i) temAbas = InterfaceResultados->ExisteAba(AbaDisciplina(i));
  if (!pIsResume || !temAbas) HabilitarResultados(pProblema);
  InterfaceResultados->Historico_SetAutoScrollItemInserido(kAbaPrimeira, true);
  InterfaceResultados->Historico_SetColunaVisivel(kAbaPrimeira, kColunaOtimo, false);
  InterfaceResultados->ProcessoIniciado(IsProblemaSemSolverReservado(pProblema));
}

void TInterfaceCentral::ProcessoFinalizado(bool /*pUserStop*/) {
  if (!InterfaceResultados) return;
  InterfaceResultados->ProcessoFinalizado();
  InterfaceResultados->Historico_SetAutoScrollItemInserido(kAbaPrimeira, false);
  InterfaceResultados->Historico_SetColunaVisivel(kAbaPrimeira, kColunaOtimo, true);
}

// The results area's operations, passed on while it exists.

void TInterfaceCentral::LogAdicionarMensagem(const std::string& pIDAba, const TVetorInt& pCodigo,
                                             const std::string& pValor) {
  if (InterfaceResultados) InterfaceResultados->Log_AdicionarMensagem(pIDAba, pCodigo, pValor);
}
void TInterfaceCentral::LogAdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao) {
  if (InterfaceResultados) InterfaceResultados->Log_AdicionarIteracao(pIDAba, pDadosIteracao);
}
void TInterfaceCentral::LogAdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs,
                                                      const TVetorStr& pDescricao, const TVetor& pValores,
                                                      const TVetorInt& pCores) {
  if (InterfaceResultados) InterfaceResultados->Log_AdicionarGraficoAvaliacoes(pIDAba, pIDs, pDescricao, pValores, pCores);
}
void TInterfaceCentral::LogAdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs,
                                                       const TVetorStr& pDescricao, const TVetor& pValores,
                                                       const TVetorInt& pCores) {
  if (InterfaceResultados)
    InterfaceResultados->Log_AdicionarGraficoViabilidade(pIDAba, pIDs, pDescricao, pValores, pCores);
}
void TInterfaceCentral::DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao) {
  if (InterfaceResultados) InterfaceResultados->DoeDone(pIDAba, pSolucao);
}
void TInterfaceCentral::PlotarGrafico(const std::string& pIDAba, const std::string& pIDSerie,
                                      const TVetorSolucaoItem& pSolucoes) {
  if (InterfaceResultados) InterfaceResultados->PlotarGrafico(pIDAba, pIDSerie, pSolucoes);
}
void TInterfaceCentral::FormatarGrafico(const std::string& pIDAba, const std::string& pIDGrafico,
                                        const TSetupItem& pSetupItem) {
  if (InterfaceResultados) InterfaceResultados->FormatarGrafico(pIDAba, pIDGrafico, pSetupItem);
}
void TInterfaceCentral::AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucoes) {
  if (InterfaceResultados) InterfaceResultados->AdicionarItemHistorico(pIDAba, pSolucoes);
}
void TInterfaceCentral::AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                                               const TVetorInt& pSolucoesIniciais) {
  if (InterfaceResultados) InterfaceResultados->AtualizarItemHistorico(pIDAba, pSolucoesAtuais, pSolucoesIniciais);
}
int TInterfaceCentral::GetTotalItensHistorico(const std::string& pIDAba) {
  return InterfaceResultados ? InterfaceResultados->GetTotalItensHistorico(pIDAba) : -1;
}
bool TInterfaceCentral::ExisteResultados(const std::string& pIDAba) {
  return InterfaceResultados && InterfaceResultados->ExisteResultados(pIDAba);
}

}  // namespace MainDesk
