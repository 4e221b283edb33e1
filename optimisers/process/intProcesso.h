#pragma once
// The process contract between the host and the process plug-ins (the optimisation process and
// the interpolation process). The host creates the plug-in through Dllfunc, binds these events
// to its evaluation machinery, hands over the disciplines and runs the process; every
// evaluation the process needs goes out through OnAnalisarPontos while Executar is running.

#include <string>

#include "framework/clClasseBaseDLL.h"
#include "optimisers/core/clOptEventos.h"

namespace processo_eventos {
using EOnChecaPararByUser = TEvento<bool()>;
using EOnGetNumAvaliacoesTotais = opt_eventos::EOnGetNumAvaliacoesTotais;
using EOnGetNumAvaliacoesUnicas = opt_eventos::EOnGetNumAvaliacoesUnicas;
using EOnAtualizarLog = TEvento<void(const std::string& s)>;
using EOnAdicionarIteracaoLog = opt_eventos::EOnAdicionarIteracaoLog;
using EOnAtualizarOptStatus = opt_eventos::EOnAtualizarOptStatus;
using EOnGetLastOptStatus = opt_eventos::EOnGetLastOptStatus;
using EOnGetDoe = opt_eventos::EOnGetDoe;
using EOnCalcularNivelInviabilidade = opt_eventos::EOnCalcularNivelInviabilidade;
using EOnA_Domina_B = opt_eventos::EOnA_Domina_B;
// ProbUsarRN: the probability that the host answers from its response surfaces.
using EOnAnalisarPontos = TEvento<TVetorSolucaoItem(const TVetorSolucaoItem& pSolucoes, double ProbUsarRN)>;
using EOnAdaptarSuperficie = TEvento<void(const TVetorSolucaoItem& VetorXReal)>;
using EOnVerificarAderencia =
    TEvento<bool(const TVetorSolucaoItem& VetorXReal, double Limite, const TVetor& pMaximo, const TVetor& pMinimo)>;
using EOnPlotarBarraProgresso = opt_eventos::EOnPlotarBarraProgresso;
using EOnPlotarGrafico = opt_eventos::EOnPlotarGrafico;
using EOnAtualizaConsumoMemoria = TEvento<void()>;
using EOnTraducao = TEvento<std::string(int n)>;
}  // namespace processo_eventos

// The seventeen process events, in their contract order, as rows X(type, name): each row is the
// field f<name> and the published property "<name>". The process plug-ins and their engines
// hold the same fields, published under the same names, so that the host's handlers travel
// from one to the next with CopiarEventos.
#define ORV_EVENTOS_PROCESSO(X)                                                        \
  X(processo_eventos::EOnChecaPararByUser, OnChecaPararByUser)                         \
  X(processo_eventos::EOnGetNumAvaliacoesTotais, OnGetNumAvaliacoesTotais)             \
  X(processo_eventos::EOnGetNumAvaliacoesUnicas, OnGetNumAvaliacoesUnicas)             \
  X(processo_eventos::EOnAtualizarLog, OnAtualizarLog)                                 \
  X(processo_eventos::EOnAdicionarIteracaoLog, OnAdicionarIteracaoLog)                 \
  X(processo_eventos::EOnAtualizarOptStatus, OnAtualizarOptStatus)                     \
  X(processo_eventos::EOnGetLastOptStatus, OnGetLastOptStatus)                         \
  X(processo_eventos::EOnGetDoe, OnGetDoe)                                             \
  X(processo_eventos::EOnCalcularNivelInviabilidade, OnCalcularNivelInviabilidade)     \
  X(processo_eventos::EOnA_Domina_B, OnA_Domina_B)                                     \
  X(processo_eventos::EOnAnalisarPontos, OnAnalisarPontos)                             \
  X(processo_eventos::EOnAdaptarSuperficie, OnAdaptarSuperficie)                       \
  X(processo_eventos::EOnVerificarAderencia, OnVerificarAderencia)                     \
  X(processo_eventos::EOnTraducao, OnTraducao)                                         \
  X(processo_eventos::EOnAtualizaConsumoMemoria, OnAtualizaConsumoMemoria)             \
  X(processo_eventos::EOnPlotarBarraProgresso, OnPlotarBarraProgresso)                 \
  X(processo_eventos::EOnPlotarGrafico, OnPlotarGrafico)

struct TProcessoEventos {
  ORV_EVENTOS_PROCESSO(ORV_CAMPO_EVENTO)
};

// The class that a process plug-in's Dllfunc returns derives from this one.
class TintProcesso : public TClasseBaseDLL, public TProcessoEventos {
  ORV_CLASSE(TintProcesso)
  // The operations after the sixteen of the plug-in base, in contract order; all abstract.
  virtual void AdicionarDisciplinas(const TVetorDisciplina& pDisciplinas);             // 17
  virtual void Executar(const TVetorDisciplina& pDisciplinas, bool pResume);          // 18
  virtual bool OptimizationRequiresDOE();                                             // 19
};
