#pragma once
// TObjetoExcel: the model object of the workbook solver. It holds one connection to the
// spreadsheet application (TExcelOle) with the model workbook open: it writes a design's inputs
// into the cells the input lines name (one block write per sheet), runs a macro, reads output
// cells and saves copies of the workbook.
//
// A cell reference is "Sheet!B3", or "B3" for a cell of the active sheet.

#include <memory>
#include <string>

#include "framework/tpMatrix.h"
#include "optimisers/core/clSolverBase.h"

class TExcelOle;

namespace EvalWorkbook {

class TObjetoExcel : public TSolverBase {
  ORV_CLASSE(TObjetoExcel)
  TObjetoExcel();
  ~TObjetoExcel() override;

  // Starts (or, with pUsarExcelAberto, takes the running) application; the wrapper's failures
  // go to the log, its successes too when pLogarSucesso.
  void Iniciar(bool pUsarExcelAberto, bool pExibirExcel, bool pLogarSucesso);
  void Finalizar();  // ends the connection
  // Keeps the input names, closes the instance's workbooks and opens ArquivoEntrada. A workbook
  // that is missing or cannot be opened makes every later ColocarEntradas raise a message that
  // names it.
  void AplicarConfiguracoesIniciais(const TVetorStr& pValorSimbolicoIn, const TVetorStr& pValorRealIn);
  // Writes the inputs. An automation failure (its message preceded by the sheet and its inputs),
  // an input symbol that names no value of the design, or an input cell that is not column
  // letters then a row from 1, raises an exception that names what failed.
  void ColocarEntradas(const TVetor& X, const TVetor& V, const TVetor& W, const TVetor& Y, const TVetor& K);
  void RunMacro(const std::string& pMacroName);  // failures raise
  void SalvarArquivo(const std::string& pFilename);
  // The number in the cell; Erro -1 (and +INF) when it cannot be read or holds no number (a text,
  // nothing), which is logged.
  double ObterValor(const std::string& Referencia, int& Erro);
  // The installation check: the message when no spreadsheet application can start.
  static TVetorStr VerificarViabilidade();
  // The write-and-read test of the configuration: 3.444 into A1 of a new workbook and back.
  bool Verificar(bool pUsarExcelAberto);

  // Published. The setter keeps the path (slashes, letter case as on disk) when the file
  // exists, and an empty text when it does not.
  std::string GetArquivoEntrada() const { return fArquivoEntrada; }
  void SetArquivoEntrada(std::string pArquivo);
  std::string fUsarExcelAberto;  // published as UsarExcelAberto; behaviour comes from Iniciar
  std::string fExibirExcel;      // published as ExibirExcel; behaviour comes from Iniciar

 private:
  // The sheet a reference names: its text before '!', else the active sheet's name.
  std::string PlanilhaDe(const std::string& pReferencia);
  // Why the application cannot be used (it did not start, was not captured, or its server has
  // stopped since), or an empty text when it answers.
  std::string FalhaDaAplicacao() const;

  std::unique_ptr<TExcelOle> Excel;
  std::string fArquivoEntrada;
  std::string fArquivoConfigurado;  // the path as the setting gives it, for the messages
  std::string fFalhaAbertura;       // why the workbook is not open; empty when it is
  bool fCapturado = false;          // Iniciar was asked to take the running application
};

}  // namespace EvalWorkbook
