/*
 * Connects the window's verify event to a complete self-test of the Octave solver. The constructor
 * stores Testar in fOnVerificar, and Testar drives a TObjetoOctave that exists just for that one
 * call. Its log lines go to the window, and its verdict goes to ConcluirVerificacao together with
 * the way to end Octave.
 */
#include "solvers/EvalNumOpen/clOctaveSetup.h"

#include "framework/RttiRegistro.h"
#include "platform/Forms.h"

namespace EvalNumOpen {

TClass TOctaveSetup::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TOctaveSetup, TJanelaTeste>("TOctaveSetup").Montar();
  return &info;
}

TOctaveSetup::TOctaveSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TJanelaTeste(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnVerificar = [this] { Testar(); };
}

TOctaveSetup::~TOctaveSetup() { BeforeDestruction(); }

void TOctaveSetup::Testar() {
  platform::Screen->SetCursor(platform::crHourGlass);
  LimparLog();
  EscreverLog("Iniciando teste com solver Octave ...");
  TObjetoOctave octave;
  // Hooked up before Iniciar, so that messages about a failed start also reach the window.
  octave.fOnAtualizarLog = [this](const std::string& pTexto) { EscreverLog(pTexto); };
  octave.Iniciar(Setup.GetPropriedadeValorItem("EvalNumOpen", "Executavel", 0), "", TVetorStr{""}, TVetorStr{""},
                 Setup.GetPropriedadeValorItem("EvalNumOpen", "ExibirLog", 0) == "Sim", true);
  // The callback holds a reference to the local octave, so it must not be called after Testar
  // returns.
  ConcluirVerificacao(octave.Verificar(), [&octave](bool pLogarSucesso) { octave.Finalizar(pLogarSucesso); });
  platform::Screen->SetCursor(platform::crDefault);
}

}  // namespace EvalNumOpen
