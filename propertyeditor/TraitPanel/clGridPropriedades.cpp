/*
 * Loads the properties of a settings item into a grid of boxes and turns what the boxes report
 * into events for the tab's owner. Loading appends to the rows, the kinds and the original values
 * together, so one index serves all three until the next load empties them. Reports arrive through
 * two handlers set in the constructor: a changed value passes through the option pool and then
 * both events, while a change made by a rule reaches the error event alone. Mandatory options have
 * to be added after the load, because loading empties the pool.
 */
#include "propertyeditor/TraitPanel/clGridPropriedades.h"

#include "framework/RttiRegistro.h"
#include "panels/contracts/intMosaico.h"
#include "platform/Canvas.h"

namespace TraitPanel {

namespace {
constexpr platform::TColor kCinza = 0xBBBBBB;
constexpr platform::TColor kPreto = 0;
constexpr platform::TColor kCampoSelecionado = 0xE3E3F9;  // 14935033
}  // namespace

TClass TGridPropriedades::ClassInfo() {
  using C = TGridPropriedades;
  static const TClassInfo info = rtti::Classe<C, TGridCaixas>("TGridPropriedades")
                                     .Publicar("OnPropriedadeModificada", &C::fOnPropriedadeModificada)
                                     .Publicar("OnExisteErro", &C::fOnExisteErro)
                                     .Montar();
  return &info;
}

TGridPropriedades::TGridPropriedades(const std::string& pID, platform::TWinControl* pParente, int pLeft, int pTop,
                                     int pLargura, int pAltura)
    : TGridCaixas(pParente, pLeft, pTop, pLargura, pAltura) {
  TGridCaixas::fOnAlteradoByRegra = [this] { AlteradoByRegra(); };
  ID = pID;
  EsconderReadOnly = true;
  SetGapInicial(19);
  // Neighbouring rows overlap by one pixel so that their borders share a line: with boxes 28 high,
  // a row starting at 0 has its last line at 27, where the next row starts. DesenharSplit repeats
  // this step.
  SetGapVertical(-1);
  SetAlturaControles(28);
  SetLarguraControles(0.7);
  SetMargemTextoEsquerda(5);
  SetCorFundoListaEsquerda(kCinza);
  SetCorBordaEsquerdaListaEsquerda(kPreto);
  SetCorBordaDireitaListaEsquerda(kCinza);
  SetCorBordaSuperiorListaEsquerda(kPreto);
  SetCorBordaInferiorListaEsquerda(kPreto);
  SetCorCampoEditSelecionado(kCampoSelecionado);
  SetMargemEsquerda(15);
  SetMargemDireita(12);
  CampoDireito->SetMargemDireita(5);
  // The change handler takes the place of the grid's own relay.
  Controles->fOnModificado = [this](const std::string& pIDItem) { Modificado(pIDItem); };
  TintMosaico& mosaico = *Mosaico->DllMosaico;
  mosaico.fOnDesenharSplitEspecial = [this](const std::string&, platform::TCanvas* pTela) { DesenharSplit(pTela); };
  mosaico.Preparar();
  Mostrar();
}

TGridPropriedades::~TGridPropriedades() {
  BeforeDestruction();
  Limpar();
}

// Kinds without a case of their own are edited as plain text, so a new kind works as a string
// until it gets a case here.
TTipoEdit TGridPropriedades::TipoEdit(TInfoTipo pTipo) {
  switch (pTipo) {
    case itReal: return tpeDouble;
    case itInteiro: return tpeInteger;
    case itTextoEscolha: return tpeStringEscolha;
    case itEscolha: return tpeEscolha;
    case itArquivo: return tpeArquivo;
    case itAplicativo: return tpeAplicativo;
    case itEspecialPlus: return tpeArray;
    default: return tpeString;
  }
}

// Depends on the order of the enumeration: itEntradaObrigatoria and every kind declared with a
// higher value count as read-only. A new editable kind has to go below it.
bool TGridPropriedades::ReadOnly(TInfoTipo pTipo) { return pTipo >= itEntradaObrigatoria; }

// The rows, kinds and original values are emptied together, since they are matched by index;
// emptying just one would pair old kinds or values with new rows.
void TGridPropriedades::Limpar() {
  Controles->LimparItens();
  LimparVetorStr(OpcoesObrigatorias);
  ValorOriginal = TMatrizStr();
  Tipo = TVetorInfoTipo();
}

void TGridPropriedades::AdicionarPropriedades(const TSetupItem& pSetupItem) {
  Limpar();
  for (int n = 0; n < pSetupItem.GetNumeroPropriedades(); ++n) {
    const TInfoTipo tipo = pSetupItem.GetPropriedadeTipo(n);
    // A box that cannot be created (the edit-box library did not load, the loader said so)
    // adds no row; the kinds and original values stay paired with the rows.
    if (!Controles->AdicionarItem(pSetupItem.GetPropriedadeID(n), pSetupItem.GetPropriedadeDescricao(n))) continue;
    Tipo.Append(tipo);
    // The row index can fall behind n. If the second of three properties gets no box, the third
    // has n = 2 but caixa = 1, and its kind and original value also land at index 1. Everything
    // below therefore uses caixa for the box and n for the settings item.
    const int caixa = Controles->TotalItens() - 1;
    Controles->setVisivel(caixa, true);
    Controles->setTipo(caixa, TipoEdit(tipo));
    if (ReadOnly(tipo)) {
      Controles->setAtivado(caixa, false);
      if (EsconderReadOnly) Controles->setOculto(caixa, true);
    }
    const TVetorStr opcoes = pSetupItem.GetPropriedadeOpcoes(n);
    // A choice box gets its list whatever the length, even an empty one. Other kinds get a list
    // from two options up, so a text property with a single option is left without one.
    if (tipo == itEscolha || opcoes.Length() >= 2) Controles->setOpcoes(caixa, opcoes);
    const TVetorStr valor = pSetupItem.GetPropriedadeValor(n);
    // Written through ModificarPropriedade so that loading a value is not taken for a change by
    // Modificado.
    ModificarPropriedade(caixa, valor);
    Controles->setFonte(caixa, Fonte());
    Controles->setVerticalAlignment(caixa, taVerticalCenter);
    Controles->setCorBordaAtivo(caixa, kPreto);
    Controles->setCorFundoFocused(caixa, CorCampoEditSelecionado());
    Controles->setCorFundoIluminadoFocused(caixa, CorCampoEditSelecionado());
    AdicionarVetorStrToMatrizStr(ValorOriginal, valor);
  }
  // The error state is announced once for the whole load, after the last box has its value, and
  // regardless of editing mode.
  if (fOnExisteErro) fOnExisteErro(ID, Controles->ExisteErro());
  Reposicionar();
}

// Modificado drops the reports that arrive while setValor runs, because the flag is up for just
// that time. ValorOriginal is not touched, so the value as loaded can still be compared with the
// new one.
void TGridPropriedades::ModificarPropriedade(int nItem, TVetorStr pValor) {
  fModificando = true;
  Controles->setValor(nItem, pValor);
  fModificando = false;
}

TVetorStr TGridPropriedades::GetPropriedade(int nItem) { return Controles->getValor(nItem); }

TVetorStr TGridPropriedades::GetPropriedade(const std::string& pIDItem) { return Controles->getValor(pIDItem); }

TMatrizStr TGridPropriedades::GetValoresOriginais() const {
  TMatrizStr copia;
  CopiarMatrizStr(copia, ValorOriginal);
  return copia;
}

TMatrizStr TGridPropriedades::GetValoresEditados() { return Controles->getVetorValores(); }

TVetorInfoTipo TGridPropriedades::GetTipos() const {
  TVetorInfoTipo copia;
  for (TInfoTipo t : Tipo) copia.Append(t);
  return copia;
}

TVetorStr TGridPropriedades::GetDescricao() const { return Controles->getVetorDescricoes(); }

// The value is read before the list is taken away and written back afterwards, silently, so the
// box keeps it. Lists that came with the properties in AdicionarPropriedades are emptied as well.
void TGridPropriedades::LimparOpcoesObrigatorias() {
  LimparVetorStr(OpcoesObrigatorias);
  for (int n = 0; n < Controles->TotalItens(); ++n) {
    const TVetorStr valor = Controles->getValor(n);
    Controles->setOpcoes(n, TVetorStr());
    ModificarPropriedade(n, valor);
  }
}

void TGridPropriedades::AdicionarOpcoesObrigatorias(TVetorStr pValor) {
  for (const std::string& s : pValor) AdicionarStrToVetorStr(OpcoesObrigatorias, s);
}

// With a pool of A, B, C and three boxes holding A, B and nothing, the free list is C. The first
// box is then offered C and A, the second C and B, the third C, each followed by the closing entry
// added below. A box's own value is added even when it is not in the pool. With an empty pool the
// lists stay as they are.
void TGridPropriedades::AplicarOpcoesObrigatorias() {
  if (OpcoesObrigatorias.Length() == 0) return;
  // The values that every box holds, as one list; the pool less those is free for every box.
  // Giving a box its options changes no value, so both are worked out once.
  TVetorStr usados;
  MatrizStrToVetorStr(usados, GetValoresEditados());
  TVetorStr livres;
  CopiarVetorStr(livres, OpcoesObrigatorias);
  SubtrairVetorStr(livres, usados);
  for (int n = 0; n < Controles->TotalItens(); ++n) {
    TVetorStr opcoes;
    CopiarVetorStr(opcoes, livres);
    const TVetorStr proprio = Controles->getValor(n);
    if (!IsVetorStrEmBranco(proprio))
      for (const std::string& s : proprio) AdicionarStrToVetorStr(opcoes, s);
    AdicionarStrToVetorStr(opcoes, "");
    // A box whose list stays the same is left alone: refilling a choice list costs its repaint.
    if (!CompararVetorStr(Controles->Caixa(n)->getOpcoes(), opcoes)) Controles->setOpcoes(n, opcoes);
  }
}

void TGridPropriedades::Modificado(const std::string& pIDItem) {
  if (fModificando || Editando() || Encerrando) return;
  // The pool comes before the events, so that a handler of OnPropriedadeModificada finds the
  // option lists already matching the new value.
  AplicarOpcoesObrigatorias();
  if (fOnPropriedadeModificada) fOnPropriedadeModificada(ID, pIDItem);
  RelatarErro();
}

// A rule's change leaves the pool alone and does not raise OnPropriedadeModificada; just the error
// state is reported again.
void TGridPropriedades::AlteradoByRegra() {
  if (Editando() || Encerrando) return;
  RelatarErro();
}

void TGridPropriedades::RelatarErro() {
  if (fOnExisteErro) fOnExisteErro(ID, Controles->ExisteErro());
}

// Continues the rows of the caption column across the split bar, so that each caption's cell
// reaches its box.
void TGridPropriedades::DesenharSplit(platform::TCanvas* pTela) {
  if (Editando() || !pTela) return;
  platform::TCanvas& tela = *pTela;
  tela.Pen.SetStyle(platform::psSolid);
  tela.Brush.SetStyle(platform::bsSolid);
  tela.Brush.SetColor(CorFundoListaEsquerda());
  const int a = AlturaControles();
  // Follows the scrolling of the right-hand field: with an initial gap of 19 and a scroll offset
  // of 40, the first row starts 21 pixels above the useful area.
  int y = CampoDireito->YUtil() + GapInicial() - CampoDireito->DeslocamentoVertical();
  for (int n = 0; n < Controles->TotalItens(); ++n) {
    // A box skipped here does not advance y either, so the next drawn row takes its place.
    if (Controles->getOculto(n) || Controles->getOcultoByRegra(n) || Controles->getCombinadoPos2(n)) continue;
    // The pen takes the fill colour so that the rectangle shows no outline. The borders are drawn
    // after it, as the fill would cover them.
    tela.Pen.SetColor(CorFundoListaEsquerda());
    tela.Rectangle(0, y, CampoEsquerdo->Largura(), y + a);
    tela.Pen.SetColor(CorBordaEsquerdaListaEsquerda());
    tela.MoveTo(3, y);
    tela.LineTo(3, y + a);
    tela.Pen.SetColor(CorBordaSuperiorListaEsquerda());
    tela.MoveTo(0, y);
    tela.LineTo(3, y);
    tela.Pen.SetColor(CorBordaInferiorListaEsquerda());
    tela.MoveTo(0, y + a - 1);
    tela.LineTo(3, y + a - 1);
    // The step uses the box's own height, not the standard one used for the cell, so a taller box
    // pushes the rows below it down.
    y += Controles->getAltura(n) + GapVertical();
  }
}

}  // namespace TraitPanel
