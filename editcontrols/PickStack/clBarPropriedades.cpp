/*
 * Each tool shares its index with one entry of Propriedades_, and that index links selecting,
 * drawing and editing. Tools are added first and then given a record by ModificarPropriedade. The
 * hooks set in the constructor let TBar call back: a selection reaches AntesDeSelecionar, which
 * reports it and passes a tool with a record to ExibirPropriedade. That builds an editor over the
 * option window, so a window must have been registered through AdicionarJanela. A confirmed edit
 * comes back through EdicaoRealizada, which refills the tool's array from the editor's text and
 * raises the change events.
 */
#include "editcontrols/PickStack/clBarPropriedades.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/controls/unitImagens.h"

using namespace platform;

namespace PickStack {

namespace {
// Turns the two-argument copy routines into a function that returns its result, so a copy can be
// used inside an initialiser or an Append call. The target handed to pCopiar is a freshly
// constructed R.
template <class R>
R Copia(const R& pOrigem, void (*pCopiar)(const R&, R&)) {
  R copia;
  pCopiar(pOrigem, copia);
  return copia;
}

// TColor holds red in its low byte, so 0x7D00FF reads as blue 0x7D (125), green 0 and red 0xFF.
// DesenharItem passes it as the see-through colour of tool icons.
constexpr TColor kCorTransparente = 0x7D00FF;  // RGB(255, 0, 125)
constexpr TColor kCorFoco = 0x808080;

// How each record kind is opened in the editor: the index's four texts, the record's qualified
// type name, the entry's ID and the entry text's prefix.
struct TAbertura {
  const char* Indice;
  const char* TextoIndice;
  const char* Classe;
  const char* Entrada;
  const char* Texto;
};
// The result points to static data, so callers may keep it and must not delete it. Kinds other
// than the three records give nullptr, which makes ExibirPropriedade return before it closes the
// current editor.
const TAbertura* AberturaDe(TPropriedadeTipo pTipo) {
  static const TAbertura eixo{"Eixo", "Eixo", "tpGrafico.TEixo", "Eixo0", "Eixo "};
  static const TAbertura formatacao{"Formatacao", "Formatacao", "tpGrafico.TFormatacao", "Formatacao0",
                                    "Formatacao "};
  static const TAbertura serie{"Serie", "Série", "tpGrafico.TSerie", "Serie0", "Serie "};
  switch (pTipo) {
    case prEixo: return &eixo;
    case prFormatacao: return &formatacao;
    case prSerie: return &serie;
    default: return nullptr;
  }
}
}  // namespace

TClass TBarPropriedades::ClassInfo() {
  using C = TBarPropriedades;
  static const TClassInfo info = rtti::Classe<C, TBar>("TBarPropriedades")
                                     .Publicar("OnPropriedadeExibida", &C::fOnPropriedadeExibida)
                                     .Publicar("OnMarcarBoxSelecionado", &C::fOnMarcarBoxSelecionado)
                                     .Publicar("OnSelecionarFerramenta", &C::fOnSelecionarFerramenta)
                                     .Publicar("OnMudouPropriedade", &C::fOnMudouPropriedade)
                                     .Publicar("OnMudouPropriedades", &C::fOnMudouPropriedades)
                                     .Publicar("OnCancelar", &C::fOnCancelar)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Montar();
  return &info;
}

TBarPropriedades::TBarPropriedades(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TBar(pParente, pLeft, pTop, pLargura, pAltura) {
  // These hooks capture this and are how TBar reaches the private methods. The width and drawing
  // hooks receive a tool index into Ferramentas.
  fOnBeforeSelecionarItem = [this](const std::string& pID, const std::string& pIDItem) {
    AntesDeSelecionar(pID, pIDItem);
  };
  fOnDesenharItemEspecial = [this](int n) { DesenharItem(n); };
  fOnCalcularLarguraItemEspecial = [this](int n) { return CalcularLarguraItem(n); };
  // In the VerticalEspecial layout DesenharItem draws the focus frame with its tool. The other
  // layouts do not rely on that, so the frame is drawn here with the whole bar.
  fOnDesenharBar = [this] {
    if (Setup.Orientacao != TOrientacao::VerticalEspecial) DesenharFoco();
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (TintEditorPropriedade* editor = Editor()) editor->setTravado(pValor);
  };
  // The handler already in place is kept and called after fOnClicado. Replacing it outright would
  // lose the bar's own response to a mouse press.
  auto cliqueDaBarra = fOnMouseDown;
  fOnMouseDown = [this, cliqueDaBarra](platform::TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    if (fOnClicado) fOnClicado();
    cliqueDaBarra(s, b, sh, x, y);
  };
  ConfigurarArranjo(TOrientacao::VerticalEspecial, false);
}

// The window's handlers are cleared only when the owner's variable still holds the window that was
// connected. JanelaConectada itself is only compared and not followed, since the owner may have
// replaced that window meanwhile.
TBarPropriedades::~TBarPropriedades() {
  BeforeDestruction();
  LimparConteudo();
  // The option window outlives the bar: its handlers must not lead to a freed bar.
  if (TControleBase* janela = JanelaOpcao(); janela && janela == JanelaConectada) {
    janela->fOnTamanhoModificado = nullptr;
    janela->fOnOcultado = nullptr;
  }
}

// Records and focus are dropped together with the tools, because both are tied to tool indexes
// that stop being valid here.
void TBarPropriedades::LimparConteudo() {
  Propriedades_.clear();
  fFerramentaFocada = -1;
  TBar::LimparConteudo();
}

void TBarPropriedades::AdicionarJanela(void* poControle) { poControleBase = poControle; }

// The owner's variable is read again at each call, so a window created or replaced after
// AdicionarJanela is still found. That variable must outlive the bar, as the destructor reads it
// too.
TControleBase* TBarPropriedades::JanelaOpcao() const {
  return poControleBase ? *static_cast<TControleBase**>(poControleBase) : nullptr;
}

void TBarPropriedades::AdicionarFerramenta(const std::string& pIDFerramenta, const std::string& pTexto, int pLargura,
                                           int pAltura) {
  // The duplicate test must come before emplace_back. An extra record without a tool would shift
  // the pairing of every tool added afterwards.
  if (ProcurarFerramenta(pIDFerramenta) >= 0) return;
  Propriedades_.emplace_back();
  TBar::AdicionarFerramenta(pIDFerramenta, pTexto, pLargura, pAltura);
}

void TBarPropriedades::ModificarPropriedade(const std::string& pIDFerramenta, TGraficoAcao pParametro,
                                            const void* pValor) {
  const int n = ProcurarFerramenta(pIDFerramenta);
  if (n < 0 || n >= int(Propriedades_.size())) return;
  const bool comRecord = pParametro == stEixo || pParametro == stSerie || pParametro == stFormatacao;
  if (comRecord && !pValor) return;
  TPropriedade& p = Propriedades_[n];
  // SubTipo changes with every code, but Tipo only with the three record codes. A tool given
  // stEixo and then some other code keeps its axis and stays prEixo, while later edits are
  // reported with the newer code.
  p.SubTipo = pParametro;
  switch (pParametro) {
    case stEixo:
      p.Tipo = prEixo;
      // The array is replaced by one holding a single copy, so the caller's record may go away
      // after the call. Arrays of a previous kind are left as they are; Tipo decides which one is
      // read.
      p.Eixo = TVetorEixo{Copia(*static_cast<const TEixo*>(pValor), &CopiarEixo)};
      break;
    case stSerie:
      p.Tipo = prSerie;
      p.Serie = TVetorSerie{Copia(*static_cast<const TSerie*>(pValor), &CopiarSerie)};
      break;
    case stFormatacao:
      p.Tipo = prFormatacao;
      p.Formatacao = TVetorFormatacao{Copia(*static_cast<const TFormatacao*>(pValor), &CopiarFormatacao)};
      break;
    default: break;
  }
  ReDesenhar();
}

void TBarPropriedades::AntesDeSelecionar(const std::string& pID, const std::string& pIDItem) {
  // The event runs before the tool is looked up, so records or tools changed by its handler are
  // what the code below sees.
  if (fOnSelecionarFerramenta) fOnSelecionarFerramenta(pID, pIDItem);
  const int n = ProcurarFerramenta(pIDItem);
  if (n >= 0 && n < int(Propriedades_.size()) && Propriedades_[n].Tipo != prNulo) ExibirPropriedade(n);
}

// Opening the record of tool n in a new editor on the option window.
void TBarPropriedades::ExibirPropriedade(int n) {
  TControleBase* janela = JanelaOpcao();
  const TAbertura* abertura = AberturaDe(Propriedades_[n].Tipo);
  if (!janela || !abertura) return;
  // The open editor is closed before a new one is made, which stores its split position in time
  // for CriarEditorPropriedade to apply it.
  OcultarJanelaEdicao();
  if (!CriarEditorPropriedade(*janela)) return;
  nItemEditado = n;

  const TPropriedade& p = Propriedades_[n];
  // The caption number counts tools of the same kind up to n. With kinds axis, series, axis and n
  // = 2, k becomes 2 and the entry reads "Eixo 2". The entry ID stays "Eixo0", because the editor
  // holds just one record.
  int k = 0;
  for (int i = 0; i <= n; ++i)
    if (Propriedades_[i].Tipo == p.Tipo) ++k;
  const void* record = p.Tipo == prEixo ? static_cast<const void*>(&p.Eixo[0])
                       : p.Tipo == prSerie ? static_cast<const void*>(&p.Serie[0])
                                           : static_cast<const void*>(&p.Formatacao[0]);
  TintEditorPropriedade& editor = *Editor();
  editor.ConfiguraIndice(abertura->Indice, abertura->TextoIndice, abertura->Indice, abertura->TextoIndice);
  editor.EditarPropriedade(record, abertura->Classe,
                           TVetorStr{std::string(abertura->Indice) + "#" + abertura->Entrada});
  editor.ModificarPropriedadeTexto(abertura->Entrada, abertura->Texto + std::to_string(k));

  RePosicionarEditorPropriedade();
  // The handlers stay on the window after the editor closes. Both methods they call return at once
  // when no editor is open.
  janela->fOnTamanhoModificado = [this] { RePosicionarEditorPropriedade(); };
  janela->fOnOcultado = [this] { OcultarJanelaEdicao(); };
  JanelaConectada = janela;
  editor.Mostrar();
  if (fOnPropriedadeExibida) fOnPropriedadeExibida();
}

bool TBarPropriedades::CriarEditorPropriedade(TControleBase& pJanela) {
  try {
    EditorPropriedade = std::make_unique<TEditorPropriedadeDll>(pJanela.Janela(), 0, 0, 0, 0);
  } catch (const EDllLoadError&) {
    return false;  // the loader has told the user; no record is opened
  }
  TintEditorPropriedade& editor = *Editor();
  editor.setParente(pJanela.Janela());
  editor.setCorFundo(clSilver);
  editor.setCorBorda(clSilver);
  editor.setMargem(0, 0, 0, 0);
  editor.setDelayChange(true);
  editor.ConfigurarEstilo(epVertical);
  // -1.0 means no split has been remembered yet, so the first editor keeps its own position.
  if (EditorLastSplitPosition != -1.0) editor.SetPosicaoSplitPropriedades(EditorLastSplitPosition);
  // The event handlers are looked up when the editor raises an event, not now, so they may be
  // assigned or changed while it is open. Without a handler for special values, the current text
  // goes back unchanged.
  editor.fOnEdicaoRealizada = [this] { EdicaoRealizada(); };
  editor.fOnEdicaoCancelada = [this] {
    if (fOnCancelar) fOnCancelar();
  };
  editor.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
  };
  return true;
}

void TBarPropriedades::RePosicionarEditorPropriedade() {
  TintEditorPropriedade* editor = Editor();
  TControleBase* janela = JanelaOpcao();
  if (editor && janela) editor->Posiciona(janela->XUtil(), janela->YUtil(), janela->LarguraUtil(), janela->AlturaUtil());
}

void TBarPropriedades::OcultarJanelaEdicao() {
  TintEditorPropriedade* editor = Editor();
  if (!editor) return;
  try {
    // The split must be read before reset() destroys the editor.
    EditorLastSplitPosition = editor->GetPosicaoSplitPropriedades();
  } catch (const std::exception&) {
    // An editor that cannot say its split keeps the one remembered before.
  }
  EditorPropriedade.reset();
}

void TBarPropriedades::EdicaoRealizada() {
  TintEditorPropriedade* editor = Editor();
  // The index is checked again because the tools may have been cleared while the editor was open.
  if (!editor || nItemEditado < 0 || nItemEditado >= int(Propriedades_.size())) return;
  const TVetorStr linhas = editor->ExportarPropriedade(0);
  TPropriedade& p = Propriedades_[nItemEditado];
  const std::string& ferramenta = Ferramentas[nItemEditado].ID;
  void* record = nullptr;
  bool lido = true;
  switch (p.Tipo) {
    case prEixo:
      TMegaValue("tpGrafico.TEixo").ImportarArray(p.Eixo, linhas);
      // An import that yields no element leaves record null, and the event then carries a null
      // pValor. Otherwise the pointer leads into the tool's own array, not to a copy.
      if (p.Eixo.Length() > 0) record = &p.Eixo[0];
      break;
    case prFormatacao:
      TMegaValue("tpGrafico.TFormatacao").ImportarArray(p.Formatacao, linhas);
      if (p.Formatacao.Length() > 0) record = &p.Formatacao[0];
      break;
    case prSerie:
      TMegaValue("tpGrafico.TSerie").ImportarArray(p.Serie, linhas);
      if (p.Serie.Length() > 0) record = &p.Serie[0];
      break;
    default: lido = false; break;
  }
  if (lido && fOnMudouPropriedade) fOnMudouPropriedade(ID(), ferramenta, p.SubTipo, record);
  if (fOnMudouPropriedades) fOnMudouPropriedades(ID(), ferramenta, GetSetupData());
  ReDesenhar();
}

TSetupData TBarPropriedades::GetSetupData() const {
  TSetupData setup;
  // Tools without a record add nothing, so positions in the result are not tool indexes. Tools
  // carrying axis, nothing, series and axis give two Eixos and one Series.
  for (const TPropriedade& p : Propriedades_) {
    if (p.Tipo == prEixo && p.Eixo.Length() > 0) setup.Eixos.Append(Copia(p.Eixo[0], &CopiarEixo));
    if (p.Tipo == prFormatacao && p.Formatacao.Length() > 0) setup.Formatacao.Append(Copia(p.Formatacao[0], &CopiarFormatacao));
    if (p.Tipo == prSerie && p.Serie.Length() > 0) setup.Series.Append(Copia(p.Serie[0], &CopiarSerie));
  }
  return setup;
}

// Drawing of the tools as a list.

int TBarPropriedades::CalcularLarguraItem(int n) {
  const TFerramenta& f = Ferramentas[n];
  // The closing 5 leaves space beside the text, on top of the tool's real width and the bar's
  // useful left edge.
  return XUtil() + f.LarguraReal + LarguraTexto(f.Texto) + 5;
}

void TBarPropriedades::DesenharItem(int n) {
  TCanvas& tela = *Tela();
  const TFerramenta& f = Ferramentas[n];
  // Dividing by 2.0 keeps the half pixel until Round. With y = 20 and a plotted height of 24 the
  // centre is 32, and an icon 16 high then starts at 24.
  const int yc = int(Round(f.y + f.AlturaPlotada / 2.0));
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Pen.SetColor(LinhaCentral_Cor());
  DesenharLinha(tela, 0, yc, f.x, yc, !LinhaCentral_Solida());

  int xt = f.x + 5;
  if (f.Icone && !f.Icone->Empty()) {
    tela.Brush.SetStyle(bsSolid);
    const int yIcone = int(Round(f.y + f.AlturaPlotada / 2.0 - f.Icone->Height() / 2.0));
    DesenharBitmapTransparente(tela, *f.Icone, kCorTransparente, xt, yIcone);
    // The text starts 5 pixels after the icon, or at the icon's place when there is none. For f.x
    // = 30 and an icon 16 wide, xt goes from 35 to 56.
    xt += f.Icone->Width() + 5;
  }
  tela.Brush.SetStyle(bsClear);
  tela.Font.SetColor(CorTexto);
  const int yTexto = int(Round(f.y + f.AlturaPlotada / 2.0 - tela.TextHeight(f.Texto) / 2.0));
  tela.TextRect(TRect{xt, f.y, f.x + f.LarguraPlotada, f.y + f.AlturaPlotada}, xt, yTexto, f.Texto);

  // The reported band is 4 pixels shorter at each end: a tool at y = 20 with height 24 reports 24
  // to 40. It is raised from painting, so it is repeated at each repaint of a selected tool.
  if (f.Selecionada && fOnMarcarBoxSelecionado) fOnMarcarBoxSelecionado(f.y + 4, f.y + f.AlturaPlotada - 4, true);
  if (n == fFerramentaFocada) DesenharFoco();
}

void TBarPropriedades::SetFerramentaFocada(int n) {
  // An index outside the list counts as no focus. It is normalised before the comparison, so
  // clearing an already empty focus does not repaint.
  if (n < -1 || n >= int(Ferramentas.size())) n = -1;
  if (n == fFerramentaFocada) return;
  fFerramentaFocada = n;
  Refresh();
}

// The keyboard's tool: a dotted frame round it.
void TBarPropriedades::DesenharFoco() {
  if (fFerramentaFocada < 0 || fFerramentaFocada >= int(Ferramentas.size())) return;
  const TFerramenta& f = Ferramentas[fFerramentaFocada];
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(kCorFoco);
  // The frame lies inside the tool's plotted area. For f.x = 10 and a plotted width of 100, its
  // sides are at 11 and 109.
  const int x1 = f.x + 1, y1 = f.y, x2 = f.x + f.LarguraPlotada - 1, y2 = f.y + f.AlturaPlotada - 1;
  DesenharLinha(tela, x1, y1, x2, y1, true);
  DesenharLinha(tela, x1, y2, x2, y2, true);
  DesenharLinha(tela, x1, y1, x1, y2, true);
  DesenharLinha(tela, x2, y1, x2, y2 + 1, true);
}

}  // namespace PickStack
