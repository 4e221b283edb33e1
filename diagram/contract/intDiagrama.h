#pragma once
// The contract of the node-and-link diagram NodeCanvas ("Objetos\NodeCanvas.dll") and its client
// loader.
//
// A client (the flowchart's work station) creates one TDiagramaDll per flowchart tab: it loads the
// library, creates the diagram object with its basic constructor and starts it with Iniciar on
// the client's window. The client then assigns the sixteen events it handles and calls Preparar,
// which hands them to the diagram inside (matched by name; handlers assigned later never reach
// it), registers its tool types, and uses every other operation. The virtual operations below,
// after TControleGeral's seventeen, are the contract between the libraries in this order.

#include <string>

#include "flowchart/types/tpDiagrama.h"
#include "flowchart/types/tpFluxograma.h"
#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

namespace platform {
class TBitmap;
class TWinControl;
}  // namespace platform

class TintDiagrama : public TControleGeral {
  ORV_CLASSE(TintDiagrama)
  // The event types, shared with the diagram object inside so that the events copy by name.
  using EOnProcesso = TEvento<void()>;
  using EOnCanEditar = TEvento<bool()>;
  using EOnTravarInterface = TEvento<void(bool pValor)>;
  using EOnMudancaAreaPlotagem = TEvento<void(int pPanX, int pPanY, int pPanLargura, int pPanAltura)>;
  using EOnMudancaAreaTotal = TEvento<void(int pLarguraTotal, int pAlturaTotal)>;
  using EOnControleMovido = TEvento<void(int nControle, int pX, int pY)>;
  using EOnLigacaoAdicionada = TEvento<void(int pOrigem, int pDestino, int pNoOrigem, int pNoDestino)>;
  using EOnLigacaoRemovida = TEvento<void(int nControle)>;
  using EOnItemAdicionado = TEvento<void(int pX, int pY)>;
  using EOnItemRemovido = TEvento<void(int nItem)>;
  using EOnExecutarScript = TEvento<void(TCuboStr pScript)>;

