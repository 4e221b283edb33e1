/*
 * Keeps a text as a list of lines, Linhas, and cuts it by tagged blocks. Importing and reading
 * from disk replace Linhas, while Adicionar extends it. The exports return new lists and leave
 * Linhas as it was, and the two writers send either the whole text or one block to disk.
 */
#include "solvers/batch/clLargeTextFile.h"

#include "framework/clFileVetorStr.h"

void TLargeTextFile::Importar(const TVetorStr& pDados) { CopiarVetorStr(Linhas, pDados); }

void TLargeTextFile::ImportarObjeto(std::string_view pTag, const TVetorStr& pDados) {
  Linhas = GetConteudoBloco(pTag, pDados);
}

void TLargeTextFile::Adicionar(const TVetorStr& pDados) { AdicionarVetorStrToVetorStr(Linhas, pDados); }

TVetorStr TLargeTextFile::Exportar() const {
  TVetorStr copia;
  CopiarVetorStr(copia, Linhas);
  return copia;
}

TVetorStr TLargeTextFile::ExportarObjeto(std::string_view pTag) const { return GetConteudoBloco(pTag, Linhas); }

TVetorStr TLargeTextFile::ExportarSemObjeto(std::string_view pTag) const {
  return ExportarSemObjetos(TVetorStr{std::string(pTag)});
}

TVetorStr TLargeTextFile::ExportarSemObjetos(const TVetorStr& pTags) const {
  TVetorStr aberturas, fechamentos;
  for (const std::string& tag : pTags) {
    aberturas.Append(GetTagAbertura(tag));
    fechamentos.Append(GetTagFechamento(tag));
  }
  TVetorStr resultado;
  bool copiando = true;
  for (const std::string& linha : Linhas) {
    // The order of these three steps drops both tag lines: an opening line stops the copy before
    // the append, a closing line restarts it after. Lines a, opening, b, closing, c give a, c. A
    // block left open drops the rest of the text.
    if (ExisteNoVetorStr(linha, aberturas)) copiando = false;
    if (copiando) resultado.Append(linha);
    if (ExisteNoVetorStr(linha, fechamentos)) copiando = true;
  }
  return resultado;
}

void TLargeTextFile::LerDoArquivo(std::string_view pArquivoName) { Linhas = CarregarVetorStr(pArquivoName, false); }

void TLargeTextFile::GravarParaArquivo(std::string_view pArquivoName) const { SalvarVetorStr(Linhas, pArquivoName, false); }

void TLargeTextFile::GravarObjetoParaArquivo(std::string_view pTag, std::string_view pArquivoName) const {
  SalvarVetorStr(ExportarObjeto(pTag), pArquivoName, false);
}
