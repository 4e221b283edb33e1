#pragma once
// A result station: the results area of one discipline tab. On the left a titled result list
// (PickStack) with entries "Graficos", "Processo" and "Historico" and, under "Graficos", each
// chart with its option bars; on the right the outputs area. Opening a chart's or series' options
// shows the option editor beside the list ("optLateral"), under it ("optAbaixo") or in a floating
// window ("optFlutuante"), as the style bar on the list's title chooses. A TileBoard lays the
// parts out. The charts are the main interface's: the station lists and shows them, never frees
// one.

#include <memory>
#include <string>

#include "editcontrols/boxlist/tpBoxList.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "monitors/contracts/intOutcomeBay.h"
#include "monitors/core/tpTaskJournal.h"
#include "optimisers/core/tpOtimizacao.h"
#include "platform/Forms.h"
#include "table/types/tpGridSheet.h"

class TBar;
class TMixBoxListDll;
class TMosaicoDll;
class TWithTituloDll;

namespace OutcomeDeck {

class TOutputs;

// The floating window of the option editor: a plain window with no controls of its own.
class TfrmResult : public platform::TForm {
 public:
  using platform::TForm::TForm;
};

class TOutcomeBay : public TControleBase {
  ORV_CLASSE(TOutcomeBay)
  // The same events as the results area's contract, so the plug-in passes them up unchanged.
  using TGridSheetTipo = TintOutcomeBay::TGridSheetTipo;
  using EOnGetColunas = TintOutcomeBay::EOnGetColunas;
  using EOnGetColunasByTipo = TintOutcomeBay::EOnGetColunasByTipo;
  using EOnAtualizarProgresso = TintOutcomeBay::EOnAtualizarProgresso;
  using EOnAtualizarStatus = TintOutcomeBay::EOnAtualizarStatus;
  using EOnModificarGrafico = TintOutcomeBay::EOnModificarGrafico;
  using EOnEditarEspecial = TintOutcomeBay::EOnEditarEspecial;

  TOutcomeBay(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TOutcomeBay() override;

  EOnGetColunas fOnGetColunas;
  EOnGetColunasByTipo fOnGetColunasByTipo;
  EOnAtualizarProgresso fOnAtualizarProgresso;
  EOnAtualizarStatus fOnAtualizarStatus;
  EOnModificarGrafico fOnModificarGrafico;
  EOnEditarEspecial fOnEditarEspecial;
  std::string ID;  // the tab's ID

  void SetaIdioma(int nIdioma);
  void ConfiguraCores(platform::TColor pCorFundo, platform::TColor pCorBorda);
  void LimparConteudo();
  void OcultarJanelaEdicao();
  void CriarItensPadroes();
  void ConfigurarEstilo(TOptJanelaOpcao pEstilo);
  void ProcessoIniciado(bool pIsAnalitico);
  void ProcessoFinalizado();
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  void SelecionarItem(const std::string& pIDItem);
  void SelecionarItemInterno(const std::string& pID, bool pSelecionado);
  void AdicionarLog(const std::string& pIDLog, const std::string& pTexto);
  void AcaoMixBoxList(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor);
  void AdicionarGrafico(const std::string& pIDGrafico, const std::string& pTexto, void* poControle);
  void AdicionarIconeGrafico(const std::string& pIDGrafico, void* poIcone);
  void AdicionarSerie(const std::string& pIDGrafico, const TSerie& pSerie);
  void AddOpcaoGrafico(const std::string& pIDGrafico, const std::string& pIDSerie, const std::string& pIDOpcao,
                       const std::string& pTexto, TGraficoAcao pParametro, void* pValor);
  void AdicionarLegenda(const std::string& pIDGrafico, const TLegenda& pLegenda);
  void RemoveSerie(const std::string& pIDGrafico, const std::string& pIDSerie);
  void RemoveRegiao(const std::string& pIDGrafico, const std::string& pIDRegiao);
  // The tool handler of the list: the user opened the option window of bar pID.
  void FerramentaSelecionada(const std::string& pID, const std::string& pIDFerramenta);

  TOutputs& Outputs() { return *fOutputs; }
  TMosaicoDll& Mosaico() { return *fMosaico; }
  TMixBoxListDll& OutcomeRoll() { return *fOutcomeRoll; }
  TBar& BarraControle() { return *fBarraControle; }
  TfrmResult& JanelaPropriedade() { return *fJanelaPropriedade; }
  TControleBase* JanelaEditor() { return fJanelaEditor; }
  TOptJanelaOpcao Setup() const { return fSetup; }
  bool ExibindoOpcoes() const { return fExibindoOpcoes; }

 private:
  void PosicionarCampos();
  void AbrirPainelOpcoes();
  void FecharPainelOpcoes();
  void PosicionarMosaico();
  platform::TBitmap* CarregarIcone(const std::string& pNome);

  std::unique_ptr<TMixBoxListDll> fOutcomeRoll;
  std::unique_ptr<TOutputs> fOutputs;
  TControleBase* fOutputsControle = nullptr;  // its address is the layout's field "Output"
  TControleBase* fJanelaEditor = nullptr;  // its address is the bars' option window
  std::unique_ptr<TfrmResult> fJanelaPropriedade;
  TOptJanelaOpcao fSetup = optLateral;
  TBar* fBarraControle = nullptr;  // its address is the titled frame's control bar
  bool fExibindoOpcoes = false;
  std::unique_ptr<TMosaicoDll> fMosaico;
  std::unique_ptr<TWithTituloDll> fWithTitulo;
  TFonte fFonte;  // the option bars' font
  std::unique_ptr<TLegenda> fLegenda;  // the copy of the last legend handed to the list
};

}  // namespace OutcomeDeck
