#pragma once
// The contract of the gallery PictureRail ("Objetos\PictureRail.dll"): several controls stacked
// in one rectangle, one shown at a time, with two round arrows over the left and right edges
// that step to the previous and next (wrapping around). Items are known by string IDs (first
// match). The virtual operations after TControleGeral's, in declaration order, are the contract
// between the libraries; all are abstract here. There is no Preparar and no event.

#include <string>

#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"

class TintGallery : public TControleGeral {
  ORV_CLASSE(TintGallery)
  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order.
  virtual void LimparConteudo();  // 18: every item forgotten; the hosted controls stay as they are
  // poControle is the address of the variable that holds the control; the new item is shown.
  virtual void AdicionarCampo(const std::string& pID, void* poControle, TCampoTipo pTipo);  // 19
  virtual void RemoverCampo(const std::string& pID);  // 20: the last item is shown then
  virtual void ExibirCampo(const std::string& pID);   // 21
  // The item's picture changed: the arrows take a new snapshot of it.
  virtual void CampoAtualizado(const std::string& pID);  // 22
  virtual void MostrarProximo();                          // 23
  virtual void MostrarAnterior();                         // 24
};

// Where clients find the gallery, relative to the program folder.
inline constexpr const char* kArquivoPictureRail = "Objetos\\PictureRail.dll";

// The loader (TControleDll): loads the library, creates the gallery object and starts it in
// pParente at that rectangle; the destructor finalises and frees the object, then the library. A
// library that cannot be loaded is reported and raises EDllLoadError.
class TGalleryDll : public TControleDll {
  ORV_CLASSE(TGalleryDll)
  TGalleryDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintGallery* DllGallery = nullptr;
};
