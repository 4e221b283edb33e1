#pragma once
// TGridCaixas: the grid of labelled edit boxes. On the left a column of captions painted on a
// plain control (CampoEsquerdo), on the right one FieldKit box per row on CampoDireito, which a
// GlideView scroll panel scrolls; a TileBoard mosaic holds the two columns with a movable split
// "V1". The rows live in the edit-box array Controles, which also runs the editing rules; the
// grid places and shows the boxes row by row, paints the captions beside them, keeps the scroll
// range, scrolls for the wheel and for a box taking the focus, leads Tab and Shift+Tab through
// the rows, and relays the array's events as its own.
//
// A row is shown when its item is neither Oculto nor OcultoByRegra. A CombinadoPos2 row shares
// the line of the row before it and has no caption; a CombinadoPos1 row takes the left half.
// While Editando is on the grid neither places nor paints, so a client fills many rows between
// setting Editando and clearing it, and the grid lays out once.
//
// The record editor and the property grids derive from it and reach Controles, CampoEsquerdo,
// CampoDireito and Mosaico. Its sources: construction and properties (clGridCaixas.cpp), layout,
// captions, scrolling and keys (clGridCaixasLayout.cpp), published names (clGridCaixasRtti.cpp).

#include <memory>
#include <string>

#include "editcontrols/contract/intGlobalEdit.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "propertyeditor/grid/clArrayGlobalEdit.h"

class TMosaicoDll;
class TScrollPanelDll;

class TGridCaixas : public TControleBase {
  ORV_CLASSE(TGridCaixas)
  using EOnExisteErro = TEvento<void(bool pValor)>;
  using EOnErrorEspecial = TArrayGlobalEdit::EOnErrorEspecial;
  using EOnModificado = TArrayGlobalEdit::EOnModificado;
  using EOnKeyDown = TArrayGlobalEdit::EOnKeyDown;
  using EOnEditarEspecial = TArrayGlobalEdit::EOnEditarEspecial;
  using EOnGetRegrasEdicao = TEvento<TCuboStr(const std::string& pClasse)>;
  using EOnAlteradoByRegra = TArrayGlobalEdit::EOnAlteradoByRegra;
  using EOnDrawIteriorCustomizado = TArrayGlobalEdit::EOnDrawIteriorCustomizado;
  using EOnDrawDropItemCustomizado = TArrayGlobalEdit::EOnDrawDropItemCustomizado;

