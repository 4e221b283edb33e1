#include "maininterface/ArquivoProjeto.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/Exceptions.h"
#include "framework/TextoIdiomas.h"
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

// A problem found at line i (from 0), its text put after the line's number.
std::string NaLinha(int i, int pIdioma, const std::string& pProblema) {
  return Traduzir({"linha %1: %2", "ligne %1 : %2", "line %1: %2"}, pIdioma, {std::to_string(i + 1), pProblema});
}

}  // namespace

std::string ProblemaTextoProjeto(const TVetorStr& pLinhas, int pIdioma) {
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
    if (!Tag(linha, true).empty())
      return NaLinha(i, pIdioma,
                     Traduzir({"\"%1\" não fecha nenhum bloco aberto", "\"%1\" ne ferme aucun bloc ouvert",
                               "\"%1\" closes no block that is open"},
                              pIdioma, {linha}));
    if (!EmBranco(linha))
      return NaLinha(i, pIdioma,
                     Traduzir({"\"%1\" está fora de todos os blocos de um projeto",
                               "\"%1\" est en dehors de tout bloc d'un projet",
                               "\"%1\" stands outside every block of a project"},
                              pIdioma, {linha.substr(0, 60)}));
  }
  if (!aberto.empty())
    return NaLinha(abertura, pIdioma,
                   Traduzir({"o bloco \"<%1>\" não tem fim: o arquivo termina na linha %2 sem \"</%1>\"",
                             "le bloc \"<%1>\" n'a pas de fin : le fichier se termine à la ligne %2 sans \"</%1>\"",
                             "the block \"<%1>\" has no end: the file ends at line %2 without \"</%1>\""},
                            pIdioma, {aberto, std::to_string(pLinhas.Length())}));
  if (!fluxograma)
    return Traduzir({"não contém fluxograma (nenhum bloco \"<Fluxograma = ...>\")",
                     "il ne contient aucun organigramme (aucun bloc \"<Fluxograma = ...>\")",
                     "it holds no flowchart (no \"<Fluxograma = ...>\" block)"},
                    pIdioma);
  return {};
}

TVetorStr LerArquivoProjeto(const std::string& pArquivo, int pIdioma) {
  const std::string nome = platform::NativePath(pArquivo);
  std::string texto;
  if (!platform::FileExists(pArquivo) || !platform::ReadFile(pArquivo, texto))
    throw EFOpenError(Traduzir({"Não é possível abrir o arquivo \"%1\".", "Impossible d'ouvrir le fichier \"%1\".",
                                "Cannot open file \"%1\"."},
                               pIdioma, {nome}));
  // A project is text: a file with control bytes (a binary or a damaged file) is none.
  if (!IsTexto(texto))
    throw EFOpenError(Traduzir({"\"%1\" não é um arquivo de projeto.", "\"%1\" n'est pas un fichier de projet.",
                                "\"%1\" is not a project file."},
                               pIdioma, {nome}));
  std::size_t inicio = texto.compare(0, kBomUtf8.size(), kBomUtf8) == 0 ? kBomUtf8.size() : 0;
  // The lines are counted first so that the list is sized once.
  const std::size_t quebras = std::size_t(std::count(texto.begin() + std::ptrdiff_t(inicio), texto.end(), '\n'));
  TVetorStr linhas;
  linhas.SetLength(int(quebras + (inicio < texto.size() && texto.back() != '\n' ? 1 : 0)));
  for (int n = 0; inicio < texto.size(); ++n) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::size_t corte = fim;
    if (corte > inicio && texto[corte - 1] == '\r') --corte;
    linhas[n].assign(texto, inicio, corte - inicio);
    inicio = fim + 1;
  }
  const std::string problema = ProblemaTextoProjeto(linhas, pIdioma);
  if (!problema.empty())
    throw EFOpenError(Traduzir({"\"%1\" não é um projeto completo: %2", "\"%1\" n'est pas un projet complet : %2",
                                "\"%1\" is not a whole project: %2"},
                               pIdioma, {nome, problema}));
  return linhas;
}
