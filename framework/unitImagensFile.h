#pragma once
// Writing a picture (a chart image) as BMP, PNG or JPEG by the extension of the file name.
// The platform's file and image errors (platform::EGraphicError) reach the caller.

#include <string>

#include "platform/Bitmap.h"

namespace platform {
class TWinControl;
}

// The graphic writes itself in its own format (a bitmap as BMP).
void SalvarBmp(const platform::TGraphic& pGrafico, const std::string& pArquivo);
void SalvarPng(const platform::TGraphic& pGrafico, const std::string& pArquivo,
               platform::TPixelFormat pFormato);
// nQualidade from 1 to 100.
void SalvarJpeg(const platform::TGraphic& pGrafico, const std::string& pArquivo, int nQualidade);
// By the extension, letter case ignored: ".bmp" as BMP, ".png" as 32-bit PNG, ".jpg" or ".jpeg"
// as JPEG of quality 100; any other extension writes nothing. True when a file was written.
bool SalvarImagem(const platform::TGraphic& pGrafico, const std::string& pArquivo);
// Asks for the file name (GetArquivoSalvarImagem, no initial folder) and writes the picture;
// returns the name, or an empty text when nothing was written (cancelled, or an extension that
// is no image format).
std::string SalvarImagemComo(const platform::TGraphic& pGrafico, platform::TWinControl* pParente);
