// The chart model's font text: writing it from a font and applying it to one.
#include "framework/tpGrafico.h"

#include "framework/Exceptions.h"
#include "framework/clRegional.h"

namespace {

struct PalavraEstilo {
  platform::TFontStyles estilo;
  const char* curta;   // as GetTextoFonte writes and AplicarTextoFonte finds it
  const char* longa;   // as ExtrairFonte writes it
};

const PalavraEstilo kPalavras[] = {{platform::fsBold, "Bold", "fsBold"},
                                   {platform::fsItalic, "Italic", "fsItalic"},
                                   {platform::fsUnderline, "Underline", "fsUnderline"},
                                   {platform::fsStrikeOut, "Strikeout", "fsStrikeout"}};

// The style words of the font in their fixed order, joined by the separator.
std::string EstilosDaFonte(const platform::TFont& pFonte, bool pCurtas, const char* pSeparador) {
  std::string estilos;
  for (const PalavraEstilo& p : kPalavras) {
    if (!(pFonte.Style() & p.estilo)) continue;
    if (!estilos.empty()) estilos += pSeparador;
    estilos += pCurtas ? p.curta : p.longa;
  }
  return estilos;
}

// The text before the first ";", removed together with the ";". Without a ";" the part is
// empty and the text stays as it is.
std::string TirarParte(std::string& texto) {
  std::size_t fim = texto.find(';');
  if (fim == std::string::npos) return {};
  std::string parte = texto.substr(0, fim);
  texto.erase(0, fim + 1);
  return parte;
}

int LerInteiro(const std::string& texto) {
  if (!IsInteiro(texto)) throw EConvertError("'" + texto + "' is not a valid integer value");
  return TextoToInt(texto);
}

}  // namespace

TFonte GerarFonte(int pTamanho, const std::string& pNome, const std::string& pEstilos, platform::TColor pCor) {
  return pNome + ";" + std::to_string(pTamanho) + ";" + std::to_string(pCor) + ";" + pEstilos;
}

TFonte ExtrairFonte(const platform::TFont& pFonte) {
  return GerarFonte(pFonte.Size(), pFonte.Name(), EstilosDaFonte(pFonte, false, " "), pFonte.Color());
}

TFonte GetTextoFonte(const platform::TFont& pFonte) {
  return GerarFonte(pFonte.Size(), pFonte.Name(), EstilosDaFonte(pFonte, true, ""), pFonte.Color());
}

namespace {
// "fsBold", "[fsBold]" and "Bold" all contain "Bold", so the three writers' texts read alike.
// The styles are set only once the size and colour were read.
void LerTextoFonte(const std::string& pTexto, platform::TFont& pFonte, bool pSomarEstilos) {
  std::string resto = pTexto;
  pFonte.SetName(TirarParte(resto));
  pFonte.SetSize(LerInteiro(TirarParte(resto)));
  pFonte.SetColor(LerInteiro(TirarParte(resto)));
  platform::TFontStyles estilos = pSomarEstilos ? pFonte.Style() : 0;
  for (const PalavraEstilo& p : kPalavras)
    if (resto.find(p.curta) != std::string::npos) estilos |= p.estilo;
  pFonte.SetStyle(estilos);
}
}  // namespace

void AplicarTextoFonte(const std::string& pTexto, platform::TFont& pFonte) { LerTextoFonte(pTexto, pFonte, true); }

void SubstituirTextoFonte(const std::string& pTexto, platform::TFont& pFonte) {
  LerTextoFonte(pTexto, pFonte, false);
}
