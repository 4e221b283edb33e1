/*
 * Builds drop lists in three layers. The base creates the decorator that paints the control and
 * forwards its change event. The middle layer stores a string value apart from the rows and finds
 * the row to select by searching for that text. The last passes the painting of face and rows to
 * handlers its owner assigns.
 */
#include "editcontrols/controls/clMegaTComboBox.h"

#include "platform/Unicode.h"

using namespace platform;

namespace {
constexpr int kAlturaLinha = 17;
}

// --- TMegaTComboBox ----------------------------------------------------------------------------

TMegaTComboBox::TMegaTComboBox(TComponent* owner) : TComboBox(owner, csOwnerDrawFixed) {
  SetComboOwnerDrawRows(*this, kAlturaLinha);
  SetupControl = std::make_unique<TSetupControl>(this);
  SetupControl->fOnFontAtual = [this] { return &Font; };
  SetupControl->fOnModificado = [this] {
    if (fOnModificado) fOnModificado();
  };
  SetupControl->SetStyle(scDropList);
}

TMegaTComboBox::~TMegaTComboBox() {
  Hide();
  SetupControl.reset();
}

// --- TEscolhaDropList --------------------------------------------------------------------------

TEscolhaDropList::TEscolhaDropList(TComponent* owner) : TMegaTComboBox(owner) {
  // The user's pick becomes the value before the decorator reports the change.
  OnSelect = [this](TObject*) {
    // An index outside the rows, such as -1 for no selection, leaves the stored value as it was.
    int i = ItemIndex();
    if (i >= 0 && i < Items()->Count()) fValor = Items()->Get(i);
  };
}

// Both sides are upper-cased before comparing: with rows "Sim" and "Talvez", the value "talvez"
// selects row 1 while fValor stays "talvez". Among duplicates the first row wins.
void TEscolhaDropList::SelecionarValor() {
  std::string procurado = MaiusculasSimples(fValor);
  for (int i = 0; i < Items()->Count(); ++i) {
    if (MaiusculasSimples(Items()->Get(i)) == procurado) {
      SetItemIndex(i);
      return;
    }
  }
  SetItemIndex(-1);
}

void TEscolhaDropList::SetValor(const std::string& pValor) {
  fValor = pValor;
  SelecionarValor();
}

TVetorStr TEscolhaDropList::Opcoes() const {
  TVetorStr copia;
  CopiarVetorStr(copia, fOpcoes);
  return copia;
}

void TEscolhaDropList::SetOpcoes(TVetorStr pValor) {
  CopiarVetorStr(fOpcoes, pValor);
  Items()->Clear();
  for (const std::string& opcao : fOpcoes) Items()->Add(opcao);
  // Runs after the rows are refilled, since it searches them. With no options fValor is kept,
  // ready for a later list.
  if (fOpcoes.Length() >= 1) SelecionarValor();
}

// --- TEspecialCombo ----------------------------------------------------------------------------

TEspecialCombo::TEspecialCombo(TComponent* owner) : TEscolhaDropList(owner) {
  SetupControl->fOnOwnerDrawConteudoInterno = [this](TCanvas& dc, TRect r, const std::string& t) {
    if (fOnDrawIteriorCustomizado) fOnDrawIteriorCustomizado(dc, r, t);
  };
  SetupControl->fOnOwnerDrawDropItem = [this](TCanvas& dc, TRect r, const std::string& t, unsigned state) {
    if (fOnDrawDropItemCustomizado) fOnDrawDropItemCustomizado(dc, r, t, state);
  };
}
