// The nested box list plug-in: one TMixBoxList inside a scroll panel (GlideView) inside a titled
// frame (CaptionFrame), driven through TintMixBoxList. The frame is the control that
// TControleGeral's operations reach; it passes size and position on to the panel and the list.
// The list's events reach the object's operations 58 to 66, which raise the object's events; a
// key the list leaves unused reaches the object's OnKeyDown directly.
//
// When the scroll panel or the frame cannot be loaded, Iniciar reports it (the loader's message)
// and raises EDllLoadError; every later call then does nothing.
#include <memory>

#include "editcontrols/PickStack/clMixBoxList.h"
#include "editcontrols/boxlist/intMixBoxList.h"
#include "framework/RttiRegistro.h"
#include "panels/contracts/intScrollPanel.h"
#include "panels/contracts/intWithTitulo.h"

namespace PickStack {

// Requests go down through Lista() to the list, and its events come back up through the in...
// methods. The pointer BarraFerramentas doubles as the open state: while it is null, the
// operations that forward to the list do nothing or give a neutral answer. JanelaWithTitulo holds
// the scroll panel and WithTitulo the frame around it.
class TCustomDLLMixBoxList : public TintMixBoxList {
  ORV_CLASSE(TCustomDLLMixBoxList)
  using TintMixBoxList::Iniciar;

  // Builds from the inside out, since each container is handed something that already exists: the
  // list goes into the panel, the panel into the frame, and the frame to the base class. The inner
  // controls start with empty rectangles; only AbrirControleGeral receives the requested one.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    BarraFerramentas = new TMixBoxList(pParente, 0, 0, 0, 0);
    // Connected before the list is configured, so whatever it reports from here on already reaches
    // this object.
    LigarLista(*BarraFerramentas);
    BarraFerramentas->SetBordas(false);
    BarraFerramentas->SetTabStop(true);
    BarraFerramentas->ConfiguraVisual(0xFFFFFF, platform::clBlack);
    // Either load may fail after the list, and perhaps the panel, has been made, so both stand
    // inside the same try.
    try {
      JanelaWithTitulo = std::make_unique<TScrollPanelDll>(pParente, 0, 0, 0, 0);
      TintScrollPanel& painel = *JanelaWithTitulo->DllScrollPanel;
      painel.setMargem(0, 0, 0, 0);
      painel.setBordas(false);
      // Receives the address of the member BarraFerramentas, not the control's own. caControle
      // goes with a control made here, caControleDll with one held by a loaded plug-in.
      painel.AdicionarCampo(&BarraFerramentas, caControle);
      BarraFerramentas->RoladoPeloPainel = true;
      WithTitulo = std::make_unique<TWithTituloDll>(pParente, 0, 0, 0, 0);
      TintWithTitulo& moldura = *WithTitulo->DllWithTitulo;
      // Closing the frame and cancelling in the list (fOnCancelar in LigarLista) end in the same
      // method, so the client hears one event for both.
      moldura.OnJanelaFechada = [this] { inJanelaFechada(); };
      moldura.AdicionarCampo(&JanelaWithTitulo->DllScrollPanel, caControleDll);
      moldura.Mostrar();
    } catch (...) {
      // Leaves BarraFerramentas null, which is what turns the later calls into no-ops. The same
      // exception then goes on to the caller.
      Finalizar();
      throw;
    }
    // Reached only when the whole stack stands, so a partly built one is never handed to the base
    // class.
    AdicionarControleGeral(&WithTitulo->DllWithTitulo, caControleDll);
  }

  // Works on a partly built object, because deleting a null pointer and resetting an empty
  // unique_ptr do nothing. If the frame fails to load, for instance, the list and the panel exist
  // and WithTitulo is still empty.
  void Finalizar() override {
    delete BarraFerramentas;
    BarraFerramentas = nullptr;
    JanelaWithTitulo.reset();
    WithTitulo.reset();
    FecharControleGeral();
  }

