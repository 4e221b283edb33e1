#include "optimisers/RunImprove/clOptMonoD.h"

#include <utility>

#include "framework/unitSistema.h"
#include "optimisers/core/ParadaPedida.h"
#include "optimisers/process/intProcessoRegistro.h"
#include "platform/Alerts.h"
#include "platform/Paths.h"

namespace RunImprove {

TClass TOptMonoD::ClassInfo() {
  static const TClassInfo info = [] {
    rtti::Classe<TOptMonoD, TObject> classe("TOptMonoD");
    return PublicarEventosProcesso(classe, false).Montar();
  }();
  return &info;
}

TOptMonoD::TOptMonoD(const TDisciplina& pDisciplina) {
  CopiarDisciplina(Disciplina, pDisciplina);
  TSetupItem item = Disciplina.Otimizador.GetItem(0);
  std::string folder = item.GetPropriedadeValorItem("FolderDLL", 0);
  std::string nome = item.GetPropriedadeValorItem("NomeDLL", 0);
  std::string caminho = platform::ProgramFolder() + folder + "\\" + nome;
  if (IsBibliotecaOtimizador(folder, nome)) {
    OptAlgoritmo = std::make_unique<TOptimization>(caminho);
    ErroCarga = OptAlgoritmo->Erro;
  } else {
    ErroCarga = ResolverCaminho(caminho) + kMsgDllNaoLida;
    platform::ShowMessage(ErroCarga);
  }
  if (TDllOpt* otimizador = Otimizador()) LigarEventos(*otimizador);
}

TOptMonoD::~TOptMonoD() { OptAlgoritmo.reset(); }

// The optimiser events that the process carries under the same name and type: each reaches the
// process's handler as it stands when the optimiser raises it.
#define ORV_EVENTOS_REPASSADOS(X)                                                                  \
  X(OnAtualizarLog) X(OnAdicionarIteracaoLog) X(OnAtualizarOptStatus) X(OnCalcularNivelInviabilidade) \
  X(OnA_Domina_B) X(OnPlotarBarraProgresso) X(OnPlotarGrafico)
#define ORV_REPASSAR_EVENTO(Nome) RepassarEvento(o.f##Nome, f##Nome);

void TOptMonoD::LigarEventos(TDllOpt& o) {
  ORV_EVENTOS_REPASSADOS(ORV_REPASSAR_EVENTO)
  o.fOnChecaPararExterno = [this] { return ChecaPararOtimizacao(); };
  o.fOnGetNumAvaliacoesTotais = [this] { return GetNumAvaliacoesTotais(); };
  o.fOnGetNumAvaliacoesUnicas = [this] { return GetNumAvaliacoesUnicas(); };
  o.fOnGetLastOptStatus = [this] { return inGetLastOptStatus(); };
  o.fOnGetDoe = [this] { return inGetDoe(); };
  o.fOnAnalisarPontos = [this](const TVetorSolucaoItem& s) { return inAnalisarPontos(s); };
  // Two events are answered by this run's own copy of the discipline, without the host.
  o.fOnAjustarResolucaoVariaveis = [this](TVetorSolucaoItem s) {
    return Disciplina.AjustaEntradasResolucao(std::move(s), grades_);
  };
  o.fOnChecaRegiaoViavel = [this](const TSolucaoItem& s) { return Disciplina.ChecaRegiaoViavel(s); };
}
#undef ORV_REPASSAR_EVENTO
#undef ORV_EVENTOS_REPASSADOS

void TOptMonoD::Otimizar(bool pResume) {
  Cronometro.Iniciar();
  inAtualizarLog("");
  TDllOpt* otimizador = Otimizador();
  if (!otimizador) {
    inAtualizarLog(ErroCarga);
  } else {
    if (!ChecaPararOtimizacao()) {
      grades_ = Disciplina.Grades();
      try {
        otimizador->Iniciar(Disciplina.Otimizador.GetItem(0));
        otimizador->Otimizar(Disciplina, pResume);
      } catch (const EParadaPedida&) {
        // The user's stop cut the designs under way short: a stop, not a failure.
        inAtualizarLog("Otimização interrompida pelo usuário");
      } catch (const std::exception& erro) {
        // An optimiser that fails ends this discipline's run, not the process or the host.
        inAtualizarLog(std::string("O otimizador falhou: ") + erro.what());
      }
    }
    TVetorSolucaoItem otimo;
    CopiarVetorSolucaoItem(otimo, otimizador->Otimo);
    SolucoesNaoDominadas = otimo;
  }
  Cronometro.Parar(1);
}

bool TOptMonoD::OptimizationRequiresDOE() {
  TDllOpt* otimizador = Otimizador();
  return otimizador && otimizador->OptimizationRequiresDOE();
}

bool TOptMonoD::ChecaPararOtimizacao() { return fOnChecaPararByUser.Assigned() && fOnChecaPararByUser(); }

int TOptMonoD::GetNumAvaliacoesTotais() {
  return fOnGetNumAvaliacoesTotais.Assigned() ? fOnGetNumAvaliacoesTotais() : -1;
}

int TOptMonoD::GetNumAvaliacoesUnicas() {
  return fOnGetNumAvaliacoesUnicas.Assigned() ? fOnGetNumAvaliacoesUnicas() : -1;
}

void TOptMonoD::inAtualizarLog(const std::string& pTexto) {
  if (fOnAtualizarLog.Assigned()) fOnAtualizarLog(pTexto);
}

TOptStatus TOptMonoD::inGetLastOptStatus() {
  TOptStatus status;
  if (fOnGetLastOptStatus.Assigned()) CopiarOptStatus(status, fOnGetLastOptStatus());
  return status;
}

TVetorSolucaoItem TOptMonoD::inGetDoe() {
  TVetorSolucaoItem plano;
  if (fOnGetDoe.Assigned()) CopiarVetorSolucaoItem(plano, fOnGetDoe());
  return plano;
}

TVetorSolucaoItem TOptMonoD::inAnalisarPontos(const TVetorSolucaoItem& pSolucoes) {
  // The process checks before a run that the host evaluates designs (TRunImprove::Executar);
  // should the handler still be missing, the designs come back unevaluated, marked as failed.
  TVetorSolucaoItem avaliados;
  if (fOnAnalisarPontos.Assigned()) {
    // The answer is passed on as it is when the host keeps no handle to it; a copy otherwise.
    TVetorSolucaoItem resposta = fOnAnalisarPontos(pSolucoes, ProbUsoSuperficies);
    if (resposta.RefCount() > 1) CopiarVetorSolucaoItem(avaliados, resposta);
    else avaliados = std::move(resposta);
  } else {
    CopiarVetorSolucaoItem(avaliados, pSolucoes);
    for (TSolucaoItem& s : avaliados) s.Modelo().OcorreuErro = true;
  }
  return avaliados;
}

}  // namespace RunImprove
