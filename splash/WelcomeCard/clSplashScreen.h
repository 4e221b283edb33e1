#pragma once
// TSplashScreen: the generic start-up card. A borderless window with a background picture and a
// logo, labels, check boxes, a start-up progress bar, an optional log memo, and the update prompt
// (a description memo, two buttons and a download bar), all addressed by text IDs. Looking up an
// ID that no item has shows "Erro de Programação: <ID>" and does nothing else.
//
// The prompt: VerificarUpdate asks the update client (TUpdate) whether a newer version exists;
// when one does, the steps and the start-up bar give way to the description and the buttons
// "Atualizar programa" and "Manter a versão atual". The first downloads the installer, checks
// it and hands over to it (OnUpdateConcluido), or says that the download failed
// (OnUpdateCancelado); the second keeps this version (OnUpdateCancelado). Either way the card
// goes back to its start-up view.

#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/clClasseBase.h"
#include "framework/tpMatrix.h"
#include "platform/Colors.h"
#include "splash/update/clUpdate.h"

class TBarraProgresso;
class TMegaTCheckBox;
class TMegaTMemo;
class TRitmoProgresso;
class TTransparentMemo;
namespace platform {
class TBitmap;
class TButton;
class TForm;
class TLabel;
class TObject;
}  // namespace platform

namespace WelcomeCard {

class TSplashScreen : public TClasseBase {
  ORV_CLASSE(TSplashScreen)
  struct TCheckItem {
    std::string ID;
    TMegaTCheckBox* Box = nullptr;
  };
  struct TLabelItem {
    std::string ID;
    platform::TLabel* Box = nullptr;
  };
  using EOnDadosAtualizados = TEvento<void()>;
  using EOnUpdateIniciado = TEvento<void()>;
  using EOnUpdateConcluido = TEvento<void()>;
  using EOnUpdateCancelado = TEvento<void()>;

  TSplashScreen(int pLeft, int pTop, int pLargura, int pAltura);
  ~TSplashScreen() override;

  EOnDadosAtualizados fOnDadosAtualizados;  // the version text changed
  EOnUpdateIniciado fOnUpdateIniciado;      // the user chose to update
  EOnUpdateConcluido fOnUpdateConcluido;    // the installer was started
  EOnUpdateCancelado fOnUpdateCancelado;    // the prompt closed without an update

  // The window: each value >= 0 is applied; the rectangle it then has is kept.
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);
  void Mostrar();
  void Ocultar();

  // Pictures of the library's own resources: a JPEG background, a logo bitmap.
  void AdicionarFundoBitmap(const std::string& pFundoID);
  void AdicionarLogoBitmap(const std::string& pLogoID);
  void PintarFundo();

  void AdicionarBarraProgresso();
  void AtualizarProgresso(double pValor);
  // 0.15 + 0.83 * pItem / pTotalItens, painted at once; nothing for a total <= 0.
  void AtualizarDeltaProgresso(int pItem, int pTotalItens);

  void AdicionarLabelBox(const std::string& pID, const std::string& pTexto);
  void PosicionarLabelBox(const std::string& pID, int pPx, int pPy, int pLargura, int pAltura);
  // pCorFundo <= 0: transparent; otherwise opaque in that colour.
  void VisualLabelBox(const std::string& pID, platform::TColor pCorFundo);
  void ExibirLabelBox(const std::string& pID, bool pValor);
  void SetLabelBox(const std::string& pID, const std::string& pTexto);
  void FontLabelBox(const std::string& pID, int pFontSize, platform::TColor pFontColor);
  void AlignmentLabelBox(const std::string& pID, int pAlignment);
  void AutoSizeLabelBox(const std::string& pID, bool pAutoSize);

  void AdicionarCheckBox(const std::string& pID, const std::string& pTexto);
  void PosicionarCheckBox(const std::string& pID, int pPx, int pPy, int pLargura, int pAltura);
  void ExibirCheckBox(const std::string& pID, bool pValor);
  void SetCheckBox(const std::string& pID, bool pValor);
  // False for an ID that no check box has (after the warning).
  bool GetCheckBox(const std::string& pID);
  // The disabled look: frame and tick, inside of the box, background.
  void VisualCheckBox(const std::string& pID, platform::TColor pCorBox, platform::TColor pCorSquare,
                      platform::TColor pCorFundo);
  void FontCheckBox(const std::string& pID, int pFontSize, platform::TColor pFontColor);

  // The log memo (transparent, borderless, disabled); the argument takes no part.
  void AdicionarMemo(const std::string& pTexto);
  void PosicionarMemo(int pPx, int pPy, int pLargura, int pAltura);
  void AdicionarTextoMemo(const std::string& pTexto);
  void PosicionarMemoUpdate(int pPx, int pPy, int pLargura, int pAltura);
  // An empty list does nothing; otherwise the update memo shows exactly these lines.
  void MostrarMemoUpdate(const TVetorStr& pTexto);

  // The update check: nothing with "-NoUpdate" on the command line or without an update
  // server; otherwise true when a newer version is offered, the prompt then showing.
  bool VerificarUpdate();

  int Esquerda() const { return fEsquerda; }
  int Superior() const { return fSuperior; }
  int Largura() const { return fLargura; }
  int Altura() const { return fAltura; }
  const std::string& VersaoAtual() const { return fVersaoAtual; }
  void SetVersaoAtual(const std::string& pValor);
  const std::string& UpdateVersaoDll() const { return fUpdateVersaoDll; }
  void SetUpdateVersaoDll(const std::string& pValor) { fUpdateVersaoDll = pValor; }

  platform::TForm& Tela() const { return *Janela; }
  TUpdate ClientUpdate;

 protected:
  std::vector<TCheckItem> CheckItens;
  std::vector<TLabelItem> LabelItens;
  std::unique_ptr<platform::TForm> Janela;
  std::unique_ptr<TTransparentMemo> Log;
  std::unique_ptr<TMegaTMemo> mmUpdates;
  std::unique_ptr<platform::TButton> cmdOK;
  std::unique_ptr<platform::TButton> cmdCancel;
  std::unique_ptr<TBarraProgresso> BarraProgresso;
  std::unique_ptr<TBarraProgresso> BarraProgressoUpdate;
  std::unique_ptr<TRitmoProgresso> RitmoUpdate;  // the download's pace on the update bar
  std::unique_ptr<platform::TBitmap> bmpFundo;
  std::unique_ptr<platform::TBitmap> bmpLogo;

 private:
  TLabelItem* Label(const std::string& pID);
  TCheckItem* Check(const std::string& pID);
  void ReDesenhar(platform::TObject* Sender);
  void MostrarPrompt();
  void FecharPrompt();
  void AtualizarClick(platform::TObject* Sender);
  void ManterClick(platform::TObject* Sender);

  int fEsquerda = 0;
  int fSuperior = 0;
  int fLargura = 0;
  int fAltura = 0;
  std::string fVersaoAtual;
  std::string fUpdateVersaoDll;
};

}  // namespace WelcomeCard
