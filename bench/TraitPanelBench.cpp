// The property grid of a model element under a user's hand, loaded from the program folder
// through its client loader: an item of 150 properties loaded into the common tab with a pool of
// 100 mandatory options applied (aim: under 100 ms), and one keystroke in a box, which re-applies
// the pool to every box before the change is reported (aim: a frame of 60 Hz, 16 ms). There is no
// peer: the times are what they are. Then, with the ratio of the processor times at two sizes ten
// times apart: an item of 500 and 5,000 text settings loaded and shown, and one setting whose value
// has 10,000 and 100,000 lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "bench/RazaoTamanhos.h"
#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "framework/tpSetup.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "propertyeditor/contract/intTraitPanel.h"
#include "propertyeditor/grid/clGridCaixas.h"

using namespace platform;

namespace {

constexpr int kPropriedades = 150;
constexpr int kOpcoes = 100;
constexpr int kTextos = kPropriedades - kOpcoes;

// 50 text properties, then 100 choices sharing the pool (every third holding one option of it).
TSetupItem Item() {
  TSetupItem item;
  item.ID = "Elemento";
  for (int n = 0; n < kPropriedades; ++n) {
    const std::string id = "P" + std::to_string(n);
    if (n < kTextos)
      item.AdicionarPropriedade(id, "Texto " + std::to_string(n), TVetorStr{"valor"}, itTexto);
    else
      item.AdicionarPropriedade(id, "Escolha " + std::to_string(n), TVetorStr{n % 3 ? "" : "O" + std::to_string(n)},
                                itEscolha);
  }
  return item;
}

TVetorStr Pool() {
  TVetorStr pool;
  for (int n = 0; n < kOpcoes; ++n) pool.Append("O" + std::to_string(n));
  return pool;
}

struct Palco {
  TForm form{nullptr};
  std::unique_ptr<TTraitPanelDll> painel;
  const TSetupItem item = Item();
  const TVetorStr pool = Pool();
  Palco() {
    form.SetBounds(0, 0, 620, 820);
    form.Show();
    painel = std::make_unique<TTraitPanelDll>(&form, 10, 10, 600, 800);
    TintTraitPanel& p = *painel->DllTraitPanel;
    p.Mostrar();
    p.fOnPropriedadeModificada = [](const std::string&, const std::string&) {};
    p.Preparar();
    p.setEditando(false);
    p.AdicionarAbaComum("Geral", "Propriedades");
  }
  void Carregar() {
    TintTraitPanel& p = *painel->DllTraitPanel;
    p.AdicionarPropriedades(item);
    p.AdicionarOpcoesObrigatorias(pool);
    p.AplicarOpcoesObrigatorias();
    Application->ProcessMessages();
  }
  // The common tab's grid, which the panel publishes as "AbaComum".
  TGridCaixas& Grade() {
    TControleBase* controle = painel->DllTraitPanel->ControleAtual();
    ::TObject* aba = nullptr;
    controle->ClassType()->Propriedade("AbaComum")->Ler(*controle).CopiarPara(&aba);
    return *dynamic_cast<TGridCaixas*>(aba);
  }
};

void CarregarItemComPool(benchmark::State& state) {
  Palco palco;
  for (auto _ : state) palco.Carregar();
  if (palco.painel->DllTraitPanel->GetValoresEditados().Length() != kPropriedades)
    state.SkipWithError("the item was not loaded");
}

// Each iteration types a letter into the first box or erases it again.
void TeclaComPool(benchmark::State& state) {
  Palco palco;
  palco.Carregar();
  TintGlobalEdit& caixa = *palco.Grade().Controles->Caixa(0);
  caixa.Focus();
  caixa.GoToTextEnd();
  Application->ProcessMessages();
  bool escrita = false;
  for (auto _ : state) {
    SimulateKeyPress(escrita ? std::uint16_t(VK_BACK) : std::uint16_t('E'));
    Application->ProcessMessages();
    escrita = !escrita;
  }
  const std::string valor = palco.Grade().Controles->getValorTexto(0);
  if (valor.rfind("valor", 0) != 0 || valor.size() != (escrita ? 6u : 5u))
    state.SkipWithError("the keys did not reach the box");
}

// An item loaded into a fresh panel's common tab and shown: the smallest processor time of three.
double Carregamento(const TSetupItem& pItem, int pEsperados) {
  double menor = 0;
  for (int r = 0; r < 3; ++r) {
    TForm form{nullptr};
    form.SetBounds(0, 0, 620, 820);
    form.Show();
    TTraitPanelDll painel(&form, 10, 10, 600, 800);
    TintTraitPanel& p = *painel.DllTraitPanel;
    p.Mostrar();
    p.fOnPropriedadeModificada = [](const std::string&, const std::string&) {};
    p.Preparar();
    p.setEditando(false);
    p.AdicionarAbaComum("Geral", "Propriedades");
    const double inicio = orvbench::ProcessadorAgora();
    p.AdicionarPropriedades(pItem);
    Application->ProcessMessages();
    const double s = orvbench::ProcessadorAgora() - inicio;
    if (p.GetValoresEditados().Length() != pEsperados) return -1;
    if (r == 0 || s < menor) menor = s;
  }
  return menor;
}

// Loading at two sizes ten times apart, with their ratio (near 10: linear).
void Crescimento(const char* pNome, int pMenor, TSetupItem (*pItem)(int), int (*pEsperados)(int)) {
  const double a = Carregamento(pItem(pMenor), pEsperados(pMenor));
  const double b = Carregamento(pItem(pMenor * 10), pEsperados(pMenor * 10));
  std::printf("%s: %d %.3f s, %d %.3f s processor, ratio %.1f\n", pNome, pMenor, a, pMenor * 10, b, a > 0 ? b / a : -1.0);
}

TSetupItem ItemTextos(int n) {
  TSetupItem item;
  item.ID = "Elemento";
  for (int i = 0; i < n; ++i)
    item.AdicionarPropriedade("P" + std::to_string(i), "Texto " + std::to_string(i), TVetorStr{"valor"}, itTexto);
  return item;
}

TSetupItem ItemValorLongo(int pLinhas) {
  TSetupItem item;
  item.ID = "Elemento";
  TVetorStr valor;
  for (int i = 0; i < pLinhas; ++i) valor.Append("linha " + std::to_string(i));
  item.AdicionarPropriedade("P0", "Texto", valor, itTexto);
  return item;
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("TraitPanel150Properties/LoadWithPool100", CarregarItemComPool)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TraitPanel150Properties/KeyReapplyingPool100", TeclaComPool)
      ->Unit(benchmark::kMillisecond);
  const int r = orvbench::Run(argc, argv);
  Crescimento("an item of n text settings loaded", 500, ItemTextos, [](int n) { return n; });
  Crescimento("one setting of n lines loaded", 10000, ItemValorLongo, [](int) { return 1; });
  return r;
}
