// A tool library for the registration tests that registers ORV_ITENS tools (built once per count),
// each a plain 25 x 25 node of its own group, with no icon and no rule but its tool row.
#include <string>

#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"

namespace ItensTeste {

class TItensTeste : public TClasseBaseDLL {
  ORV_CLASSE(TItensTeste)
  void Padrao() override {
    const std::string nomeDll = "Itens" + std::to_string(ORV_ITENS) + ".dll";
    for (int i = 0; i < ORV_ITENS; ++i) {
      const std::string id = "Item" + std::to_string(ORV_ITENS) + "_" + std::to_string(i);
      AdicionarFerramenta(id, nomeDll, "Testes", "Objeto", id, "Modelo", id, "Não");
      Setup.AdicionarRegra(id, TVetorStr{"AdicionarFerramenta", id, id, "25", "25"});
    }
  }
  // The loader finalises the object when it releases the library; there is nothing to end.
  void Finalizar() override {}
};

TClass TItensTeste::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TItensTeste, TClasseBaseDLL>("TItensTeste").Montar();
  return &info;
}

}  // namespace ItensTeste

ORV_DLLFUNC(ItensTeste::TItensTeste)
