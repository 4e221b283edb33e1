#pragma once
// TIndicePropriedade: the left-hand index of the property editor. A titled frame (CaptionFrame)
// holds a PickStack box list in which every record handed to the editor is one entry and every
// record-typed field of it a nested entry under it, recursively, labelled with the field's
// name. Selecting an entry is reported as the path "<index ID>#<entry ID>#<field>#..."; the index
// also carries the entries' error marks, the editor's edit bar and, on request, a close button.
//
// Laying the list out after each of many records cost most of opening them (100 series, 800
// entries: about 1.1 to 1.9 s), so records added in a row are laid out once, when the index is
// next asked anything else or the window system next has its turn.

#include <memory>
#include <string>

#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"

class TMixBoxListDll;
class TWithTituloDll;
class TintMixBoxList;

namespace TraitBench {

class TIndicePropriedade : public TControleBase {
  ORV_CLASSE(TIndicePropriedade)
  using EOnItemSelecionado = TEvento<void(const std::string& pIDItem, bool pSelecionado)>;
  using EOnItemModificado = TEvento<void(int n, bool pValor)>;
  using EOnJanelaFechada = TEvento<void()>;
  using EOnKeyDown = TEvento<void(int pTecla)>;

  // Raises EDllLoadError when PickStack or CaptionFrame cannot be loaded.
  TIndicePropriedade(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TIndicePropriedade() override;

  EOnItemSelecionado fOnItemSelecionado;  // relay of the box list's, same arguments
  EOnItemModificado fOnItemModificado;    // relay of the box list's
  EOnJanelaFechada fOnJanelaFechada;      // the frame (or, with the menu bar, the list) was closed
  EOnKeyDown fOnKeyDown;                  // relay of the list's: a key its walk leaves unused

  void SetaIdioma(int nIdioma);
  void LimparConteudo();
  void Configura(const std::string& pID, const std::string& pTexto);  // the list's ID and the title
  // A top-level entry for the record of type pClasse, with nested entries for its record fields.
  void AdicionarPropriedade(const std::string& pID, const std::string& pTexto, const void* pRecord,
                            const std::string& pClasse);
  void ModificarPropriedadeTexto(const std::string& pIDItem, const std::string& pTexto);
  void MarcarErroBox(const std::string& pID, bool pValor);
  void AdicionarBarraControle(void* pBarraControle);
  void AdicionarBarraMenu();
  void RemoverBarraControle();
  void DeSelecionar();
  void SelecionarItemByID(const TVetorStr& pID);
  void AtivarItem(const TVetorStr& pID, bool pValor);
  int ProcurarItemByID(const TVetorStr& pID);
  int getItemSelecionado();  // the top-level entry holding the selection; -1 for none
  int getTotalItens();
  // A bulk change: from True to False the list stays in Editando, so entries added meanwhile
  // are laid out and drawn once, at the end, instead of after every record.
  void SetLote(bool pValor);
  // Records added one by one make a bulk change of their own, which ends at the next other
  // operation of the index or when the window system next has its turn, whichever is first.
  void ConcluirAdicoes();
  bool AdicoesPendentes() const { return fAdicoes; }
  bool HasBarraTitulo() const { return fHasBarraTitulo; }
  void SetHasBarraTitulo(bool pValor);

  TintMixBoxList& Lista();
  // Gives the keyboard focus to the list.
  void Focar();

 private:
  void AdicionarSubPropriedade(const rtti::TTypeInfo* pTipo);

  std::unique_ptr<TMixBoxListDll> StripLexicon;
  TVetorStr Vetor;  // while entries are added: the IDs from the top entry to the one being filled
  std::unique_ptr<TWithTituloDll> WithTitulo;
  bool fHasBarraTitulo = true;
  void AtualizarEditando();

  bool fLote = false;           // a bulk change asked for by the editor
  bool fAdicoes = false;        // records added since the last operation of another kind
  bool fListaEditando = false;  // what the list was last told
};

}  // namespace TraitBench
