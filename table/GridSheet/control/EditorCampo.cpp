// The in-place edit box: FieldKit's, through its contract, unless a maker was installed.
#include "table/GridSheet/control/EditorCampo.h"

#include "editcontrols/contract/intGlobalEdit.h"

namespace {

// FieldKit's edit box through its contract, loaded from the program folder.
class TEditorCampoFieldKit : public TEditorCampo {
 public:
  // fDll is built before the body runs, and the body already needs its box. The box starts with no
  // size; Posiciona gives it its place later.
  explicit TEditorCampoFieldKit(platform::TWinControl* pParente) : fDll(pParente, 0, 0, 0, 0) {
    TintGlobalEdit& box = Box();
    box.setVerticalAlignment(taVerticalCenter);
    box.setHintStyle(hstOnlyOverMark);
    // Adapts the box's int key to the 16-bit reference that OnKeyDown takes. A change the listener
    // makes to Key stays in the local variable, and the shift state passed on is 0. The lambda
    // keeps this, so the object must not change address.
    box.fOnKeyDown = [this](int pTecla) {
      // Tested at each key press, so a listener may be attached or removed after construction.
      if (!OnKeyDown) return;
      std::uint16_t tecla = static_cast<std::uint16_t>(pTecla);
      OnKeyDown(tecla, 0);
    };
    // CriarEditorCampo promises a hidden box; the table shows it with Mostrar.
    box.Ocultar();
  }
  void setTipo(TTipoEdit pTipo) override { Box().setTipo(pTipo); }
  void setValor(const TVetorStr& pValor) override { Box().setValor(pValor); }
  TVetorStr getValor() const override { return Box().getValor(); }
  bool getError() const override { return Box().getError(); }
  void setOpcoes(const TVetorStr& pOpcoes) override { Box().setOpcoes(pOpcoes); }
  void LimparConteudo() override { Box().LimparConteudo(); }
  void setAlignment(platform::TAlignment pValor) override { Box().setAlignment(pValor); }
  void setCorFundoAtivo(platform::TColor pCor) override { Box().setCorFundoAtivo(pCor); }
  void setCorFundoFocused(platform::TColor pCor) override { Box().setCorFundoFocused(pCor); }
  void setCorBordaIluminado(platform::TColor pCor) override { Box().setCorBordaIluminado(pCor); }
  void setCorBordaIluminadoFocused(platform::TColor pCor) override { Box().setCorBordaIluminadoFocused(pCor); }
  int getExtraWidth() const override { return Box().getExtraWidth(); }
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura) override {
    Box().Posiciona(pLeft, pTop, pLargura, pAltura);
  }
  void Mostrar() override { Box().Mostrar(); }
  void Ocultar() override { Box().Ocultar(); }
  bool Visivel() const override { return Box().getVisivel(); }
  void Focus() override { Box().Focus(); }
  void GoToTextEnd() override { Box().GoToTextEnd(); }

 private:
  // Const, yet gives a modifiable box, because constness does not pass through the pointer; this
  // lets getValor and the other const readers call it. DllGlobalEdit must be set by the time fDll
  // is built.
  TintGlobalEdit& Box() const { return *fDll.DllGlobalEdit; }
  TGlobalEditDll fDll;
};

// A static inside the function is built at the first call, so a maker can be installed even during
// the start-up of another source file, whatever the order of initialisation.
TFabricaEditorCampo& Fabrica() {
  static TFabricaEditorCampo fabrica;
  return fabrica;
}

}  // namespace

// The maker is looked up at each call. An empty std::function tests false, which is what leads to
// the FieldKit box.
std::unique_ptr<TEditorCampo> CriarEditorCampo(platform::TWinControl* pParente) {
  if (Fabrica()) return Fabrica()(pParente);
  return std::make_unique<TEditorCampoFieldKit>(pParente);
}

// Affects only boxes made from now on; those already handed out stay as they are.
void DefinirFabricaEditorCampo(TFabricaEditorCampo pFabrica) { Fabrica() = std::move(pFabrica); }
