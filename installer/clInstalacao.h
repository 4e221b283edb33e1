#pragma once
// The installation proper, shared by the window and the silent form: close the running copies
// of the folder's program, empty the folder (only when it is an installation or empty), unpack
// the program archive into it, create the shortcuts, the project file type and the icon. An
// earlier installation is replaced by the new one only once that is unpacked whole beside it, so
// a failed unpack (a full disk) leaves it as it was. And
// its reverse, the uninstallation. A failed step is reported once and ends the run: nothing
// that follows a failure claims success or starts the program.

#include <string>

namespace Instalador {

// The installer's list of files, carried in the program archive: a folder holding it and the
// program is an installation.
inline constexpr const char* kListaArquivos = "Instalador.lst";
inline constexpr const char* kRecursoPrograma = "Programa";

inline constexpr const char* kMsgErroInstalacao =
    "Erro detectado durante o processo de instalação. É provável que você precise de privilégio "
    "de administrador para realizar essa tarefa.";
inline constexpr const char* kMsgInstalacaoConcluida = "Instalação concluída!";
// Follows the error message when a new installation over an earlier one could not be completed.
inline constexpr const char* kMsgInstalacaoMantida = "A instalação anterior foi mantida como estava. Motivo: ";
inline constexpr const char* kMsgProgramaAtivo =
    "O programa em execução nesta pasta não pôde ser fechado. Feche-o e tente novamente: ";
inline constexpr const char* kMsgPastaRecusada =
    "A pasta não está vazia e não é uma instalação do Orvalis; nada foi alterado: ";

struct TOpcoesInstalacao {
  bool AtalhoAreaTrabalho = true;
  bool AtalhoMenu = true;
  bool TodosUsuarios = false;
  bool PluginParcial = false;  // the partial add-in edition keeps the folder and makes no links
};

// "/" + text 1 + "/v" + text 2 + "r" + text 3 + "/": "/Orvalis/v2023r1/".
std::string SpecificFolder();
// The program's file name (text 8): "orvalis".
std::string NomePrograma();
// The default installation folder: the user's data folder, or for all users <root>/opt, +
// SpecificFolder (without its leading "/").
std::string PastaInstalacaoPadrao(bool pTodos);

// Installs into pPasta. Each failure is shown (through the alert service) and returns false.
bool InstalarPrograma(const std::string& pPasta, const TOpcoesInstalacao& pOpcoes);
// Removes the installation in pPasta (refused unless it is one), the entries that point to it,
// the project file type and the icon of the scope. Failures are shown and return false.
bool DesinstalarPrograma(const std::string& pPasta, bool pTodos);

}  // namespace Instalador
