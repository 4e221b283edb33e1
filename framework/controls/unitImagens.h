#pragma once
// Drawing helpers shared by the tool bar, the charts, legends, edit boxes and box lists: brushes
// for fill styles, colour shifting, the charts' point markers, text fitted to a width, bitmaps
// with a key colour, greying, dotted lines, direction angles, translucent rectangles and a
// horizontal gradient. They keep no state and work in pixels of the target canvas, with
// $00BBGGRR colours. The routines named ...DC draw on the canvas as on a device context: the
// pen and brush they select are put back afterwards.

#include <string>
#include <vector>

#include "framework/tpGrafico.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

// A brush for a fill-style code: 0 solid in cor; 2 to 7 the hatch of that code, always in grey
// $808080; any other code (clear, 1, included) solid white.
platform::TBrush CriarPincel(int estilo, platform::TColor cor);

// Each of red, green and blue moved by delta and held to 0..255.
platform::TColor AjustarCor(platform::TColor cor, int delta);

// The marker centred on (x, y), half-size Round(size / 2) with the size taken from the first
// value of marca.Tamanho; nothing when marca.Plotar is off.
void DesenharMarcaDC(platform::TCanvas& dc, int x, int y, const TMarca& marca);
void DesenharMarca(platform::TCanvas& canvas, int x, int y, const TMarca& marca);
// The same marker at each centre, in order, with the pen and brush selected once (square markers
// go to the canvas in one call).
void DesenharMarcas(platform::TCanvas& canvas, const std::vector<platform::TPoint>& centros, const TMarca& marca);

// The text when it fits largura; else the filler when even the filler does not fit; else the
// first head + filler + tail of the text (head and tail grown in turn) at least as wide as
// largura. Widths are measured with the canvas's font; characters are code points.
std::string AbreviarTexto(platform::TCanvas& canvas, const std::string& texto,
                          const std::string& preenchimento, int largura);
// The text centred on (x, y), on a clear brush.
void EscreverTextoCentralizado(platform::TCanvas& canvas, int x, int y, const std::string& texto);
// The text abbreviated to x2 - x1 and centred between x1 and x2 on y.
void EscreverTextoAjustado(platform::TCanvas& canvas, const std::string& texto,
                           const std::string& preenchimento, int x1, int x2, int y);

// The bitmap drawn at (x, y) leaving the pixels of the key colour untouched.
void DesenharBitmapTransparente(platform::TCanvas& dc, const platform::TBitmap& bitmap,
                                platform::TColor corTransparente, int x, int y);

// Turns the pixels of the rectangle (right and bottom exclusive) that lie on the canvas grey:
// g = Round((299 R + 587 G + 114 B) / 1000). Pixel by pixel, for small areas such as icons.
void ConverterTonsCinza(platform::TCanvas& canvas, int x1, int y1, int x2, int y2);

// A line with the canvas's pen; dotted (tracejado) lines are only drawn horizontal or vertical,
// from the first point to the second, on the pixels whose coordinate along the line is even,
// so dotted lines of neighbouring controls line up.
void DesenharLinha(platform::TCanvas& canvas, int x1, int y1, int x2, int y2, bool tracejado);
void DesenharLinhaDC(platform::TCanvas& dc, int x1, int y1, int x2, int y2);
// A line with the pen's width (1 to 5), style and colour, which stay on the canvas.
void DesenharLinhaCaneta(platform::TCanvas& canvas, int x1, int y1, int x2, int y2,
                         const TCaneta& caneta);

// The direction from the first point to the second in [0, 2 pi), y growing downwards as on
// screen; 0 for identical points.
double CalcularAngulo(double x1, double y1, double x2, double y2);

// The rectangle covered with cor at opacity Round((1 - t) * 255): t = 0 opaque, 1 invisible.
void PreencherRetanguloTransparente(platform::TCanvas& canvas, double t, int x1, int y1, int x2,
                                    int y2, platform::TColor cor);
void PreencherRetanguloTransparenteDC(platform::TCanvas& dc, double t, int x1, int y1, int x2,
                                      int y2, platform::TColor cor);

// Columns x1 to x2 (both included) from cor1 to cor2: channel = c1 + (c2 - c1) * (m - x1) div
// (x2 - x1); a single column (x1 = x2) takes cor1; nothing when x2 < x1.
void PreencherGradienteHorizontal(platform::TCanvas& canvas, platform::TColor cor1,
                                  platform::TColor cor2, int x1, int y1, int x2, int y2);
