#pragma once
// TEditorFerramenta: the editor of one node's properties, shown in the node editor window. A
// tabbed property grid with
//   "Processo"  the node's own properties;
//   "Entrada"   one row per link coming in from a variable, parameter or pass-through attribute,
//               whose choice is the node's input property it feeds (present when the tool has an
//               itEntradas property, the list of the assignments "label>input");
//   "Saida"     the same for the links going out to attributes (itSaidas);
//   one tab per special property (itEspecial, itEspecialPlus, itEspecialSaida), whose editor the
//               tool's own library supplies.
// A linked node shows as its symbol, a letter for its kind and its number among the nodes of its
// type ("X2", "K1"), and its label, the symbol followed by the node's "Descricao" in parentheses.
//
// The owner opens it in this order: LimparConteudo, AdicionarDadosGlobais (the whole property
// store), AdicionarLigacoes (the diagram's links), EditarFerramenta (the node); it then gives the
// "Processo" tab the tool's editing rules and selects it, which (no tab being selected yet) builds
// the choice lists. The values of the tab being left are stored on every tab change; the owner
// calls FinalizarEdicao before it reads DadosProcesso. Abrir and Resultado do these steps for
// an owner that needs nothing in between.

#include <string>

#include "diagram/NodeCanvas/clMegaGridPropriedades.h"
#include "flowchart/types/tpDiagrama.h"
#include "framework/Evento.h"
#include "framework/tpSetup.h"

namespace NodeCanvas {

class TEditorFerramenta : public TMegaGridPropriedades {
 public:
  using EOnExecutarScript = TEvento<void(const TCuboStr& pScript)>;
  using EOnGetIndexControle = TEvento<int(int nControle)>;
  using EOnStringNoVetor = TEvento<bool(int nItem, const TVetorStr& pVetorString)>;
  using EOnGetEntradaVetorial = TEvento<TVetorStr(const TSetupItem& pDados)>;
  using EOnExibirAbaSaidaEspecial = TEvento<bool(int pNumItemEditado, int pnPropriedade, const TSetupGlobal& pDadosGlobais)>;
  using EOnExibirAbaSaidaEspecialNaEdicao = TEvento<bool(const TMatrizStr& pValor, int pNumItemEditado,
                                                         int pnPropriedade, const TSetupGlobal& pDadosGlobais)>;

  TEditorFerramenta(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TEditorFerramenta() override;

  // The events, in their order. The owner answers the three questions about the diagram
  // (unanswered: number 0, no match, no vector inputs); the others are skipped when unassigned.
  EOnExecutarScript fOnExecutarScript;          // a special tab's command script, at FinalizarEdicao
  EOnGetIndexControle fOnGetIndexControle;      // node nControle's number among its type's nodes, from 1
  EOnStringNoVetor fOnStringNoVetor;            // node nItem's type ID or group is one of the strings
  EOnGetEntradaVetorial fOnGetEntradaVetorial;  // the vector inputs the tool library offers the item
  EOnExibirAbaSaidaEspecial fOnExibirAbaSaidaEspecial;
  EOnExibirAbaSaidaEspecialNaEdicao fOnExibirAbaSaidaEspecialNaEdicao;

  TSetupItem DadosProcesso;           // the item being edited
  TSetupItem DadosProcessoOriginais;  // the item as it was when the edit began
  TSetupGlobal DadosGlobais;          // the property store, one item per node, the edit stored in
  TVetorLigacao Ligacoes;             // the diagram's links
  int NumItemEditado = -1;

  // Removes every tab with its grid.
  void LimparConteudo();
  void AdicionarDadosGlobais(const TSetupGlobal& pDadosGlobais);
  void AdicionarLigacoes(const TVetorLigacao& pLigacoes);
  // Builds the tabs of node nItem; nothing when the store has no such item.
  void EditarFerramenta(int nItem);
  // Stores the current tab's values and sends the special tabs' scripts.
  void FinalizarEdicao();

  // The owner's opening in one call: the steps above, then pRegrasEdicao on "Processo", which
  // is selected.
  void Abrir(const TSetupGlobal& pDadosGlobais, const TVetorLigacao& pLigacoes, int nItem, TCuboStr pRegrasEdicao);
  // What the window's closing leaves for the node: with OK the edit (after FinalizarEdicao), with
  // Cancel the values of the opening; a copy that shares nothing with the editor.
  TSetupItem Resultado(bool pOK);

  // Whether conditioned input nPropriedade's condition holds: with O its option lines, value
  // line 0 of the property whose ID is O[0] equals O[1].
  bool EntradaCondicionadaSatisfeita(int nPropriedade) const;

 private:
  struct TLado;  // what differs between the "Entrada" and "Saida" tabs (clEditorFerramentaLigacoes.cpp)
  static const TLado& LadoEntrada();
  static const TLado& LadoSaida();

  // Storing the current tab into "Processo", DadosProcesso and DadosGlobais.
  void ArmazenarAbaAtual();
  void AbaBeforeSelecionar();
  void PropriedadeModificada(const std::string& pID);
  // Special output tabs shown or hidden by the tool library's answer.
  void ExibirAbasSaidaEspeciais();

  // The link tabs.
  void PreencherAba(const TLado& pLado);
  void ArmazenarAba(const TLado& pLado);
  void RenovarEscolhas(const TLado& pLado);
  TSetupItem LinhasDeLigacao(const TLado& pLado) const;
  // Whether property n of kind pTipo takes links of that side (a conditioned input only while
  // its condition holds).
  bool RecebeLigacao(const TLado& pLado, TInfoTipo pTipo, int n) const;
  bool StringNoVetor(int nItem, const TVetorStr& pVetor) const;
  bool TemPropriedade(TInfoTipo pTipo) const;
};

}  // namespace NodeCanvas
