/*
 * Runs a batch of designs through a solver. ExecutarLote rebuilds AnaliseSolucao, calls the
 * derived class's Analisar and turns a standard exception that escapes it into error flags and an
 * event. The output lines must have been read before that, through PrepararSolver or
 * DefinirSaidas, because their count sizes the result vectors. VerificarModelo uses the same
 * preparation for a check outside any batch. The test window is owned through JanelaSetup, which
 * holds either null or a live window between calls.
 */
#include "solvers/base/intSolver.h"

#include <exception>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "solvers/base/clJanelaTeste.h"

TClass TDllSolver::ClassInfo() {
  // Built on the first call and kept for the life of the program, so the returned address stays
  // valid and is the same on each call.
  static const TClassInfo info = [] {
    using C = TDllSolver;
    rtti::Classe<C, TControleGeral> classe("TDllSolver");
    // The same event list declares the fields in the class and publishes them here, so a row added
    // to the list gets both its field and its property.
    ORV_EVENTOS_SOLVER(ORV_PUBLICAR_EVENTO)
    return classe.Montar();
  }();
  return &info;
}

namespace {

// Entry i of both lists comes from line i. The lists are filled as locals and assigned last, so an
// exception while a line is being read leaves the previous pair untouched and of equal length.
void LerLinhas(const TVetorStr& pLinhas, TVetorStr& pSimbolos, TVetorStr& pNomes) {
  TVetorStr simbolos, nomes;
  simbolos.Reserve(pLinhas.Length());
  nomes.Reserve(pLinhas.Length());
  for (const std::string& linha : pLinhas) {
    TLinhaSolver partes = LerLinhaSolver(linha);
    simbolos.Append(std::move(partes.simbolo));
    nomes.Append(std::move(partes.nome));
  }
  pSimbolos = simbolos;
  pNomes = nomes;
}

}  // namespace

TVetorStr TDllSolver::GetResultadoAbaEspecial(const std::string& pIDAba) {
  return pIDAba == "Verificar" ? TVetorStr{"Verificar"} : TVetorStr();
}

// Each matrix is one rule: the action, then the property it applies to. The property names must
// match the IDs registered in ConfigurarSolver.
TCuboStr TDllSolver::GetRegrasEdicaoEspecial() {
  return TCuboStr{TMatrizStr{TVetorStr{"Ocultar"}, TVetorStr{"Entrada"}},
                  TMatrizStr{TVetorStr{"Ocultar"}, TVetorStr{"Saida"}}};
}

void TDllSolver::IniciarSolver(const TSetupItem&) { Abstrata(*this, "Iniciar"); }
void TDllSolver::Analisar() { Abstrata(*this, "Analisar"); }

void TDllSolver::Executar(const TVetorSolucaoItem& pSolucoes) { ExecutarLote(pSolucoes, true); }

void TDllSolver::ExecutarCompartilhado(const TSolucaoItem& pSolucao) {
  ExecutarLote(TVetorSolucaoItem{pSolucao}, false);
}

void TDllSolver::ExecutarLote(const TVetorSolucaoItem& pSolucoes, bool pCopiarEntradas) {
  // Cleared before AntesDeExecutar runs, so a stop requested from inside that hook is still set
  // when Analisar starts.
  Interrompido = false;
  AntesDeExecutar(pSolucoes);
  // An empty batch also empties the answer of the previous one, so no old record is left to be
  // read.
  AnaliseSolucao.SetLength(pSolucoes.Length());
  // Three output lines give a Resultado and an IsAtual of length 3 in each record.
  const int saidas = ValorRealOut.Length();
  for (int i = 0; i < pSolucoes.Length(); ++i) {
    TAnaliseSolucao& registro = AnaliseSolucao[i];
    if (pCopiarEntradas) {
      CopiarSolucaoItem(registro.Solucao, pSolucoes[i]);
    } else {
      // The record's design shares the design's vectors; its models are records of its own
      // (their vectors shared too), since a failed analysis marks the record's current model in
      // error.
      registro.Solucao = pSolucoes[i];
      registro.Solucao.Models = pSolucoes[i].Models.Clone();
    }
    // Declared inside the loop because assigning a vector shares its storage; each record needs a
    // result vector of its own.
    TVetor resultado;
    resultado.SetLength(saidas);
    TVetorBool atual;
    atual.SetLength(saidas);
    for (int k = 0; k < saidas; ++k) atual[k] = true;
    registro.Resultado = resultado;
    registro.IsAtual = atual;
    registro.TagSolver = TVetorStr();
    // Records start viable and free of error, so a failure in an earlier batch leaves no mark on a
    // reused record.
    registro.Viavel = true;
    registro.OcorreuErro = false;
  }
  // Every solver evaluates record 0: without a design there is nothing to analyse.
  if (pSolucoes.Length() == 0) return;
  try {
    Analisar();
  } catch (const std::exception& erro) {
    // A solver that fails outside its own error handling still answers through the contract.
    AtualizarLog(erro.what());
    // Runs after the log line, so the reason is already logged when the host hears of the failure.
    ConcluirAnalise(true);
  }
}

