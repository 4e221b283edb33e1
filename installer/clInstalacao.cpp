#include "installer/clInstalacao.h"

#include <cstdio>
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

  if (!pOpcoes.PluginParcial && !DesinstalarPasta(pasta, NomePrograma())) {
    if (AvaliarPasta(pasta, NomePrograma()) == TEstadoPasta::Recusada)
      return Erro(kMsgPastaRecusada + pasta);
    return Erro(kMsgErroInstalacao, "cannot empty " + pasta);
  }

  std::string motivo;
  if (!InstalarDoRecurso(kRecursoPrograma, pasta, &motivo)) {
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
