#pragma once
// The contract of the results area OutcomeDeck ("Objetos\OutcomeDeck.dll") and the main
// interface's wrapper for it.
//
// Unlike most plug-ins the results area is itself a base control: its library's Dllfunc returns
// a TDLLOutcomeBayClass, whose constructor builds the control's window in a parent, and the
// wrapper then starts it with Iniciar. The results area holds one result station per tab; the
// operations that name a tab (pIDAba) reach that tab's station and do nothing else when no tab
// has that ID. The virtual operations, in declaration order from slot 0, are the contract
// between the libraries; all are abstract here.

#include <string>

#include "bars/contracts/tpBarraAbas.h"
#include "editcontrols/boxlist/tpBoxList.h"
#include "framework/Evento.h"
#include "framework/clClasseBaseDLL.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleDll.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "monitors/core/tpTaskJournal.h"
#include "optimisers/core/tpOtimizacao.h"
#include "platform/Controls.h"
#include "table/types/tpGridSheet.h"

class TintOutcomeBay : public TControleBase {
  ORV_CLASSE(TintOutcomeBay)
  using TGridSheetTipo = tpGridSheet::TGridSheetTipo;
  using TAlinhamento = tpGridSheet::TAlinhamento;
  using EOnGetColunas = TEvento<TVetorStr()>;
  using EOnGetColunasByTipo = TEvento<TVetorStr(TGridSheetTipo pTipo)>;
  using EOnAtualizarProgresso = TEvento<void(double pValor)>;
  using EOnAtualizarStatus = TEvento<void(const std::string& pTexto)>;
  // The user changed the properties of chart pIDGrafico in a station's option editor.
  using EOnModificarGrafico =
      TEvento<void(const std::string& pIDAba, const std::string& pIDGrafico, const TSetupData& pSetupData)>;
  // The option editor asks for a special edit of a value; the answer is the new value.
  using EOnEditarEspecial = TEvento<std::string(const std::string& pID, const std::string& pValorAtual)>;

  using TControleBase::TControleBase;

  // Published as the names without the "f", in this order.
  EOnGetColunas fOnGetColunas;                  // never raised by the results area
  EOnGetColunasByTipo fOnGetColunasByTipo;      // never raised by the results area
  EOnAtualizarProgresso fOnAtualizarProgresso;  // a history table's progress
  EOnAtualizarStatus fOnAtualizarStatus;        // a status text from a table or the run monitor
  EOnModificarGrafico fOnModificarGrafico;
  EOnEditarEspecial fOnEditarEspecial;  // empty answer when unassigned

