#pragma once
// Publishes the process events of a class that holds them (the process plug-ins and their
// engines) under their property names.

#include "framework/RttiRegistro.h"
#include "optimisers/process/intProcesso.h"

// Publishes the process events of class C under their property names; the run of one
// discipline carries every event but OnAtualizaConsumoMemoria (pConsumoMemoria false).
template <class C, class P>
rtti::Classe<C, P>& PublicarEventosProcesso(rtti::Classe<C, P>& classe, bool pConsumoMemoria = true) {
  classe.Publicar("OnChecaPararByUser", &C::fOnChecaPararByUser)
      .Publicar("OnGetNumAvaliacoesTotais", &C::fOnGetNumAvaliacoesTotais)
      .Publicar("OnGetNumAvaliacoesUnicas", &C::fOnGetNumAvaliacoesUnicas)
      .Publicar("OnAtualizarLog", &C::fOnAtualizarLog)
      .Publicar("OnAdicionarIteracaoLog", &C::fOnAdicionarIteracaoLog)
      .Publicar("OnAtualizarOptStatus", &C::fOnAtualizarOptStatus)
      .Publicar("OnGetLastOptStatus", &C::fOnGetLastOptStatus)
      .Publicar("OnGetDoe", &C::fOnGetDoe)
      .Publicar("OnCalcularNivelInviabilidade", &C::fOnCalcularNivelInviabilidade)
      .Publicar("OnA_Domina_B", &C::fOnA_Domina_B)
      .Publicar("OnAnalisarPontos", &C::fOnAnalisarPontos)
      .Publicar("OnAdaptarSuperficie", &C::fOnAdaptarSuperficie)
      .Publicar("OnVerificarAderencia", &C::fOnVerificarAderencia)
      .Publicar("OnTraducao", &C::fOnTraducao);
  if (pConsumoMemoria) classe.Publicar("OnAtualizaConsumoMemoria", &C::fOnAtualizaConsumoMemoria);
  return classe.Publicar("OnPlotarBarraProgresso", &C::fOnPlotarBarraProgresso)
      .Publicar("OnPlotarGrafico", &C::fOnPlotarGrafico);
}
