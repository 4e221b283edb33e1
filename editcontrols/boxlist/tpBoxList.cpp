/*
 * Supplies run-time descriptions for the box list's five enumerations, registers them when the
 * module is initialised, and builds tool descriptions for clients. Each TypeInfoOf overload is
 * picked by its Tag type and creates its description on first use, which lets the registration
 * array call the overloads during start-up without depending on initialisation order.
 */
#include "editcontrols/boxlist/tpBoxList.h"

#include "framework/RttiRegistro.h"

// The strings carry no numbers, so position alone ties a name to its value: gsIcones is 0 and
// gsPropriedade is 4. A new style must be added at the same place here and in the enum.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TGlobalStyle>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TGlobalStyle>(
      "tpBoxList.TGlobalStyle",
      {"gsIcones", "gsIconesComTexto", "gsSubMenusAlinhadosIconesEspecial", "gsSubMenusAlinhados", "gsPropriedade"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMixBoxListAcao>) {
  // Fifteen names in enum order, from acAdicionarList at 0 to acFerramentaAdicionarIcone at 14;
  // acItemTexto, for example, is 7. Swapping two would make the run-time names disagree with the
  // codes passed to AcaoMixBoxList.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TMixBoxListAcao>(
      "tpBoxList.TMixBoxListAcao",
      {"acAdicionarList", "acAdicionarBar", "acAdicionarJanelaOpcao", "acRemoverJanelaOpcao", "acItemLimpar",
       "acItemRemover", "acItemSelecionar", "acItemTexto", "acItemFonte", "acBoxTexto", "acBoxAtivar",
       "acBoxMarcarErro", "acFerramentaModificar1", "acFerramentaModificar2", "acFerramentaAdicionarIcone"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TOptJanelaOpcao>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TOptJanelaOpcao>("tpBoxList.TOptJanelaOpcao", {"optFlutuante", "optLateral", "optAbaixo"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TRecuoStyle>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TRecuoStyle>(
      "tpBoxList.TRecuoStyle", {"rsNulo", "rsLinhaCentral", "rsTitulo", "rsIcone"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarcasStyle>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TMarcasStyle>(
      "tpBoxList.TMarcasStyle", {"msNenhum", "msExterno", "msExternoSub", "msInternos"});
  return &tipo;
}

namespace {
// Nothing refers to this array by name; its constructors do the work during module initialisation.
// A new enumeration needs an entry here as well as its TypeInfoOf.
const rtti::TRegistroTipo registros[] = {rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TGlobalStyle>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TMixBoxListAcao>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TOptJanelaOpcao>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TRecuoStyle>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TMarcasStyle>{}))};
}  // namespace

// Copies the arguments without checking them, so negative sizes pass through. The neighbouring int
// and colour parameters are easily swapped unnoticed: 40, 20, 0 gives LarguraReal 40, AlturaReal
// 20 and PosIcone 0. ID stays empty and Icone null until the caller sets them.
TBoxItem CriarBoxItem(const std::string& pTexto, int pLarguraReal, int pAlturaReal, int pPosIcone, bool pBordas,
                      platform::TColor pCorBorda, platform::TColor pCorInterna) {
  TBoxItem item;
  item.Texto = pTexto;
  item.LarguraReal = pLarguraReal;
  item.AlturaReal = pAlturaReal;
  item.PosIcone = pPosIcone;
  item.Bordas = pBordas;
  item.CorBorda = pCorBorda;
  item.CorInterna = pCorInterna;
  return item;
}
