#pragma once
// TLogGlobal: the "Global" page of the run monitor: the message table and, once the run has sent
// evaluation data, the two pies beside it, arranged by a TileBoard mosaic ("tbGlobal"; split
// "V1" at 0.8 and field "grAvaliacoes" while the pies show). It answers "GetLogGlobal" and
// writes and reads the "LogGlobal" section of the process log.

#include <memory>
#include <string>

#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "monitors/RunMonitor/clLogGraficos.h"
#include "monitors/RunMonitor/clTabelaLog.h"
#include "panels/contracts/intMosaico.h"

namespace RunMonitor {

class TLogGlobal : public TControleBase {
  ORV_CLASSE(TLogGlobal)
  TLogGlobal(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TLogGlobal() override;

  TTabelaLog* TabelaLogGlobal = nullptr;
  TLogGraficos* LogGraficos = nullptr;
  std::unique_ptr<TMosaicoDll> Mosaico;

  void SetaIdioma(int nIdioma);
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  void AdicionarMensagemLog(const std::string& pValor);
  void AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                  const TVetorInt& pCores);
  void AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                   const TVetorInt& pCores);
  void RemoverCamposGraficos();
  // Blocks "Mensagens" (the table's record text) and "Graficos" (the pies' eight rows).
  TVetorStr ExportarConteudo();
  // A list given over (no other handle) is taken apart. False when the messages block was there
  // but the table refused it: the table is then left without messages.
  bool ImportarConteudo(TVetorStr pDados);
  TVetorStr ExportarLogGlobalAsTexto();
  void setDelayUpdateTela(int pValor);

  bool CamposGraficosExibidos() const { return fCamposGraficos; }

 private:
  // Shows the pies' field beside the table; a field already shown stays as it is.
  void ExibirCamposGraficos();
  TintMosaico& Mosaicos() { return *Mosaico->DllMosaico; }

  bool fCamposGraficos = false;
};

}  // namespace RunMonitor
