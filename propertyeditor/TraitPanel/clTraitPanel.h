#pragma once
// TTraitPanel: one tab of a model element's property grid. A scrolling panel (GlideView) that
// holds either the common tab (the properties of a settings item as edit boxes) or the special
// tab (an editor served by the element's own library), and relays their events with the tab's
// ID. A panel holds one tab for its life: a second AdicionarAba* does nothing, and operations
// that address the tab the panel does not hold do nothing and answer empty.
//
// In editing mode the panel does not lay out its scroll panel and the common tab ignores changes;
// leaving editing mode lays the scroll panel out again.

#include <memory>
#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "propertyeditor/contract/intTraitPanel.h"

class TScrollPanelDll;

namespace TraitPanel {

class TGridPropriedades;
class TGridEspecial;

class TTraitPanel : public TControleBase {
  ORV_CLASSE(TTraitPanel)
  using EOnLostFocus = TintTraitPanel::EOnLostFocus;
  using EOnPropriedadeModificada = TintTraitPanel::EOnPropriedadeModificada;
  using EOnExisteErroAba = TintTraitPanel::EOnExisteErroAba;
  using EOnEditarEspecial = TClasseBaseDLL::EOnEditarEspecial;
  using EOnBloquearInteracaoUser = TClasseBaseDLL::EOnBloquearInteracaoUser;

  TTraitPanel(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TTraitPanel() override;

  // The five events, published under the names without the "f" (OnLostFocus takes the place of
  // the base control's: it means Enter or Escape in a box, not a focus change).
  EOnLostFocus fOnLostFocus;
  EOnPropriedadeModificada fOnPropriedadeModificada;
  EOnExisteErroAba fOnExisteErro;
  EOnEditarEspecial fOnEditarEspecial;  // unassigned, the editor gets its current value back
  EOnBloquearInteracaoUser fOnBloquearInteracaoUser;

  // pTexto, the caption of the client's tab, is the client's: the panel does not use it.
  void AdicionarAbaComum(const std::string& pID, const std::string& pTexto);
  void AdicionarAbaEspecial(const std::string& pID, int nItem, int nPropriedade, const TSetupGlobal& pDados);
  void UpdateAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  TVetorStr GetResultadoAbaEspecial(const std::string& pIDAba);
  TCuboStr GetResultadoScript(const std::string& pIDAba);

  // The common tab's operations.
  void SubstituirRegrasEdicao(TCuboStr pRegrasEdicao);
  void AdicionarPropriedades(const TSetupItem& pSetupItem);
  void ModificarPropriedade(int nItem, TVetorStr pValor);
  TVetorStr GetPropriedade(int nItem);
  TVetorStr GetPropriedade(const std::string& pIDItem);
  TMatrizStr GetValoresEditados();
  TMatrizStr GetValoresOriginais();
  TVetorInfoTipo GetTipos();
  TVetorStr GetDescricao();
  void LimparOpcoesObrigatorias();
  void AdicionarOpcoesObrigatorias(TVetorStr pValor);
  void AplicarOpcoesObrigatorias();

  void SetaIdioma(int nIdioma);

  // The tabs; null when the panel does not hold them. Both are also published (as "AbaComum" and
  // "AbaEspecial"), so that a client's test reads the common tab's rows through the grid's own
  // library without this plug-in's headers.
  TGridPropriedades* Comum() const { return AbaComum; }
  TGridEspecial* Especial() const { return AbaEspecial; }

 private:
  bool TemAba() const { return AbaComum || AbaEspecial; }
  void HospedarAba(void* pAba);
  void Reposicionar();
  void EstadoEditando(bool pValor);
  void RepassarCores();

  TGridPropriedades* AbaComum = nullptr;  // owned
  TGridEspecial* AbaEspecial = nullptr;   // owned
  std::unique_ptr<TScrollPanelDll> ScrollPanel;
};

}  // namespace TraitPanel
