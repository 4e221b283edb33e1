// What orvalis run leaves in its results folder when it is killed, when a write fails, when the
// folder is in use or read-only, and what a resume accepts: no design is lost or evaluated twice,
// and a record that is not the study's own is refused with the files left as they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "framework/clFileVetorStr.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/PluginHost.h"
#include "host/hostcore/RegistroExecucao.h"
#include "tests/host/ProgramaOrvalis.h"

namespace {

using namespace programa_orvalis;
namespace fs = std::filesystem;

// The low-discrepancy example with more designs, so that a run lasts long enough to be stopped.
std::string PlanoLongo(const testsupport::ScratchFolder& dir, int pontos) {
  TSetupGlobal estudo = hostcore::LerEstudo(kExemplos + "lowdisc.study");
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{std::to_string(pontos)});
  // A finer grid, which holds that many distinct designs.
  for (int n = 1; n <= 2; ++n) estudo.SetPropriedadeValor("VariavelComum", n, "Resolucao", TVetorStr{"0.0001"});
  TVetorStr linhas{"// a long plan"};
  AdicionarVetorStrToVetorStr(linhas, estudo.ExportToVetorStr());
  std::string arquivo = dir.Path() + "longo.study";
  SalvarVetorStr(linhas, arquivo, true);
  return arquivo;
}

// The design lines of a run record (those a resume reads: complete lines only).
std::vector<std::string> Projetos(const std::string& registro) {
  std::vector<std::string> projetos;
  for (std::size_t inicio = 0, fim; (fim = registro.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
    if (registro.compare(inicio, 2, "d ") == 0) projetos.push_back(registro.substr(inicio, fim - inicio));
  return projetos;
}

// Whether a record holds a design yet, from its first 64 KB alone: a poll while a run goes on
// takes no longer as the record grows.
bool TemProjeto(const std::string& registro) {
  std::ifstream entrada(registro, std::ios::binary);
  std::string inicio(std::size_t{1} << 16, '\0');
  entrada.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
  inicio.resize(static_cast<std::size_t>(entrada.gcount()));
  return inicio.find("\nd ") != std::string::npos;
}

// The inputs of a design line: the text after its number up to its third vector (X and V).
std::string Entradas(const std::string& linha) {
  std::size_t inicio = linha.find(' ', 2);
  std::size_t fim = inicio;
  for (int espacos = 0; fim != std::string::npos && espacos < 6; ++espacos) fim = linha.find(' ', fim + 1);
  return linha.substr(inicio, fim - inicio);
}

// Every file of a folder with its content (a link with its target), to tell whether a command
// changed any of them. The lock file is left out.
std::map<std::string, std::string> Arquivos(const std::string& pasta) {
  std::map<std::string, std::string> arquivos;
  for (const fs::directory_entry& entrada : fs::directory_iterator(pasta)) {
    std::string nome = entrada.path().filename();
    if (nome == ".orvalis.lock") continue;
    arquivos[nome] = entrada.is_symlink() ? "-> " + fs::read_symlink(entrada.path()).string() : Ler(entrada.path());
  }
  return arquivos;
}

void EsperarRegistroSemRepeticoes(const std::string& pasta, int projetosEsperados) {
  std::vector<std::string> projetos = Projetos(Ler(pasta + "evaluations.txt"));
  std::set<std::string> entradas;
  for (const std::string& p : projetos) entradas.insert(Entradas(p));
  EXPECT_EQ(entradas.size(), projetos.size()) << "a design was evaluated twice";
  if (projetosEsperados > 0) {
    EXPECT_EQ(static_cast<int>(projetos.size()), projetosEsperados);
  }
  EXPECT_EQ(Contar(Ler(pasta + "history.csv"), "\n") - 1, static_cast<int>(projetos.size()));
}

// Box's example run to its end, then its last line (the end of the run) taken away: the folder of
// a run killed just before it finished.
void RunDeBoxInterrompido(const std::string& pasta) {
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "box.study", "--out", pasta, "--seed", "4", "--quiet"}, texto), 0) << texto;
  std::string registro = Ler(pasta + "evaluations.txt");
  registro.erase(registro.rfind("end "));
  ASSERT_TRUE(platform::WriteFileAtomic(pasta + "evaluations.txt", registro));
}

}  // namespace

TEST(RunResults, KilledAtRandomMomentsThenResumedLosesAndRepeatsNoDesign) {
  struct Caso {
    const char* nome;
    int projetos;  // designs the whole run evaluates; 0 when the optimiser decides
  };
  const Caso casos[] = {{"plan", 100000}, {"optimiser", 0}};
  std::mt19937 sorteio(11);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    testsupport::ScratchFolder dir;
    const std::string estudo = c.projetos ? PlanoLongo(dir, c.projetos) : kExemplos + "box.study";
    const std::string pasta = dir.Path() + "resultados/";
    bool retomar = false;
    for (int morte = 0; morte < 4; ++morte) {
      platform::Pipe saida;
      std::vector<std::string> argumentos{"run", estudo, "--out", pasta, "--seed", "5", "--quiet"};
      if (retomar) argumentos.push_back("--resume");
      const std::size_t antes = Projetos(Ler(pasta + "evaluations.txt")).size();
      auto processo = Iniciar(argumentos, saida);
      ASSERT_TRUE(processo);
      // Killed at a random moment once it evaluates designs again.
      auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (Projetos(Ler(pasta + "evaluations.txt")).size() <= antes && processo->IsRunning() &&
             std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 150)(sorteio)));
      ::kill(processo->Pid(), SIGKILL);
      processo->Wait(60000);
      std::string texto = saida.ReadAvailable();
      // Killed (128 + 9), or ended on its own before the kill.
      ASSERT_TRUE(processo->ExitCode() == 128 + SIGKILL || processo->ExitCode() == 0) << processo->ExitCode() << texto;
      retomar = platform::FileExists(pasta + "evaluations.txt");
      if (!retomar) continue;  // killed before it began
      for (const char* arquivo : {"history.csv", "optimum.csv", "log.txt"})
        EXPECT_TRUE(platform::FileExists(pasta + arquivo)) << arquivo << " after kill " << morte;
    }
    std::string texto;
    ASSERT_EQ(Executar({"run", estudo, "--out", pasta, "--seed", "5", "--quiet", "--resume"}, texto), 0) << texto;
    EsperarRegistroSemRepeticoes(pasta, c.projetos);
    EXPECT_GT(Contar(Ler(pasta + "optimum.csv"), "\n"), 1);
  }
}

// A plan's run stopped after 1,000 of its 2,000 designs, whatever its history.csv holds then, ends
// after the resume with the files of an unbroken run: the rows a stopped run wrote of the
// recorded designs are kept, the rest rebuilt from the record, anything else replaced.
TEST(RunResults, AResumeEndsWithTheHistoryOfAnUnbrokenRun) {
  testsupport::ScratchFolder dir;
  const std::string estudo = PlanoLongo(dir, 2000), inteira = dir.Path() + "inteira/";
  std::string texto;
  ASSERT_EQ(Executar({"run", estudo, "--out", inteira, "--quiet"}, texto), 0) << texto;
  const std::string registro = Ler(inteira + "evaluations.txt"), historico = Ler(inteira + "history.csv");
  std::size_t corte = 0;
  for (int i = 0; i <= 1000; ++i) corte = registro.find('\n', corte) + 1;
  // The end of history.csv's row of design n.
  auto fimDaLinha = [&](int n) {
    std::size_t fim = 0;
    for (int i = 0; i <= n; ++i) fim = historico.find('\n', fim) + 1;
    return fim;
  };
  // Rows that keep their number but lost the rest: design 500's text after "500," turned to zeros
  // (a block the disk lost), and design 600's row cut 10 bytes in, joined to the next row or ended.
  std::string zerada = historico.substr(0, fimDaLinha(1000));
  std::fill(zerada.begin() + static_cast<std::ptrdiff_t>(fimDaLinha(499) + 4),
            zerada.begin() + static_cast<std::ptrdiff_t>(fimDaLinha(500) - 1), '\0');
  const std::string cortada = historico.substr(0, fimDaLinha(599) + 10),
                    seguintes = historico.substr(fimDaLinha(600), fimDaLinha(1000) - fimDaLinha(600));
  const struct {
    const char* nome;
    std::string historico;  // history.csv of the stopped run; "-": none
  } casos[] = {
      {"its rows of the recorded designs", historico.substr(0, fimDaLinha(1000))},
      {"fewer rows, the last cut short", historico.substr(0, fimDaLinha(700) + 5)},
      {"rows beyond the record", historico},
      {"a row out of order", historico.substr(0, fimDaLinha(299)) + historico.substr(fimDaLinha(300))},
      {"another table", "my,own,table\n1,2,3\n"},
      {"no file", "-"},
      {"a row turned to zeros after its number", zerada},
      {"a row cut short and joined to the next", cortada + seguintes},
      {"a row cut short and ended", cortada + "\n" + seguintes},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string pasta = dir.Path() + "parada/";
    fs::remove_all(pasta);
    fs::copy(inteira, pasta);
    ASSERT_TRUE(platform::WriteFileAtomic(pasta + "evaluations.txt", registro.substr(0, corte)));
    if (c.historico == "-") fs::remove(pasta + "history.csv");
    else ASSERT_TRUE(platform::WriteFileAtomic(pasta + "history.csv", c.historico));
    ASSERT_EQ(Executar({"run", estudo, "--out", pasta, "--quiet", "--resume"}, texto), 0) << texto;
    EXPECT_NE(texto.find("2,000 evaluations, 2,000 distinct designs"), std::string::npos) << texto;
    EXPECT_EQ(Ler(pasta + "evaluations.txt"), registro);
    EXPECT_EQ(Ler(pasta + "history.csv"), historico);
  }
}

