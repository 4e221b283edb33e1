#pragma once
// The node editor's own tab IDs, and what differs between its two link tabs; shared by the
// editor's two source files only.

#include <string>
#include <utility>
#include <vector>

#include "diagram/NodeCanvas/clEditorFerramenta.h"

namespace NodeCanvas {

// Tab IDs, also the tabs' captions. Every other tab is a special property's.
inline constexpr const char* kAbaProcesso = "Processo";
inline constexpr const char* kAbaEntrada = "Entrada";
inline constexpr const char* kAbaSaida = "Saida";

// A tab's ID names a special property's tab; the empty ID of no selected tab counts as one.
inline bool IsAbaEspecial(const std::string& pID) {
  return pID != kAbaProcesso && pID != kAbaEntrada && pID != kAbaSaida;
}

struct TEditorFerramenta::TLado {
  const char* Aba;   // the tab
  TInfoTipo Lista;   // the kind of the property holding the assignment lines "label>choice"
  bool Entrando;     // links coming into the edited node (else going out of it)
  TVetorStr Filtro;  // the linked node's type ID or group must be one of these
  // The symbol's letter by the linked node's type ID or group, tested in order, a later match
  // replacing an earlier one.
  std::vector<std::pair<const char*, const char*>> Prefixos;
  // The kinds of the node's own properties that a row may choose.
  std::vector<TInfoTipo> Portas;
};

}  // namespace NodeCanvas
