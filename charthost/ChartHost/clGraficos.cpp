// TGrafico: construction, the plot area, the actions, setups and layout.
#include "charthost/ChartHost/clGraficos.h"

#include <algorithm>
#include <utility>

#include "charts/engine/clAreaGrafica.h"
#include "charts/engine/clAreaGraficaRegistros.h"
#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/controls/clBar.h"
#include "panels/contracts/intScrollPanel.h"
#include "spreadsheet/clExcelOle.h"

using namespace platform;

namespace ChartHost {

namespace {
// Library that, together with the number below, tells AdicionarSetupDLL which tools to load into
// the floating bar.
constexpr const char* kArquivoBarras = "DLLs\\GlyphVault.DLL";
constexpr int kBarraGrafico = 10;  // the chart tools in the system's tool bars

// An empty list gives an empty ID, so Acao can read the ID up front, even for actions that use
// none.
std::string Primeiro(const TVetorStr& pItem) { return pItem.Length() > 0 ? pItem[0] : std::string(); }
template <class T>
const T& Valor(void* pValor) {
  // Nothing checks the type here: pValor must be non-null and point to a live object of exactly
  // the T that the case in Acao names. The result is a reference to the caller's object, not a
  // copy.
  return *static_cast<const T*>(pValor);
}
}  // namespace

// The table is built on the first call and shared afterwards. It publishes the three events by
// name, so a renamed field needs its text kept in step with whoever looks it up.
TClass TGrafico::ClassInfo() {
  using C = TGrafico;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TGrafico")
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Publicar("OnPintarConteudoToBitmap", &C::fOnPintarConteudoToBitmap)
                                     .Montar();
  return &info;
}

// The bar, the legend and the scroll panel are created before the control's own handlers are set,
// because those handlers use them without a null test. Mostrar comes last, when every part that
// showing may reach exists. The parts start with zero size; PosicionarAreas gives the legend and
// the panel their places.
TGrafico::TGrafico(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fBarSetup = std::make_unique<TBar>(Janela(), 0, 0, 0, 0);
  TBar& barra = *fBarSetup;
  // A click on the bar comes back here and is run by ExecutarFerramenta, which chooses the export
  // or view change by the tool's ID.
  barra.fOnBeforeSelecionarItem = [this](const std::string& pID, const std::string& pIDItem) {
    ExecutarFerramenta(pID, pIDItem);
  };
  barra.Ocultar();
  barra.Flutuante = true;
  barra.SetBordas(true);
  barra.SetMargem(1);
  barra.SetCorFundo(TColor(0xF5F5F5));
  barra.SetCorBorda(clGray);
  barra.AdicionarSetupDLL(kArquivoBarras, kBarraGrafico);
  // Enabling and hiding are separate states. The installation test is made once, here;
  // AtualizarFerramentas only makes the tool visible and does not enable it.
  barra.AtivarFerramenta("ExportarExcel", ExcelInstalado());

  fAreaLegenda = std::make_unique<TAreaLegenda>(Janela(), 0, 0, 0, 0);
  // The area is looked up at each call instead of being captured, since it can be exchanged or
  // freed while the legend lives on.
  fAreaLegenda->fOnOcultarItem = [this](const std::string& pID, bool pValor) {
    if (TAreaGrafica* area = AreaGrafica()) area->OcultarItem(pID, pValor);
  };

  fScrollPanel = std::make_unique<TScrollPanelDll>(Janela(), 0, 0, 0, 0);
  fScrollPanel->DllScrollPanel->Preparar();
  fScrollPanel->DllScrollPanel->setBordas(false);

  fOnBeforeMostrar = [this] {
    if (TAreaGrafica* area = AreaGrafica()) area->Mostrar();
    if (fAreaLegenda->Visivel()) fAreaLegenda->Mostrar();
  };
  // Placement comes before drawing, so that the drawing uses the new rectangles.
  fOnTamanhoModificado = [this] {
    PosicionarAreas();
    Desenhar();
  };
  // The editing state goes to both parts and the layout is then redone; the activation and lock
  // handlers below only pass their state on.
  fOnEditando = [this](bool pValor) {
    fAreaLegenda->SetEditando(pValor);
    if (TAreaGrafica* area = AreaGrafica()) area->SetEditando(pValor);
    PosicionarAreas();
  };
  fOnAtivado = [this](bool pValor) {
    fAreaLegenda->SetAtivado(pValor);
    if (TAreaGrafica* area = AreaGrafica()) area->SetAtivado(pValor);
  };
  fOnTravarConteudo = [this](bool pValor) {
    fAreaLegenda->SetTravado(pValor);
    if (TAreaGrafica* area = AreaGrafica()) area->SetTravado(pValor);
  };
  fOnDesenharComplemento = [this] {
    if (fAreaLegenda->Visivel()) fAreaLegenda->Mostrar();
  };

  // This changes the stored setting only. The legend control receives its visibility and its other
  // settings from SetLegenda.
  fLegenda.Plotar = false;
  SetBordas(false);
  Mostrar();
}

TGrafico::~TGrafico() {
  BeforeDestruction();
  Ocultar();
  // The area may outlive this library: it keeps no handler of ours.
  SoltarArea();
  // The parts go only now because SoltarArea, just above, still calls into the scroll panel.
  fBarSetup.reset();
  fAreaLegenda.reset();
  fScrollPanel.reset();
}

void TGrafico::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  fBarSetup->SetaIdioma(nIdioma);
}

