#pragma once
// TBarraAbas: the tab bar. A strip of tabs along the top, the right side or the bottom of the
// control; each tab holds one page (a control of the client's, reached through a TControleGeral
// holder that the bar owns) which fills the rest of the area while its tab is selected. A tab may
// carry small clickable icons, a red error mark and a control bar (a small control of the
// client's shown in the strip while its tab is selected).
//
// The bar is a TControleBase customised through its events. Its code by job: operations and
// selection (clBarraAbas.cpp), layout (clBarraAbasLayout.cpp), drawing (clBarraAbasDesenho.cpp).
// The bar never frees the pages or control bars: the clients own them.

#include <memory>
#include <string>
#include <vector>

#include "bars/contracts/tpBarraAbas.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleGeral.h"
#include "platform/Bitmap.h"

namespace TabStrip {

class TBarraAbas : public TControleBase {
  ORV_CLASSE(TBarraAbas)

  // The caption of a tab and its rectangle.
  struct TTexto {
    int Xi = 0, Xf = 0, Yi = 0, Yf = 0;
    std::string Texto;
  };
  // An icon of a tab: drawn with IconeAtivo while Ativo (and then clickable), else IconeInativo.
  struct TIconeControle {
    std::string ID;
    int Xi = 0, Xf = 0, Yi = 0, Yf = 0;
    bool Ativo = true;
    bool Visivel = true;
    std::unique_ptr<platform::TBitmap> IconeAtivo;    // the bar's own copies
    std::unique_ptr<platform::TBitmap> IconeInativo;
  };
  // One tab. Its rectangle is -1 on every side while the tab is hidden.
  struct TAba {
    std::string ID;
    int Xi = -1, Xf = -1, Yi = -1, Yf = -1;
    bool Exibida = true;
    bool Ativa = true;
    bool BarVisivel = false;
    bool Erro = false;
    bool Selecionada = false;
    std::unique_ptr<TControleGeral> Controle;  // the holder of the page; the page is the client's
    TControleBase* Bar = nullptr;              // the client's control bar; not owned
    TTexto Texto;
    std::vector<TIconeControle> Icones;
  };

  using EOnAbaBeforeSelecionar = TEvento<void(const std::string& pID)>;
  using EOnAbaSelecionada = TEvento<void(const std::string& pID)>;
  using EOnIconeClicado = TEvento<void(const std::string& pID, const std::string& pIDIcone)>;

  EOnAbaBeforeSelecionar fOnAbaBeforeSelecionar;
  EOnAbaSelecionada fOnAbaSelecionada;
  EOnIconeClicado fOnIconeClicado;

  TBarraAbas(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TBarraAbas() override;

  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);

  // Tabs, found by ID (exact, first match). An ID that is not there is reported as a
  // programming error and the operation does nothing more.
  void AdicionarAba(const std::string& pID, const std::string& pTexto, void* pControle, TCampoTipo pTipo);
  void AdicionarBarraControle(const std::string& pID, TControleBase* pControle, bool pVisivel);
  void ExibirBarraControle(const std::string& pID, bool pValor);
  // Removes the tab without choosing another or laying out again.
  void RemoverItem(const std::string& pID);
  // Removes the tab and selects the one that took its place (or the new last one).
  void RemoverAba(const std::string& pID);
  void AdicionarIcone(const std::string& pID, const std::string& pIDIcone, const platform::TBitmap* pIconeAtivo,
                      const platform::TBitmap* pIconeInativo);
  void ConfigurarIcone(const std::string& pID, const std::string& pIDIcone, bool pAtivo);
  void RemoverIcone(const std::string& pID, const std::string& pIDIcone);
  // Selects tab pnAba when it is active (nothing outside the tabs).
  void SelecionarAba(int pnAba);
  void SelecionarAba(const std::string& pID);
  void AtivarAba(const std::string& pID, bool pValor);
  void ExibirAba(const std::string& pID, bool pValor);
  void MarcarAbaErro(const std::string& pID, bool pValor);
  void ModificarAba(const std::string& pID, const std::string& pTexto);
  void SelecionarFirstAbaValida();
  void AtivarAbas(bool pValor, bool pIncluirSelecionada);
  void LimparAbas();

  bool IsAbaExibida(const std::string& pID) const;
  int GetNumeroAbas() const { return int(Abas.size()); }
  std::string GetAbaAtualID() const;
  std::string GetAbaID(int pnItem) const;  // "" outside the tabs
  int GetAbaAtualLargura() const;          // -1 when no tab is selected
  int GetAbaAtualAltura() const;
  int ProcurarItem(const std::string& pID, bool AvisarErro) const;
  int ProcurarIcone(const std::string& pID, const std::string& pIDIcone, bool AvisarErro) const;