namespace {

// The low-discrepancy example with a plan of random designs in its plan's place.
std::string PlanoAleatorio(const testsupport::ScratchFolder& dir, int pontos) {
  TSetupGlobal estudo = hostcore::LerEstudo(kExemplos + "lowdisc.study");
  estudo.SubstituirItem("PlanLowDisc", hostcore::CriarPlugin(std::string("DOE\\PlanChance.dll"), hostcore::TRespostasHost())
                                           ->Setup()
                                           .GetItemTipo("PlanChance", 1));
  estudo.SetPropriedadeValor("PlanChance", "NumeroPontos", TVetorStr{std::to_string(pontos)});
  TVetorStr linhas{"// a random plan"};
  AdicionarVetorStrToVetorStr(linhas, estudo.ExportToVetorStr());
  std::string arquivo = dir.Path() + "aleatorio.study";
  SalvarVetorStr(linhas, arquivo, true);
  return arquivo;
}

}  // namespace

// A run stopped and resumed without --seed goes on with the draws of the run it resumes, and ends
// with the files of that run unbroken: a random plan is made again as it was (with a seed of its
// own it was another plan, whose designs went on the record beside the first plan's), and an
// optimiser that saved no state yet starts again from the designs recorded. A resume with another
// seed is refused.
TEST(RunResults, AResumeGoesOnWithTheSeedOfTheRunItResumes) {
  testsupport::ScratchFolder dir;
  const struct {
    const char* nome;
    std::string estudo;
    std::string corte;  // the record is cut before the first line that starts so
  } casos[] = {
      {"a random plan", PlanoAleatorio(dir, 600), "d 301 "},
      {"an optimiser before its first saved state", kExemplos + "box.study", "s "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string inteira = dir.Path() + "inteira/", parada = dir.Path() + "parada/";
    fs::remove_all(inteira);
    std::string texto;
    ASSERT_EQ(Executar({"run", c.estudo, "--out", inteira, "--quiet"}, texto), 0) << texto;
    const std::string registro = Ler(inteira + "evaluations.txt");
    const std::size_t linhaSemente = registro.find('\n') + 1;
    ASSERT_EQ(registro.compare(linhaSemente, 5, "seed "), 0) << registro.substr(0, 200);
    const std::string semente = registro.substr(linhaSemente + 5, registro.find(' ', linhaSemente + 5) - linhaSemente - 5);
    const std::size_t corte = registro.find("\n" + c.corte) + 1;
    ASSERT_GT(corte, linhaSemente);
    for (const char* outra : {"", "1"}) {
      SCOPED_TRACE(outra);
      fs::remove_all(parada);
      fs::copy(inteira, parada);
      fs::remove(parada + "status.txt");
      ASSERT_TRUE(platform::WriteFileAtomic(parada + "evaluations.txt", registro.substr(0, corte)));
      std::vector<std::string> argumentos{"run", c.estudo, "--out", parada, "--quiet", "--resume"};
      if (*outra) {
        argumentos.insert(argumentos.end(), {"--seed", semente + outra});
        const std::map<std::string, std::string> antes = Arquivos(parada);
        texto.clear();
        EXPECT_EQ(Executar(argumentos, texto), 1) << texto;
        EXPECT_NE(texto.find("began with seed " + semente + ", which a resume goes on with"), std::string::npos) << texto;
        EXPECT_EQ(Arquivos(parada), antes);
        continue;
      }
      ASSERT_EQ(Executar(argumentos, texto), 0) << texto;
      EXPECT_EQ(Ler(parada + "evaluations.txt"), registro);
      EXPECT_EQ(Ler(parada + "history.csv"), Ler(inteira + "history.csv"));
    }
  }
}

// A record that ends before the optimiser's saved state (cut short by a crash of the system, or
// copied before the state while the run went on) lost designs that the state was built on: the
// state is left out, with a warning, and the optimiser starts again, answered from the record,
// so that the run ends with every design of an unbroken run. Taken, the state went on from
// designs that were never recorded again.
TEST(RunResults, AStateSavedAfterDesignsTheRecordLostIsLeftOut) {
  testsupport::ScratchFolder dir;
  const std::string inteira = dir.Path() + "inteira/", parada = dir.Path() + "parada/";
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "box.study", "--out", inteira, "--quiet"}, texto), 0) << texto;
  const std::string registro = Ler(inteira + "evaluations.txt");
  std::size_t corte = 0;
  for (int marca = 0; marca < 4; ++marca) corte = registro.find("\ns ", corte) + 1;
  fs::copy(inteira, parada);
  ASSERT_TRUE(platform::WriteFileAtomic(parada + "evaluations.txt", registro.substr(0, corte)));
  texto.clear();
  ASSERT_EQ(Executar({"run", kExemplos + "box.study", "--out", parada, "--quiet", "--resume"}, texto), 0) << texto;
  EXPECT_NE(texto.find("status.txt was saved after "), std::string::npos) << texto;
  EXPECT_NE(texto.find(": the optimiser starts again, reusing the designs recorded"), std::string::npos) << texto;
  EXPECT_EQ(Projetos(Ler(parada + "evaluations.txt")), Projetos(registro));
  EXPECT_EQ(Ler(parada + "history.csv"), Ler(inteira + "history.csv"));
}

