#pragma once
// The work station: the right-hand pane of a flowchart tab. A TileBoard mosaic holds the
// NodeCanvas diagram above the error table of the model check. The station relays the diagram's
// events as its own, offers the diagram operations the flowchart needs under their own names,
// and keeps the error table: findings added, cleared, exported and counted, and the node of a
// finding selected when the user picks its row.
//
// When NodeCanvas cannot be loaded, its loader has already told the user; the station then has
// no diagram and answers every diagram operation with its neutral value (0, -1, false, empty).

#include <string>

#include "diagram/contract/intDiagrama.h"
#include "flowchart/errortable/clTabelaErrors.h"
#include "flowchart/types/tpWarning.h"
#include "framework/controls/clControleBase.h"
#include "panels/contracts/intMosaico.h"

namespace FlowBoard {

class TWorkStation : public TControleBase {
 public:
  using S = const std::string&;
  using EOnProcesso = TintDiagrama::EOnProcesso;
  using EOnCanEditar = TintDiagrama::EOnCanEditar;
  using EOnMudancaAreaPlotagem = TintDiagrama::EOnMudancaAreaPlotagem;
  using EOnMudancaAreaTotal = TintDiagrama::EOnMudancaAreaTotal;
  using EOnControleAdicionado = TintDiagrama::EOnItemAdicionado;
  using EOnControleMovido = TintDiagrama::EOnControleMovido;
  using EOnControleRemovido = TintDiagrama::EOnItemRemovido;
  using EOnLigacaoAdicionada = TintDiagrama::EOnLigacaoAdicionada;
  using EOnLigacaoRemovida = TintDiagrama::EOnLigacaoRemovida;
  using EOnExecutarScript = TintDiagrama::EOnExecutarScript;

