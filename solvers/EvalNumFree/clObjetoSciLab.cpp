/*
 * Stands in for a solver without running one: inputs are discarded, an analysis only times two
 * clock readings, and any output reads as -1. Start and finish mainly copy the settings and write
 * progress lines to the log. The real work is in the feasibility check of names and model file,
 * and in the folder search for the vendor library. Analysis times go to a ring at file scope, so
 * the list shown by Finalizar mixes the runs of all objects.
 */
#include "solvers/EvalNumFree/clObjetoSciLab.h"

#include <chrono>
#include <cstdlib>
#include <exception>

#include "framework/RttiRegistro.h"
#include "framework/Utf8.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "framework/clUseResource.h"
#include "framework/unitFolders.h"
#include "platform/Alerts.h"
#include "platform/Paths.h"

namespace EvalNumFree {

TClass TObjetoSciLab::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TObjetoSciLab, TSolverBase>("TObjetoSciLab").Montar();
  return &info;
}

namespace {

// The last ten analysis times of every object of the library, and the slot the next one takes.
double gTempos[10] = {};
int gProximoTempo = 0;

std::string TextoSegundos(double t) { return FloatToTextoDigitos(t, 2) + " segundos"; }

// A character of a name, ASCII letters folded to lower case.
std::string Minuscula(std::string c) {
  if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') c[0] = static_cast<char>(c[0] - 'A' + 'a');
  return c;
}

// The size test comes first because a non-ASCII character takes several bytes in UTF-8, so an
// accented letter is refused whole. Upper case is refused too, so callers fold it beforehand.
bool IsPermitidoEmNome(const std::string& c) {
  if (c.size() != 1) return false;
  const char x = c[0];
  return (x >= 'a' && x <= 'z') || (x >= '0' && x <= '9') || x == '_';
}

// Adds one message per offending character, not per name: "Força X" gives two, one for "ç" and one
// for the space. An empty name gives none.
void VerificarNome(const std::string& nome, TVetorStr& mensagens) {
  const std::size_t total = ContarCaracteres(nome);
  for (std::size_t i = 0; i < total; ++i) {
    const std::string c = Minuscula(CopiarCaracteres(nome, i, 1));
    if (c == " ")
      mensagens.Append("O solver OrcaFlex não permite o uso de espaços no nome dos parâmetros da rotina de análise (" +
                       nome + ")");
    else if (!IsPermitidoEmNome(c))
      mensagens.Append("O caractere " + c + " não pode ser utilizado pelo OrcaFlex para nomear parâmetros da rotina de análise (" +
                       nome + ")");
  }
}

}  // namespace

// pLogarSucesso silences only the progress lines; a failure is logged either way and is not passed
// on to the caller.
void TObjetoSciLab::Iniciar(const std::string& pArquivoEntrada, const TVetorStr& pValorSimbolicoIn,
                            const TVetorStr& pValorRealIn, bool pLogarSucesso) {
  try {
    if (pLogarSucesso) AtualizarLog("Iniciando OrcaFlex ...");
    CopiarVetorStr(ValorSimbolicoIn, pValorSimbolicoIn);
    CopiarVetorStr(ValorRealIn, pValorRealIn);
    FileName = pArquivoEntrada;
    if (pLogarSucesso) AtualizarLog("OrcaFlex iniciado com sucesso ...");
  } catch (const std::exception&) {
    AtualizarLog("Erro ao iniciar OrcaFlex");
  }
}

void TObjetoSciLab::DefinirExecutavel(bool pUsarDllInterna, const std::string& pDllExterna, bool pLogarSucesso) {
  if (!pUsarDllInterna) {
    // An external path is stored as given, without checking that the file exists.
    ArquivoDll = pDllExterna;
    return;
  }
  try {
    const std::string pasta = GetPastaTemporariaPrograma("OrcaFlex");
    ArquivoDll = pasta + "OrcFxAPI.dll";
    // The folder is deleted and made again before the extraction, so nothing from an earlier run
    // remains beside the library.
    ApagarPasta(pasta);
    ForcarPasta(pasta, false);
    // This library carries no copy of the vendor files, so the extraction always fails here.
    ExtrairRecurso("OrcFxAPI", ArquivoDll, true);
    if (pLogarSucesso) AtualizarLog("OrcaFlex gerado com sucesso ...");
  } catch (const std::exception&) {
    AtualizarLog("Erro ao gerar o OrcaFlex");
  }
}

