/*
 * Drives a batch program through a console runner, one design at a time. Iniciar creates the
 * runner, the folder object and the macro buffer that the other steps use; DefinirFoldersAnalise
 * and AbrirArquivoEntrada then fix the folders and load the macro. Each design goes through
 * IniciarIteracao, ColocarEntradas, Analisar, ObterValor and, last, LimparArquivosAposAnalise,
 * which may delete what ObterValor reads. Failures in writing inputs, running or reading are
 * logged and left in OcorreuErro instead of being thrown, so the caller has to test that flag
 * between steps. Finalizar releases the three objects.
 */
#include "solvers/EvalStructural/clObjetoAnsys.h"

#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "framework/RttiRegistro.h"
#include "framework/Utf8.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "framework/unitFolders.h"
#include "framework/unitStrings.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "solvers/console/intConsoleBridge.h"
#include "solvers/batch/clFoldersSaida.h"
#include "solvers/batch/clLargeTextFile.h"
#include "solvers/batch/unitProgramaExterno.h"

namespace EvalStructural {

TClass TObjetoAnsys::ClassInfo() {
  using C = TObjetoAnsys;
  // Built on the first call and kept until the program ends, so the returned pointer stays valid.
  static const TClassInfo info = rtti::Classe<C, TSolverBase>("TObjetoAnsys")
                                     .Publicar("Instancia", &C::Instancia, &C::SetInstancia)
                                     .Publicar("ApagarProcessosAnteriores", &C::ApagarProcessosAnteriores,
                                               &C::SetApagarProcessosAnteriores)
                                     .Publicar("TimeOut", &C::TimeOut)
                                     .Montar();
  return &info;
}

namespace {

const char* const kErroExecutavel = "Erro ao procurar executável do Ansys";
const char* const kErroIniciar = "Erro ao iniciar Ansys";
const char* const kErroEntradas = "Erro ao colocar entradas no Ansys";
const char* const kErroExecutar = "Erro ao executar arquivo de análise no Ansys";
const char* const kAtingiuTimeOut = "Limite de tempo atingido ao executar arquivo de análise no Ansys";
const char* const kInterrompidaTimeOut = "A análise Ansys foi interrompida por TimeOut";
const char* const kErroResultado = "Erro ao obter resultado da análise";
const char* const kErroFinalizar = "Erro ao finalizar Ansys";

// Changes ASCII letters only; the bytes of accented UTF-8 letters pass through untouched.
std::string Minusculas(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texto;
}

bool ComecaCom(const std::string& texto, const std::string& prefixo) {
  // With start position 0, rfind can match only at the beginning, so the rest of a long line is
  // not searched.
  return Minusculas(texto).rfind(Minusculas(prefixo), 0) == 0;
}

// A name the macro can take as a parameter: a letter, then letters, digits, "_" or ".".
bool IsNomeParametro(const std::string& nome) {
  // The empty test comes first because the others read nome[0].
  if (nome.empty() || !((nome[0] >= 'a' && nome[0] <= 'z') || (nome[0] >= 'A' && nome[0] <= 'Z'))) return false;
  for (char c : nome)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
      return false;
  return true;
}


// Replaces the extension, or adds one when there is none. A dot before the last separator belongs
// to a folder: with ".out", "/a/m.mac" gives "/a/m.out", while "/a.b/m" gives "/a.b/m.out".
std::string ComExtensao(const std::string& arquivo, const std::string& extensao) {
  const std::size_t barra = arquivo.find_last_of("/\\");
  const std::size_t ponto = arquivo.rfind('.');
  if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra)) return arquivo + extensao;
  return arquivo.substr(0, ponto) + extensao;
}

}  // namespace

std::string LocalizarAnsys() {
  std::string associado = platform::SlashPath(ProgramaAssociado(".wbpj"));
  const std::string lancador = "Framework/bin/Linux64/runwb2";
  // For example, "/opt/x/Framework/bin/Linux64/runwb2" becomes "/opt/x/ansys/bin/mapdl". An
  // association without the launcher's path, or a derived file that does not exist, falls through
  // to the PATH search.
  if (const std::size_t p = associado.find(lancador); p != std::string::npos) {
    associado.replace(p, lancador.size(), "ansys/bin/mapdl");
    if (platform::FileExists(associado)) return associado;
  }
  return platform::FindProgram("mapdl");
}