namespace {

// A run's record as the first format writes it: the same lines, each with the FNV-1a checksum of
// its content, and the first line naming that format.
std::string RegistroNoPrimeiroFormato(const std::string& registro) {
  std::string texto;
  for (std::size_t inicio = 0, fim; (fim = registro.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
    std::string conteudo = registro.substr(inicio, fim - 10 - inicio);
    if (conteudo.starts_with("orvalis-record 2 ")) conteudo[15] = '1';
    texto += conteudo + hostcore::TextoSoma(conteudo, 1) + "\n";
  }
  return texto;
}

// A status file as the first format writes it: its first line names that format and holds the
// FNV-1a checksum of the rest.
std::string StatusNoPrimeiroFormato(const std::string& status) {
  const std::size_t fim = status.find('\n');
  std::string cabecalho = status.substr(0, fim - 10);
  cabecalho[15] = '1';
  return cabecalho + hostcore::TextoSoma(status.substr(fim + 1), 1) + status.substr(fim);
}

}  // namespace

// A run folder whose record and status the first format wrote (FNV-1a checksums) still resumes,
// and the resumed run goes on in that format: a plan ends with the files of an unbroken run of
// that format, an optimiser takes its saved state and writes every line after it that way.
TEST(RunResults, ARunOfTheRecordsFirstFormatResumesInThatFormat) {
  testsupport::ScratchFolder dir;
  const std::string estudo = PlanoLongo(dir, 400), inteira = dir.Path() + "inteira/", pasta = dir.Path() + "parada/";
  std::string texto;
  ASSERT_EQ(Executar({"run", estudo, "--out", inteira, "--quiet"}, texto), 0) << texto;
  ASSERT_TRUE(Ler(inteira + "evaluations.txt").starts_with("orvalis-record 2 "));
  const std::string registro = RegistroNoPrimeiroFormato(Ler(inteira + "evaluations.txt"));
  std::size_t corte = 0;
  for (int i = 0; i <= 150; ++i) corte = registro.find('\n', corte) + 1;
  fs::copy(inteira, pasta);
  ASSERT_TRUE(platform::WriteFileAtomic(pasta + "evaluations.txt", registro.substr(0, corte)));
  ASSERT_EQ(Executar({"run", estudo, "--out", pasta, "--quiet", "--resume"}, texto), 0) << texto;
  EXPECT_EQ(Ler(pasta + "evaluations.txt"), registro);
  EXPECT_EQ(Ler(pasta + "history.csv"), Ler(inteira + "history.csv"));

  const std::string box = dir.Path() + "box/";
  RunDeBoxInterrompido(box);
  const std::string antes = RegistroNoPrimeiroFormato(Ler(box + "evaluations.txt"));
  ASSERT_TRUE(platform::WriteFileAtomic(box + "evaluations.txt", antes));
  ASSERT_TRUE(platform::WriteFileAtomic(box + "status.txt", StatusNoPrimeiroFormato(Ler(box + "status.txt"))));
  ASSERT_EQ(Executar({"run", kExemplos + "box.study", "--out", box, "--seed", "4", "--quiet", "--resume"}, texto), 0) << texto;
  const std::string depois = Ler(box + "evaluations.txt");
  EXPECT_TRUE(depois.starts_with(antes));
  EXPECT_NE(depois.find("\nend "), std::string::npos);
  EXPECT_EQ(RegistroNoPrimeiroFormato(depois), depois);  // every line's checksum is of the first format
  if (platform::FileExists(box + "status.txt")) {
    EXPECT_TRUE(Ler(box + "status.txt").starts_with("orvalis-status 1 "));
  }
}

TEST(RunResults, ARecordOrStatusThatIsNotTheStudysOwnIsRefusedAndLeftAsItIs) {
  testsupport::ScratchFolder dir;
  const std::string modelo = dir.Path() + "modelo/";
  RunDeBoxInterrompido(modelo);
  const std::string fora = dir.Write("fora.txt", "a file outside the results folder\n");
  // The status with its first text de (from a line's start) replaced by para, as by hand, and its
  // checksum worked out again.
  auto mudarStatus = [](const std::string& p, const std::string& de, const std::string& para) {
    std::string s = Ler(p + "status.txt");
    const std::size_t fimCabecalho = s.find('\n') + 1;
    std::string corpo = s.substr(fimCabecalho);
    corpo.replace(corpo.find(de), de.size(), para);
    platform::WriteFileAtomic(p + "status.txt", s.substr(0, fimCabecalho - 11) + hostcore::TextoSoma(corpo) + "\n" + corpo);
  };
  // The first line after the first line de of the status.
  auto linhaDepois = [](const std::string& p, const std::string& de) {
    const std::string s = Ler(p + "status.txt");
    const std::size_t inicio = s.find("\n" + de + "\n") + de.size() + 2;
    return s.substr(inicio, s.find('\n', inicio) - inicio);
  };
  struct Caso {
    const char* nome;
    std::function<void(const std::string& pasta)> estragar;
    const char* estudo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"a damaged design", [](const std::string& p) {
         std::string r = Ler(p + "evaluations.txt");
         r[r.find("\nd 5 ") + 8] ^= 1;
         platform::WriteFileAtomic(p + "evaluations.txt", r);
       }, "box.study", "is damaged (its checksum does not match)"},
      {"a deleted line", [](const std::string& p) {
         std::string r = Ler(p + "evaluations.txt");
         std::size_t linha = r.find("\nd 7 ");
         r.erase(linha, r.find('\n', linha + 1) - linha);
         platform::WriteFileAtomic(p + "evaluations.txt", r);
       }, "box.study", "is damaged (a design out of order)"},
      {"a missing status", [](const std::string& p) { std::remove((p + "status.txt").c_str()); }, "box.study",
       "status.txt is missing"},
      {"a damaged status", [](const std::string& p) {
         std::string s = Ler(p + "status.txt");
         s[s.size() / 2] ^= 1;
         platform::WriteFileAtomic(p + "status.txt", s);
       }, "box.study", "status.txt is damaged"},
      {"a record whose line ends a program changed", [](const std::string& p) {
         std::string r = Ler(p + "evaluations.txt");
         for (std::size_t i = r.find('\n'); i != std::string::npos; i = r.find('\n', i + 2)) r.insert(i, "\r");
         platform::WriteFileAtomic(p + "evaluations.txt", r);
       }, "box.study", "evaluations.txt: its lines end in CR LF where the run writes LF (a program changed them)"},
      {"a status whose line ends a program changed", [](const std::string& p) {
         std::string s = Ler(p + "status.txt");
         for (std::size_t i = s.find('\n'); i != std::string::npos; i = s.find('\n', i + 2)) s.insert(i, "\r");
         platform::WriteFileAtomic(p + "status.txt", s);
       }, "box.study", "status.txt is damaged (its lines end in CR LF where the run writes LF)"},
      {"a status whose count of designs is no count", [](const std::string& p) {
         // "orvalis-status 2 <fingerprint> <designs> <evaluations> <draws> #<sum>"
         std::string s = Ler(p + "status.txt");
         s.insert(s.rfind(' ', s.rfind(' ', s.find(" #") - 1) - 1), "x");
         platform::WriteFileAtomic(p + "status.txt", s);
       }, "box.study", "status.txt is damaged (its count of designs is no count)"},
      {"a status whose count of evaluations is no count", [](const std::string& p) {
         std::string s = Ler(p + "status.txt");
         s.insert(s.rfind(' ', s.find(" #") - 1), "x");
         platform::WriteFileAtomic(p + "status.txt", s);
       }, "box.study", "status.txt is damaged (its count of evaluations is no count)"},
      {"a status whose count of evaluations is past what a run counts", [](const std::string& p) {
         // The resumed run would go on counting from it and overflow.
         std::string s = Ler(p + "status.txt");
         const std::size_t fim = s.rfind(' ', s.find(" #") - 1), inicio = s.rfind(' ', fim - 1) + 1;
         s.replace(inicio, fim - inicio, "2147483647");
         platform::WriteFileAtomic(p + "status.txt", s);
       }, "box.study", "status.txt is damaged (its count of evaluations, 2147483647, is more than a run counts)"},
      {"a status whose random draws are a digit longer", [](const std::string& p) {
         std::string s = Ler(p + "status.txt");
         s.insert(s.find(" #"), "0");
         platform::WriteFileAtomic(p + "status.txt", s);
       }, "box.study", "status.txt is damaged (its random draws are no state of the generator)"},
      {"a status whose random draws are all zeros", [](const std::string& p) {
         std::string s = Ler(p + "status.txt");
         s.replace(s.find(" #") - 64, 64, std::string(64, '0'));
         platform::WriteFileAtomic(p + "status.txt", s);
       }, "box.study", "status.txt is damaged (its random draws are no state of the generator)"},
      {"a status number that is no number", [&](const std::string& p) { mudarStatus(p, "\nID\n", "\nID\nx"); },
       "box.study", "status.txt is damaged ("},
      {"a status design's value that is no number", [&](const std::string& p) {
         mudarStatus(p, "\nY\n<EstruturaStr>\n", "\nY\n<EstruturaStr>\nx");
       }, "box.study", "status.txt is damaged ('x"},
      {"a status design's level that is no number", [&](const std::string& p) {
         mudarStatus(p, "\nNivelInviabilidade\n", "\nNivelInviabilidade\nx");
       }, "box.study", "status.txt is damaged ('x"},
      {"a status design's flag that is no flag", [&](const std::string& p) {
         mudarStatus(p, "\nViavel\n", "\nViavel\nx");
       }, "box.study", "status.txt is damaged ('x"},
      {"a status design that lost a flag's line", [&](const std::string& p) {
         mudarStatus(p, "\nDescartada\n" + linhaDepois(p, "Descartada") + "\n", "\nDescartada\n");
       }, "box.study", "status.txt is damaged ('Viavel' is not a valid flag (True or False))"},
      {"a status design with a value more", [&](const std::string& p) {
         mudarStatus(p, "\nX\n<EstruturaStr>\n", "\nX\n<EstruturaStr>\n2\n");
       }, "box.study", "status.txt: a design does not fit the study (3 values for its 2 variables)"},
      {"a status design with objectives more", [&](const std::string& p) {
         mudarStatus(p, "\nG\n<EstruturaStr>\n", "\nG\n<EstruturaStr>\n1\n2\n");
       }, "box.study", "status.txt: a design does not fit the study (3 values for its 1 objectives)"},
      {"a status design with final values without relative variables", [&](const std::string& p) {
         mudarStatus(p, "\nW\n<EstruturaStr>\n", "\nW\n<EstruturaStr>\n2\n");
       }, "box.study", "status.txt: a design does not fit the study (1 final values for its 0 relative variables)"},
      {"a status design far off its range", [&](const std::string& p) {
         const std::string x1 = linhaDepois(p, "<EstruturaStr>");  // the first design's X1
         mudarStatus(p, "\n<EstruturaStr>\n" + x1 + "\n", "\n<EstruturaStr>\n1e308\n");
       }, "box.study", "status.txt: a design does not fit the study (X1 = 1e+308 lies far outside its range"},
      {"another study's record", [](const std::string&) {}, "lowdisc.study", "another study"},
      {"a record of an older format", [](const std::string& p) {
         platform::WriteFileAtomic(p + "evaluations.txt", "<Solucao>\n<ID>\n1\n</ID>\n</Solucao>\n");
       }, "box.study", "not a run record"},
      {"a symbolic link", [&](const std::string& p) {
         std::remove((p + "evaluations.txt").c_str());
         fs::create_symlink(fora, p + "evaluations.txt");
       }, "box.study", "symbolic link"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string pasta = dir.Path() + "caso/";
    fs::remove_all(pasta);
    fs::copy(modelo, pasta);
    c.estragar(pasta);
    const std::map<std::string, std::string> antes = Arquivos(pasta);
    std::string texto;
    EXPECT_EQ(Executar({"run", kExemplos + c.estudo, "--out", pasta, "--quiet", "--resume"}, texto), 1) << texto;
    EXPECT_NE(texto.find(c.mensagem), std::string::npos) << texto;
    EXPECT_EQ(Arquivos(pasta), antes);
  }
  EXPECT_EQ(Ler(fora), "a file outside the results folder\n");
}

TEST(RunResults, ANewRunWritesNoFileThroughALink) {
  testsupport::ScratchFolder dir;
  const std::string fora = dir.Write("fora.txt", "keep me\n");
  const std::string pasta = dir.Path() + "resultados/";
  for (const char* arquivo : {"evaluations.txt", "history.csv", "log.txt"}) {
    SCOPED_TRACE(arquivo);
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    fs::create_symlink(fora, pasta + arquivo);
    std::string texto;
    EXPECT_EQ(Executar({"run", kExemplos + "lowdisc.study", "--out", pasta, "--quiet"}, texto), 1) << texto;
    EXPECT_NE(texto.find("symbolic link"), std::string::npos) << texto;
    EXPECT_EQ(Ler(fora), "keep me\n");
  }
}

TEST(RunResults, AFullDiskStopsTheRunAtOnceAndTheResumeGoesOn) {
  // The test hook makes the results files behave as a disk with that many bytes free.
  for (const char* livres : {"0", "50", "30000"}) {
    SCOPED_TRACE(livres);
    testsupport::ScratchFolder dir;
    const std::string pasta = dir.Path() + "resultados/";
    ::setenv("ORVALIS_TEST_DISK_BYTES", livres, 1);
    std::string texto;
    int status = Executar({"run", kExemplos + "box.study", "--out", pasta, "--seed", "6", "--quiet"}, texto);
    ::unsetenv("ORVALIS_TEST_DISK_BYTES");
    EXPECT_EQ(status, 1) << texto;
    EXPECT_NE(texto.find("No space left on device"), std::string::npos) << texto;
    EXPECT_EQ(Contar(texto, "cannot write"), 1) << texto;  // said once, and the run stopped
    std::string retomada;
    EXPECT_EQ(Executar({"run", kExemplos + "box.study", "--out", pasta, "--seed", "6", "--quiet", "--resume"}, retomada), 0)
        << retomada;
    EsperarRegistroSemRepeticoes(pasta, 0);
  }
}

// A file size limit (ulimit -f) reached by the record is told as the write's failure, as a full
// disk is, instead of ending the program by its signal without a word; the resume goes on.
TEST(RunResults, AFileSizeLimitStopsTheRunWithTheReasonAndTheResumeGoesOn) {
  testsupport::ScratchFolder dir;
  const std::string pasta = dir.Path() + "resultados/";
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  rlimit limite = antes;
  limite.rlim_cur = 64 * 1024;  // box's record passes it within its initial search
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  std::string texto;
  const int status = Executar({"run", kExemplos + "box.study", "--out", pasta, "--seed", "6", "--quiet"}, texto);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &antes), 0);
  EXPECT_EQ(status, 1) << texto;
  EXPECT_EQ(Contar(texto, "cannot write " + pasta + "evaluations.txt: File too large"), 1) << texto;
  std::string retomada;
  EXPECT_EQ(Executar({"run", kExemplos + "box.study", "--out", pasta, "--seed", "6", "--quiet", "--resume"}, retomada), 0)
      << retomada;
  EsperarRegistroSemRepeticoes(pasta, 0);
}

