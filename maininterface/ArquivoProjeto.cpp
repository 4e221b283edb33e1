#include "maininterface/ArquivoProjeto.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <optional>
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

// The block check fed one line at a time, so that a file can be checked without keeping its lines.
class TChecagemBlocos {
 public:
  explicit TChecagemBlocos(int pIdioma) : idioma_(pIdioma) {}

  // False once line i (from 0) has shown a problem (Problema).
  bool Linha(int i, std::string_view linha) {
    if (!aberto_.empty()) {
      // Inside a block only its own closing line ends it: its body may hold any text.
      if (linha == fechamento_) aberto_.clear();
      return true;
    }
    if (std::string_view tag = Tag(linha, false); !tag.empty()) {
      aberto_ = std::string(tag);
      fechamento_ = "</" + aberto_ + ">";
      abertura_ = i;
      fluxograma_ = fluxograma_ || tag.starts_with(kTipos[0]);
      // A project has one flowchart block of a tab and one history block of a discipline: the
      // reader of one that comes again replaces what the first gave, so the project would open
      // without the first, and the next save would drop it. (Chart blocks are named by their
      // number in a discipline, so two disciplines' charts share a tag.)
      const bool unico = tag.starts_with(kTipos[0]) || tag.starts_with(kTipos[1]);
      const auto [primeiro, novo] = unico ? blocos_.emplace(aberto_, i) : std::pair{blocos_.end(), true};
      if (!novo)
        problema_ = NaLinha(i, idioma_,
                            Traduzir({"o bloco \"<%1>\" se repete: o primeiro começa na linha %2",
                                      "le bloc \"<%1>\" se répète : le premier commence à la ligne %2",
                                      "the block \"<%1>\" comes twice: the first begins at line %2"},
                                     idioma_, {aberto_, std::to_string(primeiro->second + 1)}));
      return problema_.empty();
    }
    if (!Tag(linha, true).empty())
      problema_ = NaLinha(i, idioma_,
                          Traduzir({"\"%1\" não fecha nenhum bloco aberto", "\"%1\" ne ferme aucun bloc ouvert",
                                    "\"%1\" closes no block that is open"},
                                   idioma_, {std::string(linha)}));
    else if (!EmBranco(linha))
      problema_ = NaLinha(i, idioma_,
                          Traduzir({"\"%1\" está fora de todos os blocos de um projeto",
                                    "\"%1\" est en dehors de tout bloc d'un projet",
                                    "\"%1\" stands outside every block of a project"},
                                   idioma_, {std::string(linha.substr(0, 60))}));
    return problema_.empty();
  }

  // What keeps the pTotal lines fed from being a whole project; empty when they are one.
  std::string Problema(int pTotal) const {
    if (!problema_.empty()) return problema_;
    if (!aberto_.empty())
      return NaLinha(abertura_, idioma_,
                     Traduzir({"o bloco \"<%1>\" não tem fim: o arquivo termina na linha %2 sem \"</%1>\"",
                               "le bloc \"<%1>\" n'a pas de fin : le fichier se termine à la ligne %2 sans \"</%1>\"",
                               "the block \"<%1>\" has no end: the file ends at line %2 without \"</%1>\""},
                              idioma_, {aberto_, std::to_string(pTotal)}));
    if (!fluxograma_)
      return Traduzir({"não contém fluxograma (nenhum bloco \"<Fluxograma = ...>\")",
                       "il ne contient aucun organigramme (aucun bloc \"<Fluxograma = ...>\")",
                       "it holds no flowchart (no \"<Fluxograma = ...>\" block)"},
                      idioma_);
    return {};
  }

 private:
  int idioma_;
  std::string aberto_;      // the tag of the block being read; empty between blocks
  std::string fechamento_;  // its closing line
  int abertura_ = -1;
  bool fluxograma_ = false;
  std::map<std::string, int> blocos_;  // the tag of each flowchart and history block, with its first line
  std::string problema_;
};

// Calls pLinha(i, line) for each line of the file's text from byte pInicio (LF or CR LF ends a
// line; a last line without an end counts) until it answers false; returns the number of lines.
template <class F>
int ParaCadaLinha(const std::string& pTexto, std::size_t pInicio, F&& pLinha) {
  int n = 0;
  for (std::size_t inicio = pInicio; inicio < pTexto.size(); ++n) {
    std::size_t fim = pTexto.find('\n', inicio);
    if (fim == std::string::npos) fim = pTexto.size();
    std::size_t corte = fim;
    if (corte > inicio && pTexto[corte - 1] == '\r') --corte;
    if (!pLinha(n, std::string_view(pTexto).substr(inicio, corte - inicio))) return n + 1;
    inicio = fim + 1;
  }
  return n;
}

// Where the text's first line begins: after a byte-order mark, if any.
std::size_t InicioTexto(const std::string& pTexto) {
  return pTexto.compare(0, kBomUtf8.size(), kBomUtf8) == 0 ? kBomUtf8.size() : 0;
}

// What keeps the text's lines from byte pInicio from being a whole project; empty when they are one.
std::string ProblemaBlocos(const std::string& pTexto, std::size_t pInicio, int pIdioma) {
  TChecagemBlocos checagem(pIdioma);
  const int total = ParaCadaLinha(pTexto, pInicio, [&](int i, std::string_view linha) { return checagem.Linha(i, linha); });
  return checagem.Problema(total);
}

long gLeituras = 0;

