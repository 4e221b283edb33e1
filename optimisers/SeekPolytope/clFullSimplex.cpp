/*
 * Rewrites a discipline's constraints and objective as text rows for the inherited simplex solver
 * and turns the solution back into variable values. AdicionarDisciplina comes first: it stores the
 * minimums, ranges and counts that the other steps read, then builds the rows. For each output the
 * solver's formula gets X symbols for its input names and numbers for its parameters, is split
 * into terms, and each term is evaluated to a coefficient or a constant. ResolverMetodoFullSimplex
 * then solves the rows and undoes the shift by the minimums.
 */
#include "optimisers/SeekPolytope/clFullSimplex.h"

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "optimisers/analytic/unitTextoEquacao.h"

namespace SeekPolytope {

TClass TFullSimplex::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TFullSimplex, TMetodoSimplex>("TFullSimplex").Montar();
  return &info;
}

namespace {

const char* Relacao(int pSinal) { return pSinal < 0 ? "<" : (pSinal == 0 ? "=" : ">"); }

std::string Simbolo(int k) { return "X" + std::to_string(k); }

}  // namespace

void TFullSimplex::AdicionarDisciplina(const TDisciplina& pDisciplina) {
  TVetor minimo, faixa;
  for (const TSetupItem& variavel : pDisciplina.Variaveis.Item) {
    if (variavel.ID != "VariavelComum") continue;  // X holds the common variables
    double a = variavel.GetPropriedadeNumeroItem("Minimo", 0), b = variavel.GetPropriedadeNumeroItem("Maximo", 0);
    minimo.Append(a);
    faixa.Append(b - a);
  }
  // Built in locals and assigned whole, so a second call replaces the earlier ranges instead of
  // extending them.
  Minimo = minimo;
  Faixa = faixa;
  nVariaveis = Minimo.Length();
  nRestricoesDisciplina_ = pDisciplina.Restricao.Length();
  nRestricoes = nRestricoesDisciplina_ + nVariaveis;
  nParametros = pDisciplina.Parametro.GetTotalItens();
  // Must stay last: FormaLinear sizes its coefficients by nVariaveis, and EquacaoDoSolver replaces
  // nParametros parameters.
  Equacoes = GeraEquacoes(pDisciplina);
}

TVetorStr TFullSimplex::GeraEquacoes(const TDisciplina& pDisciplina) {
  // The empty entry fills index 0, so the first constraint stands at index 1.
  TVetorStr linhas{""};
  for (const TSaida& restricao : pDisciplina.Restricao) {
    TFormaLinear forma = FormaLinear(EquacaoDoSolver(pDisciplina, restricao));
    // Constants and the shift move to the right side: 2*X1+3 below 10 with a minimum of 1 leaves
    // 10 - 3 - 2*1 = 5, hence the row 2*X1<5.
    double limite = restricao.Limite - forma.Constante;
    for (int k = 0; k < nVariaveis; ++k) limite -= forma.Coeficientes[k] * Minimo[k];
    linhas.Append(LadoEsquerdo(forma.Coeficientes) + Relacao(restricao.Sinal) + FloatToTexto(limite));
  }
  for (int k = 0; k < nVariaveis; ++k) linhas.Append("1*" + Simbolo(k + 1) + "<" + FloatToTexto(Faixa[k]));
  // With several objectives the last one stands (the model check allows one).
  std::string objetivo = "Max ";
  // The constant and the shift are dropped here, since they change the objective's value but not
  // where its optimum lies.
  for (const TSaida& saida : pDisciplina.Objetivo)
    objetivo = (saida.Sinal == -1 ? "Max " : "Min ") + LadoEsquerdo(FormaLinear(EquacaoDoSolver(pDisciplina, saida)).Coeficientes);
  linhas.Append(objetivo);
  return linhas;
}

