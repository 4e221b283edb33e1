// Copies, comparisons, kind names and the not-found warning of the settings model.
#include <strings.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/tpSetup.h"
#include "framework/tpSetupCopias.h"
#include "framework/tpSetupInterno.h"
#include "platform/Alerts.h"

namespace {
// Indexed by TInfoTipo in InfoTipoToTexto and searched by TextoToInfoTipo, which casts the
// position found back to the type, so the order here must be that of the enum's values. An entry
// left out at the end would be a null pointer, which the table build below would read as a string.
const char* const kNomesTipos[kNumeroInfoTipos] = {
    "itError", "itReal", "itInteiro", "itTexto", "itTextoEscolha", "itEscolha", "itArquivo",
    "itAplicativo", "itEntradaObrigatoria", "itEntradaOpcional", "itEntradaCondicionada",
    "itEntradaVetorial", "itSaidaObrigatoria", "itSaidaOpcional", "itEspecial", "itEspecialSaida",
    "itEspecialPlus", "itEntradas", "itSaidas", "itNivel", "itSaidaGrafica", "itReadOnly"};

}  // namespace

TVetorStr setup_interno::Copia(const TVetorStr& v) {
  TVetorStr copia;
  CopiarVetorStr(copia, v);
  return copia;
}

// Each list is replaced by a fresh copy instead of being assigned, because assigned vectors can be
// handles on one shared list.
void CopiarPropriedadeSetup(TPropriedade& pDestino, const TPropriedade& pOrigem) {
  pDestino.ID = pOrigem.ID;
  pDestino.Descricao = pOrigem.Descricao;
  pDestino.ValorPadrao = setup_interno::Copia(pOrigem.ValorPadrao);
  pDestino.Opcoes = setup_interno::Copia(pOrigem.Opcoes);
  pDestino.Valor = setup_interno::Copia(pOrigem.Valor);
  pDestino.Tipo = pOrigem.Tipo;
}

// The new array takes the place of the old one whole: properties that pDestino held before are not
// merged in.
void CopiarVetorPropriedadeSetup(TVetorPropriedade& pDestino, const TVetorPropriedade& pOrigem) {
  TVetorPropriedade copia;  // built apart, so pDestino and pOrigem may be one array
  copia.SetLength(pOrigem.Length());
  for (int i = 0; i < pOrigem.Length(); ++i) CopiarPropriedadeSetup(copia[i], pOrigem[i]);
  pDestino = copia;
}

void CopiarRegra(TRegra& pDestino, const TRegra& pOrigem) {
  pDestino.Parametros = setup_interno::Copia(pOrigem.Parametros);
}

namespace {
// One counter per thread, so copying needs no lock; it only grows, and a measurement is the
// difference between two readings.
thread_local std::uint64_t itensCopiados = 0;
}  // namespace

std::uint64_t ItensCopiadosSetup() { return itensCopiados; }

// The rules are built apart before pDestino is touched, so an item may be copied onto itself.
void CopiarSetupItem(TSetupItem& pDestino, const TSetupItem& pOrigem) {
  ++itensCopiados;
  TVetorRegra regras;
  regras.SetLength(pOrigem.Regra.Length());
  for (int i = 0; i < pOrigem.Regra.Length(); ++i) CopiarRegra(regras[i], pOrigem.Regra[i]);
  pDestino.ID = pOrigem.ID;
  CopiarVetorPropriedadeSetup(pDestino.Propriedade, pOrigem.Propriedade);
  pDestino.Regra = regras;
}

// Goes through CopiarSetupItem for each element, so a list of 3 items adds 3 to itensCopiados.
void CopiarVetorSetupItem(TVetorSetupItem& pDestino, const TVetorSetupItem& pOrigem) {
  TVetorSetupItem copia;
  copia.SetLength(pOrigem.Length());
  for (int i = 0; i < pOrigem.Length(); ++i) CopiarSetupItem(copia[i], pOrigem[i]);
  pDestino = copia;
}

void CopiarSetupGlobal(TSetupGlobal& pDestino, const TSetupGlobal& pOrigem) {
  CopiarVetorSetupItem(pDestino.Item, pOrigem.Item);
}

// The copy is complete before v grows, so pPropriedade may itself be an element of v.
void AdicionarPropriedadeSetup(TVetorPropriedade& v, const TPropriedade& pPropriedade) {
  TPropriedade copia;
  CopiarPropriedadeSetup(copia, pPropriedade);
  v.Append(std::move(copia));
}

void AdicionarSetupItem(TVetorSetupItem& v, const TSetupItem& pItem) {
  TSetupItem copia;
  CopiarSetupItem(copia, pItem);
  v.Append(std::move(copia));
}

