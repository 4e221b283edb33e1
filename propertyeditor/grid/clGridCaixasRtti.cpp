// TGridCaixas: its published events and properties, so a plug-in hands its handlers to the grid
// by name (CopiarEventos) and settings reach the properties by name.
#include "framework/RttiRegistro.h"
#include "propertyeditor/grid/clGridCaixas.h"

// Describes the grid to code that knows its members only by name. On the first call a builder
// chain starts from the base class TControleBase, adds the events as direct pointers to their
// fields and the properties as getter and setter pairs, and closes with Montar. Later calls return
// the same finished description. Because a property is published through its setter, a value given
// by name takes the same path as a direct call to that setter.
TClass TGridCaixas::ClassInfo() {
  using C = TGridCaixas;
  // Initialised once, when control first passes here, and kept until the program ends. The strings
  // are the lookup keys, spelling included: renaming a C++ member leaves them as they are, while
  // changing a string breaks any lookup by the old name.
  static const TClassInfo info =
      rtti::Classe<C, TControleBase>("TGridCaixas")
          .Publicar("OnExisteErro", &C::fOnExisteErro)
          .Publicar("OnErrorEspecial", &C::fOnErrorEspecial)
          .Publicar("OnModificado", &C::fOnModificado)
          .Publicar("OnKeyDown", &C::fOnKeyDown)
          .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
          .Publicar("OnGetRegrasEdicao", &C::fOnGetRegrasEdicao)
          .Publicar("OnAlteradoByRegra", &C::fOnAlteradoByRegra)
          .Publicar("OnDrawIteriorCustomizado", &C::fOnDrawIteriorCustomizado)
          .Publicar("OnDrawDropItemCustomizado", &C::fOnDrawDropItemCustomizado)
          .Publicar("DelayChange", &C::DelayChange, &C::SetDelayChange)
          .Publicar("GapInicial", &C::GapInicial, &C::SetGapInicial)
          .Publicar("GapFinal", &C::GapFinal, &C::SetGapFinal)
          .Publicar("GapVertical", &C::GapVertical, &C::SetGapVertical)
          .Publicar("AlturaControles", &C::AlturaControles, &C::SetAlturaControles)
          .Publicar("MargemTextoEsquerda", &C::MargemTextoEsquerda, &C::SetMargemTextoEsquerda)
          .Publicar("MargemTextoDireita", &C::MargemTextoDireita, &C::SetMargemTextoDireita)
          .Publicar("PermitirMudarLarguraControles", &C::PermitirMudarLarguraControles,
                    &C::SetPermitirMudarLarguraControles)
          .Publicar("LarguraControles", &C::LarguraControles, &C::SetLarguraControles)
          .Publicar("AutoSizeVertical", &C::AutoSizeVertical, &C::SetAutoSizeVertical)
          .Publicar("CorFundoListaEsquerda", &C::CorFundoListaEsquerda, &C::SetCorFundoListaEsquerda)
          .Publicar("CorBordaEsquerdaListaEsquerda", &C::CorBordaEsquerdaListaEsquerda,
                    &C::SetCorBordaEsquerdaListaEsquerda)
          .Publicar("CorBordaDireitaListaEsquerda", &C::CorBordaDireitaListaEsquerda,
                    &C::SetCorBordaDireitaListaEsquerda)
          .Publicar("CorBordaSuperiorListaEsquerda", &C::CorBordaSuperiorListaEsquerda,
                    &C::SetCorBordaSuperiorListaEsquerda)
          .Publicar("CorBordaInferiorListaEsquerda", &C::CorBordaInferiorListaEsquerda,
                    &C::SetCorBordaInferiorListaEsquerda)
          .Publicar("CorCampoEditSelecionado", &C::CorCampoEditSelecionado, &C::SetCorCampoEditSelecionado)
          .Montar();
  // The address may outlive the call because info is static.
  return &info;
}