  // The sixteen events in contract order, published under the names without the "f".
  EOnProcesso fOnIniciarProcessoLongo;   // a long edit starts; also before the node editor is built
  EOnProcesso fOnPararProcessoLongo;     // it ends; also once the node editor shows
  EOnProcesso fOnIniciarEdicaoLonga;
  EOnProcesso fOnPararEdicaoLonga;
  EOnCanEditar fOnCanEditar;             // unassigned counts as True
  EOnTravarInterface fOnTravarInterface;
  EOnMudancaAreaPlotagem fOnMudancaAreaPlotagem;
  EOnMudancaAreaTotal fOnMudancaAreaTotal;
  EOnControleMovido fOnControleMovido;   // part of the contract; the diagram never raises it
  EOnLigacaoAdicionada fOnLigacaoAdicionada;
  EOnLigacaoRemovida fOnLigacaoRemovida;
  EOnItemAdicionado fOnItemAdicionado;
  EOnItemRemovido fOnItemRemovido;
  EOnProcesso fOnItemEditado;            // the node editor closed with OK
  EOnProcesso fOnModeloModificado;
  EOnExecutarScript fOnExecutarScript;   // a command script of the node editor for the client

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order; all abstract here.
  // nItem is a node index from 0 unless it names an occurrence (from 1) among one type's nodes.
  using S = const std::string&;
  virtual TVetorStr ProcessaComando(const TMatrizStr& pComando);                                      // 18
  virtual void IniciarVerificacaoErro();                                                               // 19
  virtual void FinalizarVerificacaoErro();                                                             // 20
  virtual void AdicionarFerramenta(S pIDAgrupamento, S pIDGrupo, S pID, S pTituloEdicao, int pLargura,
                                   int pAltura);                                                       // 21
  virtual void ModificarFerramenta(S pIDFerramenta, S pTituloEdicao);                                  // 22
  virtual void AdicionarPropriedade(S pIDFerramenta, S pIDPropriedade, S pDescricao, TInfoTipo pInfoTipo,
                                    const TVetorStr& pValorPadrao, const TVetorStr& pOpcoes);          // 23
  virtual void ModificarPropriedade(S pIDFerramenta, S pIDPropriedade, S pDescricao);                  // 24
  virtual bool EntradaCondicionadaSatisfeita(int nPropriedade);                                        // 25
  virtual TVetorStr GetPropriedade(int nItem, int nPropriedade);                                       // 26
  virtual int GetNumPropriedades(S pID, int nItem);                                                    // 27
  virtual int GetNumPropriedadesItem(int nItem);                                                       // 28
  virtual std::string GetValor(S pID, int nItem, S pIDInfo);                                           // 29
  virtual std::string GetValorItem(int nItem, S pIDInfo);                                              // 30
  virtual std::string GetValorPorNumero(S pID, int nItem, int nPropriedade);                           // 31
  virtual std::string GetValorItemPorNumero(int nItem, int nPropriedade);                              // 32
  virtual std::string GetIDItemPorNumero(int nItem, int nPropriedade);                                 // 33
  virtual TInfoTipo GetTipoItemPorNumero(int nItem, int nPropriedade);                                 // 34
  virtual void SetValor(S pID, int nItem, S pIDInfo, S pValor);                                        // 35
  virtual void SetValorItem(int nItem, S pIDInfo, S pValor);                                           // 36
  virtual void SetValorPorNumero(S pID, int nItem, int nPropriedade, S pValor);                        // 37
  virtual void SetValorItemPorNumero(int nItem, int nPropriedade, S pValor);                           // 38
  virtual void JanelaPanMovimentada(int pPanX, int pPanY);                                             // 39
  virtual void ConfiguracaoGeral(bool pPermitirLigacoesOrtogonais, bool pPermitirTodasLigacoes,
                                 bool pPermitirMulplosInputOutput);                                    // 40
  virtual void TravarFluxograma(bool pTravado);                                                        // 41
  virtual void SetarTipoAtivo(S pID);                                                                  // 42
  virtual void LimparConteudo();                                                                       // 43
  virtual std::string EditarEspecial(S pID, S pValorAtual);                                            // 44
  virtual TVetorStr VerificarItemEspecial(int nItem, const TSetupGlobal& pDados);                      // 45
  virtual TVetorStr VerificarPropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados);  // 46
  virtual void AtualizarSetupGrafico(S pIDAba, S pIDGrafico, S pIDPropriedade, const TVetorStr& pDados);  // 47
  virtual void AdicionarGrupo(S pIDGrupo);                                                             // 48
  virtual void AdicionarAgrupamento(S pIDAgrupamento);                                                 // 49
  virtual void SelecionarItemUnico(int nItem);                                                         // 50
  // The bitmap stays the caller's; the diagram copies it.
  virtual void AdicionarIcone(S pID, const platform::TBitmap* pIcone, TIconePos pIconePos);            // 51
  virtual void ConfigurarTipoNos(S pID, TNoTipo pEsquerda, TNoTipo pSuperior, TNoTipo pDireita,
                                 TNoTipo pInferior);                                                   // 52
  virtual void ConfigurarTipoLabel(S pID, S pNomePadrao, int pPosNomePadrao);                          // 53
  virtual void ModificarTipoLabel(S pID, S pNomePadrao);                                               // 54
  virtual void ConfigurarTipoDesenho(S pID, platform::TColor pCorBase, platform::TColor pCorBorda);    // 55
  virtual void ConfigurarNo(S pID, TNoPos pNo, TNoEstilo pMultiplo);                                   // 56
  virtual void AdicionarLigacaoPermitida(S TipoEntradaID, S TipoSaidaID, TDirecao pDirecao);           // 57
  virtual void AdicionarLigacaoPermitidaGrupos(S GrupoEntradaID, S GrupoSaidaID, TDirecao pDirecao);   // 58
  virtual std::string GetID(int nItem);                                                                // 59
  virtual TSetupItem GetItem(int nItem);                                                               // 60
  virtual int GetNumItemTipo(S pID, int nItem);                                                        // 61
  virtual int GetNumItemGrupo(S pID, int nItem);                                                       // 62
  virtual int ProcurarLigacaoOrigemPosNoGrupo(int ControleVerificado, S GrupoOrigem);                  // 63
  virtual int ProcurarLigacaoDestinoPosNoGrupo(int ControleVerificado, S GrupoDestino);                // 64
  virtual int ProcurarLigacaoOrigemTipo(int ControleVerificado, S TipoOrigem);                         // 65
  virtual int ProcurarLigacaoDestinoTipo(int ControleVerificado, S TipoDestino);                       // 66
  virtual int ProcurarLigacaoOrigemGrupo(int ControleVerificado, S GrupoOrigem);                       // 67
  virtual int ProcurarLigacaoDestinoGrupo(int ControleVerificado, S GrupoDestino);                     // 68
  virtual bool ProcurarLigacaoExistente(int ControleOrigem, int ControleDestino);                      // 69
  virtual bool ExisteGrupo(S pIDGrupo);                                                                // 70
  virtual bool ExisteAgrupamento(S pIDAgrupamento);                                                    // 71
  virtual TSetupGlobal GetTiposControle();                                                             // 72
  virtual TSetupGlobal GetDadosControles();                                                            // 73
  virtual THistoricoAcao GetHistoricoAcao();                                                           // 74
  virtual void SetHistoricoAcao(const THistoricoAcao& pHistoricoAcao);                                 // 75
  virtual TVetorStr FluxoToTexto();                                                                    // 76
  virtual void TextoToFluxo(const TVetorStr& pTexto);                                                  // 77
  virtual int ContaControles();                                                                        // 78
  virtual int ContaControleTipo(S pID);                                                                // 79
  virtual int ContaControleGrupo(S pID);                                                               // 80
  virtual int ContaLigacoesEntrando(int nItem);                                                        // 81
  virtual int ContaLigacoesSaindo(int nItem);                                                          // 82
  virtual void AtualizarEntradas();                                                                    // 83
  virtual void ListarArquivosExternos(TVetorStr& Arquivos, TVetorStr& IDs);                            // 84
  virtual void DesmarcarControlesErro();                                                               // 85
  virtual void MarcarControleErro(int nItem);                                                          // 86
};

// Where clients find the diagram, relative to the program folder.
inline constexpr const char* kArquivoNodeCanvas = "Objetos\\NodeCanvas.dll";

// The client loader (TControleDll): loads the diagram below the program folder, creates its object
// and starts it in pParente at that rectangle; it assigns no event. A library that cannot be loaded
// is reported (" não foi lida corretamente") and raises EDllLoadError. The destructor finalises and
// frees the object, then the library; it never throws.
class TDiagramaDll : public TControleDll {
  ORV_CLASSE(TDiagramaDll)
  TDiagramaDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintDiagrama* DllDiagrama = nullptr;  // the diagram object
};
