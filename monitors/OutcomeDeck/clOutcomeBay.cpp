/*
 * Joins a list of results, an outputs area and an option editor into one station and keeps them in
 * step. A selection in the list arrives as a path joined by "#", which SelecionarItemInterno
 * splits to choose the tab and the item in the outputs. Opening a tool goes through
 * FerramentaSelecionada, which sets fExibindoOpcoes and, for the docked styles, makes room for the
 * editor in the layout; OcultarJanelaEdicao undoes this. PosicionarCampos derives the layout from
 * fExibindoOpcoes and fSetup, so both must be up to date before it runs. Several parts are
 * registered by the address of a pointer member, which fixes the order of destruction.
 */
#include "monitors/OutcomeDeck/clOutcomeBay.h"

#include "editcontrols/boxlist/intMixBoxList.h"
#include "framework/RttiRegistro.h"
#include "framework/controls/clBar.h"
#include "monitors/OutcomeDeck/clOutputs.h"
#include "panels/contracts/intMosaico.h"
#include "panels/contracts/intWithTitulo.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Library.h"

namespace OutcomeDeck {

namespace {
constexpr platform::TColor kPrata = 0xC0C0C0;
constexpr platform::TColor kCinza = 0x808080;
constexpr platform::TColor kScrollBar = static_cast<platform::TColor>(0xFF000000);  // clScrollBar
const char* const kIDsPadroes[] = {"Graficos", "Processo", "Historico"};
}  // namespace

TClass TOutcomeBay::ClassInfo() {
  using C = TOutcomeBay;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TOutcomeBay")
                                     .Publicar("OnGetColunas", &C::fOnGetColunas)
                                     .Publicar("OnGetColunasByTipo", &C::fOnGetColunasByTipo)
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Publicar("OnModificarGrafico", &C::fOnModificarGrafico)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Montar();
  return &info;
}

TOutcomeBay::TOutcomeBay(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  ConfiguraIdioma("DLLs\\OutcomeBay.DLL");
  // Kept as a member because its address goes to the list with each option bar, in
  // AdicionarGrafico and AdicionarSerie.
  fFonte = GerarFonte(7, "Arial", "", 0);

  // The result list.
  fOutcomeRoll = std::make_unique<TMixBoxListDll>(Janela(), 0, 0, 0, 0);
  TintMixBoxList& lista = *fOutcomeRoll->DllMixBoxList;
  lista.fOnItemSelecionado = [this](const std::string& pID, bool pSelecionado) {
    SelecionarItemInterno(pID, pSelecionado);
  };
  lista.fOnSelecionarFerramenta = [this](const std::string& pID, const std::string& pIDFerramenta) {
    FerramentaSelecionada(pID, pIDFerramenta);
  };
  lista.fOnPropriedadeExibida = [this] {
    // Only the floating style has a window of its own to show; its OnShow handler then sizes and
    // shows the editor inside it.
    if (fSetup == optFlutuante) fJanelaPropriedade->Show();
  };
  // The path without the list's own ID: ("Graficos", chart ID, ...) gives "Graficos" and the chart.
  lista.fOnMudouPropriedades = [this](const std::string& pID, const std::string&, const TSetupData& pSetupData) {
    // The list's own ID is partes[0]. "OutcomeRoll#Graficos#G1" gives three parts and passes on
    // "Graficos" and "G1"; a shorter path names no chart and is ignored.
    TVetorStr partes = TextoToVetorStr(pID, "#");
    if (partes.Length() < 3 || !fOnModificarGrafico) return;
    fOnModificarGrafico(partes[1], partes[2], pSetupData);
  };
  lista.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : std::string();
  };
  lista.setCorFundo(platform::clSilver);
  // SelecionarItemInterno accepts only paths whose first part is this ID, so the two strings have
  // to change together.
  lista.setID("OutcomeRoll");
  lista.ConfiguraIdioma("DLLs\\OutcomeRoll.DLL");
  lista.setEstilo(gsSubMenusAlinhadosIconesEspecial);
  lista.setMultiplicidade(true);
  lista.setMarcas(msExterno);
  lista.setFontStyles(platform::fsBold);
  lista.setSelecao(true);
  lista.setSelecaoInterna(true);
  lista.setDesselecionar(false);
  lista.setDesselecionarInterna(false);
  lista.setBordas(false);

