// The formula solver ("Calculadora"), tool "EvalAlgebra" of the "Solver" folder: its model is
// one expression typed by the user over the model names of its inputs, compiled once by
// IniciarSolver and evaluated for each design by the analytic evaluator. Every output line
// receives the expression's value.
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "optimisers/analytic/clObjetoAnalitico.h"
#include "solvers/base/intSolver.h"

namespace EvalFormula {

inline constexpr const char* kMsgSemSaida = "O solver precisa de ao menos uma saída";
inline constexpr const char* kMsgEquacaoInvalida = "Equação do solver inválida: ";
inline constexpr const char* kMsgEntradaSemValor = "Erro ao colocar entradas no solver: a entrada ";
inline constexpr const char* kMsgEntradaSemValorFim = " não indica um valor do projeto";
inline constexpr const char* kMsgValorNaoFinito = "O valor da equação não é um número finito: ";

class TCustomDllSolver : public TDllSolver {
  ORV_CLASSE(TCustomDllSolver)
  void Padrao() override {
    AdicionarFerramenta("EvalAlgebra", "EvalFormula.dll", "Solver", "Disciplina", "Solver", "Solver", "Calculadora",
                        "Sim");
    Setup.AdicionarPropriedades("EvalAlgebra", {{"Input", "Equação", itTexto, "X1"}});
    ConfigurarSolver("EvalAlgebra", "icon", "EvalFormula", "Edição do Solver");
    Setup.AdicionarPropriedades("EvalAlgebra", {{"Resultado", "Resultado", itSaidaObrigatoria, ""}});
  }

  void Finalizar() override { Analitico.reset(); }

  // The evaluator's checks of the expression; an item without any output line is reported too,
  // since a formula whose value goes nowhere is a modelling mistake.
  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    // The study's own item, read only (GetItem would copy it, and its fifty input lines, whole).
    const TSetupItem vazio;
    const TSetupItem& item = pDados.ExisteItem(nItem) ? pDados.Item[nItem] : vazio;
    PrepararSolver(item);
    TVetorStr mensagens = TObjetoAnalitico::VerificarViabilidade(item, ValorRealIn, ValorRealOut);
    if (ValorRealOut.Length() == 0) mensagens.Append(kMsgSemSaida);
    Finalizar();
    return mensagens;
  }

  // Compiles the expression. A text the evaluator cannot compile leaves no evaluator: every
  // design is then reported in error, with the reason in the log.
  void IniciarSolver(const TSetupItem& pConfiguracao) override {
    PrepararSolver(pConfiguracao);
    Analitico = std::make_unique<TObjetoAnalitico>();
    ErroEquacao.clear();
    try {
      Analitico->MontarEquacaoSimbolica(Setup.GetPropriedadeValorItem(pConfiguracao.ID, "Input", 0),
                                        ValorSimbolicoIn, ValorRealIn);
    } catch (const std::exception& erro) {
      ErroEquacao = erro.what();
      Analitico.reset();
    }
  }

