#pragma once
// The types of the split-panel mosaic: the orientation and mobility of a split bar and the
// visibility rule of a pane.

#include <cstdint>
#include <string>

#include "framework/Evento.h"
#include "framework/Rtti.h"

namespace platform {
class TCanvas;
}

enum TSplitTipo : std::uint8_t { sbVertical, sbHorizontal };
// sbMovel: the user may drag the bar; sbFixo: it stays where its fraction puts it.
enum TSplitMobilidade : std::uint8_t { sbMovel, sbFixo };
// mvVisivel: the pane is always shown; mvOculto: always hidden; mvAuto: shown only while its
// rectangle has a positive width and height.
enum TMosaicoVisivel : std::uint8_t { mvVisivel, mvOculto, mvAuto };
// How a chart mosaic lays out its galleries: one, two side by side, two by two, three by two.
enum TMosaicoArranjo : std::uint8_t { Arranjo1x, Arranjo2x, Arranjo4x, Arranjo6x };

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSplitTipo>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSplitMobilidade>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMosaicoVisivel>);

// A bar paints itself: its ID and its own canvas. One type for the bar, the mosaic and the
// contract, so the handler passes between them by name (CopiarEventos).
using EOnDesenharSplitEspecial = TEvento<void(const std::string& pID, platform::TCanvas* pTela)>;
