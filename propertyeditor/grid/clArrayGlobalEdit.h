#pragma once
// TArrayGlobalEdit: the ordered list of FieldKit edit boxes behind a grid of labelled boxes. Each
// item owns one box, loaded through TGlobalEditDll and driven only through the edit-box contract.
// The array creates and frees the boxes, finds a box by its ID (the box's own, asked anew at each
// look-up, first match, letter case counts), forwards settings and values to one box, keeps per
// item the caption and the state the editing rules give it, relays the boxes' events, and runs
// the editing rules (clArrayGlobalEditRegras.cpp) whenever a box reports a changed value. It
// places nothing of its own accord: the grid reads the item state and places the boxes.
//
// Every per-item operation exists by ID and by index. A missing ID or an index outside
// 0 .. TotalItens() - 1 makes a setter do nothing and a getter answer the default of its
// declaration comment.

#include <memory>
#include <string>
#include <vector>

#include "editcontrols/contract/intGlobalEdit.h"
#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "framework/tpMatrix.h"

namespace platform {
class TCanvas;
class TFont;
class TWinControl;
}  // namespace platform

// One box and the state that the client and the rules give it. The ID is the box's own.
struct TGlobalEditItem {
  std::unique_ptr<TGlobalEditDll> Edit;  // owns the box; Edit->DllGlobalEdit is the box
  std::string Descricao;                 // the caption drawn beside the box
  bool DesativadoByRegra = false;        // disabled by the rule "Desativar"
  bool Oculto = false;                   // hidden by the client (setOculto)
  bool OcultoByRegra = false;            // hidden by "Ocultar" or a conditional rule
  bool CombinadoPos1 = false;            // first of two boxes sharing one line
  bool CombinadoPos2 = false;            // second of two boxes sharing one line
};

class TArrayGlobalEdit : public TObject {
  ORV_CLASSE(TArrayGlobalEdit)
  using EOnAlteradoByRegra = TEvento<void()>;
  using EOnModificado = TEvento<void(const std::string& pIDItem)>;
  using EOnEditarEspecial = TEvento<std::string(const std::string& pIDItem, const std::string& pValorAtual)>;
  using EOnErrorEspecial = TEvento<bool(const std::string& pIDItem, const std::string& pValorAtual)>;
  using EOnDrawIteriorCustomizado = TintGlobalEdit::EOnDrawIteriorCustomizado;
  using EOnDrawDropItemCustomizado = TintGlobalEdit::EOnDrawDropItemCustomizado;
  using EOnEnter = TEvento<void(const std::string& pIDItem)>;
  using EOnKeyDown = TEvento<void(int pTecla)>;
  using EOnMouseWheel = TEvento<void()>;

  // pParente: the window in which new boxes are created.
  explicit TArrayGlobalEdit(platform::TWinControl* pParente);
  ~TArrayGlobalEdit() override;
  TArrayGlobalEdit(const TArrayGlobalEdit&) = delete;
  TArrayGlobalEdit& operator=(const TArrayGlobalEdit&) = delete;

  // The events, published under the names without the "f", in this order.
  EOnAlteradoByRegra fOnAlteradoByRegra;  // once after a run of the rules that changed an item
  EOnModificado fOnModificado;            // a box changed its value; the rules have run
  // Asked by a tpeEspecialEdit box; unassigned, the box keeps its current value.
  EOnEditarEspecial fOnEditarEspecial;
  EOnErrorEspecial fOnErrorEspecial;  // unassigned: False
  EOnDrawIteriorCustomizado fOnDrawIteriorCustomizado;
  EOnDrawDropItemCustomizado fOnDrawDropItemCustomizado;
  EOnEnter fOnEnter;  // a box took the focus
  EOnKeyDown fOnKeyDown;
  // Handed to each box when it is added: a handler assigned later reaches only later boxes.
  EOnMouseWheel fOnMouseWheelUp;
  EOnMouseWheel fOnMouseWheelDown;

