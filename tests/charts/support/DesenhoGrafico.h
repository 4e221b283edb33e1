#pragma once
// What the chart libraries' tests read of a loaded chart: the lines and texts one of its plot
// area's hooks draws (from the recording canvas), and its tool registration and resources
// checked against the chart libraries' table.

#include <functional>
#include <string>
#include <vector>

#include "charts/engine/clAreaGrafica.h"
#include "maininterface/basedll/inBaseDLL.h"

namespace testsupport {

// A line drawn from (x1, y1) to (x2, y2): a LineTo from the pen's position (set by MoveTo or the
// last LineTo), or a side of a Polyline.
struct TLinhaDesenhada {
  int x1, y1, x2, y2;
};

std::vector<TLinhaDesenhada> LinhasDesenhadas(TAreaGrafica& pArea, const std::function<void()>& pDesenho);
int TextosDesenhados(TAreaGrafica& pArea, const std::function<void()>& pDesenho);
// The pixel of axis point (axis pEixo, value pValor) on a radial or parallel chart (its OnX, OnY).
platform::TPoint PixelEixo(TAreaGrafica& pArea, int pEixo, double pValor);
// How many pixels of the picture have the colour.
int ContarPixels(const platform::TBitmap& pImagem, platform::TColor pCor);

// An axis over pMin .. pMax, without automatic ends.
TEixo EixoFixo(const std::string& pID, double pMin, double pMax);
// The series "Serie1" of group "F1" in the colour: its line of that width (drawn or not) and its
// marks of that kind and size.
TSerie SerieF1(platform::TColor pCor, TPenWidth pEspessura, bool pLinha, TMarcaStyle pMarca, int pTamanho);
// The item with these axes (these series) as its "Eixos" ("Series") record text.
TSetupItem ComEixos(TSetupItem pItem, const TVetorEixo& pEixos);
TSetupItem ComSerie(TSetupItem pItem, const TSerie& pSerie);

struct TRegistroGrafico {
  const char* ID;
  const char* Descricao;  // string 1100
  const char* Frances;    // string 2100
  const char* Ingles;     // string 3100
  int Eixos;
  TInfoTipo TipoEixos;
};
// The tool item (name, folder "Grafico", class, description, the default formatting, axes and one
// series without fitted curves, the icon row) and the library's icon and four strings.
void VerificarRegistro(const TSetupItem& pItem, const TBaseDLL& pCarregador, const TRegistroGrafico& pEsperado);

}  // namespace testsupport
