#pragma once
// TMegaTTrackBar, the slider of the edit boxes for a number on a grid: a position between a
// minimum and a maximum that moves in steps of a resolution. Its value is a scale text
// "position;minimum;maximum;resolution" (framework/tpEscala.h). The decorator paints it (style
// scEscala): the track and the thumb over the active background.
//
// Every change of position, range or resolution snaps the position to the grid Min + k * step
// and keeps it in [Min, Max] (the largest grid point not above Max when Max is off the grid);
// a range narrower than one step is widened to one step before the scale text is written.
// The user moves it by dragging the thumb, with the wheel while it has the focus, and with the
// keys: arrows one step, PageUp/PageDown ten, Home/End to Min/Max; each is one change.

#include <memory>
#include <string>

#include "editcontrols/controls/clSetupControl.h"
#include "framework/tpMatrix.h"
#include "platform/ComCtrls.h"
#include "platform/Controls.h"

enum TBtnState { bsUp, bsOver, bsDown, bsOut };

class TMegaTTrackBar : public platform::TCustomControl {
 public:
  using EOnModificado = TEvento<void()>;

  explicit TMegaTTrackBar(platform::TComponent* owner);
  ~TMegaTTrackBar() override;

  EOnModificado fOnModificado;
  std::unique_ptr<TSetupControl> SetupControl;
  bool MouseOverThumb = false;

  // Write: the scale text, read field by field (a missing or malformed field reads as 0).
  // Read: the canonical text of the current position, range and resolution.
  const std::string& Valor() const { return fValor; }
  void SetValor(const std::string& s);
  // Write: (min, max, resolution) as integer texts; all three are checked before any is
  // applied, a text that is no integer raises EConvertError. Read: a copy of what was given.
  TVetorStr Opcoes() const;
  void SetOpcoes(TVetorStr v);

  double Posicao() const { return fPosicao; }
  void SetPosicao(double x);  // clamped to [Min, Max], then snapped
  double Min() const { return fMin; }
  void SetMin(double x);
  double Max() const { return fMax; }
  void SetMax(double x);
  double Resolucao() const { return fResolucao; }
  void SetResolucao(double x);
  int ThumbLength() const { return fThumbLength; }
  void SetThumbLength(int x);
  int ThumbWidth() const { return fThumbWidth; }
  void SetThumbWidth(int x);
  platform::TTrackBarOrientation Orientacao() const { return fOrientacao; }
  void SetOrientacao(platform::TTrackBarOrientation x);
  bool SuavizarCantos() const { return fSuavizarCantos; }
  void SetSuavizarCantos(bool x);
  TBtnState ThumbState() const { return fThumbState; }
  platform::TRect SlideRect() const { return fSlideRect; }
  platform::TRect ThumbRect() const { return fThumbRect; }
  int AbsLength() const { return fAbsLength; }

  // Recomputes track and thumb from the client size.
  void AjustarTamanho();

 protected:
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void MouseMove(platform::TShiftState shift, int x, int y) override;
  void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void KeyDown(std::uint16_t& key, platform::TShiftState shift) override;

 private:
  bool Locked() const;
  void Atualizar();
  void PosicionarThumb();
  void PosicaoDoPonto(int X, int Y);
  // A change made by the user: the new position, then the decorator's change.
  void Mover(double pPosicao);
  void DesenharFundo(platform::TCanvas& pDC);
  void DesenharBarra(platform::TCanvas& pDC);
  void DesenharRetangulo(platform::TCanvas& pDC, platform::TRect r);

  platform::TTrackBarOrientation fOrientacao = platform::trHorizontal;
  bool fSuavizarCantos = true;
  TBtnState fThumbState = bsOut;
  platform::TRect fSlideRect;
  platform::TRect fThumbRect;
  double fPosicao = 0;
  double fMin = 0;
  double fMax = 100;
  double fResolucao = 1;
  int fAbsLength = 0;
  int fAbsPos = 0;
  int fThumbWidth = 10;
  int fThumbLength = 20;
  TVetorStr fOpcoes;
  std::string fValor;
};
