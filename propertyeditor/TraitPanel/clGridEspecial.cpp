/*
 * Hosts, inside a tab, the editor that a model element's own library supplies for a property.
 * AdicionarAbaEspecial loads the library, connects its object's events to the tab's and lets it
 * build the editor in the tab's window; updates and result requests are then passed to that
 * object. Size and colour changes of the tab reach the editor through the two handlers set in the
 * constructor. The shared state is Dll: while it is null the tab is empty, and the forwarding
 * methods do nothing or answer empty.
 */
#include "propertyeditor/TraitPanel/clGridEspecial.h"

#include <utility>

#include "framework/RttiRegistro.h"
#include "framework/controls/clControleGeral.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Paths.h"

namespace TraitPanel {

TClass TGridEspecial::ClassInfo() {
  using C = TGridEspecial;
  // The strings are the published names of the members, separate from the C++ names, so renaming a
  // member does not change them.
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TGridEspecial")
                                     .Publicar("OnPropriedadeModificada", &C::fOnPropriedadeModificada)
                                     .Publicar("OnExisteErro", &C::fOnExisteErro)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Publicar("OnBloquearInteracaoUser", &C::fOnBloquearInteracaoUser)
                                     .Publicar("Dll", &C::Dll)
                                     .Montar();
  return &info;
}

TGridEspecial::TGridEspecial(const std::string& pID, platform::TWinControl* pParente, int pLeft, int pTop,
                             int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // Both handlers are set before the margin changes and the tab is shown. No library is loaded
  // yet, so a call to them at that point finds no editor and does nothing.
  fOnTamanhoModificado = [this] { Reposicionar(); };
  fOnCoresModificadas = [this] { RepassarCores(); };
  ID = pID;
  SetMargem(0);
  Mostrar();
}

TGridEspecial::~TGridEspecial() {
  BeforeDestruction();
  // Dll is already null while the loader is being deleted, so a size or colour event arriving
  // meanwhile finds no editor. The base part of the tab is still there, as its destructor runs
  // after this body.
  delete std::exchange(Dll, nullptr);  // finalises and frees the library's object, then the library
}

std::string TGridEspecial::CaminhoDll(int nItem, const TSetupGlobal& pDados) {
  const TSetupItem item = pDados.GetItem(nItem);
  // With "FolderDLL" as "Libs" and "NomeDLL" as "x.dll", the program folder is followed by
  // "Libs\x.dll". No separator is added after the program folder itself.
  return platform::ProgramFolder() + item.GetPropriedadeValorItem("FolderDLL", 0) + "\\" +
         item.GetPropriedadeValorItem("NomeDLL", 0);
}

TControleGeral* TGridEspecial::Editor() const { return Dll ? Dll->ControleGeral() : nullptr; }

void TGridEspecial::AdicionarAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  if (Dll) return;  // one editor per tab
  try {
    // When the constructor throws, the assignment does not happen: Dll stays null and a later call
    // may try again.
    Dll = new TBaseDLL(CaminhoDll(nItem, pDados));
  } catch (const EDllLoadError&) {
    return;  // the loader has told the user; the tab stays empty
  }
  // The events are connected before the editor is opened, so those raised while it is being built
  // already reach the tab's handlers.
  TClasseBaseDLL& objeto = *Dll->DllBase;
  objeto.fOnExisteErro = [this](bool pValor) {
    // The object reports only the flag; the tab adds its ID to tell the holder which property is
    // meant.
    if (fOnExisteErro) fOnExisteErro(ID, pValor);
  };
  objeto.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
  };
  objeto.fOnBloquearInteracaoUser = [this](bool pValor) {
    if (fOnBloquearInteracaoUser) fOnBloquearInteracaoUser(pValor);
  };
  objeto.EditarPropriedadeEspecial(nItem, nPropriedade, pDados, Janela());
  // Sizes and colours follow through the tab's events, once its holder places and colours it.
  if (TControleGeral* editor = Editor()) editor->Mostrar();
}

void TGridEspecial::UpdateAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  if (Dll) Dll->DllBase->UpdatePropriedadeEspecial(nItem, nPropriedade, pDados);
}

void TGridEspecial::AdicionarPropriedades(const TSetupItem&) { Reposicionar(); }

TVetorStr TGridEspecial::GetResultadoAbaEspecial(const std::string& pIDAba) {
  TVetorStr copia;
  // The answer is copied into a vector created on this side, and the copy is what the caller gets.
  // Without a library it stays empty.
  if (Dll) CopiarVetorStr(copia, Dll->DllBase->GetResultadoAbaEspecial(pIDAba));
  return copia;
}

TCuboStr TGridEspecial::GetResultadoScript(const std::string& pIDAba) {
  TCuboStr copia;
  if (Dll) CopiarCuboStr(copia, Dll->DllBase->GetResultadoScript(pIDAba));
  return copia;
}

void TGridEspecial::Reposicionar() {
  // The editor fills the tab's usable area, measured anew at each call.
  if (TControleGeral* editor = Editor()) editor->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
}

// The editor's border is drawn in the tab's background colour.
void TGridEspecial::RepassarCores() {
  if (TControleGeral* editor = Editor()) {
    editor->setCorFundo(CorFundo());
    editor->setCorBorda(CorFundo());
  }
}

}  // namespace TraitPanel
