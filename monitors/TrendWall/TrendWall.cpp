// TrendWall ("Objetos\TrendWall.dll"): the run-history graphs behind the contract
// TintEvolucaoMultiGrafico, one TMultiGraficos per object. Every operation goes to the control's
// operation of the same name. The library registers no tool, so Padrao, the setup form of
// Iniciar and EditarPropriedadeEspecial do nothing. No error leaves an operation: a client
// feeding a run's history must not be stopped by its graphs.
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "monitors/TrendWall/clMultiGraficos.h"
#include "monitors/contracts/intEvolucaoMultiGrafico.h"

namespace TrendWall {

namespace {

// Runs one operation and drops whatever it throws from std::exception. The callable returns
// nothing, so a result has to leave through a captured variable. An operation that fails halfway
// keeps the effects it had until then.
template <class F>
void Protegido(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

// Adapter that owns one TMultiGraficos between Iniciar and Finalizar. A client calls Iniciar, then
// Preparar to pass on its handlers, then the operations, and Finalizar at the end. Since the
// Iniciar overrides would hide the base's other overloads of that name, the using declaration
// keeps them callable.
class TCustomDllEvolucaoMultiGrafico : public TintEvolucaoMultiGrafico {
  ORV_CLASSE(TCustomDllEvolucaoMultiGrafico)
  using TintEvolucaoMultiGrafico::Iniciar;

  void Padrao() override {}
  void Iniciar(const TSetupItem&) override {}
  void EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) override {}

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    // The general control is opened before the graphs are created and closed in Finalizar after
    // they are deleted.
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    MultiGraficos = new TMultiGraficos(pParente, pLeft, pTop, pLargura, pAltura);
    // Receives the address of the member, not of the control, so the member has to stay in place
    // while it is registered.
    AdicionarControleGeral(&MultiGraficos, caControle);
  }

  // Hands the client's event handlers to the control.
  void Preparar() override {
    // Needs Iniciar first: without a control, Control() throws inside the guard and no handler is
    // passed on.
    Protegido([&] { CopiarEventos(*this, Control()); });
  }

  void Finalizar() override {
    // Clearing the pointer after the delete makes later operations end in Control()'s exception
    // instead of reaching a freed object. Deleting a null pointer does nothing, so this step also
    // holds when no control was created.
    delete MultiGraficos;
    MultiGraficos = nullptr;
    FecharControleGeral();
  }

  void ImportarProjeto(const TVetorStr& pDados) override {
    Protegido([&] { Control().ImportarProjeto(pDados); });
  }
  TVetorStr ExportarProjeto() override {
    // Declared outside the lambda so that it outlives the guarded call. It is assigned only once
    // the export has returned, so a failure gives the caller a default-constructed list, not a
    // partial one.
    TVetorStr linhas;
    Protegido([&] { linhas = Control().ExportarProjeto(); });
    return linhas;
  }
  void Resetar() override {
    Protegido([&] { Control().Resetar(); });
  }
  void AdicionarGraficoEvolution() override {
    Protegido([&] { Control().AdicionarGraficoEvolution(); });
  }
  void AdicionarGraficoPareto() override {
    Protegido([&] { Control().AdicionarGraficoPareto(); });
  }
  void AdicionarGraficoNivelInviabilidade() override {
    Protegido([&] { Control().AdicionarGraficoNivelInviabilidade(); });
  }
  void AdicionarGraficoCorrelation() override {
    Protegido([&] { Control().AdicionarGraficoCorrelation(); });
  }
  void PlotarGraficos(const std::string& pGrupoID, const TCubo& pDados) override {
    Protegido([&] { Control().PlotarGraficos(pGrupoID, pDados); });
  }
  void SubstituirGraficosDados(const std::string& pGrupoID, const TCubo& pDados) override {
    Protegido([&] { Control().SubstituirGraficosDados(pGrupoID, pDados); });
  }
  // Showing or hiding a tab is asked of the control, whereas the look of the tabs, from
  // setEstiloAbas to setAlturaBarra, is set directly on the tab bar through Abas().
  void ExibirAba(const std::string& pID, bool pValor) override {
    Protegido([&] { Control().ExibirAba(pID, pValor); });
  }
  void setEstiloAbas(TEstiloAbas pValor) override {
    Protegido([&] { Abas().setEstiloAbas(pValor); });
  }
  void setCorBarra(platform::TColor pValor) override {
    Protegido([&] { Abas().setCorBarra(pValor); });
  }
  void setCorAbaSelecionada(platform::TColor pValor) override {
    Protegido([&] { Abas().setCorAbaSelecionada(pValor); });
  }
  void setCorAbaDesselecionada(platform::TColor pValor) override {
    Protegido([&] { Abas().setCorAbaDesselecionada(pValor); });
  }
  void setCorFonteAbaSelecionada(platform::TColor pValor) override {
    Protegido([&] { Abas().setCorFonteAbaSelecionada(pValor); });
  }
  void setCorFonteAbaDesselecionada(platform::TColor pValor) override {
    Protegido([&] { Abas().setCorFonteAbaDesselecionada(pValor); });
  }
  void setCorFonteAbaInativa(platform::TColor pValor) override {
    Protegido([&] { Abas().setCorFonteAbaInativa(pValor); });
  }
  void setAlturaBarra(int pValor) override {
    Protegido([&] { Abas().setAlturaBarra(pValor); });
  }
  // From here on the settings go to the control again, not to its tab bar.
  void setOcultarBordaSuperiorInterna(bool pValor) override {
    Protegido([&] { Control().setOcultarBordaSuperiorInterna(pValor); });
  }
  void setOcultarBordaInferiorInterna(bool pValor) override {
    Protegido([&] { Control().setOcultarBordaInferiorInterna(pValor); });
  }
  void setOcultarBordaDireitaInterna(bool pValor) override {
    Protegido([&] { Control().setOcultarBordaDireitaInterna(pValor); });
  }
  void setOcultarBordaEsquerdaInterna(bool pValor) override {
    Protegido([&] { Control().setOcultarBordaEsquerdaInterna(pValor); });
  }

  // The control, for the gui tests' checks (reached through ControleAtual).
  TMultiGraficos* MultiGraficos = nullptr;

 private:
  // Outside Iniciar .. Finalizar there is no control: the call fails and is swallowed.
  TMultiGraficos& Control() {
    // std::logic_error derives from std::exception, which is what Protegido catches. Control() and
    // Abas() therefore belong inside a guarded lambda; called elsewhere, the exception would reach
    // the client.
    if (!MultiGraficos) throw std::logic_error("TrendWall not started");
    return *MultiGraficos;
  }
  // Goes through Control(), so a tab bar setting made before Iniciar is dropped the same way as
  // any other operation.
  TintBarraAbas& Abas() { return *Control().abasGrafico->DllBarraAbas; }
};

TClass TCustomDllEvolucaoMultiGrafico::ClassInfo() {
  // Built on the first call and kept for the life of the library, so the returned pointer stays
  // valid.
  static const TClassInfo info =
      rtti::Classe<TCustomDllEvolucaoMultiGrafico, TintEvolucaoMultiGrafico>("TCustomDllEvolucaoMultiGrafico").Montar();
  return &info;
}

}  // namespace TrendWall

ORV_DLLFUNC(TrendWall::TCustomDllEvolucaoMultiGrafico)
