// TAreaGraficaBasica: tick label texts and measures, turned, segment, radial and wrapped texts.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "charts/engine/clAreaGraficaBasica.h"
#include "framework/Rounding.h"
#include "framework/Utf8.h"
#include "framework/clRegional.h"
#include "framework/controls/unitImagens.h"

using namespace platform;

namespace {

// Where the framework's number text takes the exponent form.
constexpr double kInicioExpoente = 1E10;
// The significant digits the framework's number text keeps.
constexpr int kDigitosDouble = 15;

int Sinal(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// The order of magnitude of a tick step: the least e with |x| <= 10^e, the powers in double
// precision so that a decimal step such as 0.1 is of its own order (-1) and gets 2 decimals.
int OrdemDoPasso(double x) {
  const double a = std::fabs(x);
  if (a == 0 || !std::isfinite(a)) return 0;
  int e = 0;
  if (a > 1) {
    while (a > std::pow(10.0, e) && e < 400) ++e;
  } else {
    while (std::pow(10.0, e) > a && e > -400) --e;
  }
  return e;
}

// Lines of at most nCaracteres characters, broken at blanks; a word longer than that stands on
// a line of its own.
std::vector<std::string> QuebrarLinhas(const std::string& texto, int nCaracteres) {
  std::vector<std::string> linhas;
  std::string linha;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    std::size_t fim = texto.find(' ', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const std::string palavra = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && static_cast<int>(ContarCaracteres(linha) + 1 + ContarCaracteres(palavra)) > nCaracteres) {
      linhas.push_back(linha);
      linha.clear();
    }
    if (!linha.empty()) linha += ' ';
    linha += palavra;
    inicio = fim + 1;
  }
  linhas.push_back(linha);
  return linhas;
}

}  // namespace

int TAreaGraficaBasica::GetAlturaTexto(const std::string& pTexto, const TFonte& pFonte) {
  SetFonte(pFonte);
  return Tela()->TextHeight(pTexto);
}

int TAreaGraficaBasica::GetLarguraTexto(const std::string& pTexto, const TFonte& pFonte) {
  SetFonte(pFonte);
  return Tela()->TextWidth(pTexto);
}

int TAreaGraficaBasica::GetCasasDecimais(int e) {
  if (e > 3) return 0;
  if (e >= 2) return 1;
  if (e < -1) return -e + 1;
  return 2;
}

// A step that is not positive has no ticks, so nothing divides by it.
int TAreaGraficaBasica::GetUltimaMarcaMaior(const TEixo& pEixo) {
  const double passo = GetEscalaValor(pEixo.MarcasMaior);
  if (!(passo > 0)) return -1;
  return static_cast<int>(std::min<double>(Trunc(100 / passo), kMaximoMarcas));
}

// The framework's number text writes a value above 1E10 in the exponent form and any other in
// fixed notation: -1E300 came out as 301 digits, a label wider than the chart.
std::string TAreaGraficaBasica::TextoNumero(double v, int nDigitos) {
  if (std::isfinite(v) && v < -kInicioExpoente) return "-" + FloatToTextoDigitos(-v, nDigitos);
  return FloatToTextoDigitos(v, nDigitos);
}

// In the exponent form the digits count from the value's first digit, not from the point: with
// the decimals of the step (none for a step of 1E9) every label of an axis from 2.0E11 to 2.2E11
// read "2E+11". There the label has the significant digits that reach the step's first digit,
// and one more when those leave it more than a twentieth of a step off (a tick of a step of
// 1.7E11 reads 3.4E+11, not 3E+11).
// A step below 1E-15 asks for more decimals than the 15 significant digits of the fixed form,
// which pads them with zeros: every label of an axis from 1E-300 to 2E-300 was "0." and 302
// zeros. Such a label takes the exponent form too, when its significant digits reach the step.
std::string TAreaGraficaBasica::GetTextoValorEixo(const TEixo& pEixo, int i) {
  const double s = GetEscalaValor(pEixo.MarcasMaior);
  if (pEixo.Adimensional) return FloatToTextoDigitos(i * s / 100, 2);
  const double passo = s / 100 * GetEixoAmplitude(pEixo);
  const double valor = GetEixoMinimo(pEixo) + i * passo;
  const int casas = GetCasasDecimais(OrdemDoPasso(passo));
  const double tamanho = std::fabs(valor);
  if (!(passo > 0) || !std::isfinite(passo) || !std::isfinite(valor)) return TextoNumero(valor, casas);
  // A tick at zero, or at what rounding left of it.
  if (tamanho < passo * 1e-9) return casas > kDigitosDouble ? "0" : TextoNumero(valor, casas);
  const bool grande = tamanho > kInicioExpoente;
  int digitos = static_cast<int>(std::floor(std::log10(tamanho)) - std::floor(std::log10(passo))) + 1;
  if (!grande && (casas <= kDigitosDouble || digitos > kDigitosDouble)) return TextoNumero(valor, casas);
  digitos = std::clamp(digitos, 1, kDigitosDouble);
  auto expoente = [valor](int pDigitos) {
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific, pDigitos - 1).ptr;
    std::string resultado(texto, fim);
    for (char& c : resultado)
      if (c == 'e') c = 'E';
    return resultado;
  };
  std::string texto = expoente(digitos);
  if (digitos < kDigitosDouble && std::fabs(std::strtod(texto.c_str(), nullptr) - valor) > passo / 20)
    texto = expoente(++digitos);
  return grande ? TextoNumero(valor, digitos) : texto;
}

