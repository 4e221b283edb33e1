/*
 * Builds the two-column grid and keeps it consistent: it creates the caption column, the box
 * array, the scroll panel and the mosaic, wires their events to the grid's own, adds rows and
 * passes settings on to the boxes. A new row goes to the array first, is then addressed by its
 * index while it gets the grid's look, options and value, and is placed last by Reposicionar.
 * Setters that move something end in a layout, while those that only change the look of the
 * captions end in a repaint. The states Ativado, Editando and Travado arrive through handlers set
 * in the constructor, which spread them over the mosaic and the boxes.
 */
#include "propertyeditor/grid/clGridCaixas.h"

#include <algorithm>

#include "framework/tpGrafico.h"
#include "panels/contracts/intMosaico.h"
#include "panels/contracts/intScrollPanel.h"
#include "platform/Canvas.h"
#include "propertyeditor/grid/unitRegrasEdicao.h"

namespace {
constexpr platform::TColor kCorTextoDescricao = 0x444444;  // RGB(68, 68, 68)
constexpr int kTamanhoFonte = 8;
// The boxes' highlighted border and focused background.
constexpr platform::TColor kCorBordaIluminado = 0xD77800;
constexpr platform::TColor kCorFundoFocused = 0xCDBA96;
}  // namespace

// The handlers dereference the parts only when raised, so they can be assigned first, but none of
// them may be raised before CriarMosaico is done. The creation order is fixed: the boxes need the
// window of CampoDireito, the scroll panel takes that column, and the mosaic takes CampoEsquerdo
// and the scroll panel.
TGridCaixas::TGridCaixas(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnBeforeMostrar = [this] {
    Refresh();
    CampoEsquerdo->Refresh();
    CampoDireito->Refresh();
  };
  fOnTamanhoModificado = [this] { Reposicionar(); };
  fOnCoresModificadas = [this] {
    Mosaico->DllMosaico->setCorFundo(CorFundo());
    for (TControleBase* campo : {CampoEsquerdo, CampoDireito}) {
      campo->SetCorFundo(CorFundo());
      campo->SetCorBorda(CorFundo());
    }
    AtualizarTelas();
  };
  fOnDesenharComplemento = [this] {
    CampoEsquerdo->ReDesenhar();
    Mosaico->DllMosaico->ReDesenhar();
  };
  fOnAtivado = [this](bool pValor) { EstadoAtivado(pValor); };
  fOnEditando = [this](bool pValor) { EstadoEditando(pValor); };
  fOnTravarConteudo = [this](bool pValor) { EstadoTravado(pValor); };

  CriarColunas();
  SetFonteSize(kTamanhoFonte);  // the grid's font text, which every box receives
  CriarControles();
  CriarScrollPanel();
  CriarMosaico();
}

// The rows go first, while Mosaico and Controles still exist, because LimparCaixas switches
// Editando and EstadoEditando uses both. Controles is deleted before CampoDireito, in whose window
// its boxes were created.
TGridCaixas::~TGridCaixas() {
  BeforeDestruction();
  LimparCaixas();
  delete std::exchange(Controles, nullptr);
  // The scroll panel and the mosaic read the columns through these variables: nulled, they
  // leave them alone.
  delete std::exchange(CampoEsquerdo, nullptr);
  delete std::exchange(CampoDireito, nullptr);
  ScrollPanel.reset();
  Mosaico.reset();
}

