#pragma once
// The drawing layer under every plot area. It knows nothing of axes or series: a subclass says
// through events how a data row becomes a pixel (OnGeraPonto, then OnX and OnY), where drawing
// is allowed (OnGetAllowableArea), and may draw points and lines itself (OnPlotarPonto,
// OnPlotarLinha). On that it offers pens, marks, plain and clipped lines, arrow heads, turned and
// placed texts, tick label texts and measures, and the geometric tests of clipping and hit
// testing. Everything is drawn on Tela in pixels of the control.

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/controls/clControleBase.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"

class TAreaGraficaBasica : public TControleBase {
 public:
  // With Admensional False the point is a data row; with True it holds fractions of each axis's
  // visible range.
  using EOnGeraPonto = TEvento<TVetor(TVetor P, bool Admensional)>;
  using EOnPixel = TEvento<int(TVetor pVetor)>;
  using EOnPlotarPonto = TEvento<bool(TVetor P, TMarca Marca, TCaneta pCaneta)>;  // True: handled
  using EOnPlotarLinha = TEvento<bool(TVetor P1, TVetor P2, TCaneta pLinha)>;    // True: handled
  using EOnGetAllowableArea = TEvento<platform::TRect()>;
  using EPixelsDosPontos = std::function<void(const TMatriz& pPontos, std::vector<platform::TPoint>& pPixels)>;

