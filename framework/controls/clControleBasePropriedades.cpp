// TControleBase: the property setters. Each does nothing when the value is the one stored,
// unless its comment says it is always applied.
#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleBaseInterno.h"

using namespace platform;

namespace {
// The offset kept inside [0, capacity - useful size].
int OffsetLimitado(int valor, int capacidade, int util) { return std::max(std::min(valor, capacidade - util), 0); }
}  // namespace

void TControleBase::SetParente(TWinControl* pValor) {
  if (pValor == fParente) return;
  fParente = pValor;
  fJanela->SetParent(pValor);
  if (!Encerrando) Disparar(fOnParenteModificado);
}

void TControleBase::SetVisivel(bool pValor) {
  if (pValor) Mostrar();
  else Ocultar();
}

// Always applied. The window's position reaches the rectangle while the control is moveable,
// and also while it is sizeable, since the ring inside a sizeable control's edges moves it too.
void TControleBase::SetMoveable(bool pValor) {
  fMoveable = pValor;
  fJanela->fMoveable = pValor;
  SeguirPosicaoDaJanela();
}

// Always applied; with it on, sizing the window by mouse updates the rectangle.
void TControleBase::SetSizeable(bool pValor) {
  fSizeable = pValor;
  fJanela->fSizeable = pValor;
  if (pValor) fJanela->fOnTamanhoModificado = [this] { AtualizarTamanho(); };
  else fJanela->fOnTamanhoModificado = nullptr;
  SeguirPosicaoDaJanela();
}

void TControleBase::SeguirPosicaoDaJanela() {
  if (fMoveable || fSizeable) fJanela->fOnPosicaoModificada = [this] { AtualizarPosicao(); };
  else fJanela->fOnPosicaoModificada = nullptr;
}

bool TControleBase::TabStop() const { return fJanela->TabStop(); }
void TControleBase::SetTabStop(bool pValor) { fJanela->SetTabStop(pValor); }

void TControleBase::SetBuffered(bool pValor) {
  if (pValor == fBuffered) return;
  fBuffered = pValor;
  if (pValor) {
    if (!imgBuffer) imgBuffer = std::make_unique<TBitmap>();
    imgBuffer->SetSize(fJanela->Width(), fJanela->Height());
  }
  Desenhar();
}

void TControleBase::SetTransparente(bool pValor) {
  if (pValor == fTransparente) return;
  fTransparente = pValor;
  if (pValor && !imgFundoOriginal) imgFundoOriginal = std::make_unique<TBitmap>();
  Desenhar();
}

void TControleBase::SetAtivado(bool pValor) {
  if (pValor == fAtivado) return;
  fAtivado = pValor;
  if (!Encerrando) Disparar(fOnAtivado, pValor);
  AtualizarTela();
}

void TControleBase::SetFocused(bool pValor) {
  if (pValor == fFocused) return;
  fFocused = pValor;
  if (pValor) fJanela->SetFocus();
  AtualizarTela();
}

// Ending an edit lets the handlers settle what the edit held back (sizes, capacities, scroll
// bars), and each of their steps asks for a paint. Meanwhile the picture is owed instead, as out
// of sight (read or shown in between, it is painted then), and the end paints it once, in its
// final state: a table that ends an edit paints once, not once per step of its layout.
void TControleBase::SetEditando(bool pValor) {
  if (pValor == fEditando) return;
  fEditando = pValor;
  if (pValor) {
    if (!Encerrando) Disparar(fOnEditando, pValor);
    AtualizarTela();
    return;
  }
  // The guard gives back, even when a handler throws, whether a paint was asked for meanwhile.
  struct Fechando {
    TControleBase& c;
    bool& pedidaAqui;
    const bool fechando, pedida;
    Fechando(TControleBase& controle, bool& resultado)
        : c(controle), pedidaAqui(resultado), fechando(controle.fFechandoEdicao),
          pedida(controle.fPinturaPedidaAoFecharEdicao) {
      c.fFechandoEdicao = true;
      c.fPinturaPedidaAoFecharEdicao = false;
    }
    ~Fechando() {
      pedidaAqui = c.fPinturaPedidaAoFecharEdicao;
      c.fFechandoEdicao = fechando;
      // Inside the end of an outer edit, what was asked here is owed to the outer end as well.
      c.fPinturaPedidaAoFecharEdicao = fechando && (pedida || c.fPinturaPedidaAoFecharEdicao);
    }
  };
  // A paint asked for and still owed is made now, as the handler would have made it.
  const auto pagar = [this](bool pedida) {
    TBitmap& figura = *imgMoldura->Picture()->Bitmap();
    if (Encerrando || !pedida || !figura.PaintDeferred() || fFechandoEdicao) return false;
    figura.DeferPaint(nullptr);
    Desenhar();
    return true;
  };
  bool pedida = false;
  try {
    Fechando fechando(*this, pedida);
    if (!Encerrando) Disparar(fOnEditando, pValor);
  } catch (...) {
    // A handler that throws leaves the end half-run: what it asked for is painted as it stands,
    // not left owed to a window that nothing will make paint again.
    pagar(pedida);
    throw;
  }
  if (Encerrando) return;
  // The refresh would only repeat the paint just made.
  if (pagar(pedida)) return;
  AtualizarTela();
}

