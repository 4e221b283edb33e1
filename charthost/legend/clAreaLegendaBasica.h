#pragma once
// TAreaLegendaBasica: the legend of a chart. Each item is a point marker followed by its text;
// the items are laid out in rows (loHorizontal, wrapping at LarguraMaxima) or in columns
// (loVertical, wrapping at AlturaMaxima), and the control sizes itself to them while
// TamanhoAutomatico is on. A click strictly inside an item toggles its Ocultado, paints it grey
// and raises OnOcultarItem, so the chart can hide or show what the item stands for; whether
// clicks count depends on TipoClick (lcAutomatico: only with more than one item).

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpGrafico.h"

class TAreaLegendaBasica : public TControleBase {
  ORV_CLASSE(TAreaLegendaBasica)
  using EOnOcultarItem = TEvento<void(const std::string& pID, bool pValor)>;

  TAreaLegendaBasica(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TAreaLegendaBasica() override;

  EOnOcultarItem fOnOcultarItem;  // an item was clicked; pValor is its new Ocultado

  void Resetar();
  // Removes the items of one type; the others keep their places and the size stays.
  void RemoverItens(TLegendaItemType pItemType);
  // Resetar, then one item per series, sector, bar and limit, in that order.
  void ModificarSetup(const TSetupData& pSetup);
  void AdicionarItemSerie(const TSerie& pDados);
  void AdicionarItemParte(const TParte& pDados);
  void AdicionarItemBarra(const TBarra& pDados);
  // A limit's item is of type itBarra, with a square of the limit line's colour.
  void AdicionarItemLimite(const TLimite& pDados);
  // The item whose ID is the record's ID takes the add's ID, text, marker and type and is shown
  // again; its group stays. No such item: nothing.
  void ModificarItemSerie(const TSerie& pDados);
  void ModificarItemParte(const TParte& pDados);
  void ModificarItemBarra(const TBarra& pDados);
  void ModificarItemLimite(const TLimite& pDados);
  void ModificarItem(const std::string& pID, const std::string& pTexto);
  // Copies only the marker's Tipo and CorFundo.
  void ModificarItem(const std::string& pID, const TMarca& pMarca);
  void ModificarItem(const std::string& pID, bool pOculto);
  // Removes the first item with that ID; the click mode is reapplied whether found or not.
  void RemoveItem(const std::string& pID);
  // Removes every item of the group; nothing when no item has it.
  void RemoveItemGrupo(const std::string& pGrupo);

  // Lays the items out again and repaints.
  void Reposicionar();
  // An item's width and height as laid out (0 for an index outside the list).
  int LarguraItem(int n) const;
  int AlturaItem(int n) const;

  const TVetorLegendaItens& Itens() const { return fItens; }
  bool AllowClick() const { return fAllowClick; }
  int MaxDeltaX() const { return fMaxDeltaX; }
  int MaxDeltaY() const { return fMaxDeltaY; }

  // Properties; each setter stores a changed value and lays the items out again (TipoClick
  // reapplies the click mode instead).
  int LarguraMaxima() const { return fLarguraMaxima; }
  void SetLarguraMaxima(int pValor);
  int AlturaMaxima() const { return fAlturaMaxima; }
  void SetAlturaMaxima(int pValor);
  bool TamanhoItensPadronizado() const { return fTamanhoItensPadronizado; }
  void SetTamanhoItensPadronizado(bool pValor);
  int EspacamentoHorizontal() const { return fEspacamentoHorizontal; }
  void SetEspacamentoHorizontal(int pValor);
  int EspacamentoVertical() const { return fEspacamentoVertical; }
  void SetEspacamentoVertical(int pValor);
  TLegendaOrientacao Orientacao() const { return fOrientacao; }
  void SetOrientacao(TLegendaOrientacao pValor);
  bool TamanhoAutomatico() const { return fTamanhoAutomatico; }
  void SetTamanhoAutomatico(bool pValor);
  TLegendaClick TipoClick() const { return fTipoClick; }
  void SetTipoClick(TLegendaClick pValor);
  // A transparent legend has no border lines; the margins stay as they were.
  bool FundoTransparente() const { return Transparente(); }
  void SetFundoTransparente(bool pValor);
  // The extent of the items (0 when there are none), right and bottom margins included.
  int LarguraItens() const;
  int AlturaItens() const;

 protected:
  // Appends an item (marker drawn, not hidden), reapplies the click mode and lays out.
  void AdicionarItem(const TLegendaItens& pItem);

 private:
  void MedirItens();
  void AplicarTipoClick();
  void DesenharItens();
  void Clicar(int X, int Y);
  int IndiceItem(const std::string& pID) const;
  // The size of the item as measured, before standardising.
  int LarguraNatural(const TLegendaItens& pItem) const;
  int AlturaNatural(const TLegendaItens& pItem) const;
  // The item with pNovo's ID takes its ID, text, marker and type, shown again.
  void ModificarItemComo(const TLegendaItens& pNovo);

  TVetorLegendaItens fItens;
  bool fAllowClick = false;
  int fMaxDeltaX = 8;
  int fMaxDeltaY = 8;
  int fLarguraMaxima = -1;
  int fAlturaMaxima = -1;
  int fEspacamentoHorizontal = 8;
  int fEspacamentoVertical = 8;
  bool fTamanhoItensPadronizado = true;
  bool fTamanhoAutomatico = true;
  TLegendaOrientacao fOrientacao = loHorizontal;
  TLegendaClick fTipoClick = lcNunca;
};

// The item an add operation gives for each kind of chart element.
TLegendaItens ItemLegendaSerie(const TSerie& pDados);
TLegendaItens ItemLegendaParte(const TParte& pDados);
TLegendaItens ItemLegendaBarra(const TBarra& pDados);
TLegendaItens ItemLegendaLimite(const TLimite& pDados);