// Box's run stopped by a full disk at three points of its initial search, which a resume starts
// again answered from the record, or after its last cycle, ends after the resume with the files
// of the unbroken run: its cycles are counted once (status.txt holds the cycle count) and the
// record gets no second marker for a state already saved. The stop leaves the state's marker on
// the record or not (the disk may fill between the two writes); both are resumed.
TEST(RunResults, AResumedOptimiserEndsWithTheRecordAndStateOfAnUnbrokenRun) {
  testsupport::ScratchFolder dir;
  const std::string estudo = kExemplos + "box.study", inteira = dir.Path() + "inteira/";
  std::string texto;
  ASSERT_EQ(Executar({"run", estudo, "--out", inteira, "--seed", "1", "--quiet"}, texto), 0) << texto;
  const std::string registro = Ler(inteira + "evaluations.txt");
  std::uintmax_t bytes = 0;
  for (const char* arquivo : {"evaluations.txt", "history.csv", "optimum.csv", "status.txt", "log.txt"})
    bytes += fs::file_size(inteira + arquivo);
  int comMarca = 0, semMarca = 0;
  for (double fracao : {0.15, 0.5, 0.9}) {
    SCOPED_TRACE(fracao);
    const std::string parada = dir.Path() + "parada/";
    fs::remove_all(parada);
    ::setenv("ORVALIS_TEST_DISK_BYTES", std::to_string(static_cast<std::uintmax_t>(bytes * fracao)).c_str(), 1);
    const int status = Executar({"run", estudo, "--out", parada, "--seed", "1", "--quiet"}, texto);
    ::unsetenv("ORVALIS_TEST_DISK_BYTES");
    ASSERT_EQ(status, 1) << texto;
    const std::string cortado = Ler(parada + "evaluations.txt"), estado = Ler(parada + "status.txt");
    ASSERT_EQ(registro.compare(0, cortado.size(), cortado), 0);
    // The designs the saved state counts: "orvalis-status 2 <fingerprint> <count> <evaluations> <draws> #<sum>".
    std::istringstream cabecalho(estado.substr(0, estado.find('\n')));
    std::string assinatura, versao, impressao;
    int contados = -1;
    cabecalho >> assinatura >> versao >> impressao >> contados;
    // The record as the disk left it; then cut after the designs that state counts (as a crash
    // of the system may leave it), without and with the state's marker.
    const std::string projeto = "\nd " + std::to_string(contados) + " ";
    ASSERT_NE(cortado.find(projeto), std::string::npos);
    const std::size_t fimProjetos = registro.find('\n', registro.find(projeto) + 1) + 1;
    const std::size_t fimMarca = registro.find('\n', fimProjetos) + 1;
    const std::string marca = "s " + std::to_string(contados) + " ";
    ASSERT_EQ(registro.compare(fimProjetos, marca.size(), marca), 0);
    ASSERT_NE(registro.compare(fimMarca, marca.size(), marca), 0) << "the state is not the first saved after its designs";
    const std::vector<std::string> inicios{cortado, registro.substr(0, fimProjetos), registro.substr(0, fimMarca)};
    for (const std::string& inicio : inicios) {
      SCOPED_TRACE("the record cut after " + std::to_string(inicio.size()) + " bytes");
      const std::string pasta = dir.Path() + "retomada/";
      fs::remove_all(pasta);
      fs::copy(parada, pasta);
      ASSERT_TRUE(platform::WriteFileAtomic(pasta + "evaluations.txt", inicio));
      const bool termina = inicio.compare(inicio.rfind('\n', inicio.size() - 2) + 1, 2, "s ") == 0;
      (termina ? comMarca : semMarca)++;
      ASSERT_EQ(Executar({"run", estudo, "--out", pasta, "--quiet", "--resume"}, texto), 0) << texto;
      for (const char* arquivo : {"evaluations.txt", "status.txt", "history.csv", "optimum.csv"})
        EXPECT_EQ(Ler(pasta + arquivo), Ler(inteira + arquivo)) << arquivo;
    }
  }
  // Resumed at least once from a record with the state's marker last, and once without it.
  EXPECT_GT(comMarca, 0);
  EXPECT_GT(semMarca, 0);

  // Stopped after the state of its last cycle, before the end was recorded: the resume ends on the
  // stop test that ended the unbroken run, without another cycle.
  const std::string pasta = dir.Path() + "ultimo/";
  fs::copy(inteira, pasta);
  ASSERT_TRUE(platform::WriteFileAtomic(pasta + "evaluations.txt", registro.substr(0, registro.rfind("end "))));
  ASSERT_EQ(Executar({"run", estudo, "--out", pasta, "--quiet", "--resume"}, texto), 0) << texto;
  for (const char* arquivo : {"evaluations.txt", "status.txt", "history.csv", "optimum.csv"})
    EXPECT_EQ(Ler(pasta + arquivo), Ler(inteira + arquivo)) << arquivo;
}