  // The titled frame around the list.
  fWithTitulo = std::make_unique<TWithTituloDll>(Janela(), 0, 0, 0, 0);
  TintWithTitulo& moldura = *fWithTitulo->DllWithTitulo;
  moldura.AdicionarCampo(&fOutcomeRoll->DllMixBoxList, caControleDll);
  moldura.setHasBarraTitulo(true);
  moldura.ConfigurarTitulo("Resultados");
  moldura.setCorBorda(kCinza);

  // The outputs area.
  fOutputs = std::make_unique<TOutputs>(Janela(), pLeft, pTop, pLargura, pAltura);
  // Without a handler on the station, both column queries answer with an empty list.
  fOutputs->fOnGetColunas = [this] { return fOnGetColunas ? fOnGetColunas() : TVetorStr{}; };
  fOutputs->fOnGetColunasByTipo = [this](TGridSheetTipo pTipo) {
    return fOnGetColunasByTipo ? fOnGetColunasByTipo(pTipo) : TVetorStr{};
  };
  // The option editor is closed before the panes are rearranged or another tab is selected, so it
  // does not stay open beside outputs it no longer belongs to.
  fOutputs->fOnBeforeChangeArranjo = [this] { OcultarJanelaEdicao(); };
  fOutputs->fOnAbaBeforeSelecionar = [this](const std::string&) { OcultarJanelaEdicao(); };
  fOutputs->fOnTravarInterface = [this](bool pValor) { SetTravado(pValor); };
  fOutputs->fOnAtualizarProgresso = [this](double pValor) {
    if (fOnAtualizarProgresso) fOnAtualizarProgresso(pValor);
  };
  fOutputs->fOnAtualizarStatus = [this](const std::string& pTexto) {
    if (fOnAtualizarStatus) fOnAtualizarStatus(pTexto);
  };
  fOutputs->SetCorFundo(platform::clSilver);
  fOutputs->SetCorBorda(kPrata);

  // The layout.
  fMosaico = std::make_unique<TMosaicoDll>(Janela(), pLeft, pTop, pLargura, pAltura);
  TintMosaico& mosaico = *fMosaico->DllMosaico;
  // Leaves the left 15 percent of the width to the list. PosicionarCampos refers to this split in
  // each of its layouts, so "V1" is never removed.
  mosaico.AdicionarSplitV("V1", 0.15, sbMovel);
  mosaico.setCorFundo(platform::clSilver);
  mosaico.setCorBorda(kPrata);

  // A plain owning pointer, since the layout and the option bars take the address of the pointer
  // itself. The destructor deletes it.
  fJanelaEditor = new TControleBase(Janela(), 0, 0, 0, 0);
  fJanelaEditor->SetBordas(false);

  mosaico.AdicionarCampo("OutcomeRoll", &fWithTitulo->DllWithTitulo, caControleDll, "", "V1", "", "");
  // The layout wants the address of a TControleBase pointer, which the unique_ptr to TOutputs
  // cannot give; this second pointer refers to the same object and owns nothing.
  fOutputsControle = fOutputs.get();
  mosaico.AdicionarCampo("Output", &fOutputsControle, caControle, "V1", "", "", "");
  mosaico.Mostrar();

  fOnCoresModificadas = [this] {
    if (!fMosaico) return;
    fMosaico->DllMosaico->setCorFundo(CorFundo());
    fMosaico->DllMosaico->setCorBorda(CorFundo());
  };
  fOnTamanhoModificado = [this] {
    if (!fMosaico) return;
    PosicionarMosaico();
  };
  fOnBeforeMostrar = [this] {
    if (fMosaico) fMosaico->DllMosaico->Mostrar();
  };
  fOnDesenharComplemento = [this] {
    platform::TCanvas* pTela = Tela();
    if (!fWithTitulo || !pTela) return;
    TintWithTitulo& m = *fWithTitulo->DllWithTitulo;
    // The line lies just under the frame: with a top of 10 and a height of 300 it is drawn at y =
    // 310, across the frame's width.
    const int y = m.getSuperior() + m.getAltura();
    pTela->Pen.SetColor(kCinza);
    pTela->Pen.SetStyle(platform::psSolid);
    pTela->MoveTo(m.getEsquerda(), y);
    pTela->LineTo(m.getEsquerda() + m.getLargura(), y);
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (fMosaico) fMosaico->DllMosaico->setTravado(pValor);
  };
  fExibindoOpcoes = false;
  SetMargem(1);

