#pragma once
// TBarraProgresso: the system's progress bar. A flat bar that fills from left to right with one
// value, or with two values stacked in an upper and a lower half, with an optional small tool
// bar holding a stop button and a resume button (bar 20 of "DLLs\GlyphVault.DLL"). The start-up
// card, the lower bar's status bar and the solver monitor use it.
//
// Values are fractions kept in [0, 1]; a changed value repaints through the base control's
// throttle (DelayUpdateTela), so a client may report progress as often as it likes. A stop is
// asked of the user first ("Deseja interromper o processo?"); a confirmed stop zeroes both
// values and offers the resume button. The bar never goes back to the stop button by itself.

#include <memory>
#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "splash/controls/tpBarraProgresso.h"

class TBar;

class TBarraProgresso : public TControleBase {
  ORV_CLASSE(TBarraProgresso)
  using EOnStopProcess = TEvento<void()>;
  using EOnResumeProcess = TEvento<void()>;

  TBarraProgresso(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TBarraProgresso() override;

  EOnStopProcess fOnStopProcess;      // the user confirmed a stop
  EOnResumeProcess fOnResumeProcess;  // the user pressed resume

  // Asks the user; on Yes disables the stop tool, raises OnStopProcess, zeroes both values and
  // shows the resume button. True when the user confirmed.
  bool ForceStopProcess();
  // Raises OnResumeProcess; nothing else.
  void ForceResumeProcess();
  // The tool bar's handlers: a press on the stop tool asks for a stop (inside a modal bracket),
  // one on the resume tool resumes.
  void ChecaStopProcess(const std::string& pID, const std::string& pIDItem);
  void ChecaResumeProcess(const std::string& pID, const std::string& pIDItem);
  // Both values 0 and a paint now, whatever the throttle.
  void Resetar();

  // The text of the hint for the current values: "Label: 45.67 %", a second line (CR LF) with
  // bpDouble.
  std::string TextoHint() const;

  // Properties: each setter does nothing when the value is already stored.
  const std::string& ID() const { return fID; }
  void SetID(const std::string& pValor) { fID = pValor; }
  bool ExibirValor() const { return fExibirValor; }
  void SetExibirValor(bool pValor);
  bool ExibirHint() const;
  void SetExibirHint(bool pValor);
  bool AutoDelayUpdateTela() const { return fAutoDelayUpdateTela; }
  void SetAutoDelayUpdateTela(bool pValor) { fAutoDelayUpdateTela = pValor; }
  TBpStyle Tipo() const { return fTipo; }
  void SetTipo(TBpStyle pValor);
  TBpControlPosition ControlPosition() const { return fControlPosition; }
  void SetControlPosition(TBpControlPosition pValor);
  TBpControlStyle ControlStyle() const { return fControlStyle; }
  void SetControlStyle(TBpControlStyle pValor);
  bool AtivarBotaoStop() const { return fAtivarBotaoStop; }
  void SetAtivarBotaoStop(bool pValor);
  platform::TColor Cor1() const { return fCor1; }
  void SetCor1(platform::TColor pValor);
  platform::TColor Cor2() const { return fCor2; }
  void SetCor2(platform::TColor pValor);
  double Valor1() const { return fValor1; }
  void SetValor1(double pValor);
  double Valor2() const { return fValor2; }
  void SetValor2(double pValor);
  const std::string& Label1() const { return fLabel1; }
  void SetLabel1(const std::string& pValor) { fLabel1 = pValor; }
  const std::string& Label2() const { return fLabel2; }
  void SetLabel2(const std::string& pValor) { fLabel2 = pValor; }

  // The stop and resume tool bar (owned).
  TBar& ControlBar() const { return *fControlBar; }

 private:
  void PosicionarControlBar();
  void DesenharBarra();
  void AtualizarHint();

  std::unique_ptr<TBar> fControlBar;
  bool fExibirValor = false;
  bool fAutoDelayUpdateTela = true;
  bool fAtivarBotaoStop = false;
  TBpStyle fTipo = bpSingle;
  TBpControlPosition fControlPosition = cpLeft;
  TBpControlStyle fControlStyle = csNone;
  platform::TColor fCor1 = platform::clGreen;
  platform::TColor fCor2 = platform::clGreen;
  double fValor1 = 0;
  double fValor2 = 0;
  std::string fID;
  std::string fLabel1;
  std::string fLabel2;
};