// Each genetic optimiser stopped by a full disk at a few points after it saved a state, and
// resumed: the resume goes on with the random draws the run had made when it saved that state
// (kept on status.txt's first line), so it ends with the record, history and last state of the
// unbroken run of the same seed, and its summary's seed repeats the run. Before, the resumed
// generations drew from the seed's start again: SeekRankGen's ZDT1 run of seed 9 ended with 8,811
// designs where the unbroken run has 6,715.
TEST(RunResults, AResumedGeneticOptimiserGoesOnWithTheDrawsOfTheUnbrokenRun) {
  testsupport::ScratchFolder dir;
  const std::string inteira = dir.Path() + "inteira/", parada = dir.Path() + "parada/";
  for (const char* estudo : {"hybrid.study", "paretogen.study", "zdt1.study"}) {
    SCOPED_TRACE(estudo);
    fs::remove_all(inteira);
    std::string texto;
    ASSERT_EQ(Executar({"run", kExemplos + estudo, "--out", inteira, "--seed", "9", "--quiet"}, texto), 0) << texto;
    std::uintmax_t bytes = 0;
    for (const char* arquivo : {"evaluations.txt", "history.csv", "optimum.csv", "status.txt", "log.txt"})
      bytes += fs::file_size(inteira + arquivo);
    for (double fracao : {0.4, 0.6, 0.85}) {
      SCOPED_TRACE(fracao);
      fs::remove_all(parada);
      ::setenv("ORVALIS_TEST_DISK_BYTES", std::to_string(static_cast<std::uintmax_t>(bytes * fracao)).c_str(), 1);
      const int status = Executar({"run", kExemplos + estudo, "--out", parada, "--seed", "9", "--quiet"}, texto);
      ::unsetenv("ORVALIS_TEST_DISK_BYTES");
      ASSERT_EQ(status, 1) << texto;
      ASSERT_TRUE(fs::exists(parada + "status.txt")) << "no state was saved before the disk filled up";
      texto.clear();
      ASSERT_EQ(Executar({"run", kExemplos + estudo, "--out", parada, "--quiet", "--resume"}, texto), 0) << texto;
      for (const char* arquivo : {"evaluations.txt", "history.csv", "optimum.csv", "status.txt"})
        EXPECT_EQ(Ler(parada + arquivo), Ler(inteira + arquivo)) << arquivo;
      EXPECT_NE(texto.find("Seed 9 (repeat the run with --seed 9)"), std::string::npos) << texto;
    }
  }
}

// The summary's counts: "<N> evaluations, <M> distinct designs".
std::string ContagensDoResumo(const std::string& texto) {
  const std::size_t fim = texto.find(" distinct designs");
  const std::size_t inicio = texto.rfind(" s, ", fim);
  return fim == std::string::npos || inicio == std::string::npos ? "" : texto.substr(inicio + 4, fim - inicio - 4);
}

// SeekParetoGen asks for its children one at a time, and the first children of a resumed
// generation may be designs evaluated before its state was saved: the unbroken run counted them,
// and so does the resume. Stopped by a full disk at a few tenths of the unbroken run and resumed,
// the run ends with the unbroken run's summary counts, record and status. Before, such children
// were taken for designs asked again by an optimiser that starts its search again: Schaffer's run
// of seed 4 stopped at eight tenths ended with "857 evaluations" where the unbroken run has 860.
TEST(RunResults, AResumedParetoRunCountsItsEvaluationsAsTheUnbrokenRun) {
  testsupport::ScratchFolder dir;
  const std::string estudo = kExemplos + "paretogen.study", inteira = dir.Path() + "inteira/",
                    parada = dir.Path() + "parada/";
  const struct {
    int semente;
    std::vector<int> decimos;
  } casos[] = {{4, {3, 8}}, {1, {6}}, {3, {6}}, {9, {5}}};
  for (const auto& c : casos) {
    const std::string semente = std::to_string(c.semente);
    SCOPED_TRACE("seed " + semente);
    fs::remove_all(inteira);
    std::string texto;
    ASSERT_EQ(Executar({"run", estudo, "--out", inteira, "--seed", semente}, texto), 0) << texto;
    const std::string contagens = ContagensDoResumo(texto);
    ASSERT_NE(contagens, "") << texto;
    std::uintmax_t bytes = 0;
    for (const char* arquivo : {"evaluations.txt", "history.csv", "optimum.csv", "status.txt", "log.txt"})
      bytes += fs::file_size(inteira + arquivo);
    for (int decimos : c.decimos) {
      SCOPED_TRACE(std::to_string(decimos) + " tenths");
      fs::remove_all(parada);
      ::setenv("ORVALIS_TEST_DISK_BYTES", std::to_string(bytes * static_cast<unsigned>(decimos) / 10).c_str(), 1);
      const int status = Executar({"run", estudo, "--out", parada, "--seed", semente, "--quiet"}, texto);
      ::unsetenv("ORVALIS_TEST_DISK_BYTES");
      ASSERT_EQ(status, 1) << texto;
      ASSERT_TRUE(fs::exists(parada + "status.txt")) << "no state was saved before the disk filled up";
      texto.clear();
      ASSERT_EQ(Executar({"run", estudo, "--out", parada, "--resume"}, texto), 0) << texto;
      EXPECT_EQ(ContagensDoResumo(texto), contagens) << texto;
      EXPECT_TRUE(Ler(parada + "evaluations.txt") == Ler(inteira + "evaluations.txt"));
      // status.txt: its first line holds the counts; the rest is the last population.
      const std::string estado = Ler(parada + "status.txt"), esperado = Ler(inteira + "status.txt");
      EXPECT_EQ(estado.substr(0, estado.find('\n')), esperado.substr(0, esperado.find('\n')));
      EXPECT_TRUE(estado == esperado);
    }
  }
}

// A genetic optimiser's status written before it kept the counts of generations without progress
// and the progress beside the generation holds the generation alone: it still resumes, counting
// those from 0. Stopped before the run counted any, it ends with the unbroken run's files (the
// last status written in the current form).
TEST(RunResults, AGeneticStatusWithTheGenerationAloneStillResumes) {
  testsupport::ScratchFolder dir;
  const std::string estudo = kExemplos + "hybrid.study", inteira = dir.Path() + "inteira/", pasta = dir.Path() + "parada/";
  std::string texto;
  ASSERT_EQ(Executar({"run", estudo, "--out", inteira, "--seed", "9", "--quiet"}, texto), 0) << texto;
  // A disk that fills up early in the run, before it counts any generation without progress.
  std::uintmax_t bytes = 0;
  for (const char* arquivo : {"evaluations.txt", "history.csv", "optimum.csv", "status.txt", "log.txt"})
    bytes += fs::file_size(inteira + arquivo);
  ::setenv("ORVALIS_TEST_DISK_BYTES", std::to_string(bytes * 6 / 10).c_str(), 1);
  const int status = Executar({"run", estudo, "--out", pasta, "--seed", "9", "--quiet"}, texto);
  ::unsetenv("ORVALIS_TEST_DISK_BYTES");
  ASSERT_EQ(status, 1) << texto;
  // "<DadosGerais> =", the generation, the two counts, the progress: the counts cut out, the
  // checksum worked out again.
  std::string estado = Ler(pasta + "status.txt");
  const std::size_t fimCabecalho = estado.find('\n') + 1;
  std::string corpo = estado.substr(fimCabecalho);
  std::istringstream dados(corpo);
  std::string abertura, geracao, rank1, constante, progresso;
  std::getline(dados, abertura);
  std::getline(dados, geracao);
  std::getline(dados, rank1);
  std::getline(dados, constante);
  std::getline(dados, progresso);
  ASSERT_EQ(abertura, "<DadosGerais> =");
  ASSERT_EQ(rank1 + " " + constante, "0 0") << "the run had begun counting generations without progress";
  corpo.erase(abertura.size() + geracao.size() + 2, rank1.size() + constante.size() + progresso.size() + 3);
  ASSERT_TRUE(corpo.starts_with("<DadosGerais> =\n" + geracao + "\n</DadosGerais>\n"));
  ASSERT_TRUE(platform::WriteFileAtomic(pasta + "status.txt",
                                        estado.substr(0, fimCabecalho - 11) + hostcore::TextoSoma(corpo) + "\n" + corpo));
  ASSERT_EQ(Executar({"run", estudo, "--out", pasta, "--quiet", "--resume"}, texto), 0) << texto;
  for (const char* arquivo : {"evaluations.txt", "history.csv", "optimum.csv", "status.txt"})
    EXPECT_EQ(Ler(pasta + arquivo), Ler(inteira + arquivo)) << arquivo;
}

