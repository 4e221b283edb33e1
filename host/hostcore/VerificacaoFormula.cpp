#include "host/hostcore/VerificacaoFormula.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <set>

#include "optimisers/analytic/clObjetoAnalitico.h"

namespace hostcore {

namespace {

bool Letra(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool Digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool Operador(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '@'; }

// Reads the expression once from left to right. An operand is a name, a number, a number with
// a leading minus, or a bracketed expression; operands and operators alternate. The evaluator
// takes a minus sign before a number only: a minus before a name or a bracket has no compiled
// form, so it is reported with the way to write it.
class TLeitor {
 public:
  TLeitor(const std::string& texto, const std::set<std::string>& nomes) : t_(texto), nomes_(nomes) {}

  std::vector<std::string> Ler() {
    int profundidade = 0;
    bool esperaOperando = true;
    std::string anterior;  // the last operator, for the message about a missing operand
    std::size_t i = 0;
    while (i < t_.size() && problemas_.size() < 10) {
      char c = t_[i];
      if (c == ' ' || c == '\t') {
        ++i;
      } else if (c == '(') {
        if (!esperaOperando) Problema("an operator is missing before '('");
        if (++profundidade > kProfundidadeMaximaFormula) {
          Problema("brackets are nested deeper than " + std::to_string(kProfundidadeMaximaFormula) + " levels");
          return problemas_;
        }
        esperaOperando = true;
        ++i;
      } else if (c == ')') {
        if (profundidade == 0) Problema("')' has no matching '('");
        else if (esperaOperando) Problema(anterior.empty() ? "'()' holds nothing" : "an operand is missing after '" + anterior + "'");
        --profundidade;
        esperaOperando = false;
        ++i;
      } else if (Operador(c)) {
        if (esperaOperando) {
          if (c == '-' && i + 1 < t_.size() && (Digito(t_[i + 1]) || t_[i + 1] == '.')) {
            i = Numero(i + 1);  // a negative number
            esperaOperando = false;
            continue;
          }
          if (c == '-') {
            std::size_t j = i + 1;
            while (j < t_.size() && t_[j] == ' ') ++j;
            std::size_t k = j;
            while (k < t_.size() && (Letra(t_[k]) || Digito(t_[k]))) ++k;
            std::string alvo = k > j ? t_.substr(j, k - j) : std::string("(");
            Problema("a minus sign before '" + alvo + "' cannot be evaluated; write -1*" + alvo + " instead");
          } else {
            Problema("an operand is missing before '" + std::string(1, c) + "'");
          }
        }
        anterior = std::string(1, c);
        esperaOperando = true;
        ++i;
      } else if (Letra(c)) {
        std::size_t fim = i;
        while (fim < t_.size() && (Letra(t_[fim]) || Digito(t_[fim]))) ++fim;
        std::string nome = t_.substr(i, fim - i);
        if (!esperaOperando) Problema("an operator is missing before '" + nome + "'");
        if (!nomes_.count(MinusculasFormula(nome))) Problema("unknown name '" + nome + "'");
        esperaOperando = false;
        i = fim;
      } else if (Digito(c) || c == '.') {
        if (!esperaOperando) Problema("an operator is missing before '" + std::string(1, c) + "'");
        i = Numero(i);
        esperaOperando = false;
      } else if (c == '=') {
        Problema("the formula is the right-hand side only: remove '='");
        ++i;
      } else if (c == ',') {
        Problema("a comma is not allowed: numbers take '.' as the decimal point");
        ++i;
      } else {
        std::size_t n = 1;  // a character of several bytes is shown whole
        while (i + n < t_.size() && (static_cast<unsigned char>(t_[i + n]) & 0xC0) == 0x80) ++n;
        Problema("character '" + t_.substr(i, n) + "' is not allowed");
        i += n;
      }
    }
    if (problemas_.empty()) {
      if (esperaOperando) Problema(anterior.empty() ? "the formula is empty" : "an operand is missing after '" + anterior + "'");
      if (profundidade > 0) Problema("'(' has no matching ')'");
    }
    return problemas_;
  }

 private:
  // Reads a number from position i: digits with one decimal point, and an exponent without a
  // sign (a signed exponent would be read as a subtraction). Returns the position after it.
  std::size_t Numero(std::size_t i) {
    std::size_t inicio = i;
    while (i < t_.size() && (Digito(t_[i]) || t_[i] == '.' || Letra(t_[i]) ||
                             ((t_[i] == '-' || t_[i] == '+') && (t_[i - 1] == 'e' || t_[i - 1] == 'E'))))
      ++i;
    std::string texto = t_.substr(inicio, i - inicio);
    double valor = 0;
    auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    bool sinalNoExpoente = texto.find_first_of("+-") != std::string::npos;
    if (texto.front() == '.' || fim != texto.data() + texto.size() || sinalNoExpoente)
      Problema(sinalNoExpoente ? "the number '" + texto + "' has a signed exponent; write it without one"
                               : "'" + texto + "' is not a number");
    else if (erro == std::errc::result_out_of_range || !std::isfinite(valor))
      Problema("the number '" + texto + "' is out of range");
    return i;
  }

  void Problema(std::string texto) { problemas_.push_back(std::move(texto)); }

  const std::string& t_;
  const std::set<std::string>& nomes_;
  std::vector<std::string> problemas_;
};

}  // namespace

std::string MinusculasFormula(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return texto;
}

std::set<std::string> NomesDaFormula(const std::string& f) {
  std::set<std::string> nomes;
  for (std::size_t i = 0; i < f.size();) {
    if (Digito(f[i]) || f[i] == '.') {  // a number, with any letters of its exponent
      while (i < f.size() && (Digito(f[i]) || f[i] == '.' || Letra(f[i]))) ++i;
    } else if (Letra(f[i])) {
      std::size_t fim = i;
      while (fim < f.size() && (Letra(f[fim]) || Digito(f[fim]))) ++fim;
      nomes.insert(MinusculasFormula(f.substr(i, fim - i)));
      i = fim;
    } else {
      ++i;
    }
  }
  return nomes;
}

std::vector<std::string> VerificarFormula(const std::string& pFormula, const TVetorStr& pSimbolos,
                                          const TVetorStr& pNomes) {
  if (pFormula.size() > kTamanhoMaximoFormula)
    return {"the formula is " + std::to_string(pFormula.size()) + " characters long; at most " +
            std::to_string(kTamanhoMaximoFormula) + " are read"};
  std::set<std::string> nomes;
  for (const std::string& nome : pNomes)
    if (!nome.empty()) nomes.insert(MinusculasFormula(nome));
  std::vector<std::string> problemas = TLeitor(pFormula, nomes).Ler();
  if (!problemas.empty()) return problemas;
  // What reads well may still exceed the evaluator's limits (constants, operations, symbols).
  try {
    TObjetoAnalitico analitico;
    analitico.MontarEquacaoSimbolica(pFormula, pSimbolos, pNomes);
  } catch (const std::exception& erro) {
    problemas.push_back(std::string("the formula cannot be compiled: ") + erro.what());
  }
  return problemas;
}

}  // namespace hostcore