void TObjetoSciLab::ColocarEntradas(const TVetor&, const TVetor&, const TVetor&, const TVetor&, const TVetor&) {}

void TObjetoSciLab::Analisar() {
  try {
    const auto inicio = std::chrono::steady_clock::now();
    const auto fim = std::chrono::steady_clock::now();
    const double t = std::chrono::duration<double>(fim - inicio).count();
    platform::ShowMessage("Tempo gasto: " + TextoSegundos(t));
    // Reached only once the message box has returned without an exception, so a failed display
    // records no time.
    gTempos[gProximoTempo] = t;
    // Wraps the slot: after 9 comes (9 + 1) % 10 = 0, which overwrites the oldest time.
    gProximoTempo = (gProximoTempo + 1) % 10;
  } catch (const std::exception&) {
    AtualizarLog("Erro ao executar aquivo de análise");
  }
}

double TObjetoSciLab::ObterValor(const std::string&, bool) { return -1; }

void TObjetoSciLab::StopProcess() {}

void TObjetoSciLab::Finalizar(bool pLogarSucesso) {
  try {
    if (pLogarSucesso) {
      AtualizarLog("Finalizando OrcaFlex ...");
      AtualizarLog("OrcaFlex finalizado com sucesso ...");
    }
    std::string texto = "Tempos registrados:\r\n";
    // Lists the times in slot order, not by age, and slots not yet used appear as zero.
    for (double t : gTempos) texto += TextoSegundos(t) + "\r\n";
    platform::ShowMessage(texto);
  } catch (const std::exception&) {
    AtualizarLog("Erro ao encerrar o OrcaFlex");
  }
}

// Goes through the log lines of a whole start and finish, so it also brings up the message box
// with the recorded times.
bool TObjetoSciLab::Verificar() {
  try {
    Iniciar("", TVetorStr(), TVetorStr(), true);
    AtualizarLog("Erro no valor obtido da análise");
    Finalizar(true);
  } catch (const std::exception&) {
    AtualizarLog("Erro ao tentar obter o resultado da análise");
  }
  return false;
}

TVetorStr TObjetoSciLab::VerificarViabilidade(const std::string& pMacroName, const TVetorStr& pValorRealIn,
                                              const TVetorStr& pValorRealOut) {
  TVetorStr mensagens;
  for (const std::string& nome : pValorRealIn) VerificarNome(nome, mensagens);
  for (const std::string& nome : pValorRealOut) VerificarNome(nome, mensagens);
  // A missing model file adds no message here; only the names are then judged.
  if (platform::FileExists(pMacroName)) {
    const TVetorStr linhas = CarregarVetorStr(pMacroName, false);
    if (linhas.Length() == 0) mensagens.Append("O modelo do OrcaFlex está vazio");
    else if (linhas[0].find("YAML") == std::string::npos)
      mensagens.Append("O arquivo não parece ser um modelo do OrcaFlex");
  }
  return mensagens;
}

std::string ProcurarArquivoEmPastas(const std::string& pPasta, const std::string& pArquivo) {
  const std::string pasta = platform::IncludeTrailingSlash(platform::SlashPath(pPasta));
  if (platform::FileExists(pasta + pArquivo)) return pasta + pArquivo;
  for (const platform::FolderEntry& entrada : platform::ListFolder(pasta, "*.*")) {
    // Skipping links keeps the recursion from going round for ever when a link points back to a
    // folder above it.
    if (!entrada.isFolder || platform::IsSymbolicLink(pasta + entrada.name)) continue;
    std::string achado = ProcurarArquivoEmPastas(pasta + entrada.name, pArquivo);
    if (!achado.empty()) return achado;
  }
  return "";
}

std::string LocalizarOrcFxAPI() {
  std::string dados;
  // A variable that is set but empty counts as unset, and HOME is consulted only when
  // XDG_DATA_HOME gives nothing.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) dados = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) dados = std::string(home) + "/.local/share";
  for (const std::string& pasta :
       {dados.empty() ? std::string() : platform::IncludeTrailingSlash(dados) + "Orcina/OrcaFlex", std::string("/opt/Orcina/OrcaFlex")}) {
    // With neither variable set the first entry is an empty string, which is skipped so that only
    // the fixed folder is searched.
    if (pasta.empty() || !platform::DirectoryExists(pasta)) continue;
    std::string achado = ProcurarArquivoEmPastas(pasta, "OrcFxAPI.dll");
    if (!achado.empty()) return achado;
  }
  return "";
}

}  // namespace EvalNumFree