// The hybrid optimiser limited to 300 evaluations, stopped by a full disk after it saved a state
// and resumed: the run's evaluations are counted from those the state was saved after, so the
// limit holds for the whole run and the summary counts the whole run. Before, the count began
// again at the resume: the run evaluated up to 300 more, and its summary counted fewer
// evaluations than distinct designs ("335 evaluations, 346 distinct designs").
TEST(RunResults, AResumedOptimiserKeepsItsLimitOnEvaluations) {
  testsupport::ScratchFolder dir;
  TSetupGlobal estudo = hostcore::LerEstudo(kExemplos + "hybrid.study");
  for (const auto& [ajuste, valor] : {std::pair{"CriterioParadaAuto", "Não"}, {"UsarNAvaliacoesTotais", "Sim"}, {"MaxNAvaliacoesTotais", "300"}})
    estudo.SetPropriedadeValor("SeekHybrid", ajuste, TVetorStr{valor});
  TVetorStr linhas{"// at most 300 evaluations"};
  AdicionarVetorStrToVetorStr(linhas, estudo.ExportToVetorStr());
  const std::string arquivo = dir.Path() + "limitado.study", inteira = dir.Path() + "inteira/", pasta = dir.Path() + "parada/";
  SalvarVetorStr(linhas, arquivo, true);
  // The counts of the summary's last line but one: "... s, N evaluations, M distinct designs".
  const auto contagens = [](const std::string& texto) {
    const std::size_t fim = texto.rfind(" evaluations, ");
    const std::size_t inicio = texto.rfind(", ", fim - 1) + 2;
    std::string avaliacoes = texto.substr(inicio, fim - inicio), distintos = texto.substr(fim + 14);
    std::erase(avaliacoes, ',');
    std::erase(distintos, ',');
    return std::pair{std::stoi(avaliacoes), std::stoi(distintos)};
  };
  std::string texto;
  ASSERT_EQ(Executar({"run", arquivo, "--out", inteira, "--seed", "5", "--quiet"}, texto), 0) << texto;
  const auto [avaliacoes, distintos] = contagens(texto);
  // The limit is looked at after each generation, which asks again for its population of 20 and
  // for up to 20 children and as many mutated ones.
  ASSERT_GT(avaliacoes, 300);
  ASSERT_LE(avaliacoes, 360);
  // A disk that fills up after the optimiser saved its states of about 200 evaluations.
  ::setenv("ORVALIS_TEST_DISK_BYTES", "60000", 1);
  const int status = Executar({"run", arquivo, "--out", pasta, "--seed", "5", "--quiet"}, texto);
  ::unsetenv("ORVALIS_TEST_DISK_BYTES");
  ASSERT_EQ(status, 1) << texto;
  ASSERT_TRUE(fs::exists(pasta + "status.txt"));
  const int parados = static_cast<int>(Projetos(Ler(pasta + "evaluations.txt")).size());
  ASSERT_GT(parados, 100);
  ASSERT_LT(parados, distintos);
  // A status written before it kept the run's random draws, or before it kept its evaluations
  // too, still resumes.
  for (int retirados : {1, 2}) {
    SCOPED_TRACE(retirados);
    const std::string antiga = dir.Path() + "antiga/";
    fs::remove_all(antiga);
    fs::copy(pasta, antiga);
    std::string estado = Ler(antiga + "status.txt");
    const std::size_t soma = estado.find(" #");
    std::size_t inicio = soma;
    for (int n = 0; n < retirados; ++n) inicio = estado.rfind(' ', inicio - 1);
    estado.erase(inicio, soma - inicio);
    ASSERT_TRUE(platform::WriteFileAtomic(antiga + "status.txt", estado));
    EXPECT_EQ(Executar({"run", arquivo, "--out", antiga, "--quiet", "--resume"}, texto), 0) << texto;
  }
  ASSERT_EQ(Executar({"run", arquivo, "--out", pasta, "--quiet", "--resume"}, texto), 0) << texto;
  const auto [retomadas, retomados] = contagens(texto);
  EXPECT_GT(retomadas, 300) << texto;
  EXPECT_LE(retomadas, 360) << texto;
  EXPECT_GE(retomadas, retomados) << texto;
  EXPECT_EQ(retomados, static_cast<int>(Projetos(Ler(pasta + "evaluations.txt")).size()));
}

// A disk that fills up when the run writes its results at the end, after every design: the run
// fails and does not say it finished ("Stopped: every design of the plan was evaluated" came after
// the failure); its record has no end, so the resume finishes it with the files of an unbroken run.
TEST(RunResults, AFullDiskAtTheEndIsNoFinishedRunAndTheResumeFinishesIt) {
  testsupport::ScratchFolder dir;
  const std::string inteira = dir.Path() + "inteira/", pasta = dir.Path() + "resultados/";
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "lowdisc.study", "--out", inteira, "--seed", "3", "--quiet"}, texto), 0) << texto;
  const std::string registro = Ler(inteira + "evaluations.txt");
  // Room for the record up to its end, the log and the headers the run starts the history and the
  // optimum with: the run's own lines go through, and the history's rows, written at the end of
  // so short a run, find the disk full.
  const std::string historico = Ler(inteira + "history.csv"), otimo = Ler(inteira + "optimum.csv");
  const std::size_t livres =
      registro.rfind("end ") + Ler(inteira + "log.txt").size() + historico.find('\n') + 1 + otimo.find('\n') + 1;
  ::setenv("ORVALIS_TEST_DISK_BYTES", std::to_string(livres).c_str(), 1);
  texto.clear();
  const int status = Executar({"run", kExemplos + "lowdisc.study", "--out", pasta, "--seed", "3", "--quiet"}, texto);
  ::unsetenv("ORVALIS_TEST_DISK_BYTES");
  EXPECT_EQ(status, 1) << texto;
  EXPECT_EQ(Contar(texto, "cannot write " + pasta + "history.csv: No space left on device"), 1) << texto;
  EXPECT_EQ(texto.find("Stopped: every design"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Stopped: the results could not be written; go on with --resume"), std::string::npos) << texto;
  EXPECT_NE(texto.find("go on with: orvalis run " + kExemplos + "lowdisc.study --out " + pasta + " --resume"), std::string::npos)
      << texto;
  EXPECT_EQ(Ler(pasta + "evaluations.txt"), registro.substr(0, registro.rfind("end ")));
  texto.clear();
  ASSERT_EQ(Executar({"run", kExemplos + "lowdisc.study", "--out", pasta, "--quiet", "--resume"}, texto), 0) << texto;
  EXPECT_NE(texto.find("Stopped: every design of the plan was evaluated"), std::string::npos) << texto;
  for (const char* arquivo : {"evaluations.txt", "history.csv", "optimum.csv"})
    EXPECT_EQ(Ler(pasta + arquivo), Ler(inteira + arquivo)) << arquivo;
}

TEST(RunResults, AReadOnlyFolderStopsTheRunWithTheReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "the administrator writes into read-only folders";
  testsupport::ScratchFolder dir;
  const std::string pasta = dir.Path() + "resultados/";
  fs::create_directories(pasta);
  ::chmod(pasta.c_str(), 0555);
  std::string texto;
  EXPECT_EQ(Executar({"run", kExemplos + "lowdisc.study", "--out", pasta, "--quiet"}, texto), 1) << texto;
  EXPECT_NE(texto.find("Permission denied"), std::string::npos) << texto;
  ::chmod(pasta.c_str(), 0755);
}

TEST(RunResults, ASecondRunIntoAFolderInUseIsRefused) {
  testsupport::ScratchFolder dir;
  // Long enough (several seconds even at the evaluator's full speed) that the first run is surely
  // still going when it is held still.
  const std::string estudo = PlanoLongo(dir, 2000000);
  const std::string pasta = dir.Path() + "resultados/";
  platform::Pipe saida;
  auto primeiro = Iniciar({"run", estudo, "--out", pasta, "--quiet"}, saida);
  ASSERT_TRUE(primeiro);
  // The plan of two million designs is made before the first is evaluated: this whole test takes
  // under a second alone, yet inside a full parallel test run on a busy machine no design had come
  // after 30 s. The limit only catches a run that never evaluates.
  auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (!TemProjeto(pasta + "evaluations.txt") && primeiro->IsRunning() && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (!TemProjeto(pasta + "evaluations.txt")) {
    primeiro->Terminate();
    FAIL() << "the first run evaluated no design: " << saida.ReadAvailable();
  }
  // Held still, so that it is surely running while the others try.
  ::kill(primeiro->Pid(), SIGSTOP);
  ASSERT_TRUE(primeiro->IsRunning()) << "the first run ended before it was held still: " << saida.ReadAvailable();
  for (bool retomar : {false, true}) {
    std::vector<std::string> argumentos{"run", estudo, "--out", pasta, "--quiet"};
    if (retomar) argumentos.push_back("--resume");
    std::string texto;
    EXPECT_EQ(Executar(argumentos, texto), 1) << texto;
    EXPECT_NE(texto.find("results folder in use by process " + std::to_string(primeiro->Pid())), std::string::npos) << texto;
  }
  ::kill(primeiro->Pid(), SIGINT);
  ::kill(primeiro->Pid(), SIGCONT);
  primeiro->Wait(60000);
  EXPECT_EQ(primeiro->ExitCode(), 3) << saida.ReadAvailable();
  EsperarRegistroSemRepeticoes(pasta, 0);
}

namespace {

// The summary's line of the seed, the time and the counts (the one that holds " s, ").
std::string LinhaContagens(const std::string& texto) {
  const std::size_t inicio = texto.rfind("\nSeed ") + 1, fim = texto.find('\n', inicio);
  return texto.substr(inicio, fim - inicio);
}

// The counts of that line, from the time on: "N evaluations, M distinct designs".
std::string Contagens(const std::string& texto) {
  const std::string linha = LinhaContagens(texto);
  return linha.substr(linha.find(" s, ") + 4);
}

}  // namespace

// A finished run resumed evaluates nothing, changes no file, and its summary counts only what the
// files keep: the record's designs and, of an optimisation, the evaluations kept with its last
// saved state, said to be those. It said "0 evaluations" beside the run's distinct designs.
TEST(RunResults, ResumingAFinishedRunEvaluatesNothing) {
  testsupport::ScratchFolder dir;
  const std::string pasta = dir.Path() + "resultados/";
  struct Caso {
    const char* estudo;
    bool otimizacao;
  };
  // The response surface's run leaves surface.csv, which a finished run keeps.
  for (const Caso& c : {Caso{"lowdisc.study", false}, Caso{"box.study", true}, Caso{"surface.study", false}}) {
    SCOPED_TRACE(c.estudo);
    std::string texto;
    ASSERT_EQ(Executar({"run", kExemplos + c.estudo, "--out", pasta, "--seed", "7", "--quiet"}, texto), 0) << texto;
    const std::map<std::string, std::string> antes = Arquivos(pasta);
    // "N evaluations, M distinct designs" of the run.
    const std::string contagens = Contagens(texto);
    const std::size_t virgula = contagens.find(" evaluations, ");
    ASSERT_NE(virgula, std::string::npos) << texto;
    const std::string avaliacoes = contagens.substr(0, virgula), distintos = contagens.substr(virgula + 14);
    std::string retomada;
    EXPECT_EQ(Executar({"run", kExemplos + c.estudo, "--out", pasta, "--quiet", "--resume"}, retomada), 0) << retomada;
    EXPECT_NE(retomada.find("is finished; nothing to resume"), std::string::npos) << retomada;
    EXPECT_EQ(Arquivos(pasta), antes);
    const std::string semente = "Seed 7 (repeat the run with --seed 7), ";
    EXPECT_EQ(LinhaContagens(retomada).substr(0, semente.size()), semente) << retomada;
    // Box's optimiser saved its last state after its last evaluation: the count kept with it is
    // the run's.
    EXPECT_EQ(Contagens(retomada),
              distintos + (c.otimizacao ? ", " + avaliacoes + " evaluations up to the optimiser's last saved state" : ""))
        << retomada;
    if (!c.otimizacao) continue;
    // A damaged state tells nothing: the count is left out, and the finished run stays finished.
    std::string estado = Ler(pasta + "status.txt");
    estado[estado.size() - 2] ^= 1;
    ASSERT_TRUE(platform::WriteFileAtomic(pasta + "status.txt", estado));
    EXPECT_EQ(Executar({"run", kExemplos + c.estudo, "--out", pasta, "--quiet", "--resume"}, retomada), 0) << retomada;
    EXPECT_EQ(Contagens(retomada), distintos) << retomada;
  }
}

// A resume into a folder that holds no run (a mistyped --out, a folder of the user's own) says
// there is nothing to resume and leaves the place as it was: no folder made, no lock file left.
TEST(RunResults, AResumeWithNothingToGoOnWithMakesAndChangesNothing) {
  testsupport::ScratchFolder dir;
  struct Caso {
    const char* nome;
    std::function<void(const std::string& pasta)> preparar;
  };
  const Caso casos[] = {
      {"a missing folder", [](const std::string&) {}},
      {"an empty folder", [](const std::string& p) { fs::create_directories(p); }},
      {"a folder of the user's own", [](const std::string& p) {
         fs::create_directories(p);
         ASSERT_TRUE(platform::WriteFileAtomic(p + "notes.txt", "mine\n"));
       }},
  };
  // Every entry's name, the hidden ones too.
  auto nomes = [](const std::string& pasta) {
    std::set<std::string> n;
    for (const fs::directory_entry& e : fs::directory_iterator(pasta)) n.insert(e.path().filename());
    return n;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string pasta = dir.Path() + "caso/";
    fs::remove_all(pasta);
    c.preparar(pasta);
    const bool existia = fs::exists(pasta);
    const std::set<std::string> antes = existia ? nomes(pasta) : std::set<std::string>{};
    std::string texto;
    EXPECT_EQ(Executar({"run", kExemplos + "lowdisc.study", "--out", pasta, "--quiet", "--resume"}, texto), 1) << texto;
    EXPECT_NE(texto.find("nothing to resume in " + pasta + "\n"), std::string::npos) << texto;
    ASSERT_EQ(fs::exists(pasta), existia);
    if (existia) {
      EXPECT_EQ(nomes(pasta), antes);
    }
  }
}

// A record written before runs kept their seed (no seed line) names no seed to repeat the run
// with: a finished one says the seed is unknown, a stopped one resumed gives the seed of what
// came after the resume only. The summary offered a seed drawn by the resume as the run's.
TEST(RunResults, ARecordWithoutItsSeedNamesNoSeedForTheRun) {
  testsupport::ScratchFolder dir;
  const std::string pasta = dir.Path() + "resultados/";
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "lowdisc.study", "--out", pasta, "--seed", "7", "--quiet"}, texto), 0) << texto;
  std::string registro = Ler(pasta + "evaluations.txt");
  const std::size_t semente = registro.find("\nseed ") + 1;
  registro.erase(semente, registro.find('\n', semente) + 1 - semente);
  const std::size_t fim = registro.rfind("end ");
  struct Caso {
    const char* nome;
    std::string registro;
    std::string linha;  // how the summary's last line but one starts
  };
  const Caso casos[] = {
      {"finished", registro, "Seed unknown (the record keeps none), "},
      {"stopped", registro.substr(0, fim), " since the resume (the record keeps no seed of the run's start), "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(platform::WriteFileAtomic(pasta + "evaluations.txt", c.registro));
    std::string retomada;
    ASSERT_EQ(Executar({"run", kExemplos + "lowdisc.study", "--out", pasta, "--quiet", "--resume"}, retomada), 0) << retomada;
    EXPECT_NE(LinhaContagens(retomada).find(c.linha), std::string::npos) << retomada;
    EXPECT_EQ(retomada.find("repeat the run with"), std::string::npos) << retomada;
  }
}