  // Properties.
  bool SelecionarAbaCriada() const { return fSelecionarAbaCriada; }
  void SetSelecionarAbaCriada(bool pValor) { fSelecionarAbaCriada = pValor; }
  TExibirBarraAbas ExibirBarraAbas() const { return fExibirBarraAbas; }
  void SetExibirBarraAbas(TExibirBarraAbas pValor);
  TEstiloAbas EstiloAbas() const { return fEstiloAbas; }
  void SetEstiloAbas(TEstiloAbas pValor);
  platform::TColor CorBarra() const { return fCorBarra; }
  void SetCorBarra(platform::TColor pValor);
  platform::TColor CorAbaSelecionada() const { return fCorAbaSelecionada; }
  void SetCorAbaSelecionada(platform::TColor pValor) { MudarCor(fCorAbaSelecionada, pValor); }
  platform::TColor CorAbaDesselecionada() const { return fCorAbaDesselecionada; }
  void SetCorAbaDesselecionada(platform::TColor pValor) { MudarCor(fCorAbaDesselecionada, pValor); }
  platform::TColor CorFonteAbaSelecionada() const { return fCorFonteAbaSelecionada; }
  void SetCorFonteAbaSelecionada(platform::TColor pValor) { MudarCor(fCorFonteAbaSelecionada, pValor); }
  platform::TColor CorFonteAbaDesselecionada() const { return fCorFonteAbaDesselecionada; }
  void SetCorFonteAbaDesselecionada(platform::TColor pValor) { MudarCor(fCorFonteAbaDesselecionada, pValor); }
  platform::TColor CorFonteAbaInativa() const { return fCorFonteAbaInativa; }
  void SetCorFonteAbaInativa(platform::TColor pValor) { MudarCor(fCorFonteAbaInativa, pValor); }
  platform::TColor CorBordaInterna() const { return fCorBordaInterna; }
  void SetCorBordaInterna(platform::TColor pValor) { MudarCor(fCorBordaInterna, pValor); }
  platform::TColor CorBordaExterna() const { return fCorBordaExterna; }
  void SetCorBordaExterna(platform::TColor pValor) { MudarCor(fCorBordaExterna, pValor); }
  platform::TColor CorLinhaEsquerda() const { return fCorLinhaEsquerda; }
  void SetCorLinhaEsquerda(platform::TColor pValor) { MudarCor(fCorLinhaEsquerda, pValor); }
  platform::TColor CorLinhaSuperior() const { return fCorLinhaSuperior; }
  void SetCorLinhaSuperior(platform::TColor pValor) { MudarCor(fCorLinhaSuperior, pValor); }
  int GapInicial() const { return fGapInicial; }
  void SetGapInicial(int pValor);
  int AlturaBarra() const { return fAlturaBarra; }
  void SetAlturaBarra(int pValor);

 private:
  bool Superior() const { return fEstiloAbas <= eListaSuperior; }
  bool Direita() const { return fEstiloAbas == eAbasDireita || fEstiloAbas == eListaDireita; }
  bool Inferior() const { return fEstiloAbas >= eAbasInferior; }

  // Layout (clBarraAbasLayout.cpp).
  void Organizar();
  void OrganizarAba(TAba& aba, int& pos);
  void OrganizarAbaAvancando(TAba& aba, int& pos);
  void OrganizarAbaInferior(TAba& aba, int& x);
  void PosicionarConteudo(TAba& aba);
  void PosicionarBarraControle(TAba& aba);
  int LarguraTextoAba(const std::string& pTexto);
  int AlturaTextoAba(const std::string& pTexto);

  // Drawing (clBarraAbasDesenho.cpp).
  void Desenhar();
  void DesenharFaixa();
  void DesenharAbaSelecionada(const TAba& aba);
  void DesenharAbaDesselecionada(int n);
  void DesenharIcones(const TAba& aba);
  void DesenharTexto(const TAba& aba);
  void DesenharErro(const TAba& aba);
  void Linha(int x1, int y1, int x2, int y2);

  // The base control's events.
  void MouseDown(int X, int Y);
  void CoresModificadas();
  void BeforeMostrar();
  void EditandoMudado(bool pValor);
  void TravarConteudo(bool pValor);

  void MudarCor(platform::TColor& pCor, platform::TColor pValor);
  void LiberarAba(std::size_t n);

  std::vector<TAba> Abas;  // in creation order
  int PosControle = 0;       // the edge of the page area next to the strip
  int AlturaBarraAtual = 0;  // the thickness of the strip now shown (0: none)
  bool fSelecionarAbaCriada = true;
  TExibirBarraAbas fExibirBarraAbas = exbAuto;
  TEstiloAbas fEstiloAbas = eAbasSuperior;
  platform::TColor fCorBarra = 0xFFFFFF;
  platform::TColor fCorAbaSelecionada = 0xFFFFFF;
  platform::TColor fCorAbaDesselecionada = 0xFFFFFF;
  platform::TColor fCorFonteAbaInativa = 0x808080;
  platform::TColor fCorFonteAbaSelecionada = 0x000000;
  platform::TColor fCorFonteAbaDesselecionada = 0x000000;
  platform::TColor fCorBordaInterna = 0xFFFFFF;
  platform::TColor fCorBordaExterna = 0x000000;
  platform::TColor fCorLinhaEsquerda = 0xFFFFFF;
  platform::TColor fCorLinhaSuperior = 0xFFFFFF;
  int fAlturaBarra = 20;
  int fGapInicial = 12;
};

}  // namespace TabStrip
