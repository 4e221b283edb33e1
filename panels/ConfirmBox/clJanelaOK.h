#pragma once
// The message window: a movable, sizable panel drawn inside the application's window, with a
// gradient title bar (caption and icon), one hosted control, an optional alert text and the
// buttons "OK" and "Cancelar". OK sets the modal result 1, Cancel 2; either hides the window,
// then raises OnOK or OnCancel. A double click fills the parent and a second one puts the
// window back (when it has one to go back to).

#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleGeral.h"
#include "panels/ConfirmBox/clMegaTButton.h"
#include "panels/contracts/tpJanelaOK.h"

namespace ConfirmBox {

// The margins around the hosted control and the buttons' placing, which each style sets.
struct TGeometriaEstilo {
  int GridLeft, GridRight, GridTop, GridBottom;
  int BotoesAltura, BotoesMargemInferior, BotoesGapLateral;
};

// The title bar's height and the left margins of its caption and icon; only the style with the
// bottom bar sets them, the lateral style keeps those it finds.
struct TGeometriaTitulo {
  int TituloAltura, TituloTextoMargemLeft, TituloIconeMargemLeft;
};

class TJanelaOK : public TControleBase {
  ORV_CLASSE(TJanelaOK)
  using EOnOK = TEvento<void()>;
  using EOnCancel = TEvento<void()>;

  TJanelaOK(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TJanelaOK() override;

  EOnOK fOnOk;  // published as OnOK
  EOnCancel fOnCancel;
  std::unique_ptr<TControleGeral> Controle;  // the holder of the hosted control
  std::string Titulo = "Janela";
  std::unique_ptr<platform::TBitmap> Icone;  // the title icon, empty until one is given
  std::vector<std::unique_ptr<TMegaTButton>> Botoes;  // OK, then Cancel

  void SetaIdioma(int nIdioma);
  // pControle is the address of the variable that holds the control; the window becomes its
  // parent and never frees it.
  void AdicionarCampo(void* pControle, TCampoTipo pTipo);
  // The caption, and a copy of pIcone when one is given.
  void ConfigurarTitulo(const std::string& pTitulo, const platform::TBitmap* pIcone);
  void SetFocusOpcao();
  void ConfirmarOpcao();
  void CancelarOpcao();
  void OcultarInteracaoUser(bool pValor);
  void BloquearInteracaoUser(bool pValor);
  void BloquearOK(bool pValor);
  void BloquearCancel(bool pValor);
  // Hidden while it is shrunk to the parent's size at most and centred in it; then shown again
  // when it was showing.
  void CorrigirPosicao();

  TJanelaOKEstilo Estilo() const { return fEstilo; }
  // Takes that style's margins and button height; the hosted control and the buttons move at
  // the next layout, and the buttons keep the height they were created with.
  void SetEstilo(TJanelaOKEstilo pValor);
  bool HasBarraTitulo() const { return fHasBarraTitulo; }
  void SetHasBarraTitulo(bool pValor);
  const std::string& TextoAlerta() const { return fTextoAlerta; }
  void SetTextoAlerta(const std::string& pValor);
  const std::string& TextoOK() const { return fTextoOK; }
  void SetTextoOK(const std::string& pValor);
  const std::string& TextoCancel() const { return fTextoCancel; }
  void SetTextoCancel(const std::string& pValor);
  bool AutoCentralizar() const { return fAutoCentralizar; }
  void SetAutoCentralizar(bool pValor) { fAutoCentralizar = pValor; }
  bool AutoCorrigirPosicao() const { return fAutoCorrigirPosicao; }
  void SetAutoCorrigirPosicao(bool pValor) { fAutoCorrigirPosicao = pValor; }

  // The hosted control inside the margins of the style, the buttons at the bottom right.
  void AjustarLayout();

 private:
  TMegaTButton& BotaoOK() const { return *Botoes[0]; }
  TMegaTButton& BotaoCancel() const { return *Botoes[1]; }
  void CriarBotoes();
  void DesenharComplemento();
  void DesenharBarraTitulo();
  void DesenharTextoAlerta();
  void AlternarMaximizado();
  void PosicionarAntesDeMostrar();
  void Travar(bool pValor);
  // Keeps the buttons above the hosted control, which comes to the front whenever it is shown.
  void TrazerBotoesParaFrente();

  bool fExibirTextoAlerta = true;
  bool fHasBarraTitulo = true;
  bool fAutoCentralizar = true;
  bool fAutoCorrigirPosicao = false;
  platform::TColor fCorTextoAlerta = platform::clBlack;
  platform::TColor fCorBarraTituloTexto = 0x00FFFFFF;
  platform::TColor fCorBarraTituloInicio = 0x003B1714;
  platform::TColor fCorBarraTituloFim = 0x00EF8576;
  platform::TColor fCorTransparente = 0x007D00FF;  // the icon's transparent colour
  platform::TColor fCorFundoEdit = 0x00E1E1E1;     // the window's background
  TGeometriaEstilo Geometria{};
  TGeometriaTitulo GeometriaTitulo{};
  TJanelaOKEstilo fEstilo = jokBarraInferior;
  std::string fTextoAlerta;
  std::string fTextoOK = "OK";
  std::string fTextoCancel = "Cancelar";
  // The rectangle before the window was made to fill its parent.
  int EsquerdaTemp = 0;
  int SuperiorTemp = 0;
  int LarguraTemp = 0;
  int AlturaTemp = 0;
};

}  // namespace ConfirmBox
