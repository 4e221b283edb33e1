// TAreaGrafica: construction, lifecycle, properties, settings, look-ups and titles.
#include "charts/engine/clAreaGrafica.h"

#include "charts/engine/clAreaGraficaRegistros.h"
#include "framework/clPropriedades.h"

using namespace platform;

// The order matters: the chart type's handlers go in first, then the area's own canvas handlers,
// then the content element, and only then the calls that may repaint or reset.
TAreaGrafica::TAreaGrafica(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura,
                           const TGanchos& pGanchos)
    : TAreaGraficaBasica(pParente, pLeft, pTop, pLargura, pAltura) {
// Expands to one assignment per row of the event list, so an event added to that list is copied
// here without further code.
#define ORV_COPIAR_GANCHO(Tipo, Nome) f##Nome = pGanchos.f##Nome;
  ORV_EVENTOS_AREA_GRAFICA(ORV_COPIAR_GANCHO)
#undef ORV_COPIAR_GANCHO
  fOnX = pGanchos.fOnX;
  fOnY = pGanchos.fOnY;
  fOnPlotarPonto = pGanchos.fOnPlotarPonto;
  fOnPlotarLinha = pGanchos.fOnPlotarLinha;
  fOnGetAllowableArea = pGanchos.fOnGetAllowableArea;
  fOnPlotarPontos = pGanchos.fOnPlotarPontos;
  fPixelsDosPontos = pGanchos.fPixelsDosPontos;
  // The handler types are recorded so that a later replacement of OnX or OnY by a handler of
  // another type can be told from the chart type's own.
  fTipoOnXProprio = &fOnX.target_type();
  fTipoOnYProprio = &fOnY.target_type();

  // Held in a named variable because its type is needed again for the typeid below.
  auto gerarPonto = [this](TVetor P, bool pAdmensional) { return GerarPonto(P, pAdmensional); };
  fOnGeraPonto = gerarPonto;
  fTipoGeraPontoProprio = &typeid(gerarPonto);
  fGerarPontoEm = [this](const TVetor& P, TVetor& pDestino) { GerarPontoEm(P, pDestino); };
  fOnDesenharComplemento = [this] { DesenharGrafico(); };
  fOnTamanhoModificado = [this] { TamanhoModificado(); };
  fOnDeslocadoHorizontal = [this](int) { Desenhar(); };
  fOnMouseLeave = [this] { LimparDestaque(); };
  fOnMouseDown = [this](platform::TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    AreaMouseDown(s, b, sh, x, y);
  };
  fOnMouseMove = [this](platform::TObject* s, TShiftState sh, int x, int y) { AreaMouseMove(s, sh, x, y); };
  fOnMouseUp = [this](platform::TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    AreaMouseUp(s, b, sh, x, y);
  };

  // The content exists before anything can paint, so painting never meets an area without it.
  Conteudo.SetLength(1);
  // Already asks for a repaint, which is why the content element has to exist by now.
  SetPlotar(true);
  fDestacarDadosMouse = true;
  fBotaoEsquerdoInteracao = beiNone;
  DesenhandoZoom = false;
  GraficoRotacionado = false;
  LimparDestaque();
  Conteudo[0].FormatacaoBarras.DestacarPontos = false;
  SetBordas(false);
  // LimparArea without its layout: the chart type's layout handler may reach into the chart type's
  // own part, which is not built yet while this constructor runs. Each chart type lays itself out
  // at the end of its own constructor (TamanhoModificado).
  LimparVetorEixo(Eixo);
  ResetarDados();
  LimparDestaque();
}

// The fitted curves are held by raw pointer, so ResetarDados has to free them here, while Conteudo
// and the other members it touches are still alive.
TAreaGrafica::~TAreaGrafica() {
  BeforeDestruction();
  ResetarDados();
}

void TAreaGrafica::SetPlotar(bool pValor) {
  // Stored before PlotaGrafico tests it: switching on repaints, switching off only hides the
  // control.
  fPlotar = pValor;
  SetVisivel(pValor);
  PlotaGrafico();
}

void TAreaGrafica::SetAllowRegressao(bool pValor) {
  fAllowRegressao = pValor;
  for (TSerie& serie : Serie) serie.Regressao.Permitida = pValor;
}

TColor TAreaGrafica::CorAreaInterna() const {
  return Formatacao.Empty() ? TColor(0xFFFFFF) : Formatacao[0].CorFundo;
}

// The layout event comes last, so the chart type's handler already finds no axes; the radial
// chart's Layout, for one, then returns before it computes margins.
void TAreaGrafica::LimparArea() {
  LimparVetorEixo(Eixo);
  ResetarDados();
  LimparDestaque();
  if (fOnRePosicionarItens) fOnRePosicionarItens();
}

