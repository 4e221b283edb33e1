#pragma once
// The contract of the main interface MainDesk ("Objetos\MainDesk.dll"): what the host program
// loads as the content of its main window and drives only through the virtual operations below,
// whose order is the contract between the host and MainDesk. MainDesk answers through the 25
// events.
//
// The host calls, in this order: Dllfunc and the class's basic constructor; the visual Iniciar
// (slot 16, builds the whole interface); it assigns the events and calls Preparar, which hands
// them to MainDesk's study desk (a handler assigned later never reaches it); ConstruirFluxograma
// once and setRecoverySaveFilename before the first run; then any of slots 17 to 48 on its
// user-interface thread; CanEncerrarPrograma before it closes, Finalizar when it unloads.
//
// The comments number the operations from 0, with TControleGeral's visual Iniciar as 16. Every
// operation is abstract here. MainDesk leaves slots 0 (Padrao), 2 (Iniciar with a settings item),
// 4 (EditarPropriedadeEspecial), 28 and 29 abstract: it registers no tools and edits no special
// property, so a host never calls them.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "monitors/core/tpTaskJournal.h"
#include "optimisers/core/tpOtimizacao.h"
#include "platform/Colors.h"

class TintInterface : public TControleGeral {
  ORV_CLASSE(TintInterface)
  // The event types. An event is handed on by name and signature (CopiarEventos), so MainDesk's
  // study desk declares the very same signatures.
  using EOnIniciarProcessoLongo = TEvento<void()>;
  using EOnPararProcessoLongo = TEvento<void()>;
  using EOnProblemaNovo = TEvento<void()>;
  using EOnProblemaModificado = TEvento<void()>;
  using EOnGetProblemaFilename = TEvento<std::string()>;
  using EOnProblemaFechado = TEvento<void()>;
  using EOnProblemaSalvo = TEvento<void(const std::string& pNomeArquivo)>;
  using EOnChangeProblemaFilename = TEvento<void(const std::string& pNomeArquivo)>;
  using EOnGetProblema = TEvento<TProblema()>;  // a value copy of the host's project state
  using EOnGetProblemaModificado = TEvento<bool()>;
  using EOnGetIndexParametro = TEvento<int(const std::string& pParametro)>;
  using EOnGetDescricaoParametro = TEvento<std::string(const std::string& pParametro)>;
  using EOnGetSerieFiltrada = TEvento<TSerie(const TSerie& pDados)>;
  using EOnCanEditar = TEvento<bool()>;
  using EOnExistemErrors = TEvento<void(bool pValor)>;
  using EOnAbrirProjeto = TEvento<void(const std::string& pNomeArquivo)>;
  using EOnSalvarProjeto = TEvento<void(const std::string& pNomeArquivo)>;
  using EOnFinalizar = TEvento<void()>;
  using EOnExecutar = TEvento<void()>;
  using EOnResume = TEvento<void()>;
  using EOnLogarAcao = TEvento<void(const std::string& pMensagem)>;
  using EOnLendoAdmin = TEvento<void(int pItem, int pTotalItens)>;
  using EOnStopProcess = TEvento<void()>;
  using EOnProtegerProjeto = TEvento<void(bool pValor)>;
  using EOnChecaPararByUser = TEvento<bool()>;

