#include "host/desk/Workbench.h"

#include <cstdio>
#include <optional>

#include "framework/clHookTeclado.h"
#include "framework/controls/clControleBase.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/CartaoInicio.h"
#include "host/desk/JanelaPrincipal.h"
#include "host/desk/TituloJanela.h"
#include "host/hostcore/PluginHost.h"
#include "maininterface/intInterface.h"
#include "platform/Alerts.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Language.h"
#include "platform/Library.h"

namespace hostdesk {

TWorkbench::TWorkbench(const TOpcoesWorkbench& pOpcoes) {
  platform::Application->Initialize();
  // The keyboard monitor exists before any visual plug-in: the controls look it up when they
  // start. A monitored key goes to the control that asked for it.
  if (LocalizarHookTeclado() < 0) {
    monitor_ = new THookTeclado();
    monitor_->OnTeclaMonitoradaPressionada = [](void* pControle, int pTecla, bool pCtrl) {
      static_cast<TControleBase*>(pControle)->TeclaMonitoradaPressionada(pTecla, pCtrl);
    };
  }
  try {
    Iniciar(pOpcoes);
  } catch (...) {
    // Nothing of a start that failed outlives it: the window and content built so far, then the
    // keyboard monitor, as the destructor frees them.
    area_.reset();
    janela_.reset();
    delete monitor_;
    monitor_ = nullptr;
    throw;
  }
}

void TWorkbench::Iniciar(const TOpcoesWorkbench& pOpcoes) {
  std::optional<TCartaoInicio> cartao(std::in_place, pOpcoes.versao);
  cartao->Passo(kPassoConfiguracao);
  if (cartao->AtualizacaoIniciada()) return;
  cartao->Passo(kPassoAtualizacoes);
  cartao->Passo(kPassoServidor);
  janela_ = std::make_unique<TJanelaPrincipal>();
  janela_->SetTitulo(TituloJanela(false, "", false));
  cartao->Log("Construindo objetos do programa");
  area_ = std::make_unique<TAreaTrabalho>(*janela_, [&](int item, int total) { cartao->Progresso(item, total); });
  cartao->Passo(kPassoObjetos);
  cartao.reset();
  janela_->Mostrar();
  platform::Application->ProcessMessages();
  if (!pOpcoes.projeto.empty()) {
    area_->AbrirProjeto(pOpcoes.projeto);
    projetoRecusado_ = area_->Estado().arquivo != pOpcoes.projeto;
  }
}

TWorkbench::~TWorkbench() {
  area_.reset();
  janela_.reset();
  delete monitor_;
}

std::string TextoFalhaCarga(const std::string& pBiblioteca, const std::string& pMotivo) {
  std::string caminho = platform::ResolveLibraryPath(pBiblioteca);
  if (caminho.empty()) caminho = pBiblioteca;
  return caminho + kMsgDllNaoLida + ": " + pMotivo;
}

int ExecutarWorkbench(const TOpcoesWorkbench& pOpcoes, bool pSairQuandoPronto) {
  // Without its content the workbench can do nothing: an incomplete installation is said at once,
  // as the loader says it (the resolved path and " não foi lida corretamente"), with the reason.
  const std::string motivo = hostcore::MotivoFalhaCarga(kArquivoMainDesk, platform::InterfaceLanguage());
  if (!motivo.empty()) {
    const std::string texto = TextoFalhaCarga(kArquivoMainDesk, motivo);
    std::fprintf(stderr, "orvalis: %s\n", texto.c_str());
    if (!pSairQuandoPronto) {
      platform::UseDesktopDialogs();
      platform::AlertRequest pedido;
      pedido.caption = "Orvalis";
      pedido.text = texto;
      pedido.kind = platform::AlertKind::Error;
      platform::ShowAlert(pedido);
    }
    return 1;
  }
  platform::Application->Initialize();
  // Timing the start must never wait for a person: there, messages go to standard error.
  if (!pSairQuandoPronto) platform::UseDesktopDialogs();
  std::optional<TWorkbench> workbench;
  try {
    workbench.emplace(pOpcoes);
  } catch (const std::exception& e) {
    // A library the content cannot do without (its bars, its flowchart, ...) could not be loaded
    // or started: its loader has shown which; the program ends with it, as without its content.
    std::fprintf(stderr, "orvalis: %s\n", e.what());
    return 1;
  }
  if (!workbench->Iniciado()) return 0;  // the new version's installer takes over
  if (!pSairQuandoPronto) platform::Application->Run();
  return pSairQuandoPronto && workbench->ProjetoRecusado() ? 1 : 0;
}

}  // namespace hostdesk
