// TAreaGrafica: filling and changing series, pie parts, bars, limit lines, axes and the extra
// content. Every operation stores copies; what changes plotted data or ranges ends in
// AtualizarDados, what changes bars in NormalizarBarras.
#include "charts/engine/clAreaGrafica.h"

#include <cstring>
#include <utility>

namespace {

TCubo CopiaCubo(const TCubo& pCubo) {
  TCubo copia;
  CopiarCubo(copia, pCubo);
  return copia;
}

// Two rows with the same length and the same bits in every value.
bool MesmosBits(const TVetor& a, const TVetor& b) {
  return a.Length() == b.Length() &&
         (a.Empty() || std::memcmp(&a[0], &b[0], sizeof(double) * static_cast<std::size_t>(a.Length())) == 0);
}

// The engine's last copy of a group's data, whichever chart made it. Charts handed the same
// history one after another (TrendWall's four graphs at every refresh) take its rows rather than
// copy them again: one copy of a run's history, not one per chart.
TCubo& UltimaCopia() {
  static TCubo copia;
  return copia;
}

// The row of pCopia at [m][i] when it holds the same values as pLinha; an empty row otherwise.
TVetor LinhaIgual(const TCubo& pCopia, int m, int i, const TVetor& pLinha) {
  if (m >= pCopia.Length() || i >= pCopia[m].Length() || !MesmosBits(pCopia[m][i], pLinha)) return {};
  return pCopia[m][i];
}

// A copy of pCubo that takes the rows of pAnterior (a copy made before, which the chart never
// writes into), else of the engine's last copy, where the row at the same place holds the same
// values, and copies the others. A run's history handed again with new designs at its end is then
// copied once, not at every refresh nor for every chart; comparing a row costs far less than
// allocating its copy.
TCubo CopiaReaproveitando(const TCubo& pCubo, const TCubo& pAnterior) {
  const TCubo compartilhada = UltimaCopia();
  TCubo copia;
  copia.SetLength(pCubo.Length());
  for (int m = 0; m < pCubo.Length(); ++m) {
    const TMatriz& origem = pCubo[m];
    TMatriz linhas;
    linhas.SetLength(origem.Length());
    for (int i = 0; i < origem.Length(); ++i) {
      TVetor linha = LinhaIgual(pAnterior, m, i, origem[i]);
      if (linha.Empty() && !origem[i].Empty()) linha = LinhaIgual(compartilhada, m, i, origem[i]);
      linhas[i] = linha.Empty() ? origem[i].Clone() : std::move(linha);
    }
    copia[m] = std::move(linhas);
  }
  UltimaCopia() = copia;
  return copia;
}

}  // namespace

// The engine's last copy is let go once no chart holds its rows, so a closed chart's history
// does not stay in memory until the next copy.
void TAreaGrafica::EsquecerCopiaSemUso() {
  TCubo& copia = UltimaCopia();
  if (copia.RefCount() > 1) return;  // a chart's series hold this very copy
  for (const TMatriz& linhas : copia)
    if (!linhas.Empty() && linhas[0].RefCount() > 1) return;  // a chart took its rows
  copia = {};
}

namespace {

// A content point (0, x, y) from the first two values given.
TVetor PontoConteudo(const TVetor& P) { return TVetor{0, P[0], P[1]}; }

}  // namespace

void TAreaGrafica::AddItem(TSerie& pDados, const std::string& pID, const std::string& pDescricao) {
  pDados.ID = pID;
  pDados.Descricao = pDescricao;
  pDados.Plotar = true;
}

void TAreaGrafica::AddDados(TSerie& pDados, const std::string& pID, const TCubo& pValores) {
  pDados.ID = pID;
  pDados.Valores = CopiaCubo(pValores);
  AtualizarDados();
}

void TAreaGrafica::AddSerie(const TSerie& pSerie) {
  AdicionarSerieToVetorSerie(pSerie, Serie);
  AtualizarDados();
}

void TAreaGrafica::AddSerie(const std::string& pIDSerie, const TCubo& pDados, const std::string& pRotulo) {
  Serie.Append(TSerie{});
  TSerie& nova = Serie.Last();
  AddItem(nova, pIDSerie, pRotulo);
  nova.ID = pIDSerie;
  nova.Valores = CopiaCubo(pDados);
  nova.DestacarPontos = true;
  nova.Regressao.Permitida = fAllowRegressao;
  AtualizarDados();
}

void TAreaGrafica::RemoveSerie(const std::string& pIDSerie) {
  const int i = GetIndexSerie(pIDSerie, true);
  if (i < 0) return;
  RemoverElementoVetorSerie(Serie, i);
  AtualizarDados();
}

void TAreaGrafica::RemoveSerieGrupo(const std::string& pSerieGrupo) {
  if (GetIndexSerieGrupo(pSerieGrupo) < 0) return;
  TVetorSerie mantidas;
  for (const TSerie& serie : Serie)
    if (serie.nSerie != pSerieGrupo) AdicionarSerieToVetorSerie(serie, mantidas);
  Serie = mantidas;
  AtualizarDados();
}

