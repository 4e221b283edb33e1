#include "optimisers/analytic/clObjetoAnalitico.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "framework/Exceptions.h"
#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "optimisers/analytic/unitProgramasEquacao.h"
#include "optimisers/analytic/unitTextoEquacao.h"

TClass TObjetoAnalitico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TObjetoAnalitico, TSolverBase>("TObjetoAnalitico").Montar();
  return &info;
}

namespace {

constexpr std::string_view kOperadores = "+-*/^@";
// The order in which the precedence pass groups the operators.
constexpr std::string_view kPrecedencia = "@^/*-+";
constexpr int kMaxConstantes = 100;
constexpr int kMaxOperacoes = 100;
constexpr int kMaxValores = 100;  // X, V (from W) and Y
constexpr int kMaxK = 99;         // slot 500 is the first result
constexpr int kSlotX = 100, kSlotV = 200, kSlotY = 300, kSlotK = 400, kSlotR = 500;
constexpr double kValorSubstituto = 1E32;

constexpr std::size_t npos = std::string::npos;

bool TemOperador(std::string_view t) { return t.find_first_of(kOperadores) != npos; }

// Blanks out; a minus that belongs to the operand after it becomes "!"; so does the sign of a
// number's exponent (1E-5), and an exponent's plus goes.
std::string Limpar(std::string_view pTexto) {
  std::string t;
  for (char c : Trim(pTexto))
    if (c != ' ') t += c;
  for (const char* sinal : {"(-", "+-", "--", "*-", "/-", "^-", "@-"})
    t = TrocarTodos(t, sinal, std::string(1, sinal[0]) + "!");
  if (!t.empty() && t[0] == '-') t[0] = '!';
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!IsSinalDeExpoente(t, i)) continue;
    if (t[i] == '-') t[i] = '!';
    else t.erase(i, 1);
  }
  return t;
}

// True when Limpar would change the text: a blank, a minus that belongs to the operand after it,
// or an exponent's sign. The compiler cleans its text again after each step, and after the first
// time there is mostly nothing left to clean: one scan instead of rebuilding the text.
bool PrecisaLimpar(std::string_view t) {
  if (t.empty()) return false;
  if (static_cast<unsigned char>(t.front()) <= ' ' || static_cast<unsigned char>(t.back()) <= ' ' || t[0] == '-')
    return true;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == ' ') return true;
    if (c == '-' && i > 0 && std::string_view("(+-*/^@").find(t[i - 1]) != npos) return true;
    if ((c == '-' || c == '+') && IsSinalDeExpoente(t, i)) return true;
  }
  return false;
}

void LimparSePreciso(std::string& t) {
  if (PrecisaLimpar(t)) t = Limpar(t);
}

[[noreturn]] void Recusar(const std::string& pMotivo, std::string_view pTexto) {
  throw EConvertError(pMotivo + ": '" + std::string(pTexto) + "'");
}

// Characters the compiler uses for its own marks cannot come from the caller's text, and every
// bracket must close one opened before it.
void VerificarTexto(std::string_view pTexto) {
  if (pTexto.find_first_of("!$Ss") != npos) Recusar("Reserved character in equation", pTexto);
  int profundidade = 0;
  for (char c : pTexto) {
    if (c == '(') ++profundidade;
    if (c == ')' && --profundidade < 0) break;
  }
  if (profundidade != 0) Recusar("Unbalanced brackets in equation", pTexto);
}

// The innermost bracket pair: the first ")" and the last "(" before it.
bool ParInterno(const std::string& t, std::size_t& abre, std::size_t& fecha) {
  fecha = t.find(')');
  if (fecha == npos) return false;
  abre = t.rfind('(', fecha);
  return abre != npos;
}

// The keys of the kept programs: a text written in symbols, or a text written with model names
// together with its symbols and names. Each part is written with its length, so no two
// different inputs share a key.
void AcrescentarParte(std::string& chave, std::string_view parte) {
  chave.append(std::to_string(parte.size())).append(1, ':').append(parte);
}

std::string ChaveSimbolica(const std::string& s) {
  std::string chave = "S";
  AcrescentarParte(chave, s);
  return chave;
}

std::string ChaveComNomes(const std::string& s, const TVetorStr& pSimbolos, const TVetorStr& pNomes) {
  std::string chave = "N";
  AcrescentarParte(chave, s);
  for (const TVetorStr* lista : {&pSimbolos, &pNomes}) {
    chave.append(std::to_string(lista->Length())).append(1, '/');
    for (const std::string& parte : *lista) AcrescentarParte(chave, parte);
  }
  return chave;
}

}  // namespace

// The same formula with the same inputs takes the program kept from before without its names
// being swapped again (the study check and the solver's start both build it).
void TObjetoAnalitico::MontarEquacaoSimbolica(const std::string& s, const TVetorStr& pValorSimbolico,
                                              const TVetorStr& pValorReal) {
  const std::string chave = ChaveComNomes(s, pValorSimbolico, pValorReal);
  if (Instalar(chave)) return;
  MontarEquacao(TrocarNomesPorSimbolos(s, pValorSimbolico, pValorReal));
  Guardar(chave);
}

