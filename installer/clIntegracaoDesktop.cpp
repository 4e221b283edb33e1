/*
 * Puts a MIME package and a PNG icon below the user's or the shared data folder, deletes them
 * again, and runs the desktop's cache tools there. Both paths are worked out anew from the scope
 * on each call, so removal finds what registration wrote only while the environment and the icon
 * resource still give the same answers. Writing and deleting leave the caches alone:
 * AtualizarBancos has to run after either.
 */
#include "installer/clIntegracaoDesktop.h"

#include <string_view>

#include "installer/unitFolders.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"

namespace Instalador {

namespace {

std::string PastaDados(bool pTodos) {
  return GetPastaEspecial(pTodos ? TPastaEspecial::DadosTodos : TPastaEspecial::DadosUsuario);
}

// The width of a PNG image (its header), or 0.
int LarguraPng(std::string_view pPng) {
  // Twenty-four bytes reach past the width and height in the header, so the loop below stays
  // inside the data; an empty view ends here too.
  if (pPng.size() < 24 || pPng.substr(1, 3) != "PNG") return 0;
  int largura = 0;
  // The width is stored high byte first: 0, 0, 1, 0 gives 256. The cast keeps bytes above 127 from
  // counting as negative.
  for (int i = 16; i < 20; ++i) largura = largura * 256 + static_cast<unsigned char>(pPng[i]);
  return largura;
}

std::string_view Icone() {
  return platform::FindResource(HInstance(), "icons", "ICONE").value_or(std::string_view());
}

void Executar(const std::vector<std::string>& pArgumentos) {
  if (platform::FindProgram(pArgumentos[0]).empty()) return;
  auto processo = platform::Process::Start({pArgumentos, "", -1, -1, -1, 0, {}});
  // A tool still running when the wait gives up is terminated, and no result reaches the caller.
  if (processo && !processo->Wait(30000)) processo->Terminate();
}

const char* kPacoteMime =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-orvalis-project\">\n"
    "    <comment>Orvalis project</comment>\n"
    "    <comment xml:lang=\"pt_BR\">Projeto do Orvalis</comment>\n"
    "    <icon name=\"orvalis\"/>\n"
    "    <glob pattern=\"*.orv\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

}  // namespace

std::string ArquivoTipoProjeto(bool pTodos) {
  std::string dados = PastaDados(pTodos);
  return dados.empty() ? "" : dados + "mime/packages/orvalis.xml";
}

std::string ArquivoIcone(bool pTodos) {
  std::string dados = PastaDados(pTodos);
  int largura = LarguraPng(Icone());
  if (dados.empty() || largura <= 0) return "";
  // The icon is taken to be square, so only its width is read: 256 gives
  // "icons/hicolor/256x256/apps/orvalis.png".
  std::string tamanho = std::to_string(largura) + "x" + std::to_string(largura);
  return dados + "icons/hicolor/" + tamanho + "/apps/" + kNomeIcone + ".png";
}

bool RegistrarTipoProjeto(bool pTodos) {
  const std::string pacote = ArquivoTipoProjeto(pTodos);
  const std::string icone = ArquivoIcone(pTodos);
  // Both paths are tested before the first write, so an unknown data folder or an unreadable icon
  // leaves nothing behind.
  if (pacote.empty() || icone.empty()) return false;
  return platform::ForceDirectories(platform::ExtractFilePath(pacote)) &&
         platform::WriteFileAtomic(pacote, kPacoteMime) &&
         platform::ForceDirectories(platform::ExtractFilePath(icone)) &&
         platform::WriteFileAtomic(icone, Icone());
}

void RemoverTipoProjeto(bool pTodos) {
  for (const std::string& arquivo : {ArquivoTipoProjeto(pTodos), ArquivoIcone(pTodos)})
    if (!arquivo.empty() && platform::PathExists(arquivo)) platform::DeleteFile(arquivo);
}

void AtualizarBancos(bool pTodos) {
  const std::string dados = PastaDados(pTodos);
  if (dados.empty()) return;
  if (platform::DirectoryExists(dados + "mime/packages"))
    Executar({"update-mime-database", dados + "mime"});
  if (platform::DirectoryExists(dados + "applications"))
    Executar({"update-desktop-database", "-q", dados + "applications"});
  if (platform::DirectoryExists(dados + "icons/hicolor"))
    Executar({"gtk-update-icon-cache", "-q", "-t", "-f", dados + "icons/hicolor"});
}

}  // namespace Instalador
