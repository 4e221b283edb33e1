#include "optimisers/core/clOptBase.h"

#include <algorithm>
#include <cmath>

#include "framework/Random.h"
#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "optimisers/core/clOptEventosRegistro.h"

TClass TOptBase::ClassInfo() {
  static const TClassInfo info = [] {
    rtti::Classe<TOptBase, TObject> classe("TOptBase");
    PublicarEventosOtimizador(classe)
        .Publicar("OnMetodoOtimizacao", &TOptBase::fOnMetodoOtimizacao)
        .Publicar("OnMetodoResume", &TOptBase::fOnMetodoResume)
        .Publicar("MaxNTryingNewSinglePoints", &TOptBase::MaxNTryingNewSinglePoints)
        .Publicar("CriterioParadaAuto", &TOptBase::CriterioParadaAuto)
        .Publicar("UsarNAvaliacoesTotais", &TOptBase::UsarNAvaliacoesTotais)
        .Publicar("MaxNAvaliacoesTotais", &TOptBase::MaxNAvaliacoesTotais)
        .Publicar("UsarNAvaliacoesUnicas", &TOptBase::UsarNAvaliacoesUnicas)
        .Publicar("MaxNAvaliacoesUnicas", &TOptBase::MaxNAvaliacoesUnicas);
    return classe.Montar();
  }();
  return &info;
}

void TOptBase::AdicionarDisciplina(const TDisciplina& pDisciplina) {
  Disciplina = TDisciplina();
  CopiarDisciplina(Disciplina, pDisciplina);
  number_of_Restricoes = Disciplina.Restricao.Length();
  number_of_Objetivos = Disciplina.Objetivo.Length();
  TVetorInt sinais;
  for (const TSaida& objetivo : Disciplina.Objetivo) sinais.Append(objetivo.Sinal);
  sinal_objetivo = sinais;
  combinacoesLidas_ = false;
}

double TOptBase::MaxNumeroCombinacoes() {
  if (!combinacoesLidas_) {
    maxCombinacoes_ = Disciplina.GetMaxNumeroCombinacoes();
    combinacoesLidas_ = true;
  }
  return maxCombinacoes_;
}

void TOptBase::Otimizar(bool pResume) {
  Randomize();
  avisouResolucaoZero_ = false;
  if (pResume && !fOnMetodoResume.Assigned()) {
    AtualizarLog("Este otimizador não retoma execuções interrompidas: a otimização recomeça do início");
    pResume = false;
  }
  if (pResume) {
    TOptStatus ultimo = fOnGetLastOptStatus.Assigned() ? fOnGetLastOptStatus() : TOptStatus();
    LastOptStatus = TOptStatus();
    CopiarOptStatus(LastOptStatus, ultimo);
    fOnMetodoResume();
  } else if (fOnMetodoOtimizacao.Assigned()) {
    fOnMetodoOtimizacao();
  }
  PlotarBarraProgresso(0);
}

int TOptBase::ChecaCriterioParada() {
  if (fOnChecaPararExterno.Assigned() && fOnChecaPararExterno()) return 99;
  if (UsarNAvaliacoesTotais && fOnGetNumAvaliacoesTotais.Assigned() &&
      fOnGetNumAvaliacoesTotais() > MaxNAvaliacoesTotais)
    return 1;
  if (UsarNAvaliacoesUnicas && fOnGetNumAvaliacoesUnicas.Assigned() &&
      fOnGetNumAvaliacoesUnicas() > MaxNAvaliacoesUnicas)
    return 2;
  if (fOnGetNumAvaliacoesUnicas.Assigned() && fOnGetNumAvaliacoesUnicas() == MaxNumeroCombinacoes())
    return 3;
  return 0;
}

double TOptBase::GetPorcentagemAvaliacoes() {
  // A budget of 0 (or a grid of no designs) measures nothing: it is left out rather than divided by.
  double p = 0;
  auto medir = [&p](double contagem, double limite) {
    if (limite > 0) p = std::max(p, contagem / limite);
  };
  if (UsarNAvaliacoesTotais && fOnGetNumAvaliacoesTotais.Assigned())
    medir(fOnGetNumAvaliacoesTotais(), MaxNAvaliacoesTotais);
  if (UsarNAvaliacoesUnicas && fOnGetNumAvaliacoesUnicas.Assigned())
    medir(fOnGetNumAvaliacoesUnicas(), MaxNAvaliacoesUnicas);
  if (fOnGetNumAvaliacoesUnicas.Assigned()) medir(fOnGetNumAvaliacoesUnicas(), MaxNumeroCombinacoes());
  return p;
}

TVetorSolucaoItem TOptBase::GetPontosIniciais(int nPontos, const std::string& pTexto) {
  TVetorSolucaoItem pontos;
  RemoverSolucoesRepetidas(pontos, fOnGetDoe.Assigned() ? fOnGetDoe() : TVetorSolucaoItem());
  if (pontos.Length() < nPontos) pontos = CompletarPontosUnicos(pontos, nPontos, pTexto);
  else pontos = SortearPontos(pontos, nPontos);
  return fOnAnalisarPontos(pontos);
}

