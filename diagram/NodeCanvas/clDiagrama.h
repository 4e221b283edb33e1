#pragma once
// TDiagrama: the node-and-link diagram control. It holds the registered tool types (the kinds
// of node a palette offers), the nodes, the links between their ports, the rules that decide
// which links are allowed, and the state of the pointer gesture in progress.
//
// Node numbers are indexes in Dados.Controles (0 to count - 1), link numbers indexes in
// Dados.Ligacoes, type numbers indexes in Dados.Tipos. Numbers outside the lists are ignored by
// every operation. While Editando (an editing pass) nothing is painted and no link event is
// raised; closing a pass fits the canvas to the nodes and raises OnModeloModificado once.

#include <memory>
#include <string>

#include "flowchart/types/tpDiagrama.h"
#include "flowchart/types/tpFluxograma.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"

namespace NodeCanvas {
class TIndiceLigacoes;
}

namespace NodeCanvas {

class TDiagrama : public TControleBase {
  ORV_CLASSE(TDiagrama)
  using EOnProcesso = TEvento<void()>;
  using EOnCanEditar = TEvento<bool()>;
  using EOnMudancaAreaPlotagem = TEvento<void(int pPanX, int pPanY, int pPanLargura, int pPanAltura)>;
  using EOnMudancaAreaTotal = TEvento<void(int pLarguraTotal, int pAlturaTotal)>;
  using EOnControleAdicionado = TEvento<void(const std::string& pIDFerramenta, int pX, int pY)>;
  using EOnControleMovido = TEvento<void(int nControle, int pX, int pY)>;
  using EOnControleRemovido = TEvento<void(int nControle)>;
  using EOnLigacaoAdicionada = TEvento<void(int pOrigem, int pDestino, int pNoOrigem, int pNoDestino)>;
  using EOnLigacaoRemovida = TEvento<void(int nControle)>;
  using EOnModeloModificado = TEvento<void()>;
  using EOnGetPropriedadeItem = TEvento<std::string(int nControle, const std::string& pIDPropriedade)>;
  using EOnGetPropriedadeTipo = TEvento<std::string(int nTipo, const std::string& pIDPropriedade)>;

