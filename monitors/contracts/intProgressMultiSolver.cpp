/*
 * Gives the batch monitor's contract its run-time class description and fallback bodies. A plug-in
 * object overrides the operations; a call to one it left out lands here and goes to Abstrata with
 * the operation's name. The wrapper ties both ends together: its constructor hands the contract's
 * ClassInfo to the loader and keeps the object that comes back.
 */
#include "monitors/contracts/intProgressMultiSolver.h"

#include "framework/RttiRegistro.h"

TClass TintProgressMultiSolver::ClassInfo() {
  // Built on the first call and kept until the program ends, so the returned address stays valid
  // and is the same on every call.
  static const TClassInfo info =
      rtti::Classe<TintProgressMultiSolver, TControleGeral>("TintProgressMultiSolver").Montar();
  return &info;
}

void TintProgressMultiSolver::LimparConteudo() { Abstrata(*this, "LimparConteudo"); }
void TintProgressMultiSolver::LoteAnalisesIniciado(const TVetorStr&) { Abstrata(*this, "LoteAnalisesIniciado"); }
// Both overloads pass the same name, so the name alone does not tell which one was called.
void TintProgressMultiSolver::LoteAnalisesIniciado(const TVetorSolucaoItem&) {
  Abstrata(*this, "LoteAnalisesIniciado");
}
void TintProgressMultiSolver::AnaliseSolverIniciada(const std::string&) { Abstrata(*this, "AnaliseSolverIniciada"); }
void TintProgressMultiSolver::AnaliseSolverFinalizada(const std::string&) {
  Abstrata(*this, "AnaliseSolverFinalizada");
}
void TintProgressMultiSolver::AnaliseSolverHasError(const std::string&) { Abstrata(*this, "AnaliseSolverHasError"); }
void TintProgressMultiSolver::setValor(const std::string&, const std::string&, double) {
  Abstrata(*this, "setValor");
}
void TintProgressMultiSolver::setItemLabel(const std::string&) { Abstrata(*this, "setItemLabel"); }
void TintProgressMultiSolver::setCorBarraErro(platform::TColor) { Abstrata(*this, "setCorBarraErro"); }

TClass TProgressMultiSolverDll::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TProgressMultiSolverDll, TControleDll>("TProgressMultiSolverDll").Montar();
  return &info;
}

TProgressMultiSolverDll::TProgressMultiSolverDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                                 int pAltura) {
  DllProgressMultiSolver = static_cast<TintProgressMultiSolver*>(CarregarControleGeral(
      kArquivoBatchMonitor, TintProgressMultiSolver::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
