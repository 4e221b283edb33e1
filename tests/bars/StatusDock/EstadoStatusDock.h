#pragma once
// The lower bar's state as its fields hold it, read from a StatusDock object reached through its
// contract: what the user sees of the bar, for the tests of the clients that drive it.

#include <stdexcept>
#include <string>

#include "bars/StatusDock/clBarraStatus.h"
#include "bars/StatusDock/clLowerBand.h"
#include "bars/contracts/intLowerBand.h"
#include "splash/controls/clBarraProgresso.h"

namespace estadostatusdock {

inline StatusDock::TBarraStatus& Barra(TintLowerBand& pBarra) {
  return *static_cast<StatusDock::TLowerBand*>(pBarra.ControleAtual())->BarraStatus;
}

inline const tpStatusBar::TStatusCampo& Campo(TintLowerBand& pBarra, const std::string& pID) {
  for (const tpStatusBar::TStatusCampo& c : Barra(pBarra).Campos)
    if (c.ID == pID) return c;
  throw std::runtime_error("no field " + pID);
}

// The status text, a field's mark ("Modificado", "Protegido", ...), the progress bar shown.
inline std::string Texto(TintLowerBand& pBarra) { return Campo(pBarra, "Texto").Texto; }
inline bool Ativo(TintLowerBand& pBarra, const std::string& pID) { return Campo(pBarra, pID).Ativo; }
inline bool ProgressoVisivel(TintLowerBand& pBarra) { return Campo(pBarra, "Progresso").BarraProgresso->Visivel(); }

// A central tab ("Fluxograma", "Input", "Output") usable, and the tab selected ("" for none).
inline bool AbaAtiva(TintLowerBand& pBarra, const std::string& pIDAba) {
  for (const tpStatusBar::TStatusBarAba& a : Campo(pBarra, "Abas").Abas)
    if (a.IDAba == pIDAba) return a.Ativo;
  return false;
}
inline std::string AbaSelecionada(TintLowerBand& pBarra) {
  for (const tpStatusBar::TStatusBarAba& a : Campo(pBarra, "Abas").Abas)
    if (a.Selecionado) return a.IDAba;
  return "";
}

}  // namespace estadostatusdock
