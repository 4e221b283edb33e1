// TAreaGrafica: the content text, the data values of series, pie parts, bars and limit lines as
// four tagged blocks, read back into the items that exist (the settings create the items first).
//
// The reader knows a block by its closing line alone, so blocks come in any order; a block
// without its closing line is not read. Within a block each "</Record>" line ends a record,
// applied to the next item; records beyond the last item are ignored, items beyond the last
// record keep their data, and a record left open at the end of its block is not applied.
#include "charts/engine/clAreaGrafica.h"

#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"

namespace {

const char* const kTagSeries = "Series = ";
const char* const kTagPartes = "Partes = ";
const char* const kTagBarras = "Barras = ";
const char* const kTagLimites = "Limites = ";
const char* const kTagRecord = "Record";

enum Bloco { kNenhum = 0, kSeries = 1, kPartes = 2, kBarras = 3, kLimites = 4 };

TVetorStr Record(const TVetorStr& pValores) { return EnvolverTag(pValores, kTagRecord); }

void Adicionar(TVetorStr& pDestino, const TVetorStr& pLinhas) {
  for (const std::string& linha : pLinhas) pDestino.Append(linha);
}

// The value lines of each whole record of a block, in order.
std::vector<TVetorStr> Records(const TVetorStr& pBloco) {
  std::vector<TVetorStr> records;
  TVetorStr buffer;
  for (const std::string& linha : pBloco) {
    buffer.Append(linha);
    if (Trim(linha) != "</Record>") continue;
    records.push_back(RemoverTagExterna(buffer));
    buffer = {};
  }
  return records;
}

// Applies record k to item k of the array, for the items and records that both exist.
template <class T, class F>
void AplicarRecords(TArray<T>& pItens, const TVetorStr& pBloco, F pAplicar) {
  const std::vector<TVetorStr> records = Records(pBloco);
  const int comuns = std::min(pItens.Length(), static_cast<int>(records.size()));
  for (int k = 0; k < comuns; ++k) pAplicar(pItens[k], records[static_cast<std::size_t>(k)]);
}

}  // namespace

TVetorStr TAreaGrafica::ExportarConteudo() const {
  TVetorStr linhas;
  Adicionar(linhas, EnvolverTag(ExportarSeries(), kTagSeries));
  Adicionar(linhas, EnvolverTag(ExportarPartes(), kTagPartes));
  Adicionar(linhas, EnvolverTag(ExportarBarras(), kTagBarras));
  Adicionar(linhas, EnvolverTag(ExportarLimites(), kTagLimites));
  return linhas;
}

TVetorStr TAreaGrafica::ExportarSeries() const {
  TVetorStr linhas;
  for (const TSerie& serie : Serie) {
    TVetorStr cubo;
    CuboToVetorStr(cubo, serie.Valores);
    Adicionar(linhas, Record(cubo));
  }
  return linhas;
}

TVetorStr TAreaGrafica::ExportarPartes() const {
  TVetorStr linhas;
  for (const TParte& parte : Parte) Adicionar(linhas, Record({FloatToTexto(parte.Valor)}));
  return linhas;
}

TVetorStr TAreaGrafica::ExportarBarras() const {
  TVetorStr linhas;
  for (const TBarra& barra : Barra) {
    TVetorStr valores;
    for (double v : barra.Valores) valores.Append(FloatToTexto(v));
    Adicionar(linhas, Record(valores));
  }
  return linhas;
}

TVetorStr TAreaGrafica::ExportarLimites() const {
  TVetorStr linhas;
  for (const TLimite& limite : Limite) Adicionar(linhas, Record({FloatToTexto(limite.Valor)}));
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

void TAreaGrafica::ImportarConteudo(const TVetorStr& pDados) {
  TVetorStr buffer;
  for (const std::string& linha : pDados) {
    buffer.Append(linha);
    const int bloco = IdentificarBlocoConteudo(linha);
    if (bloco == kNenhum) continue;
    const TVetorStr interno = RemoverTagExterna(buffer);
    switch (bloco) {
      case kSeries: ImportarSeries(interno); break;
      case kPartes: ImportarPartes(interno); break;
      case kBarras: ImportarBarras(interno); break;
      case kLimites: ImportarLimites(interno); break;
    }
    buffer = {};
  }
}

void TAreaGrafica::ImportarSeries(const TVetorStr& pDados) {
  AplicarRecords(Serie, pDados, [](TSerie& serie, const TVetorStr& valores) { VetorStrToCubo(serie.Valores, valores); });
  AtualizarDados();
}

void TAreaGrafica::ImportarPartes(const TVetorStr& pDados) {
  AplicarRecords(Parte, pDados, [](TParte& parte, const TVetorStr& valores) {
    if (!valores.Empty()) parte.Valor = TextoToFloat(valores[0]);
  });
}

void TAreaGrafica::ImportarBarras(const TVetorStr& pDados) {
  AplicarRecords(Barra, pDados, [](TBarra& barra, const TVetorStr& valores) {
    TVetor lidos;
    for (const std::string& v : valores) lidos.Append(TextoToFloat(v));
    barra.Valores = lidos;
  });
}

void TAreaGrafica::ImportarLimites(const TVetorStr& pDados) {
  AplicarRecords(Limite, pDados, [](TLimite& limite, const TVetorStr& valores) {
    if (!valores.Empty()) limite.Valor = TextoToFloat(valores[0]);
  });
}