std::string ArgumentoCitado(const std::string& pTexto) {
  std::string citado = "\"";
  for (char c : pTexto) {
    // The escape goes in front of the character it protects: a"b becomes "a\"b", and a single
    // backslash becomes two.
    if (c == '"' || c == '\\') citado += '\\';
    citado += c;
  }
  return citado + "\"";
}

TObjetoAnsys::TObjetoAnsys() = default;

TObjetoAnsys::~TObjetoAnsys() {
  // A run still going when the object goes is ended, never left behind.
  if (IsRunning()) Runner()->TerminarApp(true);
}

// Null before a successful Iniciar, after a failed start and after Finalizar, so callers outside a
// run must test it.
TintConsoleBridge* TObjetoAnsys::Runner() const { return AppAnsys ? AppAnsys->DllConsoleBridge : nullptr; }
// The runner has to be tested as well as the other two: a start that fails midway drops AppAnsys
// but can leave the folder object and the macro buffer in place.
bool TObjetoAnsys::Iniciado() const { return Runner() && FoldersSaida && MacroBasica; }
bool TObjetoAnsys::IsRunning() const { return Runner() && Runner()->IsRunning(); }

// The value is kept here and passed on to the folder object when there is one. Iniciar sets it
// back to 1, so another number must be set after Iniciar.
void TObjetoAnsys::SetInstancia(int pValor) {
  fInstancia = pValor;
  if (FoldersSaida) FoldersSaida->Instancia = pValor;
}

// The setting lives in the folder object alone: without one it reads as false and a new value is
// dropped, so it has to be set after Iniciar.
bool TObjetoAnsys::ApagarProcessosAnteriores() const { return FoldersSaida && FoldersSaida->ApagarProcessosAnteriores; }

void TObjetoAnsys::SetApagarProcessosAnteriores(bool pValor) {
  if (FoldersSaida) FoldersSaida->ApagarProcessosAnteriores = pValor;
}

// The two input lists are parallel: entry i of pValorSimbolicoIn gives the value and entry i of
// pValorRealIn the macro parameter that receives it. A failed start is only logged; the caller
// finds out through Iniciado.
void TObjetoAnsys::Iniciar(const std::string& pExecutavel, const TVetorStr& pValorSimbolicoIn,
                           const TVetorStr& pValorRealIn, bool pExibirLogDOS, bool pLogarSucesso) {
  if (pLogarSucesso) AtualizarLog("Iniciando Ansys ...");
  if (!platform::FileExists(pExecutavel)) {
    AtualizarLog(kErroExecutavel);
    return;
  }
  try {
    // Clears a limit set earlier, so TimeOut has to be assigned after Iniciar.
    TimeOut = 0;
    FoldersSaida = std::make_unique<TFoldersSaida>();
    FoldersSaida->FolderLabelProcesso = "Optimization";
    SetInstancia(1);
    MacroBasica = std::make_unique<TLargeTextFile>();
    AppAnsys = std::make_unique<TConsoleBridgeDll>();
    TintConsoleBridge* runner = Runner();
    if (!runner) throw std::runtime_error(kErroIniciar);
    // The first time-out of a run is reported and ends the wait; the program is ended after it.
    runner->fOnTimeOut = [this](const std::string&) {
      // Further notices from the same run are ignored; ExecutarAnsys clears the flag before the
      // next run.
      if (HadTimeOut) return;
      HadTimeOut = true;
      AtualizarLog(kAtingiuTimeOut);
      Runner()->Interromper();
    };
    // Every message of the runner tells a failed run: a start that failed, or a program that
    // ended with an error code or a signal.
    runner->fOnAtualizarLog = [this](const std::string&, const std::string& pTexto) {
      ErroExecucao = true;
      AtualizarLog(pTexto);
    };
    runner->Preparar();
    runner->setNomeAplicativo("Ansys");
    if (pExibirLogDOS) runner->ExibirLogDOS();
    CopiarVetorStr(ValorSimbolicoIn, pValorSimbolicoIn);
    CopiarVetorStr(ValorRealIn, pValorRealIn);
    Executavel = pExecutavel;
    if (pLogarSucesso) AtualizarLog("Ansys iniciado com sucesso ...");
  } catch (const std::exception&) {
    AtualizarLog(kErroIniciar);
    // Without a runner Iniciado is false, which makes Verificar refuse to run.
    AppAnsys.reset();
  }
}

