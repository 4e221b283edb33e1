/*
 * Loads the start-up card onto the test's form and finds its parts by walking the children of the
 * card's window. Criar comes first in each test: it fills janela, which the finders read
 * unchecked. The two events write "concluido" and "cancelado" to the log inherited from
 * FormularioTeste.
 */
#include "tests/splash/WelcomeCard/CartaoTeste.h"

#include "tests/support/GuiTestSupport.h"

using namespace platform;

void CartaoTeste::SetUp() { FormularioTeste::SetUp(); }

void CartaoTeste::TearDown() {
  // The card goes before the base class's TearDown, since it was created on form and its events
  // write to this fixture's log.
  wrapper.reset();
  FormularioTeste::TearDown();
}

void CartaoTeste::Criar() {
  int formas = Screen->FormCount();
  wrapper = std::make_unique<TSplashScreenDll>(form.get(), 10, 20, 300, 200);
  ASSERT_NE(wrapper->DllSplashScreen, nullptr);
  Cartao().fOnUpdateConcluido = [this] { log.push_back("concluido"); };
  Cartao().fOnUpdateCancelado = [this] { log.push_back("cancelado"); };
  Cartao().Preparar();
  // The window is recognised by its shape: not the test's form, borderless, 800 wide. The count
  // taken before loading then shows that exactly one form was added.
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TForm* f = Screen->Forms(i);
    if (f != form.get() && f->BorderStyle() == bsNone && f->Width() == 800) janela = f;
  }
  ASSERT_EQ(Screen->FormCount(), formas + 1);
  ASSERT_NE(janela, nullptr);
  testsupport::ProcessEventsFor(50);
}

TForm& CartaoTeste::Janela() { return *janela; }

std::vector<TMegaTCheckBox*> CartaoTeste::Passos() {
  std::vector<TMegaTCheckBox*> passos;
  for (int i = 0; i < janela->ControlCount(); ++i)
    if (auto* c = dynamic_cast<TMegaTCheckBox*>(janela->Controls(i))) passos.push_back(c);
  return passos;
}

TMegaTCheckBox* CartaoTeste::Passo(const std::string& pCaption) {
  for (TMegaTCheckBox* c : Passos())
    if (c->Caption() == pCaption) return c;
  return nullptr;
}

TLabel* CartaoTeste::LabelEm(int pLeft, int pTop) {
  for (int i = 0; i < janela->ControlCount(); ++i)
    if (auto* l = dynamic_cast<TLabel*>(janela->Controls(i)); l && l->Left() == pLeft && l->Top() == pTop) return l;
  return nullptr;
}

TButton* CartaoTeste::Botao(const std::string& pCaption) {
  for (int i = 0; i < janela->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TButton*>(janela->Controls(i)); b && b->Caption() == pCaption) return b;
  return nullptr;
}

TColor CartaoTeste::Pixel(int x, int y) { return testsupport::PixelAt(testsupport::Snapshot(*janela), x, y); }
