#pragma once
// TDiagrama: the node-and-link diagram control. It holds the registered tool types (the kinds
// of node a palette offers), the nodes, the links between their ports, the rules that decide
// which links are allowed, and the state of the pointer gesture in progress.
//
// Node numbers are indexes in Dados.Controles (0 to count - 1), link numbers indexes in
// Dados.Ligacoes, type numbers indexes in Dados.Tipos. Numbers outside the lists are ignored by
// every operation. While Editando (an editing pass) nothing is painted and no link event is
// raised; closing a pass fits the canvas to the nodes and raises OnModeloModificado once.
// Every change paints the window's picture at once, also while the window does not show, so
// the diagram is current whenever it appears.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flowchart/types/tpDiagrama.h"
#include "flowchart/types/tpFluxograma.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"

class TBar;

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
  // Paints the picture now (throttled while the window shows). A hidden window is painted too:
  // showing it, or a window that holds it, paints nothing by itself, so a change made meanwhile
  // (verbs of a script run behind a dialog, a tab not in front, a form not shown yet) would
  // otherwise appear only at the next repaint.
  void Repintar();
  // The language of the control, then of its option bar.
  void SetaIdioma(int nIdioma);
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
  // Nodes and links become deep copies of the snapshot's, ending any gesture; raises no event.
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
  // a registered type. Outside an editing pass the canvas grows to hold it, so a node that a
  // verb places beyond the canvas can be scrolled to.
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
  // How many links the link rules have read so far, walking the list or putting links into their
  // index: lets a test hold a long series of added links to a cost linear in its length.
  std::uint64_t LigacoesExaminadas() const { return ligacoesExaminadas_; }
  // How many nodes and links the look-ups of the k-th node of a type or group, and of a node's
  // first link to or from a type or group, have walked so far: lets a test hold a model check to
  // a cost linear in the flowchart.
  std::uint64_t ItensExaminadosConsultas() const { return itensExaminadosConsultas_; }

  // Canvas size: grows the canvas to hold every node with a margin of 50 (not while Editando).
  void AjustarDimensoesMaximas();
  void ConfiguraAreaTotal(int pLarguraTotal, int pAlturaTotal);
  // Tells OnMudancaAreaPlotagem which part of the canvas the window shows.
  void ConfiguraAreaPlotagem();

  // Geometry and painting (clDiagramaDesenho.cpp). A port point lies 10 pixels outside the
  // middle of its side (1 top, 2 right, 3 bottom, any other number left); a link's route is six
  // points from the out port to the in port, in elbows. Nodes of no registered type, and links
  // naming such a node or no node, are neither routed, painted nor hit.
  int GetNoX(int nControle, int nNo) const;
  int GetNoY(int nControle, int nNo) const;
  void CalcularPontosLigacao(int n);
  void RecalcularLigacoes();
  // The rubber line of a link being drawn, from the port to the canvas point, with the canvas's
  // current pen; nothing when the point is less than 10 pixels from the port.
  void DesenharLigacaoTemporaria(int nControle, int nNo, int pX, int pY);

  // Editing by mouse and keyboard (clDiagramaEdicao.cpp, clDiagramaGestos.cpp). Points are
  // canvas points (window point + scroll offset).
  // Locking ends any gesture and releases the pointer; while locked nothing is edited.
  void TravarFluxograma(bool pTravado);
  void SelecionarItemUnico(int nItem);
  // The first node (other than pExcetoControle) whose box widened by 25 on every side holds the
  // point; -1.
  int SelecionarControle(int Px, int Py, int pExcetoControle) const;
  int SelecionarControle(platform::TPoint Ponto) const { return SelecionarControle(Ponto.X, Ponto.Y, -1); }
  // The port of the node that starts (ends) links nearer than 15 pixels to the point, the last
  // side that qualifies in the order top, right, bottom, left; -1.
  int ProcurarNoSaida(int nControle, int Px, int Py) const;
  int ProcurarNoEntrada(int nControle, int Px, int Py) const;
  // The first link with a segment within 10 pixels of the point (each link re-routed first); -1.
  int SelecionarLigacao(int Px, int Py);
  // Marks every node and every route wholly inside the rectangle; clears no mark.
  void MarcarItensRetangulo(platform::TPoint pPonto1, platform::TPoint pPonto2);
  bool ExisteItemMarcado() const;
  int ContaControlesMarcados() const;
  // Node nControle may be replaced by a node of type nTipo: both types are of the same
  // registered group and both answer "Sim" to "Intercambiavel".
  bool IsIntercambiavel(int nControle, int nTipo) const;
  // Node nNovo takes node nAntigo's place and the links that its type allows; nAntigo goes.
  void SubstituirControle(int nAntigo, int nNovo);
  // A drop of the active type: a new node on empty space; on an interchangeable node, after
  // the user's Yes, a new node in its place.
  void AdicionarControleNoPonto(int pX, int pY);
  // Every marked link and node, in one editing pass, ending the gesture in progress; nothing
  // when nothing is marked.
  void DeletarItensMarcados();
  TBar& BarOpcao() const { return *barOpcao_; }

  // The pointer (clDiagramaPonteiro.cpp): placed on a canvas point, confined to the usable area
  // or to where the dragged nodes stay inside it, and released. The pointer is never left
  // confined: a release, a lock, hiding, emptying, focus loss, destruction and a failing
  // handler all release it.
  void PosicionarMouse(int a, int b);
  void LimitarMouseArea();
  void LimitarMouseMovimento(int n);
  void LiberarMouse();
  bool ProcessandoMouseUp() const { return processandoMouseUp_; }

  // The text form: the nodes (7 lines each) and the links (4 lines each) after their counts.
  TVetorStr FluxoToTexto() const;
  // Adds what the lines describe to the current content, in one editing pass that is always
  // closed. Lines beginning with "//" before a number or a tool ID are comments. A text that ends
  // early, a line that is no integer or a link to a node the text does not have raises
  // EConvertError naming the line; what was read before stays. A node of an unregistered tool
  // is skipped with its links; a read that ends well then shows one box naming those tools. A link the rules refuse is left out; the
  // read keeps it (with the diagram's numbers of its nodes) in LigacoesRecusadas, unless it is the
  // same as a link kept, so that the caller can tell what the diagram lost. Returns the number of
  // lines read, up to the last link's: what follows them is the caller's.
  int TextoToFluxo(const TVetorStr& pTexto);
  // The links of the last text read that the rules refused, in the text's order.
  const TVetorLigacao& LigacoesRecusadas() const { return recusadas_; }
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
  bool PodeEditar() const { return !fOnCanEditar.Assigned() || fOnCanEditar(); }
  platform::TPoint PontoCanvas(int X, int Y) const {
    return {X + DeslocamentoHorizontal(), Y + DeslocamentoVertical()};
  }
  // Node n exists and its type is registered: it is painted and hit.
  bool ControleDesenhavel(int n) const { return ControleValido(n) && TipoValido(Dados.Controles[n].Ferramenta); }
  bool LigacaoDesenhavel(const TLigacao& l) const {
    return ControleDesenhavel(l.Origem) && ControleDesenhavel(l.Destino);
  }
  TPonto PontoNo(int nControle, int nNo) const;
  int ProcurarPorta(int nControle, int Px, int Py, bool pSaida) const;

  // Painting (clDiagramaDesenho.cpp).
  void Pintar();
  bool ForaDaJanela(int x1, int y1, int x2, int y2) const;
  void DesenharRota(const TLigacao& l);
  // A node with its frame, box, icon, ports, label and error mark; pMargemLabel is how far its
  // label may lie above or below the box, so a node whose label cannot show is not measured.
  void DesenharControle(int n, std::uint8_t pPortasUsadas, int pMargemLabel);
  void DesenharIcone(const TControle& c, const TTipo& tipo);
  void DesenharPorta(const TControle& c, const TNo& no, int nPorta, bool pUsada, bool pIluminada);
  void DesenharLabel(int n);
  // Not-xor drawings of the gestures: the rubber line and the rubber frame, erased at the old
  // point and drawn at the new one.
  void PrepararCaneta();
  void AtualizarLinhaElastica(platform::TPoint pNovo);
  void AtualizarMolduraElastica(platform::TPoint pNovo);
  int JanelaX(double v) const;
  int JanelaY(double v) const;

  // Gestures (clDiagramaGestos.cpp).
  void LigarEventos();
  void CriarBarOpcao();
  void AoPressionar(platform::TMouseButton Button, int X, int Y);
  void AoMover(int X, int Y);
  void AoSoltar(int X, int Y);
  void AoClicar();
  void AoSoltarArrasto(int X, int Y);
  void AoTeclar(int pVK_Key, bool pCtrl);
  void AoDeslocar();
  void IluminarPortas();
  void ApagarIluminacao();
  void SoltarControle();
  // "Substituir o controle existente?": True for Yes. The Delete key is ignored while it shows.
  bool PerguntarSubstituir();
  void FinalizarMovimento();
  void VoltarPosicaoOriginal();
  void ExibirBarOpcao(int X, int Y);
  // Ends the gesture in progress without its release work: no action, no highlight, the
  // pointer free; repainted when asked and a gesture was on.
  void AbandonarGesto(bool pRepintar = true);
  // Runs a pointer handler; when it fails the gesture is abandoned before the failure goes on.
  void Protegido(const std::function<void()>& pHandler);

  // Pointer confinement (clDiagramaPonteiro.cpp).
  platform::TPoint PontoTela(int a, int b) const;
  void Confinar(platform::TPoint pJanela1, platform::TPoint pJanela2);

  TSetup setup_;
  // The links by ends and ports, for the link rules' questions: built at the first question and
  // kept while links are only added (AdicionarLigacao adds to it); any removal or replacement of
  // links drops it. A list whose block or length is not the one the index was kept for (links
  // changed some other way) is indexed again before a question.
  mutable std::unique_ptr<TIndiceLigacoes> indice_;
  mutable const TLigacao* indiceBloco_ = nullptr;
  mutable int indiceTamanho_ = 0;
  const TIndiceLigacoes& IndiceLigacoes() const;
  mutable std::uint64_t ligacoesExaminadas_ = 0;  // see LigacoesExaminadas
  // During a model check (IniciarVerificacaoErro to FinalizarVerificacaoErro) the check asks for
  // every node of a type or group in turn, and for each one its first link to or from another
  // type or group; answered by a walk of every node or link each, a check cost the square of the
  // flowchart. The node numbers of each type and group, and the links leaving and entering each
  // node, are then listed at the first question and kept to the check's end. Any change of the
  // nodes, links or types drops them, and lists whose block or length are not the ones they were
  // made from are listed again; outside a check every question walks the lists as before.
  struct TConsultas;
  mutable std::unique_ptr<TConsultas> consultas_;
  TConsultas* Consultas() const;
  void DescartarConsultas();
  const std::vector<int>* LigacoesDoControle(int n, bool pEntrando) const;
  mutable std::uint64_t itensExaminadosConsultas_ = 0;  // see ItensExaminadosConsultas
  TVetorLigacao recusadas_;  // see LigacoesRecusadas
  void AvisarFerramentasAusentes(const std::vector<std::pair<std::string, int>>& pAusentes) const;
  std::unique_ptr<TBar> barOpcao_;
  bool fBloqueado = false;
  bool fAutoAjusteDimensoesMaximas = true;
  bool verificandoErros_ = false;
  bool processandoMouseUp_ = false;
  bool perguntando_ = false;     // the replacement question shows
  bool mouseConfinado_ = false;  // this diagram confined the pointer
};

}  // namespace NodeCanvas
