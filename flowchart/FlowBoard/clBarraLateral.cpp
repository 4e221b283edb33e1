/*
 * Builds the side bar of the flowchart editor: a pan window and a palette of tools, each in a
 * titled frame, with a movable split between them, plus a small bar of buttons that changes the
 * palette's look. The constructor creates contents, frames and layout in that order, and the
 * destructor takes them down from the layout inwards. Most later calls are passed on, those about
 * boxes and tools to the palette and those about items, links and areas to the pan window. User
 * actions travel the other way, through callbacks the owner may set.
 */
#include "flowchart/FlowBoard/clBarraLateral.h"

namespace FlowBoard {

namespace {

constexpr const char* kArquivoGlyphVault = "DLLs\\GlyphVault.DLL";
constexpr int kBarraPaleta = 11;  // the bar definition of the palette's four buttons
// The Windows system colour of scroll bars, and the bar's border grey.
constexpr platform::TColor kCorFundoBarra = 0xFF000000;
constexpr platform::TColor kCorBordaBarra = 0x808080;

}  // namespace

TBarraLateral::TBarraLateral(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // These callbacks are installed before the children they use are created, hence the null tests.
  fOnBeforeMostrar = [this] {
    if (JanelaPan) JanelaPan->Mostrar();
  };
  fOnTamanhoModificado = [this] {
    if (Mosaico) Mosaico->DllMosaico->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  };
  fOnEditando = [this](bool pValor) {
    if (JanelaPan) JanelaPan->SetEditando(pValor);
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (Mosaico) Mosaico->DllMosaico->setTravado(pValor);
  };
  fOnCoresModificadas = [this] {
    if (!Mosaico) return;
    Mosaico->DllMosaico->setCorFundo(CorBase);
    Mosaico->DllMosaico->setCorBorda(CorBase);
  };

  StripLexicon = new TMixBoxListDll(Janela(), 0, 0, 0, 0);
  Paleta().setDragAndDrop(true);
  Paleta().setMultiplicidade(true);
  Paleta().setBordas(false);
  Paleta().setMaxDimensaoX(LarguraUtil());
  // The owner's callback is looked up when the event arrives, so it may be set after construction,
  // and an unset one is skipped.
  Paleta().fOnSelecionarFerramenta = [this](const std::string& pID, const std::string& pIDFerramenta) {
    if (fOnSelecionarFerramenta) fOnSelecionarFerramenta(pID, pIDFerramenta);
  };

  WithTitulo2 = new TWithTituloDll(Janela(), 0, 0, 0, 0);
  // The frame receives the address of the pointer inside StripLexicon, not the pointer's value, so
  // StripLexicon has to outlive the frame.
  WithTitulo2->DllWithTitulo->AdicionarCampo(&StripLexicon->DllMixBoxList, caControleDll);
  WithTitulo2->DllWithTitulo->setHasBarraTitulo(true);
  WithTitulo2->DllWithTitulo->ConfigurarTitulo("Modelagem");

  JanelaPan = new TJanelaPan(Janela(), 0, 0, 0, 0);
  JanelaPan->fOnJanelaPanMovimentada = [this](int pPanX, int pPanY) {
    if (fOnJanelaPanMovimentada) fOnJanelaPanMovimentada(pPanX, pPanY);
  };
  JanelaPan->SetBordas(false);

  WithTitulo = new TWithTituloDll(Janela(), 0, 0, 0, 0);
  WithTitulo->DllWithTitulo->AdicionarCampo(&JanelaPan, caControle);
  WithTitulo->DllWithTitulo->setHasBarraTitulo(true);
  WithTitulo->DllWithTitulo->ConfigurarTitulo("Visualização");

  Mosaico = new TMosaicoDll(Janela(), pLeft, pTop, pLargura, pAltura);
  TintMosaico& m = *Mosaico->DllMosaico;
  m.AdicionarSplitH("H1", 0.3, sbMovel);
  m.setCorFundo(CorFundo());
  m.setCorBorda(CorFundo());
  // Both fields name the split "H1", the pan window as its last edge and the palette as its third,
  // so moving the split resizes the two together.
  m.AdicionarCampo("JanelaPan", &WithTitulo->DllWithTitulo, caControleDll, "", "", "", "H1");
  m.AdicionarCampo("StripLexicon", &WithTitulo2->DllWithTitulo, caControleDll, "", "", "H1", "");
  m.Mostrar();

  m.setMargem(1, 1, 0, 1);
  // The palette must exist by now, because creating the bar ends by selecting a button that sets
  // the palette's style.
  CriarBarraControle();
  WithTitulo2->DllWithTitulo->AdicionarBarraControle(&BarraControle);
  // The layout was created with the outer bounds; this fits it into the usable area, as
  // fOnTamanhoModificado does at each change of size.
  m.Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  Mostrar();
}

TBarraLateral::~TBarraLateral() {
  BeforeDestruction();
  // The layout goes before what it lays out, and each frame before its content, so nothing is
  // ever reached through an address whose holder is gone.
  delete Mosaico;
  // Cleared at once so that a callback arriving during the rest of the teardown finds null and
  // does nothing.
  Mosaico = nullptr;
  delete WithTitulo2;
  WithTitulo2 = nullptr;
  delete WithTitulo;
  WithTitulo = nullptr;
  delete BarraControle;
  BarraControle = nullptr;
  delete JanelaPan;
  JanelaPan = nullptr;
  delete StripLexicon;
  StripLexicon = nullptr;
}

void TBarraLateral::CriarBarraControle() {
  BarraControle = new TBar(Janela(), 0, 0, 0, 0);
  TBar& b = *BarraControle;
  // Set before the selection at the end of this method, which depends on it.
  b.fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDItem) { BarraControleSelecionada(pIDItem); };
  b.Setup.PermitirSelecao = true;
  b.TamanhoX(false, -1);
  b.TamanhoY(true, -1);
  b.SetBordas(false);
  b.SetBordaSuperior(true);
  b.SetMargem(2);
  b.SetMargemEsquerda(6);
  b.SetCorFundo(kCorFundoBarra);
  b.SetCorBorda(kCorBordaBarra);
  b.AdicionarSetupDLL(kArquivoGlyphVault, kBarraPaleta);
  // Selecting "Horizontal" runs the handler too: the palette starts with icons only.
  b.SelecionarFerramenta("Horizontal");
}

