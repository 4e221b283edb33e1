// TBar: construction, filling from a definition, the tools and their selection, pop-up placement
// and the published events and properties. Layout is in clBarArranjo.cpp, drawing in
// clBarDesenho.cpp.
#include "framework/controls/clBar.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "framework/Exceptions.h"
#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "framework/controls/clControleBaseInterno.h"
#include "framework/unitStrings.h"
#include "platform/ExtCtrls.h"

using namespace platform;

namespace {

// The highlight of a new tool: a light grey-blue frame around a near-white fill.
constexpr TColor kCorBordaPadrao = 0xCDCDC2;
constexpr TColor kCorInternaPadrao = 0xF3F3EC;
constexpr int kIconeCentralizado = 3;

// Runs a batch of changes with Editando on, and switches it off (which lays the bar out) also
// when the batch ends by an error, so the bar never stays unpainted.
void EmEdicao(TControleBase& controle, const std::function<void()>& lote) {
  controle.SetEditando(true);
  try {
    lote();
  } catch (...) {
    controle.SetEditando(false);
    throw;
  }
  controle.SetEditando(false);
}

}  // namespace

TClass TBar::ClassInfo() {
  using C = TBar;
  // Built once, on the first call, and shared by all bars, so the returned pointer stays valid
  // until the program ends.
  static const TClassInfo info =
      rtti::Classe<C, TControleBaseFlutuante>("TBar")
          .Publicar("OnBeforeSelecionarItem", &C::fOnBeforeSelecionarItem)
          .Publicar("OnAfterSelecionarItem", &C::fOnAfterSelecionarItem)
          .Publicar("OnDesenharItemEspecial", &C::fOnDesenharItemEspecial)
          .Publicar("OnCalcularLarguraItemEspecial", &C::fOnCalcularLarguraItemEspecial)
          .Publicar("OnDesenharBar", &C::fOnDesenharBar)
          .Publicar("ID", &C::ID, &C::SetID)
          .Publicar("PermitirSelecao", &C::PermitirSelecao, &C::SetPermitirSelecao)
          .Publicar("Multiplicidade", &C::Multiplicidade, &C::SetMultiplicidade)
          .Publicar("PermitirDrag", &C::PermitirDrag, &C::SetPermitirDrag)
          .Publicar("LinhaCentral_Cor", &C::LinhaCentral_Cor, &C::SetLinhaCentral_Cor)
          .Publicar("LinhaCentral_Solida", &C::LinhaCentral_Solida, &C::SetLinhaCentral_Solida)
          .Montar();
  return &info;
}

