#pragma once
// The flowchart tab set: a TabStrip bar with one flowchart tab per entry, the project text's
// flowchart blocks ("<Fluxograma = ID>" .. "</Fluxograma = ID>") and the command verbs passed
// down to a tab. Every per-tab operation finds its tab by ID through the tab strip; an unknown ID
// makes the tab strip show its programming-error box and the operation answers a neutral value.

#include <memory>
#include <string>
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "flowchart/FlowBoard/clFluxogramaWithErroCheck.h"
#include "flowchart/contract/intFluxograma.h"
#include "framework/controls/clControleBase.h"
#include "platform/Library.h"

class TBarraAbasDll;

namespace FlowBoard {

class TMegaFluxograma : public TControleBase {
  ORV_CLASSE(TMegaFluxograma)
  using S = const std::string&;
  TMegaFluxograma(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMegaFluxograma() override;

  // The plug-in's ten events, copied from the plug-in object by name.
  TintFluxograma::EOnProcesso fOnIniciarProcessoLongo;
  TintFluxograma::EOnProcesso fOnPararProcessoLongo;
  TintFluxograma::EOnGetProblemaFilename fOnGetProblemaFilename;
  TintFluxograma::EOnCanEditar fOnCanEditar;
  TintFluxograma::EOnProcesso fOnProblemaModificado;
  TintFluxograma::EOnExistemErrors fOnExistemErrors;
  // Hides the control's own lock event on purpose: this one is the plug-in's, raised when a tab
  // asks to lock the user interface.
  TintFluxograma::EOnTravarInterface fOnTravarInterface;
  TintFluxograma::EOnLogarAcao fOnLogarAcao;
  TintFluxograma::EOnLendoAdmin fOnLendoAdmin;
  TintFluxograma::EOnExecutarScript fOnExecutarScript;

  void SetaIdioma(int nIdioma);
  void ConfiguraVisual(platform::TColor pCorBarra, platform::TColor pCorAbaAtiva, platform::TColor pCorAbaInativa,
                       platform::TColor pCorBordaInterna);
  void ConfiguraAbaAtiva(platform::TColor pCorLinhaEsquerda, platform::TColor pCorLinhaSuperior);
  void AdicionarAba(S pID, S pTexto);
  // Removes every tab and its flowchart; the tab strip stays, so later calls find no tab and
  // AdicionarAba works again.
  void RemoverAbas();
  void LimparAba(S pIDAba);
  void Novo(S pIDAba);
  void DesfazerAcao(S pIDAba);
  void RefazerAcao(S pIDAba);
  int GetNumberAcoesDesfazer(S pIDAba);
  int GetNumberAcoesRefazer(S pIDAba);
  TSetupGlobal GetTiposControle(S pIDAba);
  TSetupGlobal GetDadosControles(S pIDAba);
  TVetorStr ExportarFluxogramas();
  void ImportarFluxograma(const TVetorStr& pTexto);
  void ListarArquivosExternos(S pIDAba, TVetorStr& Arquivos, TVetorStr& IDs);
  // Runs the tab's model check (when on) and tells whether its error table has rows (false for
  // an unknown tab); raises OnExistemErrors with the answer in both cases.
  bool VerificarFluxograma(S pIDAba);
  // Switch the model check of every tab on (which runs it) or off.
  void AtivarChecagemErro();
  void DesativarChecagemErro();
  void TraduzirFluxograma();
  std::string EditarEspecial(S pID, S pValorAtual);
  void AtualizarSetupGrafico(S pIDAba, S pIDGrafico, S pIDPropriedade, const TVetorStr& pDados);
  TVetorStr ProcessaComando(S pIDAba, const TMatrizStr& pComando);
  // Adds the tab "Entrada" and registers the tools of every library below the folders
  // pAddinScript (relative to the program folder); the rows "AdicionarLigacao" of pSetupScript
  // add link rules after those of the libraries.
  void ConstruirFluxograma(const TVetorStr& pAddinScript, const TMatrizStr& pSetupScript);
  // A link rule between two groups when EntradaID names a group of the tab, else between tools.
  void AdicionarLigacao(S pIDAba, S EntradaID, S SaidaID, TDirecao pDirecao);

  // The tab's flowchart, or null (with the tab strip's box) for an unknown ID.
  TFluxogramaWithErroCheck* Fluxograma(S pIDAba);
  int GetNumeroAbas() const { return static_cast<int>(Fluxogramas.size()); }

 private:
  // Owned, in tab order. The tab strip holds the address of each element, which a deque keeps
  // in place as tabs are added.
  std::deque<TFluxogramaWithErroCheck*> Fluxogramas;
  std::unique_ptr<TBarraAbasDll> BarraAbas;

  // Link rows [tab, origin, destination, direction name] collected by tool registration.
  std::vector<std::array<std::string, 4>> Ligacoes;

  int ProcurarAba(S pIDAba);
  void RegistrarItem(TFluxogramaWithErroCheck& f, const TSetupGlobal& pSetup, int nItem, platform::ModuleHandle pModulo,
                     const std::function<void(const std::string&)>& pLogar);
  void LigarEventos(TFluxogramaWithErroCheck& f);
};

}  // namespace FlowBoard
