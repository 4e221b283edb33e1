// An element library whose special-tab operations fail on request, for the tests that hold its
// caller to keeping the failure inside. Its one tool carries the property "Falhar": the names of
// the operations that throw, read when the special tab opens.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"

namespace FalhaTeste {

class TFalhaTeste : public TClasseBaseDLL {
  ORV_CLASSE(TFalhaTeste)
  void Padrao() override {
    AdicionarFerramenta("TesteFalha", "FalhaTeste.dll", "Testes", "Objeto", "Falha", "Modelo", "Falha", "Não");
    Setup.AdicionarPropriedade("TesteFalha", "Falhar", "Falhar", TVetorStr{}, itTexto);
  }
  void Finalizar() override { Falhar("Finalizar"); }
  void EditarPropriedadeEspecial(int nItem, int, const TSetupGlobal& pDados, platform::TWinControl*) override {
    const TVetorStr falhas = pDados.GetItem(nItem).GetPropriedadeValor("Falhar");
    Falhas.assign(falhas.begin(), falhas.end());
    Falhar("EditarPropriedadeEspecial");
  }
  void UpdatePropriedadeEspecial(int, int, const TSetupGlobal&) override { Falhar("UpdatePropriedadeEspecial"); }
  TVetorStr GetResultadoAbaEspecial(const std::string&) override {
    Falhar("GetResultadoAbaEspecial");
    return TVetorStr{"resultado"};
  }
  TCuboStr GetResultadoScript(const std::string&) override {
    Falhar("GetResultadoScript");
    return TCuboStr();
  }

 private:
  void Falhar(const std::string& pOperacao) const {
    if (std::find(Falhas.begin(), Falhas.end(), pOperacao) != Falhas.end())
      throw Exception("FalhaTeste: " + pOperacao);
  }
  std::vector<std::string> Falhas;
};

TClass TFalhaTeste::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TFalhaTeste, TClasseBaseDLL>("TFalhaTeste").Montar();
  return &info;
}

}  // namespace FalhaTeste

ORV_DLLFUNC(FalhaTeste::TFalhaTeste)
