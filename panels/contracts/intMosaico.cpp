/*
 * Holds the mosaic's class description, the abstract bodies of its pane and bar operations, and
 * the loader. The description also publishes the two events, tying each name to the member that
 * stores the handler. A client builds a TMosaicoDll and works through DllMosaico, where virtual
 * calls reach the library's overrides; an operation left without one ends in Abstrata.
 */
#include "panels/contracts/intMosaico.h"

#include "framework/RttiRegistro.h"

TClass TintMosaico::ClassInfo() {
  // Built on the first call and kept for the rest of the run, so repeated calls return the same
  // address. The published names drop the members' leading "f"; the strings are not tied to the
  // members, so a rename must change both.
  static const TClassInfo info = rtti::Classe<TintMosaico, TControleGeral>("TintMosaico")
                                     .Publicar("OnDesenharSplitEspecial", &TintMosaico::fOnDesenharSplitEspecial)
                                     .Publicar("OnDblClick", &TintMosaico::fOnDblClick)
                                     .Montar();
  return &info;
}

void TintMosaico::LimparSplits() { Abstrata(*this, "LimparSplits"); }
void TintMosaico::LimparCampos() { Abstrata(*this, "LimparCampos"); }
void TintMosaico::AdicionarCampo(const std::string&, void*, TCampoTipo, const std::string&, const std::string&,
                                 const std::string&, const std::string&) {
  Abstrata(*this, "AdicionarCampo");
}
void TintMosaico::RemoverCampo(const std::string&) { Abstrata(*this, "RemoverCampo"); }
void TintMosaico::PosicionarCampo(const std::string&, const std::string&, const std::string&, const std::string&,
                                  const std::string&) {
  Abstrata(*this, "PosicionarCampo");
}
void TintMosaico::ConfigurarCampo(const std::string&, TMosaicoVisivel) { Abstrata(*this, "ConfigurarCampo"); }
void TintMosaico::RePosicionarCampos() { Abstrata(*this, "RePosicionarCampos"); }
void TintMosaico::AutoPosicionarSplits() { Abstrata(*this, "AutoPosicionarSplits"); }
// Nothing is returned after Abstrata here or in GetPosicaoSplit, so both depend on that call not
// coming back: running off the end of a bool or double function is undefined behaviour.
bool TintMosaico::ExisteSplit(const std::string&) { Abstrata(*this, "ExisteSplit"); }
double TintMosaico::GetPosicaoSplit(const std::string&) { Abstrata(*this, "GetPosicaoSplit"); }
void TintMosaico::AdicionarSplitV(const std::string&, double, TSplitMobilidade) { Abstrata(*this, "AdicionarSplitV"); }
void TintMosaico::AdicionarSplitH(const std::string&, double, TSplitMobilidade) { Abstrata(*this, "AdicionarSplitH"); }
void TintMosaico::ConfigurarSplit(const std::string&, TSplitMobilidade) { Abstrata(*this, "ConfigurarSplit"); }
void TintMosaico::RemoverSplit(const std::string&) { Abstrata(*this, "RemoverSplit"); }
void TintMosaico::PosicionarSplit(const std::string&, double) { Abstrata(*this, "PosicionarSplit"); }
void TintMosaico::LimitarSplit(const std::string&, const std::string&, const std::string&) {
  Abstrata(*this, "LimitarSplit");
}

TClass TMosaicoDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMosaicoDll, TControleDll>("TMosaicoDll").Montar();
  return &info;
}

TMosaicoDll::TMosaicoDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The class requested and the cast's target must both be TintMosaico, since static_cast would
  // not notice a mismatch.
  DllMosaico = static_cast<TintMosaico*>(
      CarregarControleGeral(kArquivoTileBoard, TintMosaico::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
