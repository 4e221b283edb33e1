#pragma once
// Publishes the fifteen optimiser events of a class that holds them (TDllOpt, TOptBase) under
// their property names.

#include "framework/RttiRegistro.h"
#include "optimisers/core/clOptEventos.h"

template <class C, class P>
rtti::Classe<C, P>& PublicarEventosOtimizador(rtti::Classe<C, P>& classe) {
  return classe.Publicar("OnChecaPararExterno", &C::fOnChecaPararExterno)
      .Publicar("OnGetNumAvaliacoesTotais", &C::fOnGetNumAvaliacoesTotais)
      .Publicar("OnGetNumAvaliacoesUnicas", &C::fOnGetNumAvaliacoesUnicas)
      .Publicar("OnAtualizarLog", &C::fOnAtualizarLog)
      .Publicar("OnAdicionarIteracaoLog", &C::fOnAdicionarIteracaoLog)
      .Publicar("OnAtualizarOptStatus", &C::fOnAtualizarOptStatus)
      .Publicar("OnGetLastOptStatus", &C::fOnGetLastOptStatus)
      .Publicar("OnGetDoe", &C::fOnGetDoe)
      .Publicar("OnAjustarResolucaoVariaveis", &C::fOnAjustarResolucaoVariaveis)
      .Publicar("OnAnalisarPontos", &C::fOnAnalisarPontos)
      .Publicar("OnChecaRegiaoViavel", &C::fOnChecaRegiaoViavel)
      .Publicar("OnCalcularNivelInviabilidade", &C::fOnCalcularNivelInviabilidade)
      .Publicar("OnA_Domina_B", &C::fOnA_Domina_B)
      .Publicar("OnPlotarBarraProgresso", &C::fOnPlotarBarraProgresso)
      .Publicar("OnPlotarGrafico", &C::fOnPlotarGrafico);
}
