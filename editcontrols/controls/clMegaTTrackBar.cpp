#include "editcontrols/controls/clMegaTTrackBar.h"

#include <cmath>

#include "editcontrols/controls/unitRound.h"
#include "framework/Exceptions.h"
#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "framework/tpEscala.h"

using namespace platform;

namespace {

// Steps below this size leave the position where it is (no grid).
constexpr double kSemPasso = 1e-12;

bool Dentro(TRect r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

// Cuts the text before the first ";" and the ";" off s and reads it. Without a ";" the field is
// empty (0) and s is left whole for the next fields: "5" is a resolution of 5.
double LerCampo(std::string& s) {
  std::size_t p = s.find(';');
  if (p == std::string::npos) return 0;
  std::string campo = s.substr(0, p);
  s.erase(0, p + 1);
  return TextoToFloat(campo);
}

}  // namespace

TMegaTTrackBar::TMegaTTrackBar(TComponent* owner) : TCustomControl(owner) {
  SetTabStop(true);
  SetupControl = std::make_unique<TSetupControl>(this);
  TSetupControl& s = *SetupControl;
  s.fOnOwnerDrawConteudoBasico = [this](TCanvas& dc) { DesenharFundo(dc); };
  s.fOnOwnerDrawConteudoInterno = [this](TCanvas& dc, TRect, const std::string&) { DesenharBarra(dc); };
  s.fOnTamanhoModificado = [this] { AjustarTamanho(); };
  s.fOnModificado = [this] {
    if (fOnModificado) fOnModificado();
  };
  s.fOnHintShow = [this] { return MouseOverThumb; };
  s.fOnMouseEnter = [this] {
    if (fThumbState != bsDown) fThumbState = bsOver;
    Invalidate();
  };
  s.fOnMouseLeave = [this] {
    if (fThumbState != bsDown) fThumbState = bsOut;
    Invalidate();
  };
  s.fOnMouseWheelUp = [this] {
    if (SetupControl->Focused()) Mover(fPosicao + fResolucao);
  };
  s.fOnMouseWheelDown = [this] {
    if (SetupControl->Focused()) Mover(fPosicao - fResolucao);
  };
  s.SetStyle(scEscala);
}

TMegaTTrackBar::~TMegaTTrackBar() {
  Hide();
  SetupControl.reset();
}

bool TMegaTTrackBar::Locked() const { return SetupControl->Travado() || !SetupControl->Ativo(); }

// --- Value and options ------------------------------------------------------------------------

void TMegaTTrackBar::SetValor(const std::string& s) {
  if (s == fValor) return;
  fValor = s;
  std::string resto = s;
  fPosicao = LerCampo(resto);
  fMin = LerCampo(resto);
  fMax = LerCampo(resto);
  fResolucao = TextoToFloat(resto);
  Atualizar();
}

TVetorStr TMegaTTrackBar::Opcoes() const {
  TVetorStr copia;
  CopiarVetorStr(copia, fOpcoes);
  return copia;
}

void TMegaTTrackBar::SetOpcoes(TVetorStr v) {
  if (v.Length() >= 3)
    for (int i = 0; i < 3; ++i)
      if (!IsInteiro(v[i])) throw EConvertError("'" + v[i] + "' is not a valid integer value");
  CopiarVetorStr(fOpcoes, v);
  if (v.Length() < 3) return;
  fMin = TextoToInt(v[0]);
  fMax = TextoToInt(v[1]);
  fResolucao = TextoToInt(v[2]);
  Atualizar();
}

// --- Writers ----------------------------------------------------------------------------------

void TMegaTTrackBar::SetPosicao(double x) {
  if (x == fPosicao) return;
  if (fMax >= fMin) x = std::fmin(std::fmax(x, fMin), fMax);
  fPosicao = x;
  Atualizar();
}

void TMegaTTrackBar::SetMin(double x) {
  if (x == fMin) return;
  fMin = x;
  Atualizar();
}

void TMegaTTrackBar::SetMax(double x) {
  if (x == fMax) return;
  fMax = x;
  Atualizar();
}

void TMegaTTrackBar::SetResolucao(double x) {
  if (x == fResolucao) return;
  fResolucao = x;
  Atualizar();
}

void TMegaTTrackBar::SetThumbLength(int x) {
  if (x == fThumbLength) return;
  fThumbLength = x;
  PosicionarThumb();
}

void TMegaTTrackBar::SetThumbWidth(int x) {
  if (x == fThumbWidth) return;
  fThumbWidth = x;
  PosicionarThumb();
}

void TMegaTTrackBar::SetOrientacao(TTrackBarOrientation x) {
  if (x == fOrientacao) return;
  fOrientacao = x;
  AjustarTamanho();
}

void TMegaTTrackBar::SetSuavizarCantos(bool x) {
  if (x == fSuavizarCantos) return;
  fSuavizarCantos = x;
  Invalidate();
}

// --- Update and geometry ----------------------------------------------------------------------

// Widens a range narrower than one step, snaps the position to the grid and keeps it inside the
// range, then writes the scale text and the hint and places the thumb.
void TMegaTTrackBar::Atualizar() {
  if (fResolucao > std::fabs(fMax - fMin)) fMax = fMin + fResolucao;
  double passo = std::fabs(fResolucao);
  if (passo >= kSemPasso) fPosicao = ArredondarPasso(fMin, fPosicao, fResolucao);
  // An infinite position ("+INF" in the scale text) is clamped like any other; only a position
  // that is no number at all stays as it is.
  if (fMax >= fMin && !std::isnan(fPosicao)) {
    if (fPosicao < fMin) fPosicao = fMin;
    if (fPosicao > fMax) {
      // The largest grid point not above Max (Max itself without a grid); the small margin
      // keeps a Max that lies on the grid from losing a step to the division's rounding.
      fPosicao = passo >= kSemPasso ? fMin + std::floor((fMax - fMin) / passo + 1e-9) * passo : fMax;
      if (fPosicao > fMax) fPosicao -= passo;
    }
  }
  fValor = MontarEscala(fPosicao, fMin, fMax, fResolucao);
  SetHint(FloatToTextoDigitos(fPosicao, ContarCasasDecimais(fResolucao)));
  PosicionarThumb();
}

void TMegaTTrackBar::PosicionarThumb() {
  if (fResolucao > std::fabs(fMax - fMin)) fMax = fMin + fResolucao;
  double faixa = fMax - fMin;
  // A range of no width (no step either) leaves the thumb at the start.
  fAbsPos = faixa != 0 ? int(Round(fAbsLength / faixa * (fPosicao - fMin))) : 0;
  if (fOrientacao == trHorizontal)
    fThumbRect = Rect(fAbsPos, 4, fAbsPos + fThumbWidth, fThumbLength + 4);
  else
    fThumbRect = Rect(4, fAbsPos, fThumbLength + 4, fAbsPos + fThumbWidth);
  Invalidate();
}

void TMegaTTrackBar::AjustarTamanho() {
  int CW = ClientWidth(), CH = ClientHeight();
  if (fOrientacao == trHorizontal) {
    fThumbLength = CH - 8;
    fThumbWidth = fThumbLength / 2;
    fAbsLength = CW - fThumbWidth;
    fSlideRect = Rect(0, CH / 3 + 1, CW, CH - CH / 3 - 1);
  } else {
    fThumbLength = CW - 8;
    fThumbWidth = fThumbLength / 2;
    fAbsLength = CH - fThumbWidth;
    fSlideRect = Rect(CW / 3 + 1, 0, CW - CW / 3 - 1, CH);
  }
  PosicionarThumb();
}

// --- Painting ---------------------------------------------------------------------------------

void TMegaTTrackBar::DesenharFundo(TCanvas& pDC) {
  pDC.Brush.SetStyle(bsSolid);
  pDC.Brush.SetColor(SetupControl->CorFundoAtivo());
  pDC.FillRect(ClientRect());
}

void TMegaTTrackBar::DesenharBarra(TCanvas& pDC) {
  DesenharRetangulo(pDC, fSlideRect);
  DesenharRetangulo(pDC, fThumbRect);
}

void TMegaTTrackBar::DesenharRetangulo(TCanvas& pDC, TRect r) {
  TSetupControl& s = *SetupControl;
  pDC.Brush.SetStyle(bsSolid);
  pDC.Brush.SetColor(s.CorFundoAtual());
  pDC.FillRect(r);
  pDC.Brush.SetColor(s.CorBordaAtual());
  pDC.FrameRect(r);
  if (!fSuavizarCantos) return;
  TColor fundo = s.CorFundoAtivo();
  pDC.SetPixel(r.Left, r.Top, fundo);
  pDC.SetPixel(r.Left, r.Bottom - 1, fundo);
  pDC.SetPixel(r.Right - 1, r.Top, fundo);
  pDC.SetPixel(r.Right - 1, r.Bottom - 1, fundo);
}

// --- Pointer and keys -------------------------------------------------------------------------

void TMegaTTrackBar::PosicaoDoPonto(int X, int Y) {
  int p = fOrientacao == trHorizontal ? X - fThumbWidth / 2 : Y - 5;
  fAbsPos = p < 0 ? 0 : (p > fAbsLength ? fAbsLength : p);
  if (fAbsLength > 0 && fMax - fMin > 0)
    SetPosicao(fMin + double(fAbsPos) / fAbsLength * (fMax - fMin));
}

void TMegaTTrackBar::Mover(double pPosicao) {
  SetPosicao(pPosicao);
  SetupControl->IniciarMudanca();
}

void TMegaTTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (Locked()) return;
  if (CanFocus()) SetFocus();
  fThumbState = bsDown;
  TCustomControl::MouseDown(button, shift, x, y);
}

