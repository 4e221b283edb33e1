#pragma once
// TGridPropriedades: the common tab of the property grid. It shows the properties of one settings
// item of a model element as a grid of labelled FieldKit boxes, one per property: the property's
// kind chooses the box's edit kind, read-only kinds get a disabled box that is hidden while
// EsconderReadOnly is on, and the values as loaded stay apart from the values as edited. A pool
// of mandatory options is shared out among the boxes: an option that one box holds is offered to
// no other box.
//
// A change that a box reports (typed by the user, or written other than by ModificarPropriedade)
// re-applies the pool and raises OnPropriedadeModificada, then OnExisteErro; in editing mode or
// while closing it is ignored.

#include <string>

#include "framework/Evento.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "propertyeditor/contract/intTraitPanel.h"
#include "propertyeditor/grid/clGridCaixas.h"

namespace TraitPanel {

class TGridPropriedades : public TGridCaixas {
  ORV_CLASSE(TGridPropriedades)
  using EOnPropriedadeModificada = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnExisteErroAba = TEvento<void(const std::string& pID, bool pValor)>;

  TGridPropriedades(const std::string& pID, platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                    int pAltura);
  ~TGridPropriedades() override;

  // Published as the names without the "f"; both take the tab's ID first. This OnExisteErro takes
  // the place of the grid's.
  EOnPropriedadeModificada fOnPropriedadeModificada;
  EOnExisteErroAba fOnExisteErro;

  bool EsconderReadOnly = true;  // hide the boxes of read-only properties
  std::string ID;                // the tab's identifier

  // Empties the tab and loads the item: one box per property, in order. The pool is emptied too.
  void AdicionarPropriedades(const TSetupItem& pSetupItem);
  // Writes box nItem's value without raising an event or re-applying the pool.
  void ModificarPropriedade(int nItem, TVetorStr pValor);
  TVetorStr GetPropriedade(int nItem);
  TVetorStr GetPropriedade(const std::string& pIDItem);  // empty when no box has that ID
  TMatrizStr GetValoresOriginais() const;
  TMatrizStr GetValoresEditados();
  TVetorInfoTipo GetTipos() const;
  TVetorStr GetDescricao() const;
  // The pool: appended to as given, shared out by AplicarOpcoesObrigatorias, emptied (every box's
  // option list with it) by LimparOpcoesObrigatorias.
  void LimparOpcoesObrigatorias();
  void AdicionarOpcoesObrigatorias(TVetorStr pValor);
  void AplicarOpcoesObrigatorias();

  // The edit kind of a property kind, and whether the kind is read-only.
  static TTipoEdit TipoEdit(TInfoTipo pTipo);
  static bool ReadOnly(TInfoTipo pTipo);

 private:
  void Limpar();
  void Modificado(const std::string& pIDItem);
  void AlteradoByRegra();
  void RelatarErro();
  void DesenharSplit(platform::TCanvas* pTela);

  TVetorStr OpcoesObrigatorias;
  TVetorInfoTipo Tipo;
  TMatrizStr ValorOriginal;
  bool fModificando = false;  // ModificarPropriedade is writing: the box's report is not a change
};

}  // namespace TraitPanel
