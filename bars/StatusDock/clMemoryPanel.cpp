/*
 * Fills a hint card with the process's counters and fits the panel to it. The work is in the
 * shared base class: its constructor names the window and builds the card once, so a panel has its
 * size before the lower bar places it, and each later refresh builds the card anew. The derived
 * classes supply only a window name and a title.
 */
#include "bars/StatusDock/clMemoryPanel.h"

#include "bars/StatusDock/clMemory.h"
#include "framework/RttiRegistro.h"

using namespace platform;

namespace StatusDock {

namespace {
std::string Contagem(int n) { return n < 0 ? "?" : std::to_string(n); }
}  // namespace

TClass TPainelContadores::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TPainelContadores, THintPanel>("TPainelContadores").Montar();
  return &info;
}
TClass TMemoryPanel::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMemoryPanel, TPainelContadores>("TMemoryPanel").Montar();
  return &info;
}
TClass TProtectedPanel::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TProtectedPanel, TPainelContadores>("TProtectedPanel").Montar();
  return &info;
}
TClass TStopProcessPanel::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TStopProcessPanel, TPainelContadores>("TStopProcessPanel").Montar();
  return &info;
}

TPainelContadores::TPainelContadores(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura,
                                     const std::string& pNome, const std::string& pTitulo)
    : THintPanel(pParente, pLeft, pTop, pLargura, pAltura), Titulo(pTitulo) {
  // Must equal the name under which TLowerBand registers the panel and ties it to its field.
  Janela()->SetName(pNome);
  Atualizar();
}

void TPainelContadores::Atualizar() {
  // Keeps the list at one card. Without it each refresh would append another, and DesenharHint,
  // which paints the first, would go on showing the oldest counters.
  HintEditors.clear();
  AdicionarHint(Titulo, "Informações sobre consumo de memória", "Estrutura");
  AdicionarItem("Memória consumida: " + GetMemoriaUsadaTexto(), 0x000000);
  AdicionarItem("Total de threads usados: " + Contagem(GetNumeroThreads()), 0x000000);
  AdicionarItem("Total de handles usados: " + Contagem(GetNumeroHandles()), 0x000000);
  AdicionarItem("Total de GDI handles usados: " + Contagem(GetNumeroGDIHandles()), 0x000000);
  AdicionarItem("Decimal separator: '.'", 0x000000);
  // Last, because the size is taken from the finished card, items included.
  AjustarTamanho();
}

TMemoryPanel::TMemoryPanel(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TPainelContadores(pParente, pLeft, pTop, pLargura, pAltura, "paMemoria", "Memória") {}

TProtectedPanel::TProtectedPanel(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TPainelContadores(pParente, pLeft, pTop, pLargura, pAltura, "paProtegido", "PROTEGIDO") {}

TStopProcessPanel::TStopProcessPanel(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TPainelContadores(pParente, pLeft, pTop, pLargura, pAltura, "paStopPanel", "EM PROCESSAMENTO") {}

}  // namespace StatusDock
