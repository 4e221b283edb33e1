#include "wizards/GuideStandard/clEditorGuideStandard.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "framework/RttiRegistro.h"
#include "platform/Colors.h"
#include "wizards/contracts/unitScriptWizard.h"

namespace GuideStandard {

namespace {

using namespace tpGridSheet;

constexpr platform::TColor kCorFundo = 0xE1E1E1;
constexpr platform::TColor kCorAbaSelecionada = 0xF5F5F5;

struct TColunaWizard {
  const char* ID;
  const char* Texto;
  TGridSheetTipo Tipo;
};

// One table: its columns, its default row (also the row an add request produces) and the fixed
// choices of its column "Sinal".
struct TTabelaWizard {
  std::initializer_list<TColunaWizard> Colunas;
  std::initializer_list<std::string_view> Padrao;
  std::initializer_list<std::string_view> Sinais = {};
};

const TTabelaWizard kModelo = {
    {{"Processo", "Processo", tpTab_Escolha}, {"Otimizador", "Otimizador", tpTab_Escolha}, {"DOE", "DOE", tpTab_Escolha}},
    {"Otimizacao", "SeekTheta", "PlanLowDisc"}};
const TTabelaWizard kVariavel = {{{"Descricao", "Descricao", tpTab_Texto},
                                  {"ValorMin", "Valor Mínimo", tpTab_Numero},
                                  {"ValorMax", "Valor Máximo", tpTab_Numero},
                                  {"Resolucao", "Resolução", tpTab_Numero}},
                                 {"X1", "0", "1", "0.01"}};
const TTabelaWizard kRestricao = {{{"Descricao", "Descricao", tpTab_Texto},
                                   {"Solver", "Solver", tpTab_Escolha},
                                   {"Sinal", "Função", tpTab_Escolha},
                                   {"Limite", "Limite", tpTab_Numero}},
                                  {"R1", "EvalAlgebra", "Maior que", "0"},
                                  {"Maior que", "Menor que", "Igual a"}};
const TTabelaWizard kObjetivo = {
    {{"Descricao", "Descricao", tpTab_Texto}, {"Solver", "Solver", tpTab_Escolha}, {"Sinal", "Função", tpTab_Escolha}},
    {"F1", "EvalAlgebra", "Minimizar"},
    {"Minimizar", "Maximizar"}};

TVetorStr Textos(std::initializer_list<std::string_view> pTextos) {
  TVetorStr v;
  for (std::string_view texto : pTextos) v.Append(std::string(texto));
  return v;
}

TMatrizStr LinhaPadrao(const TTabelaWizard& pTabela) { return TMatrizStr{Textos(pTabela.Padrao)}; }

// A table on pJanela: the add request first (growing tables), Preparar, the permissions, the
// columns, the choices of "Sinal" and, when asked, the default row.
TGridSheetDll* CriarTabela(platform::TWinControl* pJanela, const TTabelaWizard& pTabela, bool pCresce,
                           bool pLinhaInicial) {
  auto wrapper = std::make_unique<TGridSheetDll>(pJanela, 0, 0, 0, 0);
  TintGridSheet& t = *wrapper->DllGridSheet;
  if (pCresce) {
    // Every added row is the default row, unnumbered: three added variables are three "X1".
    t.fOnAdicionarItem = [&t, linha = LinhaPadrao(pTabela)] { t.AdicionarItens(linha); };
  }
  t.Preparar();
  if (pCresce) {
    t.setPermiteAdicionar(true);
    t.setPermiteRemover(true);
    t.setEditavel(true);
    t.setPermiteColarItem(true);
    t.setPermiteColarColuna(true);
  } else {
    t.setEditavel(true);
  }
  for (const TColunaWizard& coluna : pTabela.Colunas)
    t.AdicionarColuna(coluna.ID, coluna.Texto, alCentro, false, false, coluna.Tipo, 2);
  if (pTabela.Sinais.size() > 0) t.AdicionarColunaOpcoes("Sinal", Textos(pTabela.Sinais));
  if (pLinhaInicial) t.AdicionarItens(LinhaPadrao(pTabela));
  return wrapper.release();
}

// Every row of a table, a cell still being typed in confirmed first: OK takes the focus from the
// cell without closing its edit.
TMatrizStr Linhas(const TGridSheetDll* pTabela) {
  TMatrizStr linhas;
  if (!pTabela) return linhas;
  TintGridSheet& t = *pTabela->DllGridSheet;
  t.ConfirmarEdicaoCampo();
  for (int n = 0; n < t.getTotalItens(); ++n) linhas.Append(t.GetItem(n));
  return linhas;
}

}  // namespace

TClass TEditorGuideStandard::ClassInfo() {
  using C = TEditorGuideStandard;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TEditorGuideStandard")
                                     .Publicar("OnGetTiposControle", &C::fOnGetTiposControle)
                                     .Publicar("tabModelo", &C::tabModelo)
                                     .Publicar("tabVariavel", &C::tabVariavel)
                                     .Publicar("tabRestricao", &C::tabRestricao)
                                     .Publicar("tabObjetivo", &C::tabObjetivo)
                                     .Publicar("BarraAbas", &C::BarraAbas)
                                     .Montar();
  return &info;
}

TEditorGuideStandard::TEditorGuideStandard(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                           int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] {
    Posicionar();
    ReDesenhar();
  };
  BarraAbas = new TBarraAbasDll(Janela(), 0, 0, 0, 0);
  SetBordas(false);
  SetCorFundo(kCorFundo);
}