  // The events in contract order, as rows X(type, name): each row is the field f<name> and the
  // published property "<name>". OnGetProblemaFilename, OnGetProblema, OnSalvarProjeto and
  // OnChecaPararByUser are required: the host assigns them before Preparar.
#define ORV_EVENTOS_INTERFACE(X)                                                             \
  X(EOnIniciarProcessoLongo, OnIniciarProcessoLongo)     /* a long process begins */         \
  X(EOnPararProcessoLongo, OnPararProcessoLongo)         /* and ends */                      \
  X(EOnProblemaNovo, OnProblemaNovo)                     /* a new empty flowchart */         \
  X(EOnProblemaModificado, OnProblemaModificado)         /* the model was marked modified */ \
  X(EOnGetProblemaFilename, OnGetProblemaFilename)       /* the project file's name */       \
  X(EOnProblemaFechado, OnProblemaFechado)               /* the project was closed */        \
  X(EOnProblemaSalvo, OnProblemaSalvo)                   /* no save at exit: empty name */   \
  X(EOnChangeProblemaFilename, OnChangeProblemaFilename) /* the name before a forced new */  \
  X(EOnGetProblema, OnGetProblema)                                                           \
  X(EOnGetProblemaModificado, OnGetProblemaModificado) /* after the save offered at exit */  \
  X(EOnGetIndexParametro, OnGetIndexParametro)                                               \
  X(EOnGetDescricaoParametro, OnGetDescricaoParametro)                                       \
  X(EOnGetSerieFiltrada, OnGetSerieFiltrada)                                                 \
  X(EOnCanEditar, OnCanEditar)         /* before undo and redo */                            \
  X(EOnExistemErrors, OnExistemErrors) /* the model check's finding */                       \
  X(EOnAbrirProjeto, OnAbrirProjeto)   /* the host reads the file */                         \
  X(EOnSalvarProjeto, OnSalvarProjeto) /* the host writes the file */                        \
  X(EOnFinalizar, OnFinalizar)         /* the menu's "Sair" */                               \
  X(EOnExecutar, OnExecutar)           /* the whole run in this call */                      \
  X(EOnResume, OnResume)               /* the whole resumed run */                           \
  X(EOnLogarAcao, OnLogarAcao)                                                               \
  X(EOnLendoAdmin, OnLendoAdmin)                                                             \
  X(EOnStopProcess, OnStopProcess)           /* the lower bar's stop */                      \
  X(EOnProtegerProjeto, OnProtegerProjeto)   /* the lower bar's protection */                \
  X(EOnChecaPararByUser, OnChecaPararByUser) /* after a run: stopped by the user */
  ORV_EVENTOS_INTERFACE(ORV_CAMPO_EVENTO)

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order.
  virtual TSetupGlobal GetDadosControles();                       // 17: the data items of the tab "Entrada"
  virtual void NovoArquivoProblema();                             // 18
  virtual void AbrirProjeto(const std::string& pArquivo);         // 19
  virtual void SalvarProjeto(const std::string& pArquivo);        // 20
  virtual void ExecutarProjeto();                                 // 21
  virtual void ProjetoInterrompido();                             // 22
  virtual void ConstruirFluxograma();                             // 23
  virtual void ImportarProjeto(TVetorStr pDados);                 // 24: the project text, taken
  virtual TVetorStr ExportarProjeto();                            // 25
  virtual TVetorStr ProcessaComando(const TMatrizStr& pComando);  // 26: row 0 holds the verb
  virtual bool CanEncerrarPrograma();                             // 27
  virtual void AtivarOpcaoProblema(const std::string& pID);       // 28
  virtual void AtivarOpcaoExecutar(const std::string& pID);       // 29
  virtual void LoteAnalisesFinalizado(const std::string& pID, const TVetorSolucaoItem& pSolucao);  // 30
  virtual void AnaliseNovaRealizada(const std::string& pID, const TSolucaoItem& pSolucoes);        // 31
  // The text n of MainDesk's string table; "ERRO TRADUCAO" when there is none.
  virtual std::string inTraducao(int n);  // 32
  // The lower bar's status, progress and marks.
  virtual void ExibirAviso(const std::string& pID);                                // 33
  virtual void AtualizaStatus(const std::string& pID, bool pValor);                // 34
  virtual void AtualizaStatusTexto(const std::string& pTexto);                     // 35
  virtual void AtualizaStatusInternet(bool pStatus);                               // 36
  virtual void AtualizaProgresso(double Valor, platform::TColor Cor, int Regiao);  // 37
  virtual void AtualizaConsumoMemoria();                                           // 38
  // The results area of tab pIDAba, also called during a run.
  virtual void DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao);                  // 39
  virtual void Loggar(const std::string& pIDAba, const std::string& pValor);                           // 40
  virtual void LogAdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao);  // 41
  virtual void LogAdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs,
                                             const TVetorStr& pDescricao, const TVetor& pValores,
                                             const TVetorInt& pCores);  // 42
  virtual void LogAdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs,
                                              const TVetorStr& pDescricao, const TVetor& pValores,
                                              const TVetorInt& pCores);  // 43
  virtual void PlotarGrafico(const std::string& pIDAba, const std::string& pIDSerie,
                             const TVetorSolucaoItem& pSolucoes);                                      // 44
  virtual void AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucoes);  // 45
  virtual void AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                                      const TVetorInt& pSolucoesIniciais);  // 46
  // -1 while no results area exists.
  virtual int GetTotalItensHistorico(const std::string& pIDAba);  // 47
  // The recovery copy written after a run.
  virtual void setRecoverySaveFilename(const std::string& pValor);  // 48
};

// Where the host finds the main interface, relative to the program folder.
inline constexpr const char* kArquivoMainDesk = "Objetos\\MainDesk.dll";

// The host's loader (TControleDll): loads MainDesk below the program folder, creates the object
// with the basic constructor and starts it (the visual Iniciar) in pParente at that rectangle; the
// host then assigns the events of DllInterface and calls its Preparar. Freeing the loader
// finalises the object, frees it, then frees the library.
class TInterfaceDll : public TControleDll {
  ORV_CLASSE(TInterfaceDll)
  TInterfaceDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintInterface* DllInterface = nullptr;  // the main interface's object
};
