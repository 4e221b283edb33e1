#pragma once
// The tab bar's enumerations, passed through the tab bar's contract by all its clients.

#include <cstdint>

#include "framework/Rtti.h"

// Where the strip lies and how it looks: 0-1 on top, 2-3 on the right, 4-5 at the bottom. The
// "Abas" member of each pair draws tabs with a raised selected tab; the "Lista" member draws a
// framed list whose selected entry is a plain filled box.
enum TEstiloAbas : std::uint8_t {
  eAbasSuperior, eListaSuperior, eAbasDireita, eListaDireita, eAbasInferior, eListaInferior
};

// When the strip shows: exbAuto from two tabs on (hidden ones count), exbNunca never,
// exbSempre always.
enum TExibirBarraAbas : std::uint8_t { exbAuto, exbNunca, exbSempre };

// The tab actions that the result station's command operation takes (the bar itself uses none).
// A scoped enumeration: the chart actions have enumerators of the same names.
enum class TBarraAbasAcao : std::uint8_t {
  acSetaIdioma, acLimparItens, acAdicionarItem, acRemoverItem, acSelecionarItem
};

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TEstiloAbas>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TExibirBarraAbas>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TBarraAbasAcao>);