  // The style bar on the list's title: where option editors open.
  fBarraControle = new TBar(Janela(), 0, 0, 0, 0);
  fBarraControle->fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDItem) {
    if (pIDItem == "optLateral") ConfigurarEstilo(optLateral);
    else if (pIDItem == "optAbaixo") ConfigurarEstilo(optAbaixo);
    else if (pIDItem == "optFlutuante") ConfigurarEstilo(optFlutuante);
  };
  fBarraControle->TamanhoX(false, -1);
  fBarraControle->TamanhoY(true, -1);
  fBarraControle->SetPermitirSelecao(true);
  fBarraControle->SetBordas(false);
  fBarraControle->SetBordaSuperior(true);
  fBarraControle->SetMargem(2);
  fBarraControle->SetMargemEsquerda(6);
  fBarraControle->SetCorFundo(kScrollBar);
  fBarraControle->SetCorBorda(kCinza);
  fBarraControle->SetCorBordaSuperior(kCinza);
  fBarraControle->AdicionarSetupDLL("DLLs\\GlyphVault.DLL", 15);
  // Matches the initial value of fSetup. The floating window does not exist yet at this point;
  // ConfigurarEstilo would use it for "optFlutuante", but not for this style.
  fBarraControle->SelecionarFerramenta("optLateral");
  moldura.AdicionarBarraControle(&fBarraControle);

  // The floating window of the option editor.
  fJanelaPropriedade = std::make_unique<TfrmResult>(platform::Application);
  fJanelaPropriedade->DoubleBuffered = true;
  fJanelaPropriedade->SetColor(0xFAFAFA);
  fJanelaPropriedade->SetBounds(0, 0, 350, 600);
  fJanelaPropriedade->SetText("Ajustar parâmetro");
  // Shared by OnResize and OnShow: fills the window's client area with the editor, but only while
  // the floating style is in force, because otherwise the layout decides the editor's place.
  auto ajustar = [this] {
    if (fJanelaEditor && fSetup == optFlutuante)
      fJanelaEditor->Posiciona(0, 0, fJanelaPropriedade->ClientWidth(), fJanelaPropriedade->ClientHeight());
  };
  fJanelaPropriedade->OnResize = [ajustar](platform::TObject*) { ajustar(); };
  fJanelaPropriedade->OnShow = [this, ajustar](platform::TObject*) {
    ajustar();
    if (fJanelaEditor) fJanelaEditor->Mostrar();
  };
  // Closing the window by hand must also end the option mode, so the handler goes on to
  // OcultarJanelaEdicao, which clears fExibindoOpcoes and the selected tools.
  fJanelaPropriedade->OnClose = [this](platform::TObject*, platform::TCloseAction&) {
    if (fJanelaEditor) fJanelaEditor->Ocultar();
    OcultarJanelaEdicao();
  };

  PosicionarMosaico();
  Mostrar();
}

TOutcomeBay::~TOutcomeBay() {
  BeforeDestruction();
  OcultarJanelaEdicao();
  if (fJanelaPropriedade) {
    // These handlers capture the station and its editor, so they are detached before either starts
    // to go away.
    fJanelaPropriedade->OnClose = nullptr;
    fJanelaPropriedade->OnShow = nullptr;
    fJanelaPropriedade->OnResize = nullptr;
  }
  // The layout holds the addresses of the frame's DLL member, fOutputsControle and fJanelaEditor.
  // It forgets them before the first of those parts is destroyed.
  if (fMosaico) fMosaico->DllMosaico->LimparCampos();
  fOutputs.reset();
  // The frame was given the address of fBarraControle, so the bar is taken out of it before being
  // deleted.
  if (fWithTitulo) fWithTitulo->DllWithTitulo->RemoverBarraControle();
  delete fBarraControle;
  fBarraControle = nullptr;
  fOutcomeRoll.reset();
  // Deleted after the list, whose bars use it as their option window, and before
  // fJanelaPropriedade, which may be its parent in the floating style.
  delete fJanelaEditor;
  fJanelaEditor = nullptr;
  fWithTitulo.reset();
  fMosaico.reset();
  fJanelaPropriedade.reset();
}

void TOutcomeBay::PosicionarMosaico() {
  // The frame moves with the layout, and the line under it is painted by the station itself, so
  // the station is redrawn after each placement.
  fMosaico->DllMosaico->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  ReDesenhar();
}

// The caller owns the bitmap and must delete it. The result is null when no language library is
// loaded or when it has no resource of that name.
platform::TBitmap* TOutcomeBay::CarregarIcone(const std::string& pNome) {
  auto* bitmap = new platform::TBitmap();
  if (!hIdioma || !bitmap->LoadFromResourceName(platform::ModuleOfLibrary(hIdioma), pNome)) {
    delete bitmap;
    return nullptr;
  }
  return bitmap;
}

