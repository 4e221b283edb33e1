// A tool library for the registration tests whose rows are partly unusable: a width that is no
// whole number, an icon the library does not have and a label position that is no whole number,
// beside a tool whose rows are sound.
#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"

namespace LinhasRuinsTeste {

class TLinhasRuins : public TClasseBaseDLL {
  ORV_CLASSE(TLinhasRuins)
  void Padrao() override {
    Ferramenta("Largura2x", "2x");
    Ferramenta("SemIcone", "25");
    Setup.AdicionarRegra("SemIcone", TVetorStr{"AdicionarIcone", "icoQueNaoExiste"});
    Ferramenta("RotuloMeio", "25");
    Setup.AdicionarRegra("RotuloMeio", TVetorStr{"ConfigurarTipoLabel", "Rótulo", "1.5"});
    Ferramenta("Correta", "25");
    Setup.AdicionarRegra("Correta", TVetorStr{"ConfigurarTipoLabel", "Correta", "1"});
  }
  // The loader finalises the object when it releases the library; there is nothing to end.
  void Finalizar() override {}

 private:
  void Ferramenta(const std::string& pID, const std::string& pLargura) {
    AdicionarFerramenta(pID, "LinhasRuins.dll", "Testes", "Objeto", pID, "Modelo", pID, "Não");
    Setup.AdicionarRegra(pID, TVetorStr{"AdicionarFerramenta", pID, pID, pLargura, "25"});
  }
};

TClass TLinhasRuins::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TLinhasRuins, TClasseBaseDLL>("TLinhasRuins").Montar();
  return &info;
}

}  // namespace LinhasRuinsTeste

ORV_DLLFUNC(LinhasRuinsTeste::TLinhasRuins)
