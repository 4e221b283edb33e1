#pragma once
// The contract of the nested box list PickStack ("Objetos\PickStack.dll") and its client wrapper.
//
// A client creates a TMixBoxListDll on its window, which loads the library, creates the plug-in
// object with its basic constructor and starts it with Iniciar; the client assigns the events on
// the object and speaks to it only through the virtual operations below, whose order is the
// contract between the libraries (slot numbers in the comments count TControleGeral's Iniciar as
// 17). The list reports a box or tool as the path of IDs from its top list down: joined by "#" in
// the string events (the list's own ID first, so an empty ID leaves a leading "#"), as a vector in
// the vector events. Clients address boxes by such paths too. Events are read when they fire.

#include <string>

#include "editcontrols/boxlist/tpBoxList.h"
#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "platform/GraphicsObjects.h"

namespace platform {
class TBitmap;
class TWinControl;
}  // namespace platform

class TintMixBoxList : public TControleGeral {
  ORV_CLASSE(TintMixBoxList)
  using EOnItemSelecionado = TEvento<void(const std::string& pIDItem, bool pSelecionado)>;
  using EOnItemSelecionadoVetor = TEvento<void(const TVetorStr& pIDItem, bool pSelecionado)>;
  using EOnAfterItemSelecionado = TEvento<void(const std::string& pIDItem, bool pSelecionado)>;
  using EOnAfterItemSelecionadoVetor = TEvento<void(const TVetorStr& pIDItem, bool pSelecionado)>;
  using EOnItemModificado = TEvento<void(int n, bool pValor)>;
  using EOnSelecionarFerramenta = TEvento<void(const std::string& pID, const std::string& pIDFerramenta)>;
  using EOnPropriedadeExibida = TEvento<void()>;
  using EOnMudouPropriedade = TEvento<void(const std::string& pID, const std::string& pIDFerramenta,
                                           TGraficoAcao pParametro, void* pValor)>;
  using EOnMudouPropriedades =
      TEvento<void(const std::string& pID, const std::string& pIDFerramenta, const TSetupData& pSetupData)>;
  using EOnJanelaFechada = TEvento<void()>;
  using EOnKeyDown = TEvento<void(int pTecla)>;

