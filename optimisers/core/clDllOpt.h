#pragma once
// The base of every optimiser plug-in. It adds to the plug-in base the optimiser contract:
// Otimizar on one discipline, whether a plan is needed, the fifteen events through which the
// optimiser's caller evaluates and compares designs and receives reports, and the result Otimo.
// The plug-in does no optimising itself: it hands its events and settings to an engine
// (TOptBase) and runs it (ExecutarMotor).

#include <string>
#include <string_view>

#include "framework/clClasseBaseDLL.h"
#include "optimisers/core/clOptBase.h"

class TDllOpt : public TClasseBaseDLL, public TOptEventos {
  ORV_CLASSE(TDllOpt)
  TVetorSolucaoItem Otimo;  // the optimum of the last Otimizar

  // The operations after the sixteen of the plug-in base, in contract order.
  virtual void Otimizar(const TDisciplina& pDisciplina, bool pResume);  // 17: abstract
  virtual bool OptimizationRequiresDOE();                                // 18: true

  // Registers the settings and rule rows that every optimiser shares on item pID.
  void ConfigurarOtimizador(std::string_view pID, std::string_view pIcone, std::string_view pDescricao,
                            std::string_view pEdicao);
  // The display rules of the common settings.
  TCuboStr GetRegrasOtimizador();

 protected:
  // The run every optimiser plug-in makes on its engine: events handed over, settings
  // transferred (unless pTransferirConfiguracao is false), the discipline given, the engine run,
  // and its optimum copied into Otimo.
  void ExecutarMotor(TOptBase& pMotor, const TDisciplina& pDisciplina, bool pResume,
                     bool pTransferirConfiguracao = true);
  // The same run made safe for the caller: Otimo starts empty, nothing runs without an engine
  // (Iniciar creates it), and a failure inside the run ends it with the log line
  // "<pAlgoritmo> interrompido: <reason>" instead of reaching the caller.
  void ExecutarMotorProtegido(TOptBase* pMotor, const std::string& pAlgoritmo, const TDisciplina& pDisciplina,
                              bool pResume, bool pTransferirConfiguracao = true);
};

// The base of the genetic optimiser plug-ins: their shared settings and model check.
class TDllOptGenetico : public TDllOpt {
  ORV_CLASSE(TDllOptGenetico)
  void ConfigurarOtimizadorGenetico(std::string_view pID, std::string_view pIcone, std::string_view pDescricao,
                                    std::string_view pEdicao);
  TCuboStr GetRegrasOtimizadorGenetico();
  // The population must not be larger than the number of designs on the variables' grids.
  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override;
};

inline constexpr const char* kMsgPopulacaoMaior =
    "O tamanho da população é maior do que o número de combinações existentes no espaço de variáveis";
