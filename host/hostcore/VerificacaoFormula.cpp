#include "host/hostcore/VerificacaoFormula.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <exception>
#include <map>
#include <set>

#include "framework/TextoIdiomas.h"
#include "optimisers/analytic/clObjetoAnalitico.h"
#include "optimisers/analytic/unitTextoEquacao.h"

namespace hostcore {

namespace {

// A name is read whole over letters, digits and '_', and then judged: '_' is no character of the
// formula language.
bool Letra(char c) { return IsLetraEquacao(c) || c == '_'; }
bool Digito(char c) { return c >= '0' && c <= '9'; }
bool Operador(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '@'; }

// Reads the expression once from left to right. An operand is a name, a number, a number with
// a leading minus, or a bracketed expression; operands and operators alternate. The evaluator
// takes a minus sign before a number only: a minus before a name or a bracket has no compiled
// form, so it is reported with the way to write it.
class TLeitor {
 public:
  TLeitor(const std::string& texto, const std::set<std::string>& nomes, int idioma)
      : t_(texto), nomes_(nomes), idioma_(idioma) {}

  // The inputs' names as the formula first writes them, by the name in lower case.
  const std::map<std::string, std::string>& Escritos() const { return escritos_; }

  std::vector<std::string> Ler() {
    int profundidade = 0;
    bool esperaOperando = true;
    // At the start of the text or of a bracket, where the evaluator reads a plus sign as 0 + ...
    bool inicioDeGrupo = true;
    std::string anterior;  // the last operator, for the message about a missing operand
    std::size_t i = 0;
    while (i < t_.size() && problemas_.size() < 10) {
      char c = t_[i];
      if (c == ' ') {  // the solver takes no other blank
        ++i;
        continue;
      }
      const bool sinalNoInicio = inicioDeGrupo && c == '+';
      inicioDeGrupo = c == '(';
      if (sinalNoInicio) {
        ++i;  // still an operand to come
      } else if (c == '(') {
        if (!esperaOperando) Problema({"falta um operador antes de '('", "il manque un opérateur avant '('", "an operator is missing before '('"});
        if (++profundidade > kProfundidadeMaximaFormula) {
          Problema({"os parênteses estão aninhados em mais de %1 níveis", "les parenthèses sont imbriquées sur plus de %1 niveaux",
                    "brackets are nested deeper than %1 levels"},
                   {std::to_string(kProfundidadeMaximaFormula)});
          return problemas_;
        }
        esperaOperando = true;
        ++i;
      } else if (c == ')') {
        if (profundidade == 0) Problema({"')' não tem '(' correspondente", "')' n'a pas de '(' correspondante", "')' has no matching '('"});
        else if (esperaOperando && anterior.empty()) Problema({"'()' não contém nada", "'()' ne contient rien", "'()' holds nothing"});
        else if (esperaOperando) FaltaOperandoDepois(anterior);
        --profundidade;
        esperaOperando = false;
        ++i;
      } else if (Operador(c)) {
        if (esperaOperando) {
          // The evaluator drops the blanks before it reads signs: "- 5" is -5.
          std::size_t j = i + 1;
          while (j < t_.size() && t_[j] == ' ') ++j;
          if (c == '-' && j < t_.size() && (Digito(t_[j]) || t_[j] == '.')) {
            i = Numero(j);  // a negative number
            esperaOperando = false;
            continue;
          }
          if (c == '-') {
            std::size_t k = j;
            while (k < t_.size() && (Letra(t_[k]) || Digito(t_[k]))) ++k;
            std::string alvo = k > j ? t_.substr(j, k - j) : std::string("(");
            Problema({"um sinal de menos antes de '%1' não pode ser avaliado; escreva -1*%1",
                      "un signe moins devant '%1' ne peut pas être évalué ; écrivez -1*%1",
                      "a minus sign before '%1' cannot be evaluated; write -1*%1 instead"},
                     {alvo});
          } else {
            Problema({"falta um operando antes de '%1'", "il manque un opérande avant '%1'", "an operand is missing before '%1'"},
                     {std::string(1, c)});
          }
        }
        anterior = std::string(1, c);
        esperaOperando = true;
        ++i;
      } else if (Letra(c)) {
        std::size_t fim = i;
        while (fim < t_.size() && (Letra(t_[fim]) || Digito(t_[fim]))) ++fim;
        std::string nome = t_.substr(i, fim - i);
        if (!esperaOperando) FaltaOperadorAntes(nome);
        if (nome.find('_') != std::string::npos)
          Problema({"o nome '%1' tem o caractere '_', que uma fórmula não aceita",
                    "le nom '%1' contient le caractère '_', qu'une formule n'accepte pas",
                    "the name '%1' holds the character '_', which a formula does not take"},
                   {nome});
        if (!nomes_.count(MinusculasFormula(nome)))
          Problema({"nome desconhecido '%1'", "nom inconnu '%1'", "unknown name '%1'"}, {nome});
        else
          escritos_.emplace(MinusculasFormula(nome), nome);
        esperaOperando = false;
        i = fim;
      } else if (Digito(c) || c == '.') {
        if (!esperaOperando) FaltaOperadorAntes(std::string(1, c));
        i = Numero(i);
        esperaOperando = false;
      } else if (c == '=') {
        Problema({"a fórmula é só o lado direito: retire o '='", "la formule n'est que le membre de droite : retirez le '='",
                  "the formula is the right-hand side only: remove '='"});
        ++i;
      } else if (c == ',') {
        Problema({"vírgula não é permitida: os números usam '.' como separador decimal",
                  "la virgule n'est pas permise : les nombres prennent '.' comme séparateur décimal",
                  "a comma is not allowed: numbers take '.' as the decimal point"});
        ++i;
      } else {
        std::size_t n = 1;  // a character of several bytes is shown whole
        while (i + n < t_.size() && (static_cast<unsigned char>(t_[i + n]) & 0xC0) == 0x80) ++n;
        Problema({"o caractere '%1' não é permitido", "le caractère '%1' n'est pas permis", "character '%1' is not allowed"},
                 {Visivel(t_.substr(i, n))});
        i += n;
      }
    }
    if (problemas_.empty()) {
      if (esperaOperando && anterior.empty()) Problema({"a fórmula está vazia", "la formule est vide", "the formula is empty"});
      else if (esperaOperando) FaltaOperandoDepois(anterior);
      if (profundidade > 0) Problema({"'(' não tem ')' correspondente", "'(' n'a pas de ')' correspondante", "'(' has no matching ')'"});
    }
    return problemas_;
  }

