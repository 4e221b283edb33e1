// The split-panel mosaic plug-in: one TMosaico driven through TintMosaico. Every operation is
// passed to the mosaic unchanged.
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "panels/TileBoard/clMosaico.h"
#include "panels/contracts/intMosaico.h"

namespace TileBoard {

// Owns one mosaic from Iniciar to Finalizar and forwards the calls of the plug-in interface to it
// through a plain pointer, so Iniciar has to run before Preparar and the other operations. Little
// is translated on the way: the separate calls for vertical and horizontal splits become one
// AdicionarSplit with a direction, and the clearing calls become counts set to zero.
class TCustomDLLMosaico : public TintMosaico {
  ORV_CLASSE(TCustomDLLMosaico)
  using TintMosaico::Iniciar;

  // The events assigned on this object (OnDesenharSplitEspecial, OnDblClick) go to the mosaic.
  void Preparar() override { CopiarEventos(*this, *Mosaico); }

  void Finalizar() override {
    delete Mosaico;
    // The general control was given the address of this variable, so the pointer is cleared before
    // FecharControleGeral and does not dangle while that runs.
    Mosaico = nullptr;
    FecharControleGeral();
  }

  // The mosaic in pParente at that rectangle, registered as the control that TControleGeral's
  // operations reach.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    Mosaico = new TMosaico(pParente, pLeft, pTop, pLargura, pAltura);
    // The address of the member is passed, not the mosaic's own, so this object must stay in place
    // while the registration lasts.
    AdicionarControleGeral(&Mosaico, caControle);
  }

  void LimparSplits() override {
    // Vertical and horizontal splits are counted apart, so both counts are cleared; the fields
    // have their own call, LimparCampos.
    Mosaico->SetNumeroSplitsVerticais(0);
    Mosaico->SetNumeroSplitsHorizontais(0);
  }
  void LimparCampos() override { Mosaico->SetNumeroCampos(0); }
  // The four limits go left, right, top, bottom, here and in PosicionarCampo. All are strings, so
  // a swapped pair would still compile.
  void AdicionarCampo(const std::string& pID, void* poControle, TCampoTipo pTipo, const std::string& pIDLimiteEsquerda,
                      const std::string& pIDLimiteDireita, const std::string& pIDLimiteSuperior,
                      const std::string& pIDLimiteInferior) override {
    Mosaico->AdicionarCampo(pID, poControle, pTipo, pIDLimiteEsquerda, pIDLimiteDireita, pIDLimiteSuperior,
                            pIDLimiteInferior);
  }
  void RemoverCampo(const std::string& pID) override { Mosaico->RemoverCampo(pID); }
  void PosicionarCampo(const std::string& pID, const std::string& pIDLimiteEsquerda,
                       const std::string& pIDLimiteDireita, const std::string& pIDLimiteSuperior,
                       const std::string& pIDLimiteInferior) override {
    Mosaico->PosicionarCampo(pID, pIDLimiteEsquerda, pIDLimiteDireita, pIDLimiteSuperior, pIDLimiteInferior);
  }
  void ConfigurarCampo(const std::string& pID, TMosaicoVisivel pVisivel) override {
    Mosaico->ConfigurarCampo(pID, pVisivel);
  }
  void RePosicionarCampos() override { Mosaico->RePosicionarCampos(); }
  void AutoPosicionarSplits() override { Mosaico->AutoPosicionarSplits(); }
  bool ExisteSplit(const std::string& pID) override { return Mosaico->ExisteSplit(pID); }
  double GetPosicaoSplit(const std::string& pID) override { return Mosaico->GetPosicaoSplit(pID); }
  void AdicionarSplitV(const std::string& pID, double pPosPercentualInicial, TSplitMobilidade pMobilidade) override {
    // The direction is given only when a split is added. Later calls such as PosicionarSplit and
    // RemoverSplit pass just the ID, which must be enough to find a split of either direction.
    Mosaico->AdicionarSplit(pID, pPosPercentualInicial, sbVertical, pMobilidade);
  }
  void AdicionarSplitH(const std::string& pID, double pPosPercentualInicial, TSplitMobilidade pMobilidade) override {
    Mosaico->AdicionarSplit(pID, pPosPercentualInicial, sbHorizontal, pMobilidade);
  }
  void ConfigurarSplit(const std::string& pID, TSplitMobilidade pMobilidade) override {
    Mosaico->ConfigurarSplit(pID, pMobilidade);
  }
  void RemoverSplit(const std::string& pID) override { Mosaico->RemoverSplit(pID); }
  void PosicionarSplit(const std::string& pID, double pPosPercentual) override {
    Mosaico->PosicionarSplit(pID, pPosPercentual);
  }
  void LimitarSplit(const std::string& pID, const std::string& pIDLimiteInicial,
                    const std::string& pIDLimiteFinal) override {
    Mosaico->LimitarSplit(pID, pIDLimiteInicial, pIDLimiteFinal);
  }

 private:
  // Owned by this object; null before Iniciar and again after Finalizar.
  TMosaico* Mosaico = nullptr;
};

TClass TCustomDLLMosaico::ClassInfo() {
  // Built on the first call and kept, so each call returns the same address.
  static const TClassInfo info = rtti::Classe<TCustomDLLMosaico, TintMosaico>("TCustomDLLMosaico").Montar();
  return &info;
}

}  // namespace TileBoard

ORV_DLLFUNC(TileBoard::TCustomDLLMosaico)