// The constraint or objective names its attribute, the attribute its solver (both from 1).
// A parameter's value goes in brackets, so a negative value stays one factor ("2*(-5)*X1").
std::string TFullSimplex::EquacaoDoSolver(const TDisciplina& pDisciplina, const TSaida& pSaida) {
  int atributo = pSaida.Objeto.GetPropriedadeInteiroItem("NumeroAtributo", 0);
  int solver = pDisciplina.AtributoPassagem.GetPropriedadeInteiroItem(atributo - 1, "NumeroSolver", 0);
  TSetupItem item = pDisciplina.Aplicativo.GetItem(solver - 1);
  SepararVetorIn(item.GetPropriedadeValor("Entrada"));
  std::string equacao = TratarEquacao(item.GetPropriedadeValorItem("Input", 0));
  // Counts down so that K12 is replaced before K1; the other way round, K1 = 5 would turn K12 into
  // (5)2.
  for (int p = nParametros; p >= 1; --p) {
    std::string valor = pDisciplina.Parametro.GetItemTipo("Parametro", p).GetPropriedadeValorItem("Valor", 0);
    equacao = TrocarTodos(equacao, "K" + std::to_string(p), "(" + valor + ")");
  }
  return equacao;
}

std::string TFullSimplex::TratarEquacao(const std::string& pEquacao) {
  std::string texto = TrocarNomesPorSimbolos(pEquacao, ValorSimbolicoIn, ValorRealIn);
  std::erase(texto, ' ');
  return texto;
}

void TFullSimplex::SepararVetorIn(const TVetorStr& pVetor) {
  TVetorStr simbolos, nomes;
  for (const std::string& entrada : pVetor) {
    // Each entry appends to both lists, with an empty name when no link key is found, so a symbol
    // and its name keep the same index.
    const std::size_t fim = FimChaveLigacao(entrada);
    simbolos.Append(ExtrairCampo(std::string_view(entrada).substr(0, fim), "(", 0));
    nomes.Append(fim == std::string::npos ? std::string() : ExtrairCampo(std::string_view(entrada).substr(fim + 1), ">", 0));
  }
  ValorSimbolicoIn = simbolos;
  ValorRealIn = nomes;
}

// Each term is computed with its variable set to 1 (the highest-numbered symbol it holds, so
// X12 is not taken for X1), without its sign, which is applied afterwards: 2*X1*3-X2/4 gives 6
// for X1 and -0.25 for X2.
TFullSimplex::TFormaLinear TFullSimplex::FormaLinear(const std::string& pEquacao) {
  TFormaLinear forma;
  forma.Coeficientes.SetLength(nVariaveis);
  const TVetor vazio;
  for (const std::string& termo : SepararTermos(pEquacao)) {
    double sinal = 1;
    std::string corpo = termo;
    if (corpo[0] == '+' || corpo[0] == '-') {
      sinal = corpo[0] == '-' ? -1 : 1;
      corpo.erase(0, 1);
    }
    const int k = MaiorSimboloX(corpo, nVariaveis);
    if (k >= 1) corpo = TrocarTodos(corpo, Simbolo(k), "1");
    EqAnalitica.MontarEquacao(corpo);
    double valor = sinal * EqAnalitica.Resolver(vazio, vazio, vazio, vazio, vazio);
    // Adding lets a variable appear in several terms: 2*X1+3*X1 gives 5.
    if (k >= 1) forma.Coeficientes[k - 1] += valor;
    else forma.Constante += valor;
  }
  return forma;
}

std::string TFullSimplex::LadoEsquerdo(const TVetor& pCoeficientes) const {
  std::string texto;
  for (int k = 0; k < pCoeficientes.Length(); ++k) {
    if (pCoeficientes[k] == 0) continue;
    if (pCoeficientes[k] > 0 && !texto.empty()) texto += "+";
    texto += FloatToTexto(pCoeficientes[k]) + "*" + Simbolo(k + 1);
  }
  return texto;
}

int TFullSimplex::ResolverMetodoFullSimplex() {
  int codigo = ResolverMetodoSimplex();
  TVetor x;
  // Adds each minimum back: a minimum of 2 and a solved value of 3 give 5. This happens whatever
  // the code says, so callers must check it before using X.
  for (int k = 0; k < nVariaveis; ++k) x.Append(Minimo[k] + RetornaX(k + 1));
  Otimo.X = x;
  return codigo;
}

}  // namespace SeekPolytope
