#include "bench/MedidaProcesso.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

extern "C" char** environ;

namespace orvbench {

namespace {

// Resets this process's peak resident set to its present one ("5" to clear_refs) and returns the
// peak then, in MB: the present resident set, or the peak so far where the reset was refused.
double ReiniciarPico() {
  { std::ofstream("/proc/self/clear_refs") << "5"; }
  std::ifstream estado("/proc/self/status");
  for (std::string linha; std::getline(estado, linha);)
    if (linha.rfind("VmHWM:", 0) == 0) return std::stod(linha.substr(6)) / 1024.0;
  return 0;
}

}  // namespace

TMedida Medir(const std::vector<std::string>& argumentos) {
  std::vector<char*> argv;
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
  TMedida medida;
  medida.chamadorMB = ReiniciarPico();
  const auto inicio = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    struct rusage uso {};
    ::wait4(pid, &status, 0, &uso);
    medida.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    medida.processador = uso.ru_utime.tv_sec + uso.ru_stime.tv_sec + (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    medida.sistema = uso.ru_stime.tv_sec + uso.ru_stime.tv_usec / 1e6;
    medida.picoMB = uso.ru_maxrss / 1024.0;
    medida.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&acoes);
  return medida;
}

namespace {

// The path of a program found on PATH, or empty.
std::string NoPath(const std::string& programa) {
  const char* path = std::getenv("PATH");
  std::stringstream pastas(path ? path : "");
  for (std::string pasta; std::getline(pastas, pasta, ':');) {
    const std::string caminho = pasta + "/" + programa;
    if (!pasta.empty() && ::access(caminho.c_str(), X_OK) == 0) return caminho;
  }
  return {};
}

}  // namespace

double Instrucoes(const std::vector<std::string>& argumentos) {
  const std::string valgrind = NoPath("valgrind");
  if (valgrind.empty()) return -1;
  // valgrind's own lines go to a file of their own (the program's output is thrown away); the
  // profile it writes is not needed.
  std::string relato = (std::filesystem::temp_directory_path() / "orv-instrucoes-XXXXXX").string();
  const int fd = ::mkstemp(relato.data());
  if (fd < 0) return -1;
  ::close(fd);
  std::vector<std::string> comando{valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null", "--log-file=" + relato};
  comando.insert(comando.end(), argumentos.begin(), argumentos.end());
  const TMedida medida = Medir(comando);
  double instrucoes = -1;
  std::ifstream entrada(relato);
  for (std::string linha; std::getline(entrada, linha);) {
    // "==123== Collected : 3567047433"
    const std::size_t marca = linha.find("Collected : ");
    if (marca != std::string::npos) instrucoes = std::strtod(linha.c_str() + marca + 12, nullptr);
  }
  std::remove(relato.c_str());
  return medida.status == 0 ? instrucoes : -1;
}

}  // namespace orvbench
