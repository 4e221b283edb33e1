#pragma once
// The command line: `orvalis [PROJECT]` opens the workbench, `orvalis run STUDY [--out DIR]
// [--seed N] [--resume] [--quiet]` runs a study without a screen.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvalis {

struct TArgumentosRun {
  std::string estudo;
  std::string saida;  // empty: "<study name>.results" beside the study
  std::optional<std::uint64_t> semente;
  bool retomar = false;
  bool silencioso = false;
};

// What the command line asks for.
struct TComando {
  enum class Tipo { Ajuda, Versao, Run, Workbench };
  Tipo tipo = Tipo::Workbench;
  std::vector<std::string> argumentosRun;  // the arguments after "run"
  std::string projeto;                     // the workbench's project; empty: none
  bool sairQuandoPronto = false;           // --exit-when-ready: end once the window is usable
};

// The switch that keeps the start-up card from asking the update server. It may stand anywhere
// on the command line, letter case as written, and changes nothing else.
inline constexpr const char* kSemAtualizacao = "-NoUpdate";
// The arguments without the switches that may stand anywhere (kSemAtualizacao).
std::vector<std::string> SemOpcoesGerais(const std::vector<std::string>& argumentos);

// Reads the whole command line (without the program's name). An argument that names an
// existing file or ends in ".orv" is a project for the workbench; on a mistake returns nothing
// and the reason in `erro`.
std::optional<TComando> LerComando(const std::vector<std::string>& argumentos, std::string& erro);

// Reads the arguments after "run"; on a mistake returns nothing and the reason in `erro`.
std::optional<TArgumentosRun> LerArgumentosRun(const std::vector<std::string>& argumentos, std::string& erro);
// The folder the results of a study go to by default.
std::string PastaResultadosPadrao(const std::string& estudo);

inline constexpr const char* kUso =
    "usage: orvalis run STUDY [--out DIR] [--seed N] [--resume] [--quiet]\n"
    "       orvalis [PROJECT.orv]\n"
    "       orvalis --version\n"
    "  -NoUpdate  (anywhere) the workbench does not ask the update server for a newer version\n"
    "  PROJECT    opens the workbench (needs a display) with that project\n"
    "  STUDY      a study file: the settings text of the study's items\n"
    "  --out DIR  where history.csv, optimum.csv and log.txt go (default: STUDY.results beside it)\n"
    "  --seed N   seed the random draws so that the run can be repeated\n"
    "  --resume   go on with a run that was stopped, from the status saved in DIR\n"
    "  --quiet    print only the result\n"
    "The study is checked before it runs; a faulty study ends with status 1 and one line per\n"
    "problem. Exit status: 0 done, 1 failed (faulty study, or no design could be evaluated),\n"
    "2 wrong command line, 3 stopped by Ctrl-C or SIGTERM (go on with --resume).\n"
    "The study format: docs/studies.md; the elements and their settings: docs/elements.md.\n";

}  // namespace orvalis