 private:
  // Reads a number from position i by the formula language's rule (digits with at most one
  // decimal point, no exponent). Returns the position after it.
  std::size_t Numero(std::size_t i) {
    const TLeituraNumero numero = LerNumeroFormula(t_, i);
    const std::string texto = t_.substr(i, numero.fim - i);
    switch (numero.tipo) {
      case TNumeroFormula::Valido:
        break;
      case TNumeroFormula::ComExpoente:
        if (std::isfinite(numero.valor)) {
          const std::string digitos = Digitos(numero.valor);
          if (digitos.empty())
            Problema({"o número '%1' tem expoente, que uma fórmula não aceita: escreva os seus algarismos",
                      "le nombre '%1' a un exposant, qu'une formule n'accepte pas : écrivez ses chiffres",
                      "the number '%1' has an exponent, which a formula does not take: write its digits out"},
                     {texto});
          else
            Problema({"o número '%1' tem expoente, que uma fórmula não aceita: escreva %2",
                      "le nombre '%1' a un exposant, qu'une formule n'accepte pas : écrivez %2",
                      "the number '%1' has an exponent, which a formula does not take: write %2"},
                     {texto, digitos});
          break;
        }
        [[fallthrough]];
      case TNumeroFormula::ForaDoIntervalo:
        Problema(kNumeroForaDoIntervalo, {texto});
        break;
      case TNumeroFormula::Invalido:
        Problema({"'%1' não é um número", "'%1' n'est pas un nombre", "'%1' is not a number"}, {texto});
        break;
    }
    return numero.fim;
  }

