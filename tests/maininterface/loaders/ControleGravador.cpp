// A recording stand-in of the six plug-ins that the main interface loads through TControleDll,
// for the loaders' tests. A test copies it into a scratch program folder under each plug-in's
// file name ("Objetos\FlowBoard.dll", ...); Dllfunc answers the class of the contract that the
// library's own file name stands for, and every call is written as one line "<name> <call>" to
// "ControleGravador.log" in the test's log folder (tests/support/plugins/RecorderLog.h):
//   "Create"           the basic constructor (plug-ins on TControleGeral)
//   "Criar l t w h"    the base control's constructor (plug-ins on TControleBase)
//   "Iniciar l t w h"  the start, with the rectangle it was given
//   "Finalizar", "Destroy", and "Unload" when the library leaves the process.
// With ORV_GRAVADOR_FALHAR=Iniciar in the environment, the start throws after its line.
#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "bars/contracts/intLowerBand.h"
#include "bars/contracts/intUpperBand.h"
#include "flowchart/contract/intFluxograma.h"
#include "framework/RttiRegistro.h"
#include "maininterface/intEditor.h"
#include "monitors/contracts/intOutcomeBay.h"
#include "platform/Paths.h"
#include "tests/support/plugins/RecorderLog.h"
#include "wizards/contracts/intNovoProjeto.h"

namespace ControleGravador {

// The library's name and log, known from the first Dllfunc call; it writes the last line when
// the library is unloaded.
struct TRegistro {
  std::string nome;
  std::string arquivo;
  void Escrever(const std::string& pChamada) const { testsupport::AppendRecorderLine(arquivo, nome + ' ' + pChamada); }
  ~TRegistro() { Escrever("Unload"); }
};
TRegistro registro;

void Registrar(const std::string& pChamada) { registro.Escrever(pChamada); }

std::string Retangulo(int l, int t, int w, int h) {
  return std::to_string(l) + ' ' + std::to_string(t) + ' ' + std::to_string(w) + ' ' + std::to_string(h);
}

void Iniciado(int l, int t, int w, int h) {
  Registrar("Iniciar " + Retangulo(l, t, w, h));
  const char* falhar = std::getenv("ORV_GRAVADOR_FALHAR");
  if (falhar && std::string(falhar) == "Iniciar") throw Exception("ControleGravador: Iniciar falhou");
}

// A plug-in on TControleGeral: made by its basic constructor, started by the visual Iniciar.
template <class Contrato>
class TGeral : public Contrato {
  ORV_CLASSE(TGeral)
  TGeral() { Registrar("Create"); }
  ~TGeral() override { Registrar("Destroy"); }
  using TControleGeral::Iniciar;
  void Iniciar(platform::TWinControl*, int l, int t, int w, int h) override { Iniciado(l, t, w, h); }
  void Finalizar() override { Registrar("Finalizar"); }
};

// A plug-in on TControleBase: its constructor builds the window, its own Iniciar starts it.
template <class Contrato>
class TBase : public Contrato {
  ORV_CLASSE(TBase)
  TBase(platform::TWinControl* p, int l, int t, int w, int h) : Contrato(p, l, t, w, h) {
    Registrar("Criar " + Retangulo(l, t, w, h));
  }
  ~TBase() override { Registrar("Destroy"); }
  void Iniciar(platform::TWinControl*, int l, int t, int w, int h) override { Iniciado(l, t, w, h); }
  void Finalizar() override { Registrar("Finalizar"); }
};

template <class Contrato>
TClass TGeral<Contrato>::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TGeral, Contrato>("TGravador" + Contrato::ClassInfo()->Nome.substr(4)).Montar();
  return &info;
}
template <class Contrato>
TClass TBase<Contrato>::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TBase, Contrato>("TGravador" + Contrato::ClassInfo()->Nome.substr(4)).Montar();
  return &info;
}

template <class Classe>
const void* ClasseBase() {
  static const TDLLControleBaseClassInfo info{
      Classe::ClassInfo(), [](platform::TWinControl* p, int l, int t, int w, int h) -> TControleBase* {
        return new Classe(p, l, t, w, h);
      }};
  return &info;
}

// The class reference for the plug-in this file stands for, as that plug-in's Dllfunc answers it.
const void* ClasseDoArquivo(const std::string& pNome) {
  if (pNome == "FlowBoard") return TGeral<TintFluxograma>::ClassInfo();
  if (pNome == "StartSheet") return TGeral<TintNovoProjeto>::ClassInfo();
  if (pNome == "StatusDock") return TGeral<TintLowerBand>::ClassInfo();
  if (pNome == "TopDock") return TGeral<TintUpperBand>::ClassInfo();
  if (pNome == "OutcomeDeck") return ClasseBase<TBase<TintOutcomeBay>>();
  if (pNome == "TextPad") return ClasseBase<TBase<TintEditor>>();
  return nullptr;
}

}  // namespace ControleGravador

extern "C" __attribute__((visibility("default"))) const void* Dllfunc() {
  using namespace ControleGravador;
  Dl_info onde{};
  dladdr(reinterpret_cast<void*>(&Dllfunc), &onde);
  std::string nome = platform::ExtractFileName(onde.dli_fname ? onde.dli_fname : "");
  nome = nome.substr(0, nome.find('.'));
  registro.nome = nome;
  registro.arquivo = testsupport::RecorderLogPath("ControleGravador.log");
  return ClasseDoArquivo(nome);
}
