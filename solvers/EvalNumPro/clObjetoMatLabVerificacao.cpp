// The model checks of the MATLAB solver: names the language accepts as variable names, a script
// name it can run as a command, and script lines that would defeat the solver (a bare CLEAR,
// assignments to an input variable).
#include <cctype>

#include "framework/Utf8.h"
#include "framework/clFileVetorStr.h"
#include "framework/unitStrings.h"
#include "platform/Paths.h"
#include "solvers/EvalNumPro/clObjetoMatLab.h"

namespace EvalNumPro {

namespace {

// Lowers A to Z byte by byte; the bytes of multibyte UTF-8 characters lie outside that range and
// pass unchanged.
std::string Minusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texto;
}

// Takes a string because a character may span several bytes; the size test turns down accented
// letters such as "é".
bool IsLetraMinuscula(const std::string& c) { return c.size() == 1 && c[0] >= 'a' && c[0] <= 'z'; }

// Adds one message for each offending character, so "a b-c" gives two: one for the space, one for
// the "-". An empty name gives none.
void VerificarNome(const std::string& nome, TVetorStr& mensagens) {
  const std::size_t total = ContarCaracteres(nome);
  for (std::size_t i = 0; i < total; ++i) {
    const std::string c = Minusculas(CopiarCaracteres(nome, i, 1));
    const bool digito = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    if (c == " ")
      mensagens.Append("O solver MatLab não permite o uso de espaços no nome dos parâmetros da rotina de análise (" +
                       nome + ")");
    else if (!IsLetraMinuscula(c) && !digito && c != "_")
      mensagens.Append("O caractere " + c + " não pode ser utilizado pelo MatLab para nomear parâmetros da rotina de análise (" +
                       nome + ")");
  }
}

void VerificarNomeArquivo(const std::string& arquivo, TVetorStr& mensagens) {
  std::string nome = platform::ExtractFileName(arquivo);
  // Cuts at the last dot only: "viga.v2.m" becomes "viga.v2", whose remaining dot is then
  // reported. A leading dot is kept as part of the name.
  if (const std::size_t ponto = nome.rfind('.'); ponto != std::string::npos && ponto > 0) nome.erase(ponto);
  if (nome.empty()) return;
  const std::size_t total = ContarCaracteres(nome);
  // Stricter than the run itself, where IsNomeDeScript accepts up to 63 characters.
  if (total > 60) mensagens.Append("Nome do arquivo usado no MatLab excede 60 caracteres");
  if (!IsLetraMinuscula(Minusculas(CopiarCaracteres(nome, 0, 1))))
    mensagens.Append("Primeiro caractere do nome do arquivo precisa ser uma letra");
  for (std::size_t i = 0; i < total; ++i) {
    const std::string c = CopiarCaracteres(nome, i, 1);
    const bool permitido = IsLetraMinuscula(Minusculas(c)) || (c.size() == 1 && std::string_view("01234567890_").find(c[0]) != std::string_view::npos);
    if (!permitido) mensagens.Append("Caractere \"" + c + "\" não pode ser usado em nomes de arquivos do MatLab");
  }
}

std::string SemBrancos(const std::string& texto) {
  std::string sem;
  for (char c : texto)
    if (c != ' ' && c != '\t') sem += c;
  return sem;
}

// Looks at the script line by line, as text, without running it. The inputs are already in the
// workspace when the script starts, so a line that clears or reassigns them would make the outputs
// ignore the design's values.
void VerificarLinhas(const std::string& arquivo, const TVetorStr& pValorRealIn, TVetorStr& mensagens) {
  const TVetorStr linhas = CarregarVetorStr(arquivo, true);
  if (linhas.Length() == 0) {
    mensagens.Append("O script do MatLab está vazio");
    return;
  }
  for (const std::string& linha : linhas) {
    std::string semPontoEVirgula = linha;
    // Drops the first semicolon so that "clear;" and "clear" compare equal; "clear x" stays
    // different and is not reported.
    if (const std::size_t p = semPontoEVirgula.find(';'); p != std::string::npos) semPontoEVirgula.erase(p, 1);
    if (Minusculas(Trim(semPontoEVirgula)) == "clear")
      mensagens.Append("O uso do comando CLEAR na rotina de análise impede o correto funcionamento do solver MatLab");
    const std::string compacta = Minusculas(SemBrancos(linha));
    for (const std::string& variavel : pValorRealIn) {
      // Both sides are lowered and the line has lost its blanks, so "X1 = 5;" becomes "x1=5;" and
      // matches the input X1. Including "=" in the prefix keeps input X from matching that line.
      // Blank input names are skipped, as they would leave "=" alone as the prefix.
      if (variavel.empty() || compacta.rfind(Minusculas(variavel) + "=", 0) != 0) continue;
      // Quotes the variable as the script spells it, taken from the start of the trimmed line,
      // since the match ignores case.
      mensagens.Append("O uso do comando " + CopiarCaracteres(Trim(linha), 0, ContarCaracteres(variavel)) +
                       " = na rotina de análise impede o solver MatLab de alocar o valor dessa variável");
    }
  }
}

}  // namespace

// Collects the messages of all checks instead of stopping at the first, and needs no server. Input
// and output names are checked even without a script; the file name and its lines are checked only
// when the file exists. An empty result means that no check objected.
TVetorStr TObjetoMatLab::VerificarViabilidade(const std::string& pMacroName, const TVetorStr& pValorRealIn,
                                              const TVetorStr& pValorRealOut) {
  TVetorStr mensagens;
  for (const std::string& nome : pValorRealIn) VerificarNome(nome, mensagens);
  for (const std::string& nome : pValorRealOut) VerificarNome(nome, mensagens);
  const std::string arquivo = pMacroName.empty() ? std::string() : platform::NativePath(pMacroName);
  if (!arquivo.empty() && platform::FileExists(arquivo)) {
    VerificarNomeArquivo(arquivo, mensagens);
    VerificarLinhas(arquivo, pValorRealIn, mensagens);
  }
  return mensagens;
}

}  // namespace EvalNumPro
