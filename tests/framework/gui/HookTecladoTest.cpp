// The keyboard monitor, driven by keys pressed on a form shown off screen.
#include "framework/clHookTeclado.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/clPropriedades.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;
using namespace tpHookTeclado;

namespace {

// One report from the monitor. The defaulted equality compares pointer, key and Ctrl flag, so a
// test can compare the whole recorded list, order included, in a single EXPECT_EQ.
struct Call {
  void* controle;
  int key;
  bool ctrl;
  bool operator==(const Call&) const = default;
};

// A main form with a button (focused) and an edit, and the monitor recording what it reports.
class HookTecladoTest : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    button = new TButton(form.get());
    button->SetParent(form.get());
    edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetTop(40);
    Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
    // The focus has to rest on something other than a text box: under the default rule,
    // hkpNotTextBoxFocused, a focused edit would keep the keys and nearly every test would record
    // nothing.
    button->SetFocus();
    hook = new THookTeclado;
    // The lambda captures the fixture itself, so the monitor must not outlive it; TearDown deletes
    // the monitor first.
    hook->OnTeclaMonitoradaPressionada = [this](void* c, int key, bool ctrl) {
      calls.push_back({c, key, ctrl});
    };
  }
  // Takes things down in the reverse order of SetUp. The monitor goes while the form and the call
  // list still exist, and Application lets go of the main form before that form is destroyed.
  // Deleting a null hook does nothing, so a test may delete the monitor early if it then clears
  // the pointer.
  void TearDown() override {
    delete hook;
    Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  std::unique_ptr<TForm> form;
  // Both controls are created with the form as owner and are not deleted here; the pointers are
  // good only until form.reset().
  TButton* button = nullptr;
  TEdit* edit = nullptr;
  THookTeclado* hook = nullptr;
  std::vector<Call> calls;
  // The monitor identifies a control by its address alone in these tests, so the addresses of
  // three ints are enough and their values do not matter.
  int a = 0, b = 0, c = 0;  // stand-ins for registering controls
};

// The same key sits in the plain list of &a and in the Ctrl list of &b. Each press must therefore
// give exactly one call, and the control in it shows which list was searched.
TEST_F(HookTecladoTest, KeysWithAndWithoutCtrlReachTheirOwnLists) {
  hook->AtivarMonitor(&a, true);
  hook->AdicionarKeyMonitorada(&a, VK_DELETE, false);
  hook->AtivarMonitor(&b, true);
  hook->AdicionarKeyMonitorada(&b, VK_DELETE, true);
  SimulateKeyPress(VK_DELETE);
  EXPECT_EQ(calls, (std::vector<Call>{{&a, VK_DELETE, false}}));
  calls.clear();
  SimulateKeyPress(VK_DELETE, ssCtrl);
  EXPECT_EQ(calls, (std::vector<Call>{{&b, VK_DELETE, true}}));
  calls.clear();
  SimulateKeyPress(VK_INSERT);
  EXPECT_TRUE(calls.empty());
}

// Only plain key presses reach the monitor: F10, the Alt key and keys pressed with Alt arrive as
// system key presses and are not looked at; with Ctrl and Alt together a key is an ordinary one.
TEST_F(HookTecladoTest, SystemKeyPressesDoNotReachTheMonitor) {
  hook->AtivarMonitor(&a, true);
  hook->AtivarMonitor(&b, true);
  // Every key is put in both lists, so when a press below expects no calls the reason cannot be a
  // missing registration.
  for (std::uint16_t key : {std::uint16_t(VK_DELETE), std::uint16_t(VK_F10), std::uint16_t(VK_MENU)}) {
    hook->AdicionarKeyMonitorada(&a, key, false);
    hook->AdicionarKeyMonitorada(&b, key, true);
  }
  struct Press {
    std::uint16_t key;
    TShiftState shift;
    std::vector<Call> expected;
  };
  // Delete alone is found in the plain list of &a. Adding Alt silences it, with or without Shift,
  // while Ctrl and Alt together count as a Ctrl press and reach &b.
  const Press presses[] = {
      {VK_DELETE, 0, {{&a, VK_DELETE, false}}},
      {VK_DELETE, ssAlt, {}},
      {VK_DELETE, ssAlt | ssShift, {}},
      {VK_F10, 0, {}},
      {VK_F10, ssShift, {}},
      {VK_MENU, 0, {}},
      {VK_DELETE, ssCtrl | ssAlt, {{&b, VK_DELETE, true}}},
  };
  for (const Press& p : presses) {
    calls.clear();
    SimulateKeyPress(p.key, p.shift);
    EXPECT_EQ(calls, p.expected) << "key " << p.key << ", shift " << p.shift;
  }
}

