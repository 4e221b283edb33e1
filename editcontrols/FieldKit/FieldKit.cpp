// The edit box plug-in: one TGlobalEdit driven through TintGlobalEdit. Iniciar makes the box with
// an empty rectangle (the client places it) and connects its events to relays that raise this
// object's events with the box's ID; every operation is passed to the box unchanged.
#include "editcontrols/FieldKit/clGlobalEdit.h"
#include "editcontrols/contract/intGlobalEdit.h"
#include "framework/RttiRegistro.h"

#include <optional>

using namespace platform;

namespace FieldKit {

// GlobalEdit is null until Iniciar and again after Finalizar, and the forwarding operations use it
// without a test, so a client must keep those calls between the two.
class TCustomDllGlobalEdit : public TintGlobalEdit {
  ORV_CLASSE(TCustomDllGlobalEdit)
  using TintGlobalEdit::Iniciar;

  // The box is deleted before the base closes, and its pointer is cleared at once:
  // AdicionarControleGeral was given the address of this member, so a read through that address
  // finds null instead of a deleted box.
  void Finalizar() override {
    delete GlobalEdit;
    GlobalEdit = nullptr;
    FecharControleGeral();
  }

  // The order matters: Relays dereferences GlobalEdit, so the box must exist first, and its events
  // are connected before the box is registered with the base. The client's rectangle goes only to
  // AbrirControleGeral.
  void Iniciar(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    GlobalEdit = new TGlobalEdit(pParente, 0, 0, 0, 0);
    Relays();
    AdicionarControleGeral(&GlobalEdit, caControle);
  }

  void Focus() override { GlobalEdit->Focus(); }
  void RemoverFocus() override { GlobalEdit->RemoverFocus(); }
  void LimparConteudo() override { GlobalEdit->LimparConteudo(); }
  void GoToTextEnd() override { GlobalEdit->GoToTextEnd(); }
  TVetorStr getValor() override { return GlobalEdit->Valor(); }
  std::string getValorTexto() override { return GlobalEdit->ValorTexto(); }
  double getValorNumero() override { return GlobalEdit->ValorNumero(); }
  int getValorInteiro() override { return GlobalEdit->ValorInteiro(); }
  bool getValorBinario() override { return GlobalEdit->ValorBinario(); }
  // The ID is a plain field of the box, read and written directly here and in setID; no setter of
  // the box runs when it changes.
  std::string getID() override { return GlobalEdit->ID; }
  const rtti::TTypeInfo* getClasse() override { return GlobalEdit->Classe(); }
  TVetorStr getOpcoes() override { return GlobalEdit->Opcoes(); }
  TTipoEdit getTipo() override { return GlobalEdit->Tipo(); }
  bool getError() override { return GlobalEdit->Error(); }
  bool getErrorOnlyVisible() override { return GlobalEdit->ErrorOnlyVisible(); }
  bool getCheckErrorEspecial() override { return GlobalEdit->CheckErrorEspecial(); }
  TColor getCorFundoFocused() override { return GlobalEdit->CorFundoFocused(); }
  TColor getCorBordaAtivo() override { return GlobalEdit->CorBordaAtivo(); }
  TColor getCorBordaInativo() override { return GlobalEdit->CorBordaInativo(); }
  TAlignment getAlignment() override { return GlobalEdit->Alignment(); }
  TVerticalAlignment getVerticalAlignment() override { return GlobalEdit->VerticalAlignment(); }
  const TFont* getFont() override { return GlobalEdit->GetFont(); }
  bool getIsFocused() override { return GlobalEdit->GetIsFocused(); }
  bool getIsInParentArea() override { return GlobalEdit->IsInParentArea(); }
  TColor getCorFundoAtual() override { return GlobalEdit->CorFundoAtual(); }
  TColor getCorBordaAtual() override { return GlobalEdit->CorBordaAtual(); }
  TColor getCorTextoAtual() override { return GlobalEdit->CorTextoAtual(); }
  int getExtraWidth() override { return GlobalEdit->ExtraWidth(); }
  void clearOpcoes() override { GlobalEdit->SetOpcoes(TVetorStr()); }
  // Reads the present list, appends to the copy and hands the whole back in one SetOpcoes. Nothing
  // is filtered: with A, B in the box and B, C given, SetOpcoes receives A, B, B, C.
  void addOpcoes(TVetorStr pValor) override {
    TVetorStr opcoes = GlobalEdit->Opcoes();
    for (const std::string& s : pValor) opcoes.Append(s);
    GlobalEdit->SetOpcoes(opcoes);
  }
  // The clearing must come first, because addOpcoes starts from what the box holds at that moment.
  // The box therefore gets two SetOpcoes calls, an empty list and then the new one, where
  // setOpcoes makes a single call.
  void replaceOpcoes(TVetorStr pValor) override {
    clearOpcoes();
    addOpcoes(pValor);
  }
  void setValor(TVetorStr pValor) override { GlobalEdit->SetValor(pValor); }
  void setValorTexto(const std::string& pValor) override { GlobalEdit->SetValorTexto(pValor); }
  void setValorNumero(double pValor) override { GlobalEdit->SetValorNumero(pValor); }
  void setValorInteiro(int pValor) override { GlobalEdit->SetValorInteiro(pValor); }
  void setValorBinario(bool pValor) override { GlobalEdit->SetValorBinario(pValor); }
  void setID(const std::string& pValor) override { GlobalEdit->ID = pValor; }
  void setClasse(const rtti::TTypeInfo* pValor) override { GlobalEdit->SetClasse(pValor); }
  void setOpcoes(TVetorStr pValor) override { GlobalEdit->SetOpcoes(pValor); }
  void setTipo(TTipoEdit pValor) override { GlobalEdit->SetTipo(pValor); }
  void setErrorOnlyVisible(bool pValor) override { GlobalEdit->SetErrorOnlyVisible(pValor); }
  void setCheckErrorEspecial(bool pValor) override { GlobalEdit->SetCheckErrorEspecial(pValor); }
  void setCorFundoAtivo(TColor pValor) override { GlobalEdit->SetCorFundoAtivo(pValor); }
  void setCorFundoInativo(TColor pValor) override { GlobalEdit->SetCorFundoInativo(pValor); }
  void setCorFundoFocused(TColor pValor) override { GlobalEdit->SetCorFundoFocused(pValor); }
  void setCorFundoIluminado(TColor pValor) override { GlobalEdit->SetCorFundoIluminado(pValor); }
  void setCorFundoIluminadoFocused(TColor pValor) override { GlobalEdit->SetCorFundoIluminadoFocused(pValor); }
  void setCorFundoError(TColor pValor) override { GlobalEdit->SetCorFundoError(pValor); }
  void setCorBordaAtivo(TColor pValor) override { GlobalEdit->SetCorBordaAtivo(pValor); }
  void setCorBordaInativo(TColor pValor) override { GlobalEdit->SetCorBordaInativo(pValor); }
  void setCorBordaFocused(TColor pValor) override { GlobalEdit->SetCorBordaFocused(pValor); }
  void setCorBordaIluminado(TColor pValor) override { GlobalEdit->SetCorBordaIluminado(pValor); }
  void setCorBordaIluminadoFocused(TColor pValor) override { GlobalEdit->SetCorBordaIluminadoFocused(pValor); }
  void setHintStyle(THintStyle pValor) override { GlobalEdit->SetHintStyle(pValor); }
  void setDelayChange(bool pValor) override { GlobalEdit->SetDelayChange(pValor); }
  void setAlignment(TAlignment pValor) override { GlobalEdit->SetAlignment(pValor); }
  void setVerticalAlignment(TVerticalAlignment pValor) override { GlobalEdit->SetVerticalAlignment(pValor); }

