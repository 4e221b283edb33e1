#pragma once
// TMegaTMemo: a memo that paints its own colours. Whole lines (line marks), words (word marks)
// and sections between two texts (limits marks) get colours of their own, the caret's line is
// highlighted and a locked memo is shaded; hints can be generated per line; and with block
// marking on, the memo watches the keys that can make or break a block header (a line marked by
// the opening and closing block marks) and reports them through its events, so that a block
// model can keep up with the text. Cut and paste are refused (they would change many lines past
// the key events), and typing over a selection does nothing.
//
// The memo lays its text out as the original edit control does (platform/MemoWindow.h): lines
// from the top-left corner of the text area, AlturaLinha pixels apart.

#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "platform/Bitmap.h"
#include "platform/HintWindowClass.h"
#include "platform/StdCtrls.h"

class TMegaTMemo : public platform::TMemo {
 public:
  // How a line mark matches a line (case-sensitive): it begins with TextoI, ends with TextoI,
  // begins with TextoI and ends with TextoF, or holds TextoI before its first TextoF.
  enum TTipoMarca { tmInicio, tmFim, tmExtremos, tmInternos };
  // How a word mark matches: emGeral ignores letter case, emEspecifico does not.
  enum TEstiloMarca { emGeral, emEspecifico };

  struct TMarcaLinha {
    std::string ID, TextoI, TextoF;
    platform::TColor Cor = platform::clBlack;
    TTipoMarca Tipo = tmInicio;
  };
  struct TMarcaPalavra {
    std::string ID, Texto;
    platform::TColor Cor = platform::clBlack;
    TEstiloMarca Tipo = emGeral;
  };
  // A section from TextoI to TextoF.
  struct TMarcaLimites {
    std::string ID, TextoI, TextoF;
    platform::TColor Cor = platform::clBlack;
  };
  struct TMarcaBloco {
    std::string MarcaI, MarcaF;
  };
  struct TDados {
    std::vector<TMarcaLinha> MarcasLinha;
    std::vector<TMarcaPalavra> MarcasPalavra;
    std::vector<TMarcaLimites> MarcasLimites;
    TMarcaBloco MarcaBloco;
  };
  // The state of painting and of the key in progress.
  struct TDadosTemp {
    int PosX = 0, PosY = 0;  // where the next piece of text is drawn
    int NumMarcaAtiva = -1;  // the limits mark of the open section
    bool AfetaBlocos = false;     // the key can change a block header
    bool TeclaBloqueada = false;  // text was selected when the key went down
    bool PlotandoSecao = false;   // a section is open
    platform::TFont FonteEmUso;   // the font of the text being drawn
  };
  struct TSetup {
    int MargemMemoEsquerda = 0, MargemMemoSuperior = 0;  // where the text area's lines start
    bool UsarCores = false, UsarBlocos = false, UsarAjuda = false;
    platform::TFont FontePadrao;
  };

  using EOnTextoModificado = TEvento<void()>;
  using EOnProcessaMudancaTexto = TEvento<void(int LinhaEditada, int PLinha, int PColuna)>;
  using EOnEnterPressionado = TEvento<void(const std::string& Linha, int LinhaEditada, int ColunaEditada)>;
  using EOnEditarFimDoTexto = TEvento<void()>;
  using EOnGeraHint = TEvento<std::string(int nLinha)>;
  using EOnScrollTexto = TEvento<void()>;
  using EOnGotFocus = TEvento<void()>;

  // A memo owned by AOwner in pParente at that rectangle: no word wrap, both scroll bars, no
  // border, "Courier New" 10 black, colours, hints and block marking off.
  TMegaTMemo(platform::TComponent* AOwner, platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
             int pAltura);
  ~TMegaTMemo() override;

  // The events. OnTextoModificado: a key other than an arrow went down. OnEnterPressionado:
  // Enter, with the caret's line text and position before the key (block marking on).
  // OnEditarFimDoTexto: a key on the empty line after the last (block marking on).
  // OnProcessaMudancaTexto: after Enter (the line before the caret, the caret's line, 0) or after
  // a key that can change a block header (the caret's line twice and its column).
  // OnGeraHint: the hint of a line. OnScrollTexto: the text scrolled.
  EOnTextoModificado fOnTextoModificado;
  EOnProcessaMudancaTexto fOnProcessaMudancaTexto;
  EOnEnterPressionado fOnEnterPressionado;
  EOnEditarFimDoTexto fOnEditarFimDoTexto;
  EOnGeraHint fOnGeraHint;
  EOnScrollTexto fOnScrollTexto;
  EOnGotFocus fOnGotFocus;

  // The height of a line and the width of "A", in pixels.
  int AlturaLinha = 0;
  int LarguraColuna = 0;