int TAreaGraficaBasica::GetLarguraValoresEixo(const TEixo& pEixo) { return MedirValoresEixo(pEixo, &TCanvas::TextWidth); }

int TAreaGraficaBasica::GetAlturaValoresEixo(const TEixo& pEixo) { return MedirValoresEixo(pEixo, &TCanvas::TextHeight); }

int TAreaGraficaBasica::MedirValoresEixo(const TEixo& pEixo, int (TCanvas::*pMedida)(const std::string&)) {
  const int ultima = GetUltimaMarcaMaior(pEixo);
  if (ultima < 0) return 0;
  SetFonte(pEixo.Valores.Fonte);
  int maior = 0;
  for (int i = 0; i <= ultima; ++i) maior = std::max(maior, (Tela()->*pMedida)(GetTextoValorEixo(pEixo, i)));
  return maior;
}

void TAreaGraficaBasica::TextoRotacionado(const std::string& pTexto, const TFonte& pFonte, int x, int y,
                                          int pAngulo) {
  TCanvas& tela = *Tela();
  tela.Brush.SetStyle(bsClear);
  SetFonte(pFonte);
  if (pAngulo == 0) {
    tela.TextOut(x, y, pTexto);
    return;
  }
  const int anterior = tela.Font.Orientation();
  tela.Font.SetOrientation(pAngulo * 10);
  tela.TextOut(x, y, pTexto);
  tela.Font.SetOrientation(anterior);
}

// The sizes are those of the font in force before the call, as the placement has always used.
void TAreaGraficaBasica::TextoSegmento(int x1, int y1, int x2, int y2, int pDistancia, const std::string& pTexto,
                                       const TFonte& pFonte) {
  const double W = Tela()->TextWidth(pTexto), Ht = Tela()->TextHeight(pTexto);
  const double Hc = Altura();
  const double d = pDistancia;
  const double t = CalcularAngulo(x1, Hc - y1, x2, Hc - y2);
  const double h = (x1 != x2 && y1 != y2) ? -1 / ((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1)) : 0;
  const double l = std::sqrt(d * d / (h * h + 1)) * Sinal(d);
  const double xm = (static_cast<double>(x1) + x2) / 2, ym = (static_cast<double>(y1) + y2) / 2;
  int xt, yt;
  if (y1 != y2) {
    xt = RoundToInt(l + xm);
    yt = RoundToInt(h * (xt - xm) + ym);
  } else {
    xt = RoundToInt(xm);
    yt = RoundToInt(ym + d);
  }
  if (h != 0) {
    xt -= RoundToInt(W / 2 * std::cos(t) + Ht / 2 * std::sin(t) * Sinal(d));
    yt += RoundToInt(W / 2 * std::sin(t) - Ht / 2 * std::cos(t) * Sinal(d));
  }
  if (x1 == x2) {
    xt -= RoundToInt(Ht / 2);
    yt += RoundToInt(W / 2);
  }
  if (y1 == y2) {
    xt -= RoundToInt(W / 2);
    yt -= RoundToInt(Ht / 2);
  }
  TextoRotacionado(pTexto, pFonte, xt, yt, RoundToInt(t * 180 / std::numbers::pi));
}

void TAreaGraficaBasica::TextoSegmentoAdimensional(const TVetor& P1, const TVetor& P2, int pDistancia,
                                                   const std::string& pTexto, const TFonte& pFonte) {
  TextoSegmento(GetXAdimensional(P1), GetYAdimensional(P1), GetXAdimensional(P2), GetYAdimensional(P2), pDistancia,
                pTexto, pFonte);
}

void TAreaGraficaBasica::TextoRadial(int x1, int y1, int x2, int y2, const std::string& pTexto,
                                     const TFonte& pFonte) {
  const double W = Tela()->TextWidth(pTexto), Ht = Tela()->TextHeight(pTexto);
  // The angle with y pointing up, as the placement below reads it, so the text lands beyond the
  // end of a radius pointing up as well as down.
  const double t = CalcularAngulo(x1, -static_cast<double>(y1), x2, -static_cast<double>(y2));
  const double R = std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
  const double a = Ht / 2 * std::sin(t), b = W / 2 * std::cos(t);
  const int e = RoundToInt(R + std::sqrt(a * a + b * b));
  const int xt = RoundToInt(x1 + e * std::cos(t) - W / 2);
  const int yt = RoundToInt(y1 - e * std::sin(t) - Ht / 2);
  TextoRotacionado(pTexto, pFonte, xt, yt, 0);
}

void TAreaGraficaBasica::TextoMultilinha(const TVetor& P, const std::string& pTexto, int pLargura) {
  const std::vector<std::string> linhas = QuebrarLinhas(pTexto, pLargura);
  const double n = static_cast<double>(linhas.size());
  const int x = GetX(P), y = GetY(P);
  TCanvas& tela = *Tela();
  for (std::size_t k = 0; k < linhas.size(); ++k) {
    const double altura = tela.TextHeight(linhas[k]);
    tela.TextOut(x - RoundToInt(tela.TextWidth(linhas[k]) / 2.0),
                 y + RoundToInt(altura * static_cast<double>(k)) - RoundToInt(altura * n / 2), linhas[k]);
  }
}