  // 18 to 66.
  TVetorStr ExportarDados() override { return Lista() ? Lista()->ExportarDados().Clone() : TVetorStr(); }
  void ImportarDados(const TVetorStr& pValor) override {
    if (Lista()) Lista()->ImportarDados(pValor);
  }
  // What pValor points to depends on pParametro; it is passed on untouched, so the caller must
  // supply the type that the action expects. The same holds for AcaoGrafico.
  void AcaoMixBoxList(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor) override {
    if (Lista()) Lista()->AcaoMixBoxList(pItem, pParametro, pValor);
  }
  void AcaoGrafico(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor) override {
    if (Lista()) Lista()->AcaoGrafico(pItem, pParametro, pValor);
  }
  void OcultarJanelaEdicao() override {
    if (Lista()) Lista()->OcultarJanelaEdicao();
  }
  void DeSelecionar() override {
    if (Lista()) Lista()->DeSelecionar();
  }
  void DeSelecionarFerramentas() override {
    if (Lista()) Lista()->DeSelecionarFerramentas();
  }
  void LimparItens() override {
    if (Lista()) Lista()->LimparItens();
  }
  // The entry is made first because the icon is attached by its ID. With "a", no icon and "Text",
  // the list receives the action acAdicionarList with ["a", "Text"] and the second step does
  // nothing.
  void AdicionarList(const std::string& pID, const platform::TBitmap* pIcone, const std::string& pTexto) override {
    if (!Lista()) return;
    Lista()->AcaoMixBoxList(TVetorStr{pID, pTexto}, acAdicionarList, nullptr);
    AdicionarIcone(pID, pIcone);
  }
  // The list takes the bitmap by reference, so a null pointer has to stop here. It means "no
  // change": an icon set earlier is not removed.
  void AdicionarIcone(const std::string& pID, const platform::TBitmap* pIcone) override {
    if (Lista() && pIcone) Lista()->AdicionarIcone(pID, *pIcone);
  }
  void ModificarBox(const std::string& pID, const std::string& pTexto) override {
    if (Lista()) Lista()->ModificarBox(pID, pTexto);
  }
  // Uses the list's general action with a vector holding only the ID, as AdicionarList does with
  // ID and text.
  void RemoverBox(const std::string& pID) override {
    if (Lista()) Lista()->AcaoMixBoxList(TVetorStr{pID}, acItemRemover, nullptr);
  }
  void MarcarErroBox(const std::string& pID, bool pValor) override {
    if (Lista()) Lista()->MarcarErroBox(pID, pValor);
  }
  void AtivarBoxs(bool pValor) override {
    if (Lista()) Lista()->AtivarBoxs(pValor);
  }
  void SelecionarItem(const TVetorInt& pID) override {
    if (Lista()) Lista()->SelecionarItem(pID);
  }
  void SelecionarItemByID(const TVetorStr& pID) override {
    if (Lista()) Lista()->SelecionarItemByID(pID);
  }
  // Without a list the answer is -1, the same as from getItemSelecionado, while getTotalItens
  // answers 0 and the text queries an empty string.
  int ProcurarItemByID(const TVetorStr& pID) override { return Lista() ? Lista()->ProcurarItemByID(pID) : -1; }
  std::string GetItemID(int pNumItem) override { return Lista() ? Lista()->GetBoxID(pNumItem) : ""; }
  std::string GetItemTexto(const std::string& pID) override { return Lista() ? Lista()->GetBoxTexto(pID) : ""; }
  bool ExisteBoxErro() override { return Lista() && Lista()->ExisteBoxErro(); }
  void ConfiguraIdioma(const std::string& pArquivo) override {
    if (Lista()) Lista()->ConfiguraIdioma(pArquivo);
  }
  void setMaximizarUnico(bool pValor) override {
    if (Lista()) Lista()->SetMaximizarUnico(pValor);
  }
  void setDragAndDrop(bool pValor) override {
    if (Lista()) Lista()->SetDragAndDrop(pValor);
  }
  void setMultiplicidade(bool pValor) override {
    if (Lista()) Lista()->SetMultiplicidade(pValor);
  }
  // This permission and the three after it are assigned to members of the list, whereas the
  // neighbouring settings go through its Set methods.
  void setSelecao(bool pValor) override {
    if (Lista()) Lista()->PermiteSelecao = pValor;
  }
  void setSelecaoInterna(bool pValor) override {
    if (Lista()) Lista()->PermiteSelecaoInterna = pValor;
  }
  void setDesselecionar(bool pValor) override {
    if (Lista()) Lista()->PermiteDesselecionar = pValor;
  }
  void setDesselecionarInterna(bool pValor) override {
    if (Lista()) Lista()->PermiteDesselecionarInterna = pValor;
  }
  // Any value but -1 lasts only until the list's size next changes, when TamanhoModificado puts
  // the useful width in its place; -1 is left alone. setMaxDimensaoY follows the same rule with
  // the useful height.
  void setMaxDimensaoX(int pMaxDimensaoX) override {
    if (Lista()) Lista()->SetMaxDimensaoX(pMaxDimensaoX);
  }
  void setMaxDimensaoY(int pMaxDimensaoY) override {
    if (Lista()) Lista()->SetMaxDimensaoY(pMaxDimensaoY);
  }
  int getTotalItens() override { return Lista() ? Lista()->TotalItens() : 0; }
  int getItemSelecionado() override { return Lista() ? Lista()->ItemSelecionado() : -1; }
  std::string getLastItemID() override { return Lista() ? Lista()->LastItemID() : ""; }
  std::string getItemSelecionadoID() override { return Lista() ? Lista()->ItemSelecionadoID() : ""; }
  std::string getLastItemTexto() override { return Lista() ? Lista()->LastItemTexto() : ""; }
  std::string getItemSelecionadoTexto() override { return Lista() ? Lista()->ItemSelecionadoTexto() : ""; }
  void setEstilo(TGlobalStyle pEstilo) override {
    if (Lista()) Lista()->SetEstilo(pEstilo);
  }
  void setMarcas(TMarcasStyle pMarcas) override {
    if (Lista()) Lista()->SetMarcas(pMarcas);
  }
  void setFontStyles(platform::TFontStyles pFontStyles) override {
    if (Lista()) Lista()->SetFontStyles(pFontStyles);
  }
  void setID(const std::string& pID) override {
    if (Lista()) Lista()->SetID(pID);
  }
  // The list's handler arrives here by a virtual call, and this body raises the client's event. A
  // derived class that overrides it without calling this version keeps the event from the client;
  // that goes for each of the overridden in... methods.
  void inItemSelecionado(const std::string& pID, bool pSelecionado) override {
    if (fOnItemSelecionado) fOnItemSelecionado(pID, pSelecionado);
  }
  void inItemSelecionadoVetor(const TVetorStr& pID, bool pSelecionado) override {
    if (fOnItemSelecionadoVetor) fOnItemSelecionadoVetor(pID, pSelecionado);
  }
  void inAfterItemSelecionado(const std::string& pID, bool pSelecionado) override {
    if (fOnAfterItemSelecionado) fOnAfterItemSelecionado(pID, pSelecionado);
  }
  void inAfterItemSelecionadoVetor(const TVetorStr& pID, bool pSelecionado) override {
    if (fOnAfterItemSelecionadoVetor) fOnAfterItemSelecionadoVetor(pID, pSelecionado);
  }
  // Identifies the item by its number, unlike the selection events around it, which pass an ID or
  // a vector of IDs.
  void inItemModificado(int n, bool pValor) override {
    if (fOnItemModificado) fOnItemModificado(n, pValor);
  }
  void inSelecionarFerramenta(const std::string& pID, const std::string& pIDFerramenta) override {
    if (fOnSelecionarFerramenta) fOnSelecionarFerramenta(pID, pIDFerramenta);
  }
  void inPropriedadeExibida() override {
    if (fOnPropriedadeExibida) fOnPropriedadeExibida();
  }
  // As in AcaoGrafico, pParametro decides how pValor must be read; a client handler has to test it
  // before casting.
  void inMudouPropriedade(const std::string& pID, const std::string& pIDFerramenta, TGraficoAcao pParametro,
                          void* pValor) override {
    if (fOnMudouPropriedade) fOnMudouPropriedade(pID, pIDFerramenta, pParametro, pValor);
  }
  void inMudouPropriedades(const std::string& pID, const std::string& pIDFerramenta,
                           const TSetupData& pSetupData) override {
    if (fOnMudouPropriedades) fOnMudouPropriedades(pID, pIDFerramenta, pSetupData);
  }

