#pragma once
// The box-list types: the styles of a nested box list, its action codes, the description of one
// tool of a bar, where an option window is placed, and the box list's indent and connector
// styles. They cross the library boundary by value and by ordinal, so the order is a contract.

#include <cstdint>
#include <string>

#include "framework/Rtti.h"
#include "platform/Colors.h"

namespace platform {
class TBitmap;
}

// The five looks of a nested box list (applied to the list, its bars and its nested lists).
enum TGlobalStyle : std::uint8_t {
  gsIcones, gsIconesComTexto, gsSubMenusAlinhadosIconesEspecial, gsSubMenusAlinhados, gsPropriedade
};

// The actions of AcaoMixBoxList; each applies at one path length (see clMixBoxList.h).
enum TMixBoxListAcao : std::uint8_t {
  acAdicionarList, acAdicionarBar, acAdicionarJanelaOpcao, acRemoverJanelaOpcao, acItemLimpar, acItemRemover,
  acItemSelecionar, acItemTexto, acItemFonte, acBoxTexto, acBoxAtivar, acBoxMarcarErro, acFerramentaModificar1,
  acFerramentaModificar2, acFerramentaAdicionarIcone
};

// One tool of a bar as clients describe it. The box list reads Texto, LarguraReal, AlturaReal,
// PosIcone, Bordas, CorBorda and CorInterna.
struct TBoxItem {
  std::string ID;
  std::string Texto;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t LarguraReal = 0;
  std::int32_t AlturaReal = 0;
  std::int32_t LarguraPlotada = 0;
  std::int32_t AlturaPlotada = 0;
  std::int32_t PosIcone = 0;
  platform::TBitmap* Icone = nullptr;
  bool Selecionada = false;
  bool Bordas = false;
  platform::TColor CorBorda = 0;
  platform::TColor CorInterna = 0;
};

// A tool description with the given text, sizes, icon position, border flag and colours; the
// other fields empty.
TBoxItem CriarBoxItem(const std::string& pTexto, int pLarguraReal, int pAlturaReal, int pPosIcone, bool pBordas,
                      platform::TColor pCorBorda, platform::TColor pCorInterna);

// Where an option window is placed (the result station's choice; the box list does not use it).
enum TOptJanelaOpcao : std::uint8_t { optFlutuante, optLateral, optAbaixo };

// Where a box's panel starts horizontally: at the useful area's left edge, under the central
// line, where the title starts, or so that a nested list's central line falls under the icons.
enum TRecuoStyle : std::uint8_t { rsNulo, rsLinhaCentral, rsTitulo, rsIcone };

// Which short connector lines a box list draws.
enum TMarcasStyle : std::uint8_t { msNenhum, msExterno, msExternoSub, msInternos };

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TGlobalStyle>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMixBoxListAcao>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TOptJanelaOpcao>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TRecuoStyle>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarcasStyle>);
