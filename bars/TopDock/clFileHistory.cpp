#include "bars/TopDock/clFileHistory.h"

#include <filesystem>
#include <fstream>

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Unicode.h"

using namespace platform;

namespace TopDock {

namespace {
std::string SemBarraFinal(std::string pasta) {
  while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
  return pasta;
}
}  // namespace

TFileHistory::TFileHistory() : ReOpenDataFilePath(SemBarraFinal(ExtractFilePath(SemBarraFinal(ExtractFilePath(RegistryFile()))))) {}

std::string TFileHistory::ArquivoLista() const {
  return IncludeTrailingSlash(IncludeTrailingSlash(ReOpenDataFilePath) + ReOpenProgram) + RecentListFile;
}

bool TFileHistory::AbrirLista(const std::string& pFolder, const std::string& pFile, const std::string& pPrograma) {
  RecentListFile = pFile;
  ReOpenDataFilePath = pFolder;
  return AbrirLista(pPrograma);
}

namespace {

// Appends the file's lines to pLista until it holds pMaximo. Lines are read one by one, so a huge
// or binary file costs no more than its first lines; a line ends at LF, and a CR before it
// belongs to the line end. False when the file cannot be read.
bool LerLista(const std::string& pArquivo, int pMaximo, TVetorStr& pLista) {
  std::ifstream entrada(pArquivo, std::ios::binary);
  if (!entrada) return false;
  std::string linha;
  while (pLista.Length() < pMaximo) {
    linha.clear();
    char c;
    bool fim = true;
    while (entrada.get(c)) {
      fim = false;
      if (c == '\n') break;
      if (linha.size() < TFileHistory::kTamanhoMaximoLinha + 1) linha.push_back(c);
    }
    if (fim) break;
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (linha.size() > TFileHistory::kTamanhoMaximoLinha) linha.resize(TFileHistory::kTamanhoMaximoLinha);
    pLista.Append(linha);
  }
  return !entrada.bad();
}

}  // namespace

bool TFileHistory::AbrirLista(const std::string& pPrograma) {
  ReOpenProgram = pPrograma;
  const std::string arquivo = ArquivoLista();
  if (!FileExists(arquivo)) return true;
  if (!LerLista(arquivo, MaxReloadFiles, ReOpenFileNames)) fListaIlegivel = true;
  return !fListaIlegivel;
}

bool TFileHistory::Add2ReOpenFilesList(const std::string& pItem) {
  if (pItem.empty()) return true;
  const std::string chave = MaiusculasSimples(pItem);
  if (chave == MaiusculasSimples(DefaultFileName)) return true;

  // The list as the file holds it now: another workbench open at the same time may have recorded
  // paths since this one read it, and they stay. A file that cannot be read now is left alone.
  if (!fListaIlegivel && FileExists(ArquivoLista())) {
    TVetorStr doArquivo;
    if (LerLista(ArquivoLista(), MaxReloadFiles, doArquivo)) ReOpenFileNames = doArquivo;
    else fListaIlegivel = true;
  }

  TVetorStr lista;
  lista.Append(pItem);
  bool removido = false;
  for (int i = 0; i < ReOpenFileNames.Length(); ++i) {
    if (!removido && MaiusculasSimples(ReOpenFileNames[i]) == chave) {
      removido = true;
      continue;
    }
    lista.Append(ReOpenFileNames[i]);
  }
  if (lista.Length() > MaxReloadFiles) lista.SetLength(lista.Length() - 1);
  ReOpenFileNames = lista;

  if (fListaIlegivel) return false;
  std::string texto;
  for (int i = 0; i < ReOpenFileNames.Length() && i < MaxReloadFiles; ++i) texto += ReOpenFileNames[i] + "\r\n";
  ForceDirectories(IncludeTrailingSlash(ReOpenDataFilePath) + ReOpenProgram);
  // A list the user keeps elsewhere behind a symbolic link (a folder of settings under version
  // control) is written where the link points: the rename would put a file in the link's place.
  std::string arquivo = ArquivoLista();
  if (IsSymbolicLink(arquivo)) {
    std::error_code erro;
    const std::filesystem::path destino = std::filesystem::weakly_canonical(arquivo, erro);
    if (!erro) arquivo = destino.string();
  }
  // The rename keeps the list whole whatever moment the program is killed at; the list is not
  // worth waiting for the disk at every recorded path.
  return WriteFileAtomic(arquivo, texto, false);
}

TVetorStr TFileHistory::GetFileHistoryList() const {
  TVetorStr copia;
  for (int i = 0; i < ReOpenFileNames.Length(); ++i) copia.Append(ReOpenFileNames[i]);
  return copia;
}

}  // namespace TopDock
