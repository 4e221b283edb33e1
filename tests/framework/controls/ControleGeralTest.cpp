// The visual plug-in base: a control held by the address of its variable, passed on through
// holders, within this program and between two plug-in libraries.
#include "framework/controls/clControleGeral.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/controls/clControleBase.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/plugins/intPaineisTeste.h"

using namespace platform;

namespace {

using ControleGeral = FormularioTeste;

TEST_F(ControleGeral, WithNothingRegisteredSettersDoNothingAndGettersAnswerEmpty) {
  TControleGeral vazio;
  // The second pass repeats the same checks on the same object, after the first has registered a
  // variable and closed again. getVazio must then answer true once more, which shows that
  // FecharControleGeral drops the registration and leaves the object as it was when new.
  for (int passo = 0; passo < 2; ++passo) {
    EXPECT_TRUE(vazio.getVazio());
    EXPECT_EQ(vazio.MostrarModal(), 1);
    EXPECT_EQ(vazio.getLargura(), 0);
    EXPECT_EQ(vazio.getParente(), nullptr);
    EXPECT_EQ(vazio.getTela(), nullptr);
    EXPECT_FALSE(vazio.getVisivel());
    EXPECT_EQ(vazio.getDeslocamentoVerticalPercentual(), 0.0);
    vazio.setCorFundo(clRed);
    vazio.Posiciona(0, 0, 10, 10);
    vazio.Mostrar();
    // A registered variable that holds nothing counts as nothing registered.
    TControleBase* nenhum = nullptr;
    vazio.AdicionarControleGeral(&nenhum, caControle);
    EXPECT_FALSE(vazio.getVazio());
    EXPECT_EQ(vazio.MostrarModal(), 1);
    vazio.setCorFundo(clRed);
    // The object keeps the address of nenhum, and that variable ends with this pass, so the
    // registration has to be dropped before the closing brace.
    vazio.FecharControleGeral();
  }
  // The base class has no control of its own to create, so Iniciar works only where a derived
  // plug-in overrides it, as those loaded by PluginVisual do.
  EXPECT_THROW(vazio.Iniciar(form.get(), 0, 0, 10, 10), EAbstractError);
}

TEST_F(ControleGeral, TheVariableIsReadAtEveryCallSoItsControlMayBeReplaced) {
  auto* campo = new TControleBase(form.get(), 0, 0, 100, 50);
  TControleGeral geral;
  geral.AbrirControleGeral(form.get(), 0, 0, 100, 50);
  geral.AdicionarControleGeral(&campo, caControle);
  EXPECT_EQ(geral.getLargura(), 100);
  // From here until the next assignment campo points to a deleted control, so no call may go
  // through geral in between.
  delete campo;
  campo = new TControleBase(form.get(), 5, 6, 40, 30);
  // 40 is the width of the new control. A pointer copied at registration would still lead to the
  // deleted one of width 100.
  EXPECT_EQ(geral.getLargura(), 40);
  EXPECT_EQ(geral.getJanela(), campo->Janela());
  geral.setCorFundo(clRed);
  geral.setMargem(1, 2, 3, 4);
  // A height of -1 keeps the present one: the control stays 30 high, so 30 - 2 - 4 = 24 are
  // usable, while the new width of 60 leaves 60 - 1 - 3 = 56.
  geral.Posiciona(10, 10, 60, -1);
  EXPECT_EQ(campo->CorFundo(), clRed);
  EXPECT_EQ(campo->XUtil(), 1);
  EXPECT_EQ(campo->YUtil(), 2);
  EXPECT_EQ(campo->LarguraUtil(), 60 - 1 - 3);
  EXPECT_EQ(campo->AlturaUtil(), 30 - 2 - 4);
  delete campo;
}

// holder -(caControleDll)-> plug-in object -(caControle)-> control, all in this program.
TEST_F(ControleGeral, AHolderReachesAControlThroughAnotherPlugInObject) {
  TControleBase* controle = new TControleBase(form.get(), 10, 10, 100, 50);
  int cores = 0;
  controle->fOnCoresModificadas = [&] { ++cores; };
  TControleGeral plugin;
  plugin.AdicionarControleGeral(&controle, caControle);
  // Registration takes the address of a pointer variable, so the plug-in object needs a variable
  // of its own. The kind caControleDll says that it points to a TControleGeral and not to a
  // TControleBase.
  TControleGeral* hospedado = &plugin;
  TControleGeral titular;
  titular.AdicionarControleGeral(&hospedado, caControleDll);

  titular.setCorFundo(clRed);
  EXPECT_EQ(controle->CorFundo(), clRed);
  EXPECT_EQ(cores, 1);
  titular.setCapacidadeVertical(300);
  titular.setDeslocamentoVertical(500);
  // The offset is held to the capacity less 48, which is 2 less than the control's height of 50:
  // 500 becomes 252.
  EXPECT_EQ(titular.getDeslocamentoVertical(), 300 - 48);

  titular.Mostrar();
  form->Hide();
  EXPECT_TRUE(titular.getVisivel());  // the flag, not what the screen shows
  EXPECT_FALSE(controle->Showing());
  form->Show();

  controle->ConfiguraIdioma("Testes\\SampleTexts.dll");
  EXPECT_EQ(controle->GetTextoPorIdioma(101), "Não encontrado");  // text 1101: language 1
  // The language goes through both holders to the control. A text's number is the language times
  // 1000 plus the id, so 101 was looked up as 1101 and is now 3101; a missing number gives a
  // marker text and no exception.
  titular.SetaIdioma(3);
  EXPECT_EQ(controle->GetTextoPorIdioma(101), "ERRO TRADUCAO");  // 3101 is not there
  delete controle;
}

// Loads a visual plug-in: its library stays loaded while the loader lives.
template <class Contrato>
class PluginVisual {
 public:
  // If a step throws, the destructor does not run and Finalizar is not called; the members already
  // built are still destroyed, the object before its library.
  PluginVisual(const char* arquivo, TWinControl* parente, int left, int top, int largura, int altura) {
    auto dllfunc = reinterpret_cast<TDllfunc>(loader_.CarregarDll(arquivo));
    if (!dllfunc) throw EDllLoadError(arquivo);
    objeto_.reset(dllfunc()->Create());
    plugin_ = dynamic_cast<Contrato*>(objeto_.get());
    if (!plugin_) throw EDllLoadError(arquivo);
    plugin_->Iniciar(parente, left, top, largura, altura);
  }
  // Finalizar needs the live object, and the object's destructor is code inside the library, so
  // both steps come before loader_ is destroyed.
  ~PluginVisual() {
    plugin_->Finalizar();
    objeto_.reset();
  }
  Contrato* operator->() const { return plugin_; }
  Contrato* get() const { return plugin_; }

