#pragma once
// The chart mosaic of a result station's "Graficos" page: six PictureRail galleries laid out by a
// TileBoard in one, two, four or six panes; the study's charts are dealt out to the shown
// galleries in turn (chart i to gallery i mod the number of galleries). The charts belong to the
// caller: the mosaic only keeps the addresses of the variables that hold them.

#include <memory>
#include <string>
#include <vector>

#include "framework/controls/clControleBase.h"
#include "panels/contracts/tpMosaico.h"

class TMosaicoDll;
class TGalleryDll;

namespace OutcomeDeck {

class TMosaicoGrafico : public TControleBase {
  ORV_CLASSE(TMosaicoGrafico)
  struct TItem {
    std::string ID;
    void* poGrafico = nullptr;  // address of the caller's variable holding the chart object
  };

  TMosaicoGrafico(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMosaicoGrafico() override;

  void SetaIdioma(int nIdioma);
  void ConfiguraVisual(platform::TColor pCorBase);
  void AdicionarGrafico(const std::string& pIDGrafico, void* poControle);
  void SelecionarGrafico(const std::string& pIDGrafico);
  void GraficoAtualizado(const std::string& pIDGrafico);
  void ReposicionarGraficos();

  int NumeroItens() const { return static_cast<int>(Itens.size()); }
  int NumeroGalleries() const;
  TMosaicoArranjo Arranjo() const { return fArranjo; }
  void SetArranjo(TMosaicoArranjo pValor);
  // The TileBoard object, for the tests' checks of the panes.
  TMosaicoDll& Mosaico() { return *fMosaico; }
  // The IDs of the charts that gallery i holds, in order (for the tests).
  const std::vector<std::string>& ConteudoGallery(int i) const { return fConteudo[i]; }

 private:
  void Redistribuir();

  std::unique_ptr<TMosaicoDll> fMosaico;
  TMosaicoArranjo fArranjo = Arranjo1x;
  std::vector<TItem> Itens;
  std::vector<std::unique_ptr<TGalleryDll>> Gallery;  // always six
  std::vector<std::string> fConteudo[6];
};

}  // namespace OutcomeDeck
