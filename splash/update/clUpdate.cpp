#include "splash/update/clUpdate.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "framework/clFileVetorStr.h"
#include "framework/unitFolders.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/TempFolder.h"
#include "splash/update/unitDadosUpdate.h"
#include "splash/update/unitDownload.h"

namespace {

constexpr const char* kArquivoDados = "DadosUpdate.txt";
// A description file is a few lines; anything longer is not one.
constexpr std::int64_t kLimiteDados = 64 * 1024;

std::string UrlRelease(const std::string& pNome) { return GetServidorUpdate() + "/releases/" + pNome; }

// The update folder is the user's, shared by every copy of the program: a check empties it, so a
// check or a download in one copy while another copy's is under way would pull the other's files
// from under it. Each holds this lock (beside the folder, which a check deletes) for as long as it
// works in the folder; a copy that finds it held leaves the folder alone. The lock ends with its
// holder, however that ends.
class TTravaUpdate {
 public:
  TTravaUpdate() {
    const std::string arquivo = platform::PrivateTempFolder() + "Update.lock";
    fd_ = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      ocupada_ = errno == EWOULDBLOCK;
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~TTravaUpdate() {
    if (fd_ >= 0) ::close(fd_);
  }
  TTravaUpdate(const TTravaUpdate&) = delete;
  TTravaUpdate& operator=(const TTravaUpdate&) = delete;
  // Another copy holds it. Where no lock can be taken at all (a file system without locks), the
  // copy goes on as without one.
  bool Ocupada() const { return ocupada_; }

 private:
  int fd_ = -1;
  bool ocupada_ = false;
};

constexpr const char* kMsgOutraCopia = "another copy of the program is checking for or downloading an update";

}  // namespace

std::string GetServidorUpdate() {
  std::string servidor =
      platform::ReadRegistryValue(platform::RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor).value_or("");
  while (!servidor.empty() && (servidor.back() == '/' || servidor.back() == ' ')) servidor.pop_back();
  return servidor;
}

bool IsInternetConectada() { return !GetServidorUpdate().empty(); }

std::string GetPastaUpdate() { return GetPastaTemporaria("Update", false); }

bool TUpdate::ExisteUpdate() {
  fUltimoErro.clear();
  fVersaoToInstall.clear();
  fSha256.clear();
  fUpdateSize = 0;
  UpdateDescricao = TVetorStr();
  const TTravaUpdate trava;
  if (trava.Ocupada()) {
    fUltimoErro = kMsgOutraCopia;
    return false;
  }
  std::string pasta = GetPastaUpdate();
  ApagarPasta(pasta);
  pasta = GetPastaUpdate();
  const std::string arquivo = pasta + kArquivoDados;
  if (!BaixarArquivo(UrlRelease(fUpdateSetup.Link), arquivo, false, kLimiteDados)) return false;
  std::optional<TDadosUpdate> dados;
  try {
    dados = LerDadosUpdate(CarregarVetorStr(arquivo, false));
  } catch (const std::exception& e) {
    fUltimoErro = e.what();
    return false;
  }
  if (!dados) {
    fUltimoErro = "the update description is not valid";
    return false;
  }
  fVersaoToInstall = dados->Versao;
  fSha256 = dados->Sha256;
  fUpdateSize = static_cast<double>(dados->Tamanho);
  UpdateDescricao = dados->Descricao;
  return fUpdateSetup.Version != dados->Versao;
}

bool TUpdate::BaixarArquivo(const std::string& pURL, const std::string& pArquivo, bool pProgresso,
                            std::int64_t pLimiteBytes) {
  double contador = 0;
  auto aCadaBloco = [&] {
    contador += 1024;
    if (pProgresso && fOnUpdateProgress) fOnUpdateProgress(std::min(1.0, contador / fUpdateSize));
  };
  std::string erro;
  if (!BaixarUrl(pURL, pArquivo, 0600, pLimiteBytes, aCadaBloco, &erro)) {
    fUltimoErro = erro;
    return false;
  }
  return true;
}

bool TUpdate::EfetivarUpdate() {
  fUltimoErro.clear();
  const std::string nome = NomeInstaladorLocal(fUpdateSetup.Filename, fVersaoToInstall);
  if (nome.empty() || fSha256.empty()) {
    fUltimoErro = "no installer to download";
    return false;
  }
  const TTravaUpdate trava;
  if (trava.Ocupada()) {
    fUltimoErro = kMsgOutraCopia;
    return false;
  }
  const std::string instalador = GetPastaUpdate() + nome;
  const auto tamanho = static_cast<std::int64_t>(fUpdateSize);
  if (!BaixarArquivo(UrlRelease(fUpdateSetup.Filename), instalador, true, tamanho)) return false;
  if (GetTamanhoArquivo(instalador) != fUpdateSize || Sha256Arquivo(instalador) != fSha256) {
    platform::DeleteFile(instalador);
    fUltimoErro = "the installer downloaded is not the one described";
    return false;
  }
  if (!ExecutarInstaladorExterno(instalador)) {
    platform::DeleteFile(instalador);
    fUltimoErro = "the installer could not be started";
    return false;
  }
  return true;
}

std::string NomeInstaladorLocal(const std::string& pFilename, const std::string& pVersao) {
  if (pFilename.empty() || pFilename.find_first_of("/\\") != std::string::npos ||
      pFilename.find("..") != std::string::npos)
    return {};
  std::string nome;
  for (std::size_t i = 0; i < pFilename.size();) {
    std::string parte = pFilename.substr(i, 4);
    std::transform(parte.begin(), parte.end(), parte.begin(), [](unsigned char c) { return std::tolower(c); });
    if (parte == ".exe") {
      i += 4;
    } else {
      nome += pFilename[i++];
    }
  }
  return nome + "_" + pVersao;
}

bool ExecutarInstaladorExterno(const std::string& pInstalador) {
  if (::chmod(pInstalador.c_str(), 0700) != 0) return false;
  platform::ProcessOptions opcoes;
  opcoes.argv = {pInstalador, platform::ProgramFolder()};
  opcoes.workingFolder = GetPastaUpdate();
  return platform::StartDetached(opcoes);
}
