#pragma once
// TProgressStation: what the run monitor shows inside the result station's "Processo" tab: a
// vertical tab bar with the pages "Global" (messages and pies, TLogGlobal) and "Algoritmo"
// (iterations, TLogIteracao; enabled once an iteration is there), each with its export tools.
// It writes and reads the process log: section "LogGlobal", then section "LogIteracao".

#include <memory>
#include <string>

#include "bars/contracts/intBarraAbas.h"
#include "framework/Evento.h"
#include "framework/controls/clBar.h"
#include "framework/controls/clControleBase.h"
#include "monitors/RunMonitor/clLogGlobal.h"
#include "monitors/RunMonitor/clLogIteracao.h"
#include "platform/Timers.h"

namespace RunMonitor {

class TProgressStation : public TControleBase {
  ORV_CLASSE(TProgressStation)
  using TGridSheetTipo = tpGridSheet::TGridSheetTipo;
  using EOnGetFirstItemInColuna = TLogIteracao::EOnGetFirstItemInColuna;
  using EOnGetColunas = TLogIteracao::EOnGetColunas;
  using EOnGetColunasByTipo = TLogIteracao::EOnGetColunasByTipo;
  using EOnAtualizarStatus = TEvento<void(const std::string& pTexto)>;

  TProgressStation(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TProgressStation() override;

  EOnGetFirstItemInColuna fOnGetFirstItemInColuna;
  EOnGetColunas fOnGetColunas;
  EOnGetColunasByTipo fOnGetColunasByTipo;
  EOnAtualizarStatus fOnAtualizarStatus;

  TLogGlobal* LogGlobal = nullptr;
  TLogIteracao* LogIteracao = nullptr;
  TBar* SetupGlobal = nullptr;
  TBar* SetupIteracoes = nullptr;
  std::unique_ptr<TBarraAbasDll> BarraAbas;

  void SetaIdioma(int nIdioma);
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  void AdicionarMensagemLog(const std::string& pValor);
  void AdicionarIteracao(const TDadosIteracao& pDadosIteracao);
  void RemoverCamposGraficos();
  void AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                  const TVetorInt& pCores);
  void AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                   const TVetorInt& pCores);
  TVetorStr ExportarTaskJournal();
  void ImportarTaskJournal(TVetorStr pDados);
  void SelecionarItem(const std::string& pIDItem);
  // The repaint throttle of the iteration log's tables and of the message table. A repaint that
  // the throttle skipped is made when the delay has passed, so the last lines always show.
  void setDelayUpdateTela(int pValor);

  // The tool bars' handler, by tool ID ("ExportarNotepad", "ExportarExcelAtual",
  // "ExportarExcelAll").
  void SelecionarFerramenta(const std::string& pIDFerramenta);

 private:
  void ExportarNotepad();
  void ExportarExcel(bool pTodas);
  void Status(const std::string& pTexto);
  // Arms the repaint that follows a throttled update.
  void AgendarRepintura();
  void Repintar();
  void AvisarMensagensIlegiveis();

  std::unique_ptr<platform::TTimer> TimerRepintura;
  int fDelayUpdateTela = 0;
};

}  // namespace RunMonitor
