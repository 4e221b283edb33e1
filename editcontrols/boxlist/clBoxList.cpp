// TBoxList: construction, the boxes, the layout and the clicks. Painting is clBoxListDesenho.cpp.
#include "editcontrols/boxlist/clBoxList.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"

using namespace platform;

// The description is built once, on the first call, and lives in a function-local static, so the
// returned pointer stays valid. Each event is published without the leading "f" of its member.
TClass TBoxList::ClassInfo() {
  using C = TBoxList;
  static const TClassInfo info = rtti::Classe<C, TControleBaseFlutuante>("TBoxList")
                                     .Publicar("OnMarcarBoxSelecionado", &C::fOnMarcarBoxSelecionado)
                                     .Publicar("OnBoxSelecionado", &C::fOnBoxSelecionado)
                                     .Publicar("OnBlocoSelecionado", &C::fOnBlocoSelecionado)
                                     .Publicar("OnBlocoSelecionadoVetor", &C::fOnBlocoSelecionadoVetor)
                                     .Publicar("OnAfterBlocoSelecionado", &C::fOnAfterBlocoSelecionado)
                                     .Publicar("OnAfterBlocoSelecionadoVetor", &C::fOnAfterBlocoSelecionadoVetor)
                                     .Publicar("OnPaineisMovidos", &C::fOnPaineisMovidos)
                                     .Montar();
  return &info;
}

