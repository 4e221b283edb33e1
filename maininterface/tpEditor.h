#pragma once
// The formatting switches and the scroll-bar choice of a text editor's tab, shared by the text
// editor's contract, the block editor and the upper bar's editor menu. Their names are in a
// namespace of their own: `None` and the scroll-bar names are too common to stand alone.

#include <cstdint>

#include "framework/Rtti.h"

namespace tpEditor {

// ShowBlocos: the fold gutter with its boxes; ShowLinhas: line numbers in the gutter;
// ShowColors: colouring by the marks; ShowAjuda: hints over the blocks.
enum TEditorSetupItem : std::uint8_t { None, ShowBlocos, ShowLinhas, ShowColors, ShowAjuda };

// Which scroll bars a tab shows; sbeRequeridas shows each only when the content needs it.
enum TExibirScrollBar : std::uint8_t { sbeNenhuma, sbeVertical, sbeHorizontal, sbeAmbas, sbeRequeridas };

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TEditorSetupItem>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TExibirScrollBar>);

}  // namespace tpEditor