// Both columns start with no size; the mosaic and the scroll panel give them their places later.
void TGridCaixas::CriarColunas() {
  CampoEsquerdo = new TControleBase(Janela(), 0, 0, 0, 0);
  CampoEsquerdo->SetCorFundo(CorFundo());
  CampoEsquerdo->SetCorBorda(CorFundo());
  CampoEsquerdo->Tela()->Font.SetColor(kCorTextoDescricao);
  CampoEsquerdo->SetFonteSize(kTamanhoFonte);
  // Reads the canvas font back, so it must come after the colour and the size are set, or the
  // stored font text would lack them.
  CampoEsquerdo->SetFonte(ExtrairFonte(CampoEsquerdo->Tela()->Font));  // the caption colour in the font text
  CampoEsquerdo->fOnMouseWheelUp = [this] { RodaParaCima(); };
  CampoEsquerdo->fOnMouseWheelDown = [this] { RodaParaBaixo(); };
  CampoEsquerdo->fOnDesenharComplemento = [this] { DesenharDescricoes(); };

  CampoDireito = new TControleBase(Janela(), 0, 0, 0, 0);
  CampoDireito->SetCorFundo(CorFundo());
  CampoDireito->SetCorBorda(CorFundo());
  // The boxes are placed from the column's paint event, so a redraw of the right column also puts
  // them in their places.
  CampoDireito->fOnDesenharComplemento = [this] { PosicionarCaixas(); };
  // The caption column lies outside the scroll panel, so a scroll on the right needs a new layout
  // for the captions to stay beside their boxes.
  CampoDireito->fOnDeslocadoVertical = [this](int) { Reposicionar(); };
  CampoDireito->fOnDeslocadoHorizontal = [this](int) { Reposicionar(); };
  CampoDireito->fOnTamanhoModificado = [this] { Reposicionar(); };
  // The steps follow the initial row height and gap only: set here once.
  CampoDireito->SetSmallVerticalChange(fAlturaControles + fGapVertical);
  // With the initial height 23 and gap 4 the small step is 27 pixels, one row with its gap, and
  // the large step 108, four rows.
  CampoDireito->SetLargeVerticalChange(4 * CampoDireito->SmallVerticalChange());
  // No border lines (the base control's default): the boxes start at the column's corner, the
  // first GapInicial below its top; 10 pixels stay free on the right.
  CampoDireito->SetBordas(false);
  CampoDireito->SetMargemEsquerda(0);
  CampoDireito->SetMargemDireita(10);
}

void TGridCaixas::CriarControles() {
  Controles = new TArrayGlobalEdit(CampoDireito->Janela());
  // Assigned before the first row exists, because a box receives the wheel handlers only at the
  // moment it is added.
  Controles->fOnMouseWheelUp = [this] { RodaParaCima(); };
  Controles->fOnMouseWheelDown = [this] { RodaParaBaixo(); };
  Controles->fOnEnter = [this](const std::string& pIDItem) { MostrarCaixa(pIDItem); };
  Controles->fOnErrorEspecial = [this](const std::string& pIDItem, const std::string& pValorAtual) {
    return fOnErrorEspecial ? fOnErrorEspecial(pIDItem, pValorAtual) : false;
  };
  Controles->fOnModificado = [this](const std::string& pIDItem) {
    if (!Editando() && fOnModificado) fOnModificado(pIDItem);
  };
  Controles->fOnKeyDown = [this](int pTecla) {
    // ItemDaTecla is valid only during this relay. A negative GetKeyState means that Shift is
    // held: on row 3, Tab passes (3, false) and Shift+Tab (3, true). The client's handler runs
    // afterwards, so it sees the key once the focus step is done.
    if (pTecla == platform::VK_TAB) Tabular(Controles->ItemDaTecla(), platform::GetKeyState(platform::VK_SHIFT) < 0);
    if (fOnKeyDown) fOnKeyDown(pTecla);
  };
  // Unassigned, the box keeps its current value.
  Controles->fOnEditarEspecial = [this](const std::string& pIDItem, const std::string& pValorAtual) {
    return fOnEditarEspecial ? fOnEditarEspecial(pIDItem, pValorAtual) : pValorAtual;
  };
  Controles->fOnDrawIteriorCustomizado = [this](const std::string& pIDItem, platform::TCanvas& pDC, platform::TRect pR,
                                                const std::string& pTexto) {
    if (fOnDrawIteriorCustomizado) fOnDrawIteriorCustomizado(pIDItem, pDC, pR, pTexto);
  };
  Controles->fOnDrawDropItemCustomizado = [this](const std::string& pIDItem, platform::TCanvas& pDC, platform::TRect pR,
                                                 const std::string& pTexto, unsigned pState) {
    if (fOnDrawDropItemCustomizado) fOnDrawDropItemCustomizado(pIDItem, pDC, pR, pTexto, pState);
  };
  Controles->fOnAlteradoByRegra = [this] {
    // Rules can hide rows or join two on one line, which changes the total height, so the range is
    // renewed even while Editando holds back the client's event.
    AjustarCapacidade();
    if (!Editando() && !Encerrando && fOnAlteradoByRegra) fOnAlteradoByRegra();
  };
}

