#pragma once
// The status bar's types (TBarraStatus, clBarraStatus.h). In a namespace of their own: the table's
// types have a TAlinhamento too.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

class TBarraProgresso;

namespace tpStatusBar {

// Placement of a field's icon and text.
enum TAlinhamento : std::uint8_t { alCentro, alEsquerda, alDireita };
// Width rule of a field or a field tab: fixed, from the caption, a share of the spare width.
enum TTipoLargura : std::uint8_t { tlFixa, tlAuto, tlAdaptavel };
enum TTipoCampo : std::uint8_t { tcTexto, tcAbas, tcIcone, tcBarraProgresso };
// When a click toggles the field's panel.
enum TTipoPanel : std::uint8_t { tpAlwaysShow, tpNeverShow, tpWhenActiveShow, tpWhenDesactiveShow };

// A tab of a tcAbas field; Xi and Xf are relative to the field's Xi.
struct TStatusBarAba {
  std::string IDAba;
  std::string Texto;
  std::int32_t Xi = 0, Xf = 0;
  std::int32_t LarguraBase = 0;
  bool Ativo = false;
  bool Selecionado = false;
  TTipoLargura TipoLargura = tlFixa;
};

// A field; Xi and Xf are in the bar's coordinates. Texto is always the whole text: a path too
// long for the field is shortened only where it is painted.
struct TStatusCampo {
  std::string ID;
  std::string Hint;
  std::string Painel;  // the window name of the field's pop-up panel; empty: none
  std::string Texto;
  std::int32_t Xi = 0, Xf = 0;
  std::int32_t LarguraBase = 0;
  std::unique_ptr<platform::TBitmap> IconeAtivo, IconeInativo;  // created on demand
  TAlinhamento Alinhamento = alCentro;
  bool Ativo = false;
  TTipoCampo Tipo = tcTexto;
  TTipoPanel TipoPanel = tpNeverShow;
  TTipoLargura TipoLargura = tlFixa;
  std::vector<TStatusBarAba> Abas;
  std::unique_ptr<TBarraProgresso> BarraProgresso;  // only for tcBarraProgresso
};

}  // namespace tpStatusBar