// Needs a successful Iniciar, since FoldersSaida is used without a test. Only instance 1 deletes
// the folders of earlier processes, and it does so before the next process number is taken.
void TObjetoAnsys::DefinirFoldersAnalise(const std::string& pArquivoEntrada) {
  FoldersSaida->SetFileBase(pArquivoEntrada);
  if (FoldersSaida->ApagarProcessosAnteriores && fInstancia == 1) FoldersSaida->DeletarFoldersProcessosAnteriores();
  FoldersSaida->IniciarProcesso(FoldersSaida->GetNextNumFolderProcesso(true));
}

void TObjetoAnsys::AbrirArquivoEntrada(const std::string& pNomeArquivo) {
  ArquivoEntrada = pNomeArquivo;
  try {
    // The macro stays in memory, so ColocarEntradas copies it for each design without reading the
    // user's file again.
    MacroBasica->LerDoArquivo(pNomeArquivo);
  } catch (const std::exception& erro) {
    // Each run of an empty macro then fails for want of its result files.
    MacroBasica->Linhas = TVetorStr();
    AtualizarLog("Erro ao ler a rotina de cálculo " + pNomeArquivo + ": " + erro.what());
  }
}

void TObjetoAnsys::IniciarIteracao(const TSolucaoItem& pSolucao) { FoldersSaida->IniciarIteracao(pSolucao.ID); }

// Writes the design's macro in three parts: the clear command, one *SET line per input that has a
// value, then the user's lines. If input 0 is "H" and its value is written as 2.5, the second line
// is "*SET,H,2.5".
void TObjetoAnsys::ColocarEntradas(const TSolucaoItem& pSolucao, bool pLogarSucesso) {
  OcorreuErro = false;  // a new evaluation begins here
  try {
    // The clear command must stay first: it empties the program's database, parameters included,
    // so *SET lines placed before it would be lost.
    VariaveisMacro = TVetorStr{"/CLEAR, START"};
    for (int i = 0; i < ValorSimbolicoIn.Length(); ++i) {
      const std::optional<double> valor = ValorParaPrograma(pSolucao, ValorSimbolicoIn[i]);
      // An input without a value is skipped before its name is checked, so a bad name stops the
      // design only when there is something to assign to it.
      if (!valor) continue;
      // When the name list is the shorter one, the name is empty; IsNomeParametro rejects it and
      // the design ends in error.
      const std::string nome = i < ValorRealIn.Length() ? ValorRealIn[i] : std::string();
      // A name holding a comma or a line break would change what the macro does.
      if (!IsNomeParametro(nome)) throw std::invalid_argument("Nome de entrada inválido no Ansys: " + nome);
      VariaveisMacro.Append("*SET," + nome + "," + FloatToTexto(*valor));
    }
    TVetorStr linhas;
    CopiarVetorStr(linhas, VariaveisMacro);
    // The user's lines come after the inputs, so a line that assigns the same parameter again
    // would override the design's value. VerificarViabilidade warns about such lines.
    for (const std::string& linha : MacroBasica->Linhas) linhas.Append(linha);
    SalvarVetorStr(linhas, FoldersSaida->GetFileWithPathIteracaoFiltered(true), false);
    if (pLogarSucesso) AtualizarLog("Arquivo de entrada gerado com sucesso ...");
  } catch (const std::exception& erro) {
    OcorreuErro = true;
    AtualizarLog(kErroEntradas);
    AtualizarLog(erro.what());
  }
}

// Runs in the iteration folder, so files the macro writes under relative names land where
// ObterValor looks for them.
void TObjetoAnsys::Analisar(bool pLogarSucesso) {
  ExecutarAnsys(FoldersSaida->GetFilePathIteracao(true), FoldersSaida->GetFileWithPathIteracaoFiltered(true),
                pLogarSucesso);
}