// Takes the id of the pressed button: two ids choose icons with or without text, two switch all
// boxes on or off, and other ids do nothing.
void TBarraLateral::BarraControleSelecionada(const std::string& pIDItem) {
  if (pIDItem == "Horizontal") Paleta().setEstilo(gsIcones);
  if (pIDItem == "Vertical") Paleta().setEstilo(gsIconesComTexto);
  if (pIDItem == "AtivarAll") Paleta().AtivarBoxs(true);
  if (pIDItem == "DesativarAll") Paleta().AtivarBoxs(false);
}

void TBarraLateral::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  Mosaico->DllMosaico->SetaIdioma(nIdioma);
}

void TBarraLateral::ConfiguraVisual(platform::TColor pCorBase) {
  // Kept as well as applied, because fOnCoresModificadas reads CorBase to put the same colour back
  // on the layout.
  CorBase = pCorBase;
  Mosaico->DllMosaico->setCorFundo(CorBase);
  Mosaico->DllMosaico->setCorBorda(CorBase);
}

void TBarraLateral::LimparConteudo() { JanelaPan->LimparConteudo(); }
void TBarraLateral::RemoverItens() { JanelaPan->RemoverItens(); }

void TBarraLateral::AdicionarBar(const std::string& pID, const std::string& pTexto) {
  // The action code decides what the last argument points to: nothing for a new box or a text
  // change, a TBoxItem for a tool's settings, the address of a bitmap pointer for an icon.
  Paleta().AcaoMixBoxList(TVetorStr{pID, pTexto}, acAdicionarBar, nullptr);
}

