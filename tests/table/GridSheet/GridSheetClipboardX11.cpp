// The table and the system clipboard in a real X server (run under xvfb-run with Qt's X11
// platform): what another program puts there in the form spreadsheets write pastes as items and
// as a column, and what the table copies reads back in that form through another program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TempFolder.h"
#include "tests/table/GridSheet/TabelaFixture.h"
#include "tests/support/TestEnvironment.h"

using namespace tpGridSheet;

namespace {

// A 4 x 3 block as LibreOffice Calc puts it on the clipboard: TAB between cells, CR LF after
// every row, the last one too.
const std::string kBlocoCalc = "2.5\tword\tTrue\r\n-1\tdois\tFalse\r\n300\ttrês\tTrue\r\n0.125\tquatro\tFalse\r\n";

class GridSheetClipboardX11 : public TabelaTeste {
 protected:
  void SetUp() override {
    TabelaTeste::SetUp();
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (!plataforma || std::string(plataforma) != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    if (platform::FindProgram("xclip").empty()) GTEST_SKIP() << "xclip is not installed";
    tabela->SetEditavel(true);
    tabela->AdicionarColuna("N", "Valor", alDireita, true, true, tpTab_Numero, 2);
    tabela->AdicionarColuna("T", "Nome", alEsquerda, true, true, tpTab_Texto, 0);
    tabela->AdicionarColuna("B", "Marca", alCentro, true, true, tpTab_Boolean, 0);
    tabela->AdicionarItens(TMatrizStr{TVetorStr{"1", "a", "False"}, TVetorStr{"2", "b", "False"},
                                      TVetorStr{"3", "c", "False"}, TVetorStr{"4", "d", "False"}});
  }
  // Another program owns the clipboard with this text.
  void PorNoClipboard(const std::string& texto) {
    const testsupport::ScratchFolder pasta;  // another run of this test may offer its own text
    const std::string arquivo = pasta.Write("clipboard.txt", texto);
    platform::ProcessOptions o;
    o.argv = {"xclip", "-selection", "clipboard", "-i", arquivo};
    auto xclip = platform::Process::Start(o);
    ASSERT_TRUE(xclip);
    ASSERT_TRUE(xclip->Wait(5000));  // it leaves a child serving the selection
    testsupport::ProcessEventsFor(50);
  }
  // What another program reads from the clipboard; events are handled meanwhile, since this
  // program answers the request.
  std::string LerDoClipboard() {
    platform::Pipe saida;
    platform::ProcessOptions o;
    o.argv = {"xclip", "-selection", "clipboard", "-o"};
    o.stdoutFd = saida.WriteFd();
    auto xclip = platform::Process::Start(o);
    EXPECT_TRUE(xclip);
    if (!xclip) return {};
    saida.CloseWrite();
    std::string texto;
    for (int k = 0; k < 250 && xclip->IsRunning(); ++k) {
      testsupport::ProcessEventsFor(20);
      texto += saida.ReadAvailable();
    }
    xclip->Wait(1000);
    return texto + saida.ReadAvailable();
  }
  std::vector<std::string> Coluna(const std::string& id) {
    const TVetorStr v = tabela->GetItensColuna(id);
    return {v.begin(), v.end()};
  }
};

TEST_F(GridSheetClipboardX11, ASpreadsheetBlockPastesAsAnItemAndAsAColumn) {
  PorNoClipboard(kBlocoCalc);
  tabela->SetSelecionado(2);
  tabela->ColarItemClipboard();
  const TVetorStr item = tabela->GetItem(2);
  EXPECT_EQ(std::vector<std::string>(item.begin(), item.end()), (std::vector<std::string>{"2.5", "word", "True"}));
  tabela->SetCelulaEditada(-1, 2);
  tabela->ColarColunaClipboard();
  EXPECT_EQ(Coluna("T"), (std::vector<std::string>{"2.5", "-1", "300", "0.125"}));  // each row's first cell
  tabela->SetCelulaEditada(-1, 1);
  tabela->ColarColunaClipboard();
  EXPECT_EQ(Coluna("N"), (std::vector<std::string>{"2.5", "-1", "300", "0.125"}));
}

TEST_F(GridSheetClipboardX11, WhatTheTableCopiesReadsBackInTheSpreadsheetFormAndPastesBackUnchanged) {
  tabela->CopiarColunaClipboard(2);
  EXPECT_EQ(LerDoClipboard(), "a\r\nb\r\nc\r\nd\r\n");
  tabela->CopiarItemClipboard(1);
  EXPECT_EQ(LerDoClipboard(), "2\tb\tFalse\r\n");

  PorNoClipboard("2\tb\tFalse\r\n");
  tabela->SetSelecionado(0);
  tabela->ColarItemClipboard();
  const TVetorStr item = tabela->GetItem(0);
  EXPECT_EQ(std::vector<std::string>(item.begin(), item.end()), (std::vector<std::string>{"2", "b", "False"}));
}

}  // namespace