TEditorGuideStandard::~TEditorGuideStandard() {
  BeforeDestruction();
  // The bar holds the tables' addresses: it goes first.
  delete BarraAbas;
  BarraAbas = nullptr;
  for (TGridSheetDll** tabela : {&tabModelo, &tabVariavel, &tabRestricao, &tabObjetivo}) {
    delete *tabela;
    *tabela = nullptr;
  }
}

void TEditorGuideStandard::Posicionar() {
  if (BarraAbas) BarraAbas->DllBarraAbas->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
}

void TEditorGuideStandard::PrepararWizard() {
  if (tabModelo) return;  // once: the tables keep what the user typed
  tabModelo = CriarTabela(Janela(), kModelo, false, true);
  tabVariavel = CriarTabela(Janela(), kVariavel, true, true);
  tabVariavel->DllGridSheet->setShowHint(true);
  tabRestricao = CriarTabela(Janela(), kRestricao, true, false);
  tabObjetivo = CriarTabela(Janela(), kObjetivo, true, true);

  PreencherOpcoes();

  TintBarraAbas& barra = *BarraAbas->DllBarraAbas;
  barra.setCorBarra(kCorFundo);
  barra.setCorAbaSelecionada(kCorAbaSelecionada);
  barra.setCorAbaDesselecionada(kCorFundo);
  barra.setCorBordaInterna(platform::clBlack);
  barra.setCorLinhaEsquerda(kCorAbaSelecionada);
  barra.setCorLinhaSuperior(platform::clBlue);
  barra.AdicionarAba("Disciplina", "Disciplina", &tabModelo->DllGridSheet, caControleDll);
  barra.AdicionarAba("Variavel", "Variavel", &tabVariavel->DllGridSheet, caControleDll);
  barra.AdicionarAba("Restricao", "Restricao", &tabRestricao->DllGridSheet, caControleDll);
  barra.AdicionarAba("Objetivo", "Objetivo", &tabObjetivo->DllGridSheet, caControleDll);
  barra.SelecionarAba("Disciplina");
  Posicionar();
}

// The choices come from the registered tool types, one ID at a time in registration order: the
// processes (group "Modelo" after its first item, the discipline), the solvers for both "Solver"
// columns, the optimisers and the plans.
void TEditorGuideStandard::PreencherOpcoes() {
  TSetupGlobal tipos;
  if (fOnGetTiposControle) tipos.AdicionarDados(fOnGetTiposControle());
  struct TDestino {
    const char* Grupo;
    int Primeiro;
    TintGridSheet* Tabela;
    const char* Coluna;
  };
  const TDestino destinos[] = {
      {"Modelo", 2, tabModelo->DllGridSheet, "Processo"},
      {"Solver", 1, tabRestricao->DllGridSheet, "Solver"},
      {"Solver", 1, tabObjetivo->DllGridSheet, "Solver"},
      {"Otimizador", 1, tabModelo->DllGridSheet, "Otimizador"},
      {"DOE", 1, tabModelo->DllGridSheet, "DOE"},
  };
  for (const TDestino& d : destinos)
    for (int i = d.Primeiro; i <= tipos.GetTotalItensGrupo(d.Grupo); ++i)
      d.Tabela->AdicionarColunaOpcoes(d.Coluna, TVetorStr{tipos.GetItemGrupo(d.Grupo, i).ID});
}

TCuboStr TEditorGuideStandard::GerarScript() {
  const TMatrizStr modelo = Linhas(tabModelo);
  return GerarScriptClassico(modelo.Length() > 0 ? modelo[0] : TVetorStr(), Linhas(tabVariavel), Linhas(tabRestricao),
                             Linhas(tabObjetivo));
}

}  // namespace GuideStandard
