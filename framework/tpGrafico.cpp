#include "framework/tpGrafico.h"

#include "framework/RttiRegistro.h"

TFonte GerarFonte(int pTamanho, const std::string& pNome, const std::string& pEstilos, platform::TColor pCor) {
  return pNome + ";" + std::to_string(pTamanho) + ";" + std::to_string(pCor) + ";" + pEstilos;
}

TFonte ExtrairFonte(const platform::TFont& pFonte) {
  struct Palavra {
    platform::TFontStyles estilo;
    const char* texto;
  };
  static const Palavra palavras[] = {{platform::fsBold, "fsBold"},
                                     {platform::fsItalic, "fsItalic"},
                                     {platform::fsUnderline, "fsUnderline"},
                                     {platform::fsStrikeOut, "fsStrikeout"}};
  std::string estilos;
  for (const Palavra& p : palavras) {
    if (!(pFonte.Style() & p.estilo)) continue;
    if (!estilos.empty()) estilos += ' ';
    estilos += p.texto;
  }
  return GerarFonte(pFonte.Size(), pFonte.Name(), estilos, pFonte.Color());
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarcaStyle>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TMarcaStyle>(
      "tpGrafico.TMarcaStyle", {"msQuadrado", "msCirculo", "msCruz", "msLosango", "msTrianguloUp", "msTrianguloDown"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TPenWidth>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TPenWidth>("tpGrafico.TPenWidth", {"pw1", "pw2", "pw3", "pw4", "pw5"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarca>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TMarca>("tpGrafico.TMarca")
                                          .Campo("Tipo", &TMarca::Tipo)
                                          .Campo("Estilo", &TMarca::Estilo)
                                          .Campo("CorBorda", &TMarca::CorBorda)
                                          .Campo("CorFundo", &TMarca::CorFundo)
                                          .Campo("Tamanho", &TMarca::Tamanho)
                                          .Campo("Plotar", &TMarca::Plotar)
                                          .Montar();
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TCaneta>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TCaneta>("tpGrafico.TCaneta")
                                          .Campo("Espessura", &TCaneta::Espessura)
                                          .Campo("Estilo", &TCaneta::Estilo)
                                          .Campo("Cor", &TCaneta::Cor)
                                          .Montar();
  return &tipo;
}

namespace rtti {

const TTypeInfo* TypeInfoOf(Tag<platform::TPenStyle>) {
  static const TTypeInfo tipo = Enumeracao<platform::TPenStyle>(
      "platform.TPenStyle", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
  return &tipo;
}

const TTypeInfo* TypeInfoOf(Tag<platform::TBrushStyle>) {
  static const TTypeInfo tipo =
      Enumeracao<platform::TBrushStyle>("platform.TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                                                                 "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"});
  return &tipo;
}

}  // namespace rtti

namespace {
const rtti::TRegistroTipo registros[] = {
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TMarcaStyle>{})), rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TPenWidth>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TMarca>{})), rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TCaneta>{})),
    rtti::TRegistroTipo(rtti::TypeInfoOf(rtti::Tag<platform::TPenStyle>{})),
    rtti::TRegistroTipo(rtti::TypeInfoOf(rtti::Tag<platform::TBrushStyle>{}))};
}  // namespace
