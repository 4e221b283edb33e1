#pragma once
// TBar: the tool bar. A row, column or list of tools, each with an icon and a text, that the user
// clicks to select; it reports clicks by the bar's ID and the tool's ID. As a floating control it
// also serves as a pop-up menu shown at a point.
//
// Bars are usually filled from a definition in the string table of a resource library
// (AdicionarSetupDLL; the system's bars are in "DLLs\GlyphVault.DLL"). Definition n is:
//   n * 100                 the number of tools
//   n * 100 + i             "ID, width, height, bitmap name" of tool i (fields trimmed)
//   n * 1000 + L * 100 + i  the text of tool i in language L, optionally followed by "|" and
//                           the text shown while the tool is inactive
//
// The bar takes its own base events (mouse down and move, complement painting, before showing,
// activation, editing and the floating mouse leave); holders draw extra content through
// OnDesenharBar. Batches of changes run under Editando, and switching Editando off lays the bar
// out once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/clControleBaseFlutuante.h"

// How a bar arranges its tools (in this order): in columns filled top to bottom, in rows filled
// left to right, a list of icon-and-text rows indented by 6 pixels, a list of icon-and-text rows,
// a list of rows that the holder measures and draws.
enum class TOrientacao : std::uint8_t { Vertical, Horizontal, VerticalAlinhado, VerticalLista, VerticalEspecial };

class TBar : public TControleBaseFlutuante {
  ORV_CLASSE(TBar)

  // One tool.
  struct TFerramenta {
    std::string ID;
    std::string Texto;         // shown in the list arrangements, and the hint while active
    std::string TextoInativo;  // the hint while inactive
    std::int32_t x = 0, y = 0;  // top-left corner in the bar, set by the layout
    std::int32_t LarguraReal = 0, AlturaReal = 0;          // the size asked for
    std::int32_t LarguraPlotada = 0, AlturaPlotada = 0;    // the size laid out and drawn
    // 1 the icon at the top-left corner, 2 stretched to the tool, 3 centred with the key colour;
    // any other value draws no icon.
    std::int32_t PosIcone = 0;
    std::unique_ptr<platform::TBitmap> Icone;  // owned; null until an icon is added
    bool Ativo = false;
    bool Oculto = false;
    bool Bordas = false;  // stored; the drawing does not look at it
    bool Erro = false;
    bool PermitirDesselecionar = false;
    bool Selecionada = false;
    bool Selecionavel = false;
    platform::TColor CorBorda = 0;   // frame of the highlight
    platform::TColor CorInterna = 0; // fill of the highlight
  };

  struct TSetup {
    TOrientacao Orientacao = TOrientacao::Vertical;
    std::int32_t Recuo = 0;  // x of the call line
    std::int32_t MaxDimensaoX = 0, MaxDimensaoY = 0;  // -1 for no limit
    bool LinhaChamada = false;
    bool PermitirSelecao = false;
    bool Multiplicidade = false;
    bool PermitirDrag = false;
    bool AutoTamanhoX = false;
    bool AutoTamanhoY = false;
    bool Ilimitada = false;
    platform::TColor CorTexto = 0;
  };

  using EOnBeforeSelecionarItem = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnAfterSelecionarItem = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnDesenharItemEspecial = TEvento<void(int nItem)>;
  using EOnCalcularLarguraItemEspecial = TEvento<int(int nItem)>;
  using EOnDesenharBar = TEvento<void()>;

  // The bar is shown when construction ends.
  TBar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TBar() override;

  // Published as OnBeforeSelecionarItem, ... without the "f".
  EOnBeforeSelecionarItem fOnBeforeSelecionarItem;
  EOnAfterSelecionarItem fOnAfterSelecionarItem;
  EOnDesenharItemEspecial fOnDesenharItemEspecial;
  EOnCalcularLarguraItemEspecial fOnCalcularLarguraItemEspecial;
  EOnDesenharBar fOnDesenharBar;

  TSetup Setup;
  int ItemSelecionado = -1;  // the tool under the mouse, -1 for none

  // Sets the language and, for a bar filled from a definition, reloads the tool texts.
  void SetaIdioma(int nIdioma);
  // Fills the bar from definition nModulo of the resource library pArquivo. A bitmap that the
  // library lacks raises EResNotFound; the tools added before it stay and are laid out.
  void AdicionarSetupDLL(const std::string& pArquivo, int nModulo);
  // Reloads the texts of the current definition in the current language.
  void ModificarSetupDLL();

  // Tools by ID: the first tool with exactly that ID; an ID not in the bar is ignored.
  void AdicionarFerramenta(const std::string& pIDFerramenta, const std::string& pTexto, int pLargura, int pAltura);
  void ModificarFerramenta(const std::string& pIDFerramenta, const std::string& pTexto);
  void AdicionarIcone(const std::string& pIDFerramenta, const platform::TBitmap& pIcone);
  // The bitmap resource pIDIcone of the library (letter case ignored); EResNotFound when missing.
  void AdicionarIcone(const std::string& pIDItem, const std::string& pIDIcone, platform::LibraryHandle handleDLL);
  void AdicionarTextoInativo(const std::string& pIDFerramenta, const std::string& pTexto);
  void AtivarFerramenta(const std::string& pIDFerramenta, bool pAtivo);
  void OcultarFerramenta(const std::string& pIDFerramenta, bool pOculto);
  void MarcarErroFerramenta(const std::string& pIDFerramenta, bool pErro);
  void SelecionavelFerramenta(const std::string& pIDFerramenta, bool pSelecionavel);
  void PermitirDesselecionar(const std::string& pIDFerramenta, bool pPermitirDesselecionar);
  void ConfigurarFerramenta(const std::string& pIDFerramenta, int pPosIcone, bool pBordas,
                            platform::TColor pCorBorda, platform::TColor pCorInterna);

