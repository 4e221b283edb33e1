// Instalador: installs the program it carries.
//   Instalador                   the window: choose the options and install
//   Instalador FOLDER            installs into FOLDER without asking and starts the program
//                                (how the program's update hands over)
//   Instalador --uninstall [FOLDER]
//                                removes the installation (by default the one of the default
//                                folder), its shortcuts, its file type and its icon
// Exit code 0 on success, 1 when a step failed (reported on standard error), 2 when the window is
// asked for and there is no display, or an unknown option is given (the silent forms are named
// instead).
#include <cstdio>
#include <filesystem>
#include <string>

#include "installer/Unit2.h"
#include "installer/clAdminFunctions.h"
#include "installer/clIndirectRunExternalPrograma.h"
#include "installer/clInstalacao.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "platform/System.h"

namespace {

// A folder from the command line as an absolute path without "." or ".." steps, ending in "/":
// a relative one is taken against the current folder, as the user typed it.
std::string PastaAbsoluta(const std::string& pPasta) {
  std::error_code erro;
  std::filesystem::path caminho = std::filesystem::absolute(platform::SlashPath(pPasta), erro);
  if (erro) return pPasta;
  return platform::IncludeTrailingSlash(caminho.lexically_normal().string());
}

// How the installer is started without its window, after the reason it says so.
void Uso(const std::string& pMotivo) {
  std::fprintf(stderr,
               "Instalador: %s\n"
               "To install without a window: Instalador FOLDER/ (for example %s)\n"
               "To uninstall: Instalador --uninstall [FOLDER/]\n",
               pMotivo.c_str(), Instalador::PastaInstalacaoPadrao(Instalador::IsAdministrador()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Instalador;
  // A write beyond the user's file size limit then fails like one on a full disk, and the
  // failure is told, instead of the signal ending the installer half way.
  platform::FailWritesPastFileSizeLimit();
  const std::string primeiro = argc > 1 ? argv[1] : "";
  if (primeiro == "--uninstall") {
    const bool todos = IsAdministrador();
    const std::string pasta = argc > 2 ? PastaAbsoluta(argv[2]) : PastaInstalacaoPadrao(todos);
    return DesinstalarPrograma(pasta, todos) ? 0 : 1;
  }
  // Any other option is no folder: "--help" or a misspelt "--uninstall" would otherwise install
  // into a folder of that name. A folder whose name starts with "-" is given as "./-name/".
  if (primeiro.size() > 1 && primeiro[0] == '-') {
    Uso("unknown option " + primeiro);
    return 2;
  }
  if (!primeiro.empty()) {
    // Silent: both shortcuts, for all users when run as administrator, then the program.
    TOpcoesInstalacao opcoes;
    opcoes.TodosUsuarios = IsAdministrador();
    const std::string pasta = PastaAbsoluta(primeiro);
    if (!InstalarPrograma(pasta, opcoes)) return 1;
    const std::string programa = pasta + NomePrograma();
    if (ExecutarPrograma(programa) < 0) {
      std::fprintf(stderr, "Instalador: cannot start %s\n", programa.c_str());
      return 1;
    }
    return 0;
  }
  // The window needs a display: without one it would run unseen and wait for ever.
  if (!platform::HasDisplay()) {
    Uso("there is no display to show the installer's window on (DISPLAY is not set).");
    return 2;
  }
  platform::Application->Initialize();
  platform::UseDesktopDialogs();
  TForm2 janela;
  platform::Application->SetMainForm(&janela);
  platform::Application->Run();
  return 0;
}
