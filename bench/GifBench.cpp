// The animated GIF writer on chart animations:
// - a 20-frame 800 x 600 chart animation (grid, axes, labels and a series that moves from frame
//   to frame) from bitmaps to the file: indexing the colours, one colour table, LZW, written;
//   aims at under 1 s;
// - the LZW coding alone of the same 20 indexed frames, ours beside giflib's encoder (the peer);
//   aims at most 1.5x giflib's time. Both outputs are counted in bytes.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "platform/GifImage.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

using namespace platform;

namespace {

constexpr int kLargura = 800;
constexpr int kAltura = 600;
constexpr int kQuadros = 20;

// One time step of a chart: a white plot area with a light grid, black axes, tick labels and a
// blue series whose shape changes with the step.
TBitmap Quadro(int passo) {
  TBitmap b(kLargura, kAltura);
  TCanvas& c = *b.Canvas();
  c.Brush.SetColor(clWhite);
  c.FillRect(Rect(0, 0, kLargura, kAltura));
  c.Pen.SetColor(TColor(0xDDDDDD));
  for (int x = 60; x < kLargura - 20; x += 48) {
    c.MoveTo(x, 20);
    c.LineTo(x, kAltura - 40);
  }
  for (int y = 20; y < kAltura - 40; y += 36) {
    c.MoveTo(60, y);
    c.LineTo(kLargura - 20, y);
  }
  c.Pen.SetColor(clBlack);
  c.MoveTo(60, 20);
  c.LineTo(60, kAltura - 40);
  c.LineTo(kLargura - 20, kAltura - 40);
  c.Brush.SetStyle(bsClear);
  for (int i = 0; i <= 10; ++i) c.TextOut(50 + i * 70, kAltura - 32, std::to_string(i * 10));
  c.Pen.SetColor(clBlue);
  c.Pen.SetWidth(2);
  for (int x = 60; x < kLargura - 20; x += 4) {
    const int y = int(300 + 200 * std::sin(x / 60.0 + passo * 0.3) * std::exp(-passo * 0.02));
    if (x == 60) c.MoveTo(x, y);
    else c.LineTo(x, y);
  }
  return b;
}

const std::vector<TBitmap>& Quadros() {
  static const std::vector<TBitmap> quadros = [] {
    std::vector<TBitmap> q;
    for (int i = 0; i < kQuadros; ++i) q.push_back(Quadro(i));
    return q;
  }();
  return quadros;
}

void BM_Animacao(benchmark::State& state) {
  const std::string arquivo = PrivateTempFolder() + "/gif_bench.gif";
  for (auto _ : state) {
    TGIFImage gif;
    gif.SetWidth(kLargura);
    gif.SetHeight(kAltura);
    for (const TBitmap& q : Quadros()) {
      TGIFFrame& frame = gif.AddFrame(q);
      frame.AddGraphicControl().Delay = 150;
      if (gif.FrameCount() == 1) frame.AddLoop().Loops = 0;
    }
    gif.OptimizeColorMaps();
    gif.SaveToFile(arquivo);
  }
  state.counters["bytes"] = double(FileSize(arquivo));
  DeleteFile(arquivo);
}
BENCHMARK(BM_Animacao)->Name("Animacao20x800x600/Orvalis")->Unit(benchmark::kMillisecond);

// The 20 frames in indexed colour, as the writer codes them.
struct Indexados {
  std::vector<std::vector<std::uint8_t>> pixels;
  int bits = 0;
};
const Indexados& Indices() {
  static const Indexados dados = [] {
    Indexados d;
    TGIFImage gif;
    for (const TBitmap& q : Quadros()) gif.AddFrame(q);
    gif.OptimizeColorMaps();
    for (int i = 0; i < gif.FrameCount(); ++i) d.pixels.push_back(gif.Frame(i).Pixels);
    d.bits = GifMinCodeSize(gif.GlobalColorMap().size());
    return d;
  }();
  return dados;
}

void BM_LzwOrvalis(benchmark::State& state) {
  const Indexados& d = Indices();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string saida;
    for (const auto& p : d.pixels) GifLzwEncode(p.data(), p.size(), d.bits, saida);
    bytes = saida.size();
    benchmark::DoNotOptimize(saida.data());
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_LzwOrvalis)->Name("LZW20x800x600/Orvalis")->Unit(benchmark::kMillisecond);

int Escrever(GifFileType* arquivo, const GifByteType* dados, int n) {
  static_cast<std::string*>(arquivo->UserData)->append(reinterpret_cast<const char*>(dados), std::size_t(n));
  return n;
}

void BM_LzwGiflib(benchmark::State& state) {
  const Indexados& d = Indices();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string saida;
    int erro = 0;
    GifFileType* gif = EGifOpen(&saida, Escrever, &erro);
    ColorMapObject* mapa = GifMakeMapObject(1 << d.bits, nullptr);
    EGifPutScreenDesc(gif, kLargura, kAltura, d.bits, 0, mapa);
    for (const auto& p : d.pixels) {
      EGifPutImageDesc(gif, 0, 0, kLargura, kAltura, false, nullptr);
      for (int y = 0; y < kAltura; ++y)
        EGifPutLine(gif, const_cast<GifPixelType*>(p.data() + std::size_t(y) * kLargura), kLargura);
    }
    EGifCloseFile(gif, &erro);
    GifFreeMapObject(mapa);
    bytes = saida.size();
    benchmark::DoNotOptimize(saida.data());
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_LzwGiflib)->Name("LZW20x800x600/giflib")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::RunWithRatios(argc, argv, "giflib");
}