void TAreaGrafica::ResetarDados() {
  LimparVetorSerie(Serie);
  LimparVetorParte(Parte);
  LimparVetorBarra(Barra);
  LimparVetorLimite(Limite);
  TConteudoGrafico& conteudo = Conteudo[0];
  conteudo.Figuras = {};
  conteudo.Pontos = {};
  conteudo.Fluxogramas = {};
  // There is one curve per series, so the curves go together with the series.
  LiberarRegressoes();
  // Valida falls back to false, so rows appended later are not taken as a continuation of the
  // discarded data.
  fPreparados = {};
  // Runs last, once this chart has let go of its own rows; earlier, they could still count as a
  // use of the shared copy.
  EsquecerCopiaSemUso();
}

void TAreaGrafica::TamanhoModificado() {
  // Margins first, then the bar rectangles that lie within them, then the drawing.
  if (fOnRePosicionarItens) fOnRePosicionarItens();
  PosicionarBarras();
  Desenhar();
}

void TAreaGrafica::PlotaGrafico() {
  if (fPlotar) ReDesenhar();
}

// Everything is emptied before reading, so no item of the previous chart survives where the new
// settings lack a record.
void TAreaGrafica::AdicionarSetup(const TSetupItem& pSetup) {
  Formatacao = {};
  LimparVetorEixo(Eixo);
  LimparVetorSerie(Serie);
  LimparVetorParte(Parte);
  LimparVetorBarra(Barra);
  LimparVetorLimite(Limite);
  LerRegistros(pSetup, "Formatacao", Formatacao);
  LerRegistros(pSetup, "Eixos", Eixo);
  LerRegistros(pSetup, "Series", Serie);
  LerRegistros(pSetup, "Partes", Parte);
  LerRegistros(pSetup, "Barras", Barra);
  LerRegistros(pSetup, "Limites", Limite);
  AtualizarDados();
  NormalizarBarras();
}

// Items are matched by position, not by ID, up to the shorter array: with three axes here and two
// in pSetup, axes 0 and 1 change and axis 2 stays as it is.
void TAreaGrafica::ModificarSetup(const TSetupData& pSetup) {
  for (int i = 0; i < std::min(Eixo.Length(), pSetup.Eixos.Length()); ++i) CopiarEixo(pSetup.Eixos[i], Eixo[i]);
  for (int i = 0; i < std::min(Serie.Length(), pSetup.Series.Length()); ++i) {
    // Set aside and put back around the copy, so the chart keeps its own data whatever CopiarSerie
    // brings over; parts, bars and limits below do the same with their values.
    TCubo valores = Serie[i].Valores;
    CopiarSerie(pSetup.Series[i], Serie[i]);
    Serie[i].Valores = valores;
  }
  for (int i = 0; i < std::min(Parte.Length(), pSetup.Partes.Length()); ++i) {
    const double valor = Parte[i].Valor;
    CopiarParte(pSetup.Partes[i], Parte[i]);
    Parte[i].Valor = valor;
  }
  for (int i = 0; i < std::min(Barra.Length(), pSetup.Barras.Length()); ++i) {
    TVetor valores = Barra[i].Valores;
    CopiarBarra(pSetup.Barras[i], Barra[i]);
    Barra[i].Valores = valores;
  }
  for (int i = 0; i < std::min(Limite.Length(), pSetup.Limites.Length()); ++i) {
    const double valor = Limite[i].Valor;
    CopiarLimite(pSetup.Limites[i], Limite[i]);
    Limite[i].Valor = valor;
  }
  for (int i = 0; i < std::min(Formatacao.Length(), pSetup.Formatacao.Length()); ++i)
    CopiarFormatacao(pSetup.Formatacao[i], Formatacao[i]);
  // The data are the same, but changed axes or series settings can alter which rows are plotted
  // and the automatic ranges.
  AtualizarDados();
  NormalizarBarras();
}

void TAreaGrafica::ModificarSetupPartes(const TFormatacaoPartes& pSetup) {
  CopiarFormatacaoPartes(pSetup, Conteudo[0].FormatacaoPartes);
  PlotaGrafico();
}

void TAreaGrafica::ModificarSetupBarra(const TFormatacaoBarras& pSetup) {
  CopiarFormatacaoBarras(pSetup, Conteudo[0].FormatacaoBarras);
  // Bar heights are worked out again before the repaint, a step the pie formatting above does not
  // need.
  NormalizarBarras();
  PlotaGrafico();
}