// The handlers capture this, so the object must stay at one address. ConfigurarPadrao has to run
// before Mostrar: the gaps, margins and radius are 0 until then, and both layout and painting read
// them.
TBoxList::TBoxList(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBaseFlutuante(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnDesenharComplemento = [this] { Desenhar(); };
  fOnPosicaoModificado = [this] { Movido(); };
  fOnDeslocadoVertical = [this](int) { MovidoOuDeslocado(); };
  fOnDeslocadoHorizontal = [this](int) { MovidoOuDeslocado(); };
  fOnMouseDown = [this](platform::TObject* s, TMouseButton b, TShiftState sh, int x, int y) { MouseDown(s, b, sh, x, y); };
  fOnEditando = [this](bool pValor) { inEditando(pValor); };
  ConfigurarPadrao();
  SetSmallVerticalChange(27);
  SetLargeVerticalChange(108);
  Mostrar();
}

TBoxList::~TBoxList() {
  BeforeDestruction();
  LimparBoxs();
}

// Writes the fields directly rather than through the setters, so no layout or repaint runs for
// each value.
void TBoxList::ConfigurarPadrao() {
  // The order is Superior, Inferior, Esquerda, Direita.
  MargemBox_ = {8, 2, 6, 6};
  GapPosBox = 3;
  GapPosIcone = 4;
  GapVerticalPrePainel = 5;
  GapVerticalPosPainel = 10;
  GapVerticalBoxInativo = 15;
  dRaioBox = 4;
  // Derived from the margins and the radius, so it must follow them: 6 + 6 + 2 * 4 + 1 = 21.
  // Changing either one later means computing it again.
  dLarguraBarraBox = MargemBox_.Esquerda + MargemBox_.Direita + 2 * dRaioBox + 1;
  MargemDireitaMinima = 8;
  SetupVisual_ = {clSilver, clBlack};
  fLinhaCentral_Cor = clBlack;
  fLinhaCentral_Solida = true;
  fMarcas = msNenhum;
  fRecuo = rsTitulo;
  fRecuoLarguraIcone = 16;
  fFontStyles = 0;
  PermiteSelecao = false;
  PermiteSelecaoInterna = false;
  PermiteDesselecionar = true;
  PermiteDesselecionarInterna = true;
  SelecaoMultipla = false;
  AtivosMultiplos = false;
  fTamanhoAutoAjustavel = false;
  fBoxUnicoMaximizado = true;
}

void TBoxList::Posiciona(int pLeft, int pTop, int pLargura, int pAltura) {
  TControleBase::Posiciona(pLeft, pTop, pLargura, pAltura);
  Reposicionar();
}

TBoxList::TBox* TBoxList::Localizar(const std::string& pID) {
  int n = GetNumBox(pID);
  return n < 0 ? nullptr : &Boxes[n];
}

const TBoxList::TBox* TBoxList::Localizar(const std::string& pID) const {
  int n = GetNumBox(pID);
  return n < 0 ? nullptr : &Boxes[n];
}

// A linear search by exact ID. The result is a position, which goes stale as soon as a box before
// it is removed.
int TBoxList::GetNumBox(const std::string& pID) const {
  for (std::size_t i = 0; i < Boxes.size(); ++i)
    if (Boxes[i].ID == pID) return int(i);
  return -1;
}

// Clears under Editando so that no layout runs halfway. Restoring the former state lays the list
// out at once if no bulk change was open, or leaves that to the caller's own SetEditando(false).
void TBoxList::LimparBoxs() {
  const bool emEdicao = Editando();  // a bulk change in progress stays one
  SetEditando(true);
  Boxes.clear();  // panels are forgotten, icons freed
  Marcado = {};
  fBoxFocado = -1;
  SetEditando(emEdicao);
}

void TBoxList::ConfiguraVisual(TColor pCorBarra, TColor pCorBordaBoxs) {
  SetupVisual_ = {pCorBarra, pCorBordaBoxs};
  ReDesenhar();
}

// The ID is not checked for duplicates; a second box with the same ID is kept, but lookups by ID
// reach the first. The panel may be null, which leaves a box with only its title line. Otherwise
// the list keeps a plain pointer, so the panel must stay alive while its box exists.
void TBoxList::AdicionarBox(const std::string& pID, TControleBaseFlutuante* pPainel, const std::string& pTexto) {
  TBox box;
  box.ID = pID;
  box.Texto = pTexto;
  box.Painel = pPainel;
  if (pPainel) {
    pPainel->SetParente(Janela());
    pPainel->SetCorFundo(CorFundo());
    pPainel->SetCorBorda(CorFundo());
    // Replaces whatever size handler the panel had.
    pPainel->fOnTamanhoModificado = [this] { inPainelTamanhoModificado(); };
  }
  // TBox holds a unique_ptr and so can only be moved. The append may reallocate Boxes, which
  // invalidates pointers obtained from Localizar.
  Boxes.push_back(std::move(box));
  inPainelTamanhoModificado();
}

void TBoxList::AdicionarIcone(const std::string& pID, const TBitmap& pIcone) {
  TBox* box = Localizar(pID);
  if (!box) return;
  if (!box->Icone) box->Icone = std::make_unique<TBitmap>();
  box->Icone->Assign(pIcone);
  inPainelTamanhoModificado();
}

void TBoxList::ModificarBox(const std::string& pID, const std::string& pTexto) {
  TBox* box = Localizar(pID);
  if (!box) return;
  box->Texto = pTexto;
  inPainelTamanhoModificado();
}

// The panel's handler captures this list, so it is detached while the pointer is still at hand.
// The panel keeps its parent and its visibility.
void TBoxList::RemoverBox(const std::string& pID) {
  int n = GetNumBox(pID);
  if (n < 0) return;
  if (TControleBaseFlutuante* painel = Boxes[n].Painel) painel->fOnTamanhoModificado = nullptr;
  Boxes.erase(Boxes.begin() + n);
  if (fBoxFocado >= int(Boxes.size())) fBoxFocado = -1;
  inPainelTamanhoModificado();
}

// Sets just this box: unlike AlternarBoxAtivo it leaves the other boxes as they are, whatever
// AtivosMultiplos says, and raises no event.
void TBoxList::AtivarBox(const std::string& pID, bool pValor) {
  if (TBox* box = Localizar(pID)) box->Ativo = pValor;
  inPainelTamanhoModificado();
}

// Repainting is enough, because the error dot takes no part in the layout.
void TBoxList::MarcarErroBox(const std::string& pID, bool pValor) {
  if (TBox* box = Localizar(pID)) box->Erro = pValor;
  ReDesenhar();
}

std::string TBoxList::GetBoxID(int pNumItem) const {
  if (pNumItem < 0 || pNumItem >= int(Boxes.size())) return "";
  return Boxes[pNumItem].ID;
}

std::string TBoxList::GetBoxTexto(const std::string& pID) const {
  const TBox* box = Localizar(pID);
  return box ? box->Texto : "";
}

bool TBoxList::ExisteBoxErro() const {
  return std::any_of(Boxes.begin(), Boxes.end(), [](const TBox& b) { return b.Erro; });
}

int TBoxList::BoxSelecionado() const {
  for (std::size_t i = 0; i < Boxes.size(); ++i)
    if (Boxes[i].Selecionado) return int(i);
  return -1;
}

// Raises no selection events and does not consult SelecaoMultipla.
void TBoxList::SelecionarTodosBoxs(bool pValor) {
  for (TBox& box : Boxes) box.Selecionado = pValor;
  ReDesenhar();
}

void TBoxList::AtivarTodosBoxs(bool pValor) {
  for (TBox& box : Boxes) box.Ativo = pValor;
  inPainelTamanhoModificado();
}

// Runs in a fixed order: the "before" events, the change, the "after" events, the repaint. With A
// selected and B clicked in single selection, the events report B with true, A is cleared without
// an event of its own, then B is set and the "after" events follow. With PermiteDesselecionar off,
// a click on a selected box ends before any event.
void TBoxList::AlternarSelecao(int n) {
  if (n < 0 || n >= int(Boxes.size())) return;
  if (Boxes[n].Selecionado && !PermiteDesselecionar) return;
  Marcado.Marcado = false;
  const bool novo = !Boxes[n].Selecionado;
  // The handlers may change the boxes (a nested list deselects its whole tree), so the box is
  // found again by its position afterwards.
  const std::string id = Boxes[n].ID;
  if (fOnBlocoSelecionado) fOnBlocoSelecionado(id, novo);
  if (fOnBlocoSelecionadoVetor) fOnBlocoSelecionadoVetor(TVetorStr{id}, novo);
  // The handlers may have shortened the list, so the position is checked again before it is used.
  if (n >= int(Boxes.size())) return;
  if (!SelecaoMultipla)
    for (std::size_t i = 0; i < Boxes.size(); ++i)
      if (int(i) != n) Boxes[i].Selecionado = false;
  Boxes[n].Selecionado = novo;
  if (fOnAfterBlocoSelecionado) fOnAfterBlocoSelecionado(id, novo);
  if (fOnAfterBlocoSelecionadoVetor) fOnAfterBlocoSelecionadoVetor(TVetorStr{id}, novo);
  ReDesenhar();
}

void TBoxList::ClicarTitulo(int n) {
  if (n < 0 || n >= int(Boxes.size())) return;
  if (PermiteSelecao) {
    AlternarSelecao(n);
    return;
  }
  // Copied because the first handler may remove the box, and the second event still needs its ID.
  const std::string id = Boxes[n].ID;
  if (fOnBlocoSelecionado) fOnBlocoSelecionado(id, true);
  if (fOnBlocoSelecionadoVetor) fOnBlocoSelecionadoVetor(TVetorStr{id}, true);
}

// Opening or closing a box also closes the others unless AtivosMultiplos is set. The event passes
// the position rather than the ID, and comes after the flags changed but before the layout, so a
// handler sees the new state with the old coordinates.
void TBoxList::AlternarBoxAtivo(int n) {
  if (n < 0 || n >= int(Boxes.size())) return;
  const bool novo = !Boxes[n].Ativo;
  Boxes[n].Ativo = novo;
  if (!AtivosMultiplos)
    for (std::size_t i = 0; i < Boxes.size(); ++i)
      if (int(i) != n) Boxes[i].Ativo = false;
  if (fOnBoxSelecionado) fOnBoxSelecionado(n, novo);
  inPainelTamanhoModificado();
}

// A position outside the list counts as -1, no focus.
void TBoxList::SetBoxFocado(int n) {
  if (n < -1 || n >= int(Boxes.size())) n = -1;
  if (n == fBoxFocado) return;
  fBoxFocado = n;
  ReDesenhar();
}

// Properties.

void TBoxList::SetBoxUnicoMaximizado(bool pValor) {
  if (pValor == fBoxUnicoMaximizado) return;
  fBoxUnicoMaximizado = pValor;
  Reposicionar();
}

void TBoxList::SetTamanhoAutoAjustavel(bool pValor) {
  if (pValor == fTamanhoAutoAjustavel) return;
  fTamanhoAutoAjustavel = pValor;
  Reposicionar();
}

// The indent decides the left edge of the panels, so this needs a layout and not just a repaint.
void TBoxList::SetRecuo(TRecuoStyle pValor) {
  if (pValor == fRecuo) return;
  fRecuo = pValor;
  Reposicionar();
}

void TBoxList::SetRecuoLarguraIcone(int pValor) {
  if (pValor == fRecuoLarguraIcone) return;
  fRecuoLarguraIcone = pValor;
  Reposicionar();
}

void TBoxList::SetFontStyles(TFontStyles pValor) {
  if (pValor == fFontStyles) return;
  fFontStyles = pValor;
  ReDesenhar();
}

// The marks are read only while painting, so no layout is needed.
void TBoxList::SetMarcas(TMarcasStyle pValor) {
  if (pValor == fMarcas) return;
  fMarcas = pValor;
  ReDesenhar();
}

void TBoxList::SetLinhaCentral_Cor(TColor pValor) {
  fLinhaCentral_Cor = pValor;
  ReDesenhar();
}

void TBoxList::SetLinhaCentral_Solida(bool pValor) {
  fLinhaCentral_Solida = pValor;
  ReDesenhar();
}

// Measured on the last box's icon: 16 pixels wide gives 8 - 1 - 3 = 4. Without boxes, or without
// an icon on the last one, the result is 0.
int TBoxList::LinhaCentral_PosX() const {
  if (Boxes.empty() || !Boxes.back().Icone) return 0;
  return int(Round(Boxes.back().Icone->Width() / 2.0)) - 1 - GapPosBox;
}

// Layout.

void TBoxList::inEditando(bool pValor) {
  if (pValor) return;
  Reposicionar();
  inPainelTamanhoModificado();
}

void TBoxList::MovidoOuDeslocado() {
  Reposicionar();
  if (fOnPaineisMovidos) fOnPaineisMovidos();
}

// A move within the parent changes nothing inside the list, whose layout is in its own
// coordinates: the layout runs, but the list is painted again only when something in it moved
// (moving it has painted it already). In a deep tree every relayout moves whole subtrees.
void TBoxList::Movido() {
  RepintarSoSeMudou = true;
  Reposicionar();
  // Reset before the event, so that a layout started by a handler repaints as usual.
  RepintarSoSeMudou = false;
  if (fOnPaineisMovidos) fOnPaineisMovidos();
}

// The capacity is computed from the Yi and Yf that Reposicionar has just written, so the order of
// the two calls matters.
void TBoxList::inPainelTamanhoModificado() {
  if (Editando()) return;
  Reposicionar();
  SetCapacidadeVertical(CalcularAlturaConteudo());
}

// Nothing while Editando either: leaving that state lays the list out once.
void TBoxList::Reposicionar() {
  // The flag stops re-entry: moving a panel or resizing the list during a layout calls back into
  // this method. SuspenderReposicionamento holds the layout off through the same flag.
  if (Reposicionando || Editando()) return;
  Reposicionando = true;
  LayoutMudou = false;
  CalcularPosicoes();
  // Each panel ends shown exactly when its box is open, or when it stands alone for the list; a
  // panel already in that state is left alone (hiding and showing every panel at each layout
  // made a deep tree slow).
  const bool maximizado = Maximizado();
  for (TBox& box : Boxes)
    if (const bool mostrar = box.Ativo || maximizado; box.Painel && box.Painel->Visivel() != mostrar) {
      box.Painel->SetVisivel(mostrar);
      LayoutMudou = true;
    }
  // An ordinary layout always repaints; one started by Movido does so only if a box or panel
  // changed.
  if (!RepintarSoSeMudou || LayoutMudou) ReDesenhar();
  Reposicionando = false;
}

// An empty list has no box to place, so with automatic size it only shrinks to its base width and
// height 0. PosicionarBoxUnico reads Boxes[0] and relies on Maximizado having found exactly one
// box.
void TBoxList::CalcularPosicoes() {
  if (Editando()) return;
  if (Boxes.empty() && fTamanhoAutoAjustavel) AjustarTamanho();
  else if (Maximizado()) PosicionarBoxUnico();
  else PosicionarBoxs();
}

// Stacks the boxes from the top, shifted up by the scroll offset. With YUtil 0 and no scrolling
// the first square spans 8 to 17. If that box is closed the next starts at 17 + 15 = 32; if it is
// open with a panel 100 high, at 17 + 5 + 100 + 10 = 132.
void TBoxList::PosicionarBoxs() {
  int y = YUtil() + MargemBox_.Superior - DeslocamentoVertical();
  const int limite = XUtil() + LarguraUtil();
  for (TBox& box : Boxes) {
    // Both edges are held within the usable width, so in a very narrow list the square shrinks
    // instead of passing the right edge.
    const int xi = std::min(XUtil() + MargemBox_.Esquerda, limite);
    const int xf = std::min(xi + 2 * dRaioBox + 1, limite);
    if (xi != box.Xi || xf != box.Xf || y != box.Yi) LayoutMudou = true;
    box.Xi = xi;
    box.Xf = xf;
    box.Yi = y;
    box.Yf = y + 2 * dRaioBox + 1;
    y = box.Yf;
    const int alturaPainel = box.Painel ? box.Painel->Altura() : 0;
    y += box.Ativo ? GapVerticalPrePainel + alturaPainel + GapVerticalPosPainel : GapVerticalBoxInativo;
    // Closed panels are placed too, so they are already in position when shown. Xf and Yf must be
    // set by now, since the panel's position is derived from them.
    if (box.Painel) Mover(*box.Painel, GetRecuoPainel(box), box.Yf + GapVerticalPrePainel);
  }
  // Last, because the content height is read from the final Yf of the last box.
  if (fTamanhoAutoAjustavel) AjustarTamanho();
}

// The panel starts at the top of the usable area, with no title line above it.
void TBoxList::PosicionarBoxUnico() {
  TBox& box = Boxes[0];
  TControleBaseFlutuante* painel = box.Painel;
  if (!painel) return;
  Mover(*painel, GetRecuoPainel(box), YUtil());
  // Applied at each layout, so a background colour changed since AdicionarBox reaches the panel.
  painel->SetCorFundo(CorFundo());
  painel->SetCorBorda(CorFundo());
  if (!fTamanhoAutoAjustavel) return;
  const int largura = XUtil() + painel->Largura() + MargemDireita();
  const int altura = YUtil() + painel->Altura() + MargemInferior();
  // Posiciona calls Reposicionar again, which returns at once because a layout is already running.
  if (largura != Largura() || altura != Altura()) Posiciona(Esquerda(), Superior(), largura, altura);
}

// Moving a panel repaints it and lays it out again, so a panel already in place is not moved.
void TBoxList::Mover(TControleBaseFlutuante& pPainel, int pLeft, int pTop) {
  if (pPainel.Esquerda() == pLeft && pPainel.Superior() == pTop) return;
  pPainel.Posiciona(pLeft, pTop, -1, -1);
  LayoutMudou = true;
}

// With XUtil 0 and the default margins, a laid-out box has Xf 15. The panel then starts at 0 for
// rsNulo, at 11 for rsLinhaCentral (just right of the line at 10) and at 15 + 6 + 3 = 24 for
// rsTitulo, where the title begins.
int TBoxList::GetRecuoPainel(const TBox& pBox) const {
  switch (fRecuo) {
    case rsNulo: return XUtil();
    case rsLinhaCentral: return XUtil() + MargemBox_.Esquerda + dRaioBox + 1;
    case rsTitulo: return pBox.Xf + MargemBox_.Direita + GapPosBox;
    case rsIcone:
      // Takes the x of the icon's middle and subtracts the distance from a list's left edge to its
      // central line, so a nested list's line falls under the icon. For a 16-pixel icon: (24 + 8 -
      // 1) - 10 - 1 = 20.
      return (pBox.Xf + MargemBox_.Direita + GapPosBox + int(Round(fRecuoLarguraIcone / 2.0)) - 1) -
             (XUtil() + MargemBox_.Esquerda + dRaioBox) - 1;
  }
  return XUtil();
}

void TBoxList::AjustarTamanho() {
  const int largura = CalcularLarguraConteudo();
  const int altura = CalcularAlturaConteudo();
  if (largura != Largura() || altura != Altura()) Posiciona(Esquerda(), Superior(), largura, altura);
}

// The widest box decides, and the base width is the minimum. With XUtil 0 the base is 21 + 3 + 8 =
// 32. A 16-pixel icon and a 50-pixel title need 32 + 16 + 50 + 8 = 106 when closed; open with a
// panel 200 wide, 48 + max(50, 208) = 256.
int TBoxList::CalcularLarguraConteudo() {
  const int base = XUtil() + dLarguraBarraBox + GapPosBox + MargemDireitaMinima;
  int resultado = base;
  for (const TBox& box : Boxes) {
    int w = base + (box.Icone ? box.Icone->Width() : 0);
    const int texto = LarguraTexto(box.Texto);
    const int painel = box.Painel ? box.Painel->Largura() : 0;
    w += box.Ativo ? std::max(texto, painel + MargemDireitaMinima) : texto + MargemDireitaMinima;
    resultado = std::max(resultado, w);
  }
  return resultado;
}

// Reads the positions of the last layout, so it must run after one. The last box's bottom plus its
// gap gives the height.
int TBoxList::CalcularAlturaConteudo() const {
  if (Boxes.empty()) return 0;
  const TBox& ultimo = Boxes.back();
  const int alturaPainel = ultimo.Painel ? ultimo.Painel->Altura() : 0;
  int altura = ultimo.Yf + (ultimo.Ativo ? GapVerticalPrePainel + alturaPainel + GapVerticalPosPainel
                                         : GapVerticalBoxInativo);
  // Scrolling has shifted the stored positions up. With the first Yi at -42 and a closed last box
  // ending at 100, the height is 100 + 15 + 42 = 157.
  if (Boxes.front().Yi < 0) altura -= Boxes.front().Yi;
  return altura;
}

// Clicks.

void TBoxList::MouseDown(platform::TObject*, TMouseButton, TShiftState, int X, int Y) {
  if (!Ativado() || Travado()) return;
  for (std::size_t i = 0; i < Boxes.size(); ++i) {
    const TBox& box = Boxes[i];
    // The hit band reaches a little past the title line: for Yi 8 and Yf 17 it accepts Y from 7 to
    // 18.
    if (!(box.Yi - 2 < Y && Y < box.Yf + 2)) continue;
    const int n = int(i);
    // With Xi 6 and Xf 15, X from 7 to 14 toggles the box and anything from 16 up to the usable
    // width counts as the title; 15 itself does nothing.
    if (box.Xf < X && X < LarguraUtil()) {
      ClicarTitulo(n);
    } else if (box.Xi < X && X < box.Xf) {
      AlternarBoxAtivo(n);
    }
    // Leaves at once, since the handlers may have changed Boxes and neither the reference nor the
    // loop could be relied on.
    return;
  }
}