void TObjetoAnsys::ExecutarAnsys(const std::string& pAnaliseFolder, const std::string& pScriptEntrada,
                                 bool pLogarSucesso) {
  // All three flags are cleared before the run because the runner's callbacks set two of them
  // while ExecutarApp works. This also wipes an error left by ColocarEntradas, so the caller has
  // to test OcorreuErro before starting the analysis.
  OcorreuErro = false;
  HadTimeOut = false;
  ErroExecucao = false;
  try {
    // The program's output goes beside the macro under the same name: "ScriptTest.mac" gives
    // "ScriptTest.out".
    const std::string saida = ComExtensao(pScriptEntrada, ".out");
    TintConsoleBridge* runner = Runner();
    runner->setCurrentDir(pAnaliseFolder);
    runner->setTimeOut(TimeOut);
    // Each path is one quoted word, whatever blanks or quotes it holds.
    runner->ExecutarApp(Executavel, "-b -i " + ArgumentoCitado(platform::NativePath(pScriptEntrada)) + " -o " +
                                        ArgumentoCitado(platform::NativePath(saida)) +
                                        " -j JobOpt -l en-us -d 3D -s noread -smp -np 4 -p ansys");
  } catch (const std::exception&) {
    ErroExecucao = true;
    AtualizarLog(kErroExecutar);
  }
  // The time-out callback only interrupts the wait. The program is ended here, before the caller
  // goes on to read or delete files in its folder.
  if (HadTimeOut) {
    Runner()->TerminarApp(true);
    AtualizarLog(kInterrompidaTimeOut);
  }
  // A run counts as good only if it neither timed out nor reported a failure; an exception while
  // launching has set ErroExecucao as well.
  OcorreuErro = HadTimeOut || ErroExecucao;
  if (pLogarSucesso && !OcorreuErro) AtualizarLog("Análise efetuada com sucesso ...");
}

double TObjetoAnsys::ObterValor(const std::string& pVariavel, bool pLogarSucesso) {
  // Designs name their outputs relative to the iteration folder; Verificar passes a full path
  // because its folder lies elsewhere.
  const std::string arquivo =
      platform::IsAbsolutePath(pVariavel) ? pVariavel : FoldersSaida->GetFilePathIteracao(true) + pVariavel;
  try {
    if (!platform::FileExists(arquivo)) throw std::runtime_error("Arquivo de resultado não encontrado: " + pVariavel);
    std::string ultima;
    // Each non-blank line replaces the one before, so the last one wins: "0.5", "1.2" and a blank
    // line leave "1.2".
    for (const std::string& linha : CarregarVetorStr(arquivo, false))
      if (!Trim(linha).empty()) ultima = Trim(linha);
    const std::optional<double> valor = LerNumeroPrograma(ultima);
    if (!valor) throw std::runtime_error("O resultado em " + pVariavel + " não é um número: " + ultima);
    if (pLogarSucesso) AtualizarLog("Valor obtido com sucesso ...");
    return *valor;
  } catch (const std::exception& erro) {
    // The flag is set here but not cleared on success, so one unreadable output marks the whole
    // design even if later ones are read. Since -1 can also be a real result, callers must test
    // the flag and not the value.
    OcorreuErro = true;
    AtualizarLog(kErroResultado);
    AtualizarLog(erro.what());
    return -1;
  }
}

void TObjetoAnsys::LimparArquivosAposAnalise(const std::string& pManterIn, const std::string& pManterOut) {
  const std::string macro = FoldersSaida->GetFileWithPathIteracaoFiltered(true);
  // The two settings work independently: this one removes only the macro, and the next removes
  // everything in the folder except the macro. Files are kept for any value other than "Não".
  if (pManterIn == "Não") platform::DeleteFile(macro);
  if (pManterOut == "Não")
    ApagarArquivosExceto(FoldersSaida->GetFilePathIteracao(true), "*", platform::ExtractFileName(macro));
}

// Ends the running program but keeps the runner, folders and macro, unlike Finalizar, so the
// object stays started.
void TObjetoAnsys::EncerrarAnalise() {
  if (Runner()) Runner()->TerminarApp(true);
}

void TObjetoAnsys::StopProcess() { EncerrarAnalise(); }

