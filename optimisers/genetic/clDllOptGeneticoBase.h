#pragma once
// What the three genetic optimiser plug-ins do alike: register their tool with the genetic
// settings, hide the settings their engine does not use, create their engines when started and
// free them when ended, and run the engine that fits a discipline. A plug-in names its tool and
// says how its engines are made and which one runs.

#include <string>
#include <utility>
#include <vector>

#include "optimisers/core/clDllOpt.h"
#include "optimisers/genetic/clOptBaseGenetico.h"

class TDllOptGeneticoBase : public TDllOptGenetico {
  ORV_CLASSE(TDllOptGeneticoBase)
  struct TFerramenta {
    std::string ID;                  // the tool ID and the library's name without ".dll"
    std::string Descricao;           // "NSGA2": the tool's description, "Genético <it>" its caption
    std::vector<std::string> Ocultos;  // the genetic settings this optimiser does not use
    // The run's prefix of the log line of a failure ("Algoritmo NSGA2"); empty: a failure
    // reaches the caller.
    std::string Algoritmo;
  };

  void Padrao() override;
  void Iniciar(const TSetupItem& pConfiguracao) override;
  void Finalizar() override;
  TCuboStr GetRegrasEdicaoEspecial() override;
  // A run asked before Iniciar gets its engines here, with the settings as registered.
  void Otimizar(const TDisciplina& pDisciplina, bool pResume) override;

 protected:
  explicit TDllOptGeneticoBase(TFerramenta pFerramenta) : ferramenta_(std::move(pFerramenta)) {}
  virtual void CriarMotores() = 0;
  virtual void LiberarMotores() = 0;
  virtual bool MotoresCriados() const = 0;
  // The engine that runs the discipline.
  virtual TOptBaseGenetico& Motor(const TDisciplina& pDisciplina) = 0;

 private:
  TFerramenta ferramenta_;
};
