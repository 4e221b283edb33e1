#include "monitors/TrendWall/clMultiGraficos.h"

#include <utility>

#include "framework/RttiRegistro.h"
#include "framework/clFileVetorStr.h"
#include "framework/clPropriedades.h"
#include "platform/Colors.h"
#include "platform/Forms.h"

namespace TrendWall {

namespace {

constexpr const char* kEvolution = "Evolution";
constexpr const char* kPareto = "Pareto";
constexpr const char* kCorrelation = "Correlation";
constexpr const char* kInviabilidade = "Inviabilidade";
const TVetorStr kClasses{"Variáveis", "Objetivos", "Restrições", "Monitorados"};
const TVetorStr kEixos{"Eixo1", "Eixo2"};

// The first entry of a host list; a short list gives "" so that the graph still builds.
std::string Primeiro(const TVetorStr& pLista, int pIndice = 0) {
  return pIndice < pLista.Length() ? pLista[pIndice] : std::string();
}

int Posicao(const TVetorStr& pLista, const std::string& pValor) {
  for (int i = 0; i < pLista.Length(); ++i)
    if (pLista[i] == pValor) return i;
  return -1;
}

TSerie SerieGrafico(const std::string& pID, const std::string& pDescricao, TPlotFiltro1 pFiltro,
                    platform::TColor pCor, bool pLinha, bool pDestacar) {
  TSerie serie = GerarSerie(pID, pDescricao);
  serie.nSerie = "AnaliseNova";
  serie.PlotFiltro1 = pFiltro;
  serie.Linha = GerarLinha(pLinha, pCor, pw1, platform::psSolid);
  serie.Marca = GerarMarca(true, platform::bsSolid, pCor, pCor, msCirculo, 4);
  serie.DestacarPontos = pDestacar;
  serie.Plotar = true;
  return serie;
}

TLimite LimiteGrafico(const std::string& pID) {
  TLimite limite;
  limite.ID = pID;
  limite.Descricao = pID == "LimiteX" ? "Limite X" : "Limite Y";
  limite.Tipo = pID == "LimiteX" ? ltVertical : ltHorizontal;
  limite.Ocultado = false;
  limite.Linha = GerarLinha(true, platform::clRed, pw1, platform::psDot);
  return limite;
}

TDllGrafico* Chart(TGraphWithGrid& pGrafico) { return pGrafico.Grafico ? pGrafico.Grafico->DllGrafico : nullptr; }

}  // namespace

TClass TMultiGraficos::ClassInfo() {
  using C = TMultiGraficos;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TMultiGraficos")
                                     .Publicar("OnGetIndexParametro", &C::fOnGetIndexParametro)
                                     .Publicar("OnGetRestricaoLimite", &C::fOnGetRestricaoLimite)
                                     .Publicar("OnGetListVariaveisComuns", &C::fOnGetListVariaveisComuns)
                                     .Publicar("OnGetListVariaveisRelativas", &C::fOnGetListVariaveisRelativas)
                                     .Publicar("OnGetListObjetivos", &C::fOnGetListObjetivos)
                                     .Publicar("OnGetListRestricoes", &C::fOnGetListRestricoes)
                                     .Publicar("OnGetListMonitorados", &C::fOnGetListMonitorados)
                                     .Montar();
  return &info;
}

TMultiGraficos::TMultiGraficos(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnBeforeMostrar = [this] {
    if (abasGrafico) abasGrafico->DllBarraAbas->Mostrar();
  };
  fOnTamanhoModificado = [this] {
    if (abasGrafico) abasGrafico->DllBarraAbas->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  };
  fOnAtivado = [this](bool pValor) {
    for (TGraphWithGrid* g : GraphWithGrid)
      if (TDllGrafico* chart = Chart(*g)) chart->setAtivado(pValor);
  };
  abasGrafico = std::make_unique<TBarraAbasDll>(Janela(), 0, 0, Largura(), Altura());
  abasGrafico->DllBarraAbas->setCorBordaInterna(platform::clBlack);
}

TMultiGraficos::~TMultiGraficos() {
  fEstado->Vivo = false;
  ++fEstado->Geracao;
  Ocultar();
  if (abasGrafico) abasGrafico->DllBarraAbas->LimparAbas();
  Descartar(std::exchange(GraphWithGrid, {}));
  Controles.clear();
  // The tab bar may be showing the graph whose chart called back: it waits as the graphs do.
  if (fEstado->Chamadas > 0)
    fEstado->AbasRetidas = std::move(abasGrafico);
  else
    abasGrafico.reset();
}

TMultiGraficos::TChamada::TChamada(const std::shared_ptr<TEstado>& pEstado)
    : fEstado(pEstado), fGeracao(pEstado->Geracao) {
  ++fEstado->Chamadas;
}

TMultiGraficos::TChamada::~TChamada() {
  if (--fEstado->Chamadas > 0) return;
  for (TGraphWithGrid* g : std::exchange(fEstado->Retidos, {})) delete g;
  fEstado->AbasRetidas.reset();
}

void TMultiGraficos::Descartar(std::vector<TGraphWithGrid*> pGraficos) {
  for (TGraphWithGrid* g : pGraficos) {
    if (fEstado->Chamadas > 0) {
      g->Ocultar();
      fEstado->Retidos.push_back(g);
    } else {
      delete g;
    }
  }
}

// Lists and parameter IDs.

void TMultiGraficos::CriarListasOpcoes() {
  ListVariaveisComuns = fOnGetListVariaveisComuns ? fOnGetListVariaveisComuns() : TVetorStr();
  ListVariaveisRelativas = fOnGetListVariaveisRelativas ? fOnGetListVariaveisRelativas() : TVetorStr();
  ListObjetivos = fOnGetListObjetivos ? fOnGetListObjetivos() : TVetorStr();
  ListRestricoes = fOnGetListRestricoes ? fOnGetListRestricoes() : TVetorStr();
  ListMonitorados = fOnGetListMonitorados ? fOnGetListMonitorados() : TVetorStr();
  ListVariaveis = ListVariaveisComuns;
  for (const std::string& v : ListVariaveisRelativas) ListVariaveis.Append(v);
  OptionsListsCriada = true;
}

std::string TMultiGraficos::GetParametroID(const std::string& pCaption) const {
  const std::pair<const TVetorStr*, const char*> listas[] = {
      {&ListVariaveisComuns, "VariavelComum"}, {&ListVariaveisRelativas, "VariavelRelativa"},
      {&ListObjetivos, "Objetivo"},            {&ListRestricoes, "Restricao"},
      {&ListMonitorados, "AtributoMonitorado"}};
  for (const auto& [lista, prefixo] : listas) {
    const int n = Posicao(*lista, pCaption);
    if (n >= 0) return prefixo + std::to_string(n + 1);
  }
  return "";
}

TVetorStr TMultiGraficos::GetListaClasse(const std::string& pClasse) const {
  if (pClasse == "Variáveis") return ListVariaveis;
  if (pClasse == "VariaveisComuns") return ListVariaveisComuns;
  if (pClasse == "VariaveisRelativas") return ListVariaveisRelativas;
  if (pClasse == "Objetivos") return ListObjetivos;
  if (pClasse == "Restrições") return ListRestricoes;
  if (pClasse == "Monitorados") return ListMonitorados;
  return TVetorStr();
}

// Building the graphs.

TGraphWithGrid* TMultiGraficos::NovoGrafico(const std::string& pID) {
  auto* grafico = new TGraphWithGrid(Janela(), 0, 0, 0, 0);
  grafico->ID = pID;
  grafico->fOnAntesDeMostrar = [this, grafico] { AlimentarPendentes(*grafico); };
  GraphWithGrid.push_back(grafico);
  return grafico;
}

void TMultiGraficos::FinalizarGrafico(TGraphWithGrid& pGrafico, const std::string& pTitulo,
                                      const TVetorStr& pTitulos, const TVetorStr& pParametros,
                                      const TVetorSerie& pSeries) {
  TSetupItem item = pGrafico.Grafico->GerarGraficoSerie(pTitulo);
  item.AdicionarPropriedade("Eixos", "Eixos", TGraficoBase::GerarEixosPropriedade(kEixos, pTitulos, pParametros),
                            itEspecial);
  item.AdicionarPropriedade("Series", "Series", TMegaValue(rtti::TypeInfo<TSerie>()->NomeQualificado).ExportarArray(pSeries), itEspecialPlus);

  // The chart hands its events to its plot area when it is prepared, so they are set between
  // loading and preparing.
  pGrafico.Grafico->Criar(pGrafico.Janela(), item);
  TDllGrafico& chart = *pGrafico.Grafico->DllGrafico;
  // The chart goes on asking (one question per axis) after a host's answer ended the deck: the
  // graph is kept until the chart returns, the deck is not, so each answer looks at the shared
  // state first.
  chart.fOnGetIndexParametro = [this, estado = fEstado](std::string pParametro) {
    if (!estado->Vivo) return -1;
    return fOnGetIndexParametro ? fOnGetIndexParametro(pParametro) : -1;
  };
  chart.fOnGetSerieFiltrada = [this, estado = fEstado](TSerie pSerie) {
    return estado->Vivo ? FiltrarSerie(std::move(pSerie)) : pSerie;
  };
  chart.PrepararGrafico();
  chart.ID = pGrafico.ID;
  chart.setBordas(false);

  Controles.push_back(std::make_unique<TControleHolder>(TControleHolder{&pGrafico}));
  abasGrafico->DllBarraAbas->AdicionarAba(pGrafico.ID, chart.GetTitulo(), &Controles.back()->Ctrl, caControle);
  pGrafico.Posicionar();
  AplicarBordas(pGrafico);
}

void TMultiGraficos::AdicionarGrafico(const std::string& pID) {
  if (pID != kInviabilidade && !OptionsListsCriada) CriarListasOpcoes();
  TGraphWithGrid& g = *NovoGrafico(pID);
  if (pID != kInviabilidade) {
    TGraphWithGrid* alvo = &g;
    g.fOnItemSetupModificado = [this, alvo](const std::string&, const std::string& pItemID) {
      OnOpcaoModificada(*alvo, pItemID);
    };
  }
  const std::string objetivo1 = Primeiro(ListObjetivos);
  if (pID == kEvolution) {
    g.AdicionarControle("stEixoX", "Parâmetro fixo", "ID", tpeEscolha, platform::taCenter);
    g.ReplaceControleOptions("stEixoX", TVetorStr{"ID"});
    g.OcultarControle("stEixoX", true);
    g.AdicionarControle("stClasseEixoY", "Tipo de parâmetro a ser analisado", "Objetivos", tpeEscolha,
                        platform::taCenter);
    g.ReplaceControleOptions("stClasseEixoY", kClasses);
    g.AdicionarControle("stEixoY", "Parâmetro a ser analisado", objetivo1, tpeEscolha, platform::taCenter);
    g.ReplaceControleOptions("stEixoY", ListObjetivos);
    FinalizarGrafico(g, "Evolução", TVetorStr{"Iteração", objetivo1}, TVetorStr{"ID", GetParametroID(objetivo1)},
                     TVetorSerie{SerieGrafico("Serie1", "Viáveis", pf1Viaveis, platform::clGreen, true, false),
                                 SerieGrafico("Serie2", "Inviáveis", pf1Inviaveis, platform::clGray, false, false)});
  } else if (pID == kPareto) {
    const std::string objetivo2 = Primeiro(ListObjetivos, 1);
    g.AdicionarControle("stEixoX", "Parâmetro a ser mostrado no eixo X", objetivo1, tpeEscolha, platform::taCenter);
    g.ReplaceControleOptions("stEixoX", ListObjetivos);
    g.AdicionarControle("stEixoY", "Parâmetro a ser mostrado no eixo Y", objetivo2, tpeEscolha, platform::taCenter);
    g.ReplaceControleOptions("stEixoY", ListObjetivos);
    FinalizarGrafico(g, "Pareto", TVetorStr{objetivo1, objetivo2},
                     TVetorStr{GetParametroID(objetivo1), GetParametroID(objetivo2)},
                     TVetorSerie{SerieGrafico("Serie1", "Viáveis", pf1Viaveis, platform::clGreen, false, true),
                                 SerieGrafico("Serie2", "Inviáveis", pf1Inviaveis, platform::clGray, false, true)});
  } else if (pID == kCorrelation) {
    const std::string variavel1 = Primeiro(ListVariaveisComuns);
    g.AdicionarControle("stClasseEixoX", "Parâmetro a ser mostrado no eixo X", "Variáveis", tpeEscolha,
                        platform::taCenter);
    g.ReplaceControleOptions("stClasseEixoX", kClasses);
    g.AdicionarControle("stClasseEixoY", "Parâmetro a ser mostrado no eixo Y", "Objetivos", tpeEscolha,
                        platform::taCenter);
    g.ReplaceControleOptions("stClasseEixoY", kClasses);
    g.AdicionarControleSecundario("stEixoX", "Parâmetro Eixo X", variavel1, tpeEscolha, platform::taCenter);
    g.ReplaceControleOptionsSecundario("stEixoX", ListVariaveis);
    g.AdicionarControleSecundario("stEixoY", "Parâmetro Eixo Y", objetivo1, tpeEscolha, platform::taCenter);
    g.ReplaceControleOptionsSecundario("stEixoY", ListObjetivos);
    g.setExibirControlesSecundarios(true);
    FinalizarGrafico(g, "Correlação", TVetorStr{variavel1, objetivo1},
                     TVetorStr{GetParametroID(variavel1), GetParametroID(objetivo1)},
                     TVetorSerie{SerieGrafico("Serie1", "Viáveis", pf1Viaveis, platform::clGreen, true, true),
                                 SerieGrafico("Serie2", "Inviáveis", pf1Inviaveis, platform::clGray, false, true)});
  } else {
    g.setAlturaBarraControle(20);
    g.setExibirGrid(false);
    FinalizarGrafico(g, "Inviabilidade", TVetorStr{"Iteração", "Inviabilidade"}, TVetorStr{"ID", "NivelInviabilidade"},
                     TVetorSerie{SerieGrafico("Serie 1", "Nível de inviabilidade", pf1Todos, platform::clBlack, true,
                                              true)});
  }
}

void TMultiGraficos::AdicionarGraficoEvolution() { AdicionarGrafico(kEvolution); }
void TMultiGraficos::AdicionarGraficoPareto() { AdicionarGrafico(kPareto); }
void TMultiGraficos::AdicionarGraficoCorrelation() { AdicionarGrafico(kCorrelation); }
void TMultiGraficos::AdicionarGraficoNivelInviabilidade() { AdicionarGrafico(kInviabilidade); }

// Options, axes and limits.

void TMultiGraficos::OnOpcaoModificada(TGraphWithGrid& g, const std::string& pItemID) {
  TDllGrafico* chart = Chart(g);
  if (!chart) return;
  const TChamada chamada(fEstado);
  // The limits are removed and the axes changed below: what the chart shows is no longer known.
  g.LimitesMostrados.reset();
  std::string item = pItemID;
  if (g.ID == kEvolution) {
    if (item == "stClasseEixoY") {
      const TVetorStr lista = GetListaClasse(g.GetControleValor("stClasseEixoY"));
      g.ReplaceControleOptions("stEixoY", lista);
      if (lista.Empty()) return;
      g.SetControleValor("stEixoY", lista[0]);
      item = "stEixoY";
    }
    if (item != "stEixoY") return;
    chart->Acao(TVetorStr{"LimiteY"}, acLimiteRemover, nullptr);
    const std::string y = g.GetControleValor("stEixoY");
    g.Grafico->TrocarEixos(kEixos, TVetorStr{"Iteração", y}, TVetorStr{"ID", GetParametroID(y)});
    if (!chamada.Interrompida()) AtualizarLimites(g);
  } else if (g.ID == kPareto) {
    const std::string x = g.GetControleValor("stEixoX");
    const std::string y = g.GetControleValor("stEixoY");
    g.Grafico->TrocarEixos(kEixos, TVetorStr{x, y}, TVetorStr{GetParametroID(x), GetParametroID(y)});
  } else if (g.ID == kCorrelation) {
    if (item == "stClasseEixoX" || item == "stClasseEixoY") {
      const std::string eixo = item == "stClasseEixoX" ? "stEixoX" : "stEixoY";
      const TVetorStr lista = GetListaClasse(g.GetControleValor(item));
      g.ReplaceControleOptionsSecundario(eixo, lista);
      if (lista.Empty()) return;
      g.SetControleValorSecundario(eixo, lista[0]);
      item = eixo;
    }
    if (item != "stEixoX" && item != "stEixoY") return;
    chart->Acao(TVetorStr{"LimiteX"}, acLimiteRemover, nullptr);
    chart->Acao(TVetorStr{"LimiteY"}, acLimiteRemover, nullptr);
    const std::string x = g.GetControleValorSecundario("stEixoX");
    const std::string y = g.GetControleValorSecundario("stEixoY");
    g.Grafico->TrocarEixos(kEixos, TVetorStr{x, y}, TVetorStr{GetParametroID(x), GetParametroID(y)});
    if (!chamada.Interrompida()) AtualizarLimites(g);
  }
}

void TMultiGraficos::AdicionarLimite(TGraphWithGrid& g, const std::string& pLimiteID, double pValor) {
  TDllGrafico& chart = *Chart(g);
  TLimite limite = LimiteGrafico(pLimiteID);
  chart.Acao(TVetorStr{pLimiteID}, acLimiteAdicionar, &limite);
  chart.Acao(TVetorStr{pLimiteID}, acLimiteReplaceDados, &pValor);
}

// Correlation: a limit for each axis showing a constraint; Evolution: one for its Y axis. The
// host gives each limit's value (its constraint's position, from 0).
TLimitesMostrados TMultiGraficos::LimitesEscolhidos(TGraphWithGrid& g) {
  TLimitesMostrados limites;
  const TChamada chamada(fEstado);
  auto adicionar = [&](const std::string& pLimiteID, const std::string& pCaption) {
    if (chamada.Interrompida()) return;  // the host reset the deck while it answered
    const int n = pCaption.empty() ? -1 : Posicao(ListRestricoes, pCaption);
    if (n < 0) return;
    limites.emplace_back(pLimiteID, fOnGetRestricaoLimite ? fOnGetRestricaoLimite(n) : 0.0);
  };
  if (g.ID == kCorrelation) {
    adicionar("LimiteX", g.GetControleValorSecundario("stEixoX"));
    adicionar("LimiteY", g.GetControleValorSecundario("stEixoY"));
  } else if (g.ID == kEvolution) {
    adicionar("LimiteY", g.GetControleValor("stEixoY"));
  }
  return limites;
}

// When the chart already shows the chosen limits with their values (every refresh of a run),
// they are not removed and added again: each of those steps would recompute the chart's rows and
// repaint it for the same picture. A chart on screen lays itself out from its data and size and
// paints at each change, so a refresh paints it once; out of sight it paints nothing at its
// changes, so it is owed one paint, made when it next shows.
void TMultiGraficos::AtualizarLimites(TGraphWithGrid& g) {
  TDllGrafico* chart = Chart(g);
  if (!chart) return;
  const TChamada chamada(fEstado);
  TLimitesMostrados limites = LimitesEscolhidos(g);
  if (chamada.Interrompida()) return;
  if (!g.LimitesMostrados || *g.LimitesMostrados != limites) {
    chart->Acao(TVetorStr{"LimiteX"}, acLimiteRemover, nullptr);
    chart->Acao(TVetorStr{"LimiteY"}, acLimiteRemover, nullptr);
    for (const auto& [id, valor] : limites) AdicionarLimite(g, id, valor);
    g.LimitesMostrados = std::move(limites);
  }
  if (!g.Showing()) chart->Acao(TVetorStr(), acRefresh, nullptr);
}

// Feasible and infeasible designs: the rows whose "Viavel" column holds exactly 1 are feasible.
// The series arrives as the chart's own copy, so it is filtered in place and handed back.
TSerie TMultiGraficos::FiltrarSerie(TSerie pSerie) {
  if (pSerie.PlotFiltro1 == pf1Todos) return pSerie;
  const int coluna = fOnGetIndexParametro ? fOnGetIndexParametro("Viavel") : -1;
  const bool querViaveis = pSerie.PlotFiltro1 == pf1Viaveis;
  TMatriz& linhas = pSerie.DadosPlotados;
  int mantidas = 0;
  for (int i = 0; i < linhas.Length(); ++i) {
    const TVetor& linha = linhas[i];
    const bool viavel = coluna >= 0 && coluna < linha.Length() && linha[coluna] == 1.0;
    if (viavel != querViaveis) continue;
    if (mantidas != i) linhas[mantidas] = std::move(linhas[i]);
    ++mantidas;
  }
  linhas.SetLength(mantidas);
  return pSerie;
}

// Borders: each side as the properties say, then the side facing the tab strip is turned off.

void TMultiGraficos::AplicarBordas(TGraphWithGrid& g) {
  TDllGrafico* chart = Chart(g);
  if (!chart) return;
  chart->setBordaSuperior(!fOcultarBordaSuperiorInterna);
  chart->setBordaInferior(!fOcultarBordaInferiorInterna);
  chart->setBordaDireita(!fOcultarBordaDireitaInterna);
  chart->setBordaEsquerda(!fOcultarBordaEsquerdaInterna);
  switch (abasGrafico->DllBarraAbas->getEstiloAbas()) {
    case eAbasSuperior:
    case eListaSuperior: chart->setBordaSuperior(false); break;
    case eAbasDireita:
    case eListaDireita: chart->setBordaDireita(false); break;
    case eAbasInferior:
    case eListaInferior: chart->setBordaInferior(false); break;
  }
}

void TMultiGraficos::AplicarBordas() {
  for (TGraphWithGrid* g : GraphWithGrid) AplicarBordas(*g);
}

void TMultiGraficos::setOcultarBordaSuperiorInterna(bool pValor) {
  if (pValor == fOcultarBordaSuperiorInterna) return;
  fOcultarBordaSuperiorInterna = pValor;
  AplicarBordas();
}
void TMultiGraficos::setOcultarBordaInferiorInterna(bool pValor) {
  if (pValor == fOcultarBordaInferiorInterna) return;
  fOcultarBordaInferiorInterna = pValor;
  AplicarBordas();
}
void TMultiGraficos::setOcultarBordaDireitaInterna(bool pValor) {
  if (pValor == fOcultarBordaDireitaInterna) return;
  fOcultarBordaDireitaInterna = pValor;
  AplicarBordas();
}
void TMultiGraficos::setOcultarBordaEsquerdaInterna(bool pValor) {
  if (pValor == fOcultarBordaEsquerdaInterna) return;
  fOcultarBordaEsquerdaInterna = pValor;
  AplicarBordas();
}

// Feeding the charts.

void TMultiGraficos::AlimentarGraficos(const TGraphWithGrid::TDadosPendentes& pDados) {
  const TChamada chamada(fEstado);
  for (size_t i = 0; i < GraphWithGrid.size(); ++i) {
    Alimentar(*GraphWithGrid[i], pDados);
    if (chamada.Interrompida()) return;
    if (platform::Application) platform::Application->ProcessMessages();
    // A Resetar or the destruction inside the pump took the graphs away: stop without them.
    if (chamada.Interrompida()) return;
  }
}

// The graphs of the tabs not chosen keep the data (the client's cube, without a copy) until they
// show: a run refreshed every second then copies, filters, sorts and paints its history for the
// one graph on screen, not for four. A new history for a group replaces what was kept for it.
void TMultiGraficos::Alimentar(TGraphWithGrid& g, const TGraphWithGrid::TDadosPendentes& pDados) {
  if (g.Visivel()) {
    AlimentarAgora(g, pDados);
    return;
  }
  std::vector<TGraphWithGrid::TDadosPendentes>& pendentes = g.DadosPendentes;
  if (pDados.Substituir)
    std::erase_if(pendentes, [&](const TGraphWithGrid::TDadosPendentes& p) { return p.Grupo == pDados.Grupo; });
  pendentes.push_back(pDados);
}

void TMultiGraficos::AlimentarAgora(TGraphWithGrid& g, const TGraphWithGrid::TDadosPendentes& pDados) {
  const TChamada chamada(fEstado);
  Entregar(g, pDados);
  if (!chamada.Interrompida()) AtualizarLimites(g);
}

void TMultiGraficos::Entregar(TGraphWithGrid& g, const TGraphWithGrid::TDadosPendentes& pDados) {
  TDllGrafico* chart = Chart(g);
  if (!chart) return;
  if (pDados.Substituir) {
    // The chart only reads the cube during the call, so the client's history is passed without a
    // copy (a copy of 100,000 rows is 100,000 allocations).
    chart->Acao(TVetorStr{pDados.Grupo}, acSerieSubstituirDadosGrupo, const_cast<TCubo*>(&pDados.Dados));
  } else {
    // The action lays the chart out and paints it; PlotarGrafico would paint it a second time.
    chart->Acao(TVetorStr{pDados.Grupo}, acSerieAdicionarDadosGrupo, const_cast<TCubo*>(&pDados.Dados));
  }
}

// Everything kept is handed over first and the limits follow once: the limits do not depend on
// the data, and each update asks the host for them, so a tab chosen after many additions is
// updated once, not once per addition. It runs before the graph shows, so the chart paints once,
// as it shows.
void TMultiGraficos::AlimentarPendentes(TGraphWithGrid& g) {
  const TChamada chamada(fEstado);
  const std::vector<TGraphWithGrid::TDadosPendentes> pendentes = std::move(g.DadosPendentes);
  g.DadosPendentes.clear();
  for (const TGraphWithGrid::TDadosPendentes& p : pendentes) {
    Entregar(g, p);
    if (chamada.Interrompida()) return;
  }
  if (!pendentes.empty()) AtualizarLimites(g);
}

void TMultiGraficos::PlotarGraficos(const std::string& pGrupoID, const TCubo& pDados) {
  AlimentarGraficos({false, pGrupoID, pDados});
}

void TMultiGraficos::SubstituirGraficosDados(const std::string& pGrupoID, const TCubo& pDados) {
  AlimentarGraficos({true, pGrupoID, pDados});
}

void TMultiGraficos::ExibirAba(const std::string& pID, bool pValor) { abasGrafico->DllBarraAbas->ExibirAba(pID, pValor); }

void TMultiGraficos::Resetar() {
  ++fEstado->Geracao;
  abasGrafico->DllBarraAbas->LimparAbas();
  Descartar(std::exchange(GraphWithGrid, {}));
  // The tab bar no longer refers to the holders, so they go now.
  Controles.clear();
  OptionsListsCriada = false;
}

// Project text.

TVetorStr TMultiGraficos::ExportarProjeto() {
  // The text holds what each graph was given, also what a graph not shown keeps. A Resetar or
  // the destruction inside a chart's callback leaves the deck empty: its text is the empty block.
  const TChamada chamada(fEstado);
  for (std::size_t i = 0; i < GraphWithGrid.size(); ++i) {
    AlimentarPendentes(*GraphWithGrid[i]);
    if (chamada.Interrompida()) return CriarBloco("Grafico_ID", TVetorStr());
  }
  TVetorStr ids;
  for (TGraphWithGrid* g : GraphWithGrid) ids.Append(g->ID);
  TVetorStr linhas = CriarBloco("Grafico_ID", ids);
  for (TGraphWithGrid* g : GraphWithGrid) {
    TVetorStr conteudo;
    if (TDllGrafico* chart = Chart(*g)) {
      conteudo = CriarBloco("GraficoSetup", chart->ExportarSetup());
      for (const std::string& l : CriarBloco("GraficoConteudo", chart->ExportarConteudo())) conteudo.Append(l);
    }
    for (const std::string& l : CriarBloco(g->ID, conteudo)) linhas.Append(l);
  }
  return linhas;
}

void TMultiGraficos::ImportarProjeto(const TVetorStr& pDados) {
  Resetar();
  for (const std::string& id : GetConteudoBloco("Grafico_ID", pDados)) {
    // An ID that is none of the four graphs is skipped; the others are built.
    if (id != kEvolution && id != kPareto && id != kCorrelation && id != kInviabilidade) continue;
    const TVetorStr linhas = GetConteudoBloco(id, pDados);
    AdicionarGrafico(id);
    TDllGrafico* chart = Chart(*GraphWithGrid.back());
    if (!chart) continue;
    chart->ImportarSetup(GetConteudoBloco("GraficoSetup", linhas));
    chart->ImportarConteudo(GetConteudoBloco("GraficoConteudo", linhas));
  }
}

}  // namespace TrendWall
