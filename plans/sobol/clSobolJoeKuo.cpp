#include "plans/sobol/clSobolJoeKuo.h"

#include <bit>
#include <charconv>

namespace PlanLowDisc {

namespace {

constexpr int kBits = 32;

// Splits one line into its fields, in campos, at runs of blanks and tabs (a carriage return counts
// as a blank, so the table may have either line end). Walked with a pointer: a plan of thousands
// of variables splits thousands of lines of twenty fields.
void Campos(std::string_view linha, std::vector<std::string_view>& campos) {
  campos.clear();
  const auto separador = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  const char* p = linha.data();
  const char* const fim = p + linha.size();
  while (p < fim) {
    while (p < fim && separador(*p)) ++p;
    const char* inicio = p;
    while (p < fim && !separador(*p)) ++p;
    if (p > inicio) campos.emplace_back(inicio, static_cast<std::size_t>(p - inicio));
  }
}

// A field that is a whole number, as std::from_chars reads it in base 10. Nearly every field of
// the table is a few decimal digits, which are converted here without the library's general
// path; up to nine fit every type read (int and 32-bit unsigned) without overflow.
template <class T>
bool LerInteiro(std::string_view texto, T& valor) {
  if (!texto.empty() && texto.size() <= 9) {
    T lido = 0;
    bool digitos = true;
    for (char c : texto) {
      const unsigned digito = static_cast<unsigned char>(c) - unsigned{'0'};
      if (digito > 9) {
        digitos = false;
        break;
      }
      lido = static_cast<T>(lido * 10 + static_cast<T>(digito));
    }
    if (digitos) {
      valor = lido;
      return true;
    }
  }
  auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size();
}

// Dimension 1: every m_i is 1.
TDirecoesSobol DirecoesVanDerCorput() {
  TDirecoesSobol v{};
  for (int k = 1; k <= kBits; ++k) v[k - 1] = std::uint32_t{1} << (kBits - k);
  return v;
}

// The direction numbers of one table line: m_1 ... m_s as given, the others by the recurrence of
// the primitive polynomial of degree s with coefficients a; all on 32 bits.
bool DirecoesDaLinha(const std::vector<std::string_view>& campos, TDirecoesSobol& v) {
  unsigned s = 0, a = 0;
  if (!LerInteiro(campos[1], s) || !LerInteiro(campos[2], a)) return false;
  if (s < 1 || s >= kBits || campos.size() < 3 + s) return false;
  std::array<std::uint32_t, kBits + 1> m{};  // m[1] ... m[32]
  for (unsigned i = 1; i <= s; ++i)
    if (!LerInteiro(campos[2 + i], m[i])) return false;
  // The k (1 <= k < s) whose coefficient is 1, found once for the whole recurrence: a table of
  // thousands of dimensions has polynomials of degree up to 17 and 30 numbers each to work out.
  std::array<unsigned, kBits> termos{};
  unsigned nTermos = 0;
  for (unsigned k = 1; k < s; ++k)
    if ((a >> (s - 1 - k)) & 1) termos[nTermos++] = k;
  for (unsigned i = s + 1; i <= kBits; ++i) {
    std::uint32_t mi = m[i - s] ^ (m[i - s] << s);
    for (unsigned t = 0; t < nTermos; ++t) mi ^= m[i - termos[t]] << termos[t];
    m[i] = mi;
  }
  for (int i = 1; i <= kBits; ++i) v[i - 1] = m[i] << (kBits - i);
  return true;
}

}  // namespace

std::vector<TDirecoesSobol> LerDirecoesJoeKuo(std::string_view pTabela, int nDimensoes) {
  if (nDimensoes <= 0) return {};
  std::vector<TDirecoesSobol> direcoes(static_cast<std::size_t>(nDimensoes));
  std::vector<bool> lida(direcoes.size(), false);
  direcoes[0] = DirecoesVanDerCorput();
  lida[0] = true;
  std::vector<std::string_view> campos;  // one list for every line, so that its memory is reused
  while (!pTabela.empty()) {
    std::size_t fim = pTabela.find('\n');
    std::string_view linha = pTabela.substr(0, fim);
    pTabela.remove_prefix(fim == std::string_view::npos ? pTabela.size() : fim + 1);
    Campos(linha, campos);
    int d = 0;
    if (campos.size() <= 3 || !LerInteiro(campos[0], d) || d <= 1) continue;
    if (d > nDimensoes) break;
    if (DirecoesDaLinha(campos, direcoes[d - 1])) lida[d - 1] = true;
  }
  std::size_t completas = 0;
  while (completas < lida.size() && lida[completas]) ++completas;
  direcoes.resize(completas);
  return direcoes;
}

TSequenciaSobol::TSequenciaSobol(const std::vector<TDirecoesSobol>& pDirecoes)
    : porBit_(pDirecoes.size() * kBits), ponto_(pDirecoes.size(), 0) {
  const std::size_t n = pDirecoes.size();
  for (std::size_t i = 0; i < n; ++i)
    for (int k = 0; k < kBits; ++k) porBit_[k * n + i] = pDirecoes[i][k];
}

}  // namespace PlanLowDisc
