#pragma once
// The events through which an optimiser asks its caller for what it cannot do itself and
// reports what it does. The plug-in base and the engine base publish events of the same names
// and these same types, which is how a plug-in hands its caller's handlers to its engine.

#include <string>

#include "framework/Evento.h"
#include "monitors/core/tpTaskJournal.h"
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
// The designs are handed over: a handler that alone holds a design's inputs may put them on the
// grids where they are instead of copying them.
using EOnAjustarResolucaoVariaveis = TEvento<TVetorSolucaoItem(TVetorSolucaoItem pSolucoes)>;
using EOnAnalisarPontos = TEvento<TVetorSolucaoItem(const TVetorSolucaoItem& pSolucoes)>;
using EOnChecaRegiaoViavel = TEvento<bool(const TSolucaoItem& pSolucao)>;
using EOnCalcularNivelInviabilidade = TEvento<double(const TSolucaoItem& pSolucao, bool pIncludeInfinity)>;
using EOnA_Domina_B = TEvento<bool(const TSolucaoItem& pIndividuoA, const TSolucaoItem& pIndividuoB)>;
using EOnPlotarBarraProgresso = TEvento<void(double Valor)>;
using EOnPlotarGrafico = TEvento<void(const std::string& pID, const TVetorSolucaoItem& pSolucoes)>;
}  // namespace opt_eventos

// The fifteen optimiser events, in their contract order, as rows X(type, name): each row is the
// field f<name> and the published property "<name>". The fields, the publisher
// (clOptEventosRegistro.h) and every walk over the events come from this one list.
#define ORV_EVENTOS_OTIMIZADOR(X)                                    \
  X(opt_eventos::EOnChecaPararExterno, OnChecaPararExterno)           \
  X(opt_eventos::EOnGetNumAvaliacoesTotais, OnGetNumAvaliacoesTotais) \
  X(opt_eventos::EOnGetNumAvaliacoesUnicas, OnGetNumAvaliacoesUnicas) \
  X(opt_eventos::EOnAtualizarLog, OnAtualizarLog)                     \
  X(opt_eventos::EOnAdicionarIteracaoLog, OnAdicionarIteracaoLog)     \
  X(opt_eventos::EOnAtualizarOptStatus, OnAtualizarOptStatus)         \
  X(opt_eventos::EOnGetLastOptStatus, OnGetLastOptStatus)             \
  X(opt_eventos::EOnGetDoe, OnGetDoe)                                 \
  X(opt_eventos::EOnAjustarResolucaoVariaveis, OnAjustarResolucaoVariaveis) \
  X(opt_eventos::EOnAnalisarPontos, OnAnalisarPontos)                 \
  X(opt_eventos::EOnChecaRegiaoViavel, OnChecaRegiaoViavel)           \
  X(opt_eventos::EOnCalcularNivelInviabilidade, OnCalcularNivelInviabilidade) \
  X(opt_eventos::EOnA_Domina_B, OnA_Domina_B)                         \
  X(opt_eventos::EOnPlotarBarraProgresso, OnPlotarBarraProgresso)     \
  X(opt_eventos::EOnPlotarGrafico, OnPlotarGrafico)

// The event fields shared by TDllOpt and TOptBase.
struct TOptEventos {
  ORV_EVENTOS_OTIMIZADOR(ORV_CAMPO_EVENTO)
};
