// A tool plug-in for the loader tests that writes each call it receives as one line to the file
// named by ORV_REGISTRO_PLUGIN: "Dllfunc", "Create", "Padrao", "Iniciar", "Finalizar", "Destroy".
#include <cstdio>
#include <cstdlib>

#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"

namespace RegistroPlugin {

void Registrar(const char* pChamada) {
  const char* arquivo = std::getenv("ORV_REGISTRO_PLUGIN");
  if (!arquivo) return;
  if (std::FILE* f = std::fopen(arquivo, "a")) {
    std::fprintf(f, "%s\n", pChamada);
    std::fclose(f);
  }
}

class TRegistroPlugin : public TClasseBaseDLL {
  ORV_CLASSE(TRegistroPlugin)
  TRegistroPlugin() { Registrar("Create"); }
  ~TRegistroPlugin() override { Registrar("Destroy"); }
  void Padrao() override {
    Registrar("Padrao");
    AdicionarFerramenta("Registro", "RegistroPlugin.dll", "Testes", "Objeto", "Registro", "Modelo", "Registro",
                        "Não");
  }
  void Iniciar(const TSetupItem&) override { Registrar("Iniciar"); }
  void Finalizar() override { Registrar("Finalizar"); }
};

TClass TRegistroPlugin::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TRegistroPlugin, TClasseBaseDLL>("TRegistroPlugin").Montar();
  return &info;
}

}  // namespace RegistroPlugin

extern "C" __attribute__((visibility("default"))) TClass Dllfunc() {
  RegistroPlugin::Registrar("Dllfunc");
  return RegistroPlugin::TRegistroPlugin::ClassInfo();
}