void TDllSolver::EncerrarAnalise() {}
// Only raises the flag. A running analysis ends early only if the derived Analisar looks at
// Interrompido.
void TDllSolver::StopProcess() { Interrompido = true; }
bool TDllSolver::IsRunning() { return false; }
void TDllSolver::setNumSolver(int pValor) { fNumSolver = pValor; }
void TDllSolver::setSlotAnalise(int pValor) { fSlotAnalise = pValor; }
void TDllSolver::setSlotSolver(int pValor) { fSlotSolver = pValor; }
int TDllSolver::getNumSolver() { return fNumSolver; }
int TDllSolver::getSlotAnalise() { return fSlotAnalise; }
int TDllSolver::getSlotSolver() { return fSlotSolver; }
bool TDllSolver::AntesDeExecutar(const TVetorSolucaoItem&) { return true; }

// PrepararSolver reads "Entrada" and "Saida" back by these IDs and GetRegrasEdicaoEspecial hides
// them, so a renamed ID must change in all three places.
void TDllSolver::ConfigurarSolver(std::string_view pID, std::string_view pIcone, std::string_view pDescricao,
                                  std::string_view pEdicao) {
  Setup.AdicionarPropriedades(pID, {
                                       {"Entrada", "Entrada", itEntradas, ""},
                                       {"Saida", "Saida", itSaidas, ""},
                                       {"Nivel", "Nivel Hierarquico", itNivel, "-1"},
                                       {"GerenciadorFilaProprio", "Utilizar gerenciador de fila próprio", itReadOnly, "Não"},
                                       {"NumeroAcelerador", "Número do Acelerador", itReadOnly, "-1"},
                                       {"NumeroSaidaSR", "Número da Saída do Acelerador", itReadOnly, "0"},
                                   });

  const std::string descricao(pDescricao);
  // Each row is a rule name followed by its arguments, so rows differ in length. The string views
  // are turned into strings because the rows hold std::string.
  const TVetorStr regras[] = {
      {"AdicionarFerramenta", descricao, std::string(pEdicao), "25", "25"},
      {"AdicionarIcone", std::string(pIcone)},
      {"ConfigurarTipoNos", "ntEntrada", "ntEntrada", "ntSaida", "ntSaida"},
      {"ConfigurarTipoLabel", descricao, "2"},
      {"ConfigurarNo", "poEsquerda", "neMultiplo"},
      {"ConfigurarNo", "poDireita", "neMultiplo"},
      {"ConfigurarNo", "poSuperior", "neMultiplo"},
      {"ConfigurarNo", "poInferior", "neMultiplo"},
      {"AdicionarLigacaoDestino", "AtributoPassagem", "ligHorizontal"},
      {"AdicionarLigacaoDestino", "AtributoMonitorado", "ligHorizontal"},
      {"AdicionarLigacaoOrigem", "VariavelComum", "ligHorizontal"},
      {"AdicionarLigacaoOrigem", "VariavelRelativa", "ligHorizontal"},
      {"AdicionarLigacaoOrigem", "Parametro", "ligHorizontal"},
      {"AdicionarLigacaoOrigem", "AtributoPassagem", "ligHorizontal"},
  };
  for (const TVetorStr& regra : regras) Setup.AdicionarRegra(pID, regra);
}

void TDllSolver::PrepararSolver(const TSetupItem& pConfiguracao) {
  PrepararItem(pConfiguracao);
  // Both lists are read back from Setup, not from the argument, so PrepararItem must already have
  // stored this item's values.
  DefinirEntradas(Setup.GetPropriedadeValor(pConfiguracao.ID, "Entrada"));
  DefinirSaidas(Setup.GetPropriedadeValor(pConfiguracao.ID, "Saida"));
}

void TDllSolver::DefinirEntradas(const TVetorStr& pLinhas) { LerLinhas(pLinhas, ValorSimbolicoIn, ValorRealIn); }
void TDllSolver::DefinirSaidas(const TVetorStr& pLinhas) { LerLinhas(pLinhas, ValorSimbolicoOut, ValorRealOut); }

TVetorStr TDllSolver::VerificarModelo(int nItem, const TSetupGlobal& pDados, const TVerificacaoModelo& pVerificar,
                                      std::string_view pIDModelo) {
  const TSetupItem item = pDados.GetItem(nItem);
  PrepararSolver(item);
  // Must run between PrepararSolver, which fills the two name lists, and Finalizar. The messages
  // are kept in a local so they outlive the solver's end.
  TVetorStr mensagens = pVerificar(Setup.GetPropriedadeValorItem(item.ID, std::string(pIDModelo), 0), ValorRealIn,
                                   ValorRealOut);
  Finalizar();
  return mensagens;
}

