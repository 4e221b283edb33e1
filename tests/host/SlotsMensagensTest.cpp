// The host's reading of its analysis slots' messages: a slot that sends something other than what
// the protocol holds fails its design with a reason, and nothing of what it sent reaches the design.
// The slots here are a stand-in program (a script in the program folder, where the host looks for
// orvalis) that answers every design with the message the case gives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "framework/clClasseBaseDLL.h"
#include "host/hostcore/SlotsAnalise.h"
#include "platform/Paths.h"
#include "tests/support/TestEnvironment.h"

using namespace hostcore;

namespace {

// The stand-in slot: it reads the start, says it is ready (or sends pInicio in its place), then
// answers each design with the Python expression pResposta, in which y and m are the design's
// outputs as sent (as many values as the design has), and fr, i32, text and vec make a frame, a
// number, a text and a vector.
std::string Slot(const std::string& pResposta, const std::string& pInicio = "fr(b'R', b'')") {
  return "#!/usr/bin/python3\n"
         "import os, struct, sys\n"
         "def fr(k, p): return struct.pack('<I', len(p) + 1) + k + p\n"
         "def i32(v): return struct.pack('<i', v)\n"
         "def text(s): return struct.pack('<I', len(s)) + s\n"
         "def vec(v): return struct.pack('<I', len(v)) + b''.join(struct.pack('<d', x) for x in v)\n"
         "buf = b''\n"
         "def frame():\n"
         "    global buf\n"
         "    while len(buf) < 4 or len(buf) < 4 + struct.unpack('<I', buf[:4])[0]:\n"
         "        b = os.read(0, 65536)\n"
         "        if not b: sys.exit(0)\n"
         "        buf += b\n"
         "    n = struct.unpack('<I', buf[:4])[0]\n"
         "    k, d = buf[4:5], buf[5:4 + n]\n"
         "    buf = buf[4 + n:]\n"
         "    return k, d\n"
         "def vector(d, p):\n"
         "    n = struct.unpack('<I', d[p:p + 4])[0]\n"
         "    return [1.5] * n, p + 4 + 8 * n\n"
         "frame()\n"
         "os.write(0, " + pInicio + ")\n"
         "while True:\n"
         "    k, d = frame()\n"
         "    p = 4\n"
         "    for _ in range(4): _, p = vector(d, p)\n"
         "    y, p = vector(d, p)\n"
         "    m, p = vector(d, p)\n"
         "    os.write(0, " + pResposta + ")\n";
}

// Points the program folder at a folder holding the stand-in slot while it lives.
class SlotsSubstitutos {
 public:
  explicit SlotsSubstitutos(const std::string& pPrograma) : anterior_(platform::ProgramFolder()) {
    ::chmod(pasta_.Write("orvalis", pPrograma).c_str(), 0755);
    platform::SetProgramFolder(pasta_.Path());
  }
  ~SlotsSubstitutos() { platform::SetProgramFolder(anterior_); }

 private:
  testsupport::ScratchFolder pasta_;
  std::string anterior_;
};

struct TDesfecho {
  std::vector<int> vezes;  // how many times each design came back
  std::vector<std::string> motivos;  // "" for a design evaluated
  std::vector<int> numY, numM;  // the counts of its outputs after it came back
};

// Three designs of three attributes and one monitored value, evaluated in two slots.
TDesfecho Avaliar() {
  std::vector<TSolucaoItem> itens(3);
  std::vector<TSolucaoItem*> projetos;
  for (TSolucaoItem& s : itens) {
    s.X.SetLength(2);
    s.Modelo().Y.SetLength(3);
    s.Modelo().M.SetLength(1);
    projetos.push_back(&s);
  }
  TDesfecho d{std::vector<int>(3, 0), std::vector<std::string>(3), {}, {}};
  TSlotsAnalise slots({"[estudo]"}, 2);
  slots.Avaliar(projetos, [&](std::size_t i, bool avaliado, const std::string& motivo) {
    ++d.vezes[i];
    d.motivos[i] = avaliado ? std::string() : motivo;
  });
  for (const TSolucaoItem& s : itens) {
    d.numY.push_back(s.Modelo().Y.Length());
    d.numM.push_back(s.Modelo().M.Length());
  }
  return d;
}

}  // namespace

