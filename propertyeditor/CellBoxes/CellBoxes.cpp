// The edit-box grid plug-in: one TGridCaixas driven through TintGridCaixas. Every operation is
// passed to the grid, the per-row ones to its edit-box array. Preparar hands the client's event
// handlers to the grid by name, so the grid raises them itself; handlers assigned later stay on
// the plug-in object and are never called.
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "propertyeditor/contract/intGridCaixas.h"
#include "propertyeditor/grid/clGridCaixas.h"

namespace CellBoxes {

// GridCaixas points to a grid only between Iniciar and Finalizar. The forwarding methods use it
// without a test, so a client calls Iniciar first, assigns its event handlers before Preparar, and
// forwards nothing after Finalizar.
class TCustomDllGridCaixas : public TintGridCaixas {
  ORV_CLASSE(TCustomDllGridCaixas)
  using TintGridCaixas::Iniciar;

  // Needs a Finalizar before it is called again, because the pointer is overwritten without
  // deleting an earlier grid. The position and size go to the general control; the grid itself
  // starts with an empty rectangle.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    GridCaixas = new TGridCaixas(pParente, 0, 0, 0, 0);
    // Takes the address of the member, not its value; by now the member points to the new grid.
    AdicionarControleGeral(&GridCaixas, caControle);
  }
  void Preparar() override {
    if (GridCaixas) CopiarEventos(*this, *GridCaixas);
  }
  // The grid goes before the general control is closed. With the pointer back at null, a later
  // Preparar does nothing and a repeated delete has no effect.
  void Finalizar() override {
    delete GridCaixas;
    GridCaixas = nullptr;
    FecharControleGeral();
  }

  void RemoverFocus() override { GridCaixas->RemoverFocus(); }
  void LimparConteudo() override { GridCaixas->LimparConteudo(); }
  void AdicionarRegrasEdicao(TCuboStr pRegras) override { GridCaixas->AdicionarRegrasEdicao(pRegras); }
  void SubstituirRegrasEdicao(TCuboStr pRegras) override { GridCaixas->SubstituirRegrasEdicao(pRegras); }
  void AplicarRegrasEdicao(S pClasse) override { GridCaixas->AplicarRegrasEdicao(pClasse); }
  // Each of the three overloads calls the grid's overload with the same arguments instead of
  // filling in an alignment or class here, so the grid alone decides what a shorter call means.
  // The result is the grid's own; TEditOpcao takes false from the same call to mean that there is
  // no row to fill.
  bool AdicionarControle(S pIDItem, S pDescricao, S pValor, TTipoEdit pTipo) override {
    return GridCaixas->AdicionarControle(pIDItem, pDescricao, pValor, pTipo);
  }
  bool AdicionarControle(S pIDItem, S pDescricao, S pValor, TTipoEdit pTipo,
                         platform::TAlignment pAlinhamento) override {
    return GridCaixas->AdicionarControle(pIDItem, pDescricao, pValor, pTipo, pAlinhamento);
  }
  // pClasse is passed on as a bare pointer. TEditOpcao uses this form to name the enumeration
  // whose names a tpeEnum box offers.
  bool AdicionarControle(S pIDItem, S pDescricao, S pValor, TTipoEdit pTipo, platform::TAlignment pAlinhamento,
                         const rtti::TTypeInfo* pClasse) override {
    return GridCaixas->AdicionarControle(pIDItem, pDescricao, pValor, pTipo, pAlinhamento, pClasse);
  }
  int GetAlturaTotal() override { return GridCaixas->GetAlturaTotal(); }
  int GetAlturaItensVisiveis() override { return GridCaixas->GetAlturaItensVisiveis(); }
  int GetAlturaItensVisiveis(int nItens) override { return GridCaixas->GetAlturaItensVisiveis(nItens); }