TVetorStr TDllSolver::CorrigirCaminho(int nItem, int nPropriedade, const TSetupGlobal& pDados,
                                      std::string_view pIDCaminho, const std::function<std::string()>& pLocalizar) {
  // The search runs only for the path property; an empty result falls through to the inherited
  // correction.
  if (pDados.GetPropriedadeID(nItem, nPropriedade) == pIDCaminho) {
    std::string caminho = pLocalizar();
    if (!caminho.empty()) return TVetorStr{caminho};
  }
  // The qualified name stays with the inherited version. An override of AutoCorrigirParametro that
  // delegates to this helper would otherwise be called again without end.
  return TDllSolver::AutoCorrigirParametro(nItem, nPropriedade, pDados);
}

void TDllSolver::IniciarAnalise() {
  if (fOnAnaliseIniciada.Assigned()) fOnAnaliseIniciada(0);
}

// Raises at most one event: the finished one on success, where no flag is touched, or the error
// one after the flags are set.
void TDllSolver::ConcluirAnalise(bool pOcorreuErro) {
  if (!pOcorreuErro) {
    if (fOnAnaliseFinalizada.Assigned()) fOnAnaliseFinalizada(0);
    return;
  }
  // Flags come before the event, so a handler that reads record 0 sees the failure. With three
  // models and Atual 2, Models[2] is marked; with Atual -1, only the record is. An empty batch
  // marks nothing but still raises the event.
  if (AnaliseSolucao.Length() > 0) {
    AnaliseSolucao[0].OcorreuErro = true;
    if (TSolucaoSolver* modelo = ModeloAtual(AnaliseSolucao[0].Solucao)) modelo->OcorreuErro = true;
  }
  if (fOnAnaliseComErroFinalizada.Assigned()) fOnAnaliseComErroFinalizada(0);
}

// Defined here because the header only forward-declares TJanelaTeste, and delete needs the
// complete type to run its destructor.
TDllSolver::~TDllSolver() { delete JanelaSetup; }

TJanelaTeste* TDllSolver::CriarJanelaTeste(platform::TWinControl*) { return nullptr; }

// The window takes the solver's handlers by name (the host's OnBloquearInteracaoUser among them)
// and a copy of the item, loses its borders, gets its margins, and becomes the control that the
// host moves, shows and hides through the solver.
void TDllSolver::EditarPropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados,
                                           platform::TWinControl* pParente) {
  // Created before the old window is touched, so a null result leaves JanelaSetup as it was and
  // hands the request to the base class.
  TJanelaTeste* janela = CriarJanelaTeste(pParente);
  if (!janela) {
    TControleGeral::EditarPropriedadeEspecial(nItem, nPropriedade, pDados, pParente);
    return;
  }
  AbrirControleGeral(pParente, 0, 0, 0, 0);
  // Frees the window of an earlier edit before the pointer is overwritten; on the first edit it is
  // null and delete does nothing.
  delete JanelaSetup;
  JanelaSetup = janela;
  CopiarEventos(*this, *JanelaSetup);
  JanelaSetup->AdicionarSetup(pDados.GetItem(nItem));
  JanelaSetup->SetBordas(false);
  JanelaSetup->SetMargemEsquerda(15);
  JanelaSetup->SetMargemSuperior(22);
  JanelaSetup->SetMargemDireita(15);
  JanelaSetup->SetMargemInferior(12);
  // Takes the address of the field, not the window, so JanelaSetup must already hold the new
  // window here.
  AdicionarControleGeral(&JanelaSetup, caControle);
}

void TDllSolver::UpdatePropriedadeEspecial(int nItem, int, const TSetupGlobal& pDados) {
  // The window keeps its own copy of the item, so later edits reach it only through this call.
  // Without an open window there is nothing to refresh.
  if (JanelaSetup) JanelaSetup->UpdateSetup(pDados.GetItem(nItem));
}

void TDllSolver::FecharJanelaTeste() {
  delete JanelaSetup;
  // Reset before FecharControleGeral, so nothing reached through the field's address sees a freed
  // window, and a second call or the destructor does not delete it twice.
  JanelaSetup = nullptr;
  FecharControleGeral();
}

void TDllSolver::AtualizarLog(const std::string& pTexto) {
  if (fOnAtualizarLog.Assigned()) fOnAtualizarLog(pTexto);
}

// All five arguments have the same type, so swapped ones compile unnoticed: Y comes fourth, before
// K.
TSolucaoItem SolucaoDeVetores(const TVetor& X, const TVetor& V, const TVetor& W, const TVetor& Y, const TVetor& K) {
  TSolucaoItem valores;
  valores.X = X;
  valores.V = V;
  valores.W = W;
  valores.K = K;
  valores.Modelo().Y = Y;
  return valores;
}

// The pointer aims into Models, so it must not be kept past a change to that vector.
TSolucaoSolver* ModeloAtual(TSolucaoItem& pSolucao) {
  return pSolucao.Atual >= 0 && pSolucao.Atual < pSolucao.Models.Length() ? &pSolucao.Models[pSolucao.Atual] : nullptr;
}
