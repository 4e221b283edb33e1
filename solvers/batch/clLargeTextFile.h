#pragma once
// A text file held as lines, with the named blocks of the sectioned text ("<T> =" ... "</T>"):
// a block can be taken out alone or everything but the block can be kept.

#include <string_view>

#include "framework/tpMatrix.h"

class TLargeTextFile {
 public:
  int NumLinhas() const { return Linhas.Length(); }
  void Importar(const TVetorStr& pDados);
  void ImportarObjeto(std::string_view pTag, const TVetorStr& pDados);
  void Adicionar(const TVetorStr& pDados);
  TVetorStr Exportar() const;
  TVetorStr ExportarObjeto(std::string_view pTag) const;
  // The content without any block of the tag (its opening and closing lines included).
  TVetorStr ExportarSemObjeto(std::string_view pTag) const;
  TVetorStr ExportarSemObjetos(const TVetorStr& pTags) const;
  void LerDoArquivo(std::string_view pArquivoName);
  void GravarParaArquivo(std::string_view pArquivoName) const;
  void GravarObjetoParaArquivo(std::string_view pTag, std::string_view pArquivoName) const;

  TVetorStr Linhas;
};
