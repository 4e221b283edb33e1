#pragma once
// TLogIteracao: the "Algoritmo" page of the run monitor. It keeps every iteration of the run and
// shows one at a time, chosen on a scale that counts iterations from 1: its information lines
// ("Informações"), its points with their rows of the results table ("Pontos") and the
// statistics of those points ("Estatística", with two filter tools). The results table belongs
// to the result station and is reached only through the three events; an unassigned event
// answers empty. The shown iteration, or all of them, can be written to a workbook.

#include <memory>
#include <string>

#include "bars/contracts/intBarraAbas.h"
#include "editcontrols/contract/intGlobalEdit.h"
#include "framework/Evento.h"
#include "framework/controls/clBar.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpEscala.h"
#include "monitors/core/clEstatistica.h"
#include "monitors/core/tpTaskJournal.h"
#include "table/types/intGridSheet.h"

namespace RunMonitor {

class TLogIteracao : public TControleBase {
  ORV_CLASSE(TLogIteracao)
  using TGridSheetTipo = tpGridSheet::TGridSheetTipo;
  using EOnGetFirstItemInColuna = TEvento<TVetorStr(const std::string& pIDColuna, const std::string& pValor)>;
  using EOnGetColunas = TEvento<TVetorStr()>;
  using EOnGetColunasByTipo = TEvento<TVetorStr(TGridSheetTipo pTipo)>;

  TLogIteracao(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TLogIteracao() override;

  EOnGetFirstItemInColuna fOnGetFirstItemInColuna;
  EOnGetColunas fOnGetColunas;
  EOnGetColunasByTipo fOnGetColunasByTipo;

  std::unique_ptr<TGridSheetDll> tbInformacoes;  // "Data", "Hora", "Mensagem"
  std::unique_ptr<TGridSheetDll> tpPontos;       // "Descricao" and the results table's columns
  std::unique_ptr<TGridSheetDll> tpStats;        // "Parametro" and the numeric columns
  std::unique_ptr<TBarraAbasDll> BarraAbas;
  std::unique_ptr<TGlobalEditDll> ScrollIteracao;
  TBar* SetupStats = nullptr;

  void SetaIdioma(int nIdioma);
  // Shows iteration pnIteracao (from 0); nothing outside the stored iterations.
  void ExibirIteracao(int pnIteracao);
  // Stores a copy; the first iteration sets the columns up and is shown, later ones only raise
  // the scale's maximum, so the page keeps showing what the user chose.
  void AdicionarIteracao(const TDadosIteracao& pDadosIteracao);
  void AdicionarMensagem(const TMatrizStr& pValor);
  // True when the workbook was written and saved.
  bool ExportarIteracaoAtualExcel(const std::string& pFilename);
  bool ExportarIteracaoAllExcel(const std::string& pFilename);
  TVetorStr ExportarConteudo();
  // Replaces the iterations; an empty text leaves the page unchanged.
  void ImportarConteudo(const TVetorStr& pDados);
  void setDelayUpdateTela(int pValor);

  // The scale as the log keeps it: "value;1;iterations;1" (the track bar shows a range of one
  // iteration as 1 to 2, since it never holds a range narrower than its step).
  const TEscala& TextoEscala() const { return fEscala; }
  int IteracaoAtual() const { return fIteracaoAtual; }
  void SetIteracaoAtual(int pValor);
  int TotalIteracoes() const { return DadosIteracao.Length(); }
  const TVetorDadosIteracao& Iteracoes() const { return DadosIteracao; }

  // Recomputes the statistics table for the shown iteration (also when a filter tool changes).
  void AtualizarEstatisticas();

 private:
  void Layout();
  void ConfigurarColunas();
  void LerEscala();
  // The points rows of iteration k: its label, then the results row of its ID.
  TMatrizStr LinhasPontos(int k);
  // Four rows "Máximo", "Mínimo", "Média", "Desvio Padrão" over the numeric columns, from
  // points rows laid out as the points table.
  TMatrizStr LinhasEstatistica(const TMatrizStr& pLinhasPontos);
  // Fills Estatistica from one column's cells and the points' "Viável" cells (empty when the
  // table has no such column); empty cells are left out with their feasibility.
  void AnalisarColuna(const TVetorStr& pCelulas, const TVetorStr& pViavel);
  bool GravarWorkbook(const std::string& pFilename, const TMatrizStr& pInformacoes, const TMatrizStr& pPontos,
                      const TMatrizStr& pEstatisticas);
  TVetorStr PerguntarPrimeiroItem(const std::string& pIDColuna, const std::string& pValor);

  TintGridSheet& Informacoes() { return *tbInformacoes->DllGridSheet; }
  TintGridSheet& Pontos() { return *tpPontos->DllGridSheet; }
  TintGridSheet& Stats() { return *tpStats->DllGridSheet; }
  TintGlobalEdit& Escala() { return *ScrollIteracao->DllGlobalEdit; }

  tpGridSheet::TArrayColuna Colunas;  // the numeric columns, after the column set-up
  TVetorStr IDsPontos;                // the points table's column IDs, in order
  TVetorDadosIteracao DadosIteracao;
  TEstatistica Estatistica;
  int fIteracaoAtual = 0;
  TEscala fEscala = "0;0;0;1";
};

}  // namespace RunMonitor
