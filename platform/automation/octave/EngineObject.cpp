/*
 * Serves an automation client that drives one Octave process by member name. Invoke sorts each
 * call: commands and variable transfers become Octave code that goes through Run, which checks
 * that the process is alive, applies the timeout and turns failures into EOleException. Scalars
 * and texts are sent inside the code itself, while arrays, and every value read back, cross
 * through one scratch file per engine. That file is reused in both directions, so transfers on one
 * engine must not overlap. Once the process is gone, by Quit or by stopping on its own, the engine
 * is not restarted and later commands fail as disconnected.
 */
#include "EngineObject.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "MatrixFile.h"
#include "OctaveCode.h"
#include "OctaveProcess.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/automation/ArgumentList.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/OleErrors.h"

namespace octaveserver {

using automation::Arguments;
using automation::ArgumentList;
using automation::EOleException;
using automation::InvokeKind;
using automation::SameName;
using automation::Variant;
namespace codes = automation::codes;

namespace {

constexpr const char* kSource = "Octave";
constexpr int kStartTimeoutMs = 60000;
constexpr double kDefaultTimeoutSeconds = 600;  // a model script may run long; none runs forever

// Being noreturn, it can end a method that returns a value, as at the bottom of Invoke.
[[noreturn]] void Fail(std::int32_t code, const std::string& message) { throw EOleException(code, kSource, message); }

// Only makes up a name, no file is created. The process id keeps server processes apart and the
// counter keeps engines within one process apart, as in octave_1234_1.bin and octave_1234_2.bin;
// the counter is atomic so that engines made on different threads still get different names.
std::string NewScratchPath() {
  static std::atomic<int> counter{0};
  return platform::PrivateTempFolder() + "octave_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) +
         ".bin";
}

// "quit", "exit", "quit force;" ...: the end of the server, handled here rather than by Octave.
bool IsQuitCommand(std::string_view command) {
  // Blanks, line ends and semicolons are dropped before comparing, so "Quit force;" becomes
  // "quitforce" and matches. A command with anything more in it, such as "x = 1; quit", does not
  // match and goes to Octave.
  std::string words;
  for (char c : command)
    if (c != ';' && c != ' ' && c != '\t' && c != '\r' && c != '\n') words += static_cast<char>(std::tolower(c));
  return words == "quit" || words == "exit" || words == "quitforce" || words == "exitforce";
}

// A number as Octave reads it back exactly.
std::string NumberCode(double x) {
  // printf would write these as "nan" and "inf", so they get Octave's own spelling.
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";
  char text[32];
  // Seventeen significant digits are enough to bring any double back unchanged: 0.1 is sent as
  // 0.10000000000000001. The longest such text, with sign, point and exponent, is 24 characters
  // and fits the buffer.
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

class EngineObject : public automation::Dispatch {
 public:
  // A failed start leaves the constructor as an EOleException, so the destructor does not run;
  // nothing is left behind by that, as the scratch file is first written by a later transfer.
  EngineObject() : scratch_(NewScratchPath()) {
    try {
      process_ = std::make_unique<OctaveProcess>(platform::PrivateTempFolder(), kStartTimeoutMs);
    } catch (const std::exception& e) {
      Fail(codes::kServerFailed, e.what());
    }
  }
  ~EngineObject() override { platform::DeleteFile(scratch_); }

  bool IsRunning() const { return process_ && process_->IsRunning(); }

  Variant Invoke(std::string_view m, InvokeKind kind, const Arguments& args) override {
    // The new value of a property write is taken from the last argument.
    if (kind == InvokeKind::Put) return Write(m, args.empty() ? Variant() : args.back().value);
    if (SameName(m, "Visible")) return Variant(visible_);
    if (SameName(m, "Timeout")) return Variant(timeoutSeconds_);
    if (SameName(m, "Execute")) return Execute(ArgumentList(m, args, {"Command"}).Required(0).ToString());
    if (SameName(m, "Quit")) {
      Quit();
      return Variant();
    }
    if (SameName(m, "PutWorkspaceData")) {
      ArgumentList a(m, args, {"Name", "Workspace", "Data"});
      PutVariable(Name(a), a.Required(2));
      return Variant();
    }
    if (SameName(m, "GetWorkspaceData")) {
      ArgumentList a(m, args, {"Name", "Workspace"});
      return GetVariable(Name(a), false);
    }
    if (SameName(m, "PutFullMatrix")) {
      ArgumentList a(m, args, {"Name", "Workspace", "Real", "Imaginary"});
      // An imaginary part made of zeros is accepted and dropped, so a client that always passes
      // one can still send real matrices.
      if (a.Has(3) && HasNonZero(a[3])) Fail(codes::kTypeMismatch, "complex matrices are not supported");
      PutVariable(Name(a), a.Required(2));
      return Variant();
    }
    if (SameName(m, "GetFullMatrix")) {
      ArgumentList a(m, args, {"Name", "Workspace"});
      return GetVariable(Name(a), true);
    }
    Fail(codes::kUnknownName, "the Octave engine has no member " + std::string(m));
  }

 private:
  Variant Write(std::string_view m, const Variant& value) {
    if (SameName(m, "Visible")) visible_ = value.ToBool();  // octave-cli has no window: kept and reported
    else if (SameName(m, "Timeout")) timeoutSeconds_ = value.ToDouble();
    else Fail(codes::kUnknownName, "the Octave engine has no property " + std::string(m));
    return Variant();
  }

  // The variable name of a workspace call: an identifier of the base workspace, the only one a
  // client outside a function can reach.
  static std::string Name(const ArgumentList& a) {
    const std::string name = a.Required(0).ToString();
    // The name is pasted unquoted into Octave code, so this check also keeps a name from carrying
    // further statements.
    if (!IsIdentifier(name)) Fail(codes::kFail, "\"" + name + "\" is not a valid variable name");
    if (a.Has(1) && !SameName(a[1].ToString(), "base"))
      Fail(codes::kFail, "only the base workspace can be reached, not \"" + a[1].ToString() + "\"");
    return name;
  }

  OctaveProcess::Answer Run(const std::string& command) {
    if (!IsRunning()) Fail(codes::kDisconnected, "the Octave engine is no longer running");
    try {
      // The cap of 2e9 ms keeps the cast within int: the default 600 s gives 600000, and 3000000 s
      // is cut to 2e9. Zero, a negative number or NaN passes 0.
      const int timeoutMs = timeoutSeconds_ > 0 ? static_cast<int>(std::min(timeoutSeconds_ * 1000, 2e9)) : 0;
      OctaveProcess::Answer answer = process_->Run(command, timeoutMs);
      // An error in the Octave code itself is not caught by the handlers below, so it reaches the
      // client and the process is kept.
      if (answer.failed) Fail(codes::kException, answer.error);
      return answer;
    } catch (const OctaveTimedOut& e) {
      Fail(codes::kFail, e.what());
    } catch (const OctaveStopped& e) {
      // Dropping the process makes IsRunning false, so the next call is refused before it is sent.
      process_.reset();
      Fail(codes::kDisconnected, e.what());
    }
  }

  Variant Execute(const std::string& command) {
    if (IsQuitCommand(command)) {
      Quit();
      return Variant(std::string());
    }
    return Variant(Run(command).output);
  }

  void Quit() {
    // A second Quit finds no process and does nothing.
    if (process_) process_->Stop(2000);
    process_.reset();
  }

  static bool HasNonZero(const Variant& v) {
    if (!v.IsArray()) return v.IsNumeric() && v.ToDouble() != 0;
    if (v.DimCount() == 1) {
      for (int i = v.LowBound(1); i <= v.HighBound(1); ++i)
        if (v.At(i).ToDouble() != 0) return true;
      return false;
    }
    for (int r = v.LowBound(1); r <= v.HighBound(1); ++r)
      for (int c = v.LowBound(2); c <= v.HighBound(2); ++c)
        if (v.At(r, c).ToDouble() != 0) return true;
    return false;
  }

  void PutVariable(const std::string& name, const Variant& value) {
    if (value.IsArray()) return PutMatrix(name, value);
    // The closing semicolon of each assignment keeps Octave from printing the value. Empty and
    // null both become the empty matrix, and a date goes over as its plain number.
    switch (value.Type()) {
      case automation::VarType::Empty:
      case automation::VarType::Null: Run(name + " = [];"); return;
      case automation::VarType::String: Run(name + " = " + QuotedLiteral(value.ToString()) + ";"); return;
      case automation::VarType::Boolean: Run(name + (value.ToBool() ? " = true;" : " = false;")); return;
      case automation::VarType::Integer:
      case automation::VarType::Double:
      case automation::VarType::Date: Run(name + " = " + NumberCode(value.ToDouble()) + ";"); return;
      default: Fail(codes::kTypeMismatch, "this value cannot be given to Octave");
    }
  }

  // An array goes through the scratch file: a one-dimensional array becomes a row vector.
  void PutMatrix(const std::string& name, const Variant& value) {
    const bool twoD = value.DimCount() == 2;
    // Sizes come from the bounds, so arrays may start at any index: bounds 0 to 1 and 0 to 2 give
    // 2 rows and 3 columns.
    const int rows = twoD ? value.HighBound(1) - value.LowBound(1) + 1 : 1;
    const int cols = twoD ? value.HighBound(2) - value.LowBound(2) + 1 : value.HighBound(1) - value.LowBound(1) + 1;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(rows) * cols);
    // Columns form the outer loop because Octave's reshape fills column by column.
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) {
        const Variant& v = twoD ? value.At(value.LowBound(1) + r, value.LowBound(2) + c) : value.At(value.LowBound(1) + c);
        // Elements are checked before anything is written or run, so a refused array leaves the
        // Octave variable as it was.
        if (!v.IsNumeric()) Fail(codes::kTypeMismatch, "a matrix for Octave holds numbers only");
        values.push_back(v.ToDouble());
      }
    if (!WriteMatrixValues(scratch_, values))
      Fail(codes::kFail, "cannot write the scratch file " + scratch_ + ": " + std::strerror(errno));
    // The file holds bare values without a header, so the sizes travel in the code.
    Run(CodeReadingVariable(name, scratch_, rows, cols));
  }