void TObjetoAnsys::Finalizar(bool pLogarSucesso) {
  if (pLogarSucesso) AtualizarLog("Finalizando Ansys ...");
  try {
    // The program is ended while its runner still exists; the reset below releases the runner. A
    // second call finds the members already null and does little more than log.
    if (IsRunning()) Runner()->TerminarApp(true);
    AppAnsys.reset();
    FoldersSaida.reset();
    MacroBasica.reset();
    if (pLogarSucesso) AtualizarLog("Ansys finalizado com sucesso ...");
  } catch (const std::exception&) {
    AtualizarLog(kErroFinalizar);
  }
}

// Static, so a setup can be checked before any solver is started. Returns one message per problem
// found, and an empty list when there is none.
TVetorStr TObjetoAnsys::VerificarViabilidade(const std::string& pMacroName, const TVetorStr& pValorRealIn,
                                             const TVetorStr& pValorRealOut) {
  TVetorStr mensagens;
  auto verificarNome = [&mensagens](const std::string& nome) {
    // Works on whole characters, not bytes: an accented letter takes two or more bytes in UTF-8,
    // so it fails the size test below and is reported once, in full.
    const std::size_t total = ContarCaracteres(nome);
    for (std::size_t i = 0; i < total; ++i) {
      const std::string c = Minusculas(CopiarCaracteres(nome, i, 1));
      // The blank is let through here because it has a message of its own below; otherwise it
      // would be reported twice.
      const bool permitido = c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= '0' && c[0] <= '9') ||
                                               c[0] == ' ' || c[0] == '_' || c[0] == '.');
      if (!permitido)
        mensagens.Append("O caractere " + c +
                         " não pode ser utilizado pelo Ansys APDL para nomear parâmetros da rotina de análise (" + nome +
                         ")");
      if (c == " ")
        mensagens.Append("O solver Ansys APDL não permite o uso de espaços no nome dos parâmetros da rotina de análise (" +
                         nome + ")");
    }
  };
  for (const std::string& nome : pValorRealIn) verificarNome(nome);
  for (const std::string& nome : pValorRealOut) verificarNome(nome);
  // Without a macro file the name messages are still returned; only the checks on its lines are
  // left out.
  if (!platform::FileExists(pMacroName)) return mensagens;
  const TVetorStr linhas = CarregarVetorStr(pMacroName, false);
  if (linhas.Length() == 0) mensagens.Append("O script do Ansys APDL está vazio");
  auto citado = [](const std::string& texto) {
    std::string q = "'";
    // Quotes inside the text are doubled, so it's is shown as 'it''s'.
    for (char c : texto) q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
  };
  const std::string frase = " na rotina de análise impede o solver Ansys APDL de alocar o valor dessa variável";
  for (const std::string& linha : linhas) {
    const std::string aparada = Trim(linha);
    // A clear command in the user's macro would run after the *SET lines and discard the design's
    // inputs. The message quotes the first six characters as the user typed them, such as
    // "/CLEAR".
    if (ComecaCom(aparada, "/clear"))
      mensagens.Append("O uso do comando " + CopiarCaracteres(aparada, 0, 6) +
                       " na rotina de análise impede o correto funcionamento do solver Ansys APDL");
    // Blanks and tabs are removed so that spacing cannot hide an assignment: "H = 5" is compared
    // as "H=5", and "*SET, H, 5" as "*SET,H,5".
    std::string compacta = linha;
    std::erase(compacta, ' ');
    compacta = Trim(compacta);
    std::erase(compacta, '\t');
    compacta = Trim(compacta);
    for (const std::string& nome : pValorRealIn) {
      if (nome.empty()) continue;
      const std::size_t k = ContarCaracteres(nome);
      // The "=" here and the comma below close the name, so input "H" does not match a line that
      // assigns "H2". Letter case is ignored.
      if (ComecaCom(compacta, nome + "="))
        mensagens.Append("O uso do comando " + citado(CopiarCaracteres(aparada, 0, k + 1) + " =") + frase);
      // The length k + 6 covers "*set,", the name and the comma after it: for "*SET,H,5" k is 1
      // and the seven characters "*SET,H," are quoted.
      if (ComecaCom(compacta, "*set," + nome + ","))
        mensagens.Append("O uso do comando " + citado(CopiarCaracteres(aparada, 0, k + 6)) + frase);
    }
  }
  return mensagens;
}

}  // namespace EvalStructural
