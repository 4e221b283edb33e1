/*
 * Splits, trims and rewrites text byte by byte, with no state between calls. SepararCampos and
 * ExtrairCampo trim the whole text first and then scan for separators in the same way, so a change
 * to one must be made in the other to keep field numbers equal. GuardarQuebras and
 * RestaurarQuebras form a pair tied together by one marker.
 */
#include "framework/unitStrings.h"

#include <algorithm>
#include <cctype>

std::string Trim(std::string_view text) { return std::string(TrimVista(text)); }

TVetorStr SepararCampos(std::string_view pTexto, std::string_view pSeparadores) {
  std::string text = Trim(pTexto);
  TVetorStr fields;
  std::size_t start = 0;
  while (true) {
    std::size_t end = pSeparadores.empty() ? std::string::npos : text.find_first_of(pSeparadores, start);
    // After a final separator, start equals the length of the text; substr accepts that and gives
    // the last, empty field. " a;;b; " split at ";" gives "a", "", "b" and "".
    fields.Append(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return fields;
}

std::string ExtrairCampo(std::string_view pTexto, std::string_view pSeparadores, int nCampo) {
  // The fields as SepararCampos splits them, walked up to the one asked for without building
  // the others (input and output lines are read this way by the thousand).
  if (nCampo < 0) return {};
  const std::string_view text = TrimVista(pTexto);
  std::size_t start = 0;
  for (int campo = 0;; ++campo) {
    const std::size_t fim = pSeparadores.empty() ? std::string_view::npos : text.find_first_of(pSeparadores, start);
    if (campo == nCampo) return Trim(text.substr(start, fim == std::string_view::npos ? std::string_view::npos : fim - start));
    if (fim == std::string_view::npos) return {};
    start = fim + 1;
  }
}

std::string RemoverSemCaixa(std::string_view pTexto, std::string_view pParte) {
  auto igual = [](char a, char b) {
    // The casts are needed because tolower is undefined for negative values, which bytes of
    // accented letters have where char is signed.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  std::string r;
  std::size_t i = 0;
  while (i < pTexto.size()) {
    // An empty pParte would match without moving i and loop forever, and the length test keeps
    // std::equal inside the text. Joined remains are not searched again: removing "ab" from "aabb"
    // leaves "ab".
    if (!pParte.empty() && pTexto.size() - i >= pParte.size() &&
        std::equal(pParte.begin(), pParte.end(), pTexto.begin() + static_cast<std::ptrdiff_t>(i), igual)) {
      i += pParte.size();
      continue;
    }
    r += pTexto[i++];
  }
  return r;
}

namespace {
constexpr std::string_view kQuebraGuardada = "\xE2\x80\xA8";
}  // namespace

std::string GuardarQuebras(std::string_view pTexto) {
  if (pTexto.find_first_of("\r\n") == std::string_view::npos) return std::string(pTexto);
  std::string saida;
  for (std::size_t k = 0; k < pTexto.size(); ++k) {
    const char ch = pTexto[k];
    if (ch == '\r' || ch == '\n') {
      saida += kQuebraGuardada;
      // Skipping the LF makes CR LF one break, so "a\r\n\r\nb" gets two markers and not four.
      if (ch == '\r' && k + 1 < pTexto.size() && pTexto[k + 1] == '\n') ++k;
    } else {
      saida += ch;
    }
  }
  return saida;
}

std::string RestaurarQuebras(std::string_view pTexto) {
  std::size_t k = pTexto.find(kQuebraGuardada);
  if (k == std::string_view::npos) return std::string(pTexto);
  std::string saida;
  std::size_t inicio = 0;
  for (; k != std::string_view::npos; k = pTexto.find(kQuebraGuardada, inicio)) {
    saida.append(pTexto, inicio, k - inicio);
    saida += '\n';
    inicio = k + kQuebraGuardada.size();
  }
  saida.append(pTexto, inicio, std::string_view::npos);
  return saida;
}

std::size_t FimChaveLigacao(std::string_view pLinha) {
  const std::size_t seta = pLinha.find('>');
  if (seta == std::string_view::npos) return seta;
  // Only the part before the first '>' is searched, so a bracket in the model name, as in
  // "X1>f(a)", does not count.
  const std::size_t abre = pLinha.substr(0, seta).find('(');
  if (abre == std::string_view::npos) return seta;
  // The bracket may close before the first '>' and the name go on past it ("X1 (a)>b)>x1"): a
  // model name holding '>' is refused by the run's check, so the last ")>" ends the key.
  const std::size_t fecha = pLinha.rfind(")>");
  // In "X1 (a)>b)>x1" the first '>' is at 6 and the last ")>" starts at 8, so the result is 9. "X1
  // (a>b" has no ")>" and falls back to the first '>', at 5.
  return fecha == std::string_view::npos || fecha < abre ? seta : fecha + 1;
}
