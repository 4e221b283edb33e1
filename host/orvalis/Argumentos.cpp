/*
 * Turns command-line arguments into a filled structure, or into nullopt with a message in erro at
 * the first mistake; on success erro is left untouched. LerComando drops the update switch and
 * lets the first remaining argument decide: help, version and run return at once, anything else is
 * read as start options and at most one project. What follows run is kept unread, in the form
 * LerArgumentosRun takes.
 */
#include "host/orvalis/Argumentos.h"

#include <charconv>

#include "platform/Paths.h"

namespace orvalis {

namespace {

// The name needs at least one character before the ending, so ".orv" alone does not count; the
// comparison is case-sensitive.
bool EndsWithProjeto(const std::string& a) { return a.size() > 4 && a.compare(a.size() - 4, 4, ".orv") == 0; }

}  // namespace

std::vector<std::string> SemOpcoesGerais(const std::vector<std::string>& argumentos) {
  std::vector<std::string> resto;
  for (const std::string& a : argumentos)
    if (a != kSemAtualizacao) resto.push_back(a);
  return resto;
}

std::optional<TComando> LerComando(const std::vector<std::string>& todos, std::string& erro) {
  // The start-up card reads the update switch from the program's own command line, wherever it
  // stands; here it is only let through.
  const std::vector<std::string> argumentos = SemOpcoesGerais(todos);
  TComando comando;
  if (!argumentos.empty()) {
    const std::string& primeiro = argumentos[0];
    if (primeiro == "--help" || primeiro == "-h") {
      comando.tipo = TComando::Tipo::Ajuda;
      return comando;
    }
    if (primeiro == "--version") {
      comando.tipo = TComando::Tipo::Versao;
      return comando;
    }
    if (primeiro == "run") {
      comando.tipo = TComando::Tipo::Run;
      comando.argumentosRun.assign(argumentos.begin() + 1, argumentos.end());
      return comando;
    }
  }
  for (const std::string& a : argumentos) {
    if (a == "--exit-when-ready") {
      // An existing file is accepted even if its name begins with '-'. A path ending in .orv
      // passes without existing, so the project may still be missing when it is opened.
      comando.sairQuandoPronto = true;
    } else if (!a.empty() && a[0] == '-' && !platform::FileExists(a)) {
      erro = "unknown option " + a;
      return std::nullopt;
    } else if (!platform::FileExists(a) && !EndsWithProjeto(a)) {
      erro = "unknown command \"" + a + "\"";
      return std::nullopt;
    } else if (!comando.projeto.empty()) {
      erro = "only one project can be opened at a time";
      return std::nullopt;
    } else {
      comando.projeto = a;
    }
  }
  return comando;
}

std::optional<TArgumentosRun> LerArgumentosRun(const std::vector<std::string>& argumentos, std::string& erro) {
  TArgumentosRun run;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    // Advances i past the value, so the loop never reads it as an option or as the study.
    auto valor = [&](const char* opcao) -> const std::string* {
      if (i + 1 >= argumentos.size()) {
        erro = std::string(opcao) + " needs a value";
        return nullptr;
      }
      return &argumentos[++i];
    };
    // An option given twice is a mistake: which of the two the user meant cannot be told.
    if ((a == "--out" && !run.saida.empty()) || (a == "--seed" && run.semente)) {
      erro = a + " is given twice";
      return std::nullopt;
    }
    if (a == "--out") {
      const std::string* v = valor("--out");
      if (!v) return std::nullopt;
      // An empty saida stands for "not given", both in the test for a repeated option and in the
      // default below.
      if (v->empty()) {
        erro = "--out needs a folder, not an empty text";
        return std::nullopt;
      }
      run.saida = *v;
    } else if (a == "--seed") {
      const std::string* v = valor("--seed");
      if (!v) return std::nullopt;
      std::uint64_t semente = 0;
      auto [fim, codigo] = std::from_chars(v->data(), v->data() + v->size(), semente);
      // The whole text must be digits: "12x" stops at the x, "-1" and an empty text do not parse,
      // and a value beyond 64 bits sets an error code.
      if (codigo != std::errc() || fim != v->data() + v->size()) {
        erro = "--seed takes a whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
      run.semente = semente;
    } else if (a == "--resume") {
      run.retomar = true;
    } else if (a == "--quiet") {
      run.silencioso = true;
    } else if (!a.empty() && a[0] == '-') {
      erro = "unknown option " + a;
      return std::nullopt;
    } else if (run.estudo.empty()) {
      run.estudo = a;
    } else {
      erro = "only one study can be run at a time";
      return std::nullopt;
    }
  }
  if (run.estudo.empty()) {
    erro = "no study given";
    return std::nullopt;
  }
  // Waits for the end of the loop, since the study may come after the options.
  if (run.saida.empty()) run.saida = PastaResultadosPadrao(run.estudo);
  return run;
}

std::string PastaResultadosPadrao(const std::string& estudo) {
  std::string nome = platform::ExtractFileName(estudo);
  std::size_t ponto = nome.rfind('.');
  // Only the last extension goes: "a.b.study" gives "a.b.results". A leading dot is kept, so
  // ".study" gives ".study.results".
  if (ponto != std::string::npos && ponto > 0) nome.erase(ponto);
  return platform::ExtractFilePath(estudo) + nome + ".results";
}

}  // namespace orvalis
