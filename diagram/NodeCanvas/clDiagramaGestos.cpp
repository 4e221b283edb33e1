// The diagram's pointer and keyboard gestures: a left press on empty space draws a rubber-band
// frame, on an out port a link; a right press on a node moves it (with the marked nodes), on
// empty space with something marked shows the option bar; a click toggles marks; a drop from
// the palette places the active tool; the Delete key and the bar's "Deletar" delete the marks.
//
// Pointer events arrive in window coordinates and are turned into canvas points. While a
// release is processed (it may ask the user a question) no press or move starts anything.
#include <memory>

#include "diagram/NodeCanvas/clDiagrama.h"
#include "framework/controls/clBar.h"
#include "platform/Canvas.h"
#include "platform/ExtCtrls.h"

using namespace platform;

namespace NodeCanvas {

namespace {

constexpr const char* kArquivoBarras = "DLLs\\GlyphVault.DLL";
constexpr int kBarraOpcao = 14;  // one item, "Deletar"
constexpr int kTeclaDelete = 46;

}  // namespace

// The handlers of the base control's and the window image's events, bound once by the
// constructor.
void TDiagrama::LigarEventos() {
  fOnDesenharComplemento = [this] { Pintar(); };
  fOnDeslocadoVertical = [this](int) { AoDeslocar(); };
  fOnDeslocadoHorizontal = [this](int) { AoDeslocar(); };
  fOnTeclaMonitoradaPressionada = [this](int pVK_Key, bool pCtrl) { AoTeclar(pVK_Key, pCtrl); };
  fOnMouseDown = [this](platform::TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    Protegido([&] { AoPressionar(Button, X, Y); });
  };
  fOnMouseMove = [this](platform::TObject*, TShiftState, int X, int Y) { Protegido([&] { AoMover(X, Y); }); };
  fOnMouseUp = [this](platform::TObject*, TMouseButton, TShiftState, int X, int Y) { Protegido([&] { AoSoltar(X, Y); }); };
  fOnClick = [this] { Protegido([&] { AoClicar(); }); };
  // Hidden or left by the focus in the middle of a gesture: the gesture ends there.
  fOnOcultado = [this] { AbandonarGesto(); };
  fOnLostFocus = [this] { AbandonarGesto(); };
  imgMoldura->OnDragOver = [this](platform::TObject*, platform::TObject*, int, int, TDragState, bool& Accept) {
    Accept = Ativado() && !Travado();
  };
  imgMoldura->OnDragDrop = [this](platform::TObject*, platform::TObject*, int X, int Y) { AoSoltarArrasto(X, Y); };
}

void TDiagrama::CriarBarOpcao() {
  barOpcao_ = std::make_unique<TBar>(Janela(), 0, 0, 0, 0);
  TBar& bar = *barOpcao_;
  bar.SetEditando(true);
  bar.Ocultar();
  bar.ConfigurarArranjo(TOrientacao::VerticalLista, false);
  bar.Flutuante = true;
  bar.SetBordas(true);
  bar.SetMargem(1);
  bar.SetCorFundo(0xF5F5F5);
  bar.SetCorBorda(0x808080);
  bar.AdicionarSetupDLL(kArquivoBarras, kBarraOpcao);
  bar.fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDItem) {
    barOpcao_->Ocultar();
    if (pIDItem == "Deletar") DeletarItensMarcados();
  };
  bar.SetEditando(false);
  bar.Ocultar();
}

void TDiagrama::Protegido(const std::function<void()>& pHandler) {
  try {
    pHandler();
  } catch (...) {
    // No repaint here: the painting may be what failed.
    processandoMouseUp_ = false;
    AbandonarGesto(false);
    throw;
  }
}

void TDiagrama::AbandonarGesto(bool pRepintar) {
  const bool emGesto = DadosTemp.Acao != acNenhuma;
  DadosTemp.Acao = acNenhuma;
  if (emGesto) ApagarIluminacao();
  if (mouseConfinado_) LiberarMouse();
  if (emGesto && pRepintar) Repintar();
}

void TDiagrama::AoPressionar(TMouseButton Button, int X, int Y) {
  if (!PodeEditar() || !Ativado() || Travado() || processandoMouseUp_) return;
  TDadosTemp& g = DadosTemp;
  g.PontoOrigem = PontoCanvas(X, Y);
  if (Button == mbLeft) {
    g.CEntradaTemp = SelecionarControle(g.PontoOrigem);
    if (g.CEntradaTemp == -1) {
      g.Acao = acSelecionandoItens;
      g.PontoTemp = g.PontoOrigem;
    } else {
      g.NoSelecionadoOrigem = ProcurarNoSaida(g.CEntradaTemp, g.PontoOrigem.X, g.PontoOrigem.Y);
      // Away from the out ports: the click toggles the node's mark.
      if (g.NoSelecionadoOrigem == -1) return;
      PosicionarMouse(GetNoX(g.CEntradaTemp, g.NoSelecionadoOrigem), GetNoY(g.CEntradaTemp, g.NoSelecionadoOrigem));
      g.Acao = acTracandoLigacao;
      IluminarPortas();
    }
  } else if (Button == mbRight) {
    g.CEntradaTemp = SelecionarControle(g.PontoOrigem);
    if (g.CEntradaTemp == -1) {
      if (ExisteItemMarcado()) ExibirBarOpcao(X, Y);
      return;
    }
    const TControle& c = Dados.Controles[g.CEntradaTemp];
    g.PosicaoOriginal = {c.x, c.y};
    PosicionarMouse(c.x, c.y);
    g.Acao = acMovendoControle;
  } else {
    return;
  }
  if (g.Acao == acMovendoControle) LimitarMouseMovimento(g.CEntradaTemp);
  else LimitarMouseArea();
  Repintar();
}

