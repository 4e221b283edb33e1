#pragma once
// The chart model: the records and enumerations that chart settings, plot areas and their
// editors share, and the font text in which every font of the model is stored:
//   "Nome;Tamanho;Cor;Estilos"   e.g. "Arial;10;0;fsBold"
// size and colour as decimal integers (a colour as its signed $00BBGGRR value), the styles as
// words that readers find by the substrings "Bold", "Italic", "Underline" and "Strikeout".
// The records are registered with the type registry as "tpGrafico.<name>".

#include <cstdint>
#include <string>

#include "framework/Rtti.h"
#include "framework/tpEscala.h"
#include "platform/GraphicsObjects.h"

// A font as text (see above).
using TFonte = std::string;

enum TMarcaStyle : std::uint8_t { msQuadrado, msCirculo, msCruz, msLosango, msTrianguloUp, msTrianguloDown };

// Pen widths of 1 to 5 pixels: the width is the ordinal + 1.
enum TPenWidth : std::uint8_t { pw1, pw2, pw3, pw4, pw5 };

// A point marker.
struct TMarca {
  TMarcaStyle Tipo = msQuadrado;
  platform::TBrushStyle Estilo = platform::bsSolid;
  platform::TColor CorBorda = 0;
  platform::TColor CorFundo = 0;
  TEscala Tamanho;      // scale text; its value is the marker's size in pixels
  bool Plotar = false;  // draw the marker at all
};

// A pen.
struct TCaneta {
  TPenWidth Espessura = pw1;
  platform::TPenStyle Estilo = platform::psSolid;
  platform::TColor Cor = 0;
};

// The font text of these values: name, size, colour and styles joined by ";". The styles text
// is written as given.
TFonte GerarFonte(int pTamanho, const std::string& pNome, const std::string& pEstilos, platform::TColor pCor);
// The font text of a platform font; its styles as the words "fsBold", "fsItalic", "fsUnderline"
// and "fsStrikeout", in that order, separated by one blank ("Arial;10;0;" without styles).
TFonte ExtrairFonte(const platform::TFont& pFonte);

// Type descriptions, found by argument-dependent lookup.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarcaStyle>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TPenWidth>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarca>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TCaneta>);

namespace rtti {
// The platform's pen and brush styles, as the chart records hold them.
const TTypeInfo* TypeInfoOf(Tag<platform::TPenStyle>);
const TTypeInfo* TypeInfoOf(Tag<platform::TBrushStyle>);
}  // namespace rtti
