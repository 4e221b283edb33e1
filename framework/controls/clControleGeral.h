#pragma once
// TControleGeral: the base of every visual plug-in. It adds the visual Iniciar to the plug-in
// base (slot 17, after the sixteen of TClasseBaseDLL), and acts on one control that it holds by
// the address of the variable holding it, read anew at every call:
//   caControle     the variable holds a TControleBase of this program (a pointer to it or to a
//                  class derived from it without multiple inheritance);
//   caControleDll  the variable holds another plug-in's TControleGeral, whose own registration
//                  decides in turn what is reached.
// So the holder may free, replace or null the control in the variable without registering
// again. With nothing registered (caNil), or a null in the variable, setters do nothing and
// getters answer 0, null, false or 0.0; MostrarModal answers 1.
//
// A visual plug-in calls AbrirControleGeral and AdicionarControleGeral(&field, caControle) in
// its Iniciar and FecharControleGeral in Finalizar; a container keeps TControleGeral objects as
// holders of other plug-ins' objects (caControleDll).

#include <cstdint>

#include "framework/tpGrafico.h"
#include "framework/clClasseBaseDLL.h"
#include "framework/tpHookTeclado.h"
#include "platform/Colors.h"

class TControleBase;
namespace platform {
class TBitmap;
class TCanvas;
class TWinControl;
}  // namespace platform

// What a visual plug-in base holds.
enum TCampoTipo : std::uint8_t { caNil, caControle, caControleDll };

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TCampoTipo>);

class TControleGeral : public TClasseBaseDLL {
  ORV_CLASSE(TControleGeral)
  using TClasseBaseDLL::Iniciar;
  // 17: builds the plug-in's control inside pParente with that rectangle. Abstract.
  virtual void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  // Registration.
  // Forgets the control and keeps the parent and rectangle for the plug-in's later use.
  void AbrirControleGeral(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  // poControle is the address of the variable that holds the control.
  void AdicionarControleGeral(void* poControle, TCampoTipo pTipo);
  void FecharControleGeral();
  bool getVazio() const { return Tipo == caNil; }

  // What the registered variable holds now: this program's control (caControle) or another
  // plug-in's object (caControleDll); null otherwise.
  TControleBase* ControleAtual() const;
  TControleGeral* ControleGeralAtual() const;

  // The operations passed on to the control (TControleBase's of the same meaning).
  // Only the language number changes: a SetaIdioma of the control's own class is not called.
  void SetaIdioma(int nIdioma);
  void Mostrar();
  void Ocultar();
  void Refresh();
  void ReDesenhar();
  int MostrarModal();
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);
  void PintarConteudoToBitmap(platform::TBitmap& pBitmap);
  bool IsMouseInside() const;
  bool IsInParentArea() const;
  void setParente(platform::TWinControl* pParente);
  void setFonte(const TFonte& pFonte);
  // Left, top, right and bottom margins, set in that order.
  void setMargem(int pEsquerda, int pSuperior, int pDireita, int pInferior);

  void setAtivado(bool pValor);
  void setEditando(bool pValor);
  void setTravado(bool pValor);
  void setVisivel(bool pValor);
  void setMoveable(bool pValor);
  void setSizeable(bool pValor);
  void setHookTecladoCondition(tpHookTeclado::THookTecladoCondition pValor);
  void setCorFundo(platform::TColor pValor);
  void setCorBorda(platform::TColor pValor);
  void setCorBordaEsquerda(platform::TColor pValor);
  void setCorBordaSuperior(platform::TColor pValor);
  void setCorBordaDireita(platform::TColor pValor);
  void setCorBordaInferior(platform::TColor pValor);
  void setMargemEsquerda(int pValor);
  void setMargemSuperior(int pValor);
  void setMargemDireita(int pValor);
  void setMargemInferior(int pValor);
  void setBordas(bool pValor);
  void setBordaEsquerda(bool pValor);
  void setBordaSuperior(bool pValor);
  void setBordaDireita(bool pValor);
  void setBordaInferior(bool pValor);
  void setCapacidadeVertical(int pValor);
  void setCapacidadeHorizontal(int pValor);
  void setDeslocamentoVertical(int pValor);
  void setDeslocamentoHorizontal(int pValor);
  void setSmallVerticalChange(int pValor);
  void setLargeVerticalChange(int pValor);
  void setSmallHorizontalChange(int pValor);
  void setLargeHorizontalChange(int pValor);
  void setDeslocamentoVerticalPercentual(double pValor);
  void setDeslocamentoHorizontalPercentual(double pValor);

  platform::TWinControl* getParente() const;
  platform::TWinControl* getJanela() const;
  platform::TCanvas* getTela() const;
  // The control's Visivel flag, not whether it is on screen.
  bool getVisivel() const;
  bool getAtivado() const;
  int getEsquerda() const;
  int getDireita() const;
  int getSuperior() const;
  int getInferior() const;
  int getLargura() const;
  int getAltura() const;
  int getXUtil() const;
  int getYUtil() const;
  int getLarguraUtil() const;
  int getAlturaUtil() const;
  int getCapacidadeVertical() const;
  int getCapacidadeHorizontal() const;
  int getDeslocamentoVertical() const;
  int getDeslocamentoHorizontal() const;
  int getSmallVerticalChange() const;
  int getLargeVerticalChange() const;
  int getSmallHorizontalChange() const;
  int getLargeHorizontalChange() const;
  double getDeslocamentoVerticalPercentual() const;
  double getDeslocamentoHorizontalPercentual() const;

 protected:
  void* Controle = nullptr;  // the address of the variable that holds the control
  TCampoTipo Tipo = caNil;
  // The parent and rectangle of the last AbrirControleGeral, for the plug-in's own use.
  platform::TWinControl* ParenteTemp = nullptr;
  int LeftTemp = 0;
  int TopTemp = 0;
  int WidthTemp = 0;
  int HeightTemp = 0;
};