namespace {

// Every entry of a folder but the lock: a regular file by its mode and content, anything else by
// its kind (a pipe is never opened, since opening it would wait).
std::map<std::string, std::string> Conteudo(const std::string& pasta) {
  std::map<std::string, std::string> entradas;
  for (const fs::directory_entry& entrada : fs::directory_iterator(pasta)) {
    const std::string nome = entrada.path().filename();
    if (nome == ".orvalis.lock") continue;
    struct stat info;
    ::lstat(entrada.path().c_str(), &info);
    entradas[nome] = S_ISREG(info.st_mode) ? std::to_string(info.st_mode & 07777) + " " + Ler(entrada.path())
                                           : "kind " + std::to_string(info.st_mode & S_IFMT);
  }
  return entradas;
}

// The record with design pNumero's line replaced by the line of that design changed by pMudar:
// a line whose checksum matches, as a record written by another study or by hand would be.
// pLinha gets the line's number in the record.
std::string RegistroComProjeto(const std::string& registro, int pNumero, const std::function<void(TSolucaoItem&)>& pMudar,
                               int& pLinha) {
  const std::string marca = "d " + std::to_string(pNumero) + " ";
  const std::size_t inicio = registro.find("\n" + marca) + 1;
  const std::size_t fim = registro.find('\n', inicio) + 1;
  TSolucaoItem projeto;
  hostcore::LerRegistro(registro.substr(0, fim), [&](TSolucaoItem&& s) { projeto = s; });  // the last is pNumero
  pMudar(projeto);
  pLinha = Contar(registro.substr(0, inicio), "\n") + 1;
  return registro.substr(0, inicio) + hostcore::LinhaProjeto(projeto) + registro.substr(fim);
}

TVetor Valores(std::initializer_list<double> valores) {
  TVetor v;
  for (double x : valores) v.Append(x);
  return v;
}

}  // namespace

