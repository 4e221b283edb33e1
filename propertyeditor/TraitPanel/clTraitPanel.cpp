/*
 * Holds one tab inside a scroll panel and stands between that tab and the client. Calls from the
 * client go down to whichever tab exists, and the tab's events come back up through handlers set
 * when the tab is created. Size, colour, language and editing state are passed on from the panel
 * to the tab. The scroll panel is given the address of the variable that points to the tab, which
 * ties the order of destruction to that variable.
 */
#include "propertyeditor/TraitPanel/clTraitPanel.h"

#include <utility>

#include "framework/RttiRegistro.h"
#include "panels/contracts/intScrollPanel.h"
#include "platform/Keys.h"
#include "propertyeditor/TraitPanel/clAbaBiblioteca.h"
#include "propertyeditor/TraitPanel/clGridPropriedades.h"

namespace TraitPanel {

TClass TTraitPanel::ClassInfo() {
  using C = TTraitPanel;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TTraitPanel")
                                     .Publicar("OnLostFocus", &C::fOnLostFocus)
                                     .Publicar("OnPropriedadeModificada", &C::fOnPropriedadeModificada)
                                     .Publicar("OnExisteErro", &C::fOnExisteErro)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Publicar("OnBloquearInteracaoUser", &C::fOnBloquearInteracaoUser)
                                     .Publicar("AbaComum", &C::AbaComum)
                                     .Publicar("AbaEspecial", &C::AbaEspecial)
                                     .Montar();
  return &info;
}

TTraitPanel::TTraitPanel(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // These handlers call back into this object. Reposicionar uses ScrollPanel without testing it,
  // so the scroll panel must exist by the time a size change is reported.
  TControleBase::fOnTamanhoModificado = [this] { Reposicionar(); };
  TControleBase::fOnCoresModificadas = [this] { RepassarCores(); };
  TControleBase::fOnEditando = [this](bool pValor) { EstadoEditando(pValor); };
  ScrollPanel = std::make_unique<TScrollPanelDll>(Janela(), 0, 0, 0, 0);
  SetBordas(false);
  SetMargem(0);
}

// Each exchange sets the variable to null before the delete begins, so the scroll panel sees no
// tab even while the tab's destructor is running. Deleting the tab that was never created is a
// delete of null, which does nothing. The scroll panel goes last.
TTraitPanel::~TTraitPanel() {
  BeforeDestruction();
  // The scroll panel reads the tab through these variables: nulled, it leaves them alone.
  delete std::exchange(AbaComum, nullptr);
  delete std::exchange(AbaEspecial, nullptr);
  ScrollPanel.reset();
}

void TTraitPanel::AdicionarAbaComum(const std::string& pID, const std::string&) {
  if (TemAba()) return;
  // Created with an empty rectangle, because the scroll panel gives the tab its place once it is
  // hosted.
  AbaComum = new TGridPropriedades(pID, Janela(), 0, 0, 0, 0);
  AbaComum->TGridCaixas::fOnKeyDown = [this](int pTecla) {
    // Both keys raise the same event without saying which was pressed, so the client cannot tell
    // Enter from Escape here.
    if ((pTecla == platform::VK_RETURN || pTecla == platform::VK_ESCAPE) && fOnLostFocus) fOnLostFocus();
  };
  // The relays look at the panel's event when they are called, not when they are set, so the
  // client may assign its handlers after adding the tab.
  AbaComum->fOnPropriedadeModificada = [this](const std::string& pID, const std::string& pIDItem) {
    if (fOnPropriedadeModificada) fOnPropriedadeModificada(pID, pIDItem);
  };
  AbaComum->fOnExisteErro = [this](const std::string& pID, bool pValor) {
    if (fOnExisteErro) fOnExisteErro(pID, pValor);
  };
  // The panel may already be in editing mode when the tab is added. Later changes of mode reach
  // the tab through EstadoEditando.
  AbaComum->SetEditando(Editando());
  HospedarAba(&AbaComum);
}

void TTraitPanel::AdicionarAbaEspecial(const std::string& pID, int nItem, int nPropriedade,
                                       const TSetupGlobal& pDados) {
  if (TemAba()) return;
  AbaEspecial = new TGridEspecial(pID, Janela(), 0, 0, 0, 0);
  AbaEspecial->fOnExisteErro = [this](const std::string& pID, bool pValor) {
    if (fOnExisteErro) fOnExisteErro(pID, pValor);
  };
  AbaEspecial->fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
  };
  AbaEspecial->fOnPropriedadeModificada = [this](const std::string& pID) {
    if (fOnPropriedadeModificada) fOnPropriedadeModificada(pID, "");
  };
  AbaEspecial->fOnBloquearInteracaoUser = [this](bool pValor) {
    if (fOnBloquearInteracaoUser) fOnBloquearInteracaoUser(pValor);
  };
  // The data is loaded after the four relays are in place, so an event raised during loading can
  // reach the client.
  AbaEspecial->AdicionarAbaEspecial(nItem, nPropriedade, pDados);
  AbaEspecial->SetEditando(Editando());
  HospedarAba(&AbaEspecial);
}

