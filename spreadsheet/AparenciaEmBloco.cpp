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
  int row0, col0, row1, col1;  // from 0 in the snapshot, inclusive
  int Linhas() const { return row1 - row0 + 1; }
  int Colunas() const { return col1 - col0 + 1; }
};

// How a block whose cells differ is cut: in halves across its columns (a sheet formatted by
// columns) or across its rows (one formatted in rows or bands of rows).
enum class Corte { AEscolher, Colunas, Linhas };

class LeitorDeAparencia {
 public:
  LeitorDeAparencia(TExcelRangeVariant& pRange, const Area& pBloco) : range_(pRange), bloco_(pBloco) {}

  // Asks the block for each property in pFaltam; a shared value goes to all its cells, the ones
  // that differ are asked again of the block's halves.
  void Ler(const Area& a, unsigned pFaltam, Corte pCorte = Corte::AEscolher) {
    const unsigned diferentes = LerPropriedades(a, pFaltam);
    if (!diferentes) return;
    Corte corte = a.Colunas() == 1 ? Corte::Linhas : a.Linhas() == 1 ? Corte::Colunas : pCorte;
    // The first column tells which way the block is laid out: when its cells share what the
    // block's do not, the block differs from column to column.
    if (corte == Corte::AEscolher)
      corte = Diferentes(Area{a.row0, a.col0, a.row1, a.col0}, diferentes) ? Corte::Linhas : Corte::Colunas;
    if (corte == Corte::Colunas) {
      const int cm = (a.col0 + a.col1) / 2;
      Ler(Area{a.row0, a.col0, a.row1, cm}, diferentes, corte);
      Ler(Area{a.row0, cm + 1, a.row1, a.col1}, diferentes, corte);
    } else {
      const int rm = (a.row0 + a.row1) / 2;
      Ler(Area{a.row0, a.col0, rm, a.col1}, diferentes, corte);
      Ler(Area{rm + 1, a.col0, a.row1, a.col1}, diferentes, corte);
    }
  }

  // Reads the areas of a block laid out as the mould's, each for its properties; what one of
  // them no longer shares is read the usual way.
  void LerPeloMolde(const TMoldeAparencia& pMolde) {
    for (const TMoldeAparencia::Area& m : pMolde.Areas) {
      const Area a{bloco_.row0 + m.row0, bloco_.col0 + m.col0, std::min(bloco_.row0 + m.row1, bloco_.row1),
                   bloco_.col0 + m.col1};
      if (a.row0 > a.row1) continue;
      if (const unsigned diferentes = LerPropriedades(a, m.propriedades)) Ler(a, diferentes);
    }
  }

  const std::vector<TMoldeAparencia::Area>& Aprendido() const { return aprendido_; }

 private:
  // Reads the properties of pFaltam on the area, keeps the shared ones; gives those that differ.
  unsigned LerPropriedades(const Area& a, unsigned pFaltam) {
    const Variant bloco = Bloco(a);
    const Variant fonte = (pFaltam & kDaFonte) ? bloco.Get("Font") : Variant();
    unsigned diferentes = 0;
    for (int p = 0; p < kPropriedades; ++p) {
      if (!(pFaltam & (1u << p))) continue;
      const Variant valor = Ler(bloco, fonte, static_cast<Propriedade>(p));
      if (valor.IsNull() && (a.row0 < a.row1 || a.col0 < a.col1)) diferentes |= 1u << p;
      else Guardar(a, static_cast<Propriedade>(p), valor);
    }
    if (const unsigned iguais = pFaltam & ~diferentes)
      aprendido_.push_back({a.row0 - bloco_.row0, a.col0 - bloco_.col0, a.row1 - bloco_.row0, a.col1 - bloco_.col0, iguais});
    return diferentes;
  }

  // Whether the cells of the area differ in any property of pPropriedades (nothing is kept).
  bool Diferentes(const Area& a, unsigned pPropriedades) const {
    const Variant bloco = Bloco(a);
    const Variant fonte = (pPropriedades & kDaFonte) ? bloco.Get("Font") : Variant();
    for (int p = 0; p < kPropriedades; ++p)
      if ((pPropriedades & (1u << p)) && Ler(bloco, fonte, static_cast<Propriedade>(p)).IsNull()) return true;
    return false;
  }

  // The area as a range object, in one call: its address relative to the snapshot's first cell.
  Variant Bloco(const Area& a) const {
    std::string endereco = TExcelOle::GetColumnHeader(a.col0 + 1) + std::to_string(a.row0 + 1);
    if (a.row0 != a.row1 || a.col0 != a.col1)
      endereco += ":" + TExcelOle::GetColumnHeader(a.col1 + 1) + std::to_string(a.row1 + 1);
    return range_.Range.Get("Range", {endereco});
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
  const Area bloco_;
  std::vector<TMoldeAparencia::Area> aprendido_;
};

}  // namespace

void LerAparenciaDoBloco(TExcelOle& pExcel, TExcelRangeVariant& pRange, int pColI, int pRowI, int pColF, int pRowF,
                         TMoldeAparencia* pMolde) {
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
  LeitorDeAparencia leitor(pRange, a);
  const bool peloMolde =
      pMolde && !pMolde->Areas.empty() && pMolde->Colunas == a.Colunas() && pMolde->Linhas >= a.Linhas();
  if (peloMolde) leitor.LerPeloMolde(*pMolde);
  else leitor.Ler(a, kTodas);
  if (pMolde && (!peloMolde || pMolde->Linhas == a.Linhas())) {
    pMolde->Areas = leitor.Aprendido();
    pMolde->Linhas = a.Linhas();
    pMolde->Colunas = a.Colunas();
  }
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
