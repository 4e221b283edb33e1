// The gallery plug-in: one TGallery driven through TintGallery. Every operation is passed to
// the gallery unchanged.
#include "framework/RttiRegistro.h"
#include "panels/PictureRail/clGallery.h"
#include "panels/contracts/intGallery.h"

namespace PictureRail {

class TCustomDLLGallery : public TintGallery {
  ORV_CLASSE(TCustomDLLGallery)
  using TintGallery::Iniciar;

  void Finalizar() override {
    delete Gallery;
    Gallery = nullptr;
    FecharControleGeral();
  }

  // The gallery in pParente at that rectangle, registered as the control that TControleGeral's
  // operations reach.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    Gallery = new TGallery(pParente, pLeft, pTop, pLargura, pAltura);
    AdicionarControleGeral(&Gallery, caControle);
  }

  void LimparConteudo() override { Gallery->LimparConteudo(); }
  void AdicionarCampo(const std::string& pID, void* poControle, TCampoTipo pTipo) override {
    Gallery->AdicionarCampo(pID, poControle, pTipo);
  }
  void RemoverCampo(const std::string& pID) override { Gallery->RemoverCampo(pID); }
  void ExibirCampo(const std::string& pID) override { Gallery->ExibirCampo(pID); }
  void CampoAtualizado(const std::string& pID) override { Gallery->CampoAtualizado(pID); }
  void MostrarProximo() override { Gallery->MostrarProximo(); }
  void MostrarAnterior() override { Gallery->MostrarAnterior(); }

 private:
  TGallery* Gallery = nullptr;
};

TClass TCustomDLLGallery::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLGallery, TintGallery>("TCustomDLLGallery").Montar();
  return &info;
}

}  // namespace PictureRail

ORV_DLLFUNC(PictureRail::TCustomDLLGallery)
