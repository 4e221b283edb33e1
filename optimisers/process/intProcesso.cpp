/*
 * Registers the process contract's runtime class with its events, and gives its three abstract
 * operations bodies that hand Abstrata the object and the operation's name.
 */
#include "optimisers/process/intProcesso.h"

#include "optimisers/process/intProcessoRegistro.h"

TClass TintProcesso::ClassInfo() {
  static const TClassInfo info = [] {
    rtti::Classe<TintProcesso, TClasseBaseDLL> classe("TintProcesso");
    return PublicarEventosProcesso(classe).Montar();
  }();
  return &info;
}

void TintProcesso::AdicionarDisciplinas(const TVetorDisciplina&) { Abstrata(*this, "AdicionarDisciplinas"); }
void TintProcesso::Executar(const TVetorDisciplina&, bool) { Abstrata(*this, "Executar"); }
bool TintProcesso::OptimizationRequiresDOE() { Abstrata(*this, "OptimizationRequiresDOE"); }