  // A division by zero or a negative base under an exponent below 1 makes the evaluator put its
  // substitute value in place of the operation; such a design is reported in error rather than
  // with that stand-in as its result. So is a value that is no finite number (an overflow, or a
  // negative base under a fractional exponent of 1 or more): it would otherwise be recorded as
  // the design's result and, as an infinity, win a minimisation or a maximisation.
  void Analisar() override {
    IniciarAnalise();
    if (AnaliseSolucao.Length() == 0) return;  // only Executar fills the batch
    if (!Analitico) {
      AtualizarLog(kMsgEquacaoInvalida + (ErroEquacao.empty() ? std::string("o solver não foi iniciado") : ErroEquacao));
      ConcluirAnalise(true);
      return;
    }
    CopiarEventos(*this, *Analitico);
    const auto repassar = Analitico->fOnAtualizarLog;
    bool substituido = false;
    Analitico->fOnAtualizarLog = [&](const std::string& pTexto) {
      if (pTexto == kMsgDivisaoPorZero || pTexto == kMsgRaizNegativa) substituido = true;
      if (repassar.Assigned()) repassar(pTexto);
    };
    TAnaliseSolucao& registro = AnaliseSolucao[0];
    TSolucaoItem& s = registro.Solucao;
    // The evaluator keeps the values of the design before in the places a shorter design does
    // not fill: an input whose symbol names no value of this design fails it, as in the other
    // solvers, before anything is evaluated.
    if (!TemTodasAsEntradas(s)) {
      if (const std::string falta = EntradaSemValor(s); !falta.empty()) {
        AtualizarLog(std::string(kMsgEntradaSemValor) + falta + kMsgEntradaSemValorFim);
        for (double& resultado : registro.Resultado) resultado = -1;
        ConcluirAnalise(true);
        return;
      }
    }
    const TSolucaoSolver* modelo = ModeloAtual(s);
    const double x = Analitico->Resolver(s.X, s.V, s.W, modelo ? modelo->Y : TVetor(), s.K);
    Analitico->fOnAtualizarLog = repassar;
    for (double& resultado : registro.Resultado) resultado = x;
    const bool finito = std::isfinite(x);
    if (!finito) AtualizarLog(kMsgValorNaoFinito + FloatToTexto(x));
    ConcluirAnalise(substituido || !finito);
  }

  // The first input symbol that names no value of the design; empty when each names one.
  std::string EntradaSemValor(const TSolucaoItem& pSolucao) const {
    for (const std::string& simbolo : ValorSimbolicoIn)
      if (LugarEntrada(simbolo) && !ValorEntrada(pSolucao, simbolo)) return simbolo;
    return {};
  }

  // Whether every input symbol names a value of the design, from the lengths its symbols need:
  // a few comparisons a design instead of reading each symbol's text again (a study of many
  // solvers reads those texts for every design). False also when some symbol names no value of
  // any design; EntradaSemValor then says which.
  bool TemTodasAsEntradas(const TSolucaoItem& pSolucao) {
    if (!necessarias_.simbolos.SameBlock(ValorSimbolicoIn)) necessarias_ = Necessarias(ValorSimbolicoIn);
    if (necessarias_.nenhumProjeto) return false;
    for (const TLugarEntrada& maior : necessarias_.maiores) {
      const TVetor* vetor = VetorEntrada(pSolucao, maior.vetor);
      if (!vetor || vetor->Length() < maior.numero) return false;
    }
    return true;
  }

  // The highest place the input symbols read in each vector they name (LugarEntrada).
  struct TNecessarias {
    TVetorStr simbolos;                  // the symbols these places were found from
    std::vector<TLugarEntrada> maiores;  // one per vector read, with the highest number
    bool nenhumProjeto = false;          // a symbol of a vector without a number of 1 or more
  };
  static TNecessarias Necessarias(const TVetorStr& pSimbolos) {
    TNecessarias n;
    n.simbolos = pSimbolos;
    for (const std::string& simbolo : pSimbolos) {
      const std::optional<TLugarEntrada> lugar = LugarEntrada(simbolo);
      if (!lugar) continue;
      if (lugar->numero < 1) {
        n.nenhumProjeto = true;
        continue;
      }
      auto mesmo = std::find_if(n.maiores.begin(), n.maiores.end(),
                                [&](const TLugarEntrada& m) { return m.vetor == lugar->vetor; });
      if (mesmo == n.maiores.end()) n.maiores.push_back(*lugar);
      else mesmo->numero = std::max(mesmo->numero, lugar->numero);
    }
    return n;
  }

  std::unique_ptr<TObjetoAnalitico> Analitico;
  std::string ErroEquacao;  // why the expression did not compile; empty when it did
  TNecessarias necessarias_;
};

TClass TCustomDllSolver::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllSolver, TDllSolver>("TCustomDllSolver").Montar();
  return &info;
}

}  // namespace EvalFormula

ORV_DLLFUNC(EvalFormula::TCustomDllSolver)
