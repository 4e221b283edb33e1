// The plug-in through its contract: the slots that stay abstract, the verbs' empty answer, events
// handed over by name at Preparar (the diagram's interface lock among them), and calls after
// Finalizar.
#include <algorithm>

#include "NodeCanvasTeste.h"
#include "framework/Exceptions.h"
#include "framework/unitCarregarDll.h"

namespace {

class NodeCanvasContrato : public NodeCanvasTeste {
 protected:
  void SetUp() override {
    NodeCanvasTeste::SetUp();
    d->AdicionarGrupo("G");
    d->AdicionarFerramenta("A", "G", "No", "Nó", 45, 45);
    d->ConfigurarTipoNos("No", ntEntrada, ntInativo, ntSaida, ntInativo);
    d->AdicionarPropriedade("No", "Descricao", "Descrição", itTexto, TVetorStr{"n"}, {});
  }
};

TEST_F(NodeCanvasContrato, SlotsThatStayAbstractRaiseTheAbstractError) {
  TClasseBaseDLL& base = *d;
  EXPECT_THROW(base.Padrao(), EAbstractError);
  EXPECT_THROW(base.Iniciar(TSetupItem()), EAbstractError);
  EXPECT_THROW(base.EditarPropriedadeEspecial(0, 0, TSetupGlobal(), nullptr), EAbstractError);
}

TEST_F(NodeCanvasContrato, EveryCommandAnswersAnEmptyVector) {
  const std::vector<TMatrizStr> comandos = {
      {{"AdicionarControle"}, {"No"}, {"80"}, {"80"}},
      {{"DesmarcarTodosItens"}},
      {{"EditarPropriedade"}, {"0"}, {"Descricao"}, {"x"}},
      {{"EditarPropriedadeByID"}, {"No"}, {"1"}, {"Descricao"}, {"y"}},
      {{"EditarPropriedadeByIndex"}, {"0"}, {"0"}, {"z"}},
      {{"VerboQueNaoExiste"}, {"1"}},
      {},
  };
  for (const TMatrizStr& c : comandos) EXPECT_EQ(d->ProcessaComando(c).Length(), 0);
  EXPECT_EQ(d->ContaControles(), 1);
  EXPECT_EQ(d->GetValorItem(0, "Descricao"), "z");
}

TEST_F(NodeCanvasContrato, EventsAssignedBeforePrepararReachTheDiagramAndLaterOnesDoNot) {
  std::vector<std::string> log;
  d->fOnItemAdicionado = [&](int x, int y) { log.push_back("Adicionado " + std::to_string(x) + "," + std::to_string(y)); };
  d->fOnModeloModificado = [&] { log.push_back("Modificado"); };
  d->Preparar();
  d->fOnItemAdicionado = [&](int, int) { log.push_back("Tardio"); };
  Adicionar("No", 90, 70);
  EXPECT_EQ(log, std::vector<std::string>{"Adicionado 90,70"});
  // A property verb changes values without telling the model changed.
  log.clear();
  d->ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"0"}, {"Descricao"}, {"novo"}});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(d->GetValorItem(0, "Descricao"), "novo");
  // Preparar again hands the current handlers over.
  d->Preparar();
  Adicionar("No", 200, 70);
  EXPECT_EQ(log, std::vector<std::string>{"Tardio"});
}

TEST_F(NodeCanvasContrato, TheDiagramsInterfaceLockReachesTheClient) {
  std::vector<bool> log;
  d->fOnTravarInterface = [&](bool v) { log.push_back(v); };
  d->Preparar();
  // The diagram locked against editing asks its client to lock; once per change.
  d->TravarFluxograma(true);
  d->TravarFluxograma(true);
  d->TravarFluxograma(false);
  EXPECT_EQ(log, (std::vector<bool>{true, false}));
  // Locking the whole plug-in locks the diagram in it: the client hears the lock, then the
  // unlock (a client's lock acts on a change only, so a value repeated in a row is allowed).
  log.clear();
  d->setTravado(true);
  d->setTravado(false);
  log.erase(std::unique(log.begin(), log.end()), log.end());
  EXPECT_EQ(log, (std::vector<bool>{true, false}));
}

TEST_F(NodeCanvasContrato, CallsBeforeIniciarDoNothing) {
  TClasseInsideDLL carregador;
  TClass classe = CarregarClasseDll(carregador, kArquivoNodeCanvas, TintDiagrama::ClassInfo());
  std::unique_ptr<TObject> objeto(classe->Create());
  auto& novo = dynamic_cast<TintDiagrama&>(*objeto);
  novo.Preparar();
  novo.AdicionarFerramenta("A", "G", "No", "Nó", 45, 45);
  EXPECT_EQ(novo.ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"No"}}).Length(), 0);
  EXPECT_EQ(novo.ContaControles(), 0);
  EXPECT_EQ(novo.GetNumItemTipo("No", 1), -1);
  EXPECT_EQ(novo.GetTiposControle().GetTotalItens(), 0);
  novo.TextoToFluxo(TVetorStr{"0", "0"});
  novo.Finalizar();
  objeto.reset();
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(NodeCanvasContrato, CallsAfterFinalizarDoNothing) {
  Adicionar("No");
  d->Finalizar();
  EXPECT_EQ(d->ContaControles(), 0);
  EXPECT_EQ(d->ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"No"}}).Length(), 0);
  EXPECT_EQ(d->GetValorItem(0, "Descricao"), "");
  EXPECT_EQ(d->FluxoToTexto().Length(), 0);
  EXPECT_EQ(d->EditarEspecial("Parametro", "K1"), "K1");
  d->AtualizarEntradas();
  EXPECT_TRUE(d->IgnorarChecagemParametro(0, 0, TSetupGlobal()));
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace
