// TAreaGrafica: the content text, the data values of series, pie parts, bars and limit lines as
// four tagged blocks, read back into the items that exist (the settings create the items first).
//
// The reader knows a block by its closing line alone, so blocks come in any order; a block
// without its closing line is not read. Within a block each "</Record>" line ends a record,
// applied to the next item; records beyond the last item are ignored, items beyond the last
// record keep their data, and a record left open at the end of its block is not applied. A series
// record that would read into more values than it has lines is not applied either (see
// ExcedeLinhas).
#include "charts/engine/clAreaGrafica.h"

#include <algorithm>
#include <string>

#include "framework/clRegional.h"
#include "framework/unitStrings.h"

namespace {

const char* const kTagSeries = "Series = ";
const char* const kTagPartes = "Partes = ";
const char* const kTagBarras = "Barras = ";
const char* const kTagLimites = "Limites = ";
const char* const kFechaRecord = "</Record>";

enum Bloco { kNenhum = 0, kSeries = 1, kPartes = 2, kBarras = 3, kLimites = 4 };

// Moves the lines of a text made for the purpose to the end of another.
void Mover(TVetorStr& pDestino, TVetorStr pLinhas) {
  for (std::string& linha : pLinhas) pDestino.Append(std::move(linha));
}

// The record tag around value lines, appended to pDestino.
void AdicionarRecord(TVetorStr& pDestino, TVetorStr pValores) {
  pDestino.Append("<Record>");
  Mover(pDestino, std::move(pValores));
  pDestino.Append(kFechaRecord);
}

// The block tag around the records, appended to pDestino.
void AdicionarBloco(TVetorStr& pDestino, const char* pTag, TVetorStr pRecords) {
  pDestino.Append("<" + std::string(pTag) + ">");
  Mover(pDestino, std::move(pRecords));
  pDestino.Append("</" + std::string(pTag) + ">");
}

// Whether the series text of lines pInicio to pFim - 1 would read (LinhasToCubo) into more values
// than it has lines. A text a chart writes never does: each value has a line of its own and each
// row and matrix is closed once. A damaged one can: the reader keeps the current row (or matrix)
// after its closing line, so a row closed again and again without being opened is appended again
// each time, grown by the value lines since, and a few hundred kilobytes of such text would read
// into gigabytes of values (the square of its lines). Counts the values the reader's cube and
// current matrix hold as it goes, and stops as soon as they outnumber the lines.
bool ExcedeLinhas(const TVetorStr& pLinhas, int pInicio, int pFim) {
  const long long limite = pFim - pInicio;
  long long linha = 0, matriz = 0, cubo = 0;
  bool matrizNoCubo = false;  // the current matrix is the cube's last, not a copy of its own
  for (int i = pInicio; i < pFim; ++i) {
    const std::string& texto = pLinhas[i];
    if (texto == "{{") {
      matriz = 0;
      matrizNoCubo = false;
    } else if (texto == "}}") {
      cubo += matriz;
      matrizNoCubo = true;
    } else if (texto == "{") {
      linha = 0;
    } else if (texto == "}") {
      matriz += linha;
      matrizNoCubo = false;
    } else {
      ++linha;
    }
    if (cubo + (matrizNoCubo ? 0 : matriz) > limite) return true;
  }
  return false;
}

bool FechaRecord(const std::string& pLinha) {
  return pLinha.find(kFechaRecord) != std::string::npos && Trim(pLinha) == kFechaRecord;
}

// Applies the value lines of each whole record of the block (lines pInicio to pFim - 1) to the
// item of the same number, for the items and records that both exist. A record is its lines up
// to a "</Record>" line, less its first and its last line; pAplicar gets the item and the
// record's value lines as a range of pLinhas (first, one past the last), read where they lie.
template <class T, class F>
void AplicarRecords(TArray<T>& pItens, const TVetorStr& pLinhas, int pInicio, int pFim, F pAplicar) {
  int item = 0, inicioRecord = pInicio;
  for (int i = pInicio; i < pFim && item < pItens.Length(); ++i) {
    if (!FechaRecord(pLinhas[i])) continue;
    pAplicar(pItens[item++], inicioRecord + 1, std::max(inicioRecord + 1, i));
    inicioRecord = i + 1;
  }
}

}  // namespace

TVetorStr TAreaGrafica::ExportarConteudo() const {
  TVetorStr linhas;
  AcrescentarSeries(linhas);
  AdicionarBloco(linhas, kTagPartes, ExportarPartes());
  AdicionarBloco(linhas, kTagBarras, ExportarBarras());
  AdicionarBloco(linhas, kTagLimites, ExportarLimites());
  return linhas;
}

// A chart of a large plan holds millions of value lines (some twenty a design): they are written
// once, straight into the content text sized for them, rather than built in a list of their own
// and moved on from list to list.
void TAreaGrafica::AcrescentarSeries(TVetorStr& pLinhas) const {
  int total = pLinhas.Length() + 2;
  for (const TSerie& serie : Serie) total += 2 + LinhasDoCubo(serie.Valores);
  pLinhas.Reserve(total);
  pLinhas.Append("<" + std::string(kTagSeries) + ">");
  for (const TSerie& serie : Serie) {
    pLinhas.Append("<Record>");
    AcrescentarCubo(pLinhas, serie.Valores);
    pLinhas.Append(kFechaRecord);
  }
  pLinhas.Append("</" + std::string(kTagSeries) + ">");
}

TVetorStr TAreaGrafica::ExportarPartes() const {
  TVetorStr linhas;
  for (const TParte& parte : Parte) AdicionarRecord(linhas, {FloatToTexto(parte.Valor)});
  return linhas;
}

TVetorStr TAreaGrafica::ExportarBarras() const {
  TVetorStr linhas;
  for (const TBarra& barra : Barra) {
    TVetorStr valores;
    for (double v : barra.Valores) valores.Append(FloatToTexto(v));
    AdicionarRecord(linhas, std::move(valores));
  }
  return linhas;
}

TVetorStr TAreaGrafica::ExportarLimites() const {
  TVetorStr linhas;
  for (const TLimite& limite : Limite) AdicionarRecord(linhas, {FloatToTexto(limite.Valor)});
  return linhas;
}

int TAreaGrafica::IdentificarBlocoConteudo(const std::string& pLinha) {
  const std::string_view linha(pLinha);
  if (linha.substr(0, 10) == "</Series =") return kSeries;
  if (linha.substr(0, 10) == "</Partes =") return kPartes;
  if (linha.substr(0, 10) == "</Barras =") return kBarras;
  if (linha.substr(0, 11) == "</Limites =") return kLimites;
  return kNenhum;
}

// The lines since the last block's end form the next block: on its closing line, everything
// between its first line (taken for the opening line) and the closing line is the block's
// inside.
void TAreaGrafica::ImportarConteudo(const TVetorStr& pDados) {
  int inicioBloco = 0;
  for (int i = 0; i < pDados.Length(); ++i) {
    const int bloco = IdentificarBlocoConteudo(pDados[i]);
    if (bloco == kNenhum) continue;
    const int inicio = std::min(inicioBloco + 1, i);
    switch (bloco) {
      case kSeries: ImportarSeries(pDados, inicio, i); break;
      case kPartes: ImportarPartes(pDados, inicio, i); break;
      case kBarras: ImportarBarras(pDados, inicio, i); break;
      case kLimites: ImportarLimites(pDados, inicio, i); break;
    }
    inicioBloco = i + 1;
  }
}

void TAreaGrafica::ImportarSeries(const TVetorStr& pLinhas, int pInicio, int pFim) {
  AplicarRecords(Serie, pLinhas, pInicio, pFim,
                 [&pLinhas](TSerie& serie, int inicio, int fim) {
                   if (!ExcedeLinhas(pLinhas, inicio, fim)) LinhasToCubo(serie.Valores, pLinhas, inicio, fim);
                 });
  AtualizarDados();
}

void TAreaGrafica::ImportarPartes(const TVetorStr& pLinhas, int pInicio, int pFim) {
  AplicarRecords(Parte, pLinhas, pInicio, pFim, [&pLinhas](TParte& parte, int inicio, int fim) {
    if (fim > inicio) parte.Valor = TextoToFloat(pLinhas[inicio]);
  });
}

void TAreaGrafica::ImportarBarras(const TVetorStr& pLinhas, int pInicio, int pFim) {
  AplicarRecords(Barra, pLinhas, pInicio, pFim, [&pLinhas](TBarra& barra, int inicio, int fim) {
    TVetor lidos;
    for (int i = inicio; i < fim; ++i) lidos.Append(TextoToFloat(pLinhas[i]));
    barra.Valores = lidos;
  });
}

void TAreaGrafica::ImportarLimites(const TVetorStr& pLinhas, int pInicio, int pFim) {
  AplicarRecords(Limite, pLinhas, pInicio, pFim, [&pLinhas](TLimite& limite, int inicio, int fim) {
    if (fim > inicio) limite.Valor = TextoToFloat(pLinhas[inicio]);
  });
}