// The plot area and the actions.

void TGrafico::AdicionarAreaGrafica(void* poAreaGrafica) {
  // The old area is let go even when the new one is null or is the same one. If the same area came
  // twice without this step, the container's own handlers would be saved below as the originals
  // and later handed back.
  SoltarArea();
  // The argument is the address of a variable, not the area itself, so it must not be null. The
  // variable may hold null, which leaves the container without an area.
  TAreaGrafica* nova = *static_cast<TAreaGrafica**>(poAreaGrafica);
  fArea = TReferenciaControle(nova);
  if (!nova) return;
  TAreaGrafica& area = *nova;
  // Saved before the assignments below overwrite them. The replacements do not call the saved
  // handlers, so those stay silent until SoltarArea restores them.
  fEventosOriginaisArea = {area.fOnMostrado, area.fOnMouseDownDireito, area.fOnMouseLeave};
  area.fOnMostrado = [this] {
    if (fAreaLegenda->Visivel()) fAreaLegenda->Mostrar();
  };
  area.fOnMouseDownDireito = [this](TShiftState, int pX, int pY) { AbrirBarra(pX, pY); };
  // Moving the mouse from the area onto the open bar also leaves the area, and the bar must stay
  // open then; it is hidden only when the mouse went elsewhere.
  area.fOnMouseLeave = [this] {
    if (!fBarSetup->IsMouseInside()) fBarSetup->Ocultar();
  };
  area.Mostrar();
  // The panel reads the area through the hold's variable, which empties when the chart plug-in
  // frees the area: neither the panel nor this container ever reaches an area that is gone.
  fScrollPanel->DllScrollPanel->AdicionarCampo(fArea.Variavel(), caControle);
  fScrollPanel->DllScrollPanel->Mostrar();
}

// The cast holds because fArea is filled only from a TAreaGrafica pointer, in
// AdicionarAreaGrafica. Callers must test the result for null each time they fetch it.
TAreaGrafica* TGrafico::AreaGrafica() const { return static_cast<TAreaGrafica*>(fArea.Controle()); }

// fArea is not emptied here, so AreaGrafica still returns the area afterwards. Both callers deal
// with that: one assigns a new reference at once, the other is the destructor.
void TGrafico::SoltarArea() {
  // The panel took the area's events after the container: it gives them back first.
  if (AreaGrafica()) fScrollPanel->DllScrollPanel->AdicionarCampo(TReferenciaControle().Variavel(), caControle);
  // The saved handlers are taken out before the null test, so those of an area already freed are
  // dropped and can't end up on the next one.
  TEventosArea originais = std::exchange(fEventosOriginaisArea, {});
  TAreaGrafica* area = AreaGrafica();
  if (!area) return;
  area->fOnMostrado = std::move(originais.Mostrado);
  area->fOnMouseDownDireito = std::move(originais.MouseDownDireito);
  area->fOnMouseLeave = std::move(originais.MouseLeave);
}

