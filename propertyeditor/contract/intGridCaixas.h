#pragma once
// The contract of the edit-box grid CellBoxes ("Objetos\CellBoxes.dll") and its client wrapper.
//
// A client creates a TGridCaixasDll on its window, which loads the library, creates the grid
// object with its basic constructor and starts it with Iniciar. The client assigns the events
// first and then calls Preparar, which hands them to the inner grid: a handler assigned after
// Preparar is never called. The client speaks to the grid only through the virtual operations
// below, whose order is the contract between the libraries (slot numbers count TControleGeral's
// Iniciar as 17; counting Padrao as 0 instead, AdicionarControle with alignment is slot 23).

#include <string>

#include "editcontrols/contract/intGlobalEdit.h"
#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "platform/Colors.h"

namespace platform {
class TCanvas;
class TFont;
class TWinControl;
}  // namespace platform

class TintGridCaixas : public TControleGeral {
  ORV_CLASSE(TintGridCaixas)
  using EOnMouseWheelUp = TEvento<void()>;
  using EOnMouseWheelDown = TEvento<void()>;
  using EOnErrorEspecial = TEvento<bool(const std::string& pIDItem, const std::string& pValorAtual)>;
  using EOnModificado = TEvento<void(const std::string& pIDItem)>;
  using EOnKeyDown = TEvento<void(int pTecla)>;
  using EOnGetRegrasEdicao = TEvento<TCuboStr(const std::string& pClasse)>;
  using EOnAlteradoByRegra = TEvento<void()>;
  using EOnDrawIteriorCustomizado = TintGlobalEdit::EOnDrawIteriorCustomizado;
  using EOnDrawDropItemCustomizado = TintGlobalEdit::EOnDrawDropItemCustomizado;

  // The events in contract order (published as the names without the "f"). The third,
  // OnExisteErro (pValor), and the seventh, OnEditarEspecial (pIDItem, pValorAtual): string, are
  // the plug-in base's events of those names and signatures. The grid never raises OnExisteErro:
  // a client learns of boxes in error through ExisteErro.
  EOnMouseWheelUp fOnMouseWheelUp;
  EOnMouseWheelDown fOnMouseWheelDown;
  EOnErrorEspecial fOnErrorEspecial;
  EOnModificado fOnModificado;  // the user changed a box
  EOnKeyDown fOnKeyDown;
  EOnGetRegrasEdicao fOnGetRegrasEdicao;
  EOnAlteradoByRegra fOnAlteradoByRegra;
  EOnDrawIteriorCustomizado fOnDrawIteriorCustomizado;
  EOnDrawDropItemCustomizado fOnDrawDropItemCustomizado;

  using TControleGeral::Iniciar;
  using S = const std::string&;
  // The operations after TControleGeral's seventeen, in contract order; all abstract here.
  // Per-row operations address the first row of that ID; a missing ID changes nothing and
  // answers the grid's default for a missing row.
  virtual void RemoverFocus();                                                              // 18
  virtual void LimparConteudo();                                                            // 19
  virtual void AdicionarRegrasEdicao(TCuboStr pRegrasEdicao);                               // 20
  virtual void SubstituirRegrasEdicao(TCuboStr pRegrasEdicao);                              // 21
  virtual void AplicarRegrasEdicao(S pClasse);                                              // 22
  virtual bool AdicionarControle(S pIDItem, S pDescricao, S pValor, TTipoEdit pTipo);       // 23
  virtual bool AdicionarControle(S pIDItem, S pDescricao, S pValor, TTipoEdit pTipo,
                                 platform::TAlignment pAlinhamento);                        // 24
  virtual bool AdicionarControle(S pIDItem, S pDescricao, S pValor, TTipoEdit pTipo,
                                 platform::TAlignment pAlinhamento, const rtti::TTypeInfo* pClasse);  // 25
  virtual int GetAlturaTotal();                                                             // 26
  virtual int GetAlturaItensVisiveis();                                                     // 27
  virtual int GetAlturaItensVisiveis(int nItens);                                           // 28
  virtual bool ExisteErro();                                                                // 29
  virtual void SetVetorValores(TVetorStr pValores);                                         // 30
  virtual TVetorStr GetVetorValoresTexto();                                                 // 31
  virtual void ControleSetVisivel(S pIDItem, bool pValor);                                  // 32
  // The row's flag only: the rows below move up at the grid's next layout.
  virtual void ControleSetOculto(S pIDItem, bool pValor);                                   // 33
  virtual void ControleSetAtivado(S pIDItem, bool pValor);                                  // 34
  virtual void ControleSetOpcoes(S pIDItem, TVetorStr pValor);                              // 35
  virtual void ControleAddOpcoes(S pIDItem, TVetorStr pValor);                              // 36
  virtual void ControleClearOpcoes(S pIDItem);                                              // 37
  virtual void ControleSetValor(S pIDItem, TVetorStr pValor);                               // 38
  virtual void ControleSetValorTexto(S pIDItem, S pValor);                                  // 39
  virtual void ControleSetValorNumero(S pIDItem, double pValor);                            // 40
  virtual void ControleSetValorInteiro(S pIDItem, int pValor);                              // 41
  virtual void ControleSetValorBinario(S pIDItem, bool pValor);                             // 42
  virtual void ControleSetErrorOnlyVisible(S pIDItem, bool pValor);                         // 43
  virtual void ControleSetCheckErrorEspecial(S pIDItem, bool pValor);                       // 44
  virtual bool ControleGetVisivel(S pIDItem);                                               // 45
  virtual bool ControleGetAtivado(S pIDItem);                                               // 46
  virtual std::string ControleGetValorTexto(S pIDItem);                                     // 47
  virtual double ControleGetValorNumero(S pIDItem);                                         // 48
  virtual int ControleGetValorInteiro(S pIDItem);                                           // 49
  virtual bool ControleGetValorBinario(S pIDItem);                                          // 50
  virtual const platform::TFont* ControleGetFont(S pIDItem);                                // 51
  virtual platform::TColor ControleGetCorTextoAtual(S pIDItem);                             // 52
  virtual void setGapInicial(int pValor);                                                   // 53
  virtual void setGapFinal(int pValor);                                                     // 54
  virtual void setGapVertical(int pValor);                                                  // 55
  virtual void setAlturaControles(int pValor);                                              // 56
  virtual void setLarguraControles(double pValor);  // 57: the share of the width left of the split
  virtual void setAutoSizeVertical(bool pValor);                                            // 58
  virtual void setPermitirMudarLarguraControles(bool pValor);                               // 59
};

// Dllfunc of the grid's library: the plug-in's class reference.
using TDllGetGridCaixas = TDllfunc;

// Where clients find the edit-box grid, relative to the program folder.
inline constexpr const char* kArquivoCellBoxes = "Objetos\\CellBoxes.dll";

// The client wrapper (TControleDll): loads the grid below the program folder, creates the object
// and starts it in pParente at that rectangle. A library that cannot be loaded is reported
// (" não foi lida corretamente") and raises EDllLoadError. The destructor finalises and frees the
// object, then the library; it never throws (an error while finishing is swallowed).
class TGridCaixasDll : public TControleDll {
  ORV_CLASSE(TGridCaixasDll)
  TGridCaixasDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintGridCaixas* DllGridCaixas = nullptr;  // the grid's object
};
