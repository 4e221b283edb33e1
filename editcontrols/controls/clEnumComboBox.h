#pragma once
// The enumeration lists: drop lists whose rows are the value names of one enumeration type in
// ordinal order (a row's index is its value's ordinal), whose value is the chosen name.
// TEnumComboBoxEx takes its type from the owner (Classe) and shows the names as text; the
// subclasses fix a chart enumeration, fill their rows when created and draw each value: as a
// small picture (line style and width, fill, marker, legend position, plot kind) or as a word
// (plot filter, regression kind).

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

// A list whose values show as small pictures: face and rows draw the value's ordinal.
class TEnumDesenhoComboBox : public TEnumComboBoxEx {
 protected:
  TEnumDesenhoComboBox(platform::TComponent* owner, const rtti::TTypeInfo* pClasse, int pPrimeiro, int pUltimo,
                       const std::string& pPadrao);
  // R: the row or the face's content rectangle, its background already filled.
  virtual void Desenhar(platform::TCanvas& pDC, platform::TRect R, int pOrdinal) = 0;

 private:
  void DesenharNome(platform::TCanvas& pDC, platform::TRect R, const std::string& pNome);
};

// The platform's pen styles psSolid .. psDashDotDot, each a grey line of that style.
class TLineStyleComboBox : public TEnumDesenhoComboBox {
 public:
  explicit TLineStyleComboBox(platform::TComponent* owner);

 protected:
  void Desenhar(platform::TCanvas& pDC, platform::TRect R, int pOrdinal) override;
};

// The platform's brush styles, each a small rectangle filled with it.
class TFillStyleComboBox : public TEnumDesenhoComboBox {
 public:
  explicit TFillStyleComboBox(platform::TComponent* owner);

 protected:
  void Desenhar(platform::TCanvas& pDC, platform::TRect R, int pOrdinal) override;
};

// The chart's marker shapes, each a 10-pixel marker.
class TMarcaStyleComboBox : public TEnumDesenhoComboBox {
 public:
  explicit TMarcaStyleComboBox(platform::TComponent* owner);

 protected:
  void Desenhar(platform::TCanvas& pDC, platform::TRect R, int pOrdinal) override;
};

// The chart's line widths, each a grey line of that width.
class TLineWidthComboBox : public TEnumDesenhoComboBox {
 public:
  explicit TLineWidthComboBox(platform::TComponent* owner);

 protected:
  void Desenhar(platform::TCanvas& pDC, platform::TRect R, int pOrdinal) override;
};

// The legend's positions, each a page with the legend in its place.
class TLegendaPositionComboBox : public TEnumDesenhoComboBox {
 public:
  explicit TLegendaPositionComboBox(platform::TComponent* owner);

 protected:
  void Desenhar(platform::TCanvas& pDC, platform::TRect R, int pOrdinal) override;
};

// The plot kinds, each five squares: which of the points are shown in full.
class TPlotTipoComboBox : public TEnumDesenhoComboBox {
 public:
  explicit TPlotTipoComboBox(platform::TComponent* owner);

 protected:
  void Desenhar(platform::TCanvas& pDC, platform::TRect R, int pOrdinal) override;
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
