#pragma once
// A flowchart tab with the model check: a small rule script of plain text lines says which tools
// must exist, which links each kind of node needs, which groups ask their own libraries whether
// they are feasible, and how every node property is checked by its kind. After the script the
// check looks for circular references (a level of -1). Findings go to the tab's error table and
// mark their nodes on the diagram.
//
// The check never aborts half way: a level that is no whole number counts as unassigned (an
// alert, as -1 does), and a link mode that is no whole number, or missing, searches nothing. A
// rule naming neither a group nor a registered tool finds no nodes, without a warning.

#include <memory>
#include <string>

#include "flowchart/FlowBoard/clFluxograma.h"

namespace FlowBoard {

class TFluxogramaWithErroCheck : public TFluxograma {
 public:
  using EOnGetProblemaFilename = TEvento<std::string()>;

  TFluxogramaWithErroCheck(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  // The path of the project file, to find a missing file beside it; empty without a handler.
  EOnGetProblemaFilename fOnGetProblemaFilename;
  // The rule script; the constructor sets the default one.
  TVetorStr ScriptCheck;

  // "AtivarChecagemErro" and "DesativarChecagemErro" here (empty result); every other verb goes
  // to the work station.
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  // Switches the check on and runs it.
  void AtivarChecagemErro();
  // Switches the check off; the error table keeps what it holds.
  void DesativarChecagemErro();
  bool ChecagemErro() const { return fChecagemErro; }
  // Loads the text, runs the check and records the loaded state as an undo snapshot.
  void TextoToFluxo(const TVetorStr& pTexto) override;
  // Runs the script when the check is on; nothing when it is off.
  void VerificarFluxograma();
  // VerificarFluxograma, then whether the error table has rows.
  bool ExistemErrosProblema();

  // The script every tab starts with.
  static TVetorStr ScriptPadrao();

 private:
  bool fChecagemErro = true;
  int Linha = -1;  // the reader's position in ScriptCheck
  std::unique_ptr<TSetupGlobal> TiposVerificacao;  // the tools registered, during a check

  bool FerramentaRegistrada(const std::string& pID);

  std::string ProximaLinha();
  bool FimScript() const { return Linha + 1 >= ScriptCheck.Length(); }
  void ExecutarScript();
  void ChecarExistencia();
  void ChecarConexao();
  void ChecarViabilidade();
  void ChecarPropriedades();
  void ChecarPropriedade(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  bool CorrigirArquivo(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  void ChecarReferenciaCircular();
  std::string Mensagem(const std::string& pNumero) const;
  void Erro(int nItem, const std::string& pTexto, TTipoAviso pTipo = taErro);
};

}  // namespace FlowBoard