// pParametro decides which arguments count: the first text of pItem serves as the ID, and pValor
// is read as the type named in the case. A new case must use the type its callers really pass.
// Cases that add or remove legend entries also lay out again, because the legend's size may
// change.
void TGrafico::Acao(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor) {
  if (pParametro == acAreaBaseAdicionar) {
    AdicionarAreaGrafica(pValor);
    return;
  }
  // Every other action works on the plot area: without one there is nothing to act on.
  TAreaGrafica* atual = AreaGrafica();
  if (!atual) return;
  TAreaGrafica& area = *atual;
  const std::string id = Primeiro(pItem);
  switch (pParametro) {
    case acPlotar: area.PlotaGrafico(); break;
    case acRefresh: area.Refresh(); break;
    case acLimparAll: LimparAll(); break;
    case acResetarDados: ResetarDados(); break;
    case acEixoLimpar: LimparVetorEixo(area.Eixo); break;
    case acEixoAdicionar: area.AdicionarEixo(Valor<TEixo>(pValor)); break;
    case acEixoRemover: area.RemoveEixo(id); break;
    case acEixoReplaceAll: area.ReplaceEixos(Valor<TVetorEixo>(pValor)); break;
    case acSerieRemover: RemoveSerie(id); break;
    case acSerieRemoverGrupo: RemoveSerieGrupo(id); break;
    // The legend drops its entries by kind here, so those added for parts, bars and limits remain.
    case acSerieLimpar:
      LimparVetorSerie(area.Serie);
      fAreaLegenda->RemoverItens(itSerie);
      PosicionarAreas();
      break;
    // The same series goes to the area and to the legend; doing only one would leave a curve
    // without an entry or an entry without a curve.
    case acSerieAdicionar:
      area.AddSerie(Valor<TSerie>(pValor));
      fAreaLegenda->AdicionarItemSerie(Valor<TSerie>(pValor));
      PosicionarAreas();
      break;
    // The data actions from here on change values only, so the legend and the layout are left
    // alone.
    case acSerieRemoverDadosID: area.DelSerieDadosID(id); break;
    case acSerieRemoverDadosGrupo: area.DelSerieDadosGrupo(id); break;
    case acSerieAdicionarDadosID: area.AddSerieDadosID(id, Valor<TCubo>(pValor)); break;
    case acSerieAdicionarDadosGrupo: area.AddSerieDadosGrupo(id, Valor<TCubo>(pValor)); break;
    case acSerieSubstituirDadosID: area.ReplaceSerieDadosID(id, Valor<TCubo>(pValor)); break;
    case acSerieSubstituirDadosGrupo: area.ReplaceSerieDadosGrupo(id, Valor<TCubo>(pValor)); break;
    case acSetupAdicionar: AdicionarSetup(Valor<TSetupItem>(pValor)); break;
    case acSetupModificar: ModificarSetup(Valor<TSetupData>(pValor)); break;
    case acPontosRemover: area.RemovePontosExtras(); break;
    case acParteAdicionar:
      area.AddParte(Valor<TParte>(pValor));
      fAreaLegenda->AdicionarItemParte(Valor<TParte>(pValor));
      PosicionarAreas();
      break;
    // pValor points to a single double here, but to a whole TVetor in the next case.
    case acParteReplaceDados: area.ReplaceParteDados(id, Valor<double>(pValor)); break;
    case acParteReplaceAllDados: area.ReplaceParteAllDados(Valor<TVetor>(pValor)); break;
    case acParteSetupModificar: area.ModificarSetupPartes(Valor<TFormatacaoPartes>(pValor)); break;
    case acBarraAdicionar:
      area.AddBarra(Valor<TBarra>(pValor));
      fAreaLegenda->AdicionarItemBarra(Valor<TBarra>(pValor));
      PosicionarAreas();
      break;
    case acBarraReplaceDados: area.ReplaceBarraDados(id, Valor<TVetor>(pValor)); break;
    case acBarraReplaceLabels: area.ReplaceBarraLabels(Valor<TVetorStr>(pValor)); break;
    case acBarraSetupModificar: area.ModificarSetupBarra(Valor<TFormatacaoBarras>(pValor)); break;
    case acLimiteRemover: RemoveLimite(id); break;
    case acLimiteAdicionar:
      area.AddLimite(Valor<TLimite>(pValor));
      fAreaLegenda->AdicionarItemLimite(Valor<TLimite>(pValor));
      PosicionarAreas();
      break;
    case acLimiteReplaceDados: area.ReplaceLimiteDados(id, Valor<double>(pValor)); break;
    case stDelayUpdateTela: area.SetDelayUpdateTela(Valor<int>(pValor)); break;
    case stDestacarDadosMouse: area.SetDestacarDadosMouse(Valor<bool>(pValor)); break;
    default: break;  // the group headings and the codes this container does not act on
  }
}

