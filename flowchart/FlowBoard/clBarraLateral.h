#pragma once
// The side bar: the left-hand pane of a flowchart tab. A TileBoard mosaic holds two titled
// frames, the mini-map ("Visualização") above the tool palette ("Modelagem"), a PickStack box list
// with one box per tool grouping under a small control bar that switches the palette between
// icons and icons with text and opens or closes all its boxes. The bar relays the tool the user
// chooses and the user's drags in the mini-map as its own events.

#include <string>

#include "editcontrols/boxlist/intMixBoxList.h"
#include "flowchart/FlowBoard/clJanelaPan.h"
#include "framework/controls/clBar.h"
#include "framework/controls/clControleBase.h"
#include "panels/contracts/intMosaico.h"
#include "panels/contracts/intWithTitulo.h"

namespace FlowBoard {

class TBarraLateral : public TControleBase {
 public:
  using EOnSelecionarFerramenta = TEvento<void(const std::string& pID, const std::string& pIDFerramenta)>;
  using EOnJanelaPanMovimentada = TJanelaPan::EOnJanelaPanMovimentada;

  TBarraLateral(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TBarraLateral() override;

  EOnSelecionarFerramenta fOnSelecionarFerramenta;
  EOnJanelaPanMovimentada fOnJanelaPanMovimentada;

  // Owned. The frames and the mosaic hold the addresses of these members, so they stay plain
  // pointers that those can read.
  TJanelaPan* JanelaPan = nullptr;
  TWithTituloDll* WithTitulo = nullptr;     // the frame of the mini-map
  TMixBoxListDll* StripLexicon = nullptr;   // the palette's loader
  TMosaicoDll* Mosaico = nullptr;
  TBar* BarraControle = nullptr;            // the palette's control bar
  platform::TColor CorBase = 0;
  TWithTituloDll* WithTitulo2 = nullptr;    // the frame of the palette

  TintMixBoxList& Paleta() const { return *StripLexicon->DllMixBoxList; }

  void SetaIdioma(int nIdioma);
  void ConfiguraVisual(platform::TColor pCorBase);
  // Clears the mini-map; the palette stays.
  void LimparConteudo();
  void RemoverItens();

  // The palette: boxes by grouping, tools inside them.
  void AdicionarBar(const std::string& pID, const std::string& pTexto);
  void AdicionarList(const std::string& pID, const std::string& pTexto);
  void ModificarBox(const std::string& pID, const std::string& pTexto);
  void RemoverBox(const std::string& pID);
  // pIDGrupo is not used: the palette knows tools by grouping only.
  void AdicionarFerramenta(const std::string& pIDAgrupamento, const std::string& pIDGrupo, const std::string& pIDItem,
                           const std::string& pTexto, int pLargura, int pAltura);
  void ModificarFerramenta(const std::string& pID, const std::string& pIDItem, const std::string& pTexto);
  void AdicionarIconeItem(const std::string& pID, const std::string& pIDItem, const platform::TBitmap* pIcone);
  void ConfigurarFerramenta(const std::string& pID, const std::string& pIDItem, int pPosIcone, bool pBordas,
                            platform::TColor pCorBorda, platform::TColor pCorInterna);

  // The mini-map's operations of the same names.
  void ConfiguraAreaPlotagem(int pPanX, int pPanY, int pPanLargura, int pPanAltura);
  void ConfiguraAreaTotal(int pLarguraTotal, int pAlturaTotal);
  void AdicionarItem(int pXReal, int pYReal);
  void MoverItem(int nItem, int pXReal, int pYReal);
  void RemoverItem(int nItem);
  void AdicionarLigacao(int pItemI, int pItemF, int pNoOrigem, int pNoDestino);
  void RemoverLigacao(int nLigacao);

 private:
  void CriarBarraControle();
  void BarraControleSelecionada(const std::string& pIDItem);
};

}  // namespace FlowBoard
