#pragma once
// The contract of the split-panel mosaic TileBoard ("Objetos\TileBoard.dll"): an area divided
// into panes by vertical and horizontal split bars that the user may drag. Bars and panes are
// known by string IDs (first match, letter case counts); a pane is bounded on each side by a bar
// or by the edge of the usable area, and hosts a control of this program or another plug-in's
// object. The virtual operations after TControleGeral's, in declaration order, are the contract
// between the libraries; all are abstract here.
//
// Clients assign OnDesenharSplitEspecial and OnDblClick on the object and call Preparar, which
// hands them to the mosaic; events assigned later wait for the next Preparar. Batches of panes
// and bars go between setEditando(true) and setEditando(false), so the mosaic lays out once.
// The library registers no tool.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "panels/contracts/tpMosaico.h"

class TintMosaico : public TControleGeral {
  ORV_CLASSE(TintMosaico)
  using EOnDesenharSplitEspecial = ::EOnDesenharSplitEspecial;
  using EOnDblClick = TEvento<void()>;

  EOnDesenharSplitEspecial fOnDesenharSplitEspecial;  // a bar paints itself
  EOnDblClick fOnDblClick;                            // a double click on the mosaic or a bar

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order.
  virtual void LimparSplits();  // 18: every bar freed, no layout
  virtual void LimparCampos();  // 19: every pane forgotten; the hosted controls stay as they are
  // poControle is the address of the variable that holds the control; the limits are bar IDs
  // (empty: the edge).
  virtual void AdicionarCampo(const std::string& pID, void* poControle, TCampoTipo pTipo,
                              const std::string& pIDLimiteEsquerda, const std::string& pIDLimiteDireita,
                              const std::string& pIDLimiteSuperior, const std::string& pIDLimiteInferior);  // 20
  virtual void RemoverCampo(const std::string& pID);  // 21
  // New limits; they take effect at the next layout.
  virtual void PosicionarCampo(const std::string& pID, const std::string& pIDLimiteEsquerda,
                               const std::string& pIDLimiteDireita, const std::string& pIDLimiteSuperior,
                               const std::string& pIDLimiteInferior);                  // 22
  virtual void ConfigurarCampo(const std::string& pID, TMosaicoVisivel pVisivel);  // 23
  virtual void RePosicionarCampos();                                               // 24
  virtual void AutoPosicionarSplits();                                             // 25: evenly spaced
  virtual bool ExisteSplit(const std::string& pID);                                // 26
  virtual double GetPosicaoSplit(const std::string& pID);                          // 27: -1.0 when none
  virtual void AdicionarSplitV(const std::string& pID, double pPosPercentualInicial,
                               TSplitMobilidade pMobilidade);  // 28
  virtual void AdicionarSplitH(const std::string& pID, double pPosPercentualInicial,
                               TSplitMobilidade pMobilidade);                     // 29
  virtual void ConfigurarSplit(const std::string& pID, TSplitMobilidade pMobilidade);  // 30
  virtual void RemoverSplit(const std::string& pID);                               // 31
  virtual void PosicionarSplit(const std::string& pID, double pPosPercentual);     // 32
  // The bars (of the other orientation) that bound the bar's length; empty: the edge.
  virtual void LimitarSplit(const std::string& pID, const std::string& pIDLimiteInicial,
                            const std::string& pIDLimiteFinal);  // 33
};

// Where clients find the mosaic, relative to the program folder.
inline constexpr const char* kArquivoTileBoard = "Objetos\\TileBoard.dll";

// The loader (TControleDll): loads the library, creates the mosaic object and starts it in pParente
// at that rectangle; the destructor finalises and frees the object, then the library. A library
// that cannot be loaded is reported and raises EDllLoadError.
class TMosaicoDll : public TControleDll {
  ORV_CLASSE(TMosaicoDll)
  TMosaicoDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintMosaico* DllMosaico = nullptr;
};
