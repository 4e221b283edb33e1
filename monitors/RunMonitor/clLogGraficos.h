#pragma once
// TLogGraficos: the two pies of the run monitor's global log, "Avaliações" (how the evaluations
// ended) above and "Viabilidade" (feasible or not) below, each drawn by the pie plug-in
// PlotSlices. Every update stores the part IDs, descriptions, values and colours and makes that
// chart anew. A pie library that cannot be loaded is reported once; the data are kept (and saved)
// and the space stays empty.

#include <memory>

#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "monitors/chartloader/clGraficoBase.h"

namespace RunMonitor {

class TLogGraficos : public TControleBase {
  ORV_CLASSE(TLogGraficos)
  TLogGraficos(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TLogGraficos() override;

  std::unique_ptr<TGraficoBase> grAvaliacoes;
  std::unique_ptr<TGraficoBase> grViabilidade;
  TVetorStr avIDs, avDescricao, viIDs, viDescricao;
  TVetor avValores, viValores;
  TVetorInt avCores, viCores;

  void AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                  const TVetorInt& pCores);
  void AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                   const TVetorInt& pCores);
  // Eight rows "{" cells "}": avIDs, avDescricao, avValores, avCores, viIDs, viDescricao,
  // viValores, viCores. Reading takes missing rows as empty, then rebuilds each chart that has
  // parts.
  TVetorStr ExportarConteudo();
  void ImportarConteudo(const TVetorStr& pDados);

 private:
  void Reconstruir(std::unique_ptr<TGraficoBase>& pGrafico, bool pAvaliacoes);
  void Layout();

  bool fPizzaIndisponivel = false;  // the pie library failed to load once: no further tries
};

}  // namespace RunMonitor
