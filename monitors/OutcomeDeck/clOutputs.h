#pragma once
// The outputs area of a result station: a tab bar with the pages "Graficos" (the chart mosaic
// and its arrangement bar), "Processo" (the run monitor RunMonitor) and "Historico" (a GridSheet
// table with a row per evaluated design, coloured by feasibility, and its export bar). It owns
// every object it embeds; the charts stay the caller's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "monitors/OutcomeDeck/clLinhasPorID.h"
#include "monitors/core/tpTaskJournal.h"
#include "optimisers/core/tpOtimizacao.h"
#include "panels/contracts/tpMosaico.h"
#include "monitors/contracts/intProgressStation.h"
#include "table/types/intGridSheet.h"
#include "table/types/tpGridSheet.h"

class TBar;
class TBarraAbasDll;

namespace OutcomeDeck {

class TMosaicoGrafico;

class TOutputs : public TControleBase {
  ORV_CLASSE(TOutputs)
  using TGridSheetTipo = tpGridSheet::TGridSheetTipo;
  using TAlinhamento = tpGridSheet::TAlinhamento;
  using EOnGetColunas = TEvento<TVetorStr()>;
  using EOnGetColunasByTipo = TEvento<TVetorStr(TGridSheetTipo pTipo)>;
  using EOnBeforeChangeArranjo = TEvento<void()>;
  using EOnAbaBeforeSelecionar = TEvento<void(const std::string& pID)>;
  using EOnAtualizarProgresso = TEvento<void(double pValor)>;
  using EOnAtualizarStatus = TEvento<void(const std::string& pTexto)>;

  TOutputs(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TOutputs() override;

  EOnGetColunas fOnGetColunas;              // declared for the station; never raised
  EOnGetColunasByTipo fOnGetColunasByTipo;  // the same
  EOnBeforeChangeArranjo fOnBeforeChangeArranjo;
  EOnAbaBeforeSelecionar fOnAbaBeforeSelecionar;
  EOnAtualizarProgresso fOnAtualizarProgresso;
  EOnAtualizarStatus fOnAtualizarStatus;

  void SetaIdioma(int nIdioma);
  void ProcessoIniciado(bool pIsAnalitico);
  void ProcessoFinalizado();
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  bool ExisteResultados();
  TVetorStr ExportarTaskJournal();
  TVetorStr ExportarHistorico();
  void ImportarTaskJournal(TVetorStr pDados);
  void ImportarHistorico(const TVetorStr& pDados);
  void SelecionarItem(const std::string& pIDAba, const std::string& pIDItem);
  void RePosicionarGraficos();
  void GraficoAtualizado(const std::string& pIDGrafico);
  void AdicionarGrafico(const std::string& pIDGrafico, void* poControle);
  void DoeDone(const TVetorSolucaoItem& pSolucao);
  void SelecionarAba(const std::string& pID);
  void ModificarAba(const std::string& pID, const std::string& pTexto);
  void RemoverAbas();
  void ConfigurarArranjo(TMosaicoArranjo pArranjo);
  void AdicionarMensagem(const TVetorInt& pCodigo, const std::string& pValor);
  void AdicionarIteracao(const TDadosIteracao& pDadosIteracao);
  void AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                  const TVetorInt& pCores);
  void AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                   const TVetorInt& pCores);
  void SetAutoScrollItemInserido(bool pAutoScrollItemInserido);
  void AdicionarColunaHistorico(const std::string& pIDColuna, const std::string& pTexto, TAlinhamento pAlinhamento,
                                bool pOcultavel, bool pFiltravel, TGridSheetTipo pTipo, int pPrecisao);
  void SetColunaVisivel(const std::string& pIDColuna, bool pVisivel);
  void SetColunaSecundaria(const std::string& pIDColuna, bool pSecundaria);
  void AdicionarItemHistorico(const TVetorSolucaoItem& pItem);
  void AdicionarItemHistorico(const TMatrizStr& pItem);
  void AtualizarItemHistorico(const TVetorInt& pSolucoesAtuais, const TVetorInt& pSolucoesIniciais);
  int GetTotalItensHistorico();
  // How many "ID" cells AtualizarItemHistorico has read so far: lets a test hold the marking of
  // a large optimum to one reading of the history.
  std::uint64_t CelulasIDLidas() const { return celulasIDLidas_; }
  // How many "ID" cells the run monitor's look-ups of its points have read, and how many designs
  // DoeDone has read: tests hold both to one reading.
  std::uint64_t CelulasIDLidasPeloMonitor() const { return fLinhasPorID.CelulasLidas(); }
  std::uint64_t SolucoesLidas() const { return solucoesLidas_; }

  // The embedded objects, for the station and the tests (null after RemoverAbas).
  TMosaicoGrafico* MosaicoGrafico() { return fMosaicoGrafico.get(); }
  TintGridSheet* Tabela() { return Historico ? Historico->DllGridSheet : nullptr; }
  TintProgressStation* Monitor() { return ProgressStation ? ProgressStation->DllProgressStation : nullptr; }
  TBar* BarraArranjo() { return SetupMosaico.get(); }
  TBarraAbasDll* Abas() { return BarraAbas.get(); }

 private:
  std::uint64_t celulasIDLidas_ = 0;
  std::uint64_t solucoesLidas_ = 0;
  TLinhasPorID fLinhasPorID;
  void ArranjoSelecionado(const std::string& pIDItem);
  void FerramentaHistorico(const std::string& pIDItem);
  // The history's columns that this area reads by ID ("ID", "Viável", "Ótimo",
  // "NivelInviabilidade") are checked once, as a history is read from a project: a damaged file
  // whose history lacks one is told in one message, and the area then leaves that column alone
  // (no row colour, level or mark is looked up there) instead of failing to find it for each
  // row, each design and each repaint.
  void VerificarColunasLidas();
  void AvisarHistoricoIlegivel();
  bool ColunaAusente(const std::string& pIDColuna) const;

  std::unique_ptr<TMosaicoGrafico> fMosaicoGrafico;
  TControleBase* fMosaicoControle = nullptr;  // its address is the page "Graficos"
  std::unique_ptr<TProgressStationDll> ProgressStation;
  std::unique_ptr<TGridSheetDll> Historico;
  std::unique_ptr<TBarraAbasDll> BarraAbas;
  std::unique_ptr<TBar> SetupMosaico;
  std::unique_ptr<TBar> SetupHistorico;
  std::vector<std::string> fColunasAusentes;  // the columns read by ID that the history read lacks
};

}  // namespace OutcomeDeck