  // A scalar comes back as a number, a one-line text as a text, anything else as a
  // two-dimensional array (asMatrix: always an array of numbers).
  Variant GetVariable(const std::string& name, bool asMatrix) {
    // The file may still hold an earlier transfer; removing it keeps old values from being taken
    // for this answer.
    platform::DeleteFile(scratch_);
    Run(CodeWritingVariable(name, scratch_));
    MatrixData data;
    if (!ReadMatrixFile(scratch_, data)) Fail(codes::kFail, "cannot read the value of " + name + " from Octave");
    if (data.isText && asMatrix) Fail(codes::kTypeMismatch, name + " is a text, not a matrix");
    if (data.isText) {
      std::string text;
      for (std::size_t i = 0; i < data.values.size(); ++i) {
        // Text values arrive row by row, so a line break goes in before each new row: a 2 x 2 text
        // with codes 97, 98, 99, 100 becomes "ab", a line break, "cd".
        if (i > 0 && data.cols > 0 && i % data.cols == 0) text += '\n';
        text += static_cast<char>(static_cast<unsigned char>(data.values[i]));
      }
      return Variant(text);
    }
    if (!asMatrix && data.rows == 1 && data.cols == 1) return Variant(data.values[0]);
    // Without asMatrix an empty matrix comes back as an empty variant, the counterpart of
    // PutVariable sending empty as [].
    if (data.rows == 0 || data.cols == 0) return asMatrix ? Variant::Array(1, 0, 1, 0) : Variant();
    Variant matrix = Variant::Array(1, data.rows, 1, data.cols);
    // Values lie in column order while the result counts from 1: with 2 rows, r = 1 and c = 2 read
    // value 2 * 2 + 1 = 5 into element (2, 3).
    for (int c = 0; c < data.cols; ++c)
      for (int r = 0; r < data.rows; ++r)
        matrix.Set(r + 1, c + 1, Variant(data.values[static_cast<std::size_t>(c) * data.rows + r]));
    return matrix;
  }

  std::string scratch_;
  std::unique_ptr<OctaveProcess> process_;
  bool visible_ = false;
  double timeoutSeconds_ = kDefaultTimeoutSeconds;
};

}  // namespace

Variant MakeEngine() { return Variant(std::make_shared<EngineObject>()); }

bool EngineIsRunning(const Variant& engine) {
  // An object of another class gives a null cast and so false, as does an engine after Quit.
  auto object = std::dynamic_pointer_cast<EngineObject>(engine.Object());
  return object && object->IsRunning();
}

}  // namespace octaveserver
