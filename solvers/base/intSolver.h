#pragma once
// TDllSolver: the contract of every solver plug-in. A solver evaluates the model of one
// discipline: the host starts it with the discipline's configured item of the solver's tool
// (IniciarSolver), hands it one design per Executar and reads the answer in record 0 of
// AnaliseSolucao: one value per output line, in the order of the "Saida" lines, and the error
// flags. Failures travel as those flags, the event OnAnaliseComErroFinalizada and log lines,
// never as exceptions across the contract.
//
// Input and output lines ("Entrada", "Saida") read "symbol (caption) > model name" (LerLinhaSolver):
// the symbol says which value of the design an input takes (ValorEntrada), the model name where
// the model reads it or where an output is found.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Evento.h"
#include "framework/controls/clControleGeral.h"
#include "optimisers/core/tpOtimizacao.h"
#include "solvers/base/LinhaSolver.h"

class TJanelaTeste;

class TDllSolver : public TControleGeral {
  ORV_CLASSE(TDllSolver)
  using EOnAtualizarLog = TEvento<void(const std::string& pTexto)>;
  using EOnAtualizarLogSpecial = TEvento<void(const TVetorStr& pValor)>;
  using EOnAtualizarStatusInternet = TEvento<void(bool pStatus)>;
  using EOnAtualizarProgresso =
      TEvento<void(const TSolucaoItem& pSolucao, const std::string& pProcessoID, const std::string& pTexto)>;
  using EOnLoteAtualizacoesProgresso = TEvento<void()>;
  using EOnAnalise = TEvento<void(int pNumSolucao)>;
  using EOnGeraSolucao = TEvento<TSolucaoItem(const TSolucaoItem& pSolucaoBase)>;
  using EOnCompletaSolucaoParcial = TEvento<TSolucaoItem(int pnSolver, const TSolucaoItem& pSolucao,
                                                         const TVetor& pResultado, const TVetorBool& pIsAtual)>;

  // The events, in contract order, as rows X(type, name): each row is the field f<name> and the
  // published property "<name>". Of these, the solvers raise only OnAtualizarLog and the three
  // analysis events; the others keep their place in the contract.
#define ORV_EVENTOS_SOLVER(X)                                                   \
  X(EOnAtualizarLog, OnAtualizarLog)                                            \
  X(EOnAtualizarLogSpecial, OnAtualizarLogSpecial)                              \
  X(EOnAtualizarStatusInternet, OnAtualizarStatusInternet)                      \
  X(EOnAtualizarProgresso, OnAtualizarProgresso)                                \
  X(EOnLoteAtualizacoesProgresso, OnIniciarLoteAtualizacoesProgresso)           \
  X(EOnLoteAtualizacoesProgresso, OnFinalizarLoteAtualizacoesProgresso)         \
  X(EOnAnalise, OnAnaliseIniciada)                                              \
  X(EOnAnalise, OnAnaliseFinalizada)                                            \
  X(EOnAnalise, OnAnaliseNaoViavelFinalizada)                                   \
  X(EOnAnalise, OnAnaliseComErroFinalizada)                                     \
  X(EOnGeraSolucao, OnGeraSolucaoViavelDominada)                                \
  X(EOnGeraSolucao, OnGeraSolucaoNaoViavel)                                     \
  X(EOnCompletaSolucaoParcial, OnCompletaSolucaoParcial)
  ORV_EVENTOS_SOLVER(ORV_CAMPO_EVENTO)

  TVetorAnaliseSolucao AnaliseSolucao;  // the batch of the last Executar, one record per design
  TVetorStr ValorSimbolicoIn;           // symbol of each input line ("X1", "K2", ...)
  TVetorStr ValorRealIn;                // model name of each input line, same order
  TVetorStr ValorSimbolicoOut;          // symbol of each output line
  TVetorStr ValorRealOut;               // model name of each output line, same order

