// The outside GIF decoder run as a program with an argument vector; its answer is read from a
// pipe, one value per line.
#include "tests/charthost/support/GifReader.h"

#include <sstream>

#include "platform/Paths.h"
#include "platform/Process.h"

namespace testsupport {

namespace {
constexpr const char* kScript = R"(
import os, sys
from PIL import Image
im = Image.open(sys.argv[1])
print(im.size[0], im.size[1], im.info.get('loop', -1), im.n_frames)
for i in range(im.n_frames):
    im.seek(i)
    path = os.path.join(sys.argv[2], 'frame%d.png' % i)
    im.convert('RGB').save(path)
    print(im.info.get('duration', 0), path)
)";
}  // namespace

GifLido LerGifExterno(const std::string& arquivo, const std::string& pastaPngs) {
  GifLido lido;
  platform::ForceDirectories(pastaPngs);
  platform::Pipe saida;
  platform::Pipe erros;
  platform::ProcessOptions opcoes;
  // Debian's own interpreter, which python3-pil serves (a python3 earlier on PATH may lack it).
  opcoes.argv = {"/usr/bin/python3", "-c", kScript, arquivo, pastaPngs};
  opcoes.stdoutFd = saida.WriteFd();
  opcoes.stderrFd = erros.WriteFd();
  auto processo = platform::Process::Start(opcoes, &lido.erro);
  if (!processo) return lido;
  saida.CloseWrite();
  erros.CloseWrite();
  std::string texto, mensagens;
  while (!processo->Wait(20)) {
    texto += saida.ReadAvailable();
    mensagens += erros.ReadAvailable();
  }
  texto += saida.ReadAvailable();
  mensagens += erros.ReadAvailable();
  if (processo->ExitCode() != 0) {
    lido.erro = mensagens;
    return lido;
  }
  std::istringstream linhas(texto);
  int frames = 0;
  linhas >> lido.largura >> lido.altura >> lido.loop >> frames;
  for (int i = 0; i < frames; ++i) {
    int duracao = 0;
    std::string png;
    linhas >> duracao >> png;
    lido.duracoes.push_back(duracao);
    lido.pngs.push_back(png);
  }
  lido.ok = bool(linhas);
  return lido;
}

}  // namespace testsupport
