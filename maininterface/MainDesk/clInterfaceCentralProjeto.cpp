// The central area's part of the project text: the blocks written in order on export, and the
// blocks of one kind handed to their owner on import.
#include "maininterface/MainDesk/clBlocosProjeto.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"

namespace MainDesk {

TVetorStr TInterfaceCentral::ExportarProblema() {
  TVetorStr texto = Fluxograma().ExportarFluxogramas();
  if (!InterfaceResultados) return texto;
  // The blocks are gathered first and the list sized once; their lines are moved into it.
  TVetorStr blocos[] = {InterfaceResultados->ExportarHistoricos(), InterfaceResultados->ExportarGraficos(),
                        InterfaceResultados->ExportarLogs()};
  int total = texto.Length();
  for (const TVetorStr& b : blocos) total += b.Length();
  texto.Reserve(total);
  for (TVetorStr& b : blocos) texto.AppendAll(std::move(b));
  return texto;
}

void TInterfaceCentral::ImportarProblema(const TVetorStr& pTexto, TReadItem pReadOpt) {
  switch (pReadOpt) {
    case rdFluxogramas:
      DividirBlocos(pTexto, tbFluxograma, [this](const TVetorStr& b) { Fluxograma().ImportarFluxograma(b); });
      return;
    case rdHistoricos:
      if (!InterfaceResultados) return;
      DividirBlocos(pTexto, tbHistorico, [this](TVetorStr b) { InterfaceResultados->ImportarHistorico(std::move(b)); });
      return;
    case rdGraficos:
      if (!InterfaceResultados) return;
      DividirBlocos(pTexto, tbGrafico, [this](const TVetorStr& b) { InterfaceResultados->ImportarGrafico(b); });
      return;
    case rdLog:
      if (!InterfaceResultados) return;
      DividirBlocos(pTexto, tbTaskJournal, [this](TVetorStr b) { InterfaceResultados->ImportarLog(std::move(b)); });
      return;
  }
}

void TInterfaceCentral::ImportarResultados(TVetorStr pTexto) {
  if (!InterfaceResultados) return;
  TBlocosResultados blocos = CortarBlocosResultados(std::move(pTexto));
  for (TVetorStr& b : blocos.historicos) InterfaceResultados->ImportarHistorico(std::move(b));
  for (const TVetorStr& b : blocos.graficos) InterfaceResultados->ImportarGrafico(b);
  for (TVetorStr& b : blocos.logs) InterfaceResultados->ImportarLog(std::move(b));
}

}  // namespace MainDesk
