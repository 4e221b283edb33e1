// The edit controls' costs a user feels while typing and choosing: one repaint of a decorated
// text edit (face, text lined up with the edit's own layout, caret), which runs on every key,
// and a choice list refilled with 10,000 options and repainted. Aims: under 1 ms and under
// 20 ms. There is no peer: the times are what they are.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "editcontrols/controls/clMegaTComboBox.h"
#include "editcontrols/controls/clMegaTEdit.h"
#include "platform/Bitmap.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Paths.h"

using namespace platform;

namespace {

struct Palco {
  TForm form{nullptr};
  Palco() {
    form.SetBounds(0, 0, 400, 200);
    form.Show();
    Application->ProcessMessages();
  }
};

void RepintarEdit(benchmark::State& state) {
  Palco palco;
  TMegaTEdit edit(nullptr);
  edit.SetParent(&palco.form);
  edit.SetBounds(10, 10, 200, 23);
  edit.Show();
  edit.SetValor(TVetorStr{"a value as long as the box shows"});
  edit.SetFocus();
  edit.SetupControl->SetError(true);
  Application->ProcessMessages();
  TBitmap destino(200, 23);
  for (auto _ : state) edit.PaintTo(*destino.Canvas(), 0, 0);
}

void RecarregarLista(benchmark::State& state) {
  Palco palco;
  TPanel painel(nullptr);
  painel.SetParent(&palco.form);
  painel.SetBounds(10, 50, 200, 23);
  painel.Show();
  TEscolhaDropList lista(nullptr);
  lista.SetParent(&painel);
  lista.SetBounds(0, 0, 200, 23);
  lista.Show();
  TVetorStr opcoes;
  for (int i = 0; i < 10000; ++i) opcoes.Append("option " + std::to_string(i));
  lista.SetValor("option 5000");
  Application->ProcessMessages();
  TBitmap destino(200, 23);
  for (auto _ : state) {
    lista.SetOpcoes(opcoes);
    lista.PaintTo(*destino.Canvas(), 0, 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("DecoratedEdit/Repaint", RepintarEdit)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ChoiceList10000/RefillAndRepaint", RecarregarLista)->Unit(benchmark::kMillisecond);
  return orvbench::Run(argc, argv);
}