void TObjetoAnalitico::MontarEquacao(const std::string& s) {
  const std::string chave = ChaveSimbolica(s);
  if (Instalar(chave)) return;
  Compilar(s);
  Guardar(chave);
}

bool TObjetoAnalitico::Instalar(const std::string& pChave) {
  Operacao = TArray<TOperacao>();
  TotalConstantes = 0;
  std::optional<TProgramaEquacao> guardado = ProgramaGuardado(pChave);
  if (guardado) {
    for (const TOperacao& operacao : guardado->operacoes) Operacao.Append(operacao);
    for (double constante : guardado->constantes) Constantes[++TotalConstantes] = constante;
  }
  MarcarLidos();
  return guardado.has_value();
}

void TObjetoAnalitico::MarcarLidos() {
  lidos_ = {};
  const int bases[] = {kSlotX, kSlotV, kSlotY, kSlotK};
  for (const TOperacao& operacao : Operacao)
    for (int i = 0; i < 2; ++i)
      for (int v = 0; v < 4; ++v) {
        const int numero = operacao[i] - bases[v];
        if (numero >= 1 && numero <= (v == 3 ? kMaxK : kMaxValores)) lidos_[v] = std::max(lidos_[v], numero);
      }
}

void TObjetoAnalitico::Guardar(const std::string& pChave) const {
  TProgramaEquacao programa;
  programa.operacoes.assign(Operacao.begin(), Operacao.end());
  programa.constantes.assign(Constantes + 1, Constantes + 1 + TotalConstantes);
  GuardarPrograma(pChave, std::move(programa));
}

void TObjetoAnalitico::Compilar(const std::string& s) {
  ContarCompilacao();
  VerificarTexto(s);
  std::string texto = Parentesar(s);
  TArray<TOperacao> programa;
  for (;;) {
    LimparSePreciso(texto);
    std::size_t abre, fecha;
    if (!ParInterno(texto, abre, fecha)) Recusar("Equation cannot be compiled", s);
    programa.Append(LerOperacao(texto.substr(abre + 1, fecha - abre - 1), programa.Length()));
    std::string resultado = "R" + std::to_string(programa.High());
    // The pair is the first occurrence of its text: an earlier one would close before fecha.
    texto.replace(abre, fecha - abre + 1, resultado);
    if (texto == resultado) break;
  }
  Operacao = programa;
  MarcarLidos();
}

// Brackets every operation: the innermost brackets are grouped first, each group stands as
// "S"k while the rest is grouped, and the groups are written back from the last one down, so
// S12 is expanded before S1 could be taken for its beginning.
std::string TObjetoAnalitico::Parentesar(const std::string& pTexto) {
  TotalOperacoesStr = 0;
  std::string texto = pTexto;
  for (;;) {
    LimparSePreciso(texto);
    std::size_t abre, fecha;
    if (!ParInterno(texto, abre, fecha)) break;
    std::string dentro = texto.substr(abre + 1, fecha - abre - 1);
    if (dentro.empty()) Recusar("Empty brackets in equation", pTexto);
    texto.replace(abre, fecha - abre + 1, Agrupar(dentro));
  }
  texto = Agrupar(texto);
  // The text holds no "s" of the caller's (refused before), so the marks are found as written.
  for (int i = TotalOperacoesStr; i >= 1; --i) {
    const std::string marca = "S" + std::to_string(i);
    const std::size_t onde = texto.find(marca);
    if (onde != npos) texto.replace(onde, marca.size(), "(" + OperacoesStr[i] + ")");
  }
  return texto;
}

// The precedence pass over a text without brackets: each operator in precedence order, at its
// first occurrence, takes the operands up to the neighbouring operators and the whole becomes
// one stored sub-expression, which takes its place in the text. One pass leaves no operator
// behind.
std::string TObjetoAnalitico::Agrupar(std::string pTexto) {
  if (!TemOperador(pTexto)) pTexto = "1*" + pTexto;
  for (char operador : kPrecedencia) {
    for (std::size_t pos; (pos = pTexto.find(operador)) != npos;) {
      std::size_t anterior = pos == 0 ? npos : pTexto.find_last_of(kOperadores, pos - 1);
      std::size_t inicio = anterior == npos ? 0 : anterior + 1;
      std::size_t fim = std::min(pTexto.find_first_of(kOperadores, pos + 1), pTexto.size());
      if (TotalOperacoesStr >= kMaxOperacoes) Recusar("Too many operations in equation", pTexto);
      OperacoesStr[++TotalOperacoesStr] = pTexto.substr(inicio, fim - inicio);
      pTexto.replace(inicio, fim - inicio, "S" + std::to_string(TotalOperacoesStr));
    }
  }
  return pTexto;
}

