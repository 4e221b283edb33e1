/*
 * Writes a picture to disk in the format its file name asks for. SalvarImagemComo gets a name from
 * the save dialog and passes it to SalvarImagem, which picks one of the three format writers; PNG
 * and JPEG go through a local image object that the graphic is assigned to.
 */
#include "framework/unitImagensFile.h"

#include <algorithm>
#include <cctype>

#include "framework/unitJanelas.h"
#include "platform/Paths.h"

namespace {

// The extension of the file name with its dot, in lower case.
std::string ExtensaoMinuscula(const std::string& pArquivo) {
  // The folder part is dropped first, so the dot in "/v1.2/grafico" is not taken for the start of
  // an extension.
  std::string nome = platform::ExtractFileName(pArquivo);
  std::size_t ponto = nome.rfind('.');
  std::string extensao = ponto == std::string::npos ? std::string() : nome.substr(ponto);
  std::transform(extensao.begin(), extensao.end(), extensao.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extensao;
}

}  // namespace

void SalvarBmp(const platform::TGraphic& pGrafico, const std::string& pArquivo) {
  pGrafico.SaveToFile(pArquivo);
}

void SalvarPng(const platform::TGraphic& pGrafico, const std::string& pArquivo,
               platform::TPixelFormat pFormato) {
  platform::TPngImage png;
  png.Assign(pGrafico);
  png.PixelFormat = pFormato;
  png.SaveToFile(pArquivo);
}

void SalvarJpeg(const platform::TGraphic& pGrafico, const std::string& pArquivo, int nQualidade) {
  platform::TJPEGImage jpeg;
  jpeg.Assign(pGrafico);
  jpeg.CompressionQuality = nQualidade;
  jpeg.SaveToFile(pArquivo);
}

bool SalvarImagem(const platform::TGraphic& pGrafico, const std::string& pArquivo) {
  std::string extensao = ExtensaoMinuscula(pArquivo);
  if (extensao == ".bmp") SalvarBmp(pGrafico, pArquivo);
  else if (extensao == ".png") SalvarPng(pGrafico, pArquivo, platform::pf32bit);
  else if (extensao == ".jpg" || extensao == ".jpeg") SalvarJpeg(pGrafico, pArquivo, 100);
  else return false;
  return true;
}

std::string SalvarImagemComo(const platform::TGraphic& pGrafico, platform::TWinControl* pParente) {
  // The dialog has already asked about replacing an existing file, so the writing goes ahead
  // without another question.
  std::string nome = GetArquivoSalvarImagem(pParente, "");
  if (nome.empty() || !SalvarImagem(pGrafico, nome)) return std::string();
  return nome;
}
