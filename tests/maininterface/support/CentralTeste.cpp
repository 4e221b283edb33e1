/*
 * Builds setup items, problems and designs in memory and keeps a central area alive on the
 * fixture's form for each test. SetUp only creates and shows the area; a test that needs the entry
 * tab or the parameter callbacks calls AbaEntrada or ResponderParametros itself.
 */
#include "tests/maininterface/support/CentralTeste.h"

#include "host/hostcore/ColunasParametros.h"
#include "maininterface/basedll/inBaseDLL.h"

namespace maindeskteste {

TSetupItem Variavel(const std::string& pID, const std::string& pDescricao, const std::string& pResolucao) {
  TSetupItem item = ItemDescrito(pID, pDescricao);
  item.AdicionarPropriedade("Resolucao", "Resolução", TVetorStr{pResolucao}, itReal);
  return item;
}

TSetupItem ItemDescrito(const std::string& pID, const std::string& pDescricao) {
  TSetupItem item;
  item.ID = pID;
  item.AdicionarPropriedade("Descricao", "Descrição", TVetorStr{pDescricao}, itTexto);
  return item;
}

TSetupItem ItemGrafico(const std::string& pFolder, const std::string& pNome) {
  // base lives only until the return, so the caller gets an item of its own, built before base is
  // destroyed.
  TBaseDLL base(pFolder + "\\" + pNome);
  return base.DllBase->Setup.GetItem(0);
}

TSetupItem ItemBiblioteca(const std::string& pFolder, const std::string& pNome) {
  TSetupItem item;
  item.ID = "Ausente";
  item.AdicionarPropriedade("FolderDLL", "FolderDLL", TVetorStr{pFolder}, itTexto);
  item.AdicionarPropriedade("NomeDLL", "NomeDLL", TVetorStr{pNome}, itTexto);
  return item;
}

TProblema Problema(const TDisciplina& pDisciplina) {
  TProblema p;
  p.D.Append(pDisciplina);
  return p;
}

TVetorSolucaoItem Solucoes(int pPrimeiro, int n) {
  TVetorSolucaoItem s;
  // Solucoes(5, 3) gives IDs 5, 6, 7 with x 0, 1, 2 and f 0, 1, 4; n of zero gives an empty
  // vector.
  for (int i = 0; i < n; ++i) {
    TSolucaoItem item;
    item.ID = pPrimeiro + i;
    item.X = TVetor{double(i)};
    item.Models[0].G = TVetor{double(i) * i};
    item.Models[0].Viavel = true;
    s.Append(item);
  }
  return s;
}

void CentralTeste::SetUp() {
  FormularioTeste::SetUp();
  form->SetBounds(20, 20, 1000, 646);
  central = std::make_unique<MainDesk::TInterfaceCentral>(form.get(), 0, 0, 1000, 646);
  central->Mostrar();
}

void CentralTeste::AbaEntrada() { central->Fluxograma().AdicionarAba(MainDesk::kAbaEntrada, MainDesk::kAbaEntrada); }

void CentralTeste::ResponderParametros(const TDisciplina& pDisciplina) {
  // Both callbacks capture the discipline by value because they outlive this call, and a captured
  // reference could dangle.
  central->fOnGetIndexParametro = [pDisciplina](const std::string& p) { return hostcore::ColunaParametro(pDisciplina, p); };
  central->fOnGetDescricaoParametro = [pDisciplina](const std::string& p) {
    return hostcore::DescricaoParametro(pDisciplina, p);
  };
}

void CentralTeste::TearDown() {
  // The area was built on form, so it goes before the base fixture's teardown.
  central.reset();
  FormularioTeste::TearDown();
}

}  // namespace maindeskteste