// Can also be called directly, not just through Acao, so it tests for the area itself. The legend
// is reset even when there is no area.
void TGrafico::LimparAll() {
  if (TAreaGrafica* area = AreaGrafica()) area->LimparArea();
  fAreaLegenda->Resetar();
}

void TGrafico::ResetarDados() {
  if (TAreaGrafica* area = AreaGrafica()) area->ResetarDados();
  fAreaLegenda->Resetar();
}

// The legend entry is removed even without an area, which keeps the legend from listing a series
// that can no longer be drawn.
void TGrafico::RemoveSerie(const std::string& pIDSerie) {
  if (TAreaGrafica* area = AreaGrafica()) area->RemoveSerie(pIDSerie);
  fAreaLegenda->RemoveItem(pIDSerie);
  PosicionarAreas();
}

void TGrafico::RemoveLimite(const std::string& pIDLimite) {
  if (TAreaGrafica* area = AreaGrafica()) area->RemoveLimite(pIDLimite);
  fAreaLegenda->RemoveItem(pIDLimite);
  PosicionarAreas();
}

// The legend is asked by group ID here, unlike RemoveSerie, which passes the ID of one entry.
void TGrafico::RemoveSerieGrupo(const std::string& pIDSerieGrupo) {
  if (TAreaGrafica* area = AreaGrafica()) area->RemoveSerieGrupo(pIDSerieGrupo);
  fAreaLegenda->RemoveItemGrupo(pIDSerieGrupo);
  PosicionarAreas();
}

// Setups.

void TGrafico::SetLegenda(const TLegenda& Value) {
  // CopiarLegenda takes the source first, whereas CopiarSetupItem takes the target first. Posicao
  // and Centralizar have no setter call below: they act through this stored copy, which
  // PosicionarAreas reads at the end.
  CopiarLegenda(Value, fLegenda);
  TAreaLegenda& legenda = *fAreaLegenda;
  legenda.SetVisivel(fLegenda.Plotar);
  legenda.SetCorFundo(fLegenda.CorFundo);
  legenda.SetCorBorda(fLegenda.CorBorda);
  legenda.SetFundoTransparente(fLegenda.FundoTransparente);
  legenda.SetTamanhoItensPadronizado(fLegenda.TamanhoItensPadronizado);
  legenda.SetEspacamentoHorizontal(fLegenda.EspacamentoHorizontal);
  legenda.SetEspacamentoVertical(fLegenda.EspacamentoVertical);
  legenda.SetTipoClick(fLegenda.TipoClick);
  PosicionarAreas();
}

void TGrafico::AdicionarSetup(const TSetupItem& pSetup) {
  TVetorFormatacao formatacao;
  LerRegistros(pSetup, "Formatacao", formatacao);
  // Without a "Formatacao" record the legend keeps its settings.
  if (formatacao.Length() > 0) SetLegenda(formatacao[0].Legenda);
  if (TAreaGrafica* area = AreaGrafica()) area->AdicionarSetup(pSetup);
  fAreaLegenda->AdicionarSetup(pSetup);
  // Keeps the whole item as the base that ExportarSetup later completes with the area's current
  // elements.
  SetSetup(pSetup);
  PosicionarAreas();
}