// The handler and the rule are published: copying events and settings by name reaches them.
TEST_F(HookTecladoTest, ItsHandlerAndRuleAreCopiedByName) {
  // hkpAlways is not the value a new monitor starts with, so finding it in the second monitor
  // proves that it was copied.
  hook->HookTecladoProcess = hkpAlways;
  THookTeclado outro;
  CopiarPropriedadesPublicadas(*hook, outro);
  CopiarEventos(*hook, outro);
  EXPECT_EQ(outro.HookTecladoProcess, hkpAlways);
  ASSERT_TRUE(outro.OnTeclaMonitoradaPressionada.Assigned());
  // The copied handler is called directly, without a key press. It still holds the fixture pointer
  // captured in SetUp, so the call lands in the same list.
  outro.OnTeclaMonitoradaPressionada(&a, VK_F2, false);
  EXPECT_EQ(calls, (std::vector<Call>{{&a, VK_F2, false}}));
}

// The same two presses are made twice with the edit focused, one for each key list, and only the
// rule changes between them. This shows that the rule, and not the registration, held the keys
// back.
TEST_F(HookTecladoTest, ATextBoxWithTheFocusKeepsTheKeysUnlessAlwaysProcessed) {
  hook->AtivarMonitor(&a, true);
  hook->AdicionarKeyMonitorada(&a, VK_DELETE, false);
  hook->AdicionarKeyMonitorada(&a, 'C', true);
  edit->SetFocus();
  SimulateKeyPress(VK_DELETE);
  SimulateKeyPress('C', ssCtrl);
  EXPECT_TRUE(calls.empty());
  hook->HookTecladoProcess = hkpAlways;
  SimulateKeyPress(VK_DELETE);
  SimulateKeyPress('C', ssCtrl);
  EXPECT_EQ(calls, (std::vector<Call>{{&a, VK_DELETE, false}, {&a, 'C', true}}));
  edit->SetVisible(false);  // a hidden text box does not count
}

TEST_F(HookTecladoTest, AnInactiveEntryKeepsItsKeysButHearsNothing) {
  // Adding a key for an unknown control creates its entry, so keys may be registered before the
  // monitor is activated.
  hook->AdicionarKeyMonitorada(&a, VK_F5, false);
  SimulateKeyPress(VK_F5);
  EXPECT_TRUE(calls.empty());  // entries start inactive
  // Only the second of the three presses falls while the entry is active, hence the single call.
  // Switching off changes the flag and leaves the entry and its key in place, ready to be switched
  // on again.
  hook->AtivarMonitor(&a, true);
  SimulateKeyPress(VK_F5);
  hook->AtivarMonitor(&a, false);
  SimulateKeyPress(VK_F5);
  EXPECT_EQ(calls.size(), 1u);
  ASSERT_EQ(hook->Monitores.Length(), 1);
  EXPECT_EQ(hook->Monitores[0].SingleKeysMonitoradas.Length(), 1);
}

