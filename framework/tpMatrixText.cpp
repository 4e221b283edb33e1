// The text forms of matrices and cubes: one element a line, rows between "{" and "}", the
// matrices of a cube between "{{" and "}}". These lines are part of stored formats.
#include <algorithm>

#include "framework/clRegional.h"
#include "framework/tpMatrix.h"

namespace {

const std::string kAbreLinha = "{";
const std::string kFechaLinha = "}";
const std::string kAbreMatriz = "{{";
const std::string kFechaMatriz = "}}";
const std::string kFechaCubo = "}}}";

void AppendRow(TVetorStr& lines, const TVetor& row) {
  lines.Append(kAbreLinha);
  for (double value : row) lines.Append(FloatToTexto(value));
  lines.Append(kFechaLinha);
}

void AppendRow(TVetorStr& lines, const TVetorStr& row) {
  lines.Append(kAbreLinha);
  lines.AppendAll(row);
  lines.Append(kFechaLinha);
}

template <class Matrix>
void AppendMatrix(TVetorStr& lines, const Matrix& matrix) {
  for (const auto& row : matrix) AppendRow(lines, row);
}

template <class Matrix>
TVetorStr MatrixLines(const Matrix& matrix) {
  TVetorStr lines;
  AppendMatrix(lines, matrix);
  return lines;
}

template <class Cube>
int CubeLineCount(const Cube& cube) {
  int count = 0;
  for (const auto& matrix : cube) {
    count += 2;
    for (const auto& row : matrix) count += 2 + row.Length();
  }
  return count;
}

template <class Cube>
void AppendCube(TVetorStr& lines, const Cube& cube) {
  for (const auto& matrix : cube) {
    lines.Append(kAbreMatriz);
    AppendMatrix(lines, matrix);
    lines.Append(kFechaMatriz);
  }
}

// A large chart's cube has millions of lines: its text is sized once rather than grown.
template <class Cube>
TVetorStr CubeLines(const Cube& cube) {
  TVetorStr lines;
  lines.Reserve(CubeLineCount(cube));
  AppendCube(lines, cube);
  return lines;
}

// The readers of string matrices work on line indexes. Each returns the index after what it
// read and never more than the line count, so text cut short is read once, up to its end.

int ReadRow(TVetorStr& row, const TVetorStr& lines, int start) {
  const int count = lines.Length();
  for (int i = std::max(start, 0); i < count; ++i) {
    const std::string& line = lines[i];
    if (line == kFechaLinha) return i + 1;
    if (line != kAbreLinha) row.Append(line);
  }
  return std::max(start, count);
}

// Reads items that each begin with an opener line (not examined) until a line equal to
// `closing`. The last line is never taken as the opener of a further item.
template <class Item, class ReadItem>
int ReadItems(TArray<Item>& items, const TVetorStr& lines, int start, const std::string& closing,
              ReadItem readItem) {
  const int count = lines.Length();
  if (start >= count) return start;
  int k = std::max(start, 0);
  while (true) {
    if (lines[k] == closing) return k + 1;
    Item item;
    k = readItem(item, lines, k + 1);
    items.Append(std::move(item));
    if (k >= count - 1) return std::min(k + 1, count);
  }
}

int ReadMatrix(TMatrizStr& matrix, const TVetorStr& lines, int start) {
  return ReadItems(matrix, lines, start, kFechaMatriz, ReadRow);
}

int ReadCube(TCuboStr& cube, const TVetorStr& lines, int start) {
  return ReadItems(cube, lines, start, kFechaCubo, ReadMatrix);
}

}  // namespace

void MatrizToVetorStr(TVetorStr& v, TMatriz pMatriz) { v = MatrixLines(pMatriz); }
void CuboToVetorStr(TVetorStr& v, TCubo pCubo) { v = CubeLines(pCubo); }
int LinhasDoCubo(const TCubo& pCubo) { return CubeLineCount(pCubo); }
void AcrescentarCubo(TVetorStr& v, const TCubo& pCubo) { AppendCube(v, pCubo); }
void MatrizStrToVetorStr(TVetorStr& v, TMatrizStr pMatriz) { v = MatrixLines(pMatriz); }
void CuboStrToVetorStr(TVetorStr& v, TCuboStr pCubo) { v = CubeLines(pCubo); }

// "{" starts a new current row, "}" appends a copy of the current row (which stays current, so
// a second "}" appends it again), any other line appends its number to the current row.
void VetorStrToMatriz(TMatriz& m, TVetorStr pLinhas) {
  TMatriz matrix;
  TVetor row;
  for (const std::string& line : pLinhas) {
    if (line == kAbreLinha) row = {};
    else if (line == kFechaLinha) matrix.Append(row.Clone());
    else row.Append(TextoToFloat(line));
  }
  m = std::move(matrix);
}

// As VetorStrToMatriz one level up: "{{" starts a new current matrix and "}}" appends a deep
// copy of it to the cube.
void VetorStrToCubo(TCubo& c, TVetorStr pLinhas) { LinhasToCubo(c, pLinhas, 0, pLinhas.Length()); }

// After "}}" the current matrix is the cube's last one, moved there: it is copied back only when
// the text goes on to add rows to it or appends it again, which a written cube never does, so a
// chart's matrix of a hundred thousand rows is not copied whole as it is read.
void LinhasToCubo(TCubo& c, const TVetorStr& pLinhas, int pInicio, int pFim) {
  TCubo cube;
  TMatriz matrix;
  TVetor row;
  bool matrixInCube = false;
  const auto lastMatrixCopy = [&cube] {
    TMatriz copy;
    CopiarMatriz(copy, cube[cube.Length() - 1]);
    return copy;
  };
  for (int i = std::max(pInicio, 0); i < std::min(pFim, pLinhas.Length()); ++i) {
    const std::string& line = pLinhas[i];
    if (line == kAbreMatriz) {
      matrix = {};
      matrixInCube = false;
    } else if (line == kFechaMatriz) {
      if (matrixInCube) {
        cube.Append(lastMatrixCopy());
      } else {
        cube.Append(std::move(matrix));
        matrix = {};
        matrixInCube = true;
      }
    } else if (line == kAbreLinha) {
      row = {};
    } else if (line == kFechaLinha) {
      if (matrixInCube) {
        matrix = lastMatrixCopy();
        matrixInCube = false;
      }
      matrix.Append(row.Clone());
    } else {
      row.Append(TextoToFloat(line));
    }
  }
  c = std::move(cube);
}

void VetorStrToMatrizStr(TMatrizStr& m, TVetorStr pLinhas) { ImportarMatrizStrDe(m, pLinhas, 0); }
void VetorStrToCuboStr(TCuboStr& c, TVetorStr pLinhas) { ImportarCuboStrDe(c, pLinhas, 0); }

int ImportarVetorStrDe(TVetorStr& v, TVetorStr pLinhas, int nInicio) {
  TVetorStr row;
  int next = ReadRow(row, pLinhas, nInicio);
  v = std::move(row);
  return next;
}

int ImportarMatrizStrDe(TMatrizStr& m, TVetorStr pLinhas, int nInicio) {
  TMatrizStr matrix;
  int next = ReadMatrix(matrix, pLinhas, nInicio);
  m = std::move(matrix);
  return next;
}

int ImportarCuboStrDe(TCuboStr& c, TVetorStr pLinhas, int nInicio) {
  TCuboStr cube;
  int next = ReadCube(cube, pLinhas, nInicio);
  c = std::move(cube);
  return next;
}
