#pragma once
// The enumeration lists: drop lists whose rows are the value names of one enumeration type in
// ordinal order (a row's index is its value's ordinal), whose value is the chosen name.
// TEnumComboBoxEx takes its type from the owner (Classe) and shows the names as text; the
// subclasses fix a chart enumeration, fill their rows when created and draw each value: the
// line style as a line, the plot filter and the regression kind as words.

#include <string>

#include "editcontrols/controls/clMegaTComboBox.h"
#include "framework/Rtti.h"

class TEnumComboBoxEx : public TMegaTComboBox {
 public:
  explicit TEnumComboBoxEx(platform::TComponent* owner);

  // Read: the stored text. Write: a different text is stored and, with a type set, the row of
  // its ordinal is selected (a name the type lacks selects none).
  const std::string& Valor() const { return fValor; }
  void SetValor(const std::string& s);
  // Read: a copy. Write: the rows become the elements, the selection is not re-applied.
  TVetorStr Opcoes() const;
  void SetOpcoes(TVetorStr v);
  const rtti::TTypeInfo* Classe() const { return fClasse; }
  void SetClasse(const rtti::TTypeInfo* t) { fClasse = t; }

 protected:
  // Sets the type, fills the rows with the names of ordinals pPrimeiro..pUltimo, and selects the
  // value's row, or takes pPadrao as the value when none was set.
  void Iniciar(const rtti::TTypeInfo* pClasse, int pPrimeiro, int pUltimo, const std::string& pPadrao);
  // The ordinal of a row's name in the type (-1 for none).
  int Ordinal(const std::string& pNome) const;

 private:
  void Escolher();

  std::string fValor;
  TVetorStr fOpcoes;
  const rtti::TTypeInfo* fClasse = nullptr;
};

class TLineStyleComboBox : public TEnumComboBoxEx {
 public:
  // The platform's pen styles psSolid .. psDashDotDot, each drawn as a grey line.
  explicit TLineStyleComboBox(platform::TComponent* owner);

 private:
  void Desenhar(platform::TCanvas& pDC, platform::TRect R, const std::string& pNome);
};

// A list whose values show as words, one for each ordinal.
class TEnumTextoComboBox : public TEnumComboBoxEx {
 public:
  // The word shown for a name; empty for a name outside the table.
  std::string TextoDe(const std::string& pNome) const;

 protected:
  TEnumTextoComboBox(platform::TComponent* owner, const rtti::TTypeInfo* pClasse, TVetorStr pTextos,
                     const std::string& pPadrao, bool pFaceAlinhada);

 private:
  void Escrever(platform::TCanvas& pDC, platform::TRect R, const std::string& pNome, bool pAlinhar);

  TVetorStr fTextos;
};

class TPlotFiltro1ComboBox : public TEnumTextoComboBox {
 public:
  explicit TPlotFiltro1ComboBox(platform::TComponent* owner);
};

class TRegressaoTipoComboBox : public TEnumTextoComboBox {
 public:
  explicit TRegressaoTipoComboBox(platform::TComponent* owner);
};