TObjetoAnalitico::TOperacao TObjetoAnalitico::LerOperacao(const std::string& pTexto, int nOperacoesAnteriores) {
  // The operator: the last of "+-*/^@" that the text holds (it holds one).
  std::int32_t codigo = 0;
  for (std::size_t i = 0; i < kOperadores.size(); ++i)
    if (pTexto.find(kOperadores[i]) != npos) codigo = static_cast<std::int32_t>(i + 1);
  if (codigo == 0) Recusar("Equation cannot be compiled", pTexto);
  char operador = kOperadores[static_cast<std::size_t>(codigo - 1)];
  std::size_t pos = pTexto.find(operador);
  std::string esquerdo = pTexto.substr(0, pos), direito = pTexto.substr(pos + 1);
  std::replace(esquerdo.begin(), esquerdo.end(), '!', '-');
  std::replace(direito.begin(), direito.end(), '!', '-');
  std::int32_t a = SlotDoOperando(esquerdo, operador, true, nOperacoesAnteriores);
  std::int32_t b = SlotDoOperando(direito, operador, false, nOperacoesAnteriores);
  return {a, b, codigo};
}

// A symbol's slot, or a new constant's. A symbol is its letter and a whole number in its
// family's range; a result must be one computed before. An empty operand is only a sign's
// missing left side ("+3" is 0+3).
std::int32_t TObjetoAnalitico::SlotDoOperando(const std::string& pOperando, char pOperador, bool pEsquerdo,
                                              int nOperacoesAnteriores) {
  if (pOperando.empty() && !(pEsquerdo && (pOperador == '+' || pOperador == '-')))
    Recusar("Missing operand in equation", std::string(1, pOperador));
  int base = -1, minimo = 1, maximo = kMaxValores;
  if (pOperando.find('X') != npos) base = kSlotX;
  if (pOperando.find('V') != npos) base = kSlotV;
  if (pOperando.find('Y') != npos) base = kSlotY;
  if (pOperando.find('K') != npos) base = kSlotK, maximo = kMaxK;
  if (pOperando.find('R') != npos) base = kSlotR, minimo = 0, maximo = nOperacoesAnteriores - 1;
  if (base >= 0) {
    std::string numero = pOperando.substr(1);
    if (!IsInteiro(numero)) throw EConvertError("'" + numero + "' is not a valid integer value");
    int n = TextoToInt(numero);
    if (n < minimo || n > maximo) Recusar("Symbol out of range in equation", pOperando);
    return base + n;
  }
  if (TotalConstantes >= kMaxConstantes) Recusar("Too many constants in equation", pOperando);
  Constantes[++TotalConstantes] = TextoToFloat(pOperando);
  return TotalConstantes;
}

// The value that stands for an operation without one, with its warning; kept out of the
// evaluation loop, which it would otherwise slow down.
double TObjetoAnalitico::Substituto(const char* pAviso) {
  AtualizarLog(pAviso);
  return kValorSubstituto;
}

double TObjetoAnalitico::Resolver(const TVetor& X, const TVetor&, const TVetor& W, const TVetor& Y, const TVetor& K) {
  const int total = Operacao.Length();
  if (total == 0) return 0;
  // Plain loops: the vectors hold a few values, and most are empty. A vector longer than its
  // slots has values no symbol can name; it fills its slots only up to the highest one the
  // program reads, so that a design of thousands of variables handed to many formulas does not
  // write every slot of each.
  auto copiar = [this](const TVetor& v, int slot, int limite, int lidos) {
    const double* origem = v.data();
    for (int i = 0, n = v.Length() > limite ? lidos : v.Length(); i < n; ++i) Constantes[slot + 1 + i] = origem[i];
  };
  copiar(X, kSlotX, kMaxValores, lidos_[0]);
  copiar(W, kSlotV, kMaxValores, lidos_[1]);
  copiar(Y, kSlotY, kMaxValores, lidos_[2]);
  copiar(K, kSlotK, kMaxK, lidos_[3]);
  const TOperacao* programa = Operacao.data();
  for (int n = 0; n < total; ++n) {
    const double a = Constantes[programa[n][0]], b = Constantes[programa[n][1]];
    double valor;
    switch (programa[n][2]) {
      case 1: valor = a + b; break;
      case 2: valor = a - b; break;
      case 3: valor = a * b; break;
      case 4: valor = b != 0 ? a / b : Substituto(kMsgDivisaoPorZero); break;
      case 5:
        // Squares are common, and exact either way.
        valor = (a < 0 && b < 1) ? Substituto(kMsgRaizNegativa) : (b == 2 ? a * a : std::pow(a, b));
        break;
      case 6: valor = a * std::exp(b); break;
      default: valor = -1;
    }
    Constantes[kSlotR + n] = valor;
  }
  return Constantes[kSlotR + total - 1];
}
