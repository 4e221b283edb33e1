// TBarraAbas: construction, the tab operations, selection and the base control's events.
#include "bars/TabStrip/clBarraAbas.h"

#include "framework/RttiRegistro.h"
#include "framework/controls/clControleBaseInterno.h"

using namespace platform;

namespace TabStrip {

// Keeps the tabs in one vector, Abas, and carries out each operation by finding a tab by ID,
// changing its record and refreshing the bar. Changes that can move things end in Organizar, which
// lays out again; changes of look alone end in ReDesenhar. Selection goes through
// SelecionarAba(int), which fires one event before and one after it switches the pages. The
// constructor hooks the base control's events, so resizing, colours, editing, locking and mouse
// clicks enter through the private handlers at the end.
TClass TBarraAbas::ClassInfo() {
  using B = TBarraAbas;
  // Properties are published as getter and setter pairs, so a write through this table runs the
  // setter with its checks and refresh. The three events are published as plain members.
  static const TClassInfo info =
      rtti::Classe<B, TControleBase>("TBarraAbas")
          .Publicar("SelecionarAbaCriada", &B::SelecionarAbaCriada, &B::SetSelecionarAbaCriada)
          .Publicar("ExibirBarraAbas", &B::ExibirBarraAbas, &B::SetExibirBarraAbas)
          .Publicar("EstiloAbas", &B::EstiloAbas, &B::SetEstiloAbas)
          .Publicar("CorBarra", &B::CorBarra, &B::SetCorBarra)
          .Publicar("CorAbaSelecionada", &B::CorAbaSelecionada, &B::SetCorAbaSelecionada)
          .Publicar("CorAbaDesselecionada", &B::CorAbaDesselecionada, &B::SetCorAbaDesselecionada)
          .Publicar("CorFonteAbaSelecionada", &B::CorFonteAbaSelecionada, &B::SetCorFonteAbaSelecionada)
          .Publicar("CorFonteAbaDesselecionada", &B::CorFonteAbaDesselecionada, &B::SetCorFonteAbaDesselecionada)
          .Publicar("CorFonteAbaInativa", &B::CorFonteAbaInativa, &B::SetCorFonteAbaInativa)
          .Publicar("CorBordaInterna", &B::CorBordaInterna, &B::SetCorBordaInterna)
          .Publicar("CorBordaExterna", &B::CorBordaExterna, &B::SetCorBordaExterna)
          .Publicar("CorLinhaEsquerda", &B::CorLinhaEsquerda, &B::SetCorLinhaEsquerda)
          .Publicar("CorLinhaSuperior", &B::CorLinhaSuperior, &B::SetCorLinhaSuperior)
          .Publicar("GapInicial", &B::GapInicial, &B::SetGapInicial)
          .Publicar("AlturaBarra", &B::AlturaBarra, &B::SetAlturaBarra)
          .Publicar("OnAbaBeforeSelecionar", &B::fOnAbaBeforeSelecionar)
          .Publicar("OnAbaSelecionada", &B::fOnAbaSelecionada)
          .Publicar("OnIconeClicado", &B::fOnIconeClicado)
          .Montar();
  return &info;
}

TBarraAbas::TBarraAbas(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // The handlers are hooked before SetMargem and Mostrar, so anything those two raise already
  // reaches the bar.
  fOnMouseDown = [this](platform::TObject*, TMouseButton, TShiftState, int X, int Y) { MouseDown(X, Y); };
  fOnDesenharComplemento = [this] { Desenhar(); };
  fOnTamanhoModificado = [this] { Organizar(); };
  fOnCoresModificadas = [this] { CoresModificadas(); };
  fOnBeforeMostrar = [this] { BeforeMostrar(); };
  fOnEditando = [this](bool pValor) { EditandoMudado(pValor); };
  fOnTravarConteudo = [this](bool pValor) { TravarConteudo(pValor); };
  SetMargem(0);
  Mostrar();
}

// The pages were given the bar's window as parent; they outlive it, so they are let go of it
// rather than keep a parent that is about to be freed.
TBarraAbas::~TBarraAbas() {
  BeforeDestruction();
  // The parent is compared first, so a page that the client has since moved to another window
  // keeps its new parent.
  for (TAba& aba : Abas)
    if (aba.Controle->getParente() == static_cast<TWinControl*>(Janela())) aba.Controle->setParente(nullptr);
  for (TAba& aba : Abas)
    if (aba.Bar && aba.Bar->Parente() == static_cast<TWinControl*>(Janela())) aba.Bar->SetParente(nullptr);
  // Frees the holders only after their pages have been let go. The control bars are plain pointers
  // and are not freed with the tabs.
  Abas.clear();
}

void TBarraAbas::Posiciona(int pLeft, int pTop, int pLargura, int pAltura) {
  // The base takes the new rectangle first, because the layout that follows has to work from the
  // new size.
  TControleBase::Posiciona(pLeft, pTop, pLargura, pAltura);
  Organizar();
}

// Tabs.

void TBarraAbas::AdicionarAba(const std::string& pID, const std::string& pTexto, void* pControle, TCampoTipo pTipo) {
  // Duplicate IDs are not checked here, and lookups stop at the first match, so the client must
  // give each tab an ID of its own.
  TAba aba;
  aba.ID = pID;
  aba.Texto.Texto = pTexto;
  aba.Controle = std::make_unique<TControleGeral>();
  aba.Controle->AdicionarControleGeral(pControle, pTipo);
  aba.Controle->setParente(Janela());
  aba.Controle->setCorFundo(CorFundo());
  aba.Controle->setCorBorda(fCorBordaInterna);
  // A tab owns its holder through a unique_ptr, so it can only be moved. The local aba is empty
  // afterwards, and growing the vector may invalidate references to earlier tabs.
  Abas.push_back(std::move(aba));
  // Selecting comes before the layout, so Organizar already sees the new tab as the current one.
  if (fSelecionarAbaCriada) SelecionarAba(pID);
  Organizar();
}

void TBarraAbas::AdicionarBarraControle(const std::string& pID, TControleBase* pControle, bool pVisivel) {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return;
  TAba& aba = Abas[std::size_t(n)];
  aba.BarVisivel = pVisivel;
  aba.Bar = pControle;
  // Null is accepted: the tab then has no control bar, and only the flag is remembered.
  if (!pControle) return;
  // Hidden while it changes parent and colours, so it does not show at its old place. Both colours
  // are the strip's, which makes it blend in.
  pControle->Ocultar();
  pControle->SetParente(Janela());
  pControle->SetCorFundo(fCorBarra);
  pControle->SetCorBorda(fCorBarra);
  PosicionarBarraControle(aba);
}

void TBarraAbas::ExibirBarraControle(const std::string& pID, bool pValor) {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return;
  Abas[std::size_t(n)].BarVisivel = pValor;
  PosicionarBarraControle(Abas[std::size_t(n)]);
}

void TBarraAbas::RemoverItem(const std::string& pID) {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return;
  Abas.erase(Abas.begin() + n);
}

void TBarraAbas::RemoverAba(const std::string& pID) {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return;
  Abas.erase(Abas.begin() + n);
  // After the erase, n is the position of the tab that followed. With A, B, C, removing B (n = 1)
  // leaves two tabs and selects C at 1; removing C (n = 2) fails the test and selects B at 1.
  // Removing the only tab selects nothing. The ID passed lives inside Abas, but it is turned into
  // an index before any handler runs.
  if (n < GetNumeroAbas()) SelecionarAba(Abas[std::size_t(n)].ID);
  else if (n > 0) SelecionarAba(Abas[std::size_t(n - 1)].ID);
  Organizar();
}

void TBarraAbas::AdicionarIcone(const std::string& pID, const std::string& pIDIcone, const TBitmap* pIconeAtivo,
                                const TBitmap* pIconeInativo) {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return;
  TIconeControle icone;
  icone.ID = pIDIcone;
  // Both bitmaps are created even when the client passes null, because DesenharIcones dereferences
  // whichever one the state calls for. A null picture becomes an empty bitmap.
  icone.IconeAtivo = std::make_unique<TBitmap>();
  icone.IconeInativo = std::make_unique<TBitmap>();
  if (pIconeAtivo) icone.IconeAtivo->Assign(*pIconeAtivo);
  if (pIconeInativo) icone.IconeInativo->Assign(*pIconeInativo);
  Abas[std::size_t(n)].Icones.push_back(std::move(icone));
  Organizar();
}

void TBarraAbas::ConfigurarIcone(const std::string& pID, const std::string& pIDIcone, bool pAtivo) {
  const int k = ProcurarIcone(pID, pIDIcone, true);
  if (k < 0) return;
  // k counts within the tab's own icons, so the tab is looked up again. This lookup cannot fail,
  // since ProcurarIcone has just found the same ID, and the index is used unchecked.
  Abas[std::size_t(ProcurarItem(pID, false))].Icones[std::size_t(k)].Ativo = pAtivo;
  ReDesenhar();
}

void TBarraAbas::RemoverIcone(const std::string& pID, const std::string& pIDIcone) {
  const int k = ProcurarIcone(pID, pIDIcone, true);
  if (k < 0) return;
  auto& icones = Abas[std::size_t(ProcurarItem(pID, false))].Icones;
  icones.erase(icones.begin() + k);
  Organizar();
}

// Selection. The handlers may change the tabs, so indices are checked again after each event.
void TBarraAbas::SelecionarAba(int pnAba) {
  if (pnAba >= 0 && pnAba < GetNumeroAbas()) {
    TAba& aba = Abas[std::size_t(pnAba)];
    if (aba.Selecionada) {
      // Selecting the current tab again fires no event; it only puts its control bar back in
      // place.
      PosicionarBarraControle(aba);
    } else if (aba.Ativa) {
      // Copied because a handler may add or remove tabs, which can leave the reference aba
      // dangling. Neither aba nor its ID is touched after the first event.
      const std::string id = aba.ID;
      Disparar(fOnAbaBeforeSelecionar, id);
      // One pass clears the old selection and sets the new one, so no two tabs stay selected. Each
      // page is positioned before its visibility is set, so it appears where it belongs.
      for (std::size_t i = 0; i < Abas.size(); ++i) {
        TAba& outra = Abas[i];
        outra.Selecionada = int(i) == pnAba;
        PosicionarConteudo(outra);
        outra.Controle->setVisivel(outra.Selecionada);
        PosicionarBarraControle(outra);
      }
      Disparar(fOnAbaSelecionada, id);
    }
  }
  ReDesenhar();
}

void TBarraAbas::SelecionarAba(const std::string& pID) {
  const int n = ProcurarItem(pID, true);
  if (n >= 0) SelecionarAba(n);
}

void TBarraAbas::AtivarAba(const std::string& pID, bool pValor) {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return;
  Abas[std::size_t(n)].Ativa = pValor;
  // The flag is already cleared here, so the search passes over this tab. With A inactive, B
  // selected and C active and shown, deactivating B selects C. If no other tab qualifies, B stays
  // selected.
  if (!pValor && Abas[std::size_t(n)].Selecionada) SelecionarFirstAbaValida();
  ReDesenhar();
}

void TBarraAbas::ExibirAba(const std::string& pID, bool pValor) {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return;
  Abas[std::size_t(n)].Exibida = pValor;
  // As in AtivarAba, the flag changes before the search. The layout then follows in either case,
  // since showing or hiding a tab changes the room the others get.
  if (!pValor && Abas[std::size_t(n)].Selecionada) SelecionarFirstAbaValida();
  Organizar();
}

void TBarraAbas::MarcarAbaErro(const std::string& pID, bool pValor) {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return;
  // The mark is drawn over the tab's body and takes no room, so a repaint is enough.
  Abas[std::size_t(n)].Erro = pValor;
  ReDesenhar();
}

void TBarraAbas::ModificarAba(const std::string& pID, const std::string& pTexto) {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return;
  Abas[std::size_t(n)].Texto.Texto = pTexto;
  Organizar();
}

// Searches in creation order from the first tab, not from the one being left. When no tab is both
// active and shown, the selection is left alone.
void TBarraAbas::SelecionarFirstAbaValida() {
  for (std::size_t i = 0; i < Abas.size(); ++i)
    if (Abas[i].Ativa && Abas[i].Exibida) {
      SelecionarAba(int(i));
      return;
    }
}

// Changes the flags only: unlike AtivarAba, it does not move the selection when the selected tab
// is deactivated.
void TBarraAbas::AtivarAbas(bool pValor, bool pIncluirSelecionada) {
  for (TAba& aba : Abas)
    if (!aba.Selecionada || pIncluirSelecionada) aba.Ativa = pValor;
  ReDesenhar();
}

// Editando suppresses layout and drawing while the tabs go. Setting it passes it on to the
// pages, so each page gets it back before its holder goes: a page that the client shows again
// elsewhere (or adds again) must not stay in editing, where it never paints.
void TBarraAbas::LimparAbas() {
  SetEditando(true);
  for (TAba& aba : Abas) {
    aba.Controle->setEditando(false);
    if (aba.Bar) aba.Bar->SetEditando(false);
  }
  Abas.clear();
  // Editing ends after the clear, so EditandoMudado finds no tabs and its Organizar lays out the
  // empty bar.
  SetEditando(false);
}

// Questions.

bool TBarraAbas::IsAbaExibida(const std::string& pID) const {
  // An unknown ID answers false and is not reported.
  const int n = ProcurarItem(pID, false);
  return n >= 0 && Abas[std::size_t(n)].Exibida;
}

std::string TBarraAbas::GetAbaAtualID() const {
  for (const TAba& aba : Abas)
    if (aba.Selecionada) return aba.ID;
  return "";
}

std::string TBarraAbas::GetAbaID(int pnItem) const {
  return pnItem >= 0 && pnItem < GetNumeroAbas() ? Abas[std::size_t(pnItem)].ID : "";
}

// Measures the page's holder, not the tab in the strip.
int TBarraAbas::GetAbaAtualLargura() const {
  for (const TAba& aba : Abas)
    if (aba.Selecionada) return aba.Controle->getLargura();
  return -1;
}

int TBarraAbas::GetAbaAtualAltura() const {
  for (const TAba& aba : Abas)
    if (aba.Selecionada) return aba.Controle->getAltura();
  return -1;
}

// The index holds only until the list changes, so callers use it at once. After reporting, the
// method still returns -1, which is why callers need test only the sign.
int TBarraAbas::ProcurarItem(const std::string& pID, bool AvisarErro) const {
  for (std::size_t i = 0; i < Abas.size(); ++i)
    if (Abas[i].ID == pID) return int(i);
  if (AvisarErro) AlertarErroProgramacao(pID);
  return -1;
}

int TBarraAbas::ProcurarIcone(const std::string& pID, const std::string& pIDIcone, bool AvisarErro) const {
  const int n = ProcurarItem(pID, true);
  if (n < 0) return -1;
  const auto& icones = Abas[std::size_t(n)].Icones;
  for (std::size_t k = 0; k < icones.size(); ++k)
    if (icones[k].ID == pIDIcone) return int(k);
  if (AvisarErro) AlertarErroProgramacao(pIDIcone);
  return -1;
}

// Properties.

void TBarraAbas::SetExibirBarraAbas(TExibirBarraAbas pValor) {
  if (pValor == fExibirBarraAbas) return;
  fExibirBarraAbas = pValor;
  Organizar();
}

void TBarraAbas::SetEstiloAbas(TEstiloAbas pValor) {
  if (pValor == fEstiloAbas) return;
  fEstiloAbas = pValor;
  Organizar();
}

void TBarraAbas::SetCorBarra(TColor pValor) {
  if (pValor == fCorBarra) return;
  fCorBarra = pValor;
  // The holders are given the base control's background and borders, side by side, while the
  // control bars, which sit in the strip, take the strip's own colour.
  for (TAba& aba : Abas) {
    aba.Controle->setCorFundo(CorFundo());
    aba.Controle->setCorBordaSuperior(CorBordaSuperior());
    aba.Controle->setCorBordaInferior(CorBordaInferior());
    aba.Controle->setCorBordaEsquerda(CorBordaEsquerda());
    aba.Controle->setCorBordaDireita(CorBordaDireita());
    if (aba.Bar) {
      aba.Bar->SetCorFundo(fCorBarra);
      aba.Bar->SetCorBorda(fCorBarra);
    }
  }
  ReDesenhar();
}

void TBarraAbas::SetGapInicial(int pValor) {
  if (pValor == fGapInicial) return;
  fGapInicial = pValor;
  Organizar();
}

void TBarraAbas::SetAlturaBarra(int pValor) {
  if (pValor == fAlturaBarra) return;
  fAlturaBarra = pValor;
  Organizar();
}

// The header's colour setters pass their own field by reference, so one body serves them all: an
// equal value costs no repaint.
void TBarraAbas::MudarCor(TColor& pCor, TColor pValor) {
  if (pValor == pCor) return;
  pCor = pValor;
  ReDesenhar();
}

// The base control's events.

// Any button. The icons of a tab are tested whether or not the tab itself was hit, but only
// while the tab is shown: a hidden tab keeps the icon rectangles of its last layout, where
// nothing of it is drawn any more.
void TBarraAbas::MouseDown(int X, int Y) {
  if (!Ativado() || Travado()) return;
  for (std::size_t i = 0; i < Abas.size(); ++i) {
    const std::string id = Abas[i].ID;
    // The comparisons are strict, so edge pixels miss: with Xi = 10 and Xf = 60, X hits from 11 to
    // 59. A hidden tab has -1 on every side and can never be hit, as no X lies strictly between -1
    // and -1.
    if (Abas[i].Xi < X && X < Abas[i].Xf && Abas[i].Yi < Y && Y < Abas[i].Yf) SelecionarAba(id);
    // Both bounds are tested on every turn, because selecting the tab or clicking an icon runs
    // client handlers that may shorten either list.
    for (std::size_t k = 0; i < Abas.size() && k < Abas[i].Icones.size(); ++k) {
      const TIconeControle& icone = Abas[i].Icones[k];
      if (!Abas[i].Exibida || !icone.Ativo) continue;
      if (icone.Xi < X && X < icone.Xf && icone.Yi < Y && Y < icone.Yf) {
        // Copied for the same reason as id: the handler may remove this very icon, and the
        // reference icone is not used after the event.
        const std::string idIcone = icone.ID;
        Disparar(fOnIconeClicado, id, idIcone);
      }
    }
  }
}

// Control bars are left out because they follow the strip's colour, which SetCorBarra hands them.
void TBarraAbas::CoresModificadas() {
  for (TAba& aba : Abas) {
    aba.Controle->setCorFundo(CorFundo());
    aba.Controle->setCorBorda(CorBordaSuperior());
  }
}

void TBarraAbas::BeforeMostrar() {
  for (TAba& aba : Abas) {
    if (!aba.Selecionada) continue;
    aba.Controle->Mostrar();
    if (aba.Bar && aba.Bar->Visivel()) PosicionarBarraControle(aba);
    // At most one tab is selected, so the search ends here; the other pages are not shown.
    return;
  }
}

void TBarraAbas::EditandoMudado(bool pValor) {
  for (TAba& aba : Abas) {
    aba.Controle->setEditando(pValor);
    if (aba.Bar) aba.Bar->SetEditando(pValor);
  }
  // Once editing ends, this brings the layout up to date with changes made meanwhile.
  Organizar();
}

// Passes the lock on to the contents; the strip itself needs nothing here, as MouseDown asks
// Travado on each click.
void TBarraAbas::TravarConteudo(bool pValor) {
  for (TAba& aba : Abas) {
    aba.Controle->setTravado(pValor);
    if (aba.Bar) aba.Bar->SetTravado(pValor);
  }
}

}  // namespace TabStrip
