#pragma once
// The titled frame: TWithTitulo surrounds one hosted control with an optional title bar at the
// top (TBarraTitulo: a centred caption and, on request, a close button at its right end) and an
// optional control bar at the bottom that the client supplies. The hosted control fills the rest.

#include <memory>
#include <string>

#include "framework/Evento.h"
#include "framework/controls/clBar.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleGeral.h"

namespace CaptionFrame {

class TBarraTitulo : public TControleBase {
  ORV_CLASSE(TBarraTitulo)
  using EOnJanelaFechada = TEvento<void()>;

  TBarraTitulo(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TBarraTitulo() override;

  EOnJanelaFechada OnJanelaFechada;  // the close button was clicked
  std::string Titulo;
  std::unique_ptr<TBar> BarraControle;  // the close button's bar, once asked for

  // The caption; the height follows it.
  void ConfiguraTitulo(const std::string& pTitulo);
  // The close button ("optFechar" of the system's bar 17); only once.
  void AdicionarBarraMenu();

 private:
  // max(20, the caption's text height + the top and bottom margins); left, top and width stay.
  void AjustarAltura();
  void DesenharTitulo();
  void PosicionarBarraControle();
  void SelecionarItem(const std::string& pIDItem);
};

class TWithTitulo : public TControleBase {
  ORV_CLASSE(TWithTitulo)
  using EOnJanelaFechada = TEvento<void()>;

  TWithTitulo(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TWithTitulo() override;

  EOnJanelaFechada OnJanelaFechada;
  std::unique_ptr<TBarraTitulo> BarraTitulo;
  std::unique_ptr<TControleGeral> Controle;  // the holder of the hosted control
  void* poBarraControle = nullptr;  // the address of the client's variable holding the control bar

  void SetaIdioma(int nIdioma);
  // pControle is the address of the variable that holds the control.
  void AdicionarCampo(void* pControle, TCampoTipo pTipo);
  void AdicionarBarraMenu();
  void ConfiguraTitulo(const std::string& pTitulo);
  void SetaBordaTitulo(bool pBorda);
  void ConfiguraCoresTitulo(platform::TColor pCorFundo, platform::TColor pCorBorda);
  void SetaMargemTitulo(int pEsquerda, int pSuperior, int pDireita, int pInferior);
  void AdicionarBarraControle(void* pBarraControle);
  void RemoverBarraControle();
  void MostrarBarraControle();
  void OcultarBarraControle();
  bool HasBarraTitulo() const { return fHasBarraTitulo; }
  void SetHasBarraTitulo(bool pValor);
  // Title bar on top, control bar at the bottom, the hosted control between them.
  void AjustarLayout();

 private:
  // The control bar in the client's variable, null when none is set.
  TControleBase* BarraControle() const;

  bool fHasBarraTitulo = false;
  // Hidden by OcultarBarraControle: kept out of the layout until MostrarBarraControle.
  bool fBarraControleOculta = false;
};

}  // namespace CaptionFrame
