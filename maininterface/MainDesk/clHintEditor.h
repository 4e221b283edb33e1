#pragma once
// THintEditor: the hint card that explains the sections of the study text while the user edits
// it. The central area hands the class reference (NovoHintEditor) to the text editor, which makes
// one window of it and calls ActivateHint with the text that the central area answered for the
// block under the mouse: not a text to show but the number ("0" to "8") of one of nine built-in
// help entries. The card draws that entry: a title band with a colour gradient, a description,
// a structure caption, the section's lines (with sub-lines) and a colour legend, each entry
// sized to its own texts when the window is made.

#include <memory>
#include <string>

#include "framework/TArray.h"
#include "framework/controls/clCartaoDica.h"
#include "platform/Colors.h"
#include "platform/HintWindow.h"
#include "platform/Types.h"

namespace MainDesk {

class THintEditor : public platform::THintWindow {
 public:
  // An entry's card, its lines and legend rows (framework/controls/clCartaoDica.h).
  using TItens = TCartaoDicaItem;
  using TLegendas = TCartaoDicaLegenda;
  using THint = TCartaoDica;

  explicit THintEditor(platform::TComponent* AOwner);
  ~THintEditor() override;

  // Shows entry AHint's card 2 pixels right of and below the rectangle's top-left corner, kept on
  // the desktop, and keeps it up for three seconds while the application goes on handling its
  // messages. A text that names no entry hides the window and returns at once.
  void ActivateHint(const platform::TRect& Rect, const std::string& AHint) override;

  // Where a card of pLargura x pAltura asked for at pRect is placed on pDesktop: moved left or up
  // so that it ends 2 pixels inside the right or bottom edge, then never left of or above the
  // desktop.
  static platform::TRect PosicaoNaTela(const platform::TRect& pRect, int pLargura, int pAltura,
                                       const platform::TRect& pDesktop);
  // The entry number that a hint text names, or -1 when it names none.
  static int NumeroEntrada(const std::string& pTexto);

  bool FActivating = false;  // true while ActivateHint runs
  platform::TColor CorBarraTituloS = 0;  // the title band's colour at the top...
  platform::TColor CorBarraTituloI = 0;  // ...and at the bottom
  TArray<THint> HintEditors;             // the nine entries; index = entry number

 protected:
  void Paint() override;

 private:
  // The entry table, built once.
  void CriarEntradas();
  void NovaEntrada(const std::string& pTitulo, const std::string& pDescricao, const std::string& pEstrutura);
  void NovoItem(const std::string& pTexto, platform::TColor pCor = platform::clBlack);
  // A sub-line (italic) under the last line.
  void NovoSubItem(const std::string& pTexto, platform::TColor pCor = platform::clBlack);
  void NovaLegenda(const std::string& pTexto, platform::TColor pCor);

  // Cleared when the window is freed, so that an ActivateHint still waiting (the editor may free
  // its hint window while messages are handled) touches nothing of it afterwards.
  std::shared_ptr<bool> fVivo = std::make_shared<bool>(true);
};

// The class reference handed to the text editor (AdicionaAjudaEspecial).
platform::THintWindow* NovoHintEditor(platform::TComponent* AOwner);

}  // namespace MainDesk
