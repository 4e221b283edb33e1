#pragma once
// TMegaGridPropriedades: several property grids under one tab bar. Each tab holds one TraitPanel
// grid, loaded from its own library instance through TTraitPanelDll; the tab bar is a TabStrip
// object. Every operation names its tab by ID: the tab bar gives the tab's position, and that
// position indexes the pages, which are kept in the tab bar's order.
//
// Operations on a tab that is not there do nothing and answer empty; the property operations
// (those that read or write a grid's rows) first show the tab bar's warning
// "Erro de Programação: <ID>", since a caller that names a missing tab there has a fault.
//
// The node editor (TEditorFerramenta) is built on this control.

#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "propertyeditor/contract/intTraitPanel.h"

class TBarraAbasDll;
class TintBarraAbas;

namespace NodeCanvas {

class TMegaGridPropriedades : public TControleBase {
 public:
  using EOnLostFocus = TEvento<void()>;
  using EOnAbaBeforeSelecionar = TEvento<void(const std::string& pIDAba)>;
  using EOnPropriedadeModificada = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnEditarEspecial = TEvento<std::string(const std::string& pID, const std::string& pValorAtual)>;
  using EOnBloquearInteracaoUser = TEvento<void(bool pValor)>;

  // One tab's grid: its loader and the grid object, whose address the tab bar shows. The grid is
  // null when the library could not be loaded (the loader said so); such a tab answers empty.
  struct TPagina {
    std::unique_ptr<TTraitPanelDll> Dll;
    TintTraitPanel* Grade = nullptr;
  };

  TMegaGridPropriedades(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMegaGridPropriedades() override;

  // The events, in their order. OnLostFocus takes the place of the base control's: it means that
  // a grid let the focus go (Enter or Escape in a box), not that this control's window lost it.
  EOnLostFocus fOnLostFocus;
  EOnAbaBeforeSelecionar fOnAbaBeforeSelecionar;      // another tab is about to be selected
  EOnPropriedadeModificada fOnPropriedadeModificada;  // pID is the tab's ID
  EOnEditarEspecial fOnEditarEspecial;                // unassigned, the grid keeps its value
  EOnBloquearInteracaoUser fOnBloquearInteracaoUser;

  // The language, kept and passed to every grid.
  void SetaIdioma(int nIdioma);

  // Tabs. Adding a tab whose ID is there already does nothing.
  void AdicionarAbaComum(const std::string& pID, const std::string& pTexto);
  // The tab of property nPropriedade of item nItem of pDados (its ID and description), whose
  // content the item's tool library supplies; nothing when there is no such property.
  void AdicionarAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  void UpdateAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  void ExibirAba(const std::string& pID, bool pValor);
  void SelecionarAba(const std::string& pID);
  void RemoverAba(const std::string& pID);
  void RemoverAbas();
  int GetNumeroAbas();
  std::string GetAbaAtualID();
  std::string GetAbaID(int pnItem);

  // The grid operations of tab pIDAba.
  void SubstituirRegrasEdicao(const std::string& pIDAba, TCuboStr pRegrasEdicao);
  void AdicionarPropriedades(const std::string& pIDAba, const TSetupItem& pSetupItem);
  void ModificarPropriedade(const std::string& pIDAba, int nItem, TVetorStr pValor);
  TVetorStr GetPropriedade(const std::string& pIDAba, int nItem);
  TVetorStr GetPropriedade(const std::string& pIDAba, const std::string& pIDItem);
  TMatrizStr GetValoresEditados(const std::string& pIDAba);
  TMatrizStr GetValoresOriginais(const std::string& pIDAba);
  TVetorInfoTipo GetTipos(const std::string& pIDAba);
  TVetorStr GetDescricao(const std::string& pIDAba);
  TVetorStr GetResultadoAbaEspecial(const std::string& pIDAba);
  TCuboStr GetResultadoScript(const std::string& pIDAba);
  void LimparOpcoesObrigatorias(const std::string& pIDAba);
  void AdicionarOpcoesObrigatorias(const std::string& pIDAba, TVetorStr pValor);
  void AplicarOpcoesObrigatorias(const std::string& pIDAba);

  // The tab bar's object, and the grid of a tab (null when there is none); for the owner's
  // layout and for tests.
  TintBarraAbas& BarraAbas() const;
  TintTraitPanel* Grade(const std::string& pIDAba) const { return Procurar(pIDAba, false); }

 private:
  // The grid of tab pIDAba; null (after the tab bar's warning when pAvisar) when it is missing.
  TintTraitPanel* Procurar(const std::string& pIDAba, bool pAvisar) const;
  // A new page at the end of the pages, its grid bound, prepared and in this control's editing
  // state.
  TPagina& NovaPagina();

  std::unique_ptr<TBarraAbasDll> fBarraAbas;
  std::vector<std::unique_ptr<TPagina>> Aba;  // one per tab, in the tab bar's order
};

}  // namespace NodeCanvas