  TAreaGraficaBasica(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TAreaGraficaBasica() override;

  // Published as OnGeraPonto, OnX, OnY, OnPlotarPonto, OnPlotarLinha, OnGetAllowableArea.
  EOnGeraPonto fOnGeraPonto;
  EOnPixel fOnX;
  EOnPixel fOnY;
  EOnPlotarPonto fOnPlotarPonto;
  EOnPlotarLinha fOnPlotarLinha;
  EOnGetAllowableArea fOnGetAllowableArea;
  // A chart type that draws all the rows of a series in one go (true: drawn), asked by
  // PlotarPontos before OnPlotarPonto row by row: its rows' data is then read in one pass, not
  // between the drawing of one row and the next. Not published.
  std::function<bool(const TMatriz& pPontos, const TMarca& pMarca, const TCaneta& pCaneta)> fOnPlotarPontos;

  // Rows to draw and their pixels, mapped at the first need and then kept: a series whose line
  // and marks are both drawn maps its rows once. The rows must outlive it.
  class TLinhasMapeadas {
   public:
    TLinhasMapeadas(const TAreaGraficaBasica& pArea, const TMatriz& pLinhas) : fArea(pArea), fLinhas(pLinhas) {}
    const TMatriz& Linhas() const { return fLinhas; }
    const std::vector<platform::TPoint>& Pixels();

   private:
    const TAreaGraficaBasica& fArea;
    const TMatriz& fLinhas;
    std::vector<platform::TPoint> fPixels;
    bool fMapeadas = false;
  };

  // Pens and coordinates. A pen is width Espessura + 1, its style and colour; brush clear.
  void SetCaneta(const TCaneta& pCaneta);
  TCaneta GetCaneta() const;
  // Pixels of a data row (of an adimensional point); 0 without OnGeraPonto, OnX or OnY.
  int GetX(const TVetor& P) const;
  int GetY(const TVetor& P) const;
  int GetXAdimensional(const TVetor& P) const;
  int GetYAdimensional(const TVetor& P) const;
  int DescontarDeslocamentoHorizontal(int x) const;
  // OnGetAllowableArea, else the control's usable rectangle.
  platform::TRect GetAllowableArea() const;
  // Edges count as inside.
  static bool PontoDentroRetangulo(int x, int y, const platform::TRect& r);
  static bool PontoForaRetangulo(int x, int y, const platform::TRect& r);
  bool PontoNaArea(int x, int y) const;

  // Lines.
  void Linha(int x1, int y1, int x2, int y2);
  void LinhaCaneta(int x1, int y1, int x2, int y2, const TCaneta& pCaneta);
  void LinhaDados(const TVetor& P1, const TVetor& P2);
  void LinhaAdimensional(const TVetor& P1, const TVetor& P2);
  void LinhaAdimensionalCaneta(const TVetor& P1, const TVetor& P2, const TCaneta& pCaneta);
  void RetanguloAdimensional(const TVetor& P1, const TVetor& P2, const TCaneta& pCaneta, platform::TColor pCor);
  void PlotarLinha(const TVetor& P1, const TVetor& P2, const TCaneta& pCaneta);
  void PlotarPolilinha(const TMatriz& pontos, const TCaneta& pCaneta);
  void PlotarPolilinha(TLinhasMapeadas& pLinhas, const TCaneta& pCaneta);
  // The part of the segment inside r (edges inside) with the current pen; nothing when none is.
  void LinhaRecortada(int x1, int y1, int x2, int y2, const platform::TRect& r);
  void LinhaRecortadaArea(int x1, int y1, int x2, int y2);
  void PlotarLinhaDadosRecortada(const TVetor& P1, const TVetor& P2, const platform::TRect& r);
  void PlotarLinhaArea(const TVetor& P1, const TVetor& P2, const platform::TRect& r, const TCaneta& pCaneta);
  // The allowed rectangle is taken once per call.
  void PlotarPolilinhaArea(const TMatriz& pontos, const TCaneta& pCaneta);
  void PlotarPolilinhaArea(TLinhasMapeadas& pLinhas, const TCaneta& pCaneta);
  // The pixel (x, y) of every row, each row mapped once; (0, 0) without the mapping events.
  std::vector<platform::TPoint> PixelsDosPontos(const TMatriz& pontos) const;
  // The sides p[i] -> p[i - 1] of a polyline with the current pen, clipped to *pArea when given;
  // a side whose ends share a pixel draws nothing.
  void DesenharLados(const std::vector<platform::TPoint>& p, const platform::TRect* pArea);

  // Points and marks.
  void DesenharMarcaDados(const TVetor& P, const TMarca& pMarca);
  void PlotarPonto(const TVetor& P, const TMarca& pMarca, const TCaneta& pCaneta);
  void PlotarPontos(const TMatriz& pontos, const TMarca& pMarca, const TCaneta& pCaneta);
  void PlotarPontos(TLinhasMapeadas& pLinhas, const TMarca& pMarca, const TCaneta& pCaneta);
  void PlotarPontoArea(const TVetor& P, const platform::TRect& r, const TMarca& pMarca, const TCaneta& pCaneta);
  void PlotarPontosArea(const TMatriz& pontos, const TMarca& pMarca, const TCaneta& pCaneta);
  void PlotarPontosArea(TLinhasMapeadas& pLinhas, const TMarca& pMarca, const TCaneta& pCaneta);
  // Drawing limited to r until DesativarRecorte; callers pair the two.
  void AtivarRecorte(const platform::TRect& r);
  void DesativarRecorte();

  // Texts and measures; fonts are font texts applied with the control's font setter.
  int GetAlturaTexto(const std::string& pTexto, const TFonte& pFonte);
  int GetLarguraTexto(const std::string& pTexto, const TFonte& pFonte);
  // Decimals of tick labels for a step of order of magnitude e.
  static int GetCasasDecimais(int e);
  // The number of the last major tick (ticks 0 .. it); -1, no tick, for a step that is not
  // positive. At most kMaximoMarcas, so a vanishing step cannot stall the drawing.
  static int GetUltimaMarcaMaior(const TEixo& pEixo);
  static constexpr int kMaximoMarcas = 10000;
  static std::string GetTextoValorEixo(const TEixo& pEixo, int i);
  // The framework's number text with nDigitos decimals, except that a value beyond -1E10 takes
  // the exponent form as one beyond 1E10 does (nDigitos significant digits).
  static std::string TextoNumero(double v, int nDigitos);
  // The widest (tallest) tick label in the axis's label font; 0 without ticks.
  int GetLarguraValoresEixo(const TEixo& pEixo);
  int GetAlturaValoresEixo(const TEixo& pEixo);
  // The text with its top-left corner at (x, y), turned pAngulo degrees counter-clockwise.
  void TextoRotacionado(const std::string& pTexto, const TFonte& pFonte, int x, int y, int pAngulo);
  // The text parallel to the segment at pDistancia pixels from its middle (pDistancia not 0).
  void TextoSegmento(int x1, int y1, int x2, int y2, int pDistancia, const std::string& pTexto, const TFonte& pFonte);
  void TextoSegmentoAdimensional(const TVetor& P1, const TVetor& P2, int pDistancia, const std::string& pTexto,
                                 const TFonte& pFonte);
  // Horizontal text just beyond the end (x2, y2) of the radius from (x1, y1).
  void TextoRadial(int x1, int y1, int x2, int y2, const std::string& pTexto, const TFonte& pFonte);
  // The text wrapped at pLargura characters and centred on the data row, in the current font.
  void TextoMultilinha(const TVetor& P, const std::string& pTexto, int pLargura);

  // Arrow head and geometry. P1 and P2 of the arrow carry pixel x and y in elements 1 and 2;
  // the head sits at P2 pointing away from P1 (pComprimento > 0) or back (< 0).
  void DesenharPontaSeta(const TVetor& P1, const TVetor& P2, double pComprimento, double pLargura, bool pCheia);
  // The line through A and B (x, y in elements 0 and 1): y = m x + c; m = 1e100 when vertical.
  static void RetaPorDoisPontos(const TVetor& A, const TVetor& B, double& m, double& c);
  static bool PontoNaCaixa(const TVetor& P, const TVetor& A, const TVetor& B);
  static bool SegmentosSeCruzam(const TVetor& A1, const TVetor& A2, const TVetor& B1, const TVetor& B2);
  static double DistanciaPontoReta(double px, double py, double x1, double y1, double x2, double y2);
  static double DistanciaPontoLinha(double px, double py, double x1, double y1, double x2, double y2);
  static bool PontoNaCaixaSegmento(double px, double py, double x1, double y1, double x2, double y2);

 protected:
  bool AreaLimitada = false;  // subclasses choose the clipped drawing routines with it
  // A subclass whose OnGeraPonto is its own routine may hand the same routine writing into a
  // vector it keeps, with the type of what it put in OnGeraPonto: while OnGeraPonto still holds
  // that, PixelsDosPontos maps many rows without a new vector for each.
  std::function<void(const TVetor& P, TVetor& pDestino)> fGerarPontoEm;
  const std::type_info* fTipoGeraPontoProprio = nullptr;
  // A subclass may map many rows to pixels in one pass, writing the pixel of each row into
  // pPixels (sized to the rows): what OnX and OnY give for OnGeraPonto's point of the row, without
  // two event calls per row. PixelsDosPontos asks it while OnGeraPonto, OnX and OnY all still hold
  // what the subclass put there (whose types are kept here); a client that replaced one of them
  // is asked row by row.
  EPixelsDosPontos fPixelsDosPontos;
  const std::type_info* fTipoOnXProprio = nullptr;
  const std::type_info* fTipoOnYProprio = nullptr;

 private:
  // The marks at the pixels (inside pArea when given), none twice in a row on one pixel.
  void DesenharMarcas(const std::vector<platform::TPoint>& pPixels, const platform::TRect* pArea,
                      const TMarca& pMarca);
  int Pixel(const EOnPixel& evento, const TVetor& P, bool pAdimensional) const;
  // The largest width or height of the axis's tick labels in its label font.
  int MedirValoresEixo(const TEixo& pEixo, int (platform::TCanvas::*pMedida)(const std::string&));
  bool ClipRgnAllowable = false;  // a clip rectangle is selected
};
