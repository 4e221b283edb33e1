#pragma once
// One flowchart tab: the side bar (mini-map above the tool palette) left of the work station
// (diagram above the error table) in a TileBoard mosaic. The tab routes tool registration to the
// diagram and the palette, keeps the mini-map in step with the diagram and the diagram's scroll
// position in step with the mini-map, and keeps undo and redo stacks of diagram snapshots.
//
// The diagram is the only model: the mini-map and the snapshots are derived from it. The undo
// stack's element 0 is the state now shown; each notified model change outside an editing span
// pushes a snapshot unless it equals that element, and so does the end of an editing span; a
// push empties the redo stack.

#include <string>

#include "flowchart/FlowBoard/clBarraLateral.h"
#include "flowchart/FlowBoard/clWorkStation.h"
#include "flowchart/types/tpFluxograma.h"
#include "framework/controls/clControleBase.h"
#include "panels/contracts/intMosaico.h"

namespace FlowBoard {

class TFluxograma : public TControleBase {
 public:
  using S = const std::string&;
  using EOnIniciarProcessoLongo = TEvento<void()>;
  using EOnPararProcessoLongo = TEvento<void()>;
  using EOnCanEditar = TEvento<bool()>;
  using EOnProblemaModificado = TEvento<void(const std::string& ID)>;
  using EOnExecutarScript = TEvento<void(TCuboStr pScript)>;

  TFluxograma(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TFluxograma() override;

  EOnIniciarProcessoLongo fOnIniciarProcessoLongo;
  EOnPararProcessoLongo fOnPararProcessoLongo;
  EOnCanEditar fOnCanEditar;  // True when unassigned
  EOnProblemaModificado fOnProblemaModificado;
  EOnExecutarScript fOnExecutarScript;

  std::string ID;  // set by the owner; sent with OnProblemaModificado

  void SetaIdioma(int nIdioma);
  void ConfiguraCores(platform::TColor pCorFundo, platform::TColor pCorBorda);
  // Empties the diagram, the error table and the mini-map, and both stacks.
  void LimparConteudo();
  // LimparConteudo, then the snapshot of the empty diagram.
  void Novo();
  void DesfazerAcao();
  void RefazerAcao();
  int GetNumberAcoesDesfazer() const { return HistoricoDesfazer.Length(); }
  int GetNumberAcoesRefazer() const { return HistoricoRefazer.Length(); }
  TSetupGlobal GetTiposControle();
  TSetupGlobal GetDadosControles();
  THistoricoAcao GetHistoricoAcao();
  TVetorStr ExportarFluxograma();
  // Loads the diagram's text form; both stacks are emptied and no change is notified.
  virtual void TextoToFluxo(const TVetorStr& pTexto);
  void ListarArquivosExternos(TVetorStr& Arquivos, TVetorStr& IDs);
  std::string EditarEspecial(S pID, S pValorAtual);
  void AtualizarSetupGrafico(S pIDAba, S pIDGrafico, S pIDPropriedade, const TVetorStr& pDados);

  // Tool registration, routed to the diagram, the palette or both.
  void AdicionarGrupo(S pIDGrupo, S pTexto);
  void ModificarGrupo(S pIDGrupo, S pTexto);
  bool ExisteGrupo(S pIDGrupo);
  void AdicionarAgrupamento(S pIDAgrupamento, S pTexto);
  bool ExisteAgrupamento(S pIDAgrupamento);
  // Creates the grouping and the group when missing; the palette shows pTexto, the diagram keeps
  // pTituloEdicao as the node editor's title.
  void AdicionarFerramenta(S pIDAgrupamento, S pIDGrupo, S pIDItem, S pTexto, S pTituloEdicao, int pLargura, int pAltura);
  void ModificarFerramenta(S pIDGrupo, S pIDItem, S pTexto, S pTituloEdicao);
  void AdicionarIcone(S pIDAgrupamento, S pIDItem, const platform::TBitmap* pIcone);
  void AdicionarPropriedade(S pIDItem, S pIDPropriedade, S pDescricao, TInfoTipo pInfoTipo, const TVetorStr& pValorPadrao,
                            const TVetorStr& pOpcoes);
  void ModificarPropriedade(S pIDItem, S pIDPropriedade, S pDescricao);
  void ConfiguracaoGeral(bool pPermitirLigacoesOrtogonais, bool pPermitirTodasLigacoes, bool pPermitirMulplosInputOutput);
  void ConfigurarTipoNos(S pID, TNoTipo pEsquerda, TNoTipo pSuperior, TNoTipo pDireita, TNoTipo pInferior);
  void ConfigurarTipoLabel(S pID, S pNomePadrao, int pPosNomePadrao);
  void ModificarTipoLabel(S pID, S pNomePadrao);
  void ConfigurarNo(S pID, TNoPos pNo, TNoEstilo pMultiplo);
  void AdicionarLigacaoPermitida(S TipoEntradaID, S TipoSaidaID, TDirecao pDirecao);
  void AdicionarLigacaoPermitidaGrupos(S GrupoEntradaID, S GrupoSaidaID, TDirecao pDirecao);

  bool PermitirDesfazer() const { return fPermitirDesfazer; }
  void SetPermitirDesfazer(bool pValor) { fPermitirDesfazer = pValor; }
  int LimiteDesfazer() const { return fLimiteDesfazer; }
  void SetLimiteDesfazer(int pValor) { fLimiteDesfazer = pValor; }

  // Takes a snapshot of the diagram and pushes it unless it equals the newest undo entry.
  void RegistrarHistoricoAcao();
  // Rebuilds the mini-map from the diagram.
  void AtualizarJanelaPan();

  // Read access for the owner and the tests.
  TBarraLateral* GetBarraLateral() const { return BarraLateral; }
  TWorkStation* GetWorkStation() const { return WorkStation; }

 protected:
  // Owned; the mosaic holds the addresses of the two children's members.
  TWorkStation* WorkStation = nullptr;

 private:
  TBarraLateral* BarraLateral = nullptr;
  TMosaicoDll* Mosaico = nullptr;
  TVetorHistoricoAcao HistoricoDesfazer;  // newest first; element 0 is the state shown
  TVetorHistoricoAcao HistoricoRefazer;   // element 0 is what the next redo restores
  bool fPermitirDesfazer = true;
  int fLimiteDesfazer = 10;
  // Above 0 while model changes are not the user's (a load, an editing span closing in the
  // children): they update the mini-map but are not notified.
  int Silencio = 0;
  // True while a text is read into the diagram: the mini-map is rebuilt once, after it.
  bool fCarregando = false;
  // The diagram's long edits under way (a deletion of marked nodes, a replacement): the mini-map
  // follows each node and link of them but paints once, when the outermost ends; a paint per
  // node would cost the whole map each time. fMapaEditandoAntes is the mini-map's own editing
  // state before the outermost began.
  int fEdicoesLongas = 0;
  bool fMapaEditandoAntes = false;
  bool fModificadoNaEdicaoLonga = false;  // a change to notify when the long edits end

  void LigarEventosWorkStation();
  void Posicionar();
  void AplicarCores();
  // A model change: OnProblemaModificado and, with undo allowed, a snapshot; nothing while
  // the tab is editing, and once at the end of the diagram's long edits.
  void NotificarModificacao();
  void LimparHistoricos();
};

}  // namespace FlowBoard
