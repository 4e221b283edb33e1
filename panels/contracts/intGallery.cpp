/*
 * Gives the gallery contract its base bodies and its loader. Each operation declared after
 * TControleGeral's ends in Abstrata with its own name, so the behaviour comes from the object the
 * library creates. TGalleryDll's constructor requests that object by TintGallery's class
 * description and keeps the typed pointer.
 */
#include "panels/contracts/intGallery.h"

#include "framework/RttiRegistro.h"

TClass TintGallery::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TintGallery, TControleGeral>("TintGallery").Montar();
  return &info;
}

void TintGallery::LimparConteudo() { Abstrata(*this, "LimparConteudo"); }
void TintGallery::AdicionarCampo(const std::string&, void*, TCampoTipo) { Abstrata(*this, "AdicionarCampo"); }
void TintGallery::RemoverCampo(const std::string&) { Abstrata(*this, "RemoverCampo"); }
void TintGallery::ExibirCampo(const std::string&) { Abstrata(*this, "ExibirCampo"); }
void TintGallery::CampoAtualizado(const std::string&) { Abstrata(*this, "CampoAtualizado"); }
void TintGallery::MostrarProximo() { Abstrata(*this, "MostrarProximo"); }
void TintGallery::MostrarAnterior() { Abstrata(*this, "MostrarAnterior"); }

TClass TGalleryDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGalleryDll, TControleDll>("TGalleryDll").Montar();
  return &info;
}

TGalleryDll::TGalleryDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The cast checks nothing at run time, so the ClassInfo passed must stay that of the cast's
  // target.
  DllGallery = static_cast<TintGallery*>(
      CarregarControleGeral(kArquivoPictureRail, TintGallery::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