void TAreaGrafica::ModificarSeries(const std::string& pChave, bool pPorGrupo,
                                   const std::function<void(TSerie&)>& pModificar) {
  bool algumaMudou = false;
  for (TSerie& serie : Serie) {
    if ((pPorGrupo ? serie.nSerie : serie.ID) != pChave) continue;
    pModificar(serie);
    algumaMudou = true;
  }
  if (algumaMudou) AtualizarDados();
}

void TAreaGrafica::DelSerieDadosID(const std::string& pSerieID) {
  ModificarSeries(pSerieID, false, [](TSerie& s) { s.Valores = {}; });
}

void TAreaGrafica::DelSerieDadosGrupo(const std::string& pSerieGrupo) {
  ModificarSeries(pSerieGrupo, true, [](TSerie& s) { s.Valores = {}; });
}

void TAreaGrafica::AddSerieDadosID(const std::string& pSerieID, const TCubo& pDados) {
  AcrescentarDadosSeries(pSerieID, false, [&](TSerie& s) { AdicionarCuboToCubo(s.Valores, pDados); });
}

// As in ReplaceSerieDadosGrupo, the series of the group share one copy of the new matrices.
void TAreaGrafica::AddSerieDadosGrupo(const std::string& pSerieGrupo, const TCubo& pDados) {
  if (GetIndexSerieGrupo(pSerieGrupo) < 0) return;
  const TCubo copia = CopiaReaproveitando(pDados, TCubo{});
  AcrescentarDadosSeries(pSerieGrupo, true, [&](TSerie& s) { s.Valores.AppendAll(copia); });
}

void TAreaGrafica::ReplaceSerieDadosID(const std::string& pSerieID, const TCubo& pDados) {
  ModificarSeries(pSerieID, false, [&](TSerie& s) { s.Valores = CopiaCubo(pDados); });
}

// One copy serves every series of the group: the chart never writes into its rows, so the series
// share it (a run's history of 100,000 rows is 100,000 blocks per copy). The copy takes the rows
// of the group's last copy that stand unchanged (a run's history grows at its end).
void TAreaGrafica::ReplaceSerieDadosGrupo(const std::string& pSerieGrupo, const TCubo& pDados) {
  const int primeira = GetIndexSerieGrupo(pSerieGrupo);
  if (primeira < 0) return;
  const TCubo dados = pDados;  // held, in case the caller passed a series' own rows
  const TCubo anterior = Serie[primeira].Valores;
  for (TSerie& serie : Serie) {
    if (serie.nSerie != pSerieGrupo) continue;
    serie.Valores = {};
    serie.DadosPlotaveis = {};
    serie.DadosPlotados = {};
  }
  const TCubo copia = CopiaReaproveitando(dados, anterior);
  ModificarSeries(pSerieGrupo, true, [&](TSerie& s) { s.Valores = copia; });
}

void TAreaGrafica::AddParte(const TParte& pParte) {
  TParte copia;
  CopiarParte(pParte, copia);
  Parte.Append(std::move(copia));
}

void TAreaGrafica::AddParte(const std::string& pIDParte, double pValor, platform::TColor pCor,
                            const std::string& pTexto) {
  TParte parte;
  parte.ID = pIDParte;
  parte.Valor = pValor;
  parte.Cor = pCor;
  parte.Descricao = pTexto;
  Parte.Append(std::move(parte));
}

void TAreaGrafica::ReplaceParteDados(const std::string& pIDParte, double pValor) {
  for (TParte& parte : Parte)
    if (parte.ID == pIDParte) parte.Valor = pValor;
}

void TAreaGrafica::ReplaceParteAllDados(const TVetor& pValores) {
  for (int i = 0; i <= std::min(Parte.High(), pValores.High()); ++i) Parte[i].Valor = pValores[i];
}

void TAreaGrafica::AddBarra(const TBarra& pBarra) {
  TBarra copia;
  CopiarBarra(pBarra, copia);
  Barra.Append(std::move(copia));
  NormalizarBarras();
}

void TAreaGrafica::AddBarra(const std::string& pIDBarra, const TVetor& pValores, bool pOcultado,
                            platform::TColor pCor, const std::string& pTexto) {
  TBarra barra;
  barra.ID = pIDBarra;
  barra.Valores = pValores.Clone();
  barra.Cor = pCor;
  barra.Descricao = pTexto;
  barra.Ocultado = pOcultado;
  Barra.Append(std::move(barra));
  NormalizarBarras();
}

void TAreaGrafica::ReplaceBarraLabels(const TVetorStr& pLabels) {
  Conteudo[0].FormatacaoBarras.Labels = pLabels.Clone();
}

void TAreaGrafica::ReplaceBarraDados(const std::string& pIDBarra, const TVetor& pValores) {
  for (TBarra& barra : Barra)
    if (barra.ID == pIDBarra) barra.Valores = pValores.Clone();
  NormalizarBarras();
}

void TAreaGrafica::AddLimite(const TLimite& pLimite) {
  AdicionarLimiteToVetorLimite(pLimite, Limite);
  NormalizarBarras();
}