  void inJanelaFechada() {
    if (fOnJanelaFechada) fOnJanelaFechada();
  }
  // An unassigned handler answers the current value, so the value is kept.
  std::string inEditarEspecial(const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
  }

 private:
  // Null before Iniciar, after Finalizar and after a failed Iniciar, so every caller tests the
  // result before using it.
  TMixBoxList* Lista() const { return BarraFerramentas; }

  // The list's events go to operations 58 to 66 through the virtual calls, so a class derived
  // from this one sees them too.
  void LigarLista(TMixBoxList& pLista) {
    // The handlers set here capture this object's address. It must therefore stay where it is and
    // exist for as long as the list can raise events.
    pLista.fOnTamanhoModificado = [this] { TamanhoModificado(); };
    pLista.fOnItemSelecionado = [this](const std::string& pID, bool v) { inItemSelecionado(pID, v); };
    pLista.fOnItemSelecionadoVetor = [this](const TVetorStr& pID, bool v) { inItemSelecionadoVetor(pID, v); };
    pLista.fOnAfterItemSelecionado = [this](const std::string& pID, bool v) { inAfterItemSelecionado(pID, v); };
    pLista.fOnAfterItemSelecionadoVetor = [this](const TVetorStr& pID, bool v) {
      inAfterItemSelecionadoVetor(pID, v);
    };
    pLista.fOnItemModificado = [this](int n, bool v) { inItemModificado(n, v); };
    pLista.fOnSelecionarFerramenta = [this](const std::string& pID, const std::string& pIDFerramenta) {
      inSelecionarFerramenta(pID, pIDFerramenta);
    };
    pLista.fOnPropriedadeExibida = [this] { inPropriedadeExibida(); };
    pLista.fOnMudouPropriedade = [this](const std::string& pID, const std::string& pIDFerramenta, TGraficoAcao c,
                                        void* pValor) { inMudouPropriedade(pID, pIDFerramenta, c, pValor); };
    pLista.fOnMudouPropriedades = [this](const std::string& pID, const std::string& pIDFerramenta,
                                         const TSetupData& pSetup) { inMudouPropriedades(pID, pIDFerramenta, pSetup); };
    // The one handler in this group whose answer matters: the string goes back to the list,
    // whereas the others only report.
    pLista.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
      return inEditarEspecial(pID, pValorAtual);
    };
    pLista.fOnCancelar = [this] { inJanelaFechada(); };
    // Has no in... method between the list and the client, so a derived class cannot intercept
    // keys by overriding one.
    pLista.fOnKeyDown = [this](int pTecla) {
      if (fOnKeyDown) fOnKeyDown(pTecla);
    };
  }

  // The list's size changed: its limits follow its useful size.
  void TamanhoModificado() {
    if (!BarraFerramentas) return;
    // -1 marks a limit that is not in use and must survive a resize. Example: with a limit of 300
    // and a useful width of 250 after the change, the limit becomes 250; with -1 it stays -1. The
    // height is handled separately, so one limit may follow the size while the other stays off.
    if (BarraFerramentas->MaxDimensaoX() != -1) BarraFerramentas->SetMaxDimensaoX(BarraFerramentas->LarguraUtil());
    if (BarraFerramentas->MaxDimensaoY() != -1) BarraFerramentas->SetMaxDimensaoY(BarraFerramentas->AlturaUtil());
  }

  // A raw pointer because its address is handed to the panel in Iniciar; Finalizar deletes the
  // list and sets this back to null.
  TMixBoxList* BarraFerramentas = nullptr;  // owned
  std::unique_ptr<TScrollPanelDll> JanelaWithTitulo;
  std::unique_ptr<TWithTituloDll> WithTitulo;
};

TClass TCustomDLLMixBoxList::ClassInfo() {
  // Built on the first call and kept until the program ends, so the returned address stays the
  // same and can be compared or stored. It names TintMixBoxList as the parent class.
  static const TClassInfo info =
      rtti::Classe<TCustomDLLMixBoxList, TintMixBoxList>("TCustomDLLMixBoxList").Montar();
  return &info;
}

}  // namespace PickStack

// Stands outside the namespace, hence the qualified class name.
ORV_DLLFUNC(PickStack::TCustomDLLMixBoxList)