void TMegaTTrackBar::MouseMove(TShiftState shift, int x, int y) {
  if (Locked()) return;
  MouseOverThumb = Dentro(fThumbRect, x, y);
  if (fThumbState == bsDown) {
    // Pixels are compared with ten steps as a number: fine grids follow every move.
    double distancia = fOrientacao == trHorizontal ? std::abs(fAbsPos + fThumbWidth / 2 - x)
                                                    : std::abs(fAbsPos - y + 5);
    if (distancia > fResolucao * 10) PosicaoDoPonto(x, y);
  }
  TCustomControl::MouseMove(shift, x, y);
}

void TMegaTTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (Locked()) return;
  if (fThumbState == bsDown) {
    fThumbState = bsUp;
    PosicaoDoPonto(x, y);
    SetupControl->IniciarMudanca();
  }
  TCustomControl::MouseUp(button, shift, x, y);
}

void TMegaTTrackBar::KeyDown(std::uint16_t& key, TShiftState shift) {
  if (!Locked()) {
    bool usada = true;
    switch (key) {
      case VK_RIGHT:
      case VK_UP: Mover(fPosicao + fResolucao); break;
      case VK_LEFT:
      case VK_DOWN: Mover(fPosicao - fResolucao); break;
      case VK_PRIOR: Mover(fPosicao + 10 * fResolucao); break;
      case VK_NEXT: Mover(fPosicao - 10 * fResolucao); break;
      case VK_HOME: Mover(fMin); break;
      case VK_END: Mover(fMax); break;
      default: usada = false;
    }
    if (usada) key = 0;
  }
  TCustomControl::KeyDown(key, shift);
}