// The file's text and where its first line begins (after a byte-order mark); throws EFOpenError
// when the file cannot be read or holds control bytes.
std::size_t LerTexto(const std::string& pArquivo, int pIdioma, std::string& pTexto) {
  const std::string nome = platform::NativePath(pArquivo);
  ++gLeituras;
  if (!platform::FileExists(pArquivo) || !platform::ReadFile(pArquivo, pTexto))
    throw EFOpenError(Traduzir({"Não é possível abrir o arquivo \"%1\".", "Impossible d'ouvrir le fichier \"%1\".",
                                "Cannot open file \"%1\"."},
                               pIdioma, {nome}));
  // A project is text: a file with control bytes (a binary or a damaged file) is none.
  if (!IsTexto(pTexto))
    throw EFOpenError(Traduzir({"\"%1\" não é um arquivo de projeto.", "\"%1\" n'est pas un fichier de projet.",
                                "\"%1\" is not a project file."},
                               pIdioma, {nome}));
  return InicioTexto(pTexto);
}

// Throws EFOpenError with the problem that keeps the text from being a whole project.
void ChecarTexto(const std::string& pArquivo, int pIdioma, const std::string& pTexto, std::size_t pInicio) {
  const std::string problema = ProblemaBlocos(pTexto, pInicio, pIdioma);
  if (!problema.empty())
    throw EFOpenError(Traduzir({"\"%1\" não é um projeto completo: %2", "\"%1\" n'est pas un projet complet : %2",
                                "\"%1\" is not a whole project: %2"},
                               pIdioma, {platform::NativePath(pArquivo), problema}));
}

// What tells a file from the one that was read: a file replaced (another inode) or written
// since (its size or one of its change times) is another.
struct TIdentidade {
  dev_t dispositivo;
  ino_t inode;
  off_t tamanho;
  timespec modificacao, mudanca;
  bool operator==(const TIdentidade& o) const {
    return dispositivo == o.dispositivo && inode == o.inode && tamanho == o.tamanho &&
           modificacao.tv_sec == o.modificacao.tv_sec && modificacao.tv_nsec == o.modificacao.tv_nsec &&
           mudanca.tv_sec == o.mudanca.tv_sec && mudanca.tv_nsec == o.mudanca.tv_nsec;
  }
};

std::optional<TIdentidade> Identidade(const std::string& pArquivo) {
  struct stat s;
  if (::stat(platform::NativePath(pArquivo).c_str(), &s) != 0) return std::nullopt;
  return TIdentidade{s.st_dev, s.st_ino, s.st_size, s.st_mtim, s.st_ctim};
}

// The text of the file the last check passed, kept for the read that follows it.
struct TTextoChecado {
  std::string arquivo;
  TIdentidade identidade;
  std::string texto;
  std::size_t inicio;
};
std::mutex gMutexChecado;
std::optional<TTextoChecado> gChecado;

// Takes the kept text when it is pArquivo's and the file is unchanged; drops it either way.
bool TomarTextoChecado(const std::string& pArquivo, std::string& pTexto, std::size_t& pInicio) {
  std::optional<TTextoChecado> checado;
  {
    std::lock_guard<std::mutex> trava(gMutexChecado);
    checado.swap(gChecado);
  }
  if (!checado || checado->arquivo != pArquivo || Identidade(pArquivo) != checado->identidade) return false;
  pTexto = std::move(checado->texto);
  pInicio = checado->inicio;
  return true;
}

}  // namespace

// The text is split into lines as the open splits the file, so that a value holding a line end
// (a description ending in CR, or holding LF) is checked as the lines it will read back as.
std::string ProblemaTextoProjeto(const std::string& pTexto, int pIdioma) {
  if (!IsTexto(pTexto))
    return Traduzir({"o texto contém caracteres de controle", "le texte contient des caractères de contrôle",
                     "the text holds control characters"},
                    pIdioma);
  return ProblemaBlocos(pTexto, InicioTexto(pTexto), pIdioma);
}

// The open reads and checks a file once: the desk checks it before it closes the open project,
// and the host's read takes the text the check kept. The identity is taken on both sides of the
// read, so a file written while it was read is not kept.
void ChecarArquivoProjeto(const std::string& pArquivo, int pIdioma) {
  EsquecerArquivoProjetoChecado();
  const std::optional<TIdentidade> antes = Identidade(pArquivo);
  std::string texto;
  const std::size_t inicio = LerTexto(pArquivo, pIdioma, texto);
  ChecarTexto(pArquivo, pIdioma, texto, inicio);
  const std::optional<TIdentidade> depois = Identidade(pArquivo);
  if (!antes || antes != depois) return;
  std::lock_guard<std::mutex> trava(gMutexChecado);
  gChecado = TTextoChecado{pArquivo, *depois, std::move(texto), inicio};
}

void EsquecerArquivoProjetoChecado() {
  std::optional<TTextoChecado> checado;
  std::lock_guard<std::mutex> trava(gMutexChecado);
  checado.swap(gChecado);
}

long LeiturasArquivoProjeto() { return gLeituras; }

TVetorStr LerArquivoProjeto(const std::string& pArquivo, int pIdioma) {
  std::string texto;
  std::size_t inicio = 0;
  if (!TomarTextoChecado(pArquivo, texto, inicio)) {
    inicio = LerTexto(pArquivo, pIdioma, texto);
    ChecarTexto(pArquivo, pIdioma, texto, inicio);
  }
  // The lines are counted first so that the list is sized once.
  const std::size_t quebras = std::size_t(std::count(texto.begin() + std::ptrdiff_t(inicio), texto.end(), '\n'));
  TVetorStr linhas;
  linhas.SetLength(int(quebras + (inicio < texto.size() && texto.back() != '\n' ? 1 : 0)));
  ParaCadaLinha(texto, inicio, [&](int i, std::string_view linha) {
    linhas[i].assign(linha);
    return true;
  });
  return linhas;
}
