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

// The seventeen event fields of the process contract, in their contract order. The process
// plug-ins and their engines hold the same fields, published under the same names, so that the
// host's handlers travel from one to the next with CopiarEventos.
struct TProcessoEventos {
  processo_eventos::EOnChecaPararByUser fOnChecaPararByUser;
  processo_eventos::EOnGetNumAvaliacoesTotais fOnGetNumAvaliacoesTotais;
  processo_eventos::EOnGetNumAvaliacoesUnicas fOnGetNumAvaliacoesUnicas;
  processo_eventos::EOnAtualizarLog fOnAtualizarLog;
  processo_eventos::EOnAdicionarIteracaoLog fOnAdicionarIteracaoLog;
  processo_eventos::EOnAtualizarOptStatus fOnAtualizarOptStatus;
  processo_eventos::EOnGetLastOptStatus fOnGetLastOptStatus;
  processo_eventos::EOnGetDoe fOnGetDoe;
  processo_eventos::EOnCalcularNivelInviabilidade fOnCalcularNivelInviabilidade;
  processo_eventos::EOnA_Domina_B fOnA_Domina_B;
  processo_eventos::EOnAnalisarPontos fOnAnalisarPontos;
  processo_eventos::EOnAdaptarSuperficie fOnAdaptarSuperficie;
  processo_eventos::EOnVerificarAderencia fOnVerificarAderencia;
  processo_eventos::EOnTraducao fOnTraducao;
  processo_eventos::EOnAtualizaConsumoMemoria fOnAtualizaConsumoMemoria;
  processo_eventos::EOnPlotarBarraProgresso fOnPlotarBarraProgresso;
  processo_eventos::EOnPlotarGrafico fOnPlotarGrafico;
};

// The class that a process plug-in's Dllfunc returns derives from this one.
class TintProcesso : public TClasseBaseDLL, public TProcessoEventos {
  ORV_CLASSE(TintProcesso)
  // The operations after the sixteen of the plug-in base, in contract order; all abstract.
  virtual void AdicionarDisciplinas(const TVetorDisciplina& pDisciplinas);             // 17
  virtual void Executar(const TVetorDisciplina& pDisciplinas, bool pResume);          // 18
  virtual bool OptimizationRequiresDOE();                                             // 19
};
