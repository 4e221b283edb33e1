#pragma once
// TMixBoxList: a box list whose boxes each hold a property bar or another nested list, so the
// boxes form a tree. The list
// - builds and changes the tree through actions addressed by paths of box IDs, passing each
//   action down the tree until the path has the action's length (clMixBoxListAcoes.cpp);
// - hands chart actions to its property bars;
// - applies one of five looks to itself, its bars and its nested lists;
// - relays the events of its bars and nested lists upwards, joining the IDs of the levels into a
//   path with "#" (its own ID first);
// - writes and reads its top-level boxes as a small text;
// - as the top list, walks its visible titles and tools by keyboard, selecting the titles as it
//   goes in the property look, and reports the keys it leaves unused (clMixBoxListTeclado.cpp).
//
// A list owns its bars and nested lists. Bulk changes run under Editando, which it passes on to
// all its children.

#include <string>
#include <vector>

#include "editcontrols/PickStack/clBarPropriedades.h"
#include "editcontrols/boxlist/clBoxList.h"

namespace PickStack {

class TMixBoxList : public TBoxList {
  ORV_CLASSE(TMixBoxList)

  // One per box, in the boxes' order: exactly one of the two is set; both owned.
  struct TItem {
    TBarPropriedades* Bar = nullptr;
    TMixBoxList* List = nullptr;
  };

  using EOnItemSelecionado = TEvento<void(const std::string& pID, bool pSelecionado)>;
  using EOnItemSelecionadoVetor = TEvento<void(const TVetorStr& pID, bool pSelecionado)>;
  using EOnItemModificado = TEvento<void(int n, bool pValor)>;
  using EOnSelecionarFerramenta = TBarPropriedades::EOnSelecionarFerramenta;
  using EOnPropriedadeExibida = TEvento<void()>;
  using EOnMudouPropriedade = TBarPropriedades::EOnMudouPropriedade;
  using EOnMudouPropriedades = TBarPropriedades::EOnMudouPropriedades;
  using EOnCancelar = TEvento<void()>;
  using EOnEditarEspecial = TBarPropriedades::EOnEditarEspecial;
  using EOnKeyDown = TEvento<void(int pTecla)>;

  TMixBoxList(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMixBoxList() override;

  // The events (published as the names without the "f"); a missing handler is skipped.
  EOnItemSelecionado fOnItemSelecionado;
  EOnItemSelecionadoVetor fOnItemSelecionadoVetor;
  EOnItemSelecionado fOnAfterItemSelecionado;
  EOnItemSelecionadoVetor fOnAfterItemSelecionadoVetor;
  EOnItemModificado fOnItemModificado;
  EOnSelecionarFerramenta fOnSelecionarFerramenta;
  EOnPropriedadeExibida fOnPropriedadeExibida;
  EOnMudouPropriedade fOnMudouPropriedade;
  EOnMudouPropriedades fOnMudouPropriedades;
  EOnCancelar fOnCancelar;
  EOnEditarEspecial fOnEditarEspecial;
  EOnKeyDown fOnKeyDown;  // the top list's: a key its walk leaves unused

  void SetaIdioma(int nIdioma);
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);
  TVetorStr ExportarDados() const;
  // Replaces the boxes by one nested list per whole group of three lines (ID, title, error mark).
  void ImportarDados(const TVetorStr& pValor);
  void OcultarJanelaEdicao();
  void DeSelecionar();
  void DeSelecionarFerramentas();
  void LimparItens();
  void SelecionarBoxs(bool pValor);
  void AtivarBoxs(bool pValor);
  void ConfiguraVisual(platform::TColor pCorBarra, platform::TColor pCorBordaBoxs);
  void AcaoMixBoxList(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor);
  void AcaoGrafico(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor);
  void SelecionarItem(const TVetorInt& pID);
  void SelecionarItemByID(const TVetorStr& pID);
  int ProcurarItemByID(const TVetorStr& pID) const;
  // Paints again the parts of the tree that hold a selection or a marked band.
  void RePintarPaineisInternos();
  bool TemMarcas() const;
  void SetMaxDimensaoX(int a);
  void SetMaxDimensaoY(int a);

