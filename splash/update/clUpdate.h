#pragma once
// TUpdate: the program update. It asks the user's update server whether a newer version exists,
// downloads the installer of that version and hands over to it.
//
// The server is the value "Servidor" of HKEY_CURRENT_USER\Software\Orvalis\Update in the
// registry store (an https:// address; http:// only for this machine). Without one nothing is
// asked of the network. Every file lives in the private temporary folder's "Update/", emptied at
// each check; while one copy of the program checks or downloads there, another copy's check or
// download does nothing and answers false. The installer runs only when its size and SHA-256 are those of the description, as
// its own program in a session of its own, with the program folder as its only argument; it
// closes this installation's running copies itself.

#include <cstdint>
#include <string>

#include "framework/Evento.h"
#include "framework/tpMatrix.h"
#include "splash/update/unitVersion.h"

// Where the update's settings live in the registry store.
inline constexpr const char* kChaveUpdate = "Software\\Orvalis\\Update";
inline constexpr const char* kValorServidor = "Servidor";

// The update server's address, without a trailing "/"; empty when none is configured.
std::string GetServidorUpdate();
// True when an update server is configured: the only case in which the network is used.
bool IsInternetConectada();
// The folder of the update's files, "<private temporary folder>/Update/", created when missing.
std::string GetPastaUpdate();

class TUpdate {
 public:
  using EOnUpdateProgress = TEvento<void(double pPorcentagem)>;
  EOnUpdateProgress fOnUpdateProgress;  // the installer's download, a fraction 0..1

  TVetorStr UpdateDescricao;  // what the version offered brings

  const TUpdateSetup& UpdateSetup() const { return fUpdateSetup; }
  void SetUpdateSetup(const TUpdateSetup& pValor) { fUpdateSetup = pValor; }
  const std::string& VersaoToInstall() const { return fVersaoToInstall; }
  double UpdateSize() const { return fUpdateSize; }

  // Empties the update folder, fetches the description "/releases/" + Link and reads it: true
  // when it is sound and offers a version other than the installed one.
  bool ExisteUpdate();
  // Downloads the installer "/releases/" + Filename as "<Filename less .exe>_<version>" with
  // progress, checks its size and SHA-256 and starts it. False when the download failed, the
  // file is not the one described (it is then deleted) or it could not be started; nothing runs.
  bool EfetivarUpdate();
  // Downloads a URL into a file, at most pLimiteBytes; with pProgresso OnUpdateProgress follows
  // each 1024-byte block as min(1, blocks * 1024 / UpdateSize). True when the file was written.
  bool BaixarArquivo(const std::string& pURL, const std::string& pArquivo, bool pProgresso,
                     std::int64_t pLimiteBytes);
  // What went wrong in the last check or update (for the log), empty after a success.
  const std::string& UltimoErro() const { return fUltimoErro; }

 private:
  TUpdateSetup fUpdateSetup;
  std::string fVersaoToInstall;
  std::string fSha256;
  double fUpdateSize = 0;
  std::string fUltimoErro;
};

// The installer's file name in the update folder: Filename with every ".exe" removed (any letter
// case), "_" and the version. Empty for a Filename that is empty or names a folder ("/", "\",
// "..").
std::string NomeInstaladorLocal(const std::string& pFilename, const std::string& pVersao);
// Starts the installer (made executable by its owner only) in a session of its own, in the
// update folder, with the program folder as its argument. False when it cannot start.
bool ExecutarInstaladorExterno(const std::string& pInstalador);
