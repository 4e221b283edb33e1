#pragma once
// TDiagramaWithErroCheck: the diagram that NodeCanvas drives. It adds to TMegaDiagrama the
// checks of a node and of its properties, which the node's tool library answers, and
// AtualizarEntradas, which brings a study flowchart's numbering properties up to date with its
// links before every model check:
//   - levels ("Nivel", kind itNivel): 1 for a solver, attribute or variable without a
//     predecessor of its own list, else one more than its highest predecessor; -1 on a cycle;
//   - each solver's input and output lines (kinds itEntradas and itSaidas): one line
//     "key>user text" per link, the key naming the linked node ("X1 (description)");
//   - the numbers of the linked variable, attribute, solver and accelerator of each node.
// It changes only the property store: no repaint, no event.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "diagram/NodeCanvas/clMegaDiagrama.h"

namespace NodeCanvas {

class TDiagramaWithErroCheck : public TMegaDiagrama {
  ORV_CLASSE(TDiagramaWithErroCheck)
  using TMegaDiagrama::TMegaDiagrama;

  // The tool library's messages about node nItem (empty without a library or a node).
  TVetorStr VerificarItemEspecial(int nItem, const TSetupGlobal& pDados) const;
  TVetorStr VerificarPropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) const;
  // The library's correction becomes the property's value lines; an empty correction (no
  // library) leaves the value as it was.
  TVetorStr AutoCorrigirParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  // True without a library.
  bool IgnorarChecagemParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) const;
  void AtualizarEntradas();
  // How many of the solvers' lines AtualizarEntradas has read so far (each line's key taken from
  // it): lets a test hold a solver of many links to a cost linear in its lines.
  std::uint64_t LinhasLidas() const { return linhasLidas_; }

 private:
  std::uint64_t linhasLidas_ = 0;
  class TMapa;
  // Node n's registered type; null for no node or a node of no registered type.
  const TTipo* TipoDoNo(int n) const;
  // Levels of the nodes whose type or group is in pLista.
  void AtualizarNiveis(const TMapa& pMapa, std::initializer_list<const char*> pLista);
  // Each node's occurrence number (from 1) among the nodes of its type.
  std::vector<int> OcorrenciasPorTipo() const;
  // The lines of one solver's inputs (pEntradas) or outputs, rebuilt from its links.
  void AtualizarLigacoesSolver(const TMapa& pMapa, const std::vector<int>& pOcorrenciaTipo, int nSolver,
                               bool pEntradas);
  // The key of a linked node: letter, occurrence number, " (", its description, ")".
  std::string ChaveControle(int nControle, const std::vector<int>& pOcorrenciaTipo) const;
  // The smallest occurrence number (pOcorrencia, 0 outside the type or group) of a node linked
  // into nControle; -1 when none is.
  static int PrimeiraOrigem(const TMapa& pMapa, const std::vector<int>& pOcorrencia, int nControle);
  // Property pPropriedade of every node of type pTipo := PrimeiraOrigem within pOrigem.
  void AtualizarNumeracao(const TMapa& pMapa, const char* pTipo, const char* pPropriedade, const char* pOrigem,
                          bool pPorGrupo);
};

}  // namespace NodeCanvas
