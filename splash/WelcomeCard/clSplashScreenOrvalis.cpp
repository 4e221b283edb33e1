/*
 * Builds the start-up card once, in the constructor: the base's events are hooked, the pictures
 * and the window come next, then the start-up bar, the two labels, the four steps and the place of
 * the update memo, and the card is shown last. Later changes arrive through the two events: a new
 * version text rewrites the version label, and an accepted update turns the log line into a
 * centred notice. Every label and check box is reached by its text ID, so it has to be added
 * before anything else addresses it.
 */
#include "splash/WelcomeCard/clSplashScreenOrvalis.h"

#include "framework/RttiRegistro.h"
#include "framework/unitSistema.h"
#include "platform/Forms.h"
#include "splash/controls/clBarraProgresso.h"

using namespace platform;

namespace WelcomeCard {

namespace {
constexpr TColor kCorCartao = 0x0021130D;
constexpr TColor kCorPasso = 0x009E4E20;
constexpr TColor kCorTextoPasso = 0x00808080;

struct TPasso {
  const char* ID;
  const char* Texto;
  int Topo;
};
constexpr TPasso kPassos[] = {
    {kPassoSetup, "Verificando configurações do programa", 165},
    {kPassoUpdates, "Verificando atualizações disponíveis", 205},
    {kPassoObjetos, "Construindo objetos do programa", 245},
    {kPassoServidor, "Verificando conexão com servidor", 285},
};
}  // namespace

TClass TSplashScreenOrvalis::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TSplashScreenOrvalis, TSplashScreen>("TSplashScreenOrvalis").Montar();
  return &info;
}

TSplashScreenOrvalis::TSplashScreenOrvalis(int pLeft, int pTop, int pLargura, int pAltura)
    : TSplashScreen(pLeft, pTop, pLargura, pAltura) {
  fOnDadosAtualizados = [this] { DadosAtualizados(); };
  fOnUpdateIniciado = [this] { UpdateIniciado(); };

  AdicionarFundoBitmap("Fundo");
  AdicionarLogoBitmap("Logo");
  // The -1 values leave left and top as they are. This comes before the bar, whose place is
  // computed from Altura() and Largura(): top 450 - 55 = 395, width 800 - 120 = 680.
  Posiciona(-1, -1, 800, 450);
  Tela().SetColor(kCorCartao);

  AdicionarBarraProgresso();
  BarraProgresso->SetBordas(false);
  BarraProgresso->SetCorFundo(0x00C6C6C6);
  BarraProgresso->SetCor1(0x009B4B20);
  BarraProgresso->Posiciona(60, Altura() - 55, Largura() - 120, 25);
  BarraProgresso->Mostrar();

  AdicionarTextoBranco(kLabelLog, Bounds(80, 360, 600, 20), taLeftJustify);
  AdicionarTextoBranco(kLabelVersao, Bounds(633, 30, 120, 20), taCenter);
  // Writes the version label for the first time; it must follow the creation of that label, or the
  // lookup shows its warning.
  DadosAtualizados();

  for (const TPasso& passo : kPassos) {
    AdicionarCheckBox(passo.ID, passo.Texto);
    VisualCheckBox(passo.ID, kCorPasso, clWhite, kCorCartao);
    FontCheckBox(passo.ID, 14, kCorTextoPasso);
    PosicionarCheckBox(passo.ID, 200, passo.Topo, 400, 18);
    ExibirCheckBox(passo.ID, true);
  }

  // Spans 137 to 345, so it covers the rows of the steps (165 to 303) and ends above the log line
  // at 360.
  PosicionarMemoUpdate(28, 137, 744, 208);
  Mostrar();
}

void TSplashScreenOrvalis::AdicionarTextoBranco(const char* pID, const TRect& pLugar, TAlignment pAlinhamento) {
  AdicionarLabelBox(pID, "");
  PosicionarLabelBox(pID, pLugar.Left, pLugar.Top, pLugar.Width(), pLugar.Height());
  // 0 asks for a transparent background, so this call cannot give an opaque black one.
  VisualLabelBox(pID, 0);
  FontLabelBox(pID, 9, clWhite);
  AlignmentLabelBox(pID, pAlinhamento);
  ExibirLabelBox(pID, true);
}

void TSplashScreenOrvalis::DadosAtualizados() {
  // Version "2.5" on "64" gives "2.5  (64 bits)".
  SetLabelBox(kLabelVersao, VersaoAtual() + "  (" + GetArquitetura() + " bits)");
}

void TSplashScreenOrvalis::UpdateIniciado() {
  SetLabelBox(kLabelLog, "");
  PosicionarLabelBox(kLabelLog, 23, 370, Largura() - 46, 20);
  AlignmentLabelBox(kLabelLog, taCenter);
  SetLabelBox(kLabelLog, "Por favor aguarde o reinicio do programa após a instalação da nova versão!");
}

}  // namespace WelcomeCard
