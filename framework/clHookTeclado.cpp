/*
 * Turns the application's key-down messages into calls of one event, for the controls that
 * registered the key. Registration fills Monitores, one entry per control, and the message hook
 * set by the constructor reads it on each press. A press passes the state checks, then goes to
 * either the plain or the Ctrl path, and both end in AvisarControles. The free functions at the
 * end find the monitor by its component name.
 */
#include "framework/clHookTeclado.h"

#include "framework/RttiRegistro.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

using namespace tpHookTeclado;

TClass THookTeclado::ClassInfo() {
  static const TClassInfo info = rtti::Classe<THookTeclado, ::TObject>("THookTeclado")
                                     .Publicar("OnTeclaMonitoradaPressionada", &THookTeclado::OnTeclaMonitoradaPressionada)
                                     .Publicar("HookTecladoProcess", &THookTeclado::HookTecladoProcess)
                                     .Montar();
  return &info;
}

namespace {
const char kNome[] = "HookTeclado";
}

THookTeclado::THookTeclado() : platform::TComponent(platform::Application) {
  SetName(kNome);
  HookTecladoProcess = hkpNotTextBoxFocused;
  platform::Application->OnMessage = [this](platform::TMsg& msg, bool& handled) {
    ProcessaApplicationMessage(msg, handled);
  };
}

// The hook's lambda holds this object's pointer, so it must be gone before the object is.
THookTeclado::~THookTeclado() { platform::Application->OnMessage = nullptr; }

// A new entry comes back without its control: the caller must set Controle at once, or the next
// lookup misses it and adds another.
int THookTeclado::IndiceMonitor(void* pControle) {
  int i = IndiceMonitorControle(pControle, Monitores);
  if (i != -1) return i;
  Monitores.SetLength(Monitores.Length() + 1);
  return Monitores.High();
}

// Deactivating keeps the key lists, so a later activation needs no new registration.
void THookTeclado::AtivarMonitor(void* pControle, bool pValor) {
  int i = IndiceMonitor(pControle);
  Monitores[i].Ativo = pValor;
  Monitores[i].Controle = pControle;
}

void THookTeclado::AdicionarKeyMonitorada(void* pControle, std::uintptr_t pKey, bool pCtrl) {
  int i = IndiceMonitor(pControle);
  Monitores[i].Controle = pControle;
  AdicionarWParamUnico(pCtrl ? Monitores[i].CtrlKeysMonitoradas : Monitores[i].SingleKeysMonitoradas,
                       pKey);
}

void THookTeclado::LimparMonitor(void* pControle) { RemoverMonitoresControle(Monitores, pControle); }

void THookTeclado::ProcessaApplicationMessage(platform::TMsg& Msg, bool& Handled) {
  (void)Handled;
  if (Msg.message != platform::WM_KEYDOWN) return;
  std::uint8_t estado[256];
  platform::GetKeyboardState(estado);
  std::uintptr_t key = Msg.wParam;
  // The range test must come before the lookup, since estado has 256 entries. Bit 0x80 of an entry
  // means the key is down.
  if (!platform::IsWindow(platform::Application->MainFormHandle()) || key > 255 ||
      !(estado[key] & 0x80))
    return;
  ProcessarTeclasSimples(estado, key);
  ProcessarTeclasCtrl(estado, key);
}

// This and ProcessarTeclasCtrl test the same key snapshot in opposite ways, so a press takes just
// one path.
void THookTeclado::ProcessarTeclasSimples(const std::uint8_t* pEstado, std::uintptr_t pKey) {
  if (IsCtrlPressionado(pEstado)) return;
  if (HookTecladoProcess == hkpNotTextBoxFocused && IsCaixaTextoFocada()) return;
  AvisarControles(pKey, false);
}

void THookTeclado::ProcessarTeclasCtrl(const std::uint8_t* pEstado, std::uintptr_t pKey) {
  if (!IsCtrlPressionado(pEstado)) return;
  if (HookTecladoProcess == hkpNotTextBoxFocused && IsCaixaTextoFocada()) return;
  AvisarControles(pKey, true);
}

// Calls the handler once for every active entry that asked for the key, in registration order.
// A handler may register or unregister controls: the length is checked again before each entry.
// A handler may also show a window whose own loop tells a later press; this press is the one
// being told again when it returns.
void THookTeclado::AvisarControles(std::uintptr_t pKey, bool pCtrl) {
  // Restores the outer number on every exit, exceptions included. If press 1's handler lets press
  // 2 in, the number goes 1, 2, then back to 1, and the next press is 3.
  struct TEmAviso {
    std::uint64_t& atual;
    const std::uint64_t anterior;
    ~TEmAviso() { atual = anterior; }
  } emAviso{fTeclaEmAviso, fTeclaEmAviso};
  fTeclaEmAviso = ++fTeclasAvisadas;
  // Fixed before the loop, so entries that handlers append wait for the next press.
  const int ultimo = Monitores.High();
  for (int i = 0; i <= ultimo && i < Monitores.Length(); ++i) {
    const TMonitorTeclado& monitor = Monitores[i];
    const TVetorWParam& teclas = pCtrl ? monitor.CtrlKeysMonitoradas : monitor.SingleKeysMonitoradas;
    if (!monitor.Ativo || !ExisteWParam(pKey, teclas) || !OnTeclaMonitoradaPressionada) continue;
    void* controle = monitor.Controle;
    OnTeclaMonitoradaPressionada(controle, int(pKey), pCtrl);
  }
}

bool THookTeclado::IsCtrlPressionado(const std::uint8_t* pEstado) {
  return pEstado[platform::VK_CONTROL] & 0x80;
}

// Classes derived from the two count too; a hidden box or no active control gives false.
bool THookTeclado::IsCaixaTextoFocada() {
  platform::TWinControl* ativo = platform::Screen->ActiveControl();
  if (auto* edit = dynamic_cast<platform::TEdit*>(ativo)) return edit->Visible();
  if (auto* memo = dynamic_cast<platform::TMemo*>(ativo)) return memo->Visible();
  return false;
}

// A component of that name but another class fails the cast and gives 0.
std::uint64_t TeclaMonitoradaEmAviso() {
  const int indice = LocalizarHookTeclado();
  const auto* monitor = indice < 0 ? nullptr : dynamic_cast<THookTeclado*>(platform::Application->Components(indice));
  return monitor ? monitor->TeclaEmAviso() : 0;
}

int LocalizarHookTeclado() {
  for (int i = 0; i < platform::Application->ComponentCount(); ++i)
    if (platform::Application->Components(i)->Name() == kNome) return i;
  return -1;
}
