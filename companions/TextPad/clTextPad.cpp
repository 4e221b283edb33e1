// TextPad: the tabs — opening, selecting, closing and laying them out — and the library's export.
// The operations on one tab's text are in clTextPadTexto.cpp.
#include "companions/TextPad/clTextPad.h"

#include <algorithm>

#include "framework/RttiRegistro.h"

using namespace platform;

namespace TextPad {

namespace {
constexpr int kAlturaBarraAbas = 22;
}  // namespace

TClass TCustomDLLTextPad::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLTextPad, TintEditor>("TCustomDLLTextPad").Montar();
  return &info;
}

TCustomDLLTextPad::TCustomDLLTextPad(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TintEditor(pParente, pLeft, pTop, pLargura, pAltura) {}

TCustomDLLTextPad::~TCustomDLLTextPad() {
  BeforeDestruction();
  Abas.clear();
  tsAbas.reset();
}

// Has to run before a text is opened, since AbrirAba and Selecionar use the tab set without
// checking it. The parent argument is unused: the tab set goes on the editor's own window.
void TCustomDLLTextPad::Iniciar(TWinControl*, int pLeft, int pTop, int pLargura, int pAltura) {
  tsAbas = std::make_unique<TTabSet>(nullptr);
  tsAbas->SetParent(Janela());
  tsAbas->SetVisible(false);
  tsAbas->OnChange = [this](platform::TObject*, int nova, bool&) { ExibirAba(nova); };
  tsAbas->OnMouseDown = [this](platform::TObject*, TMouseButton b, TShiftState s, int x, int y) {
    if (b == mbLeft && (s & ssDouble)) FecharPeloUsuario(tsAbas->ItemAtPos(Point(x, y)));
  };
  fOnTamanhoModificado = [this] { Dispor(); };
  // The tab in front gets the text that waited for it when the editor comes into sight.
  fOnMostrado = [this] { PreencherAbaAtiva(); };
  Posiciona(pLeft, pTop, pLargura, pAltura);
  Mostrar();
  Dispor();
}

// The handlers go first, so no resize or show reaches the tabs while they are being taken down.
void TCustomDLLTextPad::Finalizar() {
  fOnTamanhoModificado = nullptr;
  fOnMostrado = nullptr;
  Abas.clear();
  AbaAtiva = -1;
  tsAbas.reset();
}

void TCustomDLLTextPad::SetaIdioma(int nIdioma) { TClasseBase::SetaIdioma(nIdioma); }

// The platform's tab set draws its own edges: the inner border and the active tab's lines are
// kept in its colours where it has them.
void TCustomDLLTextPad::ConfiguraVisual(TColor pCorBarra, TColor pCorAbaAtiva, TColor pCorAbaInativa, TColor) {
  if (!tsAbas) return;
  tsAbas->SetBackgroundColor(pCorBarra);
  tsAbas->SetSelectedColor(pCorAbaAtiva);
  tsAbas->SetUnselectedColor(pCorAbaInativa);
}

void TCustomDLLTextPad::ConfiguraAbaAtiva(TColor, TColor) {}

// The editor stays owned by Abas, so the pointer is valid only until that tab is closed.
TAbaEditor* TCustomDLLTextPad::Aba(const std::string& pID) const {
  const int i = IndiceAba(pID);
  return i < 0 ? nullptr : Abas[std::size_t(i)].get();
}

// The result serves for the tab set too: Abas and its tabs are added and deleted in pairs and keep
// the same order.
int TCustomDLLTextPad::IndiceAba(const std::string& pID) const {
  for (std::size_t i = 0; i < Abas.size(); ++i)
    if (Abas[i]->ID == pID) return int(i);
  return -1;
}

TAbaEditor& TCustomDLLTextPad::AbrirAba(const std::string& pID, const std::string& pTitulo, bool& pNova) {
  const int i = IndiceAba(pID);
  pNova = i < 0;
  // An ID that is already open only gets the new title; its editor and text stay as they are.
  if (!pNova) {
    tsAbas->Tabs()->Put(i, pTitulo);
    return *Abas[std::size_t(i)];
  }
  auto aba = std::make_unique<TAbaEditor>(Janela(), 0, 0, 0, 0);
  aba->ID = pID;
  aba->AdiarTextoOculto = true;
  // The raw pointer is sound because the handler belongs to the editor it points to, and growing
  // Abas moves the owning pointers, not the editors.
  aba->fOnTextoModificado = [this, a = aba.get()](const std::string& id) {
    a->Modificado = true;
    if (fOnTextoModificado) fOnTextoModificado(id);
  };
  aba->fOnGetHint = [this](const std::string& id, int n) { return fOnGeraHint ? fOnGeraHint(id, n) : std::string(); };
  Abas.push_back(std::move(aba));
  tsAbas->Tabs()->Add(pTitulo);
  Dispor();
  return *Abas.back();
}

void TCustomDLLTextPad::FecharAba(int nIndice) {
  // Callers may pass the -1 of an unknown ID; nothing happens then.
  if (nIndice < 0 || nIndice >= int(Abas.size())) return;
  Abas.erase(Abas.begin() + nIndice);
  tsAbas->Tabs()->Delete(nIndice);
  if (AbaAtiva >= int(Abas.size()) || AbaAtiva == nIndice) AbaAtiva = -1;
  else if (AbaAtiva > nIndice) --AbaAtiva;
  if (AbaAtiva < 0 && !Abas.empty()) Selecionar(std::min(nIndice, int(Abas.size()) - 1));
  Dispor();
}

void TCustomDLLTextPad::Selecionar(int nIndice) {
  tsAbas->SetTabIndex(nIndice);
  // Called directly, so showing the editor does not depend on the tab set reporting the change.
  ExibirAba(nIndice);
}

// The tab in front is the only one shown.
void TCustomDLLTextPad::ExibirAba(int nIndice) {
  if (nIndice < 0 || nIndice >= int(Abas.size())) return;
  AbaAtiva = nIndice;
  for (std::size_t i = 0; i < Abas.size(); ++i)
    if (int(i) != nIndice) Abas[i]->Ocultar();
  // The qualified name calls the base control's Mostrar itself, whatever a derived class
  // overrides.
  Abas[std::size_t(nIndice)]->TControleBase::Mostrar();
  PreencherAbaAtiva();
}

void TCustomDLLTextPad::PreencherAbaAtiva() {
  if (AbaAtiva < 0 || AbaAtiva >= int(Abas.size())) return;
  TAbaEditor& aba = *Abas[std::size_t(AbaAtiva)];
  // While the editor is out of sight the text keeps waiting; fOnMostrado calls this method again
  // once it appears.
  if (aba.Showing()) aba.Preencher();
}

void TCustomDLLTextPad::FecharPeloUsuario(int nIndice) {
  if (nIndice < 0 || !Abas[std::size_t(nIndice)]->CanFechar) return;
  // The ID is copied because FecharAba destroys the editor that holds it. The client hears of the
  // closing afterwards, and only on this path: FecharArquivo, LimparAbas and ManterArquivos do not
  // call fOnArquivoFechado.
  const std::string id = Abas[std::size_t(nIndice)]->ID;
  FecharAba(nIndice);
  if (fOnArquivoFechado) fOnArquivoFechado(id);
}

// The bar of tabs along the top of the useful area once two texts are open; the tabs' editors
// share the rest.
void TCustomDLLTextPad::Dispor() {
  // A resize can come before Iniciar, when there is no tab set yet.
  if (!tsAbas) return;
  const bool comBarra = Abas.size() > 1;
  const int barra = comBarra ? kAlturaBarraAbas : 0;
  tsAbas->SetVisible(comBarra);
  // Sizes are held at zero or more: with two tabs in an area 15 pixels high, the editors get
  // height 0 instead of -7.
  tsAbas->SetBounds(XUtil(), YUtil(), std::max(LarguraUtil(), 0), kAlturaBarraAbas);
  for (const auto& aba : Abas)
    aba->Posiciona(XUtil(), YUtil() + barra, std::max(LarguraUtil(), 0), std::max(AlturaUtil() - barra, 0));
}

void TCustomDLLTextPad::LimparAbas() {
  while (!Abas.empty()) FecharAba(int(Abas.size()) - 1);
}

void TCustomDLLTextPad::ManterArquivos(const TVetorStr& pIDs) {
  // Going backwards, a closing shifts only tabs already checked. With A, B and C open and only B
  // to keep, index 2 goes first, then index 0. An empty list closes every tab.
  for (int i = int(Abas.size()) - 1; i >= 0; --i) {
    bool manter = false;
    for (int k = 0; k < pIDs.Length() && !manter; ++k) manter = pIDs[k] == Abas[std::size_t(i)]->ID;
    if (!manter) FecharAba(i);
  }
}

// The ID doubles as the title. If it is already open, that tab comes to the front and no second
// one is made.
void TCustomDLLTextPad::NovoArquivo(const std::string& pID) {
  bool nova = false;
  AbrirAba(pID, pID, nova);
  Selecionar(IndiceAba(pID));
}

void TCustomDLLTextPad::FecharArquivo(const std::string& pID, bool) { FecharAba(IndiceAba(pID)); }

void TCustomDLLTextPad::SelecionarArquivo(const std::string& pID) {
  // The check matters because Selecionar hands the index to the tab set before ExibirAba tests its
  // range.
  if (IsAberto(pID)) Selecionar(IndiceAba(pID));
}

bool TCustomDLLTextPad::IsAberto(const std::string& pID) { return IndiceAba(pID) >= 0; }

}  // namespace TextPad

ORV_DLLFUNC_EDITOR(TextPad::TCustomDLLTextPad)
