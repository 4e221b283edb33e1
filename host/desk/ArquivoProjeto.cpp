#include "host/desk/ArquivoProjeto.h"

#include <cerrno>
#include <cstring>

#include "framework/Exceptions.h"
#include "framework/clFileVetorStr.h"
#include "framework/tpSetupLinhas.h"
#include "framework/TextoIdiomas.h"
#include "platform/Language.h"
#include "platform/Paths.h"

namespace hostdesk {

namespace {

// The refusal of a text: pTexto's "%1" is the file, "%2" the problem.
[[noreturn]] void RecusarTexto(const TTextoIdiomas& pTexto, const std::string& pArquivo, const std::string& pProblema,
                               int pIdioma) {
  throw EFCreateError(Traduzir(pTexto, pIdioma, {platform::NativePath(pArquivo), pProblema}));
}

}  // namespace

void ChecarPropriedadesProjeto(const std::string& pArquivo, const TSetupGlobal& pDados) {
  // A setting whose text the settings' stored form cannot carry (a description typed as "}")
  // made a file whose flowchart opened with every setting at its default; only the settings'
  // texts are looked at, not a project text.
  const int idioma = platform::InterfaceLanguage();
  const std::string problema = ProblemaTextoSetup(pDados, idioma);
  if (!problema.empty())
    RecusarTexto({"O projeto não foi gravado em \"%1\": suas propriedades não seriam lidas de volta como estão (%2)",
                  "Le projet n'a pas été enregistré dans \"%1\" : ses propriétés ne seraient pas relues telles "
                  "qu'elles sont (%2)",
                  "The project was not written to \"%1\": its settings would not read back as they are (%2)"},
                 pArquivo, problema, idioma);
}

void GravarArquivoProjeto(const std::string& pArquivo, const TVetorStr& pLinhas) {
  // Sized once: the text of a large run's results is many megabytes.
  std::size_t tamanho = 0;
  for (const std::string& linha : pLinhas) tamanho += linha.size() + 1;
  std::string texto;
  texto.reserve(tamanho);
  for (const std::string& linha : pLinhas) {
    texto += linha;
    texto += '\n';
  }
  // A text that would not open again is not written: a value of the project that reads as a
  // block's line (a description typed as "</Fluxograma = Entrada>", or ending in CR, or holding
  // LF before such a line) or holds a control character made a file the open refuses, and it
  // replaced the good one. The text is checked as written, not line by line as given, since a
  // value's line ends split it further when read.
  const int idioma = platform::InterfaceLanguage();
  const std::string problema = ProblemaTextoProjeto(texto, idioma);
  if (!problema.empty())
    RecusarTexto({"O projeto não foi gravado em \"%1\": não abriria de novo (%2)",
                  "Le projet n'a pas été enregistré dans \"%1\" : il ne s'ouvrirait plus (%2)",
                  "The project was not written to \"%1\": it would not open again (%2)"},
                 pArquivo, problema, idioma);
  if (platform::WriteFileAtomic(pArquivo, texto)) return;
  const std::string motivo = std::strerror(errno);  // before anything else can change errno
  throw EFCreateError(Traduzir({"Não é possível criar o arquivo \"%1\". %2",
                                          "Impossible de créer le fichier \"%1\". %2", "Cannot create file \"%1\". %2"},
                                         idioma, {platform::NativePath(pArquivo), motivo}));
}

}  // namespace hostdesk