  // The operations after the seventeen of TControleGeral, in contract order. Slots 7 and 9 of
  // the plug-in base answer the special property "Verificar" and hide the two line properties.
  using TControleGeral::Iniciar;
  ~TDllSolver() override;
  // 5 and 6: a solver with a test window (CriarJanelaTeste) shows it as the editor of its
  // special property "Verificar" for item nItem of pDados, and hands it the item as edited since.
  void EditarPropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados,
                                 platform::TWinControl* pParente) override;
  void UpdatePropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) override;
  TVetorStr GetResultadoAbaEspecial(const std::string& pIDAba) override;  // 7
  TCuboStr GetRegrasEdicaoEspecial() override;                            // 9
  // 18: the solver's own Iniciar, with the same name and argument as slot 3 (which solvers leave
  // abstract): reads the configuration and creates the model object. Abstract.
  virtual void IniciarSolver(const TSetupItem& pConfiguracao);
  virtual void Analisar();                                        // 19: evaluates record 0; abstract
  virtual void Executar(const TVetorSolucaoItem& pSolucoes);      // 20: prepares the batch, Analisar
  virtual void EncerrarAnalise();                                 // 21: nothing
  virtual void StopProcess();                                     // 22: Interrompido := true
  virtual bool IsRunning();                                       // 23: false
  virtual void setNumSolver(int pValor);                          // 24
  virtual void setSlotAnalise(int pValor);                        // 25
  virtual void setSlotSolver(int pValor);                         // 26
  virtual int getNumSolver();                                     // 27
  virtual int getSlotAnalise();                                   // 28
  virtual int getSlotSolver();                                    // 29
  virtual bool AntesDeExecutar(const TVetorSolucaoItem& pSolucoes);  // 30: true; Executar ignores it

  // Registers on tool item pID the properties and rule rows every solver shares; Padrao calls
  // it after AdicionarFerramenta and the solver's own first properties.
  void ConfigurarSolver(std::string_view pID, std::string_view pIcone, std::string_view pDescricao,
                        std::string_view pEdicao);
  // Takes in a configured item: its values into Setup, then its input and output lines.
  void PrepararSolver(const TSetupItem& pConfiguracao);
  void DefinirEntradas(const TVetorStr& pLinhas);
  void DefinirSaidas(const TVetorStr& pLinhas);
  // Executar for a batch of one design whose vectors record 0 shares instead of copying: its
  // inputs X, V, W and K, and its models' values (each model is a record of its own, whose flags
  // a failed analysis sets). For a host that leaves the design unchanged until it has read the
  // answer and then lets go of the record's: a study's design is handed to each of its solvers in
  // turn, and with thousands of variables and hundreds of solvers the copies cost more per
  // variable the more variables there are. The solvers read the design and never write into it.
  // Runs the base's batch preparation, not an override of Executar.
  void ExecutarCompartilhado(const TSolucaoItem& pSolucao);

  bool Interrompido = false;  // set by StopProcess, cleared by Executar

 protected:
  // The usual beginning and end of an Analisar on record 0: OnAnaliseIniciada(0); then either
  // OnAnaliseFinalizada(0) or, for a failed analysis, the record and its design's current model
  // marked in error and OnAnaliseComErroFinalizada(0).
  void IniciarAnalise();
  void ConcluirAnalise(bool pOcorreuErro);
  void AtualizarLog(const std::string& pTexto);
  // The solver's test window, created in pParente; null (the default) for a solver without one.
  virtual TJanelaTeste* CriarJanelaTeste(platform::TWinControl* pParente);
  // Frees the test window and lets the host forget it; every solver's Finalizar ends with it.
  void FecharJanelaTeste();

  // The model check of a solver whose model is a file or a script named by its setting
  // pIDModelo: item nItem of pDados is taken in (PrepararSolver), pVerificar checks that
  // setting's line 0 with the input and output model names, and the solver ends (Finalizar), so
  // that no model object stays behind a check.
  using TVerificacaoModelo =
      std::function<TVetorStr(const std::string& pModelo, const TVetorStr& pValorRealIn, const TVetorStr& pValorRealOut)>;
  TVetorStr VerificarModelo(int nItem, const TSetupGlobal& pDados, const TVerificacaoModelo& pVerificar,
                            std::string_view pIDModelo = "Input");
  // AutoCorrigirParametro for a property that holds an external program's path: for the
  // property pIDCaminho the path pLocalizar finds, when it finds one; otherwise the value as it is.
  TVetorStr CorrigirCaminho(int nItem, int nPropriedade, const TSetupGlobal& pDados, std::string_view pIDCaminho,
                            const std::function<std::string()>& pLocalizar);

  int fNumSolver = 0;
  int fSlotAnalise = 0;
  int fSlotSolver = 0;

 private:
  // Executar's work: the records prepared (each design copied, or sharing its inputs when
  // pCopiarEntradas is false), then Analisar.
  void ExecutarLote(const TVetorSolucaoItem& pSolucoes, bool pCopiarEntradas);

  TJanelaTeste* JanelaSetup = nullptr;  // the host reaches it through the address of this field
};

// The vectors a model object is handed as a design (Y as its current model's), so that
// ValorEntrada reads them as it reads a design.
TSolucaoItem SolucaoDeVetores(const TVetor& X, const TVetor& V, const TVetor& W, const TVetor& Y, const TVetor& K);
// The design's current model, or null when Atual is outside Models.
TSolucaoSolver* ModeloAtual(TSolucaoItem& pSolucao);
