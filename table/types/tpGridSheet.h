#pragma once
// The vocabulary of the data table, passed across the table's contract by every client: the
// column kinds, alignment, filter and width-mode enumerations, the column, cell, item and sort
// state records, and the deep-copy, append and remove routines over arrays of them.
//
// Field order and enumeration order are part of the contract (record text and ranking use the
// ordinals). Records share their arrays when assigned, as every container does: a table stores
// only deep copies made by the routines below.
//
// The column of an item's cell: with an ID column (always column 0) the cell of column c is
// Valores[c - 1], without it Valores[c]; the ID column has no cell (its text is the item's ID).

#include <cstdint>
#include <string>

#include "framework/Rtti.h"
#include "framework/tpMatrix.h"
#include "platform/Colors.h"

namespace tpGridSheet {

enum TGridSheetTipo : std::uint8_t {
  tpTab_ID,       // the item ID
  tpTab_Numero,   // a real number
  tpTab_Inteiro,  // an integer
  tpTab_Texto,    // free text
  tpTab_Boolean,  // a check box
  tpTab_Escolha   // one of the column's options
};

enum TAlinhamento : std::uint8_t { alCentro, alEsquerda, alDireita };

// Every criterion but ftNoFiltro hides the items whose cell satisfies it.
enum TFiltro : std::uint8_t { ftNoFiltro, ftIgual, ftDiferente, ftMenor, ftMenorIgual, ftMaior, ftMaiorIgual };

// How a column's width is found: imposed, the title's, or the larger of title and cells.
enum TcolTipoLargura : std::uint8_t { cltValor, cltAutoTitulo, cltAutoGeral };

struct TColuna {
  std::string ID;                    // exact, case-sensitive identifier
  std::int32_t LarguraItens = 0;     // widest measured cell, pixels
  std::int32_t Xi = 0;               // left edge in content coordinates (-5 when not shown)
  std::int32_t Xf = 0;               // right edge in content coordinates (-5 when not shown)
  std::int32_t Precisao = 0;         // decimals shown by a number column
  std::string Texto;                 // title of row 0
  TGridSheetTipo Tipo = tpTab_ID;
  TVetorStr Opcoes;                  // options of a choice column
  TVetorStr PlotOpcoes;              // texts cycled in title row 1
  TAlinhamento Alinhamento = alCentro;
  std::int32_t PlotOpcaoAtual = 0;   // index into PlotOpcoes
  bool Editavel = false;
  bool Filtravel = false;
  bool Secundaria = false;           // shown only while the table shows secondary columns
  bool Ocultavel = false;            // the user may hide it
  bool Ocultada = false;
  TcolTipoLargura TipoLargura = cltValor;
  platform::TColor CorFundo = 0;     // not painted when equal to the table's background
  std::int32_t LarguraImposta = 0;   // width in mode cltValor
  std::int32_t LarguraTitulo = 0;    // measured width of the title texts
};

// One cell: its text (whatever the column kind) and the error mark.
struct TTabValor {
  std::string Valor;
  bool Erro = false;
};

using TArrayTabValor = TArray<TTabValor>;

// One row.
struct TItem {
  std::int32_t ID = 0;
  TArrayTabValor Valores;    // one cell per value column
  std::int32_t Yi = 0;       // top and bottom in content coordinates
  std::int32_t Yf = 0;
  bool Selecionado = false;
  bool Oculto = false;       // hidden by a filter
  bool Ativo = false;        // inactive items are greyed and not editable
};

// The sort state: the key column (-1 for none) and the direction.
struct TTabIndexador {
  std::int32_t Coluna = 0;
  bool Crescente = false;
};

using TArrayItem = TArray<TItem>;
using TArrayColuna = TArray<TColuna>;

// Deep copies and conversions of cells.
TTabValor CopiarTabValor(const TTabValor& pValor);
TArrayTabValor CopiarArrayTabValor(const TArrayTabValor& pValores);
TVetorStr TabValorToVetorStr(const TArrayTabValor& pValores);
TArrayTabValor VetorStrToTabValor(const TVetorStr& pTextos);  // every Erro false
void AdicionarTabValorToVetorStr(TVetorStr& v, const TArrayTabValor& pValores);
void AdicionarTabValorToMatrizStr(TMatrizStr& m, const TArrayTabValor& pValores);  // one new row

// Items: copies share nothing with their source.
TItem CopiarRegistroItem(const TItem& pItem);
TArrayItem CopiarArrayItem(const TArrayItem& pItens);
void AdicionarItemToArray(TArrayItem& pItens, const TItem& pItem);
// The array rebuilt without element nIndice; an index outside it leaves every element.
void RemoverItemArray(TArrayItem& pItens, int nIndice);

// Columns: copies share neither option vector with their source.
TColuna CopiarRegistroColuna(const TColuna& pColuna);
TArrayColuna CopiarArrayColuna(const TArrayColuna& pColunas);
void AdicionarColunaToArray(TArrayColuna& pColunas, const TColuna& pColuna);
void AdicionarArrayColunaToArray(TArrayColuna& pColunas, const TArrayColuna& pOutras);
void RemoverColunaArray(TArrayColuna& pColunas, int nIndice);

bool IsIndiceValidoItem(int n, const TArrayItem& pItens);
bool IsIndiceValidoColuna(int n, const TArrayColuna& pColunas);

// Type descriptions, registered by name ("tpGridSheet.TColuna", ...) for record text.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TGridSheetTipo>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TAlinhamento>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TFiltro>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TcolTipoLargura>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TColuna>);

}  // namespace tpGridSheet
