#pragma once
// TEditOpcao: the record editor, a grid of edit boxes that edits one record of any registered
// record type through the type's description. It is handed the address of a record, the type's
// qualified name and a path of field names leading to a nested record; it shows one row per field
// of the record at the end of the path (the edit kind chosen from the field's type, rows for
// nested records, arrays and IDs left out), applies that type's editing rules, and after every
// change writes all rows that are not in error into its private copy of the whole top record,
// which the client reads with GetPropriedade. The caller's record is read once and never written.

#include <string>

#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "framework/tpMatrix.h"
#include "propertyeditor/grid/clGridCaixas.h"

namespace TraitBench {

class TEditOpcao : public TGridCaixas {
  ORV_CLASSE(TEditOpcao)
  using EOnOpcaoEditada = TEvento<void()>;

  TEditOpcao(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TEditOpcao() override;

  EOnOpcaoEditada fOnOpcaoEditada;  // after every change has been written into the copy

  // Drops the rows, the copy and the path; the rule set stays until the next record.
  void LimparConteudo();
  // Shows the record at the end of the path. An unknown type name raises ETypeNotFound; a path
  // element that names no record field leaves the grid without rows (the copy is still made).
  void EditarPropriedade(const void* pRecord, const std::string& pClasse, const TVetorStr& pVetor);
  // A copy of the whole top record with the edits made so far; empty before the first record.
  rtti::TValue GetPropriedade() const;

  // Keyboard: focuses the first (pUltima: the last) row a user can edit, scrolled into view;
  // false when no row can be edited.
  bool FocarLinha(bool pUltima);
  // Whether a row a user can edit lies after row nItem (pVoltar: before it).
  bool HaLinhaAlem(int nItem, bool pVoltar);

 private:
  bool LinhaEditavel(int nItem);
  void AdicionarCampos(const void* pRecord, const rtti::TTypeInfo* pTipo);
  void AdicionarLinha(const void* pRecord, const rtti::TFieldInfo& pCampo);
  void OpcaoModificada();
  void GravarCampos(void* pRecord, const rtti::TTypeInfo* pTipo);
  void AvisarErro();

  rtti::TValue ValorEditado;  // the private copy of the top record
  TVetorStr VetorEdicao;      // the path to the record shown; empty for the top record
};

}  // namespace TraitBench
