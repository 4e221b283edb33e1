/*
 * Converts iteration records to lines of project text and back, with a cube of strings as the
 * intermediate form when reading. Writing frames each cell, row and matrix with brace lines and
 * wraps each record in a tag. Reading finds the tag pairs first, then parses the matrices between
 * them by position. Both directions depend on the cell protection, which keeps user text from
 * being taken for a brace or tag line.
 */
#include "monitors/core/tpTaskJournal.h"

#include <string_view>

#include "framework/clPropriedades.h"

namespace {

constexpr std::string_view kMarcaInvisivel = "\xE2\x81\xA0";  // U+2060 WORD JOINER
constexpr std::string_view kTagRecord = "Record";

// Strips every leading joiner, not just one, so a cell that already carries some is still judged
// by the text behind them.
std::string_view SemMarcas(std::string_view t) {
  while (t.substr(0, kMarcaInvisivel.size()) == kMarcaInvisivel) t.remove_prefix(kMarcaInvisivel.size());
  return t;
}

// A line that the string-cube text, the tag blocks or the project's sections read as structure.
bool IsLinhaEstrutura(std::string_view t) {
  if (t == "{" || t == "}" || t == "{{" || t == "}}" || t == "}}}") return true;
  // The length test keeps a lone "<" or ">" from counting as a tag. "<>" does count, while "<a> b"
  // does not because it ends in "b".
  return t.size() >= 2 && t.front() == '<' && t.back() == '>';
}

void AdicionarLinha(TVetorStr& v, std::string_view t) { v.Append(std::string(t)); }

void AdicionarMatriz(TVetorStr& v, const TMatrizStr& m) {
  AdicionarLinha(v, "{{");
  for (const TVetorStr& linha : m) {
    AdicionarLinha(v, "{");
    // Only cells are protected; the brace lines around them must stay bare for the reader to see
    // them. An empty cell becomes an empty line.
    for (const std::string& celula : linha) v.Append(ProtegerLinhaLog(celula));
    AdicionarLinha(v, "}");
  }
  AdicionarLinha(v, "}}");
}

// Reads matrices "{{" rows "}}" one after another; a row is "{" cells "}". A matrix or row cut
// off by the end of the lines keeps what it read.
TCuboStr LerMatrizes(const TVetorStr& pLinhas, int nInicio, int nFim) {
  TCuboStr cubo;
  // The two pointers are the parser's state: both null outside a matrix, matriz alone between
  // rows, both set inside a row. An array grows only while no pointer into it is in use, so
  // neither is left dangling.
  TMatrizStr* matriz = nullptr;
  TVetorStr* linha = nullptr;
  for (int i = nInicio; i < nFim; ++i) {
    const std::string& t = pLinhas[i];
    if (matriz == nullptr) {
      if (t == "{{") {
        cubo.Append(TMatrizStr());
        matriz = &cubo.Last();
      }
    } else if (linha == nullptr) {
      if (t == "{") {
        matriz->Append(TVetorStr());
        linha = &matriz->Last();
      } else if (t == "}}") {
        matriz = nullptr;
      }
    } else if (t == "}") {
      linha = nullptr;
    } else {
      // Inside a row every line except "}" is a cell, even an empty one or a bare "{{".
      linha->Append(RestaurarLinhaLog(t));
    }
  }
  return cubo;
}

}  // namespace

std::string ProtegerLinhaLog(const std::string& pTexto) {
  // Text that already starts with joiners before a structure line gets one more. "{" is written
  // with one joiner and "{" behind one joiner is written with two, so removing exactly one on
  // reading restores either.
  if (!IsLinhaEstrutura(SemMarcas(pTexto))) return pTexto;
  return std::string(kMarcaInvisivel) + pTexto;
}

std::string RestaurarLinhaLog(const std::string& pTexto) {
  std::string_view t = pTexto;
  // A joiner in front of ordinary text, such as "abc", was not added by ProtegerLinhaLog and
  // therefore stays.
  if (t.substr(0, kMarcaInvisivel.size()) != kMarcaInvisivel || !IsLinhaEstrutura(SemMarcas(t))) return pTexto;
  return pTexto.substr(kMarcaInvisivel.size());
}

