#pragma once
// How the host creates, configures and releases the plug-in of a tool.
//
// A tool's library is "FolderDLL" + "\" + "NomeDLL" of its settings item, below the program
// folder. The host loads it, creates the object with the class's basic constructor, calls
// Padrao once (the object's Setup then holds its registrations), answers the object's base
// events, hands it its configured item with Iniciar, and releases it in order: Finalizar, the
// object, then the library.

#include <functional>
#include <memory>
#include <string>

#include "framework/clClasseBaseDLL.h"

namespace hostcore {

// What the host answers to a plug-in's base events.
struct TRespostasHost {
  // The model's parameters, one row per parameter with its name in column 0.
  std::function<TMatrizStr()> ParametrosModelo;
  // The new text of a special value; without an editor the current text stays.
  std::function<std::string(const std::string& id, const std::string& atual)> EditarEspecial;
  // Notices.
  std::function<void(bool existe)> ExisteErro;
  std::function<void(bool bloquear)> BloquearInteracao;
};

// One plug-in object and the library it came from.
class TPlugin : public TClasseInsideDLL {
 public:
  // Loads the library and creates the object; raises EDllLoadError with the reason (see
  // MotivoFalhaCarga) when the library cannot be loaded or is no plug-in.
  explicit TPlugin(const std::string& caminhoBiblioteca);
  ~TPlugin() override;
  TPlugin(const TPlugin&) = delete;
  TPlugin& operator=(const TPlugin&) = delete;

  TClasseBaseDLL& Objeto() const { return *objeto_; }
  const TSetupGlobal& Setup() const { return objeto_->Setup; }
  // Binds the base events to the host's answers.
  void Responder(const TRespostasHost& respostas);

 private:
  TClasseBaseDLL* objeto_ = nullptr;
};

// Why the library cannot serve as a plug-in: its path leaves the program folder, the file is
// missing, the loader refuses it, or it has no Dllfunc; empty when it can be loaded. In language
// pIdioma (1 Portuguese, 2 French, 3 English); the system's own words of a refusal stay as given.
// A plug-in that fails to load is reported in English (kIdiomaMotivo).
constexpr int kIdiomaMotivo = 3;
std::string MotivoFalhaCarga(const std::string& caminhoBiblioteca, int pIdioma = kIdiomaMotivo);

// The library path of a tool: "FolderDLL" + "\" + "NomeDLL".
std::string CaminhoBiblioteca(const TSetupItem& ferramenta);

// Creates the plug-in of a tool, calls Padrao once and binds the base events.
std::unique_ptr<TPlugin> CriarPlugin(const TSetupItem& ferramenta, const TRespostasHost& respostas);
std::unique_ptr<TPlugin> CriarPlugin(const std::string& caminhoBiblioteca, const TRespostasHost& respostas);

}  // namespace hostcore