  TWorkStation(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TWorkStation() override;

  // The relays of the diagram's events (the diagram's OnTravarInterface goes to the inherited
  // fOnTravarInterface); each is raised only when assigned, OnCanEditar answers True unassigned.
  EOnProcesso fOnIniciarProcessoLongo;
  EOnProcesso fOnPararProcessoLongo;
  EOnProcesso fOnIniciarEdicaoLonga;
  EOnProcesso fOnPararEdicaoLonga;
  EOnCanEditar fOnCanEditar;
  EOnMudancaAreaPlotagem fOnMudancaAreaPlotagem;
  EOnMudancaAreaTotal fOnMudancaAreaTotal;
  EOnControleAdicionado fOnControleAdicionado;
  EOnControleMovido fOnControleMovido;
  EOnControleRemovido fOnControleRemovido;
  EOnProcesso fOnControleEditado;
  EOnLigacaoAdicionada fOnLigacaoAdicionada;
  EOnLigacaoRemovida fOnLigacaoRemovida;
  EOnProcesso fOnModeloModificado;
  EOnExecutarScript fOnExecutarScript;

  // Owned. The mosaic holds the addresses of MegaDiagrama->DllDiagrama and of TabelaErrors,
  // so these stay plain pointers that the mosaic can read.
  TDiagramaDll* MegaDiagrama = nullptr;  // null when NodeCanvas could not be loaded
  TTabelaErrors* TabelaErrors = nullptr;
  TMosaicoDll* Mosaico = nullptr;
  platform::TColor CorBase = 0;

  // The diagram object, or null without one.
  TintDiagrama* Diagrama() const { return MegaDiagrama ? MegaDiagrama->DllDiagrama : nullptr; }

  void SetaIdioma(int nIdioma);
  void ConfiguraVisual(platform::TColor pCorBase);
  void LimparConteudo();
  // pID (the palette box) is not used.
  void SetarTipoAtivo(S pID, S pIDFerramenta);
  void JanelaPanMovimentada(int pPanX, int pPanY);
  void TextoToFluxo(const TVetorStr& pTexto);
  void IniciarVerificacaoErro();
  void FinalizarVerificacaoErro();

  // Findings: one table row [text, kind word, pID] per line of pTexto; a pID that is a node
  // number (0 or more) marks that node in error.
  void LimparErros();
  void AdicionarErro(S pID, const TVetorStr& pTexto, TTipoAviso pTipo);
  bool ExistemErrosModelo();
  TVetorStr ExportarErrosModelo();
  bool IsModeloVazio();
  // "GetErrosModelo" and "IsModeloVazio" here; every other verb goes to the diagram.
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  TVetorStr ExportarFluxograma();

  // Passed to the diagram operation of the same name.
  bool EntradaCondicionadaSatisfeita(int nPropriedade);
  TSetupGlobal GetTiposControle();
  // A copy of every node's settings; each call costs the whole flowchart, so it is counted
  // (LeiturasDadosControles), for the tests that guard a check's and a load's growth with the
  // flowchart. An undo snapshot copies them too and is counted with them.
  TSetupGlobal GetDadosControles();
  long LeiturasDadosControles() const { return fLeiturasDadosControles; }
  THistoricoAcao GetHistoricoAcao();
  void SetHistoricoAcao(const THistoricoAcao& pHistoricoAcao);
  void AtualizarEntradas();
  void ListarArquivosExternos(TVetorStr& Arquivos, TVetorStr& IDs);
  void ConfiguracaoGeral(bool pPermitirLigacoesOrtogonais, bool pPermitirTodasLigacoes, bool pPermitirMulplosInputOutput);
  void AdicionarFerramenta(S pIDAgrupamento, S pIDGrupo, S pID, S pTituloEdicao, int pLargura, int pAltura);
  void ModificarFerramenta(S pIDFerramenta, S pTituloEdicao);
  void AdicionarPropriedade(S pIDFerramenta, S pIDPropriedade, S pDescricao, TInfoTipo pInfoTipo,
                            const TVetorStr& pValorPadrao, const TVetorStr& pOpcoes);
  void ModificarPropriedade(S pIDFerramenta, S pIDPropriedade, S pDescricao);
  std::string EditarEspecial(S pID, S pValorAtual);
  TVetorStr VerificarItemEspecial(int nItem, const TSetupGlobal& pDados);
  TVetorStr VerificarPropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  void AtualizarSetupGrafico(S pIDAba, S pIDGrafico, S pIDPropriedade, const TVetorStr& pDados);
  TVetorStr AutoCorrigirParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  bool IgnorarChecagemParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  void AdicionarGrupo(S pIDGrupo);
  void AdicionarAgrupamento(S pIDAgrupamento);
  void AdicionarIcone(S pID, const platform::TBitmap* pIcone, TIconePos pIconePos);
  void ConfigurarTipoNos(S pID, TNoTipo pEsquerda, TNoTipo pSuperior, TNoTipo pDireita, TNoTipo pInferior);
  void ConfigurarTipoLabel(S pID, S pNomePadrao, int pPosNomePadrao);
  void ModificarTipoLabel(S pID, S pNomePadrao);
  void ConfigurarTipoDesenho(S pID, platform::TColor pCorBase, platform::TColor pCorBorda);
  void ConfigurarNo(S pID, TNoPos pNo, TNoEstilo pMultiplo);
  void AdicionarLigacaoPermitida(S TipoEntradaID, S TipoSaidaID, TDirecao pDirecao);
  void AdicionarLigacaoPermitidaGrupos(S GrupoEntradaID, S GrupoSaidaID, TDirecao pDirecao);
  int ContaControles();
  int ContaControleTipo(S pID);
  int ContaControleGrupo(S pID);
  int ContaLigacoesEntrando(int nItem);
  int ContaLigacoesSaindo(int nItem);
  std::string GetID(int nItem);
  TSetupItem GetItem(int nItem);
  int GetNumItemTipo(S pID, int nItem);
  int GetNumItemGrupo(S pID, int nItem);
  TVetorStr GetPropriedade(int nItem, int nPropriedade);
  int GetNumPropriedades(S pID, int nItem);
  int GetNumPropriedadesItem(int nItem);
  std::string GetValor(S pID, int nItem, S pIDInfo);
  std::string GetValorItem(int nItem, S pIDInfo);
  std::string GetValorPorNumero(S pID, int nItem, int nPropriedade);
  std::string GetValorItemPorNumero(int nItem, int nPropriedade);
  std::string GetIDItemPorNumero(int nItem, int nPropriedade);
  TInfoTipo GetTipoItemPorNumero(int nItem, int nPropriedade);
  void SetValor(S pID, int nItem, S pIDInfo, S pValor);
  void SetValorItem(int nItem, S pIDInfo, S pValor);
  void SetValorPorNumero(S pID, int nItem, int nPropriedade, S pValor);
  void SetValorItemPorNumero(int nItem, int nPropriedade, S pValor);
  int ProcurarLigacaoOrigemPosNoGrupo(int ControleVerificado, S GrupoOrigem);
  int ProcurarLigacaoDestinoPosNoGrupo(int ControleVerificado, S GrupoDestino);
  int ProcurarLigacaoOrigemTipo(int ControleVerificado, S TipoOrigem);
  int ProcurarLigacaoDestinoTipo(int ControleVerificado, S TipoDestino);
  int ProcurarLigacaoOrigemGrupo(int ControleVerificado, S GrupoOrigem);
  int ProcurarLigacaoDestinoGrupo(int ControleVerificado, S GrupoDestino);
  bool ProcurarLigacaoExistente(int ControleOrigem, int ControleDestino);
  bool ExisteGrupo(S pIDGrupo);
  bool ExisteAgrupamento(S pIDAgrupamento);

 private:
  TintGridSheet& Tabela() const { return *TabelaErrors->Tabela->DllGridSheet; }
  void LigarEventosDiagrama(TintDiagrama& d);
  void AdicionarLinhaErro(S pID, S pTexto, TTipoAviso pTipo);
  void ItemErroSelecionado(int nItem);

  long fLeiturasDadosControles = 0;
};

// The node number a finding's ID names: a decimal integer as it stands, -1 for any other text
// (a finding about the whole model).
int IDErroToControle(const std::string& pID);

}  // namespace FlowBoard
