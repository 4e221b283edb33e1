#include "installer/clInstalacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "installer/clCloseActiveInstance.h"
#include "installer/clCreateShortcut.h"
#include "installer/clInstallFromResource.h"
#include "installer/clIntegracaoDesktop.h"
#include "installer/clPastasCriadas.h"
#include "installer/clUninstall.h"
#include "installer/unitFolders.h"
#include "platform/Alerts.h"
#include "platform/Paths.h"

namespace Instalador {

namespace {

bool Erro(const std::string& pMensagem, const std::string& pDetalhe = "") {
  if (!pDetalhe.empty()) std::fprintf(stderr, "Instalador: %s\n", pDetalhe.c_str());
  platform::AlertRequest pedido;
  pedido.text = pMensagem;
  pedido.kind = platform::AlertKind::Error;
  platform::ShowAlert(pedido);
  return false;
}

// The folder's entries of the program's kind, when they point at this installation.
bool AtalhoDaPasta(const std::string& pAtalho, const std::string& pPasta) {
  std::string texto;
  if (!platform::ReadFile(pAtalho, texto)) return false;
  return texto.find("\nPath=" + pPasta + "\n") != std::string::npos;
}

// Deletes the entries of the scopes that point at the folder. Whether an entry of the program
// is left, pointing at another installation.
bool RemoverAtalhosDaPasta(const std::string& pPasta, bool pTodos) {
  bool restam = false;
  for (bool todos : {false, true}) {
    if (todos && !pTodos) continue;
    for (TTipoAtalho tipo : {taMenu, taAreaTrabalho}) {
      std::string pastaAtalho = GetPastaAtalho(todos, tipo);
      if (pastaAtalho.empty()) continue;
      std::string atalho = pastaAtalho + NomePrograma() + ".desktop";
      if (AtalhoDaPasta(atalho, pPasta)) platform::DeleteFile(atalho);
      restam = restam || platform::FileExists(atalho);
    }
  }
  return restam;
}

// The folders this installation will create: the installation's folder and those of what it
// writes beside it, where they are missing now.
std::vector<std::string> PastasQueSeraoCriadas(const std::string& pPasta, const TOpcoesInstalacao& pOpcoes) {
  std::vector<std::string> pastas = PastasAusentes(pPasta);
  if (pOpcoes.PluginParcial) return pastas;
  const bool todos = pOpcoes.TodosUsuarios;
  std::vector<std::string> outras = {platform::ExtractFilePath(ArquivoTipoProjeto(todos)),
                                     platform::ExtractFilePath(ArquivoIcone(todos))};
  if (pOpcoes.AtalhoMenu) outras.push_back(GetPastaAtalho(todos, taMenu));
  if (pOpcoes.AtalhoAreaTrabalho) outras.push_back(GetPastaAtalho(todos, taAreaTrabalho));
  for (const std::string& outra : outras) {
    if (outra.empty()) continue;
    for (const std::string& p : PastasAusentes(outra)) pastas.push_back(p);
  }
  return pastas;
}

// A new empty folder beside the folder pReal (a real path ending in "/"), hidden and named after
// it and pSufixo, with the mode a new folder gets; empty when none can be made. The folder's name
// is cut in it where the whole would be longer than a name may be, as a temporary file's is.
std::string PastaAoLado(const std::string& pReal, const std::string& pSufixo) {
  const std::string semBarra = pReal.substr(0, pReal.size() - 1);
  for (int i = 0; i < 100; ++i) {
    const std::string nome = platform::TemporaryPathBeside(semBarra, i == 0 ? pSufixo : pSufixo + std::to_string(i));
    if (::mkdir(nome.c_str(), 0777) == 0) return nome + "/";
    if (errno != EEXIST) return "";
  }
  return "";
}

std::string SemBarra(const std::string& pPasta) { return pPasta.substr(0, pPasta.size() - 1); }

// Puts the folder pNova in the place of the folder pReal (real paths ending in "/", side by side):
// in one step where the file system can exchange them, so the path never lacks a whole
// installation. The folder that now holds what pReal held (ending in "/"), or empty, with both
// left in their places, when they cannot be swapped.
std::string TrocarPastas(const std::string& pNova, const std::string& pReal) {
  const std::string nova = SemBarra(pNova), real = SemBarra(pReal);
  if (::renameat2(AT_FDCWD, nova.c_str(), AT_FDCWD, real.c_str(), RENAME_EXCHANGE) == 0) return pNova;
  if (errno != EINVAL && errno != ENOSYS) return "";
  // Without the exchange: the old folder moves aside (over an empty folder made for it), then the
  // new one into its place, or the old one back.
  const std::string lado = PastaAoLado(pReal, ".anterior");
  if (lado.empty()) return "";
  if (::rename(real.c_str(), SemBarra(lado).c_str()) != 0) {
    const int erro = errno;
    ::rmdir(SemBarra(lado).c_str());
    errno = erro;
    return "";
  }
  if (::rename(nova.c_str(), real.c_str()) != 0) {
    const int erro = errno;
    ::rename(SemBarra(lado).c_str(), real.c_str());
    errno = erro;
    return "";
  }
  return lado;
}

// Installs over the installation in pPasta without touching it until the new one is whole: the
// program is unpacked into a folder beside it, which then takes its place, and the old one is
// deleted. When the new one cannot be completed (a full disk), what was unpacked goes and the old
// installation stays as it was; false with the reason.
bool SubstituirInstalacao(const std::string& pPasta, std::string& pMotivo) {
  const std::string real = CaminhoRealPasta(pPasta);
  if (real.empty()) {
    pMotivo = "cannot resolve " + pPasta;
    return false;
  }
  const std::string nova = PastaAoLado(real, ".nova");
  if (nova.empty()) {
    pMotivo = "cannot create a folder beside " + real + ": " + std::strerror(errno);
    return false;
  }
  if (!InstalarDoRecurso(kRecursoPrograma, nova, &pMotivo)) {
    platform::RemoveTree(SemBarra(nova));
    return false;
  }
  const std::string anterior = TrocarPastas(nova, real);
  if (anterior.empty()) {
    pMotivo = "cannot put the new installation in the place of " + real + ": " + std::strerror(errno);
    platform::RemoveTree(SemBarra(nova));
    return false;
  }
  if (!platform::RemoveTree(SemBarra(anterior)))
    std::fprintf(stderr, "Instalador: the earlier installation could not be deleted whole: %s\n", anterior.c_str());
  return true;
}

}  // namespace

std::string SpecificFolder() {
  return "/" + CarregarTexto(1) + "/v" + CarregarTexto(2) + "r" + CarregarTexto(3) + "/";
}

std::string NomePrograma() { return CarregarTexto(8); }

std::string PastaInstalacaoPadrao(bool pTodos) {
  std::string base =
      GetPastaEspecial(pTodos ? TPastaEspecial::ProgramasTodos : TPastaEspecial::DadosUsuario);
  return base.empty() ? "" : base + SpecificFolder().substr(1);
}

bool InstalarPrograma(const std::string& pPasta, const TOpcoesInstalacao& pOpcoes) {
  const std::string pasta = platform::IncludeTrailingSlash(platform::SlashPath(pPasta));
  const std::string programa = pasta + NomePrograma();
  if (NomePrograma().empty()) return Erro(kMsgErroInstalacao, "the installer carries no texts");
  // What an earlier installation in the folder created stays its to remove; what this one
  // creates is added.
  std::vector<std::string> criadas = LerPastasCriadas(pasta);
  const std::vector<std::string> novas = PastasQueSeraoCriadas(pasta, pOpcoes);
  criadas.insert(criadas.end(), novas.begin(), novas.end());

  if (IsProgramaAtivo(programa) && !FecharProgramaAtivo(programa))
    return Erro(kMsgProgramaAtivo + programa);

  // An earlier installation is replaced only by a whole new one: it stays usable until then.
  const bool substituir =
      !pOpcoes.PluginParcial && AvaliarPasta(pasta, NomePrograma()) == TEstadoPasta::Instalacao;
  if (!pOpcoes.PluginParcial && !substituir && !DesinstalarPasta(pasta, NomePrograma())) {
    if (AvaliarPasta(pasta, NomePrograma()) == TEstadoPasta::Recusada)
      return Erro(kMsgPastaRecusada + pasta);
    return Erro(kMsgErroInstalacao, "cannot empty " + pasta);
  }

  std::string motivo;
  if (substituir) {
    if (!SubstituirInstalacao(pasta, motivo))
      return Erro(std::string(kMsgErroInstalacao) + "\n\n" + kMsgInstalacaoMantida + motivo);
  } else if (!InstalarDoRecurso(kRecursoPrograma, pasta, &motivo)) {
    // What the failed step wrote goes (the folder was empty, new or an installation removed
    // above), so no half installation is left to pass for one, to fill the disk or to refuse
    // the next attempt; so do the folders this installation created, once empty.
    if (!pOpcoes.PluginParcial) {
      for (const platform::FolderEntry& e : platform::ListFolder(pasta)) platform::RemoveTree(pasta + e.name);
      RemoverPastasVazias(novas);
    }
    return Erro(kMsgErroInstalacao, motivo);
  }
  if (!GravarPastasCriadas(pasta, criadas)) return Erro(kMsgErroInstalacao, "cannot write " + pasta + kListaPastas);

  if (!pOpcoes.PluginParcial) {
    const bool todos = pOpcoes.TodosUsuarios;
    bool ok = CriarAtalhos(NomePrograma(), pasta, todos, pOpcoes.AtalhoMenu,
                           pOpcoes.AtalhoAreaTrabalho);
    ok = RegistrarTipoProjeto(todos) && ok;
    AtualizarBancos(todos);
    if (todos) AtualizarBancos(false);  // the user's entries were replaced too
    if (!ok) return Erro(kMsgErroInstalacao, "cannot create the shortcuts or the file type");
  }
  return true;
}

bool DesinstalarPrograma(const std::string& pPasta, bool pTodos) {
  const std::string pasta = platform::IncludeTrailingSlash(platform::SlashPath(pPasta));
  const std::string programa = pasta + NomePrograma();
  const TEstadoPasta estado = AvaliarPasta(pasta, NomePrograma());
  if (estado == TEstadoPasta::Recusada) return Erro(kMsgPastaRecusada + pasta);
  if (IsProgramaAtivo(programa) && !FecharProgramaAtivo(programa))
    return Erro(kMsgProgramaAtivo + programa);
  const std::vector<std::string> criadas = LerPastasCriadas(pasta);
  // The folder first: when it cannot go (a read-only disk), the installation stays whole with
  // its shortcuts, file type and icon.
  if (estado == TEstadoPasta::Instalacao && !DesinstalarPasta(pasta, NomePrograma()))
    return Erro(kMsgErroInstalacao, "cannot delete " + pasta);
  // The file type and the icon are shared by every installation: they stay while an entry of
  // the program points at another one, and a folder without an installation takes them only
  // when nothing else is left to use them.
  if (!RemoverAtalhosDaPasta(pasta, pTodos)) RemoverTipoProjeto(pTodos);
  AtualizarBancos(pTodos);
  if (pTodos) AtualizarBancos(false);
  // The folders the installation created go too once they are empty; the caches' refresh above
  // may have filled some of them, which then stay.
  RemoverPastasVazias(criadas);
  return true;
}

}  // namespace Instalador
