/*
 * Loads a plan plug-in, gives it studies and collects the points it generates. Estudo puts the
 * variables first and the plan's item last, and ItemDoPlano relies on that order to tell Gerar
 * which item to run. The points stay in the plug-in until GetPontos reads them, and the free
 * functions flatten them into plain numbers.
 */
#include "tests/plans/support/PlanoTeste.h"

#include "framework/clRegional.h"
#include "platform/Library.h"

namespace planoteste {

TPlano::TPlano(const std::string& nome) : plugin_(hostcore::CriarPlugin("DOE\\" + nome + ".dll", {})) {
  // Set before Iniciar so that messages sent while starting reach log. The handler holds this, so
  // the object must not be moved afterwards.
  Doe().fOnAtualizarLog = [this](const std::string& texto) { log.push_back(texto); };
  Doe().Iniciar(nullptr, 0, 0, 0, 0);
}

// The reference cast throws std::bad_cast when the loaded object is not a TintDoe.
TintDoe& TPlano::Doe() const { return dynamic_cast<TintDoe&>(plugin_->Objeto()); }

const TSetupItem& TPlano::Registrado() const { return plugin_->Setup().Item[0]; }

const void* TPlano::Modulo() const {
  return platform::ModuleOfLibrary(reinterpret_cast<platform::LibraryHandle>(plugin_->ArquivoDLL));
}

TSetupGlobal TPlano::Estudo(int nPontos, const std::vector<TVariavel>& variaveis) const {
  TSetupGlobal estudo;
  for (const TVariavel& v : variaveis) {
    estudo.AdicionarItem(v.tipo);
    const int n = estudo.GetTotalItens() - 1;
    estudo.AdicionarPropriedade(n, "Grupo", "Grupo", TVetorStr{"Variavel"}, itReadOnly);
    estudo.AdicionarPropriedade(n, "Minimo", "Mínimo", TVetorStr{FloatToTexto(v.minimo)}, itReal);
    estudo.AdicionarPropriedade(n, "Maximo", "Máximo", TVetorStr{FloatToTexto(v.maximo)}, itReal);
    estudo.AdicionarPropriedade(n, "Resolucao", "Resolução", TVetorStr{FloatToTexto(v.resolucao)}, itReal);
  }
  TSetupItem plano;
  CopiarSetupItem(plano, Registrado());
  // Changes the copy only, so the registered item keeps its own point count for the next study.
  plano.SetPropriedadeValor("NumeroPontos", TVetorStr{IntToTexto(nPontos)});
  estudo.AdicionarItem(plano);
  return estudo;
}

int TPlano::ItemDoPlano(const TSetupGlobal& estudo) { return estudo.GetTotalItens() - 1; }

TVetorSolucaoItem TPlano::Gerar(const TSetupGlobal& estudo) {
  Doe().GerarPontos(ItemDoPlano(estudo), estudo);
  return Doe().GetPontos();
}

TVetorSolucaoItem TPlano::GerarIsolados(int nPontos, const std::vector<TVariavel>& variaveis) {
  TVetor minimo, maximo, resolucao;
  for (const TVariavel& v : variaveis) {
    minimo.Append(v.minimo);
    maximo.Append(v.maximo);
    resolucao.Append(v.resolucao);
  }
  Doe().GerarPontosIsolados(nPontos, minimo, maximo, resolucao);
  return Doe().GetPontos();
}

std::vector<std::vector<double>> Entradas(const TVetorSolucaoItem& pontos) {
  std::vector<std::vector<double>> entradas;
  for (const TSolucaoItem& p : pontos) {
    std::vector<double> e(p.X.begin(), p.X.end());
    e.insert(e.end(), p.V.begin(), p.V.end());
    entradas.push_back(e);
  }
  return entradas;
}

std::vector<double> Primeiras(const TVetorSolucaoItem& pontos) {
  std::vector<double> primeiras;
  // A design without X values gives its first V: X {} and V {5, 7} give 5. One of the two must
  // hold a value.
  for (const TSolucaoItem& p : pontos) primeiras.push_back(p.X.Empty() ? p.V[0] : p.X[0]);
  return primeiras;
}

}  // namespace planoteste
