#include "host/desk/AreaTrabalho.h"

#include <stdexcept>
#include <utility>

#include "host/desk/ArquivoProjeto.h"
#include "host/desk/ArquivoRecuperacao.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/JanelaPrincipal.h"
#include "host/desk/TituloJanela.h"
#include "host/hostcore/ColunasParametros.h"
#include "maininterface/intInterface.h"
#include "platform/Alerts.h"
#include "platform/Language.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Paths.h"

namespace hostdesk {

namespace {

TVetorDisciplina DisciplinasDe(const TSetupGlobal& pDados) {
  TDisciplina disciplina;
  disciplina.AdicionarDisciplina(pDados);
  return TVetorDisciplina{disciplina};
}

}  // namespace

TAreaTrabalho::TAreaTrabalho(TJanelaPrincipal& pJanela, const std::function<void(int, int)>& pProgressoCarga)
    : janela_(pJanela), progressoCarga_(pProgressoCarga) {
  platform::TPanel& painel = janela_.Painel();
  dll_ = std::make_unique<TInterfaceDll>(&painel, 0, 0, painel.ClientWidth(), painel.ClientHeight());
  desk_ = dll_->DllInterface;
  execucao_ = std::make_unique<TExecucaoWorkbench>(Desk());
  LigarEventos();
  Desk().Preparar();
  Desk().ConstruirFluxograma();
  Desk().setRecoverySaveFilename(NomeArquivoRecuperacao());
  progressoCarga_ = nullptr;
  janela_.OnRedimensionar = [this](int largura, int altura) { Desk().Posiciona(0, 0, largura, altura); };
  janela_.OnPodeFechar = [this] { return PodeFechar(); };
  janela_.OnFecharTravada = [this] { execucao_->Parar(); };
  AtualizarTitulo();
}

TAreaTrabalho::~TAreaTrabalho() {
  janela_.OnRedimensionar = nullptr;
  janela_.OnPodeFechar = nullptr;
  janela_.OnFecharTravada = nullptr;
  // The user was asked at the window's close; releasing the content closes its project, and
  // without this it would ask again, or save, while it is being taken apart.
  encerrando_ = true;
  estado_ = TEstadoProjeto();
  dll_.reset();  // Finalizar, the object, then the library
  desk_ = nullptr;
  // The recovery copy is only for a program that did not end normally.
  platform::DeleteFile(ArquivoRecuperacao());
}

TintInterface& TAreaTrabalho::Desk() const { return *desk_; }

void TAreaTrabalho::LigarEventos() {
  TintInterface& d = Desk();
  // The content locks the window before it prepares a run, and its stop may come then already:
  // a stop is kept from the lock's start, not from the run's.
  d.fOnIniciarProcessoLongo = [this] {
    if (!janela_.Travada()) execucao_->DescartarParada();
    janela_.Travar();
  };
  d.fOnPararProcessoLongo = [this] {
    janela_.Destravar();
    AvisarInterrupcao();
  };
  d.fOnProblemaNovo = [this] {
    estado_ = TEstadoProjeto();
    estado_.aberto = true;
    execucao_->Esquecer();
    RefazerDisciplinas();
    AtualizarTitulo();
  };
  d.fOnProblemaModificado = [this] {
    estado_.modificado = true;
    RefazerDisciplinas();
    // A project being read has its model rebuilt before its results are read: the results it
    // holds were made by that model, and its charts look their quantities up by it as they read
    // their points.
    if (lendoProjeto_) estado_.DResultados = estado_.D;
    AtualizarTitulo();
  };
  d.fOnGetProblemaFilename = [this] { return estado_.arquivo; };
  d.fOnProblemaFechado = [this] {
    estado_ = TEstadoProjeto();
    execucao_->Esquecer();
    AtualizarTitulo();
  };
  // The user declined to save at exit: the changes are given up.
  d.fOnProblemaSalvo = [this](const std::string&) {
    estado_.modificado = false;
    AtualizarTitulo();
  };
  d.fOnChangeProblemaFilename = [this](const std::string& pNomeArquivo) {
    estado_.arquivo = pNomeArquivo;
    AtualizarTitulo();
  };
  d.fOnGetProblema = [this] { return Problema(); };
  d.fOnGetProblemaModificado = [this] { return estado_.modificado; };
  // The results area's charts find a quantity of the study in the designs' rows, by the model
  // that made those rows: a model changed after the run would move the columns under them.
  d.fOnGetIndexParametro = [this](const std::string& p) {
    return estado_.DResultados.Length() ? hostcore::ColunaParametro(estado_.DResultados[0], p) : -1;
  };
  d.fOnGetDescricaoParametro = [this](const std::string& p) {
    return estado_.DResultados.Length() ? hostcore::DescricaoParametro(estado_.DResultados[0], p) : std::string();
  };
  d.fOnCanEditar = [this] { return !estado_.emProcessamento && !estado_.protegido; };
  d.fOnAbrirProjeto = [this](const std::string& pArquivo) { LerProjeto(pArquivo); };
  d.fOnSalvarProjeto = [this](const std::string& pArquivo) { SalvarProjeto(pArquivo); };
  d.fOnFinalizar = [this] { janela_.Form().Close(); };
  d.fOnExecutar = [this] { Executar(false); };
  d.fOnResume = [this] { Executar(true); };
  d.fOnLendoAdmin = [this](int pItem, int pTotal) {
    if (progressoCarga_) progressoCarga_(pItem, pTotal);
  };
  d.fOnStopProcess = [this] { execucao_->Parar(); };
  d.fOnProtegerProjeto = [this](bool pValor) { estado_.protegido = pValor; };
  d.fOnChecaPararByUser = [this] { return execucao_->ParadaPeloUsuario(); };
}

void TAreaTrabalho::AtualizarTitulo() { janela_.SetTitulo(TituloJanela(estado_.aberto, estado_.arquivo, estado_.modificado)); }

void TAreaTrabalho::RefazerDisciplinas() {
  if (encerrando_) return;
  estado_.D = DisciplinasDe(Desk().GetDadosControles());
  ++disciplinasRefeitas_;
}

TProblema TAreaTrabalho::Problema() const {
  TProblema p;
  p.D = estado_.D;
  p.Modificado = estado_.modificado;
  p.Fechado = !estado_.aberto;
  p.Protegido = estado_.protegido;
  p.EmProcessamento = estado_.emProcessamento;
  p.Arquivo = estado_.arquivo;
  return p;
}

// The content catches what this raises and tells the user that the project could not be opened.
void TAreaTrabalho::LerProjeto(const std::string& pArquivo) {
  if (encerrando_) throw std::logic_error("the workbench is closing");
  TVetorStr linhas = LerArquivoProjeto(pArquivo, platform::InterfaceLanguage());
  const int refeitas = disciplinasRefeitas_;
  lendoProjeto_ = true;
  try {
    Desk().ImportarProjeto(std::move(linhas));  // handed over: the history's lines are moved, not copied
  } catch (...) {
    lendoProjeto_ = false;
    throw;
  }
  lendoProjeto_ = false;
  estado_.aberto = true;
  estado_.arquivo = pArquivo;
  estado_.modificado = false;  // the import's flowchart pass marks the model modified
  execucao_->Esquecer();
  // The import's change of the model has rebuilt them already (a copy of every node's settings:
  // a large project paid it twice).
  if (disciplinasRefeitas_ == refeitas) RefazerDisciplinas();
  estado_.DResultados = estado_.D;  // the results the project holds were made by its model
  AtualizarTitulo();
}

// A failed write reaches the content, which shows it and keeps the project marked modified.
void TAreaTrabalho::SalvarProjeto(const std::string& pArquivo) {
  if (encerrando_) throw std::logic_error("the workbench is closing");
  ChecarPropriedadesProjeto(pArquivo, Desk().GetDadosControles());
  GravarArquivoProjeto(pArquivo, Desk().ExportarProjeto());
  estado_.arquivo = pArquivo;
  estado_.modificado = false;
  AtualizarTitulo();
}

void TAreaTrabalho::Executar(bool pRetomar) {
  if (encerrando_) return;
  interrupcaoPendente_ = false;
  estado_.emProcessamento = true;
  try {
    const TSetupGlobal dados = Desk().GetDadosControles();
    // The run's start rebuilds the results area, whose rows then come from this model.
    estado_.DResultados = DisciplinasDe(dados);
    execucao_->Executar(dados, pRetomar, platform::ExtractFilePath(estado_.arquivo));
  } catch (const std::exception& erro) {
    estado_.emProcessamento = false;
    platform::AlertRequest pedido;
    pedido.caption = "Orvalis";
    pedido.text = erro.what();
    pedido.kind = platform::AlertKind::Error;
    platform::ShowAlert(pedido);
    return;
  }
  estado_.emProcessamento = false;
  interrupcaoPendente_ = execucao_->ParadaPeloUsuario();
}

// The content has ended the run (its last step is the release of the run's bracket); a run the
// user stopped is then told to it as interrupted.
void TAreaTrabalho::AvisarInterrupcao() {
  if (encerrando_ || janela_.Travada() || !std::exchange(interrupcaoPendente_, false)) return;
  Desk().ProjetoInterrompido();
}

void TAreaTrabalho::AbrirProjeto(const std::string& pArquivo) { Desk().AbrirProjeto(pArquivo); }

bool TAreaTrabalho::PodeFechar() { return Desk().CanEncerrarPrograma(); }

}  // namespace hostdesk