  // Only stored; nothing in the array reads them.
  int PosVerticalInicial() const { return fPosVerticalInicial; }
  void SetPosVerticalInicial(int pValor) { fPosVerticalInicial = pValor; }
  int DeltaVertical() const { return fDeltaVertical; }
  void SetDeltaVertical(int pValor) { fDeltaVertical = pValor; }

  // Whole array.
  void LimparItens();  // frees every box, first to last, then empties the list
  int TotalItens() const { return static_cast<int>(Item.size()); }
  // Appends one item with a new box. A box that cannot be created (the edit-box library does not
  // load; the loader has said so) adds no item: answers false.
  bool AdicionarItem(const std::string& pIDItem, const std::string& pDescricao);
  void RemoverFocus();  // no control of the active form keeps the focus
  // setAtivado on every box that is neither hidden nor disabled by rule.
  void Ativado(bool pValor);
  // The first item, in order, not hidden by rule whose box is in error (client-hidden ones count).
  bool ExisteErro();
  int getNumTotalItensOcultos() const;
  TVetorStr getVetorDescricoes() const;
  TMatrizStr getVetorValores();
  TVetorStr getVetorValoresTexto();
  // Box i takes value i while i is below both lengths.
  void setVetorValores(TVetorStr pValores);
  int getNumItem(const std::string& pIDItem);  // -1 when none
  std::string getID(int nItem);                // "" outside

  // The editing rules (a rule is a TMatrizStr: verb, target, caption or controlling box, values).
  void AdicionarRegrasEdicao(TCuboStr pRegrasEdicao);   // appends copies, then runs the whole set
  void SubstituirRegrasEdicao(TCuboStr pRegrasEdicao);  // the set becomes a copy, then runs
  void LimparRegrasEdicao();                            // empties the set; runs nothing
  TCuboStr RegrasEdicao() const { return fRegrasEdicao; }

  // While a box's OnKeyDown is being relayed: that box's index; -1 otherwise.
  int ItemDaTecla() const { return fItemDaTecla; }

  // Per-item setters, by ID and by index.
#define ORV_SETTER_ITEM(Nome, ...)                                  \
  void Nome(const std::string& pIDItem __VA_OPT__(, ) __VA_ARGS__); \
  void Nome(int nItem __VA_OPT__(, ) __VA_ARGS__);
  ORV_SETTER_ITEM(PosicionaItem, int pLeft, int pTop, int pLargura, int pAltura)
  ORV_SETTER_ITEM(clearOpcoes)
  ORV_SETTER_ITEM(addOpcoes, TVetorStr pValor)
  ORV_SETTER_ITEM(replaceOpcoes, TVetorStr pValor)
  ORV_SETTER_ITEM(setVisivel, bool pValor)
  ORV_SETTER_ITEM(setOculto, bool pValor)  // the item's flag only
  ORV_SETTER_ITEM(setEditando, bool pValor)
  ORV_SETTER_ITEM(setTravado, bool pValor)
  ORV_SETTER_ITEM(setTipo, TTipoEdit pValor)
  ORV_SETTER_ITEM(setErrorOnlyVisible, bool pValor)
  ORV_SETTER_ITEM(setCheckErrorEspecial, bool pValor)
  ORV_SETTER_ITEM(setHintStyle, THintStyle pValor)
  ORV_SETTER_ITEM(setDelayChange, bool pValor)
  ORV_SETTER_ITEM(setAtivado, bool pValor)  // also a box disabled by rule; its flag stays
  ORV_SETTER_ITEM(setOpcoes, TVetorStr pValor)
  ORV_SETTER_ITEM(setClasse, const rtti::TTypeInfo* pValor)
  ORV_SETTER_ITEM(setValor, TVetorStr pValor)
  ORV_SETTER_ITEM(setValorTexto, const std::string& pValor)
  ORV_SETTER_ITEM(setValorNumero, double pValor)
  ORV_SETTER_ITEM(setValorInteiro, int pValor)
  ORV_SETTER_ITEM(setValorBinario, bool pValor)
  ORV_SETTER_ITEM(setDescricao, const std::string& pValor)  // the item's caption only
  ORV_SETTER_ITEM(setFonte, const TFonte& pValor)
  ORV_SETTER_ITEM(setAlignment, platform::TAlignment pValor)
  ORV_SETTER_ITEM(setVerticalAlignment, TVerticalAlignment pValor)
  ORV_SETTER_ITEM(setCorBordaAtivo, platform::TColor pValor)
  ORV_SETTER_ITEM(setCorBordaIluminado, platform::TColor pValor)
  ORV_SETTER_ITEM(setCorBordaIluminadoFocused, platform::TColor pValor)
  ORV_SETTER_ITEM(setCorFundoFocused, platform::TColor pValor)
  ORV_SETTER_ITEM(setCorFundoIluminadoFocused, platform::TColor pValor)
#undef ORV_SETTER_ITEM

