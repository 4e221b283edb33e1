// The default in-place edit box: a one-line text edit. Booleans and choices are typed as text
// ("True"/"False", one of the options); number kinds report an error for a text that is no
// number, so that a wrong entry is dropped rather than stored as 0.
#include "table/GridSheet/control/EditorCampo.h"

#include <cstdlib>

#include "framework/Utf8.h"
#include "framework/unitStrings.h"
#include "platform/StdCtrls.h"

namespace {

bool EhNumero(const std::string& pTexto, bool pInteiro) {
  const std::string t = Trim(pTexto);
  if (t.empty()) return false;
  char* fim = nullptr;
  if (pInteiro) std::strtol(t.c_str(), &fim, 10);
  else std::strtod(t.c_str(), &fim);
  return fim && *fim == '\0';
}

class TEditorCampoSimples : public TEditorCampo {
 public:
  explicit TEditorCampoSimples(platform::TWinControl* pParente) : fEdit(pParente) {
    fEdit.SetParent(pParente);
    fEdit.SetVisible(false);
    fEdit.OnKeyDown = [this](platform::TObject*, std::uint16_t& Key, platform::TShiftState Shift) {
      if (OnKeyDown) OnKeyDown(Key, Shift);
    };
  }
  void setTipo(TTipoEdit pTipo) override { fTipo = pTipo; }
  void setValor(const TVetorStr& pValor) override { fEdit.SetText(pValor.Length() > 0 ? pValor[0] : std::string()); }
  TVetorStr getValor() const override { return TVetorStr{fEdit.Text()}; }
  bool getError() const override {
    const std::string t = fEdit.Text();
    switch (fTipo) {
      case tpeDouble:
        return !EhNumero(t, false);
      case tpeInteger:
        return !EhNumero(t, true);
      default:
        return false;
    }
  }
  void setOpcoes(const TVetorStr&) override {}
  void LimparConteudo() override { fEdit.SetText(""); }
  void setAlignment(platform::TAlignment pValor) override { fEdit.SetAlignment(pValor); }
  void setCorFundoAtivo(platform::TColor pCor) override { fEdit.SetColor(pCor); }
  void setCorFundoFocused(platform::TColor) override {}
  void setCorBordaIluminado(platform::TColor) override {}
  void setCorBordaIluminadoFocused(platform::TColor) override {}
  int getExtraWidth() const override { return 0; }
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura) override {
    fEdit.SetBounds(pLeft, pTop, pLargura, pAltura);
  }
  void Mostrar() override {
    fEdit.SetVisible(true);
    fEdit.BringToFront();
  }
  void Ocultar() override { fEdit.SetVisible(false); }
  bool Visivel() const override { return fEdit.Visible(); }
  void Focus() override {
    if (fEdit.CanFocus()) fEdit.SetFocus();
  }
  void GoToTextEnd() override {
    fEdit.SetSelStart(static_cast<int>(ContarCaracteres(fEdit.Text())));
    fEdit.SetSelLength(0);
  }

 private:
  platform::TEdit fEdit;
  TTipoEdit fTipo = tpeString;
};

TFabricaEditorCampo& Fabrica() {
  static TFabricaEditorCampo fabrica;
  return fabrica;
}

}  // namespace

std::unique_ptr<TEditorCampo> CriarEditorCampo(platform::TWinControl* pParente) {
  if (Fabrica()) return Fabrica()(pParente);
  return std::make_unique<TEditorCampoSimples>(pParente);
}

void DefinirFabricaEditorCampo(TFabricaEditorCampo pFabrica) { Fabrica() = std::move(pFabrica); }