// A well-formed answer is the design's; an answer with an output too few or too many, bytes past
// its end or a result that is neither 0 nor 1, or a log line that cannot be read, fails the design
// with the reason, and the design keeps the outputs it was sent with.
TEST(AnalysisSlotMessages, AnAnswerThatIsNotWhatItsKindHoldsFailsItsDesign) {
  const std::string ok = "fr(b'A', i32(1) + text(b'') + vec(y) + vec(m))";
  struct {
    const char* caso;
    std::string resposta;
    bool avaliado;
  } casos[] = {
      {"well formed", ok, true},
      {"an attribute too few", "fr(b'A', i32(1) + text(b'') + vec(y[:-1]) + vec(m))", false},
      {"a monitored value too many", "fr(b'A', i32(1) + text(b'') + vec(y) + vec(m + [2.0]))", false},
      {"no outputs", "fr(b'A', i32(1) + text(b'') + vec([]) + vec([]))", false},
      {"bytes past its end", "fr(b'A', i32(1) + text(b'') + vec(y) + vec(m) + b'junk')", false},
      {"a result of 7", "fr(b'A', i32(7) + text(b'') + vec(y) + vec(m))", false},
      {"a log line longer than its message", "fr(b'L', struct.pack('<I', 99) + b'abc') + " + ok, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    SlotsSubstitutos substitutos(Slot(c.resposta));
    const TDesfecho d = Avaliar();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(d.vezes[i], 1) << i;
      EXPECT_EQ(d.numY[i], 3) << i;
      EXPECT_EQ(d.numM[i], 1) << i;
      if (c.avaliado)
        EXPECT_EQ(d.motivos[i], "") << i;
      else
        EXPECT_TRUE(d.motivos[i] == "analysis slot 1 sent a message that cannot be read" ||
                    d.motivos[i] == "analysis slot 2 sent a message that cannot be read")
            << i << ": " << d.motivos[i];
    }
  }
}

// A slot whose first message cannot be read (a refusal to start whose reason is cut short, a
// ready message with a payload) is a slot that cannot start, and the run is told so with the
// reason, not with an empty text nor as a slot that is ready.
TEST(AnalysisSlotMessages, AnUnreadableFirstMessageIsASlotThatCannotStart) {
  for (const char* inicio : {"fr(b'F', struct.pack('<I', 99) + b'no')", "fr(b'R', b'x')"}) {
    SCOPED_TRACE(inicio);
    SlotsSubstitutos substitutos(Slot("fr(b'A', i32(1) + text(b'') + vec(y) + vec(m))", inicio));
    try {
      Avaliar();
      ADD_FAILURE() << "the slots started";
    } catch (const EDllLoadError& erro) {
      EXPECT_STREQ(erro.what(), "an analysis slot cannot start: analysis slot 1 sent a message that cannot be read");
    }
  }
}

// A slot that does not read (stalled as it starts) while the host sends it a study larger than the
// socket holds: a stop asked meanwhile is taken at once, the slot ended, rather than once the slot
// reads or ends (here after five seconds; a slot stalled for good held the run for good).
TEST(AnalysisSlotMessages, AStopIsTakenWhileASlotDoesNotReadItsStart) {
  SlotsSubstitutos substitutos("#!/bin/sh\nexec sleep 5\n");
  TVetorStr estudo;
  for (int i = 0; i < 4000; ++i) estudo.Append(std::string(1000, 'x'));  // 4 MB, far beyond a socket's buffer
  TSlotsAnalise slots(estudo, 1);
  const auto inicio = std::chrono::steady_clock::now();
  slots.OnParar = [&] { return std::chrono::steady_clock::now() - inicio > std::chrono::milliseconds(200); };
  EXPECT_THROW(slots.Preparar(), EParadaAvaliacao);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
}
