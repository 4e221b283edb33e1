#pragma once
// The gallery: TGallery holds several controls stacked in one rectangle and shows one at a time.
// Two round arrows (TFlecha) over the left and right edges step to the previous and next,
// wrapping around; each shows the picture of the shown control under it, darkened by a faint
// black disc (a little darker while the pointer is over it), with a white chevron on top.

#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleGeral.h"
#include "panels/contracts/tpGallery.h"

namespace PictureRail {

class TFlecha : public TControleBase {
  ORV_CLASSE(TFlecha)
  using EOnGetNumberCampos = TEvento<int()>;
  using EOnGetJanelaOrigem = TEvento<platform::TWinControl*()>;

  TFlecha(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TFlecha() override;

  EOnGetNumberCampos fOnGetNumberCampos;  // how many controls the gallery holds
  EOnGetJanelaOrigem fOnGetJanelaOrigem;  // the window whose picture lies under the arrow
  bool MouseInPlot = false;
  std::unique_ptr<platform::TBitmap> imgOrigem;  // the picture of the window under the arrow
  std::unique_ptr<platform::TBitmap> Mask1;      // work images of the arrow's size
  std::unique_ptr<platform::TBitmap> Mask2;

  TGalleryFlecha TipoFlecha() const { return fTipoFlecha; }
  void SetTipoFlecha(TGalleryFlecha pValor) { fTipoFlecha = pValor; }
  // Takes a new picture of the window under it, repaints, and shows itself.
  void Exibir();

 private:
  void RedimensionarMascaras();
  void AtualizarImagem();
  void DesenharFundo();
  void DesenharFlecha();

  TGalleryFlecha fTipoFlecha = gaEsquerda;
};

class TGallery : public TControleBase {
  ORV_CLASSE(TGallery)
  // One control: its ID, two colours kept for the client, and the holder of the control (the
  // control itself belongs to the client).
  struct TCampo {
    std::string ID;
    platform::TColor CorFundo = 0;
    platform::TColor CorBorda = 0;
    std::unique_ptr<TControleGeral> Controle;
  };

  TGallery(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TGallery() override;

  std::vector<TCampo> Campo;  // in order of addition
  std::unique_ptr<TFlecha> FlechaEsquerda;
  std::unique_ptr<TFlecha> FlechaDireita;

  void SetaIdioma(int nIdioma);
  void LimparConteudo();
  // poControle is the address of the variable that holds the control; the new item is shown.
  void AdicionarCampo(const std::string& pID, void* poControle, TCampoTipo pTipo);
  void RemoverCampo(const std::string& pID);
  void ExibirCampo(const std::string& pID);
  void CampoAtualizado(const std::string& pID);
  void MostrarProximo();
  void MostrarAnterior();
  // Every item over the usable area, the arrows over its left and right edges.
  void AjustarLayout();

  // The index of the shown item, -1 when none; setting another index shows that item.
  int ControleExibido() const { return fControleExibido; }
  void SetControleExibido(int pValor);
  int NumeroCampos() const { return int(Campo.size()); }
  // Only shrinks: items are added by AdicionarCampo.
  void SetNumeroCampos(int pValor);

 private:
  int Localizar(const std::string& pID) const;
  void Exibir(int a);
  // With two items or more, the arrows take a new picture and show.
  void ExibirFlechas();

  int fControleExibido = -1;
};

}  // namespace PictureRail