  // Moves the memo; the width and height change only when not negative.
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);
  void ConfiguraFonte(const std::string& pNome, int pTamanho, platform::TColor pCor);
  void ConfiguraSetupCores(bool pUsarCores);
  void ConfiguraSetupAjuda(bool pUsarAjuda);
  void ConfiguraMarcaBlocos(bool pUsarBlocos, const std::string& pMarcaI, const std::string& pMarcaF);
  void AddMarcaLinha(const std::string& pID, const std::string& pTexto, platform::TColor pCor, TTipoMarca pTipoMarca);
  void AddMarcaLinha(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                     platform::TColor pCor, TTipoMarca pTipoMarca);
  void AddMarcaPalavra(const std::string& pID, const std::string& pTexto, platform::TColor pCor,
                       TEstiloMarca pEstiloMarca);
  void AddMarcaLimites(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                       platform::TColor pCor);
  // Hints on or off, shown in windows of that class (null: the platform's own hints).
  void AddAjudaEspecial(bool pUsarAjuda, platform::THintWindowClass pHintEspecial);
  // Covers the whole memo with CorSombra at opacity Round((1 - Alfa) * 255); the rectangle
  // arguments take no part.
  void Sombrear(double Alfa, int xi, int yi, int xf, int yf, platform::TColor CorSombra);

  // A text's extent in the memo's font.
  int TextWidth(const std::string& pValor);
  int TextHeight(const std::string& pValor);
  // The scroll bar's size when the memo shows it, else 0.
  int GetVerticalScrollBarWidth() const;
  int GetHorizontalScrollBarHeight() const;
  // Where the text area's lines start.
  int GetMargemEsquerda() const;
  int GetMargemSuperior() const;
  int GetPrimeiraLinhaVisivel() const;
  int GetUltimaLinhaVisivel() const;
  int GetNumColunasVisivel() const;
  int GetLinhaCursor() const;
  int GetColunaCursor() const;
  // Scrolls nLinha lines down and nColuna columns (widths of "A") right from where the view is.
  void PosicionaScroll(int nLinha, int nColuna);
  // The caret at that line and column, scrolled into view.
  void PosicionaCursor(int nLinha, int nColuna);

  bool Travado() const { return fTravado; }
  // Locking keeps the enabled state and the scroll bars, disables the memo, removes its scroll
  // bars and shades it; unlocking gives them back.
  void SetTravado(bool pValor);
  bool OcultarCaret() const { return fOcultarCaret; }
  void SetOcultarCaret(bool pValor);
  bool PermiteSelecao() const { return fPermiteSelecao; }
  void SetPermiteSelecao(bool pValor);
  platform::TColor CorHighLight() const { return fCorHighLight; }
  void SetCorHighLight(platform::TColor pValor);
  platform::TColor CorFundoTexto() const { return fCorFundoTexto; }
  void SetCorFundoTexto(platform::TColor pValor);
  platform::TColor CorBorda() const { return fCorBorda; }
  void SetCorBorda(platform::TColor pValor);

  const TDados& Marcas() const { return Dados; }

 protected:
  void KeyDown(std::uint16_t& key, platform::TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void KeyUp(std::uint16_t& key, platform::TShiftState shift) override;
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void MouseMove(platform::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Click() override;
  void DoEnter() override;
  void WMTimer(int id) override;

 private:
  // Painting (clMegaTMemoPintura.cpp).
  void PintarCores(platform::TCanvas& cv);
  void PintarLinha(platform::TCanvas& cv, const std::string& linha);
  const TMarcaLinha* MarcaDaLinha(const std::string& linha) const;
  void Escrever(platform::TCanvas& cv, const std::string& texto);
  void Repintar();
  void RepintarSemSelecao();
  void AplicarPintura();

  // Hints in a window of the client's class.
  void AgendarHint();
  void MostrarHintEspecial();
  void OcultarHintEspecial();
  bool UsaHintEspecial() const { return Setup.UsarAjuda && HintEspecial != nullptr; }

  bool TemSelecao() const { return SelLength() > 0; }
  std::string LinhaDoCursor() const;

  std::unique_ptr<platform::TBitmap> imgBuffer;  // measures texts in the memo's font
  platform::TCanvas* cvPintura = nullptr;        // the text area's canvas while painting
  TDados Dados;
  TDadosTemp DadosTemp;
  TSetup Setup;
  platform::THintWindowClass HintOriginal = nullptr;  // the platform's own hints
  platform::THintWindowClass HintEspecial = nullptr;
  std::unique_ptr<platform::THintWindow> janelaHint;
  platform::TScrollStyle ScrollBarTemp = platform::ssBoth;
  bool AtivoTemp = true;
  bool fOcultarCaret = false;
  bool fTravado = false;
  bool fPermiteSelecao = false;
  platform::TColor fCorHighLight = 0x00DDDCF9;
  platform::TColor fCorFundoTexto = 0x00FFFFFF;
  platform::TColor fCorBorda = 0x00FFFFFF;
};

// TTransparentMemo: a borderless memo that paints no background, so that the window behind it
// (the start-up card's picture) shows through its text, also after it scrolls or its text
// changes. Placed with Parent and SetBounds like any memo.
class TTransparentMemo : public platform::TMemo {
 public:
  explicit TTransparentMemo(platform::TComponent* AOwner);
};