void CopiarDadosIteracao(TDadosIteracao& pDestino, const TDadosIteracao& pOrigem) {
  CopiarMatrizStr(pDestino.Informacoes, pOrigem.Informacoes);
  CopiarVetorStr(pDestino.PontosLabel, pOrigem.PontosLabel);
  CopiarVetorStr(pDestino.PontosID, pOrigem.PontosID);
}

void AdicionarDadosIteracao(TVetorDadosIteracao& v, const TDadosIteracao& pDados) {
  // The copy is finished before v grows, so pDados may itself be an element of v.
  TDadosIteracao copia;
  CopiarDadosIteracao(copia, pDados);
  v.Append(std::move(copia));
}

void LimparVetorDadosIteracao(TVetorDadosIteracao& v) { v = TVetorDadosIteracao(); }

void LimparDadosIteracao(TDadosIteracao& pDados) { pDados = TDadosIteracao(); }

void DadosIteracaoToCuboStr(TCuboStr& c, const TDadosIteracao& pDados) {
  TCuboStr cubo;
  TMatrizStr informacoes;
  CopiarMatrizStr(informacoes, pDados.Informacoes);
  TVetorStr labels, ids;
  CopiarVetorStr(labels, pDados.PontosLabel);
  CopiarVetorStr(ids, pDados.PontosID);
  cubo.Append(std::move(informacoes));
  // Labels and IDs each take a matrix of one row, present even when the list is empty, so the IDs
  // are always the third matrix.
  cubo.Append(TMatrizStr{std::move(labels)});
  cubo.Append(TMatrizStr{std::move(ids)});
  c = std::move(cubo);
}

void CuboStrToDadosIteracao(TDadosIteracao& pDados, const TCuboStr& c) {
  TDadosIteracao dados;
  if (c.Length() > 0) CopiarMatrizStr(dados.Informacoes, c[0]);
  // Both lengths are checked because a matrix may be missing or have no rows. Only the first row
  // is read; further rows are ignored.
  if (c.Length() > 1 && c[1].Length() > 0) CopiarVetorStr(dados.PontosLabel, c[1][0]);
  if (c.Length() > 2 && c[2].Length() > 0) CopiarVetorStr(dados.PontosID, c[2][0]);
  pDados = std::move(dados);
}

void DadosIteracaoToVetorStr(TVetorStr& v, const TDadosIteracao& pDados) {
  TVetorStr linhas;
  // The order of these three calls is the format, since reading goes by position. One information
  // row with two cells and no points gives 6 + 4 + 4 = 14 lines.
  AdicionarMatriz(linhas, pDados.Informacoes);
  AdicionarMatriz(linhas, TMatrizStr{pDados.PontosLabel});
  AdicionarMatriz(linhas, TMatrizStr{pDados.PontosID});
  v = std::move(linhas);
}

void VetorStrToDadosIteracao(TDadosIteracao& pDados, const TVetorStr& pLinhas) {
  CuboStrToDadosIteracao(pDados, LerMatrizes(pLinhas, 0, pLinhas.Length()));
}

void VetorDadosIteracaoToVetorStr(TVetorStr& v, const TVetorDadosIteracao& pVetor) {
  TVetorStr linhas;
  for (const TDadosIteracao& dados : pVetor) {
    TVetorStr registro;
    DadosIteracaoToVetorStr(registro, dados);
    for (const std::string& t : EnvolverTag(registro, kTagRecord)) linhas.Append(t);
  }
  v = std::move(linhas);
}

void VetorStrToVetorDadosIteracao(TVetorDadosIteracao& v, const TVetorStr& pLinhas) {
  const std::string abre = "<" + std::string(kTagRecord) + ">";
  const std::string fecha = "</" + std::string(kTagRecord) + ">";
  TVetorDadosIteracao lidos;
  int inicio = -1;
  int profundidade = 0;
  for (int i = 0; i < pLinhas.Length(); ++i) {
    const std::string& t = pLinhas[i];
    if (t == abre) {
      // Only the outermost opening tag sets the start. A cell holding the text "<Record>" cannot
      // match, because it was written with a joiner.
      if (profundidade++ == 0) inicio = i;
    } else if (t == fecha && profundidade > 0 && --profundidade == 0) {
      TDadosIteracao dados;
      CuboStrToDadosIteracao(dados, LerMatrizes(pLinhas, inicio + 1, i));
      lidos.Append(std::move(dados));
    }
  }
  // Replaces whatever v held, so input without a complete block leaves it empty.
  v = std::move(lidos);
}