  TDiagrama(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TDiagrama() override;

  // The fifteen events, in their published order (an unassigned event is not raised).
  EOnProcesso fOnIniciarProcessoLongo;
  EOnProcesso fOnPararProcessoLongo;
  EOnProcesso fOnIniciarEdicaoLonga;
  EOnProcesso fOnPararEdicaoLonga;
  EOnCanEditar fOnCanEditar;  // unassigned counts as True
  EOnMudancaAreaPlotagem fOnMudancaAreaPlotagem;
  EOnMudancaAreaTotal fOnMudancaAreaTotal;
  EOnControleAdicionado fOnControleAdicionado;
  EOnControleMovido fOnControleMovido;  // part of the contract; no operation raises it
  EOnControleRemovido fOnControleRemovido;
  EOnLigacaoAdicionada fOnLigacaoAdicionada;
  EOnLigacaoRemovida fOnLigacaoRemovida;
  EOnModeloModificado fOnModeloModificado;
  EOnGetPropriedadeItem fOnGetPropriedadeItem;
  EOnGetPropriedadeTipo fOnGetPropriedadeTipo;

  TDadosDiagrama Dados;
  TDadosTemp DadosTemp;

  bool Bloqueado() const { return fBloqueado; }
  void SetBloqueado(bool pValor);
  bool AutoAjusteDimensoesMaximas() const { return fAutoAjusteDimensoesMaximas; }
  void SetAutoAjusteDimensoesMaximas(bool pValor) { fAutoAjusteDimensoesMaximas = pValor; }

  // Life and state.
  void IniciarVerificacaoErro();
  void FinalizarVerificacaoErro();
  bool VerificandoErros() const { return verificandoErros_; }
  void IniciarEdicaoLonga();
  void FinalizarEdicaoLonga();
  // Empties the links, then the nodes; raises no event.
  void LimparConteudo();
  void DesmarcarControlesErro();
  void MarcarControleErro(int nItem);
  TVetorControle GetControles() const;
  TVetorLigacao GetLigacoes() const;
  // Nodes and links become deep copies of the snapshot's; raises no event.
  void SetHistoricoAcao(const THistoricoAcao& pHistoricoAcao);

  // Tool types, groups and groupings. An operation naming an unregistered type shows the
  // warning "Erro de Programação: <ID>" and changes nothing.
  void AdicionarAgrupamento(const std::string& pIDAgrupamento);
  void AdicionarGrupo(const std::string& pIDGrupo);
  // Registers a type, or re-initialises the type of that ID in place (its number, its Multiplo
  // flags and its icon object stay): bottom output port only, no default name, label above,
  // the default colours, no icon.
  void AdicionarFerramenta(const std::string& pIDAgrupamento, const std::string& pIDGrupo, const std::string& pID,
                           const std::string& pTituloEdicao, int pLargura, int pAltura);
  void ModificarFerramenta(const std::string& pIDFerramenta, const std::string& pTituloEdicao);
  // Copies pIcone (none: an empty icon) into the type's own bitmap; the caller keeps pIcone.
  void AdicionarIcone(const std::string& pID, const platform::TBitmap* pIcone, TIconePos pIconePos);
  void ConfigurarTipoNos(const std::string& pID, TNoTipo pEsquerda, TNoTipo pSuperior, TNoTipo pDireita,
                         TNoTipo pInferior);
  void ConfigurarTipoLabel(const std::string& pID, const std::string& pNomePadrao, int pPosNomePadrao);
  // Nodes of this type that still carry its default name take the new one; then the default
  // name changes.
  void ModificarTipoLabel(const std::string& pID, const std::string& pNomePadrao);
  void ConfigurarTipoDesenho(const std::string& pID, platform::TColor pCorBase, platform::TColor pCorBorda);
  void ConfigurarNo(const std::string& pID, TNoPos pNo, TNoEstilo pMultiplo);

  // Link rules.
  // Sets the two rule flags, and Multiplo of every side of every type registered so far.
  void ConfiguracaoGeral(bool pPermitirLigacoesOrtogonais, bool pPermitirTodasLigacoes,
                         bool pPermitirMulplosInputOutput);
  void AdicionarLigacaoPermitida(const std::string& TipoEntradaID, const std::string& TipoSaidaID, TDirecao pDirecao);
  void AdicionarLigacaoPermitidaGrupos(const std::string& GrupoEntradaID, const std::string& GrupoSaidaID,
                                       TDirecao pDirecao);
  // The active type (what the next drop places) becomes pID's when it is registered.
  void SetarTipoAtivo(const std::string& pID);
  const TSetup& GetSetup() const { return setup_; }

  // Look-ups and counts (exact comparisons; the first match wins).
  int ProcurarTipo(const std::string& pID, bool RelatarErro) const;
  int ProcurarGrupo(const std::string& pID, bool RelatarErro) const;
  int ProcurarAgrupamento(const std::string& pID, bool RelatarErro) const;
  bool ExisteGrupo(const std::string& pIDGrupo) const;
  bool ExisteAgrupamento(const std::string& pIDAgrupamento) const;
  int ContaControles() const;
  int ContaControleTipo(const std::string& pID) const;
  int ContaControleGrupo(const std::string& pID) const;
  int ContaLigacoesEntrando(int nItem) const;
  int ContaLigacoesSaindo(int nItem) const;
  // The number of the nItem-th node (from 1) of the type or group; -1 when there is none.
  int GetNumItemTipo(const std::string& pID, int nItem) const;
  int GetNumItemGrupo(const std::string& pID, int nItem) const;
  // Which occurrence (from 1) node nControle is among the nodes of its type; 0 for no node.
  int GetIndexControle(int nControle) const;
  bool ProcurarLigacaoExistente(int ControleOrigem, int ControleDestino) const;
  // Node numbers of the first linked node of a type or group; -1.
  int ProcurarLigacaoOrigemTipo(int ControleVerificado, const std::string& TipoOrigem) const;
  int ProcurarLigacaoDestinoTipo(int ControleVerificado, const std::string& TipoDestino) const;
  int ProcurarLigacaoOrigemGrupo(int ControleVerificado, const std::string& GrupoOrigem) const;
  int ProcurarLigacaoDestinoGrupo(int ControleVerificado, const std::string& GrupoDestino) const;
  // Occurrence numbers (from 1) within the type or group of the first linked node; -1.
  int ProcurarLigacaoOrigemPosNoTipo(int ControleVerificado, const std::string& TipoOrigem) const;
  int ProcurarLigacaoDestinoPosNoTipo(int ControleVerificado, const std::string& TipoDestino) const;
  int ProcurarLigacaoOrigemPosNoGrupo(int ControleVerificado, const std::string& GrupoOrigem) const;
  int ProcurarLigacaoDestinoPosNoGrupo(int ControleVerificado, const std::string& GrupoDestino) const;

  // Content.
  // Appends a node of the active type at centre (pX, pY); nothing when the active type is not
  // a registered type.
  void AdicionarControleAtivo(int pX, int pY);
  // The active type becomes pID's (-1 when unregistered, after the warning), then as above.
  void AdicionarControle(const std::string& pID, int pX, int pY);
  void InserirControle(const TControle& pControle);
  // Appends the link when the rules allow it (a link never joins a node to itself).
  void AdicionarLigacao(int pOrigem, int pDestino, int pNoSaida, int pNoEntrada);
  void InserirLigacao(const TLigacao& pLigacao);
  void RemoverLigacao(int n);
  // Removes node n with its links; later nodes and the link ends that named them move down.
  void RemoverControle(int n);
  void RedirecionarLigacoes(int nDe, int nPara);
  void RemoverLigacoesInvalidas();
  void DesmarcarTodosItens();

  // Link permission.
  bool LigacaoPermitida(int pOrigem, int pDestino, int pNoSaida, int pNoEntrada) const;
  bool LigacaoPermitidaControles(int pOrigem, int pDestino, int pNoSaida, int pNoEntrada) const;
  bool LigacaoPermitidaTipos(int nTipoOrigem, int nTipoDestino, int pNoSaida, int pNoEntrada) const;

  // Canvas size: grows the canvas to hold every node with a margin of 50 (not while Editando).
  void AjustarDimensoesMaximas();
  void ConfiguraAreaTotal(int pLarguraTotal, int pAlturaTotal);

  // The text form: the nodes (7 lines each) and the links (4 lines each) after their counts.
  TVetorStr FluxoToTexto() const;
  // Adds what the lines describe to the current content, in one editing pass that is always
  // closed. Lines beginning with "//" before a number or a tool ID are comments. A text that ends
  // early, a line that is no integer or a link to a node the text does not have raises
  // EConvertError naming the line; what was read before stays. A node of an unregistered tool
  // is skipped after the warning, with its links.
  void TextoToFluxo(const TVetorStr& pTexto);
  // The verbs "AdicionarControle", "AdicionarLigacao" and "DesmarcarTodosItens"; any other does
  // nothing. A missing row or a row that is no integer raises EConvertError.
  void ProcessaComando(const TMatrizStr& pComando);

 private:
  // The end of an editing pass (the control's own OnEditando).
  void AoEditar(bool pEditando);
  bool TipoValido(int nTipo) const { return nTipo >= 0 && nTipo < Dados.Tipos.Length(); }
  bool ControleValido(int n) const { return n >= 0 && n < Dados.Controles.Length(); }
  // The side of a type that a port number (1 top, 2 right, 3 bottom, 4 left) names; null for
  // any other number.
  const TNo* NoDoTipo(int nTipo, int nPorta) const;
  // Node n exists and its type belongs to the group.
  bool ControleDoGrupo(int n, const std::string& pGrupo) const;
  void RepintarForaDaEdicao();

  TSetup setup_;
  // The links by ends and ports while a text is read; null otherwise (any removal or
  // replacement of links drops it).
  std::unique_ptr<TIndiceLigacoes> indice_;
  bool fBloqueado = false;
  bool fAutoAjusteDimensoesMaximas = true;
  bool verificandoErros_ = false;
};

}  // namespace NodeCanvas
