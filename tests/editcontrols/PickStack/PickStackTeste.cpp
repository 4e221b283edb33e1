/*
 * Builds a throwaway program folder for each test, loads the box list from it, and turns the
 * list's callbacks into lines of text in the log. SetUp must point the program folder at the
 * scratch copy before the wrapper is made, and TearDown undoes this in reverse. Tests drive the
 * list through Acao and compare the logged lines in order.
 */
#include "tests/editcontrols/PickStack/PickStackTeste.h"

#include <filesystem>

#include "platform/InputSimulation.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

void PickStackTeste::SetUp() {
  FormularioTeste::SetUp();
  form->SetBounds(40, 40, 720, 520);
  pasta = std::make_unique<testsupport::ScratchFolder>();
  // Libraries are loaded only from inside the program folder (links that lead out of it are
  // refused), so the libraries the list loads are copied; the shared libraries are linked.
  const fs::path dist = testsupport::DistFolder();
  const fs::path programa = pasta->Path();
  fs::create_directory_symlink(dist / "lib", programa / "lib");
  fs::create_directory(programa / "Objetos");
  for (const char* nome : {"PickStack.dll", "GlideView.dll", "CaptionFrame.dll"})
    fs::copy_file(dist / "Objetos" / nome, programa / "Objetos" / nome);
  fs::copy_file(dist / "Testes" / "EditorGravador.dll", programa / "Objetos" / "TraitBench.dll");
  platform::SetProgramFolder(pasta->Path());

  janelaOpcao = new TControleBase(form.get(), 380, 10, 320, 480);
  janelaOpcao->SetCorFundo(platform::clSilver);
  janelaOpcao->Mostrar();
  wrapper = std::make_unique<TMixBoxListDll>(form.get(), 10, 10, 350, 480);
  TintMixBoxList& lista = Lista();
  // The flag is written as a last digit: selecting path Top#A gives "Selecionado Top#A 1".
  lista.fOnItemSelecionado = [this](const std::string& id, bool v) { log.push_back("Selecionado " + id + (v ? " 1" : " 0")); };
  lista.fOnSelecionarFerramenta = [this](const std::string& id, const std::string& f) {
    log.push_back("Ferramenta " + id + " " + f);
  };
  lista.fOnPropriedadeExibida = [this] { log.push_back("Exibida"); };
  lista.fOnMudouPropriedade = [this](const std::string& id, const std::string& f, TGraficoAcao c, void* v) {
    // The value is an untyped pointer, so the log tells only whether one came ("record") or not
    // ("nil").
    log.push_back("Mudou " + id + " " + f + " " + std::to_string(int(c)) + (v ? " record" : " nil"));
  };
  lista.fOnMudouPropriedades = [this](const std::string& id, const std::string& f, const TSetupData& s) {
    log.push_back("Mudaram " + id + " " + f + " " + std::to_string(s.Eixos.Length()) + " " +
                  std::to_string(s.Series.Length()));
  };
  lista.fOnJanelaFechada = [this] { log.push_back("Fechada"); };
  lista.fOnItemModificado = [this](int n, bool v) { log.push_back("Modificado " + std::to_string(n) + (v ? " 1" : " 0")); };
  lista.Posiciona(10, 10, 350, 480);
  lista.Mostrar();
}

void PickStackTeste::TearDown() {
  // The wrapper goes first, since a loaded library would keep its file in the scratch folder
  // locked. A test may already have emptied it; a second reset does nothing.
  wrapper.reset();
  delete janelaOpcao;
  janelaOpcao = nullptr;
  // Back to the real folder before the scratch one is released, so the program folder doesn't name
  // a deleted path.
  platform::SetProgramFolder(testsupport::DistFolder());
  pasta.reset();
  FormularioTeste::TearDown();
}

// An empty path is passed on as an empty vector, and pValor goes through unchecked.
void PickStackTeste::Acao(std::vector<std::string> pCaminho, TMixBoxListAcao pAcao, void* pValor) {
  TVetorStr caminho;
  for (const std::string& id : pCaminho) caminho.Append(id);
  Lista().AcaoMixBoxList(caminho, pAcao, pValor);
}

std::vector<std::string> PickStackTeste::Editor() { return logs.Take("EditorGravador.log"); }

void PickStackTeste::Tecla(std::uint16_t pTecla, int vezes) {
  for (int i = 0; i < vezes; ++i) platform::SimulateKeyPress(pTecla);
}
