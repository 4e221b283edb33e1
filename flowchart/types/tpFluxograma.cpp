/*
 * Copies, edits and compares the undo snapshots of a flowchart, and turns names into enumeration
 * values. The list edits first ask how many handles share the list: a list held by one handle is
 * edited in place, a shared one is rebuilt aside and only the caller's handle moves to the new
 * list. The text conversions all go through one lookup, whose answer is a position in a table of
 * names.
 */
#include "flowchart/types/tpFluxograma.h"

#include <algorithm>
#include <array>
#include <cctype>

// Copies part by part through each part's own routine, so a field added to THistoricoAcao has to
// be added here and in CompararHistoricoAcao, or copies would lose it unnoticed.
void CopiarHistoricoAcao(THistoricoAcao& pDestino, const THistoricoAcao& pOrigem) {
  CopiarSetupGlobal(pDestino.ControlesAdv, pOrigem.ControlesAdv);
  CopiarVetorControle(pDestino.Controles, pOrigem.Controles);
  CopiarVetorLigacao(pDestino.Ligacoes, pOrigem.Ligacoes);
}

void CopiarVetorHistoricoAcao(TVetorHistoricoAcao& pDestino, const TVetorHistoricoAcao& pOrigem) {
  // Built aside and moved in at the end, so the copy comes out right even when pDestino and
  // pOrigem are the same list.
  TVetorHistoricoAcao copia;
  copia.SetLength(pOrigem.Length());
  for (int i = 0; i < pOrigem.Length(); ++i) CopiarHistoricoAcao(copia[i], pOrigem[i]);
  pDestino = std::move(copia);
}

void AdicionarHistoricoAcao(TVetorHistoricoAcao& pLista, const THistoricoAcao& pHistorico) {
  THistoricoAcao copia;
  CopiarHistoricoAcao(copia, pHistorico);
  pLista.Append(std::move(copia));
}

// A list that no other handle shares keeps its snapshots in place: only the snapshot inserted is
// copied, so a change in a large flowchart does not copy every snapshot of the undo stack again.
// A shared list is rebuilt of copies, so that the lists see none of each other's snapshots.
void InserirHistoricoAcao(TVetorHistoricoAcao& pLista, const THistoricoAcao& pHistorico, int nIndice) {
  if (nIndice > pLista.High()) {
    AdicionarHistoricoAcao(pLista, pHistorico);
    return;
  }
  if (nIndice >= 0 && pLista.RefCount() == 1) {
    THistoricoAcao copia;
    CopiarHistoricoAcao(copia, pHistorico);
    pLista.Insert(nIndice, std::move(copia));
    return;
  }
  // A negative index also ends here: no i equals it, so the list is rebuilt without pHistorico.
  TVetorHistoricoAcao nova;
  for (int i = 0; i < pLista.Length(); ++i) {
    // Index 1 in A, B, C gives A, pHistorico, B, C.
    if (i == nIndice) AdicionarHistoricoAcao(nova, pHistorico);
    AdicionarHistoricoAcao(nova, pLista[i]);
  }
  pLista = std::move(nova);
}

void InserirHistoricoAcao(TVetorHistoricoAcao& pLista, THistoricoAcao&& pHistorico, int nIndice) {
  // The copying overload deals with these cases, and the caller's snapshot is then left unmoved.
  if (nIndice < 0 || pLista.RefCount() > 1) {
    InserirHistoricoAcao(pLista, static_cast<const THistoricoAcao&>(pHistorico), nIndice);
    return;
  }
  // An index past the end is held to the length: 9 in a list of three inserts at 3, after the
  // last.
  pLista.Insert(std::min(nIndice, pLista.Length()), std::move(pHistorico));
}

void RemoverHistoricoAcao(TVetorHistoricoAcao& pLista, int nIndice) {
  if (nIndice < 0 || nIndice >= pLista.Length()) return;
  if (pLista.RefCount() == 1) {
    pLista.Delete(nIndice);
    return;
  }
  // The other holders of the shared list still see the removed snapshot.
  TVetorHistoricoAcao resto;
  for (int i = 0; i < pLista.Length(); ++i)
    if (i != nIndice) AdicionarHistoricoAcao(resto, pLista[i]);
  pLista = std::move(resto);
}

bool CompararHistoricoAcao(const THistoricoAcao& a, const THistoricoAcao& b) {
  return CompararSetupGlobal(a.ControlesAdv, b.ControlesAdv) && CompararVetorControle(a.Controles, b.Controles) &&
         CompararVetorLigacao(a.Ligacoes, b.Ligacoes);
}

namespace {

bool MesmoNome(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for a negative char, hence the casts.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The ordinal of the name among pNomes, or 255 when none matches.
template <std::size_t N>
std::uint8_t Ordinal(std::string_view pTexto, const std::array<std::string_view, N>& pNomes) {
  if (pTexto.empty() || pTexto.size() > 255) return kForaDaEnumeracao;
  for (std::size_t i = 0; i < N; ++i)
    if (MesmoNome(pTexto, pNomes[i])) return static_cast<std::uint8_t>(i);
  return kForaDaEnumeracao;
}

// The position in each table becomes the enumeration's value ("ntEntrada" gives 2), so the order
// must follow the enumerators.
constexpr std::array<std::string_view, 4> kNoTipo{"ntInativo", "ntGeral", "ntEntrada", "ntSaida"};
constexpr std::array<std::string_view, 3> kDirecao{"ligHorizontal", "ligVertical", "ligAmbas"};
constexpr std::array<std::string_view, 4> kNoPos{"poSuperior", "poDireita", "poInferior", "poEsquerda"};
constexpr std::array<std::string_view, 2> kNoEstilo{"neMultiplo", "neUnica"};

}  // namespace

TNoTipo TextoToNoTipo(std::string_view pTexto) { return TNoTipo(Ordinal(pTexto, kNoTipo)); }
TDirecao TextoToDirecao(std::string_view pTexto) { return TDirecao(Ordinal(pTexto, kDirecao)); }
TNoPos TextoToNoPos(std::string_view pTexto) { return TNoPos(Ordinal(pTexto, kNoPos)); }
TNoEstilo TextoToNoEstilo(std::string_view pTexto) { return TNoEstilo(Ordinal(pTexto, kNoEstilo)); }

void AdicionarInfoTipo(TVetorInfoTipo& pLista, TInfoTipo pTipo) { pLista.Append(pTipo); }

void CopiarVetorInfoTipo(TVetorInfoTipo& pDestino, const TVetorInfoTipo& pOrigem) { pDestino = pOrigem.Clone(); }