void TControleBase::SetTravado(bool pValor) {
  if (pValor == fTravado) return;
  fTravado = pValor;
  if (!Encerrando) Disparar(fOnTravarConteudo, pValor);
  Desenhar();
  if (!Encerrando) Disparar(fOnTravarInterface, pValor);
}

void TControleBase::SetUpdateTela(bool pValor) {
  if (pValor == fUpdateTela) return;
  fUpdateTela = pValor;
  if (pValor) AtualizarTela();
}

void TControleBase::SetDelayUpdateTela(int pValor) {
  if (pValor == fDelayUpdateTela) return;
  fDelayUpdateTela = pValor;
  if (pValor == 0) AtualizarTela();
}

void TControleBase::SetShowHint(bool pValor) {
  if (pValor == fShowHint) return;
  fShowHint = pValor;
  fJanela->SetShowHint(pValor);
}

// Scrolling.

void TControleBase::SetCapacidadeVertical(int pValor) {
  if (pValor == fCapacidadeVertical) return;
  fCapacidadeVertical = pValor;
  if (!Encerrando) Disparar(fOnAjustarCapacidade);
  SetDeslocamentoVertical(OffsetLimitado(fDeslocamentoVertical, fCapacidadeVertical, AlturaUtil()));
  AtualizarTela();
}

void TControleBase::SetCapacidadeHorizontal(int pValor) {
  if (pValor == fCapacidadeHorizontal) return;
  fCapacidadeHorizontal = pValor;
  if (!Encerrando) Disparar(fOnAjustarCapacidade);
  SetDeslocamentoHorizontal(OffsetLimitado(fDeslocamentoHorizontal, fCapacidadeHorizontal, LarguraUtil()));
  AtualizarTela();
}

// The vertical offset does not repaint: the control that scrolls repaints in its handler.
void TControleBase::SetDeslocamentoVertical(int pValor) {
  const int novo = OffsetLimitado(pValor, fCapacidadeVertical, AlturaUtil());
  if (novo == fDeslocamentoVertical) return;
  const int antigo = fDeslocamentoVertical;
  fDeslocamentoVertical = novo;
  if (Encerrando) return;
  Disparar(fOnDeslocadoVertical, novo - antigo);
  Disparar(fOnAjustarScrolls);
}

void TControleBase::SetDeslocamentoHorizontal(int pValor) {
  const int novo = OffsetLimitado(pValor, fCapacidadeHorizontal, LarguraUtil());
  if (novo == fDeslocamentoHorizontal) return;
  const int antigo = fDeslocamentoHorizontal;
  fDeslocamentoHorizontal = novo;
  if (!Encerrando) {
    Disparar(fOnDeslocadoHorizontal, novo - antigo);
    Disparar(fOnAjustarScrolls);
  }
  AtualizarTela();
}

int TControleBase::DeslocamentoVerticalMax() const { return std::max(fCapacidadeVertical - AlturaUtil(), 0); }
int TControleBase::DeslocamentoHorizontalMax() const { return std::max(fCapacidadeHorizontal - LarguraUtil(), 0); }

double TControleBase::DeslocamentoVerticalPercentual() const {
  const int maximo = DeslocamentoVerticalMax();
  return maximo == 0 ? 0.0 : double(fDeslocamentoVertical) / maximo;
}

double TControleBase::DeslocamentoHorizontalPercentual() const {
  const int maximo = DeslocamentoHorizontalMax();
  return maximo == 0 ? 0.0 : double(fDeslocamentoHorizontal) / maximo;
}

// Always applied.
void TControleBase::SetDeslocamentoVerticalPercentual(double pValor) {
  SetDeslocamentoVertical(int(Round(DeslocamentoVerticalMax() * pValor)));
}

// Always applied.
void TControleBase::SetDeslocamentoHorizontalPercentual(double pValor) {
  SetDeslocamentoHorizontal(int(Round(DeslocamentoHorizontalMax() * pValor)));
}

void TControleBase::AplicarPassoScroll(int& pPasso, int pValor) {
  if (pValor == pPasso) return;
  pPasso = pValor;
  if (!Encerrando) Disparar(fOnAjustarCapacidade);
}