  // A value written in digits without exponent, when that is short enough to suggest.
  static std::string Digitos(double valor) {
    char texto[32];
    auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed);
    if (erro != std::errc() || fim - texto > 24) return {};
    return std::string(texto, fim);
  }

  // A control character is shown by its code: as written it would not be seen.
  static std::string Visivel(const std::string& caractere) {
    const unsigned char c = static_cast<unsigned char>(caractere[0]);
    if (caractere.size() != 1 || (c >= 0x20 && c != 0x7F)) return caractere;
    char codigo[8];
    std::snprintf(codigo, sizeof codigo, "U+%04X", c);
    return codigo;
  }

  void Problema(const TTextoIdiomas& texto, std::initializer_list<std::string> valores = {}) {
    problemas_.push_back(Traduzir(texto, idioma_, valores));
  }
  void FaltaOperandoDepois(const std::string& operador) {
    Problema({"falta um operando depois de '%1'", "il manque un opérande après '%1'", "an operand is missing after '%1'"},
             {operador});
  }
  void FaltaOperadorAntes(const std::string& alvo) {
    Problema({"falta um operador antes de '%1'", "il manque un opérateur avant '%1'", "an operator is missing before '%1'"},
             {alvo});
  }

  const std::string& t_;
  const std::set<std::string>& nomes_;
  std::map<std::string, std::string> escritos_;
  int idioma_;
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
    if (Digito(f[i]) || f[i] == '.') {  // a number, read whole with any letters after it
      i = LerNumeroFormula(f, i).fim;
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
                                          const TVetorStr& pNomes, int pIdioma) {
  if (pFormula.size() > kTamanhoMaximoFormula)
    return {Traduzir({"a fórmula tem %1 caracteres; são lidos no máximo %2",
                      "la formule a %1 caractères ; au plus %2 sont lus",
                      "the formula is %1 characters long; at most %2 are read"},
                     pIdioma, {std::to_string(pFormula.size()), std::to_string(kTamanhoMaximoFormula)})};
  std::set<std::string> nomes;
  for (const std::string& nome : pNomes)
    if (!nome.empty()) nomes.insert(MinusculasFormula(nome));
  TLeitor leitor(pFormula, nomes, pIdioma);
  std::vector<std::string> problemas = leitor.Ler();
  if (!problemas.empty()) return problemas;
  // Names stand for their inputs whatever their letter case, but the solver's own check wants
  // each input's name written at least once as its input line writes it.
  for (const std::string& nome : pNomes) {
    if (nome.empty() || pFormula.find(nome) != std::string::npos) continue;
    auto escrito = leitor.Escritos().find(MinusculasFormula(nome));
    if (escrito != leitor.Escritos().end())
      problemas.push_back(Traduzir({"'%1' deve ser escrito '%2' ao menos uma vez, como na sua linha de entrada",
                                    "'%1' doit s'écrire '%2' au moins une fois, comme sa ligne d'entrée l'écrit",
                                    "'%1' must be written '%2' at least once, as its input line writes it"},
                                   pIdioma, {escrito->second, nome}));
  }
  if (!problemas.empty()) return problemas;
  // What reads well may still exceed the evaluator's limits (constants, operations, symbols).
  try {
    TObjetoAnalitico analitico;
    analitico.MontarEquacaoSimbolica(pFormula, pSimbolos, pNomes);
  } catch (const std::exception& erro) {
    problemas.push_back(Traduzir({"a fórmula não pode ser compilada: %1", "la formule ne peut pas être compilée : %1",
                                  "the formula cannot be compiled: %1"},
                                 pIdioma, {erro.what()}));
  }
  return problemas;
}

}  // namespace hostcore
