#pragma once
// TMegaDiagrama: the working body of NodeCanvas. It holds the diagram control TDiagrama in a
// GlideView scroll panel and keeps the property values of every node in a settings store,
// ControlesAdv, parallel to the nodes: item i carries node i's values and starts as a copy of
// its tool type's template. It offers the contract's value access (by node index and by
// occurrence among one type's nodes), the property verbs, the text form with the store after
// "<<Propriedades>>", undo snapshots, and two windows: the node editor opened by a double click
// and the pick list of model parameters and chart outputs.
//
// Store operations never repaint and raise no event. A node index, property number or
// occurrence outside the store, and a verb with missing rows, change nothing and give empty
// answers. Property IDs that an item lacks are the settings model's business (its warning, an
// empty answer).

#include <memory>
#include <string>

#include "diagram/NodeCanvas/clDiagrama.h"
#include "diagram/NodeCanvas/clTiposAdvWithDll.h"
#include "diagram/contract/intDiagrama.h"
#include "framework/controls/clControleBase.h"
#include "platform/Library.h"

class TScrollPanelDll;
namespace NodeCanvas {
class TEditorFerramenta;
}
class TJanelaOKDll;
class TGridSheetDll;

namespace NodeCanvas {

class TMegaDiagrama : public TControleBase {
  ORV_CLASSE(TMegaDiagrama)
  using EOnProcesso = TintDiagrama::EOnProcesso;
  using EOnCanEditar = TintDiagrama::EOnCanEditar;
  using EOnMudancaAreaPlotagem = TintDiagrama::EOnMudancaAreaPlotagem;
  using EOnMudancaAreaTotal = TintDiagrama::EOnMudancaAreaTotal;
  using EOnItemAdicionado = TintDiagrama::EOnItemAdicionado;
  using EOnItemRemovido = TintDiagrama::EOnItemRemovido;
  using EOnControleMovido = TintDiagrama::EOnControleMovido;
  using EOnLigacaoAdicionada = TintDiagrama::EOnLigacaoAdicionada;
  using EOnLigacaoRemovida = TintDiagrama::EOnLigacaoRemovida;
  using EOnExecutarScript = TintDiagrama::EOnExecutarScript;

