#include "spreadsheet/AparenciaEmBloco.h"

#include <algorithm>

#include "spreadsheet/ValoresCelula.h"

namespace planilha {

using automation::Variant;

namespace {

// The look's properties, in the order of the bits of a mask.
enum Propriedade { Fundo, Alinhamento, Nome, Tamanho, Negrito, Italico, Sublinhado, CorFonte, kPropriedades };
constexpr unsigned kTodas = (1u << kPropriedades) - 1;
constexpr unsigned kDaFonte = kTodas & ~((1u << Fundo) | (1u << Alinhamento));

struct Area {
  int row0, col0, row1, col1;  // from 0, inclusive
};

class LeitorDeAparencia {
 public:
  explicit LeitorDeAparencia(TExcelRangeVariant& pRange) : range_(pRange) {}

  // Asks the block for each property in pFaltam; a shared value goes to all its cells, the
  // ones that differ are asked again of the block's quarters.
  void Ler(const Area& a, unsigned pFaltam) {
    const Variant bloco = Bloco(a);
    const Variant fonte = (pFaltam & kDaFonte) ? bloco.Get("Font") : Variant();
    unsigned diferentes = 0;
    for (int p = 0; p < kPropriedades; ++p) {
      if (!(pFaltam & (1u << p))) continue;
      const Variant valor = Ler(bloco, fonte, static_cast<Propriedade>(p));
      if (valor.IsNull() && (a.row0 < a.row1 || a.col0 < a.col1)) diferentes |= 1u << p;
      else Guardar(a, static_cast<Propriedade>(p), valor);
    }
    if (!diferentes) return;
    const int rm = (a.row0 + a.row1) / 2, cm = (a.col0 + a.col1) / 2;
    for (const Area& parte : {Area{a.row0, a.col0, rm, cm}, Area{a.row0, cm + 1, rm, a.col1},
                              Area{rm + 1, a.col0, a.row1, cm}, Area{rm + 1, cm + 1, a.row1, a.col1}})
      if (parte.row0 <= parte.row1 && parte.col0 <= parte.col1) Ler(parte, diferentes);
  }

 private:
  Variant Bloco(const Area& a) const {
    if (a.row0 == a.row1 && a.col0 == a.col1) return range_.Range.Get("Cells", {a.row0 + 1, a.col0 + 1});
    return range_.Range.Get("Range", {range_.Range.Get("Cells", {a.row0 + 1, a.col0 + 1}),
                                      range_.Range.Get("Cells", {a.row1 + 1, a.col1 + 1})});
  }

  static Variant Ler(const Variant& pBloco, const Variant& pFonte, Propriedade p) {
    switch (p) {
      case Fundo: return pBloco.Get("Interior").Get("Color");
      case Alinhamento: return pBloco.Get("HorizontalAlignment");
      case Nome: return pFonte.Get("Name");
      case Tamanho: return pFonte.Get("Size");
      case Negrito: return pFonte.Get("Bold");
      case Italico: return pFonte.Get("Italic");
      case Sublinhado: return pFonte.Get("Underline");
      default: return pFonte.Get("Color");
    }
  }

  // The value converted as the snapshot's one-cell readers convert it.
  void Guardar(const Area& a, Propriedade p, const Variant& pValor) {
    const int inteiro = p == Nome ? 0 : p == Negrito || p == Italico ? LogicoDoValor(pValor) : InteiroDoValor(pValor);
    const std::string nome = p == Nome ? TextoDoValor(pValor) : std::string();
    for (int r = a.row0; r <= a.row1; ++r)
      for (int c = a.col0; c <= a.col1; ++c) {
        TExcellCellData& celula = range_.Data[r][c];
        switch (p) {
          case Fundo: celula.Format.BackColor = inteiro; break;
          case Alinhamento: celula.Format.Alligment = inteiro; break;
          case Nome: celula.Font.Name = nome; break;
          case Tamanho: celula.Font.Size = inteiro; break;
          case Negrito: celula.Font.Bold = inteiro != 0; break;
          case Italico: celula.Font.Italic = inteiro != 0; break;
          case Sublinhado: celula.Font.Underline = inteiro; break;
          default: celula.Font.Color = inteiro; break;
        }
      }
  }

  TExcelRangeVariant& range_;
};

}  // namespace

void LerAparenciaDoBloco(TExcelOle& pExcel, TExcelRangeVariant& pRange, int pColI, int pRowI, int pColF, int pRowF) {
  const int linhas = pRange.Data.Length();
  if (linhas == 0) return;
  const Area a{std::max(pRowI, 0), std::max(pColI, 0), std::min(pRowF, linhas - 1),
               std::min(pColF, pRange.Data[0].Length() - 1)};
  if (a.row0 > a.row1 || a.col0 > a.col1) return;
  bool carregado = true;
  for (int r = a.row0; r <= a.row1 && carregado; ++r)
    for (int c = a.col0; c <= a.col1; ++c)
      if (!pRange.ReadFormat[r][c] || !pRange.ReadFont[r][c]) carregado = false;
  if (carregado) return;
  // The error flags come from the values already read: an error cell keeps the error look.
  for (int r = a.row0; r <= a.row1; ++r)
    for (int c = a.col0; c <= a.col1; ++c) pExcel.GetTextoFromVariant(pRange, c, r);
  LeitorDeAparencia(pRange).Ler(a, kTodas);
  for (int r = a.row0; r <= a.row1; ++r)
    for (int c = a.col0; c <= a.col1; ++c) {
      TExcellCellData& celula = pRange.Data[r][c];
      if (celula.Erro) {
        celula.Format = FormatoDeErro();
        celula.Font = FonteDeErro();
      }
      pRange.ReadFormat[r][c] = true;
      pRange.ReadFont[r][c] = true;
    }
}

}  // namespace planilha