// pAba is the address of the member AbaComum or AbaEspecial, not of the tab itself, so the member
// has to stay where it is while the scroll panel lives. In editing mode the call to Reposicionar
// returns at once, and the new tab is laid out when the mode ends.
void TTraitPanel::HospedarAba(void* pAba) {
  ScrollPanel->DllScrollPanel->AdicionarCampo(pAba, caControle);
  Reposicionar();
}

void TTraitPanel::UpdateAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  if (AbaEspecial) AbaEspecial->UpdateAbaEspecial(nItem, nPropriedade, pDados);
}

TVetorStr TTraitPanel::GetResultadoAbaEspecial(const std::string& pIDAba) {
  return AbaEspecial ? AbaEspecial->GetResultadoAbaEspecial(pIDAba) : TVetorStr();
}

TCuboStr TTraitPanel::GetResultadoScript(const std::string& pIDAba) {
  return AbaEspecial ? AbaEspecial->GetResultadoScript(pIDAba) : TCuboStr();
}

void TTraitPanel::SubstituirRegrasEdicao(TCuboStr pRegrasEdicao) {
  if (AbaComum) AbaComum->SubstituirRegrasEdicao(pRegrasEdicao);
}

void TTraitPanel::AdicionarPropriedades(const TSetupItem& pSetupItem) {
  if (AbaComum) AbaComum->AdicionarPropriedades(pSetupItem);
}

void TTraitPanel::ModificarPropriedade(int nItem, TVetorStr pValor) {
  if (AbaComum) AbaComum->ModificarPropriedade(nItem, pValor);
}

TVetorStr TTraitPanel::GetPropriedade(int nItem) { return AbaComum ? AbaComum->GetPropriedade(nItem) : TVetorStr(); }

TVetorStr TTraitPanel::GetPropriedade(const std::string& pIDItem) {
  return AbaComum ? AbaComum->GetPropriedade(pIDItem) : TVetorStr();
}

TMatrizStr TTraitPanel::GetValoresEditados() { return AbaComum ? AbaComum->GetValoresEditados() : TMatrizStr(); }

TMatrizStr TTraitPanel::GetValoresOriginais() { return AbaComum ? AbaComum->GetValoresOriginais() : TMatrizStr(); }

TVetorInfoTipo TTraitPanel::GetTipos() { return AbaComum ? AbaComum->GetTipos() : TVetorInfoTipo(); }

TVetorStr TTraitPanel::GetDescricao() { return AbaComum ? AbaComum->GetDescricao() : TVetorStr(); }

void TTraitPanel::LimparOpcoesObrigatorias() {
  if (AbaComum) AbaComum->LimparOpcoesObrigatorias();
}

void TTraitPanel::AdicionarOpcoesObrigatorias(TVetorStr pValor) {
  if (AbaComum) AbaComum->AdicionarOpcoesObrigatorias(pValor);
}

void TTraitPanel::AplicarOpcoesObrigatorias() {
  if (AbaComum) AbaComum->AplicarOpcoesObrigatorias();
}

void TTraitPanel::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  if (AbaComum) AbaComum->SetaIdioma(nIdioma);
  if (AbaEspecial) AbaEspecial->SetaIdioma(nIdioma);
}

// A size change during editing is not lost: EstadoEditando calls this again when the mode ends,
// and the useful area is read afresh then.
void TTraitPanel::Reposicionar() {
  if (Editando()) return;
  ScrollPanel->DllScrollPanel->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
}

// The tab changes mode before the layout runs. Reposicionar tests Editando() itself, so the layout
// takes place only if the base control already answers false at this point.
void TTraitPanel::EstadoEditando(bool pValor) {
  if (AbaComum) AbaComum->SetEditando(pValor);
  if (AbaEspecial) AbaEspecial->SetEditando(pValor);
  if (!pValor) Reposicionar();
}

void TTraitPanel::RepassarCores() {
  // The casts give both pointers one type, which the list needs, and they require the full
  // definitions of both tab classes.
  for (TControleBase* aba : {static_cast<TControleBase*>(AbaComum), static_cast<TControleBase*>(AbaEspecial)}) {
    if (!aba) continue;
    aba->SetCorFundo(CorFundo());
    // The panel's top border colour serves as the tab's single border colour.
    aba->SetCorBorda(CorBordaSuperior());
  }
}

}  // namespace TraitPanel