  TMegaDiagrama(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMegaDiagrama() override;

  // The contract's events, published under the names without the "f" so that the plug-in hands
  // them over by name. OnTravarInterface is the base control's event of that name and type.
  EOnProcesso fOnIniciarProcessoLongo;
  EOnProcesso fOnPararProcessoLongo;
  EOnProcesso fOnIniciarEdicaoLonga;
  EOnProcesso fOnPararEdicaoLonga;
  EOnCanEditar fOnCanEditar;  // unassigned counts as True
  EOnMudancaAreaPlotagem fOnMudancaAreaPlotagem;
  EOnMudancaAreaTotal fOnMudancaAreaTotal;
  EOnItemAdicionado fOnItemAdicionado;
  EOnItemRemovido fOnItemRemovido;
  EOnProcesso fOnItemEditado;
  EOnControleMovido fOnControleMovido;
  EOnLigacaoAdicionada fOnLigacaoAdicionada;
  EOnLigacaoRemovida fOnLigacaoRemovida;
  EOnProcesso fOnModeloModificado;
  EOnExecutarScript fOnExecutarScript;

  // The index of the node being edited (the last node double-clicked); kept after the edit.
  // While the editor is open it follows a removal before it, and is -1 once its node is removed
  // or the store replaced (an undo or a redo), so that the editor's close keeps nothing.
  int nItemEditado = -1;
  // True while the node editor or a pick list is open (the base's Editando is the no-paint state).
  bool EditandoItem = false;

  // Language: the diagram, the scroll panel and both windows.
  void SetaIdioma(int nIdioma);

  // Pure forwarders to the diagram.
  void IniciarVerificacaoErro();
  void FinalizarVerificacaoErro();
  void ConfiguracaoGeral(bool pPermitirLigacoesOrtogonais, bool pPermitirTodasLigacoes,
                         bool pPermitirMulplosInputOutput);
  void TravarFluxograma(bool pTravado);
  void SetarTipoAtivo(const std::string& pID);
  void ModificarFerramenta(const std::string& pIDFerramenta, const std::string& pTituloEdicao);
  void AdicionarGrupo(const std::string& pIDGrupo);
  void AdicionarAgrupamento(const std::string& pIDAgrupamento);
  void SelecionarItemUnico(int nItem);
  void AdicionarIcone(const std::string& pID, const platform::TBitmap* pIcone, TIconePos pIconePos);
  void ConfigurarTipoNos(const std::string& pID, TNoTipo pEsquerda, TNoTipo pSuperior, TNoTipo pDireita,
                         TNoTipo pInferior);
  void ConfigurarTipoLabel(const std::string& pID, const std::string& pNomePadrao, int pPosNomePadrao);
  void ModificarTipoLabel(const std::string& pID, const std::string& pNomePadrao);
  void ConfigurarTipoDesenho(const std::string& pID, platform::TColor pCorBase, platform::TColor pCorBorda);
  void ConfigurarNo(const std::string& pID, TNoPos pNo, TNoEstilo pMultiplo);
  void AdicionarLigacaoPermitida(const std::string& TipoEntradaID, const std::string& TipoSaidaID, TDirecao pDirecao);
  void AdicionarLigacaoPermitidaGrupos(const std::string& GrupoEntradaID, const std::string& GrupoSaidaID,
                                       TDirecao pDirecao);
  int ProcurarLigacaoOrigemPosNoGrupo(int ControleVerificado, const std::string& GrupoOrigem) const;
  int ProcurarLigacaoDestinoPosNoGrupo(int ControleVerificado, const std::string& GrupoDestino) const;
  int ProcurarLigacaoOrigemTipo(int ControleVerificado, const std::string& TipoOrigem) const;
  int ProcurarLigacaoDestinoTipo(int ControleVerificado, const std::string& TipoDestino) const;
  int ProcurarLigacaoOrigemGrupo(int ControleVerificado, const std::string& GrupoOrigem) const;
  int ProcurarLigacaoDestinoGrupo(int ControleVerificado, const std::string& GrupoDestino) const;
  bool ProcurarLigacaoExistente(int ControleOrigem, int ControleDestino) const;
  int ContaControles() const;
  int ContaControleTipo(const std::string& pID) const;
  int ContaControleGrupo(const std::string& pID) const;
  int ContaLigacoesEntrando(int nItem) const;
  int ContaLigacoesSaindo(int nItem) const;
  bool ExisteGrupo(const std::string& pIDGrupo) const;
  bool ExisteAgrupamento(const std::string& pIDAgrupamento) const;
  void DesmarcarControlesErro();
  void MarcarControleErro(int nItem);
  int GetNumItemTipo(const std::string& pID, int nItem) const;
  int GetNumItemGrupo(const std::string& pID, int nItem) const;

  // Types and templates (one template per type ID, in the diagram's type order).
  void AdicionarFerramenta(const std::string& pIDAgrupamento, const std::string& pIDGrupo, const std::string& pID,
                           const std::string& pTituloEdicao, int pLargura, int pAltura);
  void AdicionarPropriedade(const std::string& pIDFerramenta, const std::string& pIDPropriedade,
                            const std::string& pDescricao, TInfoTipo pInfoTipo, const TVetorStr& pValorPadrao,
                            const TVetorStr& pOpcoes);
  void ModificarPropriedade(const std::string& pIDFerramenta, const std::string& pIDPropriedade,
                            const std::string& pDescricao);
  TSetupGlobal GetTiposControle() const;
  std::string GetValorTipo(int nTipo, const std::string& pIDPropriedade) const;

  // The store by node index (from 0).
  std::string GetID(int nItem) const;
  TSetupItem GetItem(int nItem) const;
  int GetNumPropriedadesItem(int nItem) const;
  TVetorStr GetPropriedade(int nItem, int nPropriedade) const;
  std::string GetValorItem(int nItem, const std::string& pIDPropriedade) const;
  std::string GetValorItemPorNumero(int nItem, int nPropriedade) const;
  std::string GetIDItemPorNumero(int nItem, int nPropriedade) const;
  TInfoTipo GetTipoItemPorNumero(int nItem, int nPropriedade) const;
  void SetPropriedade(int nItem, int nPropriedade, const TVetorStr& pValor);
  void SetValorItem(int nItem, const std::string& pIDPropriedade, const std::string& pValor);
  void SetValorItemPorNumero(int nItem, int nPropriedade, const std::string& pValor);
  TSetupGlobal GetDadosControles() const;

  // The store by occurrence: pID a type ID, nItem counted from 1 among that type's nodes.
  int GetNumPropriedades(const std::string& pID, int nItem) const;
  std::string GetValor(const std::string& pID, int nItem, const std::string& pIDPropriedade) const;
  std::string GetValorPorNumero(const std::string& pID, int nItem, int nPropriedade) const;
  void SetPropriedade(const std::string& pID, int nItem, const std::string& pIDPropriedade, const TVetorStr& pValor);
  void SetValor(const std::string& pID, int nItem, const std::string& pIDPropriedade, const std::string& pValor);
  void SetValorPorNumero(const std::string& pID, int nItem, int nPropriedade, const std::string& pValor);

  // The diagram's verbs, then "EditarPropriedade", "EditarPropriedadeByID" and
  // "EditarPropriedadeByIndex"; always an empty answer.
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  // The diagram's text form, "<<Propriedades>>" and the store.
  TVetorStr FluxoToTexto() const;
  // Adds the text's nodes and links, then takes their property values from the text. Values
  // that do not line up with the nodes read (no marker, another count or other tool IDs, after
  // dropping the items of nodes whose tool is not registered) are not taken: the nodes keep
  // their templates' values after one warning.
  void TextoToFluxo(const TVetorStr& pTexto);

  THistoricoAcao GetHistoricoAcao() const;
  void SetHistoricoAcao(const THistoricoAcao& pHistoricoAcao);

  // True when the ID or the group of node nItem's type is one of the strings (exact).
  bool StringNoVetor(int nItem, const TVetorStr& pVetorString) const;
  bool StringNoVetor(int nItem, std::initializer_list<const char*> pNomes) const;
  // Empties the diagram and the store; types and templates stay.
  void LimparConteudo();
  void JanelaPanMovimentada(int pPanX, int pPanY);
  bool EntradaCondicionadaSatisfeita(int nPropriedade) const;

  // The pick lists ("Parametro": model parameters; "nSerie": chart outputs); any other ID gives
  // pValorAtual back. Modal.
  std::string EditarEspecial(const std::string& pID, const std::string& pValorAtual);
  std::string EditarParametro(const std::string& pValorAtual);
  std::string EditarSerie(const std::string& pValorAtual);
  // The pick list's title and the icon pIDIcone of the resource library pDll (none when the
  // library or the bitmap is missing).
  void AddIcone(const std::string& pDll, const std::string& pTitulo, const std::string& pIDIcone);
  void BloquearInteracaoUser(bool pValor);

  // Stores pDados into property pIDPropriedade of the chart node that pIDGrafico names (its
  // tail, an integer n, names the (n+1)-th node of group "Grafico"); nothing when the tail is
  // no integer or no node matches.
  void AtualizarSetupGrafico(const std::string& pIDAba, const std::string& pIDGrafico,
                             const std::string& pIDPropriedade, const TVetorStr& pDados);
  void ListarArquivosExternos(TVetorStr& Arquivos, TVetorStr& IDs) const;

  // The parts, for the plug-in's tests and the node editor.
  TDiagrama& GetDiagrama() const { return *Diagrama; }
  TGridSheetDll& GetTabela() const { return *EditTabela; }
  TJanelaOKDll& GetJanelaOK() const { return *JanelaOK; }
  TJanelaOKDll& GetJanelaProblema() const { return *JanelaProblema; }
  TEditorFerramenta& GetEditor() const { return *EditorFerramenta; }

 protected:
  TDiagrama* Diagrama = nullptr;  // owned; a plain pointer, since the scroll panel reads this variable
  std::unique_ptr<TTiposAdvWithDll> TiposAdvWithDll;
  TSetupGlobal ControlesAdv;

  // The node index of the nItem-th node (from 1) of type pID; -1 when there is none.
  int ItemPorOcorrencia(const std::string& pID, int nItem) const;
  bool ItemValido(int nItem) const { return nItem >= 0 && nItem < ControlesAdv.Item.Length(); }
  // Value line 0 of a node's property without the settings model's warning (for painting).
  std::string ValorSilencioso(int nItem, const std::string& pIDPropriedade) const;
  // A node's label as messages name it: its "Descricao", its tool ID when it has none.
  std::string NomeDoNo(int nItem) const;

 private:
  void LigarEventosDiagrama();
  void Posicionar();
  void AoAdicionarControle(const std::string& pIDFerramenta, int pX, int pY);
  void AoRemoverControle(int nControle);
  // A copy of the tool's settings template (pSoID: its ID alone); an item of the ID alone when
  // the tool has none (reported when pAlertar).
  TSetupItem ItemPadrao(const std::string& pIDFerramenta, bool pAlertar, bool pSoID) const;
  // The nodes that the last text added take the text's values when they line up (see
  // TextoToFluxo), their tools' templates otherwise.
  void LerPropriedades(const TVetorStr& pTexto, int nPrimeiro);
  void AvisarLigacoesRecusadas() const;
  void AvisarPropriedadesIncompletas(int nItem) const;
  void PreencherComPadroes(int nPrimeiro);
  // While a text is read, a node added gets its ID only: the text's settings replace it.
  bool fLendoTexto = false;
  void ExecutarVerboPropriedade(const TMatrizStr& pComando);
  // Opening and closing the pick list's edit state.
  void IniciarEscolha(bool& pEditorVisivel);
  void FinalizarEscolha(bool pEditorVisivel);
  void FinalizarEdicao();
  // Fills the table with the rows, selects the current value's row, shows the list modally with
  // its title and icon, and answers the selected row's cell of the column (the current value
  // when none is selected).
  std::string Escolher(const TMatrizStr& pLinhas, const std::string& pValorAtual, const std::string& pTitulo,
                       const std::string& pIDIcone, const std::string& pColunaResultado);
  // The node editor (clMegaDiagramaEditor.cpp): built and freed with this control, opened by a
  // double click on a node, closed by its window's OK and Cancel.
  void CriarEditor();
  void DestruirEditor();
  void AbrirEditor();
  void ConfigurarTituloEditor();
  void EsvaziarEditor();
  void ConfirmarEdicao();
  void CancelarEdicao();
  // OK (pOK) keeps the edit in the node's item, Cancel the values of the opening; the edit ends
  // either way.
  void FecharEditor(bool pOK);

  std::unique_ptr<TScrollPanelDll> JanelaDiagrama;
  // Owned; a plain pointer, since the editor's window reads this variable.
  TEditorFerramenta* EditorFerramenta = nullptr;
  std::unique_ptr<TJanelaOKDll> JanelaProblema;
  std::unique_ptr<TGridSheetDll> EditTabela;
  std::unique_ptr<TJanelaOKDll> JanelaOK;
  platform::LibraryHandle hIcones = nullptr;  // the icon library of the pick list, once loaded
};

}  // namespace NodeCanvas