  // Per-item getters, by ID and by index; the default answered for a missing item follows.
#define ORV_GETTER_ITEM(Tipo, Nome)      \
  Tipo Nome(const std::string& pIDItem); \
  Tipo Nome(int nItem);
  ORV_GETTER_ITEM(TVetorStr, getValor)                 // a copy; empty
  ORV_GETTER_ITEM(std::string, getValorTexto)          // ""
  ORV_GETTER_ITEM(double, getValorNumero)              // -1
  ORV_GETTER_ITEM(int, getValorInteiro)                // -1
  ORV_GETTER_ITEM(bool, getValorBinario)               // false
  ORV_GETTER_ITEM(bool, getVisivel)                    // false
  ORV_GETTER_ITEM(bool, getIsFocused)                  // false
  ORV_GETTER_ITEM(bool, getIsInParentArea)             // false
  ORV_GETTER_ITEM(std::string, getDescricao)           // ""
  ORV_GETTER_ITEM(bool, getOculto)                     // false
  ORV_GETTER_ITEM(bool, getOcultoByRegra)              // false
  ORV_GETTER_ITEM(bool, getCombinadoPos1)              // false
  ORV_GETTER_ITEM(bool, getCombinadoPos2)              // false
  ORV_GETTER_ITEM(TTipoEdit, getTipo)                  // tpeString
  ORV_GETTER_ITEM(bool, getAtivado)                    // false
  ORV_GETTER_ITEM(int, getSuperior)                    // -1
  ORV_GETTER_ITEM(int, getAltura)                      // -1
  ORV_GETTER_ITEM(bool, getError)                      // false
  ORV_GETTER_ITEM(const platform::TFont*, getFont)     // null
  ORV_GETTER_ITEM(platform::TColor, getCorBordaAtual)  // 0
  ORV_GETTER_ITEM(platform::TColor, getCorFundoAtual)  // 0
  ORV_GETTER_ITEM(platform::TColor, getCorTextoAtual)  // 0
#undef ORV_GETTER_ITEM

  // The box of an item (null outside), for the grid that places and focuses it.
  TintGlobalEdit* Caixa(int nItem) const;

 private:
  bool Valido(int nItem) const { return nItem >= 0 && nItem < TotalItens(); }
  int BuscarNumItem(const std::string& pIDItem) const;
  void LigarEventos(TintGlobalEdit& pCaixa);
  void CaixaModificada(const std::string& pIDItem);
  // The rules (clArrayGlobalEditRegras.cpp).
  void ExecutarRegrasEdicao();
  bool AplicarRegra(const TMatrizStr& pRegra);

  std::vector<TGlobalEditItem> Item;  // in order of addition; the index is the position
  platform::TWinControl* fParente = nullptr;
  TCuboStr fRegrasEdicao;
  int fPosVerticalInicial = 0;
  int fDeltaVertical = 0;
  int fItemDaTecla = -1;
};
