#pragma once
// TDllVariaveis: the contract of the variables element "Basico\Variaveis.dll". Besides
// registering the variable tools, it does the arithmetic of relative variables for the host:
// the final range of each variable, and the final value W of each relative variable of a design.
//
// Calling order: Padrao; Iniciar (creates the object the other operations use); setDisciplina;
// then any number of GetValorFinalMaximo, GetValorFinalMinimo and AjustarVariaveis; Finalizar.
// VerificarViabilidade needs only Padrao. A variable is addressed by its index (from 0) in the
// discipline's list of variables, common and relative together.

#include <string>
#include <string_view>

#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"
#include "optimisers/core/tpOtimizacao.h"

class TDllVariaveis : public TClasseBaseDLL {
  ORV_CLASSE(TDllVariaveis)
  // The operations after the sixteen of the plug-in base, in contract order; abstract here.
  virtual double GetValorFinalMaximo(int /*nVariavel*/) { Abstrata(*this, "GetValorFinalMaximo"); }              // 17
  virtual double GetValorFinalMinimo(int /*nVariavel*/) { Abstrata(*this, "GetValorFinalMinimo"); }              // 18
  virtual TVetorSolucaoItem AjustarVariaveis(const TVetorSolucaoItem& /*pSolucoes*/) { Abstrata(*this, "AjustarVariaveis"); }  // 19
  virtual void setDisciplina(const TDisciplina& /*pValor*/) { Abstrata(*this, "setDisciplina"); }                // 20
  virtual void setDisciplina(const TSetupGlobal& /*pValor*/) { Abstrata(*this, "setDisciplina"); }               // 21

  // Registers the four properties and the four rule rows both variable tools share.
  void ConfigurarVariavel(std::string_view pID, std::string_view pIcone, std::string_view pDescricao,
                          std::string_view pEdicao) {
    Setup.AdicionarPropriedade(pID, "Minimo", "Minimo", TVetorStr{"0"}, itReal);
    Setup.AdicionarPropriedade(pID, "Maximo", "Maximo", TVetorStr{"1"}, itReal);
    Setup.AdicionarPropriedade(pID, "Resolucao", "Resolucao", TVetorStr{"0.01"}, itReal);
    Setup.AdicionarPropriedade(pID, "Nivel", "Nivel Hierarquico", TVetorStr{"-1"}, itNivel);
    const std::string descricao(pDescricao);
    Setup.AdicionarRegra(pID, TVetorStr{"AdicionarFerramenta", descricao, std::string(pEdicao), "25", "25"});
    Setup.AdicionarRegra(pID, TVetorStr{"AdicionarIcone", std::string(pIcone)});
    Setup.AdicionarRegra(pID, TVetorStr{"ConfigurarTipoLabel", descricao, "1"});
    Setup.AdicionarRegra(pID, TVetorStr{"ConfigurarNo", "poDireita", "neMultiplo"});
  }
};

// Each library that uses the contract has its own description of the class (it goes away with
// the library).
inline TClass TDllVariaveis::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TDllVariaveis, TClasseBaseDLL>("TDllVariaveis").Montar();
  return &info;
}