TBar::TBar(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBaseFlutuante(pParente, pLeft, pTop, pLargura, pAltura) {
  Flutuante = false;
  ItemSelecionado = -1;
  SetMargem(2);
  SetMargemDireita(4);
  Setup.CorTexto = clBlack;
  // With selection off a new bar still raises its selection events on a click, but marks no tool
  // until SetPermitirSelecao(true).
  Setup.PermitirSelecao = false;
  Setup.Multiplicidade = false;
  Setup.PermitirDrag = false;

  // The handlers capture this, so they are good only while the bar lives at this address. They are
  // set before the size and arrangement calls and before Mostrar, so that the first showing
  // already finds them in place.
  fOnMouseDown = [this](platform::TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    MouseDown(s, b, sh, x, y);
  };
  fOnMouseMove = [this](platform::TObject* s, TShiftState sh, int x, int y) { MouseMove(s, sh, x, y); };
  fOnDesenharComplemento = [this] { DesenharBar(); };
  fOnBeforeMostrar = [this] { Refresh(); };
  fOnAtivado = [this](bool v) { BarAtivada(v); };
  fOnEditando = [this](bool v) { EditandoMudou(v); };
  TControleBaseFlutuante::fOnMouseLeave = [this] { MouseSaiu(); };

  // The maximum starts at 0 in TSetup, so -1 counts as a change and the call takes effect instead
  // of being ignored.
  TamanhoX(true, -1);
  TamanhoY(true, -1);
  ConfigurarArranjo(TOrientacao::Horizontal, true);
  ConfigurarLinhaChamada(false, 0);
  fLinhaCentral_Cor = clBlack;
  fLinhaCentral_Solida = false;
  Mostrar();
}

// The floating mouse leave is not guarded by the base once destruction has begun.
TBar::~TBar() {
  BeforeDestruction();
  TControleBaseFlutuante::fOnMouseLeave = nullptr;
}

// Definitions.

void TBar::SetaIdioma(int nIdioma) {
  TClasseBase::SetaIdioma(nIdioma);
  // With nModulo at zero or below there is no definition to read, and the tools keep their texts.
  if (nModulo > 0) ModificarSetupDLL();
}

void TBar::AdicionarSetupDLL(const std::string& pArquivo, int nModulo) {
  EmEdicao(*this, [&] {
    // Has to come first: ContagemDefinicao and TextoDefinicao take no library or definition as
    // arguments and rely on what is configured here.
    ConfiguraIdioma(pArquivo, nModulo);
    const int contagem = ContagemDefinicao();
    for (int i = 1; i <= contagem; ++i) {
      // For definition 12, tool 3 is string 1203. Tool 100 would land on 1300, the count of
      // definition 13, so a definition has room for 99 tools.
      const std::string definicao = GetTextoRecurso(nModulo * 100 + i);
      const std::string id = ExtrairCampo(definicao, ",", 0);
      AdicionarFerramenta(id, TextoDefinicao(i, 0), TextoToInt(ExtrairCampo(definicao, ",", 1)),
                          TextoToInt(ExtrairCampo(definicao, ",", 2)));
      // The icon and the inactive text find their tool by ID, so the tool must already be in the
      // bar. A missing bitmap throws here and ends the batch before this tool gets its inactive
      // text.
      AdicionarIcone(id, ExtrairCampo(definicao, ",", 3), hIdioma);
      AdicionarTextoInativo(id, TextoDefinicao(i, 1));
    }
  });
}

// The count is read as tolerantly as when the bar was filled, so a damaged count never stops a
// change of language.
void TBar::ModificarSetupDLL() {
  EmEdicao(*this, [&] {
    const int contagem = ContagemDefinicao();
    for (int i = 1; i <= contagem; ++i) {
      // Tools are matched by ID and not by position, so tools added by hand are left alone and
      // definition entries no longer in the bar are skipped. Only the two texts change; size, icon
      // and state stay.
      if (TFerramenta* f = Localizar(GetCampoTextoRecurso(nModulo * 100 + i, 0))) {
        f->Texto = TextoDefinicao(i, 0);
        f->TextoInativo = TextoDefinicao(i, 1);
      }
    }
  });
}

// Tools are numbered from 1, which leaves number 0 of the definition for the count: string 1200
// for definition 12.
int TBar::ContagemDefinicao() const { return TextoToInt(GetTextoRecurso(nModulo * 100)); }

// For the text "Save|Nothing to save", field 0 is "Save" and field 1 is "Nothing to save".
std::string TBar::TextoDefinicao(int i, int nCampo) const { return ExtrairCampo(GetTextoIdioma(i), "|", nCampo); }

// Tools.

int TBar::ProcurarFerramenta(const std::string& pID) const {
  auto it = std::find_if(Ferramentas.begin(), Ferramentas.end(), [&](const TFerramenta& f) { return f.ID == pID; });
  return it == Ferramentas.end() ? -1 : int(it - Ferramentas.begin());
}

// The pointer leads into the Ferramentas vector, so adding a tool or clearing the bar invalidates
// it. Use it at once and do not store it.
TBar::TFerramenta* TBar::Localizar(const std::string& pID) {
  const int n = ProcurarFerramenta(pID);
  return n < 0 ? nullptr : &Ferramentas[n];
}

// Appends without looking for an equal ID. A second tool with the same ID is laid out too, but
// calls by ID keep reaching the first one.
void TBar::AdicionarFerramenta(const std::string& pIDFerramenta, const std::string& pTexto, int pLargura,
                               int pAltura) {
  TFerramenta& f = Ferramentas.emplace_back();
  f.ID = pIDFerramenta;
  f.Texto = pTexto;
  f.LarguraReal = pLargura;
  f.AlturaReal = pAltura;
  // A TFerramenta starts inactive and unselectable. Without these two flags MouseDown would ignore
  // the tool and Selecionar would never mark it.
  f.Ativo = true;
  f.Selecionavel = true;
  f.PosIcone = kIconeCentralizado;
  f.Bordas = true;
  f.CorBorda = kCorBordaPadrao;
  f.CorInterna = kCorInternaPadrao;
  Arranjar();
}

void TBar::ModificarFerramenta(const std::string& pIDFerramenta, const std::string& pTexto) {
  if (TFerramenta* f = Localizar(pIDFerramenta)) {
    f->Texto = pTexto;
    Arranjar();
  }
}

void TBar::AdicionarIcone(const std::string& pIDFerramenta, const TBitmap& pIcone) {
  if (TFerramenta* f = Localizar(pIDFerramenta)) {
    // The bitmap object is created with the tool's first icon and reused when the icon is
    // replaced.
    if (!f->Icone) f->Icone = std::make_unique<TBitmap>();
    f->Icone->Assign(pIcone);
    Arranjar();
  }
}

void TBar::AdicionarIcone(const std::string& pIDItem, const std::string& pIDIcone, LibraryHandle handleDLL) {
  TBitmap icone;
  // The bitmap is loaded before the tool is looked up, so a null library or a missing resource
  // throws even when no tool has the ID pIDItem.
  if (!handleDLL || !icone.LoadFromResourceName(ModuleOfLibrary(handleDLL), pIDIcone))
    throw EResNotFound("Resource " + pIDIcone + " not found");
  AdicionarIcone(pIDItem, icone);
}

void TBar::AdicionarTextoInativo(const std::string& pIDFerramenta, const std::string& pTexto) {
  // No repaint is needed: the text is only used as a hint, which MouseMove picks up at the next
  // move.
  if (TFerramenta* f = Localizar(pIDFerramenta)) f->TextoInativo = pTexto;
}

void TBar::AtivarFerramenta(const std::string& pIDFerramenta, bool pAtivo) {
  if (TFerramenta* f = Localizar(pIDFerramenta)) {
    // Ativo stops mouse clicks only. SelecionarFerramenta called from code does not test it, and a
    // selected tool stays selected when it is deactivated.
    f->Ativo = pAtivo;
    AtualizarTela();
  }
}

void TBar::OcultarFerramenta(const std::string& pIDFerramenta, bool pOculto) {
  if (TFerramenta* f = Localizar(pIDFerramenta)) {
    f->Oculto = pOculto;
    // Hiding changes the room the other tools get, so a repaint alone would not do. The tool stays
    // in Ferramentas, and the indexes of the others do not shift.
    Arranjar();
  }
}

void TBar::MarcarErroFerramenta(const std::string& pIDFerramenta, bool pErro) {
  if (TFerramenta* f = Localizar(pIDFerramenta)) {
    f->Erro = pErro;
    AtualizarTela();
  }
}

void TBar::SelecionavelFerramenta(const std::string& pIDFerramenta, bool pSelecionavel) {
  // Turning this off neither clears a present selection nor silences the events; it only keeps
  // later calls from changing the mark.
  if (TFerramenta* f = Localizar(pIDFerramenta)) f->Selecionavel = pSelecionavel;
}

void TBar::PermitirDesselecionar(const std::string& pIDFerramenta, bool pPermitirDesselecionar) {
  if (TFerramenta* f = Localizar(pIDFerramenta)) f->PermitirDesselecionar = pPermitirDesselecionar;
}

void TBar::ConfigurarFerramenta(const std::string& pIDFerramenta, int pPosIcone, bool pBordas, TColor pCorBorda,
                                TColor pCorInterna) {
  if (TFerramenta* f = Localizar(pIDFerramenta)) {
    f->PosIcone = pPosIcone;
    f->Bordas = pBordas;
    f->CorBorda = pCorBorda;
    f->CorInterna = pCorInterna;
    AtualizarTela();
  }
}

void TBar::LimparConteudo() {
  EmEdicao(*this, [&] { Ferramentas.clear(); });
}

int TBar::ContaFerramentasVisiveis() const {
  return int(std::count_if(Ferramentas.begin(), Ferramentas.end(), [](const TFerramenta& f) { return !f.Oculto; }));
}

bool TBar::IsFerramentaVisivel(const std::string& pIDFerramenta) const {
  const int n = ProcurarFerramenta(pIDFerramenta);
  return n >= 0 && !Ferramentas[n].Oculto;
}

bool TBar::IsFerramentaAtiva(const std::string& pIDFerramenta) const {
  const int n = ProcurarFerramenta(pIDFerramenta);
  return n >= 0 && Ferramentas[n].Ativo;
}

bool TBar::IsFerramentaSelecionada(const std::string& pIDFerramenta) const {
  const int n = ProcurarFerramenta(pIDFerramenta);
  return n >= 0 && Ferramentas[n].Selecionada;
}

// Selection.

void TBar::SelecionarFerramenta(const std::string& pIDFerramenta) {
  const int n = ProcurarFerramenta(pIDFerramenta);
  if (n >= 0) SelecionarFerramenta(n);
}

void TBar::SelecionarFerramenta(int pnFerramenta) {
  // Selecionar reads Ferramentas[n] before any check of its own, so its callers must pass a valid
  // index.
  if (IndiceValido(pnFerramenta)) Selecionar(pnFerramenta, std::nullopt);
}

void TBar::SelecionarFerramenta(const std::string& pIDFerramenta, bool pValor) {
  const int n = ProcurarFerramenta(pIDFerramenta);
  if (n >= 0) SelecionarFerramenta(n, pValor);
}

void TBar::SelecionarFerramenta(int pnFerramenta, bool pValor) {
  // Returning before the events lets a handler set a tool to the state it already has without
  // starting another round of events.
  if (!IndiceValido(pnFerramenta) || Ferramentas[pnFerramenta].Selecionada == pValor) return;
  Selecionar(pnFerramenta, pValor);
}

// Without a value a click toggles: a second click deselects only a tool that permits it. The
// events may change the bar (a holder may clear it), so the tool is looked at again after each
// of them and its ID is passed as a copy.
void TBar::Selecionar(int n, std::optional<bool> pValor) {
  const std::string id = Ferramentas[n].ID;
  Disparar(fOnBeforeSelecionarItem, fID, id);
  // The index is tested again because the handler just called may have removed tools.
  if (IndiceValido(n) && Setup.PermitirSelecao && Ferramentas[n].Selecionavel) {
    // Read before DeSelecionar, which clears the mark. Read afterwards it would be false in single
    // selection, and a second click could never deselect.
    const bool estava = Ferramentas[n].Selecionada;
    if (!Setup.Multiplicidade) DeSelecionar();
    // Without pValor, a selected tool that permits deselecting becomes false; a selected tool that
    // does not permit it, or an unselected one, becomes true.
    Ferramentas[n].Selecionada = pValor.value_or(!(Ferramentas[n].PermitirDesselecionar && estava));
    AtualizarTela();
  }
  // Raised even when nothing was marked, so a bar without selection works as a row of plain
  // buttons.
  Disparar(fOnAfterSelecionarItem, fID, id);
  if (Setup.PermitirDrag) imgMoldura->BeginDrag(true);
}

// Raises no selection event, and also forgets the tool under the mouse, so the hint is off until
// the next mouse move.
void TBar::DeSelecionar() {
  for (TFerramenta& f : Ferramentas) f.Selecionada = false;
  LimparItemNoMouse();
  AtualizarTela();
}

void TBar::LimparItemNoMouse() {
  ItemSelecionado = -1;
  imgMoldura->SetShowHint(false);
  Refresh();
}

// Mouse and state handlers.

void TBar::MouseDown(platform::TObject*, TMouseButton, TShiftState, int X, int Y) {
  if (!AceitaMouse()) return;
  const int n = ItemNaPosicao(X, Y);
  // The button is not looked at, so any of them selects. The click goes on by ID, which means the
  // first tool with that ID is the one selected.
  if (n >= 0 && Ferramentas[n].Ativo) SelecionarFerramenta(Ferramentas[n].ID);
}

// Hints show exactly while a tool is under the mouse.
void TBar::MouseMove(platform::TObject*, TShiftState, int X, int Y) {
  if (!AceitaMouse()) return;
  ItemSelecionado = ItemNaPosicao(X, Y);
  if (ItemSelecionado >= 0) {
    const TFerramenta& f = Ferramentas[ItemSelecionado];
    imgMoldura->SetHint(f.Ativo ? f.Texto : f.TextoInativo);
  }
  imgMoldura->SetShowHint(ItemSelecionado >= 0);
  AtualizarTela();
}

void TBar::MouseSaiu() {
  if (AceitaMouse()) LimparItemNoMouse();
}

void TBar::BarAtivada(bool pValor) {
  // Overwrites the state of each tool, so after switching the bar off and on all tools are active.
  // Tools that should stay inactive need AtivarFerramenta again.
  for (TFerramenta& f : Ferramentas) f.Ativo = pValor;
  Refresh();
}

void TBar::EditandoMudou(bool pValor) {
  // Only the end of a batch lays the bar out; its start needs no work.
  if (!pValor) Arranjar();
}

// Pop-up placement.

void TBar::Exibir(int pPosX, int pPosY, int pMinX, int pMaxX, int pMinY, int pMaxY) {
  // With limits 0 to 1000, a width of 120 and pPosX 950, the left edge becomes min(950, 875) =
  // 875. With pMaxX 100 the inner result is at most -25, and the outer max lifts it to 5.
  const int esquerda = std::max(std::min(pPosX, pMaxX - Largura() - 5), pMinX + 5);
  const int topo = std::max(std::min(pPosY, pMaxY - Altura() - 5), pMinY + 5);
  Posiciona(esquerda, topo, -1, -1);
  Mostrar();
}

void TBar::ClickFlutuante(int pPosX, int pPosY, int pMinX, int pMaxX, int pMinY, int pMaxY) {
  if (Visivel()) {
    Ocultar();
    return;
  }
  Ocultar();
  Exibir(pPosX, pPosY, pMinX, pMaxX, pMinY, pMaxY);
}

// Redraws with the present positions; the layout is not computed again.
void TBar::RePintarPaineisInternos() { AtualizarTela(); }

// Properties.

void TBar::SetPermitirDrag(bool pValor) {
  if (pValor == Setup.PermitirDrag) return;
  Setup.PermitirDrag = pValor;
  AtualizarTela();
}

void TBar::SetLinhaCentral_Cor(TColor pValor) {
  // An unchanged value returns early and saves a repaint.
  if (pValor == fLinhaCentral_Cor) return;
  fLinhaCentral_Cor = pValor;
  AtualizarTela();
}

void TBar::SetLinhaCentral_Solida(bool pValor) {
  if (pValor == fLinhaCentral_Solida) return;
  fLinhaCentral_Solida = pValor;
  AtualizarTela();
}