void TAreaGrafica::OcultarItem(const std::string& pIDItem, bool pValor) {
  // The three look-ups are independent, so an ID shared by a series, a bar and a limit changes all
  // three. Passing false keeps the misses silent, since an ID need not be in every list.
  if (int i = GetIndexSerie(pIDItem, false); i >= 0) {
    Serie[i].Ocultado = pValor;
    PlotaGrafico();
  }
  if (int i = GetIndexBarra(pIDItem, false); i >= 0) {
    Barra[i].Ocultado = pValor;
    PlotaGrafico();
  }
  if (int i = GetIndexLimite(pIDItem); i >= 0) {
    Limite[i].Ocultado = pValor;
    PlotaGrafico();
  }
}

std::string TAreaGrafica::GetTitulo() const { return Formatacao.Empty() ? std::string() : Formatacao[0].Titulo.Texto; }

std::string TAreaGrafica::GetEixoTitulo(const TEixo& pEixo) const {
  // The client's description is used only when a handler is set and the title is automatic;
  // otherwise the stored text stands.
  if (fOnGetDescricaoParametro && pEixo.Titulo.AutoTexto) return fOnGetDescricaoParametro(pEixo.Parametro);
  return pEixo.Titulo.Texto;
}

std::string TAreaGrafica::GetEixoTitulo(int pNumEixo) const {
  // With three axes, -1 and 3 both give an empty text.
  if (pNumEixo < 0 || pNumEixo > Eixo.High()) return {};
  return GetEixoTitulo(Eixo[pNumEixo]);
}

int TAreaGrafica::HeightTitulo(const TEixo& pEixo) { return GetAlturaTexto(GetEixoTitulo(pEixo), pEixo.Titulo.Fonte); }

int TAreaGrafica::WidthTitulo(const TEixo& pEixo) { return GetLarguraTexto(GetEixoTitulo(pEixo), pEixo.Titulo.Fonte); }

int TAreaGrafica::MaxHeightTituloEixos(const TVetorEixo& pEixos) {
  int maior = 0;
  for (const TEixo& eixo : pEixos) maior = std::max(maior, HeightTitulo(eixo));
  return maior;
}

// Without a handler, or for an axis that does not exist, the axis number itself serves as the
// column. During a paint the stored columns answer first; outside one that list is empty and the
// client is asked.
int TAreaGrafica::GetIndexParametro(int pNumEixo) const {
  if (!fOnGetIndexParametro) return pNumEixo;
  if (pNumEixo < 0 || pNumEixo > Eixo.High()) return pNumEixo;
  if (static_cast<std::size_t>(pNumEixo) < fColunasDaPintura.size())
    return fColunasDaPintura[static_cast<std::size_t>(pNumEixo)];
  return fOnGetIndexParametro(Eixo[pNumEixo].Parametro);
}

namespace {

// The first index whose key equals pChave; -1 when none.
template <class T, class Chave>
int Procurar(const TArray<T>& pItens, const std::string& pChave, Chave pChaveDe) {
  // A linear scan in array order, so among duplicate keys the lowest index wins.
  for (int i = 0; i < pItens.Length(); ++i)
    if (pChaveDe(pItens[i]) == pChave) return i;
  return -1;
}

}  // namespace

int TAreaGrafica::GetIndexEixo(const std::string& pID, bool pAvisar) const {
  // The lambda's explicit reference return type avoids copying a string for every item compared.
  const int i = Procurar(Eixo, pID, [](const TEixo& e) -> const std::string& { return e.ID; });
  // The warning does not stop the call: -1 is still returned, and the caller must test it before
  // indexing.
  if (i < 0 && pAvisar) AlertarErroProgramacao(pID);
  return i;
}

int TAreaGrafica::GetIndexSerie(const std::string& pID, bool pAvisar) const {
  const int i = Procurar(Serie, pID, [](const TSerie& s) -> const std::string& { return s.ID; });
  if (i < 0 && pAvisar) AlertarErroProgramacao(pID);
  return i;
}

// Several series may share a group; this finds only the first, so work on a whole group needs its
// own loop.
int TAreaGrafica::GetIndexSerieGrupo(const std::string& pGrupo) const {
  return Procurar(Serie, pGrupo, [](const TSerie& s) -> const std::string& { return s.nSerie; });
}

int TAreaGrafica::GetIndexBarra(const std::string& pID, bool pAvisar) const {
  const int i = Procurar(Barra, pID, [](const TBarra& b) -> const std::string& { return b.ID; });
  if (i < 0 && pAvisar) AlertarErroProgramacao(pID);
  return i;
}

int TAreaGrafica::GetIndexLimite(const std::string& pID) const {
  return Procurar(Limite, pID, [](const TLimite& l) -> const std::string& { return l.ID; });
}
