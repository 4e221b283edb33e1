#pragma once
// The events through which an optimiser asks its caller for what it cannot do itself and
// reports what it does. The plug-in base and the engine base publish events of the same names
// and these same types, which is how a plug-in hands its caller's handlers to its engine.

#include <string>

#include "framework/Evento.h"
#include "monitors/tpTaskJournal.h"
#include "optimisers/core/tpOtimizacao.h"

namespace opt_eventos {
using EOnChecaPararExterno = TEvento<bool()>;
using EOnGetNumAvaliacoesTotais = TEvento<int()>;
using EOnGetNumAvaliacoesUnicas = TEvento<int()>;
using EOnAtualizarLog = TEvento<void(const std::string& pTexto)>;
using EOnAdicionarIteracaoLog = TEvento<void(const TDadosIteracao& pDadosIteracao)>;
using EOnAtualizarOptStatus = TEvento<void(const TOptStatus& pOptStatus)>;
using EOnGetLastOptStatus = TEvento<TOptStatus()>;
using EOnGetDoe = TEvento<TVetorSolucaoItem()>;
using EOnAjustarResolucaoVariaveis = TEvento<TVetorSolucaoItem(const TVetorSolucaoItem& pSolucoes)>;
using EOnAnalisarPontos = TEvento<TVetorSolucaoItem(const TVetorSolucaoItem& pSolucoes)>;
using EOnChecaRegiaoViavel = TEvento<bool(const TSolucaoItem& pSolucao)>;
using EOnCalcularNivelInviabilidade = TEvento<double(const TSolucaoItem& pSolucao, bool pIncludeInfinity)>;
using EOnA_Domina_B = TEvento<bool(const TSolucaoItem& pIndividuoA, const TSolucaoItem& pIndividuoB)>;
using EOnPlotarBarraProgresso = TEvento<void(double Valor)>;
using EOnPlotarGrafico = TEvento<void(const std::string& pID, const TVetorSolucaoItem& pSolucoes)>;
}  // namespace opt_eventos

// The fifteen event fields, in their contract order, shared by TDllOpt and TOptBase.
struct TOptEventos {
  opt_eventos::EOnChecaPararExterno fOnChecaPararExterno;
  opt_eventos::EOnGetNumAvaliacoesTotais fOnGetNumAvaliacoesTotais;
  opt_eventos::EOnGetNumAvaliacoesUnicas fOnGetNumAvaliacoesUnicas;
  opt_eventos::EOnAtualizarLog fOnAtualizarLog;
  opt_eventos::EOnAdicionarIteracaoLog fOnAdicionarIteracaoLog;
  opt_eventos::EOnAtualizarOptStatus fOnAtualizarOptStatus;
  opt_eventos::EOnGetLastOptStatus fOnGetLastOptStatus;
  opt_eventos::EOnGetDoe fOnGetDoe;
  opt_eventos::EOnAjustarResolucaoVariaveis fOnAjustarResolucaoVariaveis;
  opt_eventos::EOnAnalisarPontos fOnAnalisarPontos;
  opt_eventos::EOnChecaRegiaoViavel fOnChecaRegiaoViavel;
  opt_eventos::EOnCalcularNivelInviabilidade fOnCalcularNivelInviabilidade;
  opt_eventos::EOnA_Domina_B fOnA_Domina_B;
  opt_eventos::EOnPlotarBarraProgresso fOnPlotarBarraProgresso;
  opt_eventos::EOnPlotarGrafico fOnPlotarGrafico;
};
