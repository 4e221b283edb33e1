// The edit controls' costs a user feels while typing and choosing: one repaint of a decorated
// text edit (face, text lined up with the edit's own layout, caret), which runs on every key,
// a choice list refilled with 10,000 options and repainted, and a large property grid: 500 edit
// boxes loaded through FieldKit's contract, each given a kind and a value, then painted. Aims:
// under 1 ms, under 20 ms and under 250 ms. There is no peer: the times are what they are.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "editcontrols/controls/clMegaTComboBox.h"
#include "editcontrols/contract/intGlobalEdit.h"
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

// A value each kind takes without error.
std::string ValorDoTipo(TTipoEdit pTipo, int i) {
  switch (pTipo) {
    case tpeBoolean: return i % 2 ? "True" : "False";
    case tpeInteger: return std::to_string(i);
    case tpeDouble: return std::to_string(i) + ".5";
    case tpeColor: return std::to_string(i * 997);
    case tpeFonte: return "DejaVu Sans;9;0;";
    case tpeEscala: return std::to_string(i % 10) + ";0;10;1";
    case tpeArquivo:
    case tpeAplicativo: return "/bin/sh";
    case tpeEscolha:
    case tpeEspecialCombo:
    case tpeStringEscolha: return "option 1";
    default: return "value " + std::to_string(i);
  }
}

void GradeDePropriedades(benchmark::State& state) {
  constexpr int kCaixas = 500, kColunas = 10, kLargura = 200, kAltura = 22;
  TForm form(nullptr);
  form.SetBounds(0, 0, kColunas * kLargura, (kCaixas / kColunas) * kAltura);
  form.Show();
  Application->ProcessMessages();
  TVetorStr opcoes{"option 0", "option 1", "option 2"};
  TBitmap destino(form.Width(), form.Height());
  for (auto _ : state) {
    std::vector<std::unique_ptr<TGlobalEditDll>> caixas;
    for (int i = 0; i < kCaixas; ++i) {
      int left = (i % kColunas) * kLargura, top = (i / kColunas) * kAltura;
      auto dll = std::make_unique<TGlobalEditDll>(&form, left, top, kLargura, kAltura);
      TintGlobalEdit& caixa = *dll->DllGlobalEdit;
      TTipoEdit tipo = TTipoEdit(i % 24);
      caixa.setID("P" + std::to_string(i));
      caixa.setTipo(tipo);
      caixa.setOpcoes(opcoes);
      caixa.setValorTexto(ValorDoTipo(tipo, i));
      caixa.Posiciona(left, top, kLargura, kAltura);
      caixa.Mostrar();
      caixas.push_back(std::move(dll));
    }
    Application->ProcessMessages();
    form.PaintTo(*destino.Canvas(), 0, 0);
    state.PauseTiming();
    caixas.clear();
    Application->ProcessMessages();
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("DecoratedEdit/Repaint", RepintarEdit)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ChoiceList10000/RefillAndRepaint", RecarregarLista)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PropertyGrid500/CreateFillPaint", GradeDePropriedades)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
  return orvbench::Run(argc, argv);
}