// Takes records that are already read, and only the first Formatacao record counts for the legend.
// Unlike AdicionarSetup, it does not store anything in fSetup.
void TGrafico::ModificarSetup(const TSetupData& pSetup) {
  if (pSetup.Formatacao.Length() > 0) SetLegenda(pSetup.Formatacao[0].Legenda);
  if (TAreaGrafica* area = AreaGrafica()) area->ModificarSetup(pSetup);
  fAreaLegenda->ModificarSetup(pSetup);
  PosicionarAreas();
}

// Returns a copy, so changes made by the caller do not reach fSetup. The area's current elements
// are in it only as of the last SincronizarSetup or SetSetup.
TSetupItem TGrafico::Setup() const {
  TSetupItem copia;
  CopiarSetupItem(copia, fSetup);
  return copia;
}

void TGrafico::SetSetup(const TSetupItem& pValor) { CopiarSetupItem(fSetup, pValor); }

// Layout.

void TGrafico::PosicionarAreas() {
  TAreaLegenda& legenda = *fAreaLegenda;
  TintScrollPanel& painel = *fScrollPanel->DllScrollPanel;
  const int xu = XUtil(), yu = YUtil(), lu = LarguraUtil(), au = AlturaUtil();
  const bool visivel = legenda.Visivel();
  auto arredondar = [](double v) { return static_cast<int>(Round(v)); };
  // For the three side positions a hidden legend leaves the switch at once, and the line after the
  // switch gives the panel the full rectangle.
  switch (fLegenda.Posicao) {
    case poInferior:
      if (!visivel) break;
      // The limit and the orientation are set before the legend is measured, since its size can
      // depend on both.
      legenda.SetLarguraMaxima(lu);
      legenda.SetOrientacao(loHorizontal);
      // Centred example: xu 0, lu 400 and a legend 100 wide give x = 200 - 50 = 150; otherwise x =
      // 5. With yu 0, au 300 and items 20 high, y = 275.
      legenda.Posiciona(fLegenda.Centralizar ? arredondar(xu + lu / 2.0 - legenda.Largura() / 2.0) : xu + 5,
                        yu + au - legenda.AlturaItens() - 5, -1, -1);
      // With au 300 and a legend 20 high the panel gets 270. The lower bound keeps the height from
      // going negative when the legend needs more than au - 10.
      painel.Posiciona(xu, yu, lu, std::max(au - legenda.Altura() - 10, 0));
      break;
    case poEsquerda:
      if (!visivel) break;
      legenda.SetAlturaMaxima(au);
      legenda.SetOrientacao(loVertical);
      legenda.Posiciona(xu + 5, fLegenda.Centralizar ? arredondar(yu + au / 2.0 - legenda.Altura() / 2.0) : yu, -1, -1);
      painel.Posiciona(xu + legenda.Largura(), yu, lu - xu - legenda.Largura(), au);
      break;
    case poDireita: {
      if (!visivel) break;
      legenda.SetAlturaMaxima(au);
      legenda.SetOrientacao(loVertical);
      const int esquerda = xu + lu - legenda.LarguraItens() - 5;
      if (fLegenda.Centralizar)
        legenda.Posiciona(esquerda, arredondar(yu + au / 2.0 - legenda.AlturaItens() / 2.0), legenda.LarguraItens(),
                          legenda.AlturaItens());
      else
        legenda.Posiciona(esquerda, yu, -1, -1);
      painel.Posiciona(xu, yu, lu - legenda.LarguraItens(), au);
      break;
    }
    case poTopLeft:
    case poTopRight:
    case poBottomLeft:
    case poBottomRight: {
      legenda.SetAlturaMaxima(au);
      legenda.SetOrientacao(loVertical);
      // The legend lies over the chart here, so the panel takes everything. It is placed first
      // because the area's inner rectangle, read next, can change with the panel's size.
      painel.Posiciona(xu, yu, lu, au);
      const TAreaGrafica* area = AreaGrafica();
      const int xi = area ? area->AreaInternaXi() : 0;
      const int yi = area ? area->AreaInternaYi() : 0;
      const int l = area ? area->AreaInternaLargura() : lu;
      const int a = area ? area->AreaInternaAltura() : au;
      const int li = legenda.LarguraItens(), ai = legenda.AlturaItens();
      const bool direita = fLegenda.Posicao == poTopRight || fLegenda.Posicao == poBottomRight;
      const bool embaixo = fLegenda.Posicao == poBottomLeft || fLegenda.Posicao == poBottomRight;
      // Example: xi 40, l 300 and li 80 give x = 255 on the right and 45 on the left; yi 20, a 200
      // and ai 50 give y = 165 at the bottom and 25 at the top.
      legenda.Posiciona(direita ? xi + l - li - 5 : xi + 5, embaixo ? yi + a - ai - 5 : yi + 5, li, ai);
      break;
    }
  }
  if (!visivel) painel.Posiciona(xu, yu, lu, au);
  // Each layout ends in a redraw, so the methods that finish with PosicionarAreas need no redraw
  // of their own.
  ReDesenhar();
}

