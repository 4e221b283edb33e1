#pragma once
// The hint card: a structured help entry drawn as a card. A title band with a colour gradient,
// a description, a structure caption, lines with optional sub-lines, and a colour legend under
// a short rule. The study text's hint window and the lower bar's hint panel both build their
// entries with these functions and draw them with PintarCartaoDica; each keeps its own entries,
// placement and timing.
//
// Each text is measured as it is added, on the canvas the caller passes, so that the entry
// carries the size its card needs (Largura x Altura); the title never counts towards the width.

#include <string>

#include "framework/TArray.h"
#include "framework/tpMatrix.h"
#include "platform/Colors.h"
#include "platform/GraphicsObjects.h"

namespace platform {
class TCanvas;
}

// One line of a card, with the sub-lines under it.
struct TCartaoDicaItem {
  std::string Texto;
  TVetorStr SubItens;
  platform::TFont FonteItens;
  platform::TFont FonteSubItens;
};

// One legend row: a coloured square and its text.
struct TCartaoDicaLegenda {
  platform::TColor Cor = platform::clBlack;
  std::string Texto;
  platform::TFont Fonte;
};

// One help entry and the size of its card in pixels.
struct TCartaoDica {
  std::string Titulo;
  std::string Descricao;
  std::string Estrutura;
  TArray<TCartaoDicaItem> Itens;
  TArray<TCartaoDicaLegenda> Legendas;
  platform::TFont FonteTitulo;
  platform::TFont FonteDescricao;
  platform::TFont FonteEstrutura;
  int Largura = 0;
  int Altura = 0;
};

// The cards' font: Arial of that size, colour and style.
platform::TFont FonteCartaoDica(int pTamanho, platform::TColor pCor, platform::TFontStyles pEstilo = 0);

// A new entry with its three texts (the title bold 10, the description 8, the caption bold 8).
TCartaoDica NovoCartaoDica(const std::string& pTitulo, const std::string& pDescricao,
                           const std::string& pEstrutura, platform::TCanvas& pMedida);
// A line in pCor (Arial 8); its sub-lines take the same font until NovoSubItemCartaoDica sets one.
void NovoItemCartaoDica(TCartaoDica& pCartao, const std::string& pTexto, platform::TColor pCor,
                        platform::TCanvas& pMedida);
// A sub-line under the last line, in pFonte (which becomes the font of all that line's sub-lines).
void NovoSubItemCartaoDica(TCartaoDica& pCartao, const std::string& pTexto, const platform::TFont& pFonte,
                           platform::TCanvas& pMedida);
// A legend row: a square in pCor and the text in Arial 7.
void NovaLegendaCartaoDica(TCartaoDica& pCartao, const std::string& pTexto, platform::TColor pCor,
                           platform::TCanvas& pMedida);

// Draws the card on a pLargura x pAltura canvas: the silver frame, the title band's gradient
// from pCorTopo down to pCorBase (one row at a time), the texts, the lines and the legend. Leaves
// the brush clear.
void PintarCartaoDica(platform::TCanvas& pTela, const TCartaoDica& pCartao, int pLargura, int pAltura,
                      platform::TColor pCorTopo, platform::TColor pCorBase);