void TOutcomeBay::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  for (int i = 0; i < 3; ++i) {
    // Texts 1, 2 and 3 belong to "Graficos", "Processo" and "Historico". The same ID names the tab
    // in the outputs and the box in the list, so one text renames both.
    const std::string texto = GetTextoPorIdioma(i + 1);
    fOutputs->ModificarAba(kIDsPadroes[i], texto);
    fOutcomeRoll->DllMixBoxList->ModificarBox(kIDsPadroes[i], texto);
  }
  fMosaico->DllMosaico->SetaIdioma(nIdioma);
  fOutputs->SetaIdioma(nIdioma);
  fOutcomeRoll->DllMixBoxList->SetaIdioma(nIdioma);
  fJanelaEditor->SetaIdioma(nIdioma);
}

void TOutcomeBay::ConfiguraCores(platform::TColor pCorFundo, platform::TColor pCorBorda) {
  SetCorFundo(pCorFundo);
  SetCorBorda(pCorBorda);
  // The layout takes the background colour for its border as well; pCorBorda applies only to the
  // station's own border.
  fMosaico->DllMosaico->setCorFundo(pCorFundo);
  fMosaico->DllMosaico->setCorBorda(pCorFundo);
}

// Empties only the list. The outputs keep their charts, log and history.
void TOutcomeBay::LimparConteudo() { fOutcomeRoll->DllMixBoxList->LimparItens(); }

void TOutcomeBay::OcultarJanelaEdicao() {
  if (!fOutcomeRoll) return;
  fOutcomeRoll->DllMixBoxList->OcultarJanelaEdicao();
  // The list's own edit window is closed in any case; the rest is needed only while the option
  // editor is open. This also makes repeated calls harmless to the layout.
  if (!fExibindoOpcoes) return;
  fJanelaPropriedade->Hide();
  fJanelaEditor->Ocultar();
  // Cleared before the panel is closed, because PosicionarCampos, reached through
  // FecharPainelOpcoes, would otherwise place the "Editor" field again.
  fExibindoOpcoes = false;
  PosicionarMosaico();
  FecharPainelOpcoes();
  fOutcomeRoll->DllMixBoxList->DeSelecionarFerramentas();
}

void TOutcomeBay::CriarItensPadroes() {
  static const char* const kIcones[] = {"icoMosaico", "icoProcesso", "icoHistorico"};
  for (int i = 0; i < 3; ++i) {
    platform::TBitmap* icone = CarregarIcone(kIcones[i]);
    fOutcomeRoll->DllMixBoxList->AdicionarList(kIDsPadroes[i], icone, GetTextoPorIdioma(i + 1));
    // The icon was made for this call and is freed here; deleting a null pointer, when the
    // resource was not found, does nothing.
    delete icone;
  }
}

void TOutcomeBay::ConfigurarEstilo(TOptJanelaOpcao pEstilo) {
  // Has to run while fSetup still names the old style, so that the open editor is taken down from
  // where it is before the editor gets a new parent.
  OcultarJanelaEdicao();
  fSetup = pEstilo;
  if (fSetup == optFlutuante) {
    fJanelaEditor->SetParente(fJanelaPropriedade.get());
    fJanelaEditor->Posiciona(0, 0, fJanelaPropriedade->ClientWidth(), fJanelaPropriedade->ClientHeight());
  } else {
    fJanelaEditor->SetParente(Janela());
  }
}

void TOutcomeBay::ProcessoIniciado(bool pIsAnalitico) { fOutputs->ProcessoIniciado(pIsAnalitico); }
void TOutcomeBay::ProcessoFinalizado() { fOutputs->ProcessoFinalizado(); }

TVetorStr TOutcomeBay::ProcessaComando(const TMatrizStr& pComando) {
  // An empty command, or one whose first row is empty, has no verb to read and gets an empty
  // answer, as does an unknown verb.
  if (pComando.Length() == 0 || pComando[0].Length() == 0) return {};
  const std::string& verbo = pComando[0][0];
  if (verbo == "GetResultados" || verbo == "GetLogGlobal") return fOutputs->ProcessaComando(pComando);
  return {};
}

void TOutcomeBay::SelecionarItem(const std::string& pIDItem) { fOutputs->SelecionarAba(pIDItem); }