 private:
  // Declared before objeto_ because members are destroyed in reverse order: the library has to
  // outlast the object it made.
  TClasseInsideDLL loader_;
  std::unique_ptr<::TObject> objeto_;
  // Not owned: the same object as in objeto_, seen through its contract.
  Contrato* plugin_ = nullptr;
};

TEST_F(ControleGeral, AFrameLibraryHoldsAnotherLibrarysPanelThroughItsVariable) {
  PluginVisual<TintPainelTeste> painel("Testes\\PainelTeste.dll", form.get(), 0, 0, 50, 50);
  PluginVisual<TintPainelTeste> outroPainel("Testes\\PainelTeste.dll", form.get(), 300, 200, 50, 50);
  // Declared after the panels, so it is destroyed and finalized before them.
  PluginVisual<TintMolduraTeste> moldura("Testes\\MolduraTeste.dll", form.get(), 20, 20, 120, 100);
  int cores = 0, outrasCores = 0;
  painel->fOnCoresModificadas = [&] { ++cores; };
  painel->Preparar();
  outroPainel->fOnCoresModificadas = [&] { ++outrasCores; };
  outroPainel->Preparar();
  moldura->Mostrar();

  TControleGeral* hospedado = painel.get();  // the variable the frame is given
  moldura->AdicionarCampo(&hospedado, caControleDll);
  EXPECT_EQ(painel->getParente(), moldura->getJanela());
  // Registration moves the panel into the frame's window and also fits it to the room there: it
  // was created 50 wide and is now 110.
  EXPECT_EQ(painel->getLargura(), 120 - 2 - 8);
  moldura->SetCorCampo(clRed);
  EXPECT_EQ(cores, 1);
  TBitmap tela = testsupport::Snapshot(*moldura->getJanela());
  EXPECT_EQ(testsupport::PixelAt(tela, 60, 50), clRed);
  EXPECT_EQ(testsupport::PixelAt(tela, 3, 50), clSilver);

  hospedado = outroPainel.get();  // no new registration
  moldura->SetCorCampo(clBlue);
  // The second panel was reached merely by changing the variable, and the first one's count stays
  // at 1 because the frame no longer calls it.
  EXPECT_EQ(outrasCores, 1);
  EXPECT_EQ(cores, 1);
}

}  // namespace