  void LimparConteudo();
  int ContaFerramentasVisiveis() const;
  // Whether the tool with that ID is shown and whether it is enabled; false for an unknown ID.
  bool IsFerramentaVisivel(const std::string& pIDFerramenta) const;
  bool IsFerramentaAtiva(const std::string& pIDFerramenta) const;
  bool IsFerramentaSelecionada(const std::string& pIDFerramenta) const;

  // Raises OnBeforeSelecionarItem, selects when the bar and the tool allow it (a second click
  // deselects only a tool that permits it), raises OnAfterSelecionarItem and, with PermitirDrag,
  // starts dragging. With pValor the selection becomes pValor, and nothing happens when it
  // already is. Indexes outside the tools are ignored.
  void SelecionarFerramenta(const std::string& pIDFerramenta);
  void SelecionarFerramenta(int pnFerramenta);
  void SelecionarFerramenta(const std::string& pIDFerramenta, bool pValor);
  void SelecionarFerramenta(int pnFerramenta, bool pValor);
  void DeSelecionar();
  void LimparItemNoMouse();

  // Automatic size on an axis with a maximum (-1: none); nothing when the maximum is unchanged.
  void TamanhoX(bool pAutomatico, int pMaxDimensaoX);
  void TamanhoY(bool pAutomatico, int pMaxDimensaoY);
  void ConfigurarArranjo(TOrientacao pOrientacao, bool pIlimitada);
  void ConfigurarLinhaChamada(bool pLinhaChamada, int pRecuo);
  int GetLarguraMax() const;
  int GetAlturaMax() const;

  // Shows the bar at (pPosX, pPosY) kept 5 pixels inside the limits (the minimum wins when the
  // space is too small); ClickFlutuante hides a showing bar, else shows it so.
  void Exibir(int pPosX, int pPosY, int pMinX, int pMaxX, int pMinY, int pMaxY);
  void ClickFlutuante(int pPosX, int pPosY, int pMinX, int pMaxX, int pMinY, int pMaxY);
  void RePintarPaineisInternos();

  // Properties.
  const std::string& ID() const { return fID; }
  void SetID(const std::string& pValor) { fID = pValor; }
  bool PermitirSelecao() const { return Setup.PermitirSelecao; }
  void SetPermitirSelecao(bool pValor) { Setup.PermitirSelecao = pValor; }
  bool Multiplicidade() const { return Setup.Multiplicidade; }
  void SetMultiplicidade(bool pValor) { Setup.Multiplicidade = pValor; }
  bool PermitirDrag() const { return Setup.PermitirDrag; }
  void SetPermitirDrag(bool pValor);
  platform::TColor LinhaCentral_Cor() const { return fLinhaCentral_Cor; }
  void SetLinhaCentral_Cor(platform::TColor pValor);
  bool LinhaCentral_Solida() const { return fLinhaCentral_Solida; }
  void SetLinhaCentral_Solida(bool pValor);

 protected:
  // The index of the first tool with exactly that ID, -1 when none.
  int ProcurarFerramenta(const std::string& pID) const;

  std::vector<TFerramenta> Ferramentas;

 private:
  // Reads the tool count of the current definition; a missing or non-numeric count is 0.
  int ContagemDefinicao() const;
  // Field nCampo of tool i's text in the current language, split at "|".
  std::string TextoDefinicao(int i, int nCampo) const;
  // The tool with that ID, null when none.
  TFerramenta* Localizar(const std::string& pID);
  bool IndiceValido(int n) const { return n >= 0 && n < int(Ferramentas.size()); }
  void Selecionar(int n, std::optional<bool> pValor);
  void AtualizarTela() { ReDesenhar(); }

  // Layout (clBarArranjo.cpp).
  void Arranjar();
  int LarguraComum() const;
  void ArranjarEmGrade(bool emLinhas);
  void ArranjarEmLista(int x);
  void AjustarTamanho();
  int ItemNaPosicao(int X, int Y) const;

  // Drawing (clBarDesenho.cpp).
  void DesenharBar();
  void DesenharItemDestacado(int i);
  void DesenharItem(int i);
  void DesenharIconeTile(const TFerramenta& f);
  void DesenharLinhaLista(const TFerramenta& f);
  void DesenharErro(const TFerramenta& f);
  void DesenharLinhaChamada();

  // Handlers of the bar's own events.
  void MouseDown(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
  void MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
  void MouseSaiu();
  void BarAtivada(bool pValor);
  void EditandoMudou(bool pValor);
  bool AceitaMouse() const { return Ativado() && !Travado(); }

  std::string fID;
  platform::TColor fLinhaCentral_Cor = 0;
  bool fLinhaCentral_Solida = false;
};
