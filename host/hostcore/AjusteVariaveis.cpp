/*
 * Loads the variables plug-in, starts it with its first setup item and the discipline, then
 * forwards adjustments and range queries to it.
 */
#include "host/hostcore/AjusteVariaveis.h"

#include "solvers/variables/intVariaveis.h"

namespace hostcore {

namespace {
constexpr const char* kBibliotecaVariaveis = "Basico\\Variaveis.dll";
}

TAjusteVariaveisPlugin::TAjusteVariaveisPlugin(const TDisciplina& pDisciplina)
    : plugin_(CriarPlugin(kBibliotecaVariaveis, TRespostasHost())) {
  // The cast gives null when the library's object is of another type, which is refused below. The
  // pointer is borrowed from plugin_, so it stays valid while a copy of this adjuster holds the
  // plug-in.
  variaveis_ = dynamic_cast<TDllVariaveis*>(&plugin_->Objeto());
  if (!variaveis_) throw EDllLoadError(std::string(kBibliotecaVariaveis) + " is not the variables element");
  // The element takes in any of its own tool items; the discipline carries the variables.
  variaveis_->Iniciar(plugin_->Setup().GetItem(0));
  variaveis_->setDisciplina(pDisciplina);
}

TVetorSolucaoItem TAjusteVariaveisPlugin::operator()(const TVetorSolucaoItem& pSolucoes) const {
  return variaveis_->AjustarVariaveis(pSolucoes);
}

double TAjusteVariaveisPlugin::ValorFinalMaximo(int nVariavel) const { return variaveis_->GetValorFinalMaximo(nVariavel); }
double TAjusteVariaveisPlugin::ValorFinalMinimo(int nVariavel) const { return variaveis_->GetValorFinalMinimo(nVariavel); }

}  // namespace hostcore