// Setup and content text.

TVetorStr TGrafico::ExportarSetup() {
  // Actions change the area without touching fSetup, so it must be brought up to date before it is
  // turned into text.
  SincronizarSetup();
  return fSetup.ExportToVetorStr();
}

namespace {
template <class T>
void Sincronizar(TSetupItem& pSetup, const char* pID, const TArray<T>& pArray) {
  // The element type's registered name tells TMegaValue how to write the array, so T must be a
  // type known to the RTTI registry.
  const TVetorStr linhas = TMegaValue(rtti::TypeInfo<T>()->NomeQualificado).ExportarArray(pArray);
  if (!pSetup.ExistePropriedade(pID)) {
    // A chart that never had such elements needs no property for an empty array.
    if (pArray.Length() == 0) return;
    pSetup.AdicionarPropriedade(pID, pID, linhas, itEspecial);
  }
  // An existing property is overwritten even by an empty array. If two series were exported once
  // and then removed, the next export must not bring them back from the old lines.
  pSetup.SetPropriedadeValor(pID, linhas);
}
}  // namespace

void TGrafico::SincronizarSetup() {
  // Without an area the setup keeps the elements it last received instead of being emptied.
  const TAreaGrafica* atual = AreaGrafica();
  if (!atual) return;
  const TAreaGrafica& area = *atual;
  Sincronizar(fSetup, "Eixos", area.Eixo);
  Sincronizar(fSetup, "Series", area.Serie);
  Sincronizar(fSetup, "Partes", area.Parte);
  Sincronizar(fSetup, "Barras", area.Barra);
  Sincronizar(fSetup, "Limites", area.Limite);
}

void TGrafico::ImportarSetup(const TVetorStr& pDados) {
  // The text is read into a local item so that only the ID and the properties are taken over from
  // it.
  TSetupItem lido;
  lido.ImportFromVetorStr(pDados, -1);
  fSetup.ID = lido.ID;
  fSetup.Propriedade = lido.Propriedade;
}

// No area gives an empty result, here and in the title getters below, so callers can't tell that
// case from an area with nothing to report.
TVetorStr TGrafico::ExportarConteudo() const { return AreaGrafica() ? AreaGrafica()->ExportarConteudo() : TVetorStr(); }

void TGrafico::ImportarConteudo(const TVetorStr& pDados) {
  if (TAreaGrafica* area = AreaGrafica()) area->ImportarConteudo(pDados);
}

std::string TGrafico::GetTitulo() const { return AreaGrafica() ? AreaGrafica()->GetTitulo() : std::string(); }

std::string TGrafico::GetEixoTitulo(const TEixo& pEixo) const {
  return AreaGrafica() ? AreaGrafica()->GetEixoTitulo(pEixo) : std::string();
}

std::string TGrafico::GetEixoTitulo(int pNumEixo) const {
  return AreaGrafica() ? AreaGrafica()->GetEixoTitulo(pNumEixo) : std::string();
}

}  // namespace ChartHost