  // From here on the calls go to the edit-box array. Rows are addressed by the pIDItem given to
  // AdicionarControle, and no ID is checked here, so the array decides what an unknown one does.
  bool ExisteErro() override { return Array().ExisteErro(); }
  void SetVetorValores(TVetorStr pValores) override { Array().setVetorValores(pValores); }
  // The clone gives the client a vector of its own, which it can change without touching the one
  // the array returned.
  TVetorStr GetVetorValoresTexto() override { return Array().getVetorValoresTexto().Clone(); }
  void ControleSetVisivel(S pIDItem, bool pValor) override { Array().setVisivel(pIDItem, pValor); }
  void ControleSetOculto(S pIDItem, bool pValor) override { Array().setOculto(pIDItem, pValor); }
  void ControleSetAtivado(S pIDItem, bool pValor) override { Array().setAtivado(pIDItem, pValor); }
  void ControleSetOpcoes(S pIDItem, TVetorStr pValor) override { Array().setOpcoes(pIDItem, pValor); }
  void ControleAddOpcoes(S pIDItem, TVetorStr pValor) override { Array().addOpcoes(pIDItem, pValor); }
  void ControleClearOpcoes(S pIDItem) override { Array().clearOpcoes(pIDItem); }
  void ControleSetValor(S pIDItem, TVetorStr pValor) override { Array().setValor(pIDItem, pValor); }
  void ControleSetValorTexto(S pIDItem, S pValor) override { Array().setValorTexto(pIDItem, pValor); }
  void ControleSetValorNumero(S pIDItem, double pValor) override { Array().setValorNumero(pIDItem, pValor); }
  void ControleSetValorInteiro(S pIDItem, int pValor) override { Array().setValorInteiro(pIDItem, pValor); }
  void ControleSetValorBinario(S pIDItem, bool pValor) override { Array().setValorBinario(pIDItem, pValor); }
  void ControleSetErrorOnlyVisible(S pIDItem, bool pValor) override { Array().setErrorOnlyVisible(pIDItem, pValor); }
  void ControleSetCheckErrorEspecial(S pIDItem, bool pValor) override {
    Array().setCheckErrorEspecial(pIDItem, pValor);
  }
  bool ControleGetVisivel(S pIDItem) override { return Array().getVisivel(pIDItem); }
  bool ControleGetAtivado(S pIDItem) override { return Array().getAtivado(pIDItem); }
  std::string ControleGetValorTexto(S pIDItem) override { return Array().getValorTexto(pIDItem); }
  double ControleGetValorNumero(S pIDItem) override { return Array().getValorNumero(pIDItem); }
  int ControleGetValorInteiro(S pIDItem) override { return Array().getValorInteiro(pIDItem); }
  bool ControleGetValorBinario(S pIDItem) override { return Array().getValorBinario(pIDItem); }
  // The client receives the very pointer the array returned, with no copy made, so it must not use
  // it once Finalizar has deleted the grid.
  const platform::TFont* ControleGetFont(S pIDItem) override { return Array().getFont(pIDItem); }
  platform::TColor ControleGetCorTextoAtual(S pIDItem) override { return Array().getCorTextoAtual(pIDItem); }

  // These settings are written straight to the grid and not kept here. A grid made by a later
  // Iniciar starts without them, so the client has to set them again.
  void setGapInicial(int pValor) override { GridCaixas->SetGapInicial(pValor); }
  void setGapFinal(int pValor) override { GridCaixas->SetGapFinal(pValor); }
  void setGapVertical(int pValor) override { GridCaixas->SetGapVertical(pValor); }
  void setAlturaControles(int pValor) override { GridCaixas->SetAlturaControles(pValor); }
  void setLarguraControles(double pValor) override { GridCaixas->SetLarguraControles(pValor); }
  void setAutoSizeVertical(bool pValor) override { GridCaixas->SetAutoSizeVertical(pValor); }
  void setPermitirMudarLarguraControles(bool pValor) override {
    GridCaixas->SetPermitirMudarLarguraControles(pValor);
  }

 private:
  // Follows two pointers, the grid and its Controles, afresh on each call, so no reference is held
  // from one grid to the next.
  TArrayGlobalEdit& Array() { return *GridCaixas->Controles; }

  TGridCaixas* GridCaixas = nullptr;  // owned
};

TClass TCustomDllGridCaixas::ClassInfo() {
  // Built on the first call and kept until the program ends, so the returned address stays valid
  // and is the same each time.
  static const TClassInfo info =
      rtti::Classe<TCustomDllGridCaixas, TintGridCaixas>("TCustomDllGridCaixas").Montar();
  return &info;
}

}  // namespace CellBoxes

// Stands outside the namespace, so the class is named in full.
ORV_DLLFUNC(CellBoxes::TCustomDllGridCaixas)