  TGridCaixas(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TGridCaixas() override;

  // The grid's events, published under the names without the "f", in this order.
  EOnExisteErro fOnExisteErro;            // never raised by the grid itself (the record editor does)
  EOnErrorEspecial fOnErrorEspecial;      // relay; False when unassigned
  EOnModificado fOnModificado;            // relay, not while Editando
  EOnKeyDown fOnKeyDown;                  // relay
  EOnEditarEspecial fOnEditarEspecial;    // relay; unassigned, the box keeps its value
  EOnGetRegrasEdicao fOnGetRegrasEdicao;  // asked by AplicarRegrasEdicao
  EOnAlteradoByRegra fOnAlteradoByRegra;  // relay after the scroll range is renewed; not while Editando
  EOnDrawIteriorCustomizado fOnDrawIteriorCustomizado;
  EOnDrawDropItemCustomizado fOnDrawDropItemCustomizado;

  TArrayGlobalEdit* Controles = nullptr;         // the rows; owned
  std::unique_ptr<TScrollPanelDll> ScrollPanel;  // holds the right column
  TVetorBool ControlStatus;                      // each box's enabled state, kept while the grid is disabled

  void RemoverFocus();
  // Frees every row and renews the scroll range; the rule set stays.
  void LimparConteudo();
  void AdicionarRegrasEdicao(TCuboStr pRegrasEdicao);
  void SubstituirRegrasEdicao(TCuboStr pRegrasEdicao);
  // The built-in rules of the record class (unitRegrasEdicao.h), then the client's rules for it
  // (OnGetRegrasEdicao), as the array's whole new set.
  void AplicarRegrasEdicao(const std::string& pClasse);
  void setOculto(const std::string& pIDItem, bool pValor);
  // Adds a row: the box of that kind with the grid's look, then the value. Answers false, adding
  // nothing, when no box can be created (the edit-box library did not load).
  bool AdicionarControle(const std::string& pIDItem, const std::string& pDescricao, const std::string& pValor,
                         TTipoEdit pTipo, platform::TAlignment pAlinhamento = platform::taLeftJustify);
  // The same, the box taking its options from an enumeration's type (tpeEnum) before the value.
  bool AdicionarControle(const std::string& pIDItem, const std::string& pDescricao, const std::string& pValor,
                         TTipoEdit pTipo, platform::TAlignment pAlinhamento, const rtti::TTypeInfo* pClasse);
  int GetAlturaTotal();
  int GetAlturaItensVisiveis();
  // Over rows 0 .. nItens: AlturaControles + GapVertical for each shown row that is not
  // CombinadoPos2, less one GapVertical (-GapVertical for no shown row).
  int GetAlturaItensVisiveis(int nItens);
  // Scrolls the right column so that the row's box can be seen (also when a box takes the focus).
  void MostrarCaixa(const std::string& pIDItem);

  // Properties: the getter has the property's name, the setter Set + the name.
  bool DelayChange() const { return fDelayChange; }
  void SetDelayChange(bool pValor);
  int GapInicial() const { return fGapInicial; }
  void SetGapInicial(int pValor);
  int GapFinal() const { return fGapFinal; }
  void SetGapFinal(int pValor) { fGapFinal = pValor; }  // counted at the next layout
  int GapVertical() const { return fGapVertical; }
  void SetGapVertical(int pValor);
  int AlturaControles() const { return fAlturaControles; }
  void SetAlturaControles(int pValor);
  int MargemTextoEsquerda() const { return fMargemTextoEsquerda; }
  void SetMargemTextoEsquerda(int pValor);
  int MargemTextoDireita() const { return fMargemTextoDireita; }
  void SetMargemTextoDireita(int pValor);
  bool PermitirMudarLarguraControles() const { return fPermitirMudarLarguraControles; }
  void SetPermitirMudarLarguraControles(bool pValor);
  // The fraction of the usable width left of the split (the caption column).
  double LarguraControles() const;
  void SetLarguraControles(double pValor);
  bool AutoSizeVertical() const { return fAutoSizeVertical; }
  void SetAutoSizeVertical(bool pValor);
  platform::TColor CorFundoListaEsquerda() const { return fCorFundoListaEsquerda; }
  void SetCorFundoListaEsquerda(platform::TColor pValor);
  platform::TColor CorBordaEsquerdaListaEsquerda() const { return fCorBordaEsquerdaListaEsquerda; }
  void SetCorBordaEsquerdaListaEsquerda(platform::TColor pValor);
  platform::TColor CorBordaDireitaListaEsquerda() const { return fCorBordaDireitaListaEsquerda; }
  void SetCorBordaDireitaListaEsquerda(platform::TColor pValor);
  platform::TColor CorBordaSuperiorListaEsquerda() const { return fCorBordaSuperiorListaEsquerda; }
  void SetCorBordaSuperiorListaEsquerda(platform::TColor pValor);
  platform::TColor CorBordaInferiorListaEsquerda() const { return fCorBordaInferiorListaEsquerda; }
  void SetCorBordaInferiorListaEsquerda(platform::TColor pValor);
  platform::TColor CorCampoEditSelecionado() const { return fCorCampoEditSelecionado; }
  void SetCorCampoEditSelecionado(platform::TColor pValor);  // stored for subclasses

 protected:
  TControleBase* CampoEsquerdo = nullptr;  // the caption column; owned
  TControleBase* CampoDireito = nullptr;   // the parent of the boxes; owned
  std::unique_ptr<TMosaicoDll> Mosaico;    // arranges the two columns

  // Placing (clGridCaixasLayout.cpp).
  void Reposicionar();
  void AjustarCapacidade();
  void PosicionarCaixas();
  void DesenharDescricoes();

 private:
  void CriarColunas();
  void CriarControles();
  void CriarScrollPanel();
  void CriarMosaico();
  bool AdicionarCaixa(const std::string& pIDItem, const std::string& pDescricao, TTipoEdit pTipo,
                      platform::TAlignment pAlinhamento);
  void LimparCaixas();
  void AtualizarTelas();
  void RodaParaCima();
  void RodaParaBaixo();
  void Rodar(int pSentido);
  // Tab and Shift+Tab from the row nItem: the next shown, enabled row in that direction is
  // scrolled in and focused.
  void Tabular(int nItem, bool pVoltar);
  bool Exibida(int nItem);
  void EstadoAtivado(bool pValor);
  void EstadoEditando(bool pValor);
  void EstadoTravado(bool pValor);

  bool fDelayChange = false;
  bool fAutoSizeVertical = false;
  bool fPermitirMudarLarguraControles = true;
  int fGapInicial = 15;
  int fGapFinal = 15;
  int fGapVertical = 4;
  int fAlturaControles = 23;
  int fMargemTextoEsquerda = 10;
  int fMargemTextoDireita = 5;
  platform::TColor fCorFundoListaEsquerda = 0xFFFFFF;
  platform::TColor fCorBordaEsquerdaListaEsquerda = 0xFFFFFF;
  platform::TColor fCorBordaDireitaListaEsquerda = 0xFFFFFF;
  platform::TColor fCorBordaSuperiorListaEsquerda = 0xFFFFFF;
  platform::TColor fCorBordaInferiorListaEsquerda = 0xFFFFFF;
  platform::TColor fCorCampoEditSelecionado = 0;
  bool Reposicionando = false;
};