 protected:
  // Owned: made in Iniciar, deleted in Finalizar. The relays also reach the box through this
  // member.
  TGlobalEdit* GlobalEdit = nullptr;

 private:
  // Each relay raises this object's event when the client assigned it; the ID is read when the
  // event fires, so setID changes what the next event carries.
  void Relays() {
    // This reference serves only the assignments below. The lambdas capture this object instead,
    // and test its events each time they fire, so a handler that the client assigns or replaces
    // after Iniciar is used from the next event on.
    TGlobalEdit& b = *GlobalEdit;
    b.fOnMouseWheelUp = [this] {
      if (fOnMouseWheelUp) fOnMouseWheelUp();
    };
    b.fOnMouseWheelDown = [this] {
      if (fOnMouseWheelDown) fOnMouseWheelDown();
    };
    // The box raises this event without arguments and the ID is added here; fOnExit goes out
    // without one.
    b.fOnEnter = [this] {
      if (fOnEnter) fOnEnter(GlobalEdit->ID);
    };
    b.fOnExit = [this] {
      if (fOnExit) fOnExit();
    };
    b.fOnKeyDown = [this](int pTecla) {
      if (fOnKeyDown) fOnKeyDown(pTecla);
    };
    // Here the ID is the one the box passes along, not a fresh read of the field; the same holds
    // for the special edit, error and drawing relays below.
    b.fOnModificado = [this](const std::string& pID) {
      if (fOnModificado) fOnModificado(pID);
    };
    // Unassigned: the current value, so the box keeps it.
    b.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
      return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
    };
    // Only a client's answer replaces the kind's rule.
    b.fOnErrorEspecial = [this](const std::string& pID, const std::string& pValorAtual) -> std::optional<bool> {
      // The empty optional means "no opinion" and differs from false: a handler that answers false
      // has decided that there is no error, and that decision reaches the box as a value.
      if (!fOnErrorEspecial) return std::nullopt;
      return fOnErrorEspecial(pID, pValorAtual);
    };
    // The canvas travels by reference, so the handler paints on the very canvas the box supplied.
    // The rectangle arrives as a copy, so changing it does not alter the box's own.
    b.fOnDrawIteriorCustomizado = [this](const std::string& pID, TCanvas& dc, TRect r, const std::string& t) {
      if (fOnDrawIteriorCustomizado) fOnDrawIteriorCustomizado(pID, dc, r, t);
    };
    b.fOnDrawDropItemCustomizado = [this](const std::string& pID, TCanvas& dc, TRect r, const std::string& t,
                                          unsigned state) {
      if (fOnDrawDropItemCustomizado) fOnDrawDropItemCustomizado(pID, dc, r, t, state);
    };
  }
};

// The description is built on the first call and kept in a static, so each call returns the same
// address, which stays valid after the function returns.
TClass TCustomDllGlobalEdit::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDllGlobalEdit, TintGlobalEdit>("TCustomDllGlobalEdit").Montar();
  return &info;
}

}  // namespace FieldKit

// Placed outside the namespace, hence the qualified class name.
ORV_DLLFUNC(FieldKit::TCustomDllGlobalEdit)
