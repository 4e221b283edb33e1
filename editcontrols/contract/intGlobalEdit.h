#pragma once
// The contract of the edit box FieldKit ("Objetos\FieldKit.dll"): one box of one of the 24 kinds
// (tpGlobalEdit.h) that shows and edits a value kept as a string vector, decides whether the
// value is valid for its kind and reports changes. Grids of boxes, the table's cell editor and
// the monitors' scale edit create one object per box through the loader TGlobalEditDll and talk
// to it only through the virtual operations below, in declaration order; all are abstract here.
//
// A client gives the box its ID and events right after the loader's constructor, writes setTipo
// before setClasse, and places and shows the box through TControleGeral's operations (Posiciona,
// Mostrar): the box starts with an empty rectangle. No operation raises an error to the caller.

#include <string>

#include "editcontrols/contract/tpGlobalEdit.h"
#include "editcontrols/controls/tpSetupControl.h"
#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "platform/Controls.h"

namespace platform {
class TCanvas;
class TFont;
}  // namespace platform

class TintGlobalEdit : public TControleGeral {
  ORV_CLASSE(TintGlobalEdit)
  using EOnMouseWheelUp = TEvento<void()>;
  using EOnMouseWheelDown = TEvento<void()>;
  using EOnEnter = TEvento<void(const std::string& pID)>;
  using EOnExit = TEvento<void()>;
  using EOnKeyDown = TEvento<void(int pTecla)>;
  using EOnHintShow = TEvento<bool()>;
  using EOnModificado = TEvento<void(const std::string& pID)>;
  using EOnErrorEspecial = TEvento<bool(const std::string& pID, const std::string& pValorAtual)>;
  // pDC: the canvas being painted (the face, or one row of the open list).
  using EOnDrawIteriorCustomizado =
      TEvento<void(const std::string& pID, platform::TCanvas& pDC, platform::TRect pR, const std::string& pTexto)>;
  // pState: the row's odSelected / odFocus flags.
  using EOnDrawDropItemCustomizado = TEvento<void(const std::string& pID, platform::TCanvas& pDC,
                                                  platform::TRect pR, const std::string& pTexto, unsigned pState)>;

  // The eleven events, published as the names without the "f". OnEditarEspecial (eighth,
  // function(pID, pValorAtual): string, asked when a tpeEspecialEdit box is clicked) is the
  // plug-in base's field of that name and signature; unassigned, the box keeps its value.
  EOnMouseWheelUp fOnMouseWheelUp;
  EOnMouseWheelDown fOnMouseWheelDown;
  EOnEnter fOnEnter;            // the box got the focus; its ID at that moment
  EOnExit fOnExit;
  EOnKeyDown fOnKeyDown;        // a key went down in the box (the key code only)
  EOnHintShow fOnHintShow;      // declared; never raised
  EOnModificado fOnModificado;  // the value changed, after the validity check
  EOnErrorEspecial fOnErrorEspecial;  // with CheckErrorEspecial, the client's answer replaces the kind's rule
  EOnDrawIteriorCustomizado fOnDrawIteriorCustomizado;    // a tpeEspecialCombo box paints its face
  EOnDrawDropItemCustomizado fOnDrawDropItemCustomizado;  // ... a row of its open list

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order.
  virtual void Focus();                                        // 18
  virtual void RemoverFocus();                                 // 19: no control keeps the focus
  virtual void LimparConteudo();                               // 20: an empty tpeString box
  virtual void GoToTextEnd();                                  // 21
  virtual TVetorStr getValor();                                // 22: a copy
  virtual std::string getValorTexto();                         // 23
  virtual double getValorNumero();                             // 24
  virtual int getValorInteiro();                               // 25
  virtual bool getValorBinario();                              // 26
  virtual std::string getID();                                 // 27
  virtual const rtti::TTypeInfo* getClasse();                  // 28
  virtual TVetorStr getOpcoes();                               // 29: a copy
  virtual TTipoEdit getTipo();                                 // 30
  virtual bool getError();                                     // 31: the value is not valid for the kind
  virtual bool getErrorOnlyVisible();                          // 32
  virtual bool getCheckErrorEspecial();                        // 33
  virtual platform::TColor getCorFundoFocused();               // 34
  virtual platform::TColor getCorBordaAtivo();                 // 35
  virtual platform::TColor getCorBordaInativo();               // 36
  virtual platform::TAlignment getAlignment();                 // 37
  virtual TVerticalAlignment getVerticalAlignment();           // 38
  virtual const platform::TFont* getFont();                    // 39: the font of the box's canvas
  virtual bool getIsFocused();                                 // 40
  virtual bool getIsInParentArea();                            // 41
  virtual platform::TColor getCorFundoAtual();                 // 42
  virtual platform::TColor getCorBordaAtual();                 // 43
  virtual platform::TColor getCorTextoAtual();                 // 44
  virtual int getExtraWidth();                                 // 45: room for a button or drop arrow
  virtual void clearOpcoes();                                  // 46
  virtual void addOpcoes(TVetorStr pValor);                    // 47: appended to the options
  virtual void replaceOpcoes(TVetorStr pValor);                // 48: clearOpcoes, then addOpcoes
  virtual void setValor(TVetorStr pValor);                     // 49
  virtual void setValorTexto(const std::string& pValor);       // 50
  virtual void setValorNumero(double pValor);                  // 51
  virtual void setValorInteiro(int pValor);                    // 52
  virtual void setValorBinario(bool pValor);                   // 53
  virtual void setID(const std::string& pValor);               // 54: nothing else changes
  virtual void setClasse(const rtti::TTypeInfo* pValor);       // 55
  virtual void setOpcoes(TVetorStr pValor);                    // 56
  virtual void setTipo(TTipoEdit pValor);                      // 57
  virtual void setErrorOnlyVisible(bool pValor);               // 58
  virtual void setCheckErrorEspecial(bool pValor);             // 59
  virtual void setCorFundoAtivo(platform::TColor pValor);      // 60
  virtual void setCorFundoInativo(platform::TColor pValor);    // 61
  virtual void setCorFundoFocused(platform::TColor pValor);    // 62
  virtual void setCorFundoIluminado(platform::TColor pValor);  // 63
  virtual void setCorFundoIluminadoFocused(platform::TColor pValor);  // 64
  virtual void setCorFundoError(platform::TColor pValor);      // 65
  virtual void setCorBordaAtivo(platform::TColor pValor);      // 66
  virtual void setCorBordaInativo(platform::TColor pValor);    // 67
  virtual void setCorBordaFocused(platform::TColor pValor);    // 68
  virtual void setCorBordaIluminado(platform::TColor pValor);  // 69
  virtual void setCorBordaIluminadoFocused(platform::TColor pValor);  // 70
  virtual void setHintStyle(THintStyle pValor);                // 71
  virtual void setDelayChange(bool pValor);                    // 72
  virtual void setAlignment(platform::TAlignment pValor);      // 73
  virtual void setVerticalAlignment(TVerticalAlignment pValor);  // 74
};

// Where clients find the edit box, relative to the program folder.
inline constexpr const char* kArquivoFieldKit = "Objetos\\FieldKit.dll";

// The loader (TControleDll): loads the library, creates the box object and starts it in pParente at
// that rectangle; the destructor finalises and frees the object, then the library. A library that
// cannot be loaded is reported ("... não foi lida corretamente") and raises EDllLoadError.
class TGlobalEditDll : public TControleDll {
  ORV_CLASSE(TGlobalEditDll)
  TGlobalEditDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintGlobalEdit* DllGlobalEdit = nullptr;
};