void TGridCaixas::CriarScrollPanel() {
  ScrollPanel = std::make_unique<TScrollPanelDll>(Parente(), 0, 0, 0, 0);
  TintScrollPanel& painel = *ScrollPanel->DllScrollPanel;
  painel.fOnMouseWheelUp = [this] { RodaParaCima(); };
  painel.fOnMouseWheelDown = [this] { RodaParaBaixo(); };
  painel.Preparar();
  // The grid alone scrolls for the wheel, so a notch anywhere in the right column moves it by
  // one step (the panel would move its bar and then raise the event that moves it again).
  painel.setAutoScrollVerticalMouse(THookScrollBarCondition::hkNoProcess);
  painel.setMargem(0, 0, 0, 0);
  painel.setBordas(false);
  painel.AdicionarCampo(&CampoDireito, caControle);
}

void TGridCaixas::CriarMosaico() {
  Mosaico = std::make_unique<TMosaicoDll>(Janela(), XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  TintMosaico& mosaico = *Mosaico->DllMosaico;
  mosaico.setCorFundo(CorFundo());
  mosaico.setCorBorda(CorFundo());
  mosaico.setMargem(0, 0, 0, 0);
  // The captions start with 0.7 of the usable width: of 400 pixels, 280 go to them and 120 to the
  // boxes.
  mosaico.AdicionarSplitV("V1", 0.7, sbMovel);
  mosaico.AdicionarCampo("Esquerdo", &CampoEsquerdo, caControle, "", "V1", "", "");
  mosaico.AdicionarCampo("Direito", &ScrollPanel->DllScrollPanel, caControleDll, "V1", "", "", "");
  mosaico.Mostrar();
}

// Repaints without placing any box; enough for colours and caption margins.
void TGridCaixas::AtualizarTelas() {
  ReDesenhar();
  CampoEsquerdo->ReDesenhar();
}

void TGridCaixas::RemoverFocus() { Controles->RemoverFocus(); }

// Editando is on while the boxes are freed, so no change event reaches the client and no layout
// runs over a half-emptied list. It is off on return: a client that fills the grid under Editando
// sets it after clearing.
void TGridCaixas::LimparCaixas() {
  SetEditando(true);
  Controles->LimparItens();
  SetEditando(false);
}

void TGridCaixas::LimparConteudo() {
  LimparCaixas();
  AjustarCapacidade();
}

void TGridCaixas::AdicionarRegrasEdicao(TCuboStr pRegrasEdicao) { Controles->AdicionarRegrasEdicao(pRegrasEdicao); }

void TGridCaixas::SubstituirRegrasEdicao(TCuboStr pRegrasEdicao) { Controles->SubstituirRegrasEdicao(pRegrasEdicao); }

// The client's rules come after the built-in ones and so see their result: if both give a
// "Descricao" for the same box, the client's caption stays. The set runs at once and skips rules
// whose target row does not exist yet, so the rows should be added before this call.
void TGridCaixas::AplicarRegrasEdicao(const std::string& pClasse) {
  TCuboStr regras = GerarRegrasEdicao(pClasse);
  if (fOnGetRegrasEdicao) AdicionarCuboStrToCuboStr(regras, fOnGetRegrasEdicao(pClasse));
  Controles->SubstituirRegrasEdicao(regras);
}

// The array only stores the flag; the layout makes it visible.
void TGridCaixas::setOculto(const std::string& pIDItem, bool pValor) {
  Controles->setOculto(pIDItem, pValor);
  Reposicionar();
}

bool TGridCaixas::AdicionarCaixa(const std::string& pIDItem, const std::string& pDescricao, TTipoEdit pTipo,
                                 platform::TAlignment pAlinhamento) {
  if (!Controles->AdicionarItem(pIDItem, pDescricao)) return false;
  // The new row is the last one. It is addressed by index because a look-up by ID answers the
  // first match, which for a repeated ID would be an older row.
  const int n = Controles->TotalItens() - 1;
  // Only a provisional place, the same corner for each new row; the layout gives the real one.
  Controles->PosicionaItem(n, CampoDireito->XUtil(), CampoDireito->YUtil(), CampoDireito->LarguraUtil(),
                           fAlturaControles);
  Controles->setTipo(n, pTipo);
  Controles->setFonte(n, Fonte());
  Controles->setDelayChange(n, fDelayChange);
  Controles->setAlignment(n, pAlinhamento);
  Controles->setVerticalAlignment(n, taVerticalCenter);
  Controles->setCorBordaIluminado(n, kCorBordaIluminado);
  Controles->setCorBordaIluminadoFocused(n, kCorBordaIluminado);
  Controles->setCorFundoFocused(n, kCorFundoFocused);
  return true;
}

bool TGridCaixas::AdicionarControle(const std::string& pIDItem, const std::string& pDescricao,
                                    const std::string& pValor, TTipoEdit pTipo, platform::TAlignment pAlinhamento) {
  return AdicionarControle(pIDItem, pDescricao, pValor, pTipo, pAlinhamento, nullptr);
}

bool TGridCaixas::AdicionarControle(const std::string& pIDItem, const std::string& pDescricao,
                                    const std::string& pValor, TTipoEdit pTipo, platform::TAlignment pAlinhamento,
                                    const rtti::TTypeInfo* pClasse) {
  if (!AdicionarCaixa(pIDItem, pDescricao, pTipo, pAlinhamento)) return false;
  const int n = Controles->TotalItens() - 1;
  // The options must be in the box before the value, so that an enumeration's value meets a filled
  // list.
  if (pClasse) Controles->setClasse(n, pClasse);
  Controles->setValor(n, TVetorStr{pValor});
  // Has no effect while Editando is on, so 50 rows added that way cost one layout, done when
  // Editando is cleared.
  Reposicionar();
  return true;
}

// Properties.

void TGridCaixas::SetDelayChange(bool pValor) {
  // Kept in the field as well, since AdicionarCaixa gives it to rows added later.
  fDelayChange = pValor;
  for (int n = 0; n < Controles->TotalItens(); ++n) Controles->setDelayChange(n, pValor);
}

void TGridCaixas::SetGapInicial(int pValor) {
  if (pValor == fGapInicial) return;
  fGapInicial = pValor;
  Reposicionar();
}

void TGridCaixas::SetGapVertical(int pValor) {
  if (pValor == fGapVertical) return;
  fGapVertical = pValor;
  Reposicionar();
}

void TGridCaixas::SetAlturaControles(int pValor) {
  if (pValor == fAlturaControles) return;
  fAlturaControles = pValor;
  Reposicionar();
}

void TGridCaixas::SetMargemTextoEsquerda(int pValor) {
  if (pValor == fMargemTextoEsquerda) return;
  fMargemTextoEsquerda = pValor;
  AtualizarTelas();
}

void TGridCaixas::SetMargemTextoDireita(int pValor) {
  if (pValor == fMargemTextoDireita) return;
  fMargemTextoDireita = pValor;
  AtualizarTelas();
}

void TGridCaixas::SetPermitirMudarLarguraControles(bool pValor) {
  if (pValor == fPermitirMudarLarguraControles) return;
  fPermitirMudarLarguraControles = pValor;
  // The split is created movable, which matches the field's initial true, so the equality test
  // above holds from the first call.
  Mosaico->DllMosaico->ConfigurarSplit("V1", pValor ? sbMovel : sbFixo);
}

// Asked from the mosaic, with no copy in the grid, so a split moved by the user is reported where
// it now stands.
double TGridCaixas::LarguraControles() const { return Mosaico->DllMosaico->GetPosicaoSplit("V1"); }

void TGridCaixas::SetLarguraControles(double pValor) {
  if (pValor != LarguraControles()) Mosaico->DllMosaico->PosicionarSplit("V1", pValor);
}

void TGridCaixas::SetAutoSizeVertical(bool pValor) {
  if (pValor == fAutoSizeVertical) return;
  fAutoSizeVertical = pValor;
  AjustarCapacidade();
}

namespace {
void MudarCor(platform::TColor& pCampo, platform::TColor pValor, bool& pMudou) {
  pMudou = pCampo != pValor;
  pCampo = pValor;
}
}  // namespace

// Each use defines one setter by pasting the name: CorFundoListaEsquerda gives
// SetCorFundoListaEsquerda, which writes fCorFundoListaEsquerda and repaints only if the colour
// differs.
#define ORV_COR_GRID(Nome)                               \
  void TGridCaixas::Set##Nome(platform::TColor pValor) { \
    bool mudou = false;                                  \
    MudarCor(f##Nome, pValor, mudou);                    \
    if (mudou) AtualizarTelas();                         \
  }
ORV_COR_GRID(CorFundoListaEsquerda)
ORV_COR_GRID(CorBordaEsquerdaListaEsquerda)
ORV_COR_GRID(CorBordaDireitaListaEsquerda)
ORV_COR_GRID(CorBordaSuperiorListaEsquerda)
ORV_COR_GRID(CorBordaInferiorListaEsquerda)
ORV_COR_GRID(CorCampoEditSelecionado)
#undef ORV_COR_GRID

// States.

void TGridCaixas::EstadoAtivado(bool pValor) {
  // Resized to the rows, keeping what was stored; a row added since counts as enabled.
  const int total = Controles->TotalItens();
  // With 3 stored states and 5 rows, entries 0 to 2 are kept and 3 and 4 become true; with only 2
  // rows left, the third entry is dropped.
  const int guardados = std::min(ControlStatus.Length(), total);
  ControlStatus.SetLength(total);
  for (int n = guardados; n < total; ++n) ControlStatus[n] = true;
  for (int n = 0; n < total; ++n) {
    if (pValor) {
      Controles->setAtivado(n, ControlStatus[n]);
    } else {
      // Read before the box is switched off, so a box that was already disabled comes back
      // disabled. Disabling and enabling must alternate: a second disabling in a row would store
      // false for each box.
      ControlStatus[n] = Controles->getAtivado(n);
      Controles->setAtivado(n, false);
    }
  }
  Reposicionar();
}

void TGridCaixas::EstadoEditando(bool pValor) {
  Mosaico->DllMosaico->setEditando(pValor);
  for (int n = 0; n < Controles->TotalItens(); ++n) Controles->setEditando(n, pValor);
  // Clearing Editando ends here, with the one layout that was held back while it was on.
  Reposicionar();
}

// The boxes are disabled before the lock is set and enabled after it is lifted, so they are off
// while it changes. Ativado passes over boxes disabled by rule, so unlocking does not enable a box
// that "Desativar" switched off.
void TGridCaixas::EstadoTravado(bool pValor) {
  if (pValor) Controles->Ativado(false);
  Mosaico->DllMosaico->setTravado(pValor);
  for (int n = 0; n < Controles->TotalItens(); ++n) Controles->setTravado(n, pValor);
  if (!pValor) Controles->Ativado(true);
}