void TOutcomeBay::SelecionarItemInterno(const std::string& pID, bool) {
  TVetorStr partes = TextoToVetorStr(pID, "#");
  // A path of four or more parts, such as "OutcomeRoll#Graficos#G1#Geral", points inside a chart
  // and leaves the editor open. Selecting the chart itself gives three parts and closes it.
  if (partes.Length() < 4) OcultarJanelaEdicao();
  if (partes.Length() < 2 || partes[0] != "OutcomeRoll") return;
  fOutputs->SelecionarAba(partes[1]);
  if (partes.Length() >= 3) fOutputs->SelecionarItem(partes[1], partes[2]);
}

void TOutcomeBay::AdicionarLog(const std::string& pIDLog, const std::string& pTexto) {
  TintMixBoxList& lista = *fOutcomeRoll->DllMixBoxList;
  // The path is the parent box, the new entry's ID and its text. The icon call that follows uses
  // only the first two parts, since the entry then exists.
  lista.AcaoMixBoxList(TVetorStr{"Processo", pIDLog, pTexto}, acAdicionarList, nullptr);
  platform::TBitmap* icone = CarregarIcone("icoGrafico");
  lista.AcaoMixBoxList(TVetorStr{"Processo", pIDLog}, acFerramentaAdicionarIcone, &icone);
  delete icone;
}

void TOutcomeBay::AcaoMixBoxList(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor) {
  fOutcomeRoll->DllMixBoxList->AcaoMixBoxList(pItem, pParametro, pValor);
}

void TOutcomeBay::AdicionarGrafico(const std::string& pIDGrafico, const std::string& pTexto, void* poControle) {
  // The chart goes to the outputs first, then gets its entry in the list with an icon and a bar
  // "Geral" for the options of the chart as a whole. The list receives only IDs, text and option
  // parts; poControle goes to the outputs alone.
  fOutputs->AdicionarGrafico(pIDGrafico, poControle);
  TintMixBoxList& lista = *fOutcomeRoll->DllMixBoxList;
  lista.AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico, pTexto}, acAdicionarList, nullptr);
  platform::TBitmap* icone = CarregarIcone("icoGrafico");
  lista.AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico}, acFerramentaAdicionarIcone, &icone);
  delete icone;
  lista.AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico, "Geral", "Propriedades"}, acAdicionarBar, nullptr);
  lista.AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico, "Geral"}, acAdicionarJanelaOpcao, &fJanelaEditor);
  lista.AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico, "Geral"}, acItemFonte, &fFonte);
}

void TOutcomeBay::AdicionarIconeGrafico(const std::string& pIDGrafico, void* poIcone) {
  // The action expects the address of a bitmap pointer, so the caller's pointer is put in a local
  // variable. Unlike the icons loaded here, this one is not deleted: it remains the caller's.
  auto* icone = static_cast<platform::TBitmap*>(poIcone);
  fOutcomeRoll->DllMixBoxList->AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico}, acFerramentaAdicionarIcone, &icone);
}

void TOutcomeBay::AdicionarSerie(const std::string& pIDGrafico, const TSerie& pSerie) {
  TintMixBoxList& lista = *fOutcomeRoll->DllMixBoxList;
  lista.AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico, pSerie.ID, pSerie.Descricao}, acAdicionarBar, nullptr);
  // Each series shares the single editor window with the bar "Geral", which is why only one set of
  // options can be open at a time.
  lista.AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico, pSerie.ID}, acAdicionarJanelaOpcao, &fJanelaEditor);
  lista.AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico, pSerie.ID}, acItemFonte, &fFonte);
}

void TOutcomeBay::AddOpcaoGrafico(const std::string& pIDGrafico, const std::string& pIDSerie,
                                  const std::string& pIDOpcao, const std::string& pTexto, TGraficoAcao pParametro,
                                  void* pValor) {
  TBoxItem item;
  item.Texto = pTexto;
  item.LarguraReal = 15;
  item.AlturaReal = 15;
  item.PosIcone = 1;
  item.Bordas = true;
  item.CorBorda = platform::clBlack;
  item.CorInterna = platform::clBlack;
  const TVetorStr caminho{"Graficos", pIDGrafico, pIDSerie, pIDOpcao};
  TintMixBoxList& lista = *fOutcomeRoll->DllMixBoxList;
  // The tool is set up with its text and look first; AcaoGrafico then attaches the chart parameter
  // and its value to the same four-part path.
  lista.AcaoMixBoxList(caminho, acFerramentaModificar1, &item);
  lista.AcaoGrafico(caminho, pParametro, pValor);
}