  // Properties.
  int ItemSelecionado() const;
  std::string LastItemID() const;
  std::string LastItemTexto() const;
  std::string ItemSelecionadoID() const;
  std::string ItemSelecionadoTexto() const;
  TGlobalStyle Estilo() const { return fEstilo; }
  void SetEstilo(TGlobalStyle pValor);
  bool DragAndDrop() const { return fDragAndDrop; }
  void SetDragAndDrop(bool pValor);
  bool Multiplicidade() const { return fMultiplicidade; }
  void SetMultiplicidade(bool pValor);
  bool MaximizarUnico() const { return fMaximizarUnico; }
  void SetMaximizarUnico(bool pValor);
  int MaxDimensaoX() const { return fMaxDimensaoX; }
  int MaxDimensaoY() const { return fMaxDimensaoY; }
  const std::vector<TItem>& Itens() const { return Itens_; }

  bool Interno = false;  // created by another list: wheel scrolling is left to the top list
  // Hosted in a scroll panel that scrolls the list for the list's own wheel events: a wheel turn
  // over a nested list is then left to the panel too, so one notch scrolls once.
  bool RoladoPeloPainel = false;

 protected:
  // A sole entry stands alone only when it holds a tool bar: an entry holding a nested list (a
  // chart with its option groups) keeps its own title row above what it holds.
  bool PainelMaximizavel(int n) const override;

 private:
  enum class TTipoItem { Bar, List };
  void AdicionarItem(const std::string& pID, TTipoItem pTipo, const std::string& pTexto);
  void AplicarEstilo();
  void ReaplicarLimites();
  void LiberarItem(TItem& pItem);
  void AplicarAcao(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor);
  void AvancaAcaoMixBoxList(const TVetorStr& pItem, TMixBoxListAcao pParametro, void* pValor);
  void AvancaAcaoGrafico(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor);
  void AplicarFonte(TBarPropriedades& pBar, const void* pValor);

  // Relays (clMixBoxListRelays.cpp).
  void LigarEventosProprios();
  void LigarBar(TBarPropriedades& pBar);
  void LigarLista(TMixBoxList& pLista);
  void DesselecionarTudo();
  void ItemModificado(int n, bool pValor);
  void BlocoSelecionado(const std::string& pID, bool pValor);
  void BlocoSelecionadoVetor(const TVetorStr& pID, bool pValor);
  void MarcarBoxSelecionado(int Yi, int Yf, bool pValor);
  void RodaFilho(bool pParaCima);
  void EditandoMudou(bool pValor);
  void SuspenderPintura(bool pValor);
  void RePintarArvore();

  // Keyboard (clMixBoxListTeclado.cpp): the entries the arrows walk, in display order.
  struct TEntrada {
    TMixBoxList* Lista = nullptr;  // a box title of this list ...
    int Box = -1;
    TBarPropriedades* Bar = nullptr;  // ... or a tool of this bar
    int Ferramenta = -1;
    int Topo = 0;    // the entry's top and height in the top list
    int Altura = 0;
  };
  void ListarEntradas(std::vector<TEntrada>& pEntradas, int pTopo);
  TMixBoxList& ListaTopo();
  void LigarTeclado();
  void TeclaPressionada(std::uint16_t& pTecla);
  void Andar(const std::vector<TEntrada>& pEntradas, int pAtual, int pPasso);
  int EntradaSelecionada(const std::vector<TEntrada>& pEntradas) const;
  void Focar(const TEntrada& pEntrada);
  void LimparFoco();
  void MostrarEntrada(const TEntrada& pEntrada);
  bool EntradaIgual(const TEntrada& a, const TEntrada& b) const;

  std::vector<TItem> Itens_;
  bool fDragAndDrop = false;
  bool fMultiplicidade = false;
  bool fMaximizarUnico = true;
  TGlobalStyle fEstilo = gsIcones;
  int fMaxDimensaoX = -1;
  int fMaxDimensaoY = -1;
  TMixBoxList* Pai = nullptr;  // the list that created this one; null for the top list
  TEntrada Foco;               // the top list's keyboard entry (Lista and Bar null: none)
};

}  // namespace PickStack
