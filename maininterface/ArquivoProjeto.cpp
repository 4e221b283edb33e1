#include "maininterface/ArquivoProjeto.h"

#include <array>
#include <string_view>

#include "framework/Exceptions.h"
#include "framework/clFileVetorStr.h"
#include "platform/Paths.h"

namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::array<std::string_view, 4> kTipos = {"Fluxograma = ", "Historico = ", "Grafico = ", "TaskJournal = "};

// The tag T of a line "<T>" or "</T>" of one of the four kinds (pFechamento: the closing form);
// empty for any other line.
std::string_view Tag(std::string_view pLinha, bool pFechamento) {
  const std::string_view inicio = pFechamento ? "</" : "<";
  if (pLinha.size() <= inicio.size() + 1 || !pLinha.starts_with(inicio) || pLinha.back() != '>') return {};
  const std::string_view tag = pLinha.substr(inicio.size(), pLinha.size() - inicio.size() - 1);
  for (std::string_view tipo : kTipos)
    if (tag.starts_with(tipo)) return tag;
  return {};
}

bool EmBranco(std::string_view pLinha) { return pLinha.find_first_not_of(" \t") == std::string_view::npos; }

std::string Linha(int i) { return "line " + std::to_string(i + 1) + ": "; }

}  // namespace

std::string ProblemaTextoProjeto(const TVetorStr& pLinhas) {
  std::string aberto;  // the tag of the block being read; empty between blocks
  int abertura = -1;
  bool fluxograma = false;
  for (int i = 0; i < pLinhas.Length(); ++i) {
    const std::string& linha = pLinhas[i];
    if (!aberto.empty()) {
      // Inside a block only its own closing line ends it: its body may hold any text.
      if (linha == "</" + aberto + ">") aberto.clear();
      continue;
    }
    if (std::string_view tag = Tag(linha, false); !tag.empty()) {
      aberto = std::string(tag);
      abertura = i;
      fluxograma = fluxograma || tag.starts_with(kTipos[0]);
      continue;
    }
    if (!Tag(linha, true).empty()) return Linha(i) + "\"" + linha + "\" closes no block that is open";
    if (!EmBranco(linha)) return Linha(i) + "\"" + linha.substr(0, 60) + "\" stands outside every block of a project";
  }
  if (!aberto.empty())
    return Linha(abertura) + "the block \"<" + aberto + ">\" has no end: the file ends at line " +
           std::to_string(pLinhas.Length()) + " without \"</" + aberto + ">\"";
  if (!fluxograma) return "it holds no flowchart (no \"<Fluxograma = ...>\" block)";
  return {};
}

TVetorStr LerArquivoProjeto(const std::string& pArquivo) {
  std::string texto;
  if (!platform::FileExists(pArquivo) || !platform::ReadFile(pArquivo, texto))
    throw EFOpenError("Cannot open file \"" + platform::NativePath(pArquivo) + "\".");
  // A project is text: a file with control bytes (a binary or a damaged file) is none.
  if (!IsTexto(texto))
    throw EFOpenError("\"" + platform::NativePath(pArquivo) + "\" is not a project file.");
  std::size_t inicio = texto.compare(0, kBomUtf8.size(), kBomUtf8) == 0 ? kBomUtf8.size() : 0;
  TVetorStr linhas;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::size_t corte = fim;
    if (corte > inicio && texto[corte - 1] == '\r') --corte;
    linhas.Append(texto.substr(inicio, corte - inicio));
    inicio = fim + 1;
  }
  const std::string problema = ProblemaTextoProjeto(linhas);
  if (!problema.empty())
    throw EFOpenError("\"" + platform::NativePath(pArquivo) + "\" is not a whole project: " + problema);
  return linhas;
}