void TAreaGrafica::AddLimite(const std::string& pID, const std::string& pDescricao, TLimiteType pTipo,
                             const TLinha& pLinha) {
  TLimite limite;
  limite.ID = pID;
  limite.Descricao = pDescricao;
  limite.Ocultado = false;
  limite.Tipo = pTipo;
  CopiarLinha(pLinha, limite.Linha);
  limite.Valor = 0;
  Limite.Append(std::move(limite));
  NormalizarBarras();
}

void TAreaGrafica::RemoveLimite(const std::string& pIDLimite) {
  const int i = GetIndexLimite(pIDLimite);
  if (i < 0) return;
  RemoverElementoVetorLimite(Limite, i);
  AtualizarDados();
}

void TAreaGrafica::ReplaceLimiteDados(const std::string& pIDLimite, double pValor) {
  for (TLimite& limite : Limite)
    if (limite.ID == pIDLimite) limite.Valor = pValor;
  AtualizarDados();
}

void TAreaGrafica::AdicionarEixo(const TEixo& pEixo) {
  AdicionarEixoToVetorEixo(pEixo, Eixo);
  AtualizarDados();
}

void TAreaGrafica::ReplaceEixos(const TVetorEixo& pEixos) {
  CopiarVetorEixo(pEixos, Eixo);
  AtualizarDados();
}

void TAreaGrafica::RemoveEixo(const std::string& pIDEixo) {
  const int i = GetIndexEixo(pIDEixo, true);
  if (i < 0) return;
  RemoverElementoVetorEixo(Eixo, i);
  AtualizarDados();
}

void TAreaGrafica::AddPontoExtra(const TCubo& pDados, const TMarca& Marca) {
  TVetorSerie& pontos = Conteudo[0].Pontos;
  pontos.Append(TSerie{});
  TSerie& ponto = pontos.Last();
  AddItem(ponto, "", "");
  AddDados(ponto, "", pDados);
  CopiarMarca(Marca, ponto.Marca);
  ponto.DestacarPontos = true;
}

void TAreaGrafica::RemovePontosExtras() {
  Conteudo[0].Pontos = {};
  CalcularLimitesAutomaticos();
}

void TAreaGrafica::AddFigura(const std::string& pArquivo) { Conteudo[0].Figuras.Append(TFigura{pArquivo}); }

void TAreaGrafica::AddTopologia(const TVetorInt& pDados, const TVetorStr& pDescricoes) {
  TGraficoTopologia topologia;
  topologia.Camadas = pDados.Clone();
  topologia.Descricoes = pDescricoes.Clone();
  topologia.CorEstrutura = 0;
  Conteudo[0].Topologias.Append(std::move(topologia));
}

void TAreaGrafica::AddFluxograma() { Conteudo[0].Fluxogramas.Append(TFluxograma{}); }

void TAreaGrafica::AddCaixaTexto(int nFluxograma, const std::string& pID, const std::string& pTexto,
                                 const TVetor& pPi, const TVetor& pPf, double pArredondamento) {
  TGraficoFluxogramas& fluxogramas = Conteudo[0].Fluxogramas;
  if (nFluxograma < 0 || nFluxograma > fluxogramas.High() || pPi.Length() < 2 || pPf.Length() < 2) return;
  TCaixa caixa;
  caixa.ID = pID;
  caixa.Texto = pTexto;
  caixa.Arredondamento = pArredondamento;
  caixa.CorFundo = 0xFFFFFF;
  caixa.Pi = PontoConteudo(pPi);
  caixa.Pf = PontoConteudo(pPf);
  fluxogramas[nFluxograma].Caixas.Append(std::move(caixa));
}

void TAreaGrafica::AddSeta(int nFluxograma, const std::string& pID, int pBoxI, int pBoxF, int pPosI, int pPosF,
                           TSetaConfig pSentido, const std::string& pTexto) {
  TGraficoFluxogramas& fluxogramas = Conteudo[0].Fluxogramas;
  if (nFluxograma < 0 || nFluxograma > fluxogramas.High()) return;
  TSeta seta;
  seta.ID = pID;
  seta.Texto = pTexto;
  seta.CaixaI = pBoxI;
  seta.CaixaF = pBoxF;
  seta.PosI = pPosI;
  seta.PosF = pPosF;
  seta.Sentido = pSentido;
  fluxogramas[nFluxograma].Setas.Append(std::move(seta));
}

void TAreaGrafica::AddSetaP(int nFluxograma, const std::string& pID, const TVetor& pPi, const TVetor& pPf,
                            TSetaConfig pSentido, const std::string& pTexto) {
  TGraficoFluxogramas& fluxogramas = Conteudo[0].Fluxogramas;
  if (nFluxograma < 0 || nFluxograma > fluxogramas.High() || pPi.Length() < 2 || pPf.Length() < 2) return;
  TSetaP seta;
  seta.ID = pID;
  seta.Texto = pTexto;
  seta.Pi = PontoConteudo(pPi);
  seta.Pf = PontoConteudo(pPf);
  seta.Sentido = pSentido;
  fluxogramas[nFluxograma].SetasP.Append(std::move(seta));
}
