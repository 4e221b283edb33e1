#pragma once
// The contract of the flowchart plug-in FlowBoard ("Objetos\FlowBoard.dll") and its client loader.
//
// The main interface creates one TFluxogramaDll: it loads the library, creates the plug-in object
// with its basic constructor and starts it with Iniciar on the client's window. The client then
// assigns the ten events it handles and calls the operations below, which name their tab by ID
// (the system uses one tab, "Entrada"). The virtual operations after TControleGeral's seventeen
// are the contract between the libraries in this order.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "platform/Colors.h"

namespace platform {
class TWinControl;
}  // namespace platform

class TintFluxograma : public TControleGeral {
  ORV_CLASSE(TintFluxograma)
  using EOnProcesso = TEvento<void()>;
  using EOnGetProblemaFilename = TEvento<std::string()>;
  using EOnCanEditar = TEvento<bool()>;
  using EOnExistemErrors = TEvento<void(bool pValor)>;
  using EOnTravarInterface = TEvento<void(bool pValor)>;
  using EOnLogarAcao = TEvento<void(std::string pMessagem)>;
  using EOnLendoAdmin = TEvento<void(int pItem, int pTotalItens)>;
  using EOnExecutarScript = TEvento<void(TCuboStr pScript)>;

  // The ten events in contract order, published under the names without the "f".
  EOnProcesso fOnIniciarProcessoLongo;
  EOnProcesso fOnPararProcessoLongo;
  EOnGetProblemaFilename fOnGetProblemaFilename;  // unassigned answers ""
  EOnCanEditar fOnCanEditar;                      // unassigned counts as True
  EOnProcesso fOnProblemaModificado;              // only for the tab "Entrada"
  EOnExistemErrors fOnExistemErrors;              // after every VerificarFluxograma, with its result
  EOnTravarInterface fOnTravarInterface;
  EOnLogarAcao fOnLogarAcao;                      // tool registration: "Lendo DLL: " + file name
  EOnLendoAdmin fOnLendoAdmin;                    // tool registration progress, once per library
  EOnExecutarScript fOnExecutarScript;            // a command script made while a node was edited

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order; all abstract here.
  using S = const std::string&;
  using TColor = platform::TColor;
  virtual void ConfiguraVisual(TColor pCorBarra, TColor pCorAbaAtiva, TColor pCorAbaInativa,
                               TColor pCorBordaInterna);                                  // 17
  virtual void ConfiguraAbaAtiva(TColor pCorLinhaEsquerda, TColor pCorLinhaSuperior);     // 18
  virtual void AdicionarAba(S pID, S pTexto);                                             // 19
  virtual void RemoverAbas();                                                             // 20
  virtual void LimparAba(S pIDAba);                                                       // 21
  virtual void Novo(S pIDAba);                                                            // 22
  virtual void DesfazerAcao(S pIDAba);                                                    // 23
  virtual void RefazerAcao(S pIDAba);                                                     // 24
  virtual int GetNumberAcoesDesfazer(S pIDAba);                                           // 25
  virtual int GetNumberAcoesRefazer(S pIDAba);                                            // 26
  virtual TSetupGlobal GetTiposControle(S pIDAba);                                        // 27
  virtual TSetupGlobal GetDadosControles(S pIDAba);                                       // 28
  virtual TVetorStr ExportarFluxogramas();                                                // 29
  virtual void ImportarFluxograma(const TVetorStr& pTexto);                               // 30
  virtual void ListarArquivosExternos(S pIDAba, TVetorStr& Arquivos, TVetorStr& IDs);     // 31
  virtual bool VerificarFluxograma(S pIDAba);                                             // 32
  virtual void ConstruirFluxograma(const TVetorStr& pAddinScript, const TMatrizStr& pSetupScript);  // 33
  virtual void TraduzirFluxograma();                                                      // 34
  virtual void AtivarChecagemErro();                                                      // 35
  virtual void DesativarChecagemErro();                                                   // 36
  virtual std::string EditarEspecial(S pID, S pValorAtual);                               // 37
  virtual void AtualizarSetupGrafico(S pIDAba, S pIDGrafico, S pIDPropriedade, const TVetorStr& pDados);  // 38
  virtual TVetorStr ProcessaComando(S pIDAba, const TMatrizStr& pComando);                // 39
};

// Where clients find the flowchart plug-in, relative to the program folder.
inline constexpr const char* kArquivoFlowBoard = "Objetos\\FlowBoard.dll";

// The client loader (TControleDll): loads the plug-in below the program folder, creates its
// object with the basic constructor and starts it (Iniciar) in pParente at that rectangle; it
// assigns no event. Freeing it finalises and frees the object, then the library.
class TFluxogramaDll : public TControleDll {
  ORV_CLASSE(TFluxogramaDll)
  TFluxogramaDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintFluxograma* DllFluxograma = nullptr;  // the plug-in object
};