  // Builds the tab bar; the rectangle is not used (the constructor placed the control).
  virtual void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);  // 0
  virtual void Finalizar();                      // 1
  virtual void SetaIdioma(int nIdioma);          // 2: 1 Portuguese, 2 French, 3 English
  virtual void LimparConteudo();                 // 3: every tab and station gone
  virtual void OcultarJanelaEdicao();            // 4: closes every option editor
  virtual void ProcessoIniciado(bool pIsAnalitico);  // 5
  virtual void ProcessoFinalizado();                 // 6
  virtual void ConfiguraVisual(platform::TColor pCorBarra, platform::TColor pCorAbaAtiva,
                               platform::TColor pCorAbaInativa, platform::TColor pCorBordaInterna);  // 7
  virtual void ConfiguraAbaAtiva(platform::TColor pCorLinhaEsquerda, platform::TColor pCorLinhaSuperior);  // 8
  virtual void ConfigurarEstilo(TOptJanelaOpcao pEstilo);  // 9: where option editors open
  // Row 0: the verb in cell 0 ("GetResultados", "GetLogGlobal"), the tab ID in cell 1.
  virtual TVetorStr ProcessaComando(const TMatrizStr& pComando);  // 10
  // Writes every history row's infeasibility level from the solutions (-1 when none matches).
  virtual void DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao);  // 11
  virtual void AdicionarItem(const std::string& pIDAba, const std::string& pTexto);    // 12: a tab and its station
  virtual void RemoverAbas();                                                         // 13
  virtual void RePosicionarGraficos(const std::string& pIDAba);                       // 14
  virtual void SelecionarItem(const std::string& pIDAba, const std::string& pIDItem); // 15: an outputs page
  virtual void AdicionarLog(const std::string& pIDAba, const std::string& pIDLog, const std::string& pTexto);  // 16
  // Each code's text of the program's string table replaces the next "//" of pValor.
  virtual void AdicionarMensagem(const std::string& pIDAba, const TVetorInt& pCodigo, const std::string& pValor);  // 17
  virtual void AdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao);  // 18
  virtual void AdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                          const TVetor& pValores, const TVetorInt& pCores);  // 19
  virtual void AdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs,
                                           const TVetorStr& pDescricao, const TVetor& pValores,
                                           const TVetorInt& pCores);  // 20
  virtual void SetAutoScrollItemInserido(const std::string& pIDAba, bool pAutoScrollItemInserido);  // 21
  virtual void AdicionarColunaHistorico(const std::string& pIDAba, const std::string& pIDColuna,
                                        const std::string& pTexto, TAlinhamento pAlinhamento, bool pOcultavel,
                                        bool pFiltravel, TGridSheetTipo pTipo, int pPrecisao);  // 22
  virtual void SetColunaVisivel(const std::string& pIDAba, const std::string& pIDColuna, bool pVisivel);  // 23
  virtual void SetColunaSecundaria(const std::string& pIDAba, const std::string& pIDColuna, bool pSecundaria);  // 24
  virtual void AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao);  // 25
  // Marks the column "Ótimo" of the rows of these solution IDs "False" (initial), then "True" (current).
  virtual void AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                                      const TVetorInt& pSolucoesIniciais);  // 26
  virtual int GetTotalItensHistorico(const std::string& pIDAba);  // 27: -1 when the tab is missing
  virtual bool ExisteResultados(const std::string& pIDAba);       // 28
  // Project blocks: per station, its content between "<Kind = tab ID>" and "</Kind = tab ID>".
  virtual TVetorStr ExportarTaskJournal();                    // 29: kind "TaskJournal"
  virtual TVetorStr ExportarHistoricos();                     // 30: kind "Historico"
  // The block is taken: handed over with std::move, it is read without a copy of its lines.
  virtual void ImportarTaskJournal(TVetorStr pDados);  // 31: one block
  virtual void ImportarHistorico(TVetorStr pDados);    // 32: one block
  // poControle: the address of the variable that holds the caller's chart object (never freed here).
  virtual void AdicionarGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const std::string& pTexto,
                                void* poControle);  // 33
  // poIcone: a platform::TBitmap* that stays the caller's.
  virtual void AdicionarIconeGrafico(const std::string& pIDAba, const std::string& pIDGrafico, void* poIcone);  // 34
  virtual void GraficoAtualizado(const std::string& pIDAba, const std::string& pIDGrafico);  // 35
  virtual void MegaAcao(const std::string& pIDAba, const TVetorStr& pItem, TBarraAbasAcao pParametro,
                        bool pValor);  // 36: no client calls it
  virtual void AcaoMixBoxList(const std::string& pIDAba, const TVetorStr& pItem, TMixBoxListAcao pParametro,
                              void* pValor);  // 37
  virtual void AdicionarSerie(const std::string& pIDAba, const std::string& pIDGrafico, const TSerie& pSerie);  // 38
  virtual void AddOpcaoGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const std::string& pIDSerie,
                               const std::string& pIDOpcao, const std::string& pTexto, TGraficoAcao pParametro,
                               void* pValor);  // 39
  virtual void AdicionarLegenda(const std::string& pIDAba, const std::string& pIDGrafico,
                                const TLegenda& pLegenda);  // 40
  virtual void RemoveSerie(const std::string& pIDAba, const std::string& pIDGrafico, const std::string& pIDSerie);  // 41
  virtual void RemoveRegiao(const std::string& pIDAba, const std::string& pIDGrafico,
                            const std::string& pIDRegiao);  // 42
  virtual void inMudouPropriedades(const std::string& pID, const std::string& pIDFerramenta,
                                   const TSetupData& pSetupData);  // 43: no client calls it
};

// The class reference that the library's Dllfunc returns: the class's run-time information and
// its constructor, which builds the control's window in pParente at that rectangle (nothing else
// is set up until Iniciar).
using TDLLOutcomeBayClass = TDLLControleBaseClass;
using TDllGetOutcomeBay = TDllGetControleBase;

// Defines the results library's only export, returning the class reference of its class.
#define ORV_DLLFUNC_OUTCOMEBAY(Classe) ORV_DLLFUNC_CONTROLEBASE(Classe)

// Where the main interface finds the results area, relative to the program folder.
inline constexpr const char* kArquivoOutcomeDeck = "Objetos\\OutcomeDeck.dll";

// The main interface's wrapper (TControleDll): loads the results library below the program
// folder, builds its control in pParente at that rectangle with the class's constructor and
// starts it (the contract's Iniciar with the same values); freeing it finalises the control,
// frees it, then frees the library. The client assigns the events directly.
class TOutcomeBayDll : public TControleDll {
  ORV_CLASSE(TOutcomeBayDll)
  TOutcomeBayDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintOutcomeBay* DllOutcomeBay = nullptr;  // the results area
};
