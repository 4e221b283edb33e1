// A tool plug-in for the tests: registers two tools with their rule rows, publishes a property
// of each kind that settings transfer into, checks its items, and leaves the other operations
// to the base.
#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"

namespace ToolPlugin {

// The enumerators' order matters: moRapido is 0 and moPreciso is 1, and the name list in
// TypeInfoOf follows the same order.
enum TModo : std::uint8_t { moRapido, moPreciso };

// Found by argument-dependent lookup: it lives beside the enumeration.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TModo>) {
  // Built on the first call and kept for the life of the library, so the returned pointer stays
  // valid between calls.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TModo>("ToolPlugin.TModo", {"moRapido", "moPreciso"});
  return &tipo;
}

// Padrao declares the settings as text and Iniciar asks the base to transfer them into the public
// fields, which ClassInfo publishes under the same names as the settings.
class TToolPlugin : public TClasseBaseDLL {
  ORV_CLASSE(TToolPlugin)
  void Padrao() override {
    AdicionarFerramenta("TesteSolver", "ToolPlugin.dll", "Testes", "Solver", "Solver", "Modelo",
                        "Solver de teste", "Não");
    // The unaccented "Iteracoes" is the key repeated in ClassInfo and VerificarViabilidade, so a
    // rename must reach all three; the accented text is separate.
    Setup.AdicionarPropriedade("TesteSolver", "Iteracoes", "Iterações", TVetorStr{"10"}, itInteiro);
    Setup.AdicionarPropriedade("TesteSolver", "Tolerancia", "Tolerância", TVetorStr{"0.001"}, itReal);
    Setup.AdicionarPropriedade("TesteSolver", "Ativo", "Ativo", TVetorStr{"Sim"}, itEscolha,
                               TVetorStr{"Sim", "Não"});
    // The choices are spelled exactly like the enumerator names given in TypeInfoOf.
    Setup.AdicionarPropriedade("TesteSolver", "Modo", "Modo", TVetorStr{"moRapido"}, itEscolha,
                               TVetorStr{"moRapido", "moPreciso"});
    Setup.AdicionarPropriedade("TesteSolver", "Nome", "Nome", TVetorStr{"sem nome"}, itTexto);
    Setup.AdicionarRegra("TesteSolver", TVetorStr{"AdicionarFerramenta", "Solver", "Solver de teste", "25", "25"});
    Setup.AdicionarRegra("TesteSolver", TVetorStr{"AdicionarIcone", "SOLVER"});
    Setup.AdicionarRegra("TesteSolver", TVetorStr{"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"});
    AdicionarFerramenta("TesteOutro", "ToolPlugin.dll", "Testes", "Objeto", "Outro", "Modelo", "Outro", "Sim");
  }
  void Iniciar(const TSetupItem& pConfiguracao) override {
    PrepararItem(pConfiguracao);
    TransferirConfiguracaoToObjeto(pConfiguracao.ID, *this);
  }
  void Finalizar() override {
    // The handler is optional, so it is called only when assigned.
    if (fOnBloquearInteracaoUser.Assigned()) fOnBloquearInteracaoUser(false);
  }
  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    // Reads the set-up data, not the Iteracoes field: 1 gives an empty list, while 0 or -3 gives
    // the message.
    if (pDados.GetPropriedadeInteiroItem(nItem, "Iteracoes", 0) > 0) return {};
    return TVetorStr{"Iterações deve ser positivo"};
  }

  // These initial values differ from the defaults in Padrao, such as 0 here against "10" there.
  std::int32_t Iteracoes = 0;
  double Tolerancia = 0;
  bool Ativo = false;
  TModo Modo = moRapido;
  std::string Nome;
};

TClass TToolPlugin::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TToolPlugin, TClasseBaseDLL>("TToolPlugin")
                                     .Publicar("Iteracoes", &TToolPlugin::Iteracoes)
                                     .Publicar("Tolerancia", &TToolPlugin::Tolerancia)
                                     .Publicar("Ativo", &TToolPlugin::Ativo)
                                     .Publicar("Modo", &TToolPlugin::Modo)
                                     .Publicar("Nome", &TToolPlugin::Nome)
                                     .Montar();
  return &info;
}

}  // namespace ToolPlugin

ORV_DLLFUNC(ToolPlugin::TToolPlugin)