  // The events in contract order (published as the names without the "f"). The eleventh,
  // OnEditarEspecial (pID, pValorAtual): string, is the plug-in base's event of that name and
  // signature (fOnEditarEspecial).
  EOnItemSelecionado fOnItemSelecionado;
  EOnItemSelecionadoVetor fOnItemSelecionadoVetor;
  EOnAfterItemSelecionado fOnAfterItemSelecionado;
  EOnAfterItemSelecionadoVetor fOnAfterItemSelecionadoVetor;
  EOnItemModificado fOnItemModificado;
  EOnSelecionarFerramenta fOnSelecionarFerramenta;
  EOnPropriedadeExibida fOnPropriedadeExibida;
  EOnMudouPropriedade fOnMudouPropriedade;
  EOnMudouPropriedades fOnMudouPropriedades;
  EOnJanelaFechada fOnJanelaFechada;
  // After the contract's eleven: a key that the list, holding the focus, leaves unused (its
  // virtual-key code), so the client can give it a meaning (the property index's Insert and
  // Delete). Keys go to the focused window only, so the client hears of them no other way.
  EOnKeyDown fOnKeyDown;

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order; all abstract here.
  // pValor of AcaoMixBoxList and AcaoGrafico points to a value of the caller's, read during the
  // call only (the option window's variable of acAdicionarJanelaOpcao is kept).
  virtual TVetorStr ExportarDados();  // 18
  virtual void ImportarDados(const TVetorStr& pValor);  // 19
  virtual void AcaoMixBoxList(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor);  // 20
  virtual void AcaoGrafico(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor);  // 21
  virtual void OcultarJanelaEdicao();  // 22
  virtual void DeSelecionar();  // 23
  virtual void DeSelecionarFerramentas();  // 24
  virtual void LimparItens();  // 25
  virtual void AdicionarList(const std::string& pID, const platform::TBitmap* pIcone, const std::string& pTexto);  // 26
  virtual void AdicionarIcone(const std::string& pID, const platform::TBitmap* pIcone);  // 27
  virtual void ModificarBox(const std::string& pID, const std::string& pTexto);  // 28
  virtual void RemoverBox(const std::string& pID);  // 29
  virtual void MarcarErroBox(const std::string& pID, bool pValor);  // 30
  virtual void AtivarBoxs(bool pValor);  // 31
  virtual void SelecionarItem(const TVetorInt& pID);  // 32
  virtual void SelecionarItemByID(const TVetorStr& pID);  // 33
  virtual int ProcurarItemByID(const TVetorStr& pID);  // 34
  virtual std::string GetItemID(int pNumItem);  // 35
  virtual std::string GetItemTexto(const std::string& pID);  // 36
  virtual bool ExisteBoxErro();  // 37
  virtual void ConfiguraIdioma(const std::string& pArquivo);  // 38
  virtual void setMaximizarUnico(bool pValor);  // 39
  virtual void setDragAndDrop(bool pValor);  // 40
  virtual void setMultiplicidade(bool pValor);  // 41
  virtual void setSelecao(bool pValor);  // 42
  virtual void setSelecaoInterna(bool pValor);  // 43
  virtual void setDesselecionar(bool pValor);  // 44
  virtual void setDesselecionarInterna(bool pValor);  // 45
  virtual void setMaxDimensaoX(int pMaxDimensaoX);  // 46
  virtual void setMaxDimensaoY(int pMaxDimensaoY);  // 47
  virtual int getTotalItens();  // 48
  virtual int getItemSelecionado();  // 49
  virtual std::string getLastItemID();  // 50
  virtual std::string getItemSelecionadoID();  // 51
  virtual std::string getLastItemTexto();  // 52
  virtual std::string getItemSelecionadoTexto();  // 53
  virtual void setEstilo(TGlobalStyle pEstilo);  // 54
  virtual void setMarcas(TMarcasStyle pMarcas);  // 55
  virtual void setFontStyles(platform::TFontStyles pFontStyles);  // 56
  virtual void setID(const std::string& pID);  // 57
  virtual void inItemSelecionado(const std::string& pID, bool pSelecionado);  // 58
  virtual void inItemSelecionadoVetor(const TVetorStr& pID, bool pSelecionado);  // 59
  virtual void inAfterItemSelecionado(const std::string& pID, bool pSelecionado);  // 60
  virtual void inAfterItemSelecionadoVetor(const TVetorStr& pID, bool pSelecionado);  // 61
  virtual void inItemModificado(int n, bool pValor);  // 62
  virtual void inSelecionarFerramenta(const std::string& pID, const std::string& pIDFerramenta);  // 63
  virtual void inPropriedadeExibida();  // 64
  virtual void inMudouPropriedade(const std::string& pID, const std::string& pIDFerramenta, TGraficoAcao pParametro, void* pValor);  // 65
  virtual void inMudouPropriedades(const std::string& pID, const std::string& pIDFerramenta, const TSetupData& pSetupData);  // 66
};

// Dllfunc of the box list's library: the plug-in's class reference.
using TDllGetMixBoxList = TDllfunc;

// Where clients find the box list, relative to the program folder.
inline constexpr const char* kArquivoPickStack = "Objetos\\PickStack.dll";

// The client wrapper (TControleDll): loads the box list below the program folder, creates the
// object and starts it in pParente at that rectangle. A library that cannot be loaded is reported
// (" não foi lida corretamente") and raises EDllLoadError. The destructor finalises and frees the
// object, then the library; it never throws (an error while finishing is swallowed).
class TMixBoxListDll : public TControleDll {
  ORV_CLASSE(TMixBoxListDll)
  TMixBoxListDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintMixBoxList* DllMixBoxList = nullptr;  // the box list's object
};
