/*
 * Keeps two lists in step: the property templates and, at the same index, the loader that holds
 * each type's library. Registration comes first, because a question about a tool looks up its ID
 * in the templates and uses the index found to reach the loader. Loading is a side effect of
 * registering one particular property, so the order in which properties are registered matters.
 * Questions that carry an item number first turn it into a tool ID through the diagram's data. A
 * type not found and a library not loaded take the same route, a null plug-in pointer, which each
 * question turns into its own default.
 */
#include "diagram/NodeCanvas/clTiposAdvWithDll.h"

#include "framework/unitSistema.h"
#include "platform/Paths.h"

namespace NodeCanvas {

TTiposAdvWithDll::~TTiposAdvWithDll() { LimparConteudo(); }

// Empties both lists together; clearing just one would leave indexes of the other without a
// partner.
void TTiposAdvWithDll::LimparConteudo() {
  TiposAdv.Item = TVetorSetupItem();
  // Each loader finalises its plug-in object and then frees the library.
  DllBase.clear();
}

void TTiposAdvWithDll::AdicionarTipoAdv(const std::string& pIDFerramenta) {
  int n = TiposAdv.ProcurarItem(pIDFerramenta, false);
  // With "A" and "B" registered, a second "A" gives n = 0: item 0 is emptied and slot 0 set to
  // null, while "B" stays at index 1 in both lists. The ID is written again after LimparItem so
  // that later searches find the item.
  if (n >= 0) {
    TiposAdv.Item[n].LimparItem();
    TiposAdv.Item[n].ID = pIDFerramenta;
    DllBase[std::size_t(n)].reset();
    return;
  }
  TiposAdv.AdicionarItem(pIDFerramenta);
  // The null slot is added even though no library is known yet, since Biblioteca indexes DllBase
  // with the position found in TiposAdv.
  DllBase.emplace_back();
}

void TTiposAdvWithDll::AdicionarPropriedade(const std::string& pIDFerramenta, const std::string& pIDPropriedade,
                                            const std::string& pDescricao, TInfoTipo pInfoTipo,
                                            const TVetorStr& pValorPadrao, const TVetorStr& pOpcoes) {
  int n = TiposAdv.ProcurarItem(pIDFerramenta, true);
  if (n < 0) return;
  TiposAdv.Item[n].AdicionarPropriedade(pIDPropriedade, pDescricao, pValorPadrao, pInfoTipo, pOpcoes);
  // "NomeDLL" must already be in the template at this point: the load reads both values at once,
  // and registering "NomeDLL" later does not start another.
  if (pIDPropriedade == "FolderDLL") CarregarBiblioteca(n);
}

void TTiposAdvWithDll::CarregarBiblioteca(int a) {
  const TSetupItem& item = TiposAdv.Item[a];
  // A folder "Ferramentas" and a name "Filtro.dll" give "Ferramentas\Filtro.dll".
  std::string caminho =
      item.GetPropriedadeValorPadraoItem("FolderDLL", 0) + "\\" + item.GetPropriedadeValorPadraoItem("NomeDLL", 0);
  // Tool libraries come only from below the program folder, whatever the current folder is.
  if (!platform::FileExists(ResolverCaminho(caminho))) return;
  try {
    // The new loader is built before it replaces the slot's content, so when its constructor
    // throws, the slot keeps what it held, null for a type just registered.
    DllBase[std::size_t(a)] = std::make_unique<TBaseDLL>(caminho);
  } catch (const EDllLoadError&) {
    // The loader has shown " não foi lida corretamente"; the type goes on without a library.
    return;
  }
  // The handler is looked up when the library asks, not now, so the owner may assign it after the
  // tools are registered. Capturing this holds because the loaders belong to this object, which
  // cannot be copied.
  DllBase[std::size_t(a)]->DllBase->fOnGetParametrosModelo = [this]() -> TMatrizStr {
    if (!fOnGetParametrosModelo.Assigned()) return {};
    TMatrizStr copia;
    CopiarMatrizStr(copia, fOnGetParametrosModelo());
    return copia;
  };
}

void TTiposAdvWithDll::ModificarPropriedade(const std::string& pIDFerramenta, const std::string& pIDPropriedade,
                                            const std::string& pDescricao) {
  int n = TiposAdv.ProcurarItem(pIDFerramenta, true);
  if (n >= 0) TiposAdv.Item[n].SetPropriedadeDescricao(pIDPropriedade, pDescricao);
}

std::string TTiposAdvWithDll::GetValorTipo(const std::string& pIDFerramenta, const std::string& pIDPropriedade) const {
  int n = TiposAdv.ProcurarItem(pIDFerramenta, true);
  return n < 0 ? std::string() : TiposAdv.Item[n].GetPropriedadeValorItem(pIDPropriedade, 0);
}

std::string TTiposAdvWithDll::GetValorTipo(int nTipo, const std::string& pIDPropriedade) const {
  // The index comes from the caller, so both ends are tested; with 3 types, 0 to 2 are read and -1
  // or 3 gives an empty string.
  if (nTipo < 0 || nTipo >= TiposAdv.Item.Length()) return {};
  return TiposAdv.Item[nTipo].GetPropriedadeValorItem(pIDPropriedade, 0);
}

TDLLBase* TTiposAdvWithDll::Biblioteca(const std::string& pIDFerramenta) const {
  int n = TiposAdv.ProcurarItem(pIDFerramenta, true);
  // Two separate cases end in null: an unknown tool, and a known one whose slot holds no loader.
  // The index test must come first, as a negative n cannot index DllBase.
  if (n < 0 || !DllBase[std::size_t(n)]) return nullptr;
  return DllBase[std::size_t(n)]->DllBase;
}

// Takes the item's tool ID from pDados, not from the templates: nItem counts items of the diagram,
// while the index inside Biblioteca counts types.
TDLLBase* TTiposAdvWithDll::BibliotecaDoItem(int nItem, const TSetupGlobal& pDados) const {
  if (nItem < 0 || nItem >= pDados.Item.Length()) return nullptr;
  return Biblioteca(pDados.Item[nItem].ID);
}

TCuboStr TTiposAdvWithDll::GetRegrasEdicaoEspecial(const std::string& pIDFerramenta) const {
  TDLLBase* b = Biblioteca(pIDFerramenta);
  TCuboStr copia;
  if (b) CopiarCuboStr(copia, b->GetRegrasEdicaoEspecial());
  return copia;
}

TVetorStr TTiposAdvWithDll::GetEntradaVetorial(const TSetupItem& pDados) const {
  TDLLBase* b = Biblioteca(pDados.ID);
  // The caller receives a Clone of the library's answer, not the vector the library returned; the
  // checks below do the same.
  return b ? b->GetEntradaVetorial(pDados).Clone() : TVetorStr();
}

bool TTiposAdvWithDll::ExibirAbaSaidaEspecial(int pNumItemEditado, int pnPropriedade,
                                              const TSetupGlobal& pDadosGlobais) const {
  TDLLBase* b = BibliotecaDoItem(pNumItemEditado, pDadosGlobais);
  return b && b->ExibirAbaSaidaEspecial(pNumItemEditado, pnPropriedade, pDadosGlobais);
}

bool TTiposAdvWithDll::ExibirAbaSaidaEspecialNaEdicao(const TMatrizStr& pValor, int pNumItemEditado,
                                                      int pnPropriedade, const TSetupGlobal& pDadosGlobais) const {
  TDLLBase* b = BibliotecaDoItem(pNumItemEditado, pDadosGlobais);
  return b && b->ExibirAbaSaidaEspecialNaEdicao(pValor, pNumItemEditado, pnPropriedade, pDadosGlobais);
}

TVetorStr TTiposAdvWithDll::VerificarItemEspecial(const std::string& pIDFerramenta, int nItem,
                                                  const TSetupGlobal& pDados) const {
  TDLLBase* b = Biblioteca(pIDFerramenta);
  // The library is chosen by pIDFerramenta alone; nItem is handed on without a range test, so it
  // has to be valid for pDados.
  return b ? b->VerificarViabilidade(nItem, pDados).Clone() : TVetorStr();
}

TVetorStr TTiposAdvWithDll::VerificarPropriedadeEspecial(const std::string& pIDFerramenta, int nItem,
                                                         int nPropriedade, const TSetupGlobal& pDados) const {
  TDLLBase* b = Biblioteca(pIDFerramenta);
  return b ? b->VerificarPropriedadeViabilidade(nItem, nPropriedade, pDados).Clone() : TVetorStr();
}

TVetorStr TTiposAdvWithDll::AutoCorrigirParametro(const std::string& pIDFerramenta, int nItem, int nPropriedade,
                                                  const TSetupGlobal& pDados) const {
  TDLLBase* b = Biblioteca(pIDFerramenta);
  return b ? b->AutoCorrigirParametro(nItem, nPropriedade, pDados).Clone() : TVetorStr();
}

bool TTiposAdvWithDll::IgnorarChecagemParametro(const std::string& pIDFerramenta, int nItem, int nPropriedade,
                                                const TSetupGlobal& pDados) const {
  TDLLBase* b = Biblioteca(pIDFerramenta);
  // The default is true, unlike the other yes/no questions, which answer false: with no library to
  // judge a parameter, the check is skipped.
  return b ? b->IgnorarChecagemParametro(nItem, nPropriedade, pDados) : true;
}

}  // namespace NodeCanvas
