/*
 * Answers automation calls with no real server behind them: each access to a handed-out object
 * becomes one line of text, which the server logs before choosing the result. Objects carry just a
 * path and a link to the server, so the log, the programmed answers and the written values are
 * common to them all. Control runs from Invoke to Record, and for a write on to Store, whose key a
 * later read of the same path and member finds. The server must be owned by a shared_ptr:
 * otherwise weak_from_this is empty and Invoke raises the disconnected error.
 */
#include "tests/support/RecordingAutomationServer.h"

#include "platform/automation/Dispatch.h"
#include "platform/automation/OleErrors.h"

namespace testsupport {

namespace {

class RecordingObject : public automation::Dispatch {
 public:
  RecordingObject(std::weak_ptr<RecordingAutomationServer> server, std::string path)
      : server_(std::move(server)), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  automation::Variant Invoke(std::string_view member, automation::InvokeKind kind,
                             const automation::Arguments& args) override {
    auto server = server_.lock();
    if (!server) throw automation::EOleException(automation::codes::kDisconnected, "fake", "server gone");
    // A write brings its new value as the last argument, so it needs at least one; what is left
    // are the indexes, which belong to the call text.
    automation::Arguments index = args;
    automation::Variant value;
    if (kind == automation::InvokeKind::Put) {
      value = index.back().value;
      index.pop_back();
    }
    // A method shows its parentheses even when empty, "Activate()", while a property without
    // indexes is plain "Visible", so reads and writes of it share one key.
    std::string call = std::string(member) + ArgumentText(index, kind == automation::InvokeKind::Method);
    if (kind == automation::InvokeKind::Put) {
      // Record comes first: when a programmed failure throws there, the value is not stored.
      server->Record(path_, path_ + ".Put " + call + " := " + RecordedText(value), call);
      server->Store(path_ + "." + call, value);
      return automation::Variant();
    }
    const char* verb = kind == automation::InvokeKind::Get ? ".Get " : ".Call ";
    return server->Record(path_, path_ + verb + call, call);
  }

 private:
  static std::string ArgumentText(const automation::Arguments& args, bool always) {
    if (args.empty() && !always) return "";
    std::string text = "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (i) text += ", ";
      if (!args[i].name.empty()) text += args[i].name + " := ";
      text += RecordedText(args[i].value);
    }
    return text + ")";
  }

  // Weak, because the server holds its application object; a shared pointer back would be a cycle
  // that is never freed.
  std::weak_ptr<RecordingAutomationServer> server_;
  std::string path_;
};

}  // namespace

std::string RecordedText(const automation::Variant& value) {
  using automation::VarType;
  switch (value.Type()) {
    case VarType::String: return "\"" + value.ToString() + "\"";
    case VarType::Dispatch: {
      auto object = std::dynamic_pointer_cast<RecordingObject>(value.Object());
      return object ? object->Path() : "Object";
    }
    case VarType::Array:
      // Bounds are inclusive, hence the + 1: 1 to 3 counts 3. Other than two dimensions, just the
      // first is shown.
      return value.DimCount() == 2 ? "Array(" + std::to_string(value.HighBound(1) - value.LowBound(1) + 1) + " x " +
                                         std::to_string(value.HighBound(2) - value.LowBound(2) + 1) + ")"
                                   : "Array(" + std::to_string(value.HighBound(1) - value.LowBound(1) + 1) + ")";
    case VarType::Error: return "Error(" + std::to_string(value.CellErrorCode()) + ")";
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    default: return value.ToString();
  }
}

void RecordingAutomationServer::Answer(const std::string& member, const automation::Variant& value) {
  answers_[automation::LowerName(member)] = value;
}

void RecordingAutomationServer::FailOn(const std::string& text, const std::string& message) {
  failures_.emplace_back(text, message);
}

automation::Variant RecordingAutomationServer::Create() {
  // The new object has the same path as the one before, so values written under "Application"
  // earlier are still read back.
  application_ = automation::Variant(std::make_shared<RecordingObject>(weak_from_this(), "Application"));
  running = true;
  calls_.push_back("Create");
  return application_;
}

automation::Variant RecordingAutomationServer::GetActive() {
  calls_.push_back("GetActive");
  return running ? application_ : automation::Variant();
}

automation::Variant RecordingAutomationServer::Record(const std::string& path, const std::string& line,
                                                      const std::string& member) {
  calls_.push_back(line);
  // The line is already logged, so a failing call shows in Calls() too. Matching is
  // case-sensitive, and the first match in the order of FailOn gives the message.
  for (const auto& [text, message] : failures_)
    if (line.find(text) != std::string::npos)
      throw automation::EOleException(automation::codes::kException, "fake", message);
  // A written value belongs to one path and so goes before an answer, which holds for the member
  // on any object.
  if (auto stored = stored_.find(automation::LowerName(path + "." + member)); stored != stored_.end()) return stored->second;
  if (auto answer = answers_.find(automation::LowerName(member)); answer != answers_.end()) return answer->second;
  return automation::Variant(std::make_shared<RecordingObject>(weak_from_this(), path + "." + member));
}

void RecordingAutomationServer::Store(const std::string& key, const automation::Variant& value) {
  stored_[automation::LowerName(key)] = value;
}

}  // namespace testsupport