void TBarraLateral::AdicionarList(const std::string& pID, const std::string& pTexto) {
  Paleta().AcaoMixBoxList(TVetorStr{pID, pTexto}, acAdicionarList, nullptr);
}

void TBarraLateral::ModificarBox(const std::string& pID, const std::string& pTexto) { Paleta().ModificarBox(pID, pTexto); }
void TBarraLateral::RemoverBox(const std::string& pID) { Paleta().RemoverBox(pID); }

void TBarraLateral::AdicionarFerramenta(const std::string& pIDAgrupamento, const std::string&, const std::string& pIDItem,
                                        const std::string& pTexto, int pLargura, int pAltura) {
  // Icon position, border and colours get fixed starting values here; ConfigurarFerramenta is the
  // call that takes them from the caller.
  TBoxItem item = CriarBoxItem(pTexto, pLargura, pAltura, 1, true, 0, 0);
  Paleta().AcaoMixBoxList(TVetorStr{pIDAgrupamento, pIDItem}, acFerramentaModificar1, &item);
}

void TBarraLateral::ModificarFerramenta(const std::string& pID, const std::string& pIDItem, const std::string& pTexto) {
  Paleta().AcaoMixBoxList(TVetorStr{pID, pIDItem, pTexto}, acItemTexto, nullptr);
}

void TBarraLateral::AdicionarIconeItem(const std::string& pID, const std::string& pIDItem, const platform::TBitmap* pIcone) {
  // Passes the address of the pointer parameter, not the bitmap's own address, so the receiver
  // gets a pointer to a pointer that is valid only during the call.
  Paleta().AcaoMixBoxList(TVetorStr{pID, pIDItem}, acFerramentaAdicionarIcone, &pIcone);
}

void TBarraLateral::ConfigurarFerramenta(const std::string& pID, const std::string& pIDItem, int pPosIcone, bool pBordas,
                                         platform::TColor pCorBorda, platform::TColor pCorInterna) {
  // The empty text and the sizes of -1 fill fields for which this method has no values.
  TBoxItem item = CriarBoxItem("", -1, -1, pPosIcone, pBordas, pCorBorda, pCorInterna);
  Paleta().AcaoMixBoxList(TVetorStr{pID, pIDItem}, acFerramentaModificar2, &item);
}

void TBarraLateral::ConfiguraAreaPlotagem(int pPanX, int pPanY, int pPanLargura, int pPanAltura) {
  JanelaPan->ConfiguraAreaPlotagem(pPanX, pPanY, pPanLargura, pPanAltura);
}
void TBarraLateral::ConfiguraAreaTotal(int pLarguraTotal, int pAlturaTotal) {
  JanelaPan->ConfiguraAreaTotal(pLarguraTotal, pAlturaTotal);
}
// Items and links are addressed by number, unlike the palette's boxes and tools, which go by text
// id.
void TBarraLateral::AdicionarItem(int pXReal, int pYReal) { JanelaPan->AdicionarItem(pXReal, pYReal); }
void TBarraLateral::MoverItem(int nItem, int pXReal, int pYReal) { JanelaPan->MoverItem(nItem, pXReal, pYReal); }
void TBarraLateral::RemoverItem(int nItem) { JanelaPan->RemoverItem(nItem); }
void TBarraLateral::AdicionarLigacao(int pItemI, int pItemF, int pNoOrigem, int pNoDestino) {
  JanelaPan->AdicionarLigacao(pItemI, pItemF, pNoOrigem, pNoDestino);
}
void TBarraLateral::RemoverLigacao(int nLigacao) { JanelaPan->RemoverLigacao(nLigacao); }

}  // namespace FlowBoard