void TControleBase::SetSmallVerticalChange(int pValor) { AplicarPassoScroll(fSmallVerticalChange, pValor); }

void TControleBase::SetLargeVerticalChange(int pValor) { AplicarPassoScroll(fLargeVerticalChange, pValor); }

void TControleBase::SetSmallHorizontalChange(int pValor) { AplicarPassoScroll(fSmallHorizontalChange, pValor); }

void TControleBase::SetLargeHorizontalChange(int pValor) { AplicarPassoScroll(fLargeHorizontalChange, pValor); }

// The font: name, size and colour from the first three parts; the styles from the words found
// in the rest (case-sensitive), so "fsBold", "[fsBold]" and "Bold" all make the font bold.
// The control draws on two canvases (the image's, and the buffer's while it paints), so a font
// equal to the stored one is skipped only when the canvas in use is the one that took it last:
// otherwise the texts measured by a layout and those drawn by the next paint would come out in
// whatever font the other canvas was left with.
void TControleBase::SetFonte(const TFonte& pValor) {
  const bool mudou = !(pValor == SetupBase.Fonte);
  if (!mudou && cvTela == fTelaDaFonte) return;
  SetupBase.Fonte = pValor;
  SubstituirTextoFonte(pValor, cvTela->Font);
  fTelaDaFonte = cvTela;
  if (mudou && !Encerrando) Disparar(fOnFonteMudada);
}

int TControleBase::FonteSize() const { return cvTela->Font.Size(); }

// Stores the new font text without OnFonteMudada.
void TControleBase::SetFonteSize(int pValor) {
  TFont& fonte = cvTela->Font;
  if (fonte.Size() == pValor) return;
  fonte.SetSize(pValor);
  SetupBase.Fonte = ExtrairFonte(fonte);
  fTelaDaFonte = cvTela;
}

// Borders and margins.

void TControleBase::SetBordas(bool pValor) {
  SetBordaSuperior(pValor);
  SetBordaInferior(pValor);
  SetBordaEsquerda(pValor);
  SetBordaDireita(pValor);
}

// Always applied; the margin of the side follows the line.
void TControleBase::AplicarBorda(bool& pBorda, std::int32_t& pMargem, bool pValor) {
  pBorda = pValor;
  pMargem = pValor ? 1 : 0;
  AtualizarTela();
}

void TControleBase::SetBordaSuperior(bool pValor) { AplicarBorda(SetupBase.Borda.Superior, SetupBase.Margem.Superior, pValor); }

void TControleBase::SetBordaInferior(bool pValor) { AplicarBorda(SetupBase.Borda.Inferior, SetupBase.Margem.Inferior, pValor); }

void TControleBase::SetBordaEsquerda(bool pValor) { AplicarBorda(SetupBase.Borda.Esquerda, SetupBase.Margem.Esquerda, pValor); }

void TControleBase::SetBordaDireita(bool pValor) { AplicarBorda(SetupBase.Borda.Direita, SetupBase.Margem.Direita, pValor); }

void TControleBase::SetMargem(int pValor) {
  SetMargemEsquerda(pValor);
  SetMargemSuperior(pValor);
  SetMargemDireita(pValor);
  SetMargemInferior(pValor);
}

// Colours.

void TControleBase::SetCorFundo(TColor pValor) {
  if (pValor == SetupBase.CorFundo) return;
  SetupBase.CorFundo = pValor;
  fJanela->SetColor(pValor);
  AtualizarTela();
  if (!Encerrando) Disparar(fOnCoresModificadas);
}

void TControleBase::SetCorBorda(TColor pValor) {
  SetCorBordaEsquerda(pValor);
  SetCorBordaSuperior(pValor);
  SetCorBordaDireita(pValor);
  SetCorBordaInferior(pValor);
}

void TControleBase::AplicarCorBorda(TColor& pCor, TColor pValor) {
  if (pValor == pCor) return;
  pCor = pValor;
  AtualizarTela();
  if (!Encerrando) Disparar(fOnCoresModificadas);
}

void TControleBase::SetCorBordaSuperior(TColor pValor) { AplicarCorBorda(SetupBase.CorBorda.Superior, pValor); }

void TControleBase::SetCorBordaInferior(TColor pValor) { AplicarCorBorda(SetupBase.CorBorda.Inferior, pValor); }

void TControleBase::SetCorBordaEsquerda(TColor pValor) { AplicarCorBorda(SetupBase.CorBorda.Esquerda, pValor); }

void TControleBase::SetCorBordaDireita(TColor pValor) { AplicarCorBorda(SetupBase.CorBorda.Direita, pValor); }