bool CompararPropriedade(const TPropriedade& a, const TPropriedade& b) {
  return a.ID == b.ID && a.Descricao == b.Descricao && CompararVetorStr(a.ValorPadrao, b.ValorPadrao) &&
         CompararVetorStr(a.Opcoes, b.Opcoes) && CompararVetorStr(a.Valor, b.Valor) && a.Tipo == b.Tipo;
}

bool CompararRegra(const TRegra& a, const TRegra& b) { return CompararVetorStr(a.Parametros, b.Parametros); }

// Order counts: two items with the same properties or rules in a different sequence are unequal.
// The lengths are compared first because the loops index b with a's range.
bool CompararSetupItem(const TSetupItem& a, const TSetupItem& b) {
  if (a.ID != b.ID || a.Propriedade.Length() != b.Propriedade.Length() ||
      a.Regra.Length() != b.Regra.Length())
    return false;
  for (int i = 0; i < a.Propriedade.Length(); ++i)
    if (!CompararPropriedade(a.Propriedade[i], b.Propriedade[i])) return false;
  for (int i = 0; i < a.Regra.Length(); ++i)
    if (!CompararRegra(a.Regra[i], b.Regra[i])) return false;
  return true;
}

bool CompararSetupGlobal(const TSetupGlobal& a, const TSetupGlobal& b) {
  if (a.Item.Length() != b.Item.Length()) return false;
  for (int i = 0; i < a.Item.Length(); ++i)
    if (!CompararSetupItem(a.Item[i], b.Item[i])) return false;
  return true;
}

// The key is shown as given: a plain ID from the look-ups, or "item/property" from
// TSetupGlobal::GetPropriedadeIndex.
void AlertarPropriedadeNaoEncontrada(std::string_view pChave) {
  platform::AlertRequest request;
  request.caption = "Propriedade não encontrada";
  request.text = "Propriedade não encontrada: " + std::string(pChave);
  request.kind = platform::AlertKind::Warning;
  platform::ShowAlert(request);
}

// A value at or past kNumeroInfoTipos is written as "itError" instead of reading beyond the table.
std::string InfoTipoToTexto(TInfoTipo pTipo) {
  return pTipo < kNumeroInfoTipos ? kNomesTipos[pTipo] : kNomesTipos[itError];
}

// Tries an exact match first, then one that ignores case. Unknown text gives itError, the same
// result as the text "itError".
TInfoTipo TextoToInfoTipo(std::string_view pTexto) {
  // The stored form writes the names as they stand: those are found among the few names of the
  // text's length (at most three share one), without a walk through all of them (a large study
  // reads a type per setting, and its commonest comes last).
  constexpr std::size_t kMaisLongo = 32, kPorTamanho = 4;
  // Row n of indices lists the positions of the names n letters long. Row 7 holds 0, 3 and 19, for
  // itError, itTexto and itNivel, and then -1.
  struct TPorTamanho {
    std::array<std::string_view, kNumeroInfoTipos> nomes;
    std::array<std::array<std::int8_t, kPorTamanho>, kMaisLongo> indices;
  };
  // Built once, on the first call; the language makes that initialisation safe between threads.
  static const TPorTamanho porTamanho = [] {
    TPorTamanho tabela;
    // Free slots need -1, since 0 is a real position, that of itError.
    for (auto& nomes : tabela.indices) nomes.fill(-1);
    for (int i = 0; i < kNumeroInfoTipos; ++i) {
      tabela.nomes[i] = kNomesTipos[i];
      // The length is used as the row number, so every name must be shorter than kMaisLongo.
      auto& nomes = tabela.indices[tabela.nomes[i].size()];
      // Takes the first free slot of the row. A row has room for kPorTamanho names, so that
      // constant must grow before a fifth name of one length is added.
      std::size_t k = 0;
      while (nomes[k] >= 0) ++k;
      nomes[k] = static_cast<std::int8_t>(i);
    }
    return tabela;
  }();
  // Guards the row index; a longer text falls through to the walk below.
  if (pTexto.size() < kMaisLongo)
    for (const std::int8_t i : porTamanho.indices[pTexto.size()]) {
      // Slots fill from the left, so the first -1 ends the row. Empty text stops here too, as row
      // 0 has no names, and back() is never called on an empty view.
      if (i < 0) break;
      // The names of a length mostly end apart: the last letter is compared before the whole.
      if (pTexto.back() == porTamanho.nomes[i].back() && pTexto == porTamanho.nomes[i]) return static_cast<TInfoTipo>(i);
    }
  // Finds names written in another case, such as "ITREAL" for itReal. The sizes must agree first:
  // that rules out prefixes and keeps strncasecmp inside pTexto, which need not end in a zero
  // byte.
  for (int i = 0; i < kNumeroInfoTipos; ++i) {
    std::string_view nome = kNomesTipos[i];
    if (nome.size() == pTexto.size() && ::strncasecmp(nome.data(), pTexto.data(), nome.size()) == 0)
      return static_cast<TInfoTipo>(i);
  }
  return itError;
}
