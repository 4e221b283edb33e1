/*
 * Publishes the base's two reporting events by name and passes log lines to the assigned handler.
 */
#include "optimisers/core/clSolverBase.h"

#include "framework/RttiRegistro.h"

TClass TSolverBase::ClassInfo() {
  // Static, so it is built once, on the first call, and the address returned below stays valid.
  static const TClassInfo info = rtti::Classe<TSolverBase, TObject>("TSolverBase")
                                     .Publicar("OnAtualizarLog", &TSolverBase::fOnAtualizarLog)
                                     .Publicar("OnAtualizarProgresso", &TSolverBase::fOnAtualizarProgresso)
                                     .Montar();
  return &info;
}

void TSolverBase::AtualizarLog(const std::string& pTexto) {
  if (fOnAtualizarLog.Assigned()) fOnAtualizarLog(pTexto);
}