TVetorSolucaoItem TOptBase::CompletarPontosUnicos(const TVetorSolucaoItem& pPontos, int nPontos,
                                                  const std::string& pTexto) {
  AtualizarLog(pTexto + " iniciou a complementação dos pontos iniciais gerando pontos aleatórios");
  TVetorSolucaoItem conjunto;
  CopiarVetorSolucaoItem(conjunto, pPontos);
  int tentativas = 0;
  while (conjunto.Length() < nPontos && tentativas < MaxNTryingNewSinglePoints) {
    // The set is this call's own and the new points are fresh: they join it without a copy.
    conjunto.AppendAll(GerarPontosAleatorios(nPontos - conjunto.Length(), pTexto));
    ++tentativas;
    // Repeats are rare among points drawn on the grids: the set is rebuilt, from the distinct
    // points found once, only when it has some.
    if (tentativas < MaxNTryingNewSinglePoints) {
      const std::vector<int> distintos =
          IndicesDistintos(conjunto.Length(), [&conjunto](int k) -> const TSolucaoItem& { return conjunto[k]; }, true);
      if (static_cast<int>(distintos.size()) != conjunto.Length()) {
        TVetorSolucaoItem unicos;
        unicos.Reserve(static_cast<int>(distintos.size()));
        for (int k : distintos) unicos.Append(std::move(conjunto[k]));
        conjunto = std::move(unicos);
      }
    }
  }
  if (tentativas == MaxNTryingNewSinglePoints)
    AtualizarLog(pTexto + " interrompeu geração de pontos únicos após " + IntToTexto(tentativas) + " tentativas");
  AtualizarLog(pTexto + " finalizou a complementação dos pontos iniciais");
  return conjunto;
}

TVetorSolucaoItem TOptBase::GerarPontosAleatorios(int nPontos, const std::string& pTag) {
  TVetorSolucaoItem pontos;
  pontos.Reserve(nPontos);
  // The ranges are read from the settings' text once for the batch, not for every point.
  const TDisciplina::TGrades grades = Disciplina.Grades();
  for (int i = 0; i < nPontos; ++i) pontos.Append(PontoAleatorio(pTag, grades));
  return pontos;
}

TSolucaoItem TOptBase::GerarPontoAleatorio(const std::string& pTag) { return PontoAleatorio(pTag, Disciplina.Grades()); }

TSolucaoItem TOptBase::PontoAleatorio(const std::string& pTag, const TDisciplina::TGrades& pGrades) {
  TSolucaoItem ponto;
  // The ranges read in one pass: looking each variable up by its number would cost a pass over
  // the list per value (10^8 comparisons per point at 10,000 variables).
  auto sortear = [&](const char* tipo, const std::vector<TDisciplina::TGradeVariavel>& grades) {
    TVetor valores;
    valores.Reserve(static_cast<int>(grades.size()));
    for (int i = 0; i < static_cast<int>(grades.size()); ++i) {
      double a = grades[static_cast<std::size_t>(i)].Minimo;
      double b = grades[static_cast<std::size_t>(i)].Maximo;
      double r = grades[static_cast<std::size_t>(i)].Resolucao;
      if (!(r > 0)) {
        // Without a step there is no grid to draw from: the variable keeps its minimum, as the
        // count of combinations counts it as one level.
        if (!avisouResolucaoZero_)
          AtualizarLog("A variável " + IntToTexto(i + 1) + " (" + tipo +
                       ") não tem resolução positiva: os pontos aleatórios usam o seu valor mínimo");
        avisouResolucaoZero_ = true;
        valores.Append(a);
        continue;
      }
      double niveis = RoundToEven((b - a) / r) + 1;
      if (niveis > 2147483647.0) {
        // More levels than a whole-number draw reaches: the level is drawn as a fraction of the
        // grid, so the whole range is drawn from and not only its first 2^31 - 1 steps.
        valores.Append(a + std::min(std::floor(Random() * niveis), niveis - 1) * r);
        continue;
      }
      int n = niveis < 1 ? 1 : static_cast<int>(niveis);
      valores.Append(a + Random(n) * r);
    }
    return valores;
  };
  ponto.X = sortear("VariavelComum", pGrades.Comuns);
  ponto.V = sortear("VariavelRelativa", pGrades.Relativas);
  ponto.W.SetLength(ponto.V.Length());
  ponto.Tag = pTag;
  return ponto;
}

TVetorSolucaoItem TOptBase::SortearPontos(const TVetorSolucaoItem& pPontos, int nPontos) {
  TVetorSolucaoItem reserva;
  CopiarVetorSolucaoItem(reserva, pPontos);
  TVetorSolucaoItem resultado;
  while (resultado.Length() < nPontos && reserva.Length() > 0) {
    int k = Random(reserva.Length());
    AdicionarSolucaoItem(resultado, reserva[k]);
    reserva.Delete(k);
  }
  return resultado;
}

void TOptBase::AtualizarLog(const std::string& pTexto) {
  if (fOnAtualizarLog.Assigned()) fOnAtualizarLog(pTexto);
}

void TOptBase::AdicionarIteracaoLog(const TDadosIteracao& pDadosIteracao) {
  if (fOnAdicionarIteracaoLog.Assigned()) fOnAdicionarIteracaoLog(pDadosIteracao);
}

void TOptBase::AtualizarOptStatus(const TOptStatus& pOptStatus) {
  if (fOnAtualizarOptStatus.Assigned()) fOnAtualizarOptStatus(pOptStatus);
}

void TOptBase::PlotarBarraProgresso(double Valor) {
  if (fOnPlotarBarraProgresso.Assigned()) fOnPlotarBarraProgresso(Valor);
}