// The duplicate is dropped when the key is added, so the list holds it once and one press gives
// one call.
TEST_F(HookTecladoTest, AKeyRegisteredTwiceIsStoredAndReportedOnce) {
  hook->AtivarMonitor(&a, true);
  hook->AdicionarKeyMonitorada(&a, VK_ESCAPE, false);
  hook->AdicionarKeyMonitorada(&a, VK_ESCAPE, false);
  EXPECT_EQ(hook->Monitores[0].SingleKeysMonitoradas.Length(), 1);
  SimulateKeyPress(VK_ESCAPE);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(HookTecladoTest, EveryControlThatAskedHearsTheKeyInRegistrationOrder) {
  // The order c, a, b differs from the order in which the ints are declared, so a list sorted in
  // some other way would not pass as registration order.
  for (int* control : {&c, &a, &b}) {
    hook->AtivarMonitor(control, true);
    hook->AdicionarKeyMonitorada(control, VK_UP, false);
  }
  SimulateKeyPress(VK_UP);
  EXPECT_EQ(calls, (std::vector<Call>{{&c, VK_UP, false}, {&a, VK_UP, false}, {&b, VK_UP, false}}));
  // Taking out the middle entry closes the gap: c, a, b becomes c, b, and &b moves from index 2 to
  // index 1.
  hook->LimparMonitor(&a);
  ASSERT_EQ(hook->Monitores.Length(), 2);
  EXPECT_EQ(hook->Monitores[0].Controle, &c);
  EXPECT_EQ(hook->Monitores[1].Controle, &b);
  hook->LimparMonitor(&a);  // no entry: nothing happens
  EXPECT_EQ(hook->Monitores.Length(), 2);
}

TEST_F(HookTecladoTest, AHandlerMayUnregisterControlsDuringTheScan) {
  for (int* control : {&a, &b, &c}) {
    hook->AtivarMonitor(control, true);
    hook->AdicionarKeyMonitorada(control, VK_DOWN, false);
  }
  // This handler replaces the one from SetUp and removes two entries that the scan has not reached
  // yet. The scan has to notice that the list shrank from three to one; going on with the old
  // length would read entries that are gone.
  hook->OnTeclaMonitoradaPressionada = [this](void* control, int key, bool ctrl) {
    calls.push_back({control, key, ctrl});
    hook->LimparMonitor(&b);
    hook->LimparMonitor(&c);
  };
  SimulateKeyPress(VK_DOWN);
  EXPECT_EQ(calls, (std::vector<Call>{{&a, VK_DOWN, false}}));
}

TEST_F(HookTecladoTest, NothingIsReportedWithoutAMainWindowOrAHandler) {
  hook->AtivarMonitor(&a, true);
  hook->AdicionarKeyMonitorada(&a, VK_HOME, false);
  // The two conditions are tried one at a time: first a handler without a main form, then the main
  // form back in place without a handler.
  Application->SetMainForm(nullptr);
  SimulateKeyPress(VK_HOME);
  Application->SetMainForm(form.get());
  hook->OnTeclaMonitoradaPressionada = nullptr;
  SimulateKeyPress(VK_HOME);
  EXPECT_TRUE(calls.empty());
  // Keys are never kept from the focused control.
  TMsg msg;
  // The message is handed straight to the monitor so that the handled flag can be read; false lets
  // the key go on to the control.
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_HOME;
  bool handled = false;
  hook->ProcessaApplicationMessage(msg, handled);
  EXPECT_FALSE(handled);
}

TEST_F(HookTecladoTest, TheMonitorIsFoundByNameAndOwnsTheApplicationHook) {
  // The result is a position among the components of Application, or -1 when no monitor is found.
  int index = LocalizarHookTeclado();
  ASSERT_GE(index, 0);
  EXPECT_EQ(Application->Components(index), hook);
  EXPECT_EQ(hook->Name(), "HookTeclado");
  EXPECT_EQ(hook->Owner(), Application);
  EXPECT_EQ(hook->HookTecladoProcess, hkpNotTextBoxFocused);
  auto* second = new THookTeclado;  // takes the hook over; controls still find the first
  EXPECT_EQ(LocalizarHookTeclado(), index);
  delete second;
  EXPECT_FALSE(Application->OnMessage);  // destroying a monitor leaves no hook
  // The pointer is cleared after the early delete, otherwise TearDown would delete the same
  // monitor again.
  delete hook;
  hook = nullptr;
  EXPECT_EQ(LocalizarHookTeclado(), -1);
}

// These routines work on plain values, so the test needs neither the fixture nor a form.
TEST(tpHookTeclado, ListRoutinesHandOutCopiesThatShareNothing) {
  TVetorMonitorTeclado original;
  TMonitorTeclado entry;
  entry.Ativo = true;
  // Adding 46 twice stores it once, which the length check below confirms.
  AdicionarWParamUnico(entry.SingleKeysMonitoradas, 46);
  AdicionarWParamUnico(entry.SingleKeysMonitoradas, 46);
  AdicionarMonitorToVetorMonitor(original, entry);
  entry.SingleKeysMonitoradas[0] = 99;  // the list holds its own copy
  EXPECT_EQ(original[0].SingleKeysMonitoradas[0], 46u);
  EXPECT_EQ(original[0].SingleKeysMonitoradas.Length(), 1);

  TVetorMonitorTeclado copy;
  CopiarVetorMonitorTeclado(copy, original);
  // Writing 13 into the copy must leave 46 in the original. The searches then find 13 at position
  // 0 of the copy and give -1 for the original.
  copy[0].SingleKeysMonitoradas[0] = 13;
  EXPECT_EQ(original[0].SingleKeysMonitoradas[0], 46u);
  EXPECT_EQ(IndiceWParam(13, copy[0].SingleKeysMonitoradas), 0);
  EXPECT_EQ(IndiceWParam(13, original[0].SingleKeysMonitoradas), -1);
  // The entry was never given a control, so it is found, and then removed, under the null pointer.
  EXPECT_EQ(IndiceMonitorControle(nullptr, original), 0);
  RemoverMonitoresControle(original, nullptr);
  EXPECT_EQ(original.Length(), 0);
}

}  // namespace
