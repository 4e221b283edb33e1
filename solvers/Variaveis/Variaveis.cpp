// The variables element, "Basico\Variaveis.dll": registers the common ("X") and relative ("V")
// variable tools, checks their ranges, and computes for the host the final ranges of the
// variables and the final values W of the relative variables of each design.
#include <memory>

#include "solvers/Variaveis/clVariaveis.h"
#include "solvers/variables/intVariaveis.h"

namespace Variaveis {

class TCustomDllVariaveis : public TDllVariaveis {
  ORV_CLASSE(TCustomDllVariaveis)
  void Padrao() override {
    AdicionarFerramenta("VariavelComum", "Variaveis.dll", "Basico", "Disciplina", "Variavel", "Entrada", "X", "Sim");
    ConfigurarVariavel("VariavelComum", "icoVariavelComum", "Variavel Comum", "Edição da Variavel Comum");
    Setup.AdicionarRegra("VariavelComum", TVetorStr{"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntSaida", "ntInativo"});

    AdicionarFerramenta("VariavelRelativa", "Variaveis.dll", "Basico", "Disciplina", "Variavel", "Entrada", "V", "Sim");
    ConfigurarVariavel("VariavelRelativa", "icoVariavelRelativa", "Variavel Relativa", "Edição da Variavel Relativa");
    Setup.AdicionarPropriedades(
        "VariavelRelativa",
        {
            {"Operacao", "Operação", itEscolha, "", {"Adição", "Subtração", "Multiplicação", "Divisão"}},
            {"NumeroVariavel", "Numero da Variável", itReadOnly, "-1"},
        });
    Setup.AdicionarRegra("VariavelRelativa", TVetorStr{"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"});
    Setup.AdicionarRegra("VariavelRelativa", TVetorStr{"AdicionarLigacaoOrigem", "VariavelComum", "ligHorizontal"});
    Setup.AdicionarRegra("VariavelRelativa", TVetorStr{"AdicionarLigacaoOrigem", "VariavelRelativa", "ligHorizontal"});
  }

  void Iniciar(const TSetupItem& pConfiguracao) override {
    PrepararItem(pConfiguracao);
    Variaveis = std::make_unique<TObjetoVariaveis>();
  }

  void Finalizar() override { Variaveis.reset(); }

  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    // The item read where it stands: a study of thousands of variables checks each of them.
    return VerificarFaixaVariavel(pDados.ExisteItem(nItem) ? pDados.Item[nItem] : TSetupItem());
  }

  // Before Iniciar there is no discipline: the answers are those of an empty one (no variable
  // to range, no relative variable to adjust), and setDisciplina is refused.
  double GetValorFinalMaximo(int nVariavel) override { return Variaveis ? Variaveis->GetValorFinalMaximo(nVariavel) : -1; }
  double GetValorFinalMinimo(int nVariavel) override { return Variaveis ? Variaveis->GetValorFinalMinimo(nVariavel) : -1; }
  TVetorSolucaoItem AjustarVariaveis(const TVetorSolucaoItem& pSolucoes) override {
    return Variaveis ? Variaveis->AjustarVariaveis(pSolucoes) : TObjetoVariaveis().AjustarVariaveis(pSolucoes);
  }
  void setDisciplina(const TDisciplina& pValor) override {
    if (Variaveis) Variaveis->SetDisciplina(pValor);
  }
  void setDisciplina(const TSetupGlobal& pValor) override {
    TDisciplina disciplina;
    disciplina.AdicionarDisciplina(pValor);
    setDisciplina(disciplina);
  }

  std::unique_ptr<TObjetoVariaveis> Variaveis;  // from Iniciar to Finalizar
};

TClass TCustomDllVariaveis::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllVariaveis, TDllVariaveis>("TCustomDllVariaveis").Montar();
  return &info;
}

}  // namespace Variaveis

ORV_DLLFUNC(Variaveis::TCustomDllVariaveis)
