/*
 * Builds a Markdown catalogue of the tools that plug-in libraries register. CatalogoElementos
 * walks a fixed list of folders, loads each library found there and lets Ferramenta turn every
 * registered item into a heading and a settings table. Celula prepares the cell texts, and Valor
 * fetches single properties by ID. The result is returned as one string; writing it anywhere is
 * left to the caller.
 */
#include "examples/CatalogoElementos.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "host/hostcore/PluginHost.h"
#include "platform/Paths.h"

namespace {

// The plug-in folders whose tools are elements of a study, in the order a study is built.
const char* const kPastas[][2] = {
    {"Basico", "Model elements: variables, parameters, attributes, objectives, constraints, analyses"},
    {"Processo", "Procedures"},
    {"Otimizador", "Optimisers"},
    {"DOE", "Experiment plans"},
    {"Solver", "Solvers"},
    {"Surface", "Response surfaces"},
};

// A table cell: the lines of a value joined, the characters Markdown gives a meaning escaped.
std::string Celula(const TVetorStr& linhas) {
  // Lines are joined before escaping: "a|b" and "c" become "a\|b / c". A backslash in the value is
  // itself escaped, so library paths keep theirs when rendered.
  std::string texto;
  for (int i = 0; i < linhas.Length(); ++i) texto += (i ? " / " : "") + linhas[i];
  std::string celula;
  for (char c : texto) {
    if (c == '|' || c == '\\' || c == '*' || c == '_' || c == '`') celula += '\\';
    celula += c;
  }
  // An empty value becomes a space, so the cell still has content between its bars.
  return celula.empty() ? " " : celula;
}

// The first line of the property with this ID; a missing property and one without lines both give
// an empty string.
std::string Valor(const TSetupItem& item, const char* id) {
  const TPropriedade* p = item.Procurar(id);
  return p && p->Valor.Length() > 0 ? p->Valor[0] : std::string();
}

// One tool's section. The closing blank line ends the table, so the next heading is not read as
// another row.
std::string Ferramenta(const TSetupItem& item) {
  std::string texto = "### " + item.ID + "\n\n";
  texto += "Library " + Celula({Valor(item, "FolderDLL") + "\\" + Valor(item, "NomeDLL")}) + ", group " +
           Celula({Valor(item, "Grupo")}) + ", description \"" + Valor(item, "Descricao") + "\".\n\n";
  texto += "| Setting | Label | Kind | Default | Choices |\n|---|---|---|---|---|\n";
  for (const TPropriedade& p : item.Propriedade)
    texto += "| " + Celula({p.ID}) + " | " + Celula({p.Descricao}) + " | " + InfoTipoToTexto(p.Tipo) + " | " +
             Celula(p.ValorPadrao) + " | " + Celula(p.Opcoes) + " |\n";
  return texto + "\n";
}

}  // namespace

std::string CatalogoElementos() {
  std::string texto =
      "# Elements\n\n"
      "Every element the libraries of the program folder register, with each of its settings: the\n"
      "setting's ID (the name a study file uses), its label, its kind, its default and its choices.\n"
      "How a study holds them: [studies.md](studies.md). Kinds: itReal a number, itInteiro and\n"
      "itNivel a whole number, itEscolha one of the choices, itTexto and itTextoEscolha any text,\n"
      "itEntradas and itSaidas input and output lines (`X1>x1`), itReadOnly kept by the program\n"
      "(the flowchart writes it; by hand, only an objective's or constraint's `NumeroAtributo`, an\n"
      "attribute's `NumeroSolver` and a solver's `NumeroAcelerador` are set, as studies.md says),\n"
      "the other kinds are edited in the desktop program.\n\n"
      "This file is written by `build/tools/gerar_exemplos build/dist examples docs` from the\n"
      "libraries themselves; a test fails when it is out of date.\n\n";
  for (const auto& [pasta, titulo] : kPastas) {
    std::vector<std::string> nomes;
    for (const platform::FolderEntry& e : platform::ListFolder(platform::ProgramFolder() + pasta, "*"))
      if (!e.isFolder) nomes.push_back(e.name);
    // Sorting makes the output independent of the order in which the folder is listed, so
    // unchanged libraries give the same text.
    std::sort(nomes.begin(), nomes.end());
    // A folder without files gets no heading.
    if (nomes.empty()) continue;
    texto += "## " + std::string(titulo) + " (" + pasta + ")\n\n";
    for (const std::string& nome : nomes) {
      // The try sits inside the loop, so a library that fails to load costs only its own entry and
      // the rest are still listed.
      try {
        auto plugin = hostcore::CriarPlugin(std::string(pasta) + "\\" + nome, hostcore::TRespostasHost());
        for (const TSetupItem& item : plugin->Setup().Item) texto += Ferramenta(item);
      } catch (const std::exception& erro) {
        // The reason names this machine's folders; it goes to the console, not into the file.
        std::fprintf(stderr, "gerar_exemplos: %s\n", erro.what());
        texto += "### " + Celula({nome}) + "\n\nThis library could not be loaded when the list was written.\n\n";
      }
    }
  }
  return texto;
}
