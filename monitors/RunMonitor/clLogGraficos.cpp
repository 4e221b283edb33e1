/*
 * Holds the data of two pies and draws each from its own stored vectors. Both Adicionar methods
 * and ImportarConteudo fill those vectors first and then call Reconstruir, which makes a new chart
 * from them and ends in Layout. ExportarConteudo reads only the vectors, so what is written does
 * not depend on a chart being there. The two pies share one flag, fPizzaIndisponivel, which stops
 * further attempts after the first failure of either.
 */
#include "monitors/RunMonitor/clLogGraficos.h"

#include "framework/RttiRegistro.h"
#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "monitors/core/tpTaskJournal.h"
#include "platform/Colors.h"

namespace RunMonitor {

namespace {

// Texts go through ProtegerLinhaLog here and through RestaurarLinhaLog in Textos; the two must
// stay paired, or a saved ID comes back different from the one given.
TVetorStr LinhaTexto(const TVetorStr& v) {
  TVetorStr r;
  for (const std::string& t : v) r.Append(ProtegerLinhaLog(t));
  return r;
}

TVetorStr LinhaValores(const TVetor& v) {
  TVetorStr r;
  for (double x : v) r.Append(FloatToTexto(x));
  return r;
}

TVetorStr LinhaCores(const TVetorInt& v) {
  TVetorStr r;
  for (int c : v) r.Append(IntToTexto(c));
  return r;
}

// A row index past the end of the matrix gives an empty vector instead of an invalid access, so a
// text with fewer than eight rows can still be read; Valores and Cores do the same.
TVetorStr Textos(const TMatrizStr& m, int i) {
  TVetorStr r;
  if (i < m.Length())
    for (const std::string& t : m[i]) r.Append(RestaurarLinhaLog(t));
  return r;
}

TVetor Valores(const TMatrizStr& m, int i) {
  TVetor r;
  if (i < m.Length())
    for (const std::string& t : m[i]) r.Append(TextoToFloat(t));
  return r;
}

TVetorInt Cores(const TMatrizStr& m, int i) {
  TVetorInt r;
  if (i < m.Length())
    for (const std::string& t : m[i]) r.Append(TextoToInt(t));
  return r;
}

}  // namespace

TClass TLogGraficos::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TLogGraficos, TControleBase>("TLogGraficos").Montar();
  return &info;
}

TLogGraficos::TLogGraficos(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] { Layout(); };
  fOnTravarConteudo = [this](bool pValor) {
    // Either chart may be null here: none exists before its first data, and a failed build leaves
    // none.
    for (auto* g : {grAvaliacoes.get(), grViabilidade.get()})
      if (g && g->DllGrafico) g->DllGrafico->setTravado(pValor);
  };
}

TLogGraficos::~TLogGraficos() {
  BeforeDestruction();
  grViabilidade.reset();
  grAvaliacoes.reset();
}

void TLogGraficos::AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                              const TVetor& pValores, const TVetorInt& pCores) {
  // The clones keep the stored data independent of the vectors the caller goes on using.
  avIDs = pIDs.Clone();
  avDescricao = pDescricao.Clone();
  avValores = pValores.Clone();
  avCores = pCores.Clone();
  Reconstruir(grAvaliacoes, true);
}

void TLogGraficos::AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                               const TVetor& pValores, const TVetorInt& pCores) {
  viIDs = pIDs.Clone();
  viDescricao = pDescricao.Clone();
  viValores = pValores.Clone();
  viCores = pCores.Clone();
  Reconstruir(grViabilidade, false);
}

void TLogGraficos::Reconstruir(std::unique_ptr<TGraficoBase>& pGrafico, bool pAvaliacoes) {
  // The old chart goes before the flag is tested, so once the library is known to be unavailable
  // an update leaves an empty space rather than a pie of outdated values.
  pGrafico.reset();
  if (fPizzaIndisponivel) return;
  // Built in a local and moved to pGrafico only after every step has succeeded; an exception on
  // the way destroys the half-made chart and leaves the member null.
  auto grafico = std::make_unique<TGraficoBase>(Janela());
  try {
    const TSetupItem setup = pAvaliacoes ? grafico->GerarGraficoPizza("Avaliações", avIDs, avDescricao, avCores)
                                         : grafico->GerarGraficoPizza("Viabilidade", viIDs, viDescricao, viCores);
    grafico->PrepararGraficoPizza(setup);
    TDllGrafico& g = *grafico->DllGrafico;
    g.setBordas(false);
    if (pAvaliacoes) {
      g.setBordaInferior(true);
      g.setCorBordaInferior(platform::clGray);
    } else {
      g.setBordaSuperior(true);
      g.setCorBordaSuperior(platform::clGray);
    }
    g.setMargemSuperior(10);
    TVetor valores = pAvaliacoes ? avValores : viValores;
    g.Acao(TVetorStr(), acParteReplaceAllDados, &valores);
  } catch (const std::exception&) {
    // The loader has already told the user which library failed; the page goes on without pies.
    fPizzaIndisponivel = true;
    return;
  }
  pGrafico = std::move(grafico);
  Layout();
}

void TLogGraficos::Layout() {
  const int x = XUtil(), y = YUtil(), w = LarguraUtil(), h = AlturaUtil();
  // Both pies get this same height, and a pie that is alone does not grow into the space of the
  // other.
  const int metade = RoundToInt(h / 2.0);
  if (grAvaliacoes && grAvaliacoes->DllGrafico) grAvaliacoes->DllGrafico->Posiciona(x, y, w, metade);
  if (grViabilidade && grViabilidade->DllGrafico) grViabilidade->DllGrafico->Posiciona(x, metade, w, metade);
}

TVetorStr TLogGraficos::ExportarConteudo() {
  // The position of each row is the format: ImportarConteudo reads the same rows by the indexes 0
  // to 7, so a change of order here needs the same change there.
  const TMatrizStr linhas{LinhaTexto(avIDs), LinhaTexto(avDescricao), LinhaValores(avValores), LinhaCores(avCores),
                          LinhaTexto(viIDs), LinhaTexto(viDescricao), LinhaValores(viValores), LinhaCores(viCores)};
  TVetorStr texto;
  MatrizStrToVetorStr(texto, linhas);
  return texto;
}

void TLogGraficos::ImportarConteudo(const TVetorStr& pDados) {
  TMatrizStr m;
  VetorStrToMatrizStr(m, pDados);
  avIDs = Textos(m, 0);
  avDescricao = Textos(m, 1);
  avValores = Valores(m, 2);
  avCores = Cores(m, 3);
  viIDs = Textos(m, 4);
  viDescricao = Textos(m, 5);
  viValores = Valores(m, 6);
  viCores = Cores(m, 7);
  if (avIDs.Length() > 0) Reconstruir(grAvaliacoes, true);
  if (viIDs.Length() > 0) Reconstruir(grViabilidade, false);
}

}  // namespace RunMonitor
