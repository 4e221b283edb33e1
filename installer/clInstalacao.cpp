#include "installer/clInstalacao.h"

#include <cstdio>

#include "installer/clCloseActiveInstance.h"
#include "installer/clCreateShortcut.h"
#include "installer/clInstallFromResource.h"
#include "installer/clIntegracaoDesktop.h"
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

void RemoverAtalhosDaPasta(const std::string& pPasta, bool pTodos) {
  for (bool todos : {false, true}) {
    if (todos && !pTodos) continue;
    for (TTipoAtalho tipo : {taMenu, taAreaTrabalho}) {
      std::string pastaAtalho = GetPastaAtalho(todos, tipo);
      std::string atalho = pastaAtalho + NomePrograma() + ".desktop";
      if (!pastaAtalho.empty() && AtalhoDaPasta(atalho, pPasta)) platform::DeleteFile(atalho);
    }
  }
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

  if (IsProgramaAtivo(programa) && !FecharProgramaAtivo(programa))
    return Erro(kMsgProgramaAtivo + programa);

  if (!pOpcoes.PluginParcial && !DesinstalarPasta(pasta, NomePrograma())) {
    if (AvaliarPasta(pasta, NomePrograma()) == TEstadoPasta::Recusada)
      return Erro(kMsgPastaRecusada + pasta);
    return Erro(kMsgErroInstalacao, "cannot empty " + pasta);
  }

  std::string motivo;
  if (!InstalarDoRecurso(kRecursoPrograma, pasta, &motivo)) return Erro(kMsgErroInstalacao, motivo);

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
  RemoverAtalhosDaPasta(pasta, pTodos);
  RemoverTipoProjeto(pTodos);
  if (estado == TEstadoPasta::Instalacao && !DesinstalarPasta(pasta, NomePrograma()))
    return Erro(kMsgErroInstalacao, "cannot delete " + pasta);
  AtualizarBancos(pTodos);
  if (pTodos) AtualizarBancos(false);
  return true;
}

}  // namespace Instalador