// The ports that would accept a link from the chosen out port; the rules look the links up by
// their ends and ports, so the question costs the same for every port of every node.
void TDiagrama::IluminarPortas() {
  const int o = DadosTemp.CEntradaTemp, s = DadosTemp.NoSelecionadoOrigem;
  for (int k = 0; k < Dados.Controles.Length(); ++k) {
    TControle& c = Dados.Controles[k];
    c.NoSuperiorIluminado = LigacaoPermitida(o, k, s, 1);
    c.NoDireitoIluminado = LigacaoPermitida(o, k, s, 2);
    c.NoInferiorIluminado = LigacaoPermitida(o, k, s, 3);
    c.NoEsquerdoIluminado = LigacaoPermitida(o, k, s, 4);
  }
}

void TDiagrama::ApagarIluminacao() {
  for (TControle& c : Dados.Controles)
    c.NoSuperiorIluminado = c.NoDireitoIluminado = c.NoInferiorIluminado = c.NoEsquerdoIluminado = false;
}

void TDiagrama::AoMover(int X, int Y) {
  if (!Ativado() || Travado() || processandoMouseUp_) return;
  TDadosTemp& g = DadosTemp;
  const TPoint p = PontoCanvas(X, Y);
  switch (g.Acao) {
    case acMovendoControle: {
      if (!ControleValido(g.CEntradaTemp)) return;
      const int dx = p.X - Dados.Controles[g.CEntradaTemp].x, dy = p.Y - Dados.Controles[g.CEntradaTemp].y;
      for (int i = 0; i < Dados.Controles.Length(); ++i) {
        if (i != g.CEntradaTemp && !Dados.Controles[i].Marcado) continue;
        Dados.Controles[i].x += dx;
        Dados.Controles[i].y += dy;
      }
      RecalcularLigacoes();
      Repintar();
      break;
    }
    case acTracandoLigacao:
      AtualizarLinhaElastica(p);
      break;
    case acSelecionandoItens:
      AtualizarMolduraElastica(p);
      break;
    default:
      break;
  }
}

void TDiagrama::AoSoltar(int X, int Y) {
  // A release that edits nothing still ends the gesture: the pointer is never left confined.
  if (!PodeEditar() || !Ativado() || Travado()) {
    AbandonarGesto();
    return;
  }
  processandoMouseUp_ = true;
  TDadosTemp& g = DadosTemp;
  g.PontoDestino = PontoCanvas(X, Y);
  switch (g.Acao) {
    case acMovendoControle:
      if (ContaControlesMarcados() < 2) SoltarControle();
      else FinalizarMovimento();
      break;
    case acTracandoLigacao: {
      g.Acao = acNenhuma;
      PrepararCaneta();
      DesenharLigacaoTemporaria(g.CEntradaTemp, g.NoSelecionadoOrigem, g.PontoTemp.X, g.PontoTemp.Y);
      Tela()->Pen.SetMode(pmCopy);
      const int alvo = SelecionarControle(g.PontoDestino);
      if (alvo != -1) {
        g.NoSelecionadoDestino = ProcurarNoEntrada(alvo, g.PontoDestino.X, g.PontoDestino.Y);
        AdicionarLigacao(g.CEntradaTemp, alvo, g.NoSelecionadoOrigem, g.NoSelecionadoDestino);
      }
      ApagarIluminacao();
      break;
    }
    case acSelecionandoItens:
      PrepararCaneta();
      Tela()->Rectangle(JanelaX(g.PontoOrigem.X), JanelaY(g.PontoOrigem.Y), JanelaX(g.PontoTemp.X),
                        JanelaY(g.PontoTemp.Y));
      Tela()->Pen.SetMode(pmCopy);
      MarcarItensRetangulo(g.PontoOrigem, g.PontoDestino);
      break;
    default:
      break;
  }
  g.Acao = acNenhuma;
  LiberarMouse();
  processandoMouseUp_ = false;
  Repintar();
}

void TDiagrama::AoClicar() {
  if (!PodeEditar() || !Ativado() || Travado()) return;
  const TPoint p = DadosTemp.PontoOrigem;
  const int n = SelecionarControle(p);
  if (n != -1) {
    Dados.Controles[n].Marcado = !Dados.Controles[n].Marcado;
  } else if (const int l = SelecionarLigacao(p.X, p.Y); l != -1) {
    Dados.Ligacoes[l].Marcado = !Dados.Ligacoes[l].Marcado;
  } else {
    DesmarcarTodosItens();
  }
  Repintar();
}

void TDiagrama::AoSoltarArrasto(int X, int Y) {
  if (!PodeEditar() || !Ativado() || Travado()) return;
  if (DadosTemp.TipoControleSelecionado >= 0) {
    const TPoint p = PontoCanvas(X, Y);
    AdicionarControleNoPonto(p.X, p.Y);
  }
  imgMoldura->SetCursor(crDefault);
}

// The keyboard monitor reports keys also while the replacement question shows; its answer acts
// on nodes by number, so nothing is deleted meanwhile.
void TDiagrama::AoTeclar(int pVK_Key, bool pCtrl) {
  if (perguntando_) return;
  if (PodeEditar() && pVK_Key == kTeclaDelete && !pCtrl) DeletarItensMarcados();
}

void TDiagrama::AoDeslocar() {
  Repintar();
  ConfiguraAreaPlotagem();
}

void TDiagrama::ExibirBarOpcao(int X, int Y) {
  barOpcao_->Ocultar();
  barOpcao_->Exibir(X, Y, XUtil(), XUtil() + LarguraUtil(), YUtil(), YUtil() + AlturaUtil());
}

}  // namespace NodeCanvas