void TOutcomeBay::AdicionarLegenda(const std::string& pIDGrafico, const TLegenda& pLegenda) {
  // The list keeps the address it is given: the copy lives as long as the station.
  fLegenda = std::make_unique<TLegenda>(pLegenda);
  AddOpcaoGrafico(pIDGrafico, "Geral", "Legenda", "Legenda", stLegenda, fLegenda.get());
}

void TOutcomeBay::RemoveSerie(const std::string& pIDGrafico, const std::string& pIDSerie) {
  // A series and a region both sit directly under their chart, so RemoveSerie and RemoveRegiao
  // remove the same kind of three-part path.
  fOutcomeRoll->DllMixBoxList->AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico, pIDSerie}, acItemRemover, nullptr);
}

void TOutcomeBay::RemoveRegiao(const std::string& pIDGrafico, const std::string& pIDRegiao) {
  fOutcomeRoll->DllMixBoxList->AcaoMixBoxList(TVetorStr{"Graficos", pIDGrafico, pIDRegiao}, acItemRemover, nullptr);
}

void TOutcomeBay::FerramentaSelecionada(const std::string& pID, const std::string&) {
  TintMosaico& mosaico = *fMosaico->DllMosaico;
  mosaico.setEditando(true);
  // The selection comes before fExibindoOpcoes is set, because it may change the tab or close the
  // editor through OcultarJanelaEdicao, which would clear the flag again.
  SelecionarItemInterno(pID, true);
  if (fSetup == optFlutuante) {
    // Ends an earlier option session before the new one starts. The window itself is shown later,
    // when the list reports through fOnPropriedadeExibida that the properties are displayed.
    OcultarJanelaEdicao();
    fExibindoOpcoes = true;
  } else {
    fExibindoOpcoes = true;
    AbrirPainelOpcoes();
  }
  mosaico.setEditando(false);
}

void TOutcomeBay::PosicionarCampos() {
  TintMosaico& m = *fMosaico->DllMosaico;
  // Removed first in each case, so the field is added at most once and is gone when neither docked
  // layout applies, including the floating style.
  m.RemoverCampo("Editor");
  if (fExibindoOpcoes && fSetup == optLateral) {
    m.PosicionarCampo("OutcomeRoll", "", "V1", "", "");
    m.PosicionarCampo("Output", "V1", "V2", "", "");
    m.AdicionarCampo("Editor", &fJanelaEditor, caControle, "V2", "", "", "");
  } else if (fExibindoOpcoes && fSetup == optAbaixo) {
    m.PosicionarCampo("OutcomeRoll", "", "V1", "", "H1");
    m.PosicionarCampo("Output", "V1", "", "", "");
    m.AdicionarCampo("Editor", &fJanelaEditor, caControle, "", "V1", "H1", "");
  } else {
    m.PosicionarCampo("OutcomeRoll", "", "V1", "", "");
    m.PosicionarCampo("Output", "V1", "", "", "");
  }
}

void TOutcomeBay::AbrirPainelOpcoes() {
  TintMosaico& m = *fMosaico->DllMosaico;
  m.setEditando(true);
  // An existing split is kept where it is, so opening another tool while the editor is docked does
  // not reset the widths. At 0.85 the outputs run from 15 to 85 percent and the editor takes the
  // rest.
  if (fExibindoOpcoes && fSetup == optLateral && !m.ExisteSplit("V2")) m.AdicionarSplitV("V2", 0.85, sbMovel);
  if (fExibindoOpcoes && fSetup == optAbaixo && !m.ExisteSplit("H1")) {
    m.AdicionarSplitH("H1", 0.35, sbMovel);
    // Confines H1 to the space between the left edge and V1, so it divides the list's column, with
    // 35 percent above it, and leaves the outputs at full height.
    m.LimitarSplit("H1", "", "V1");
  }
  PosicionarCampos();
  m.setEditando(false);
}

void TOutcomeBay::FecharPainelOpcoes() {
  TintMosaico& m = *fMosaico->DllMosaico;
  m.setEditando(true);
  // The caller must have cleared fExibindoOpcoes: with it still set, PosicionarCampos would tie
  // fields to V2 or H1 after their removal.
  m.RemoverSplit("V2");
  m.RemoverSplit("H1");
  PosicionarCampos();
  m.setEditando(false);
}

}  // namespace OutcomeDeck
