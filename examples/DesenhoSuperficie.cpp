/*
 * Draws the response surface study from a constant drawing and then adds a chart of its results.
 * The nodes and links go through Desenhar, which names the solver lines and runs the model check;
 * the chart follows as one more node, whose axes and series are built as typed arrays and exported
 * to text for the command channel. ProjetoSuperficie runs the same drawing on a fresh flowchart to
 * get the project text.
 */
#include "examples/DesenhoSuperficie.h"

#include "examples/Desenho.h"
#include "examples/ProjetoFluxograma.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/tpGrafico.h"

namespace {

// Nodes are numbered from 0 in this order.
const TDesenho kSuperficie = {
    {
        {"Disciplina", 620, 60, {}},
        {"Interpolacao", 480, 60, {}},
        {"PlanLowDisc", 340, 60, {{"NumeroPontos", "64"}}},
        {"VariavelComum", 60, 200, {{"Descricao", "x"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
        {"VariavelComum", 60, 320, {{"Descricao", "y"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
        {"EvalAlgebra", 220, 260, {{"Input", "x^2 + y / 2"}, {"Resultado", "f"}}},
        {"AtributoPassagem", 380, 260, {{"Descricao", "f"}}},
        {"Objetivo", 540, 260, {{"Descricao", "f"}, {"Sinal", "Minimizar"}}},
        {"LayeredFit", 220, 160,
         {{"Descricao", "net"}, {"NumeroEntradas", "2"}, {"NumeroSaidas", "1"}, {"NumeroCamadas", "1"},
          {"NumeroNeuroniosPorCamada", "6"}, {"LimiteCiclosTreinamento", "20000"}, {"LimiteErroMaximo", "0.0005"}}},
    },
    {
        {2, 1}, {1, 0},                  // plan -> interpolation -> discipline
        {3, 5}, {4, 5}, {5, 6}, {6, 7},  // variables -> formula -> attribute -> objective
        {8, 5, 3, 1},                    // the network's bottom -> the formula's top
    },
    {{"X1", "x"}, {"X2", "y"}, {"Y1", "f"}},
};

// A series of marks alone, cleared at each plotting (the fit comes again every 500 training cycles).
TSerie Serie(const char* pID, const char* pDescricao, const char* pSerie, platform::TColor pCor, TMarcaStyle pMarca) {
  TSerie s = GerarSerie(pID, pDescricao);
  s.nSerie = pSerie;
  // The line is switched off and the mark on, which leaves separate points.
  s.Linha.Plotar = false;
  s.Marca = GerarMarca(true, platform::bsSolid, pCor, pCor, pMarca, 4);
  s.Plotagem = ptLast;
  return s;
}

}  // namespace

void DesenharSuperficie(const std::function<TVetorStr(const TMatrizStr&)>& pComando,
                        const std::function<TSetupGlobal()>& pDados) {
  Desenhar(kSuperficie, pComando, pDados);
  // Must be read before the chart is added: nodes count from 0, so the present total is the number
  // the chart will get. The nine nodes 0 to 8 make it 9.
  const int grafico = pDados().GetTotalItens();
  pComando(TMatrizStr{{"AdicionarControle"}, {"PlotPlane"}, {"620"}, {"200"}});
  // The f axis ends at 1.5 because x^2 + y / 2 reaches 1 + 0.5 at x = y = 1.
  const TVetorEixo eixos{GerarEixo("Eixo1", "x", "VariavelComum 1", 0, 1, false, true, true),
                         GerarEixo("Eixo2", "f", "Objetivo 1", 0, 1.5, false, true, true)};
  const TVetorSerie series{Serie("Serie1", "f", "DOE", 0x000000, msQuadrado),
                           Serie("Serie2", "f (net)", "AderenciaSuperficie", 0x0000C0, msCirculo)};
  // The element type's qualified name tells TMegaValue how to export each array, so it must match
  // the type of the array beside it.
  for (const auto& [id, valor] : {std::pair{"Eixos", TMegaValue(rtti::TypeInfo<TEixo>()->NomeQualificado).ExportarArray(eixos)},
                                  std::pair{"Series", TMegaValue(rtti::TypeInfo<TSerie>()->NomeQualificado).ExportarArray(series)}}) {
    TMatrizStr comando{{"EditarPropriedade"}, {std::to_string(grafico)}, {id}};
    comando.Append(valor);
    pComando(comando);
  }
}

TVetorStr ProjetoSuperficie() { return ProjetoDesenhado(DesenharSuperficie); }