// Each refusal of a results folder or of what it holds ends with status 1 and the reason, and
// leaves every file as it was, by content and by mode: a folder of the user's own given to --out,
// a resumed record whose design lines do not fit the study (their checksums match), and a results
// file that is a pipe, which is refused at once instead of holding the run in open().
TEST(RunResults, RefusedFoldersRecordsAndFilesAreLeftAsTheyWere) {
  testsupport::ScratchFolder dir;
  const std::string modelo = dir.Path() + "modelo/";
  RunDeBoxInterrompido(modelo);
  const std::string registro = Ler(modelo + "evaluations.txt");
  struct Caso {
    const char* nome;
    std::function<void(const std::string& pasta, std::string& motivo)> preparar;
    bool retomar;
  };
  auto projeto = [&](std::function<void(TSolucaoItem&)> mudar) {
    return [&registro, mudar](const std::string& p, std::string& motivo) {
      int linha = 0;
      ASSERT_TRUE(platform::WriteFileAtomic(p + "evaluations.txt", RegistroComProjeto(registro, 3, mudar, linha)));
      motivo = "line " + std::to_string(linha) + " does not fit the study (" + motivo;
    };
  };
  auto fifo = [](const char* nome) {
    return [nome](const std::string& p, std::string&) {
      std::remove((p + nome).c_str());
      ASSERT_EQ(::mkfifo((p + nome).c_str(), 0600), 0);
    };
  };
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {"a folder of the user's own", [](const std::string& p, std::string&) {
         fs::remove_all(p);
         fs::create_directories(p);
         ASSERT_TRUE(platform::WriteFileAtomic(p + "log.txt", "my own log\n"));
         ASSERT_TRUE(platform::WriteFileAtomic(p + "history.csv", "my,own,table\n"));
       }, false},
      {"no values for the 2 variables", projeto([](TSolucaoItem& s) { s.X = TVetor(); }), true},
      {"1 value for the 2 variables", projeto([](TSolucaoItem& s) { s.X = Valores({3}); }), true},
      {"3 values for the 2 variables", projeto([](TSolucaoItem& s) { s.X = Valores({3, 1, 2}); }), true},
      {"100 values for the 2 variables", projeto([](TSolucaoItem& s) { s.X.SetLength(100); }), true},
      {"nan for x1", projeto([nan](TSolucaoItem& s) { s.X[0] = nan; }), true},
      {"inf for x1", projeto([inf](TSolucaoItem& s) { s.X[0] = inf; }), true},
      {"1e6 for x1", projeto([](TSolucaoItem& s) { s.X[0] = 1e6; }), true},
      {"a parameter too many", projeto([](TSolucaoItem& s) { s.K = Valores({1}); }), true},
      {"final values without relative variables", projeto([](TSolucaoItem& s) { s.W = Valores({1, 2}); }), true},
      {"the record a pipe", fifo("evaluations.txt"), true},
      {"the status a pipe", fifo("status.txt"), true},
      {"the history a pipe", fifo("history.csv"), false},
  };
  const char* motivos[] = {"holds files but is not a results folder",
                           "0 values for its 2 variables)",
                           "1 values for its 2 variables)",
                           "3 values for its 2 variables)",
                           "100 values for its 2 variables)",
                           "X1 = nan lies far outside its range",
                           "X1 = inf lies far outside its range",
                           "X1 = 1e+06 lies far outside its range",
                           "1 values for its 0 parameters)",
                           "2 final values for its 0 relative variables)",
                           "evaluations.txt is not a regular file",
                           "status.txt is not a regular file",
                           "history.csv is not a regular file"};
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.nome);
    const std::string pasta = dir.Path() + "caso/";
    fs::remove_all(pasta);
    fs::copy(modelo, pasta);
    std::string motivo = motivos[i];
    c.preparar(pasta, motivo);
    for (const fs::directory_entry& e : fs::directory_iterator(pasta))
      if (e.is_regular_file()) ::chmod(e.path().c_str(), 0640);
    const std::map<std::string, std::string> antes = Conteudo(pasta);
    std::vector<std::string> argumentos{"run", kExemplos + "box.study", "--out", pasta, "--quiet"};
    if (c.retomar) argumentos.push_back("--resume");
    platform::Pipe saida;
    auto processo = Iniciar(argumentos, saida);
    ASSERT_TRUE(processo);
    std::string texto;
    for (int espera = 0; espera < 400 && !processo->Wait(50); ++espera) texto += saida.ReadAvailable();
    if (processo->IsRunning()) {
      processo->Terminate();
      processo->Wait(-1);
      ADD_FAILURE() << "still running after 20 s";
    }
    texto += saida.ReadAvailable();
    EXPECT_EQ(processo->ExitCode(), 1) << texto;
    EXPECT_NE(texto.find(motivo), std::string::npos) << texto;
    EXPECT_EQ(Conteudo(pasta), antes);
  }
}

// A results folder that cannot be made says why it cannot, not that a folder is missing.
TEST(RunResults, AFolderThatCannotBeMadeIsRefusedWithItsOwnReason) {
  // /sys refuses new folders on every Linux system (read-only file system, or not permitted).
  const std::string pasta = "/sys/orvalis-" + std::to_string(::getpid()) + "/resultados";
  ASSERT_NE(::mkdir(("/sys/orvalis-" + std::to_string(::getpid())).c_str(), 0700), 0);
  const std::string razao = std::strerror(errno);
  std::string texto;
  EXPECT_EQ(Executar({"run", kExemplos + "lowdisc.study", "--out", pasta, "--quiet"}, texto), 1) << texto;
  EXPECT_NE(texto.find("cannot create the results folder " + pasta + "/: " + razao), std::string::npos) << texto;
  EXPECT_EQ(texto.find("No such file or directory"), std::string::npos) << texto;
}

// The files a resume replaces keep the permissions the user gave them: a private optimum stays
// private.
TEST(RunResults, AResumeKeepsTheModeOfTheFilesItReplaces) {
  testsupport::ScratchFolder dir;
  const std::string pasta = dir.Path() + "resultados/";
  RunDeBoxInterrompido(pasta);
  const std::pair<const char*, mode_t> arquivos[] = {{"optimum.csv", 0600}, {"status.txt", 0640}};
  for (const auto& [nome, modo] : arquivos) ASSERT_EQ(::chmod((pasta + nome).c_str(), modo), 0) << nome;
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "box.study", "--out", pasta, "--seed", "4", "--quiet", "--resume"}, texto), 0) << texto;
  for (const auto& [nome, modo] : arquivos) {
    struct stat info;
    ASSERT_EQ(::stat((pasta + nome).c_str(), &info), 0) << nome;
    EXPECT_EQ(info.st_mode & 07777, modo) << nome;
  }
}

// A results file damaged by a disk or copy fault may end in gigabytes without a line end (here a
// hole of 1 GiB, which takes no room on the disk). The resume reads it in the memory of an
// undamaged one (the peak of the test's programs, the undamaged run and resume's at first, grows
// by far less than the hole's size) and takes it
// as any damaged end: the record's last entry cut short is left out and the run goes on, as does
// history.csv's last row (the rest is rebuilt from the record); a record that goes on after such
// a line is refused at it, and so is a saved state with one, the files left as they were.
TEST(RunResults, AnEndOfAnyLengthWithoutALineEndIsReadInBoundedMemory) {
  testsupport::ScratchFolder dir;
  const std::string parada = dir.Path() + "parada/", inteira = dir.Path() + "inteira/";
  RunDeBoxInterrompido(parada);
  // The undamaged folder resumed: what a damaged one ends with once its damage is cut off.
  fs::copy(parada, inteira);
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "box.study", "--out", inteira, "--seed", "4", "--quiet", "--resume"}, texto), 0) << texto;
  rusage antes{};
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &antes), 0);
  const std::string pasta = dir.Path() + "danificada/";
  const int linhasRegistro = Contar(Ler(parada + "evaluations.txt"), "\n");
  const std::string historico = Ler(parada + "history.csv");
  std::size_t dezLinhas = 0;
  for (int i = 0; i <= 10; ++i) dezLinhas = historico.find('\n', dezLinhas) + 1;
  const struct {
    const char* nome;
    const char* arquivo;
    std::uintmax_t mantidos;  // the file's bytes before the hole
    const char* depois;       // after it
    std::string mensagem;     // what the resume says
    bool recusada;
  } casos[] = {
      {"the record's last entry", "evaluations.txt", fs::file_size(parada + "evaluations.txt"), "",
       "warning: the last entry of " + pasta + "evaluations.txt was cut short when the run stopped; it is left out", false},
      {"a record line followed by more", "evaluations.txt", fs::file_size(parada + "evaluations.txt"), "\nend 0\n",
       "cannot resume: " + pasta + "evaluations.txt: line " + std::to_string(linhasRegistro + 1) +
           " is damaged (longer than any line of this study's run)",
       true},
      {"history.csv's last row", "history.csv", dezLinhas, "", "", false},
      {"the saved state", "status.txt", fs::file_size(parada + "status.txt"), "",
       "cannot resume: " + pasta + "status.txt is damaged (a line longer than any line of this study's run)", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(pasta);
    fs::copy(parada, pasta);
    const std::string arquivo = pasta + c.arquivo;
    fs::resize_file(arquivo, c.mantidos + (std::uintmax_t{1} << 30));
    std::ofstream(arquivo, std::ios::binary | std::ios::app) << c.depois;
    const std::uintmax_t danificado = fs::file_size(arquivo);
    texto.clear();
    const int status = Executar({"run", kExemplos + "box.study", "--out", pasta, "--seed", "4", "--quiet", "--resume"}, texto);
    EXPECT_NE(texto.find(c.mensagem), std::string::npos) << texto;
    if (c.recusada) {
      EXPECT_EQ(status, 1) << texto;
      EXPECT_EQ(fs::file_size(arquivo), danificado);
    } else {
      EXPECT_EQ(status, 0) << texto;
      for (const char* nome : {"evaluations.txt", "history.csv", "optimum.csv"}) EXPECT_EQ(Ler(pasta + nome), Ler(inteira + nome)) << nome;
    }
  }
  rusage uso{};
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &uso), 0);
  EXPECT_LT(uso.ru_maxrss - antes.ru_maxrss, 256 * 1024) << "KB the peak grew by, from " << antes.ru_maxrss << " KB";
}
