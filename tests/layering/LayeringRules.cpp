/*
 * Turns the rule lines of a Markdown text into Rule values and tests every include of the scanned
 * sources against them. ReadRules and ScanTree each prepare one input, and Check brings them
 * together, opening the sources again through ReadIncludes for each rule, so the tree on disk must
 * not change in between. Rule words stay plain text until FileMatches or TargetMatches interprets
 * them, and both lean on PluginOf and the plug-in folders ScanTree found. A rule whose only target
 * is <cycle> takes another path, through a graph of folders in FindCycles.
 */
#include "tests/layering/LayeringRules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace layering {

namespace {

// The folders that are layers of their own; every other folder that is not a plug-in's holds a
// core library or a contract (token <library>).
const char* const kNamedLayers[] = {"platform/", "framework/", "host/", "bench/", "tests/", "examples/"};

// compare() cuts the range at the end of s, so a string shorter than the prefix is simply unequal.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// A folder token covers the paths below it; a "*" stands for any one folder name.
bool InFolder(const std::string& path, const std::string& folder) {
  std::size_t p = 0;
  for (std::size_t f = 0; f < folder.size();) {
    if (folder[f] == '*') {
      const std::size_t slash = path.find('/', p);
      if (slash == std::string::npos) return false;
      p = slash;
      ++f;
      continue;
    }
    if (p >= path.size() || path[p] != folder[f]) return false;
    ++p;
    ++f;
  }
  // The whole token was used up, and what remains of the path lies below it. The final slash that
  // KnownToken demands keeps "host/" from covering "hostile/x.cpp".
  return true;
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// "<another plug-in>" is written with a space; the words are joined back into one token.
std::vector<std::string> Tokens(const std::string& s) {
  // A token that opens with '<' takes in words until one ends in '>'. If none does, it swallows
  // the rest of the words and KnownToken then rejects it.
  std::vector<std::string> tokens;
  for (const std::string& w : Words(s)) {
    if (!tokens.empty() && tokens.back().front() == '<' && tokens.back().back() != '>')
      tokens.back() += " " + w;
    else
      tokens.push_back(w);
  }
  return tokens;
}

// `target` selects the side of the rule: "everything" is valid only for files, while <Qt>, <own>,
// <another plug-in> and <cycle> are valid only as targets. A token starting with '<' is not taken
// for a folder even if it ends in a slash, which catches an unclosed bracket.
bool KnownToken(const std::string& t, bool target) {
  if (t.size() > 1 && t.back() == '/' && t.front() != '<') return true;
  if (t == "<plug-in>" || t == "<library>") return true;
  if (!target) return t == "everything";
  return t == "<Qt>" || t == "<own>" || t == "<another plug-in>" || t == "<cycle>";
}

// "a/b.cpp" gives "a" and "b.cpp" gives "", the value that ends the climb in PluginOf.
std::string Folder(const std::string& file) {
  const auto slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// The plug-in folder a path lies in ("" for none). A test file counts as its plug-in's own:
// tests/<folder>/... mirrors <folder>/....
std::string PluginOf(const Tree& tree, std::string path) {
  if (StartsWith(path, "tests/")) path = path.substr(6);
  // Climbs from the innermost folder outwards, so with nested plug-in folders the nearest one owns
  // the file.
  for (std::string f = Folder(path); !f.empty(); f = Folder(f))
    if (tree.plugins.count(f)) return f;
  return {};
}

bool IsQtHeader(const std::string& name) {
  // Matched against the whole name, ending included, so the standard header <queue> is not taken
  // for one of Qt's.
  static const std::regex lowerCaseHeader("q[a-z0-9_]*\\.h");
  return (!name.empty() && name[0] == 'Q') || StartsWith(name, "qpa/") || std::regex_match(name, lowerCaseHeader);
}

bool IsLibrary(const Tree& tree, const std::string& path) {
  for (const char* layer : kNamedLayers)
    if (StartsWith(path, layer)) return false;
  // A file directly in the root belongs to no folder and so is not a library.
  return path.find('/') != std::string::npos && PluginOf(tree, path).empty();
}

// Does a token of a rule's file side name this file?
bool FileMatches(const Tree& tree, const std::string& token, const std::string& file) {
  if (token == "everything") return true;
  // PluginOf counts a test as its plug-in's own, so tests have to be left out here explicitly.
  if (token == "<plug-in>") return !StartsWith(file, "tests/") && !PluginOf(tree, file).empty();
  if (token == "<library>") return IsLibrary(tree, file);
  return InFolder(file, token);
}

// Does a token of a rule's target side name what this include brings in?
bool TargetMatches(const Tree& tree, const std::string& token, const std::string& file, const Include& inc) {
  // Judged by the written name and placed before the check for an empty target, because
  // ReadIncludes leaves the target empty for angle brackets.
  if (token == "<Qt>") return inc.angle && IsQtHeader(inc.written.substr(1, inc.written.size() - 2));
  if (inc.target.empty()) return false;
  // Both sides go through PluginOf, so a test may reach its plug-in's headers and the plug-in's
  // other tests as <own>.
  if (token == "<own>") return !PluginOf(tree, file).empty() && PluginOf(tree, inc.target) == PluginOf(tree, file);
  if (token == "<another plug-in>") {
    const std::string theirs = PluginOf(tree, inc.target);
    // For a file outside the plug-ins PluginOf gives "", so any plug-in it includes counts as
    // another one.
    return !StartsWith(inc.target, "tests/") && !theirs.empty() && theirs != PluginOf(tree, file);
  }
  if (token == "<plug-in>") return !StartsWith(inc.target, "tests/") && !PluginOf(tree, inc.target).empty();
  if (token == "<library>") return IsLibrary(tree, inc.target);
  return InFolder(inc.target, token);
}

bool RuleCovers(const Tree& tree, const Rule& rule, const std::string& file) {
  auto matches = [&](const std::string& t) { return FileMatches(tree, t, file); };
  return std::any_of(rule.from.begin(), rule.from.end(), matches) &&
         std::none_of(rule.except.begin(), rule.except.end(), matches);
}

bool IsSource(const fs::path& p) {
  static const std::set<std::string> kEndings = {".h", ".hpp", ".c", ".cc", ".cpp", ".cxx", ".inl"};
  return kEndings.count(p.extension().string()) > 0;
}

bool CallsAddPlugin(const fs::path& cmakeLists) {
  // The call must open its line apart from blanks, so one that is commented out with '#' does not
  // make a plug-in.
  static const std::regex call("^\\s*orv_add_plugin\\s*\\(");
  std::ifstream in(cmakeLists);
  std::string line;
  while (std::getline(in, line))
    if (std::regex_search(line, call)) return true;
  return false;
}

// The folders that include one another in a cycle, each cycle reported at the includes that
// close it (Tarjan's strongly connected components over the folder graph).
void FindCycles(const Tree& tree, const Rule& rule, std::vector<Violation>& out) {
  struct Edge {
    std::string file;
    Include inc;
  };
  std::map<std::string, std::map<std::string, Edge>> graph;  // folder -> folder -> first include
  for (const std::string& file : tree.files) {
    if (!RuleCovers(tree, rule, file)) continue;
    for (const Include& inc : ReadIncludes(tree, file)) {
      // Both ends must be covered by the rule, so an excepted folder cannot be part of a cycle.
      if (inc.target.empty() || !RuleCovers(tree, rule, inc.target)) continue;
      const std::string from = Folder(file), to = Folder(inc.target);
      // emplace keeps the first include found for a pair of folders, so each direction is reported
      // once. Includes within one folder add no edge.
      if (from != to) graph[from].emplace(to, Edge{file, inc});
    }
  }
  // `index` is the order of discovery and `low` the smallest index known to be reachable through
  // the stack. With a/ and b/ including each other, a gets 0 and b gets 1; b finds a on the stack
  // and lowers itself to 0, so only a closes the component.
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    // graph[v] adds an empty entry for a folder that is only included. References into a std::map
    // survive such insertions, so the recursive visits do not disturb this loop.
    for (const auto& [w, edge] : graph[v]) {
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.count(w)) {
        low[v] = std::min(low[v], index[w]);
      }
    }
    // Only the first folder discovered in a component keeps low equal to index. The others stay on
    // the stack until it pops them all together.
    if (low[v] != index[v]) return;
    std::set<std::string> component;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      component.insert(w);
    } while (w != v);
    // A lone folder is no cycle, as edges to itself are not recorded.
    if (component.size() < 2) return;
    std::string names;
    for (const std::string& c : component) names += (names.empty() ? "" : ", ") + c + "/";
    for (const std::string& c : component)
      for (const auto& [to, edge] : graph[c])
        if (component.count(to))
          out.push_back({edge.file, edge.inc.line, edge.inc.written, rule.name,
                         rule.text + " (" + names + " include one another)"});
  };
  // The names are copied first, because visit() can add entries to the graph while the folders are
  // gone through.
  std::vector<std::string> folders;
  for (const auto& [f, edges] : graph) folders.push_back(f);
  for (const std::string& f : folders)
    if (!index.count(f)) visit(f);
}

}  // namespace

std::vector<Rule> ReadRules(const std::string& markdown) {
  std::istringstream in(markdown);
  std::string line;
  bool inBlock = false, seenBlock = false;
  std::vector<Rule> rules;
  while (std::getline(in, line)) {
    // Accepts a document with Windows line endings, where getline leaves the '\r'.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!inBlock) {
      // seenBlock stays set, so a later fence cannot open a second block.
      if (!seenBlock && line.rfind("```layering", 0) == 0) inBlock = seenBlock = true;
      continue;
    }
    if (StartsWith(line, "```")) break;
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    Rule rule;
    rule.name = words[0];
    rule.text = line.substr(line.find_first_not_of(' '));
    // Starts right after the name and keeps the blank that follows it. The phrases searched for
    // below include their surrounding blanks, so they match as whole words.
    std::string rest = line.substr(line.find(words[0]) + words[0].size());
    std::size_t verb = rest.find(" may include only ");
    std::size_t verbLength = std::string(" may include only ").size();
    rule.onlyMode = verb != std::string::npos;
    if (!rule.onlyMode) {
      verb = rest.find(" may not include ");
      verbLength = std::string(" may not include ").size();
    }
    if (verb == std::string::npos) throw std::runtime_error("layering rule without \"may include only\" or \"may not include\": " + line);
    bool inExcept = false;
    // For "r a/ except a/b/ may not include c/" this part is "a/ except a/b/": a/ goes to `from`,
    // and everything after "except" to `except`.
    for (const std::string& t : Tokens(rest.substr(0, verb))) {
      if (t == "except") {
        inExcept = true;
        continue;
      }
      if (!KnownToken(t, false)) throw std::runtime_error("unknown word \"" + t + "\" in layering rule: " + line);
      (inExcept ? rule.except : rule.from).push_back(t);
    }
    for (const std::string& t : Tokens(rest.substr(verb + verbLength))) {
      if (!KnownToken(t, true)) throw std::runtime_error("unknown word \"" + t + "\" in layering rule: " + line);
      rule.targets.push_back(t);
    }
    if (rule.from.empty() || rule.targets.empty()) throw std::runtime_error("incomplete layering rule: " + line);
    rules.push_back(rule);
  }
  // An empty block fails like a missing one; otherwise a check without rules would report success.
  if (rules.empty()) throw std::runtime_error("no block of layering rules (```layering ... ```) found");
  return rules;
}

Tree ScanTree(const fs::path& root) {
  Tree tree;
  tree.root = root;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    if (it->is_directory()) {
      // Stops the iterator from entering this folder while the scan goes on beside it. The root
      // itself is not tested, so it may be hidden or hold a CMakeCache.txt.
      if (p.filename().string().front() == '.' || fs::exists(p / "CMakeCache.txt")) it.disable_recursion_pending();
      continue;
    }
    const std::string relative = fs::relative(p, root).generic_string();
    if (IsSource(p)) tree.files.push_back(relative);
    if (p.filename() == "CMakeLists.txt" && !StartsWith(relative, "tests/") && CallsAddPlugin(p))
      tree.plugins.insert(Folder(relative));
  }
  // Directory iteration has no specified order. Sorting makes the report, and the include
  // FindCycles keeps for each pair, the same on every run.
  std::sort(tree.files.begin(), tree.files.end());
  return tree;
}

std::vector<Include> ReadIncludes(const Tree& tree, const std::string& file) {
  // Group 1 is the opening mark and group 2 the name. Lines are read without preprocessing, so an
  // include in an inactive #if branch counts too.
  static const std::regex directive("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]");
  std::ifstream in(tree.root / file);
  std::vector<Include> includes;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::smatch m;
    if (!std::regex_search(line, m, directive)) continue;
    Include inc;
    inc.line = n;
    inc.angle = m[1] == "<";
    inc.written = inc.angle ? "<" + m[2].str() + ">" : "\"" + m[2].str() + "\"";
    if (!inc.angle) {
      // The project writes includes from the root; a bare name is a file beside the includer.
      const std::string name = m[2].str();
      // The includer's folder is tried before the root. From a/T.cpp, "../b/X.h" becomes
      // "a/../b/X.h", normalised to "b/X.h" so that the folder tokens can match it.
      const std::string beside = Folder(file).empty() ? name : Folder(file) + "/" + name;
      if (fs::exists(tree.root / beside))
        inc.target = fs::path(beside).lexically_normal().generic_string();
      else if (fs::exists(tree.root / name))
        inc.target = fs::path(name).lexically_normal().generic_string();
    }
    includes.push_back(inc);
  }
  return includes;
}

std::vector<Violation> Check(const Tree& tree, const std::vector<Rule>& rules) {
  std::vector<Violation> out;
  for (const Rule& rule : rules) {
    if (rule.targets == std::vector<std::string>{"<cycle>"}) {
      FindCycles(tree, rule, out);
      continue;
    }
    for (const std::string& file : tree.files) {
      if (!RuleCovers(tree, rule, file)) continue;
      for (const Include& inc : ReadIncludes(tree, file)) {
        // "may include only" speaks of the tree's own files; system and generated headers pass.
        if (rule.onlyMode && inc.target.empty()) continue;
        const bool listed = std::any_of(rule.targets.begin(), rule.targets.end(),
                                        [&](const std::string& t) { return TargetMatches(tree, t, file, inc); });
        // One comparison serves both kinds of rule: "may include only" is broken by a target that
        // is not listed, "may not include" by one that is.
        if (listed != rule.onlyMode) out.push_back({file, inc.line, inc.written, rule.name, rule.text});
      }
    }
  }
  return out;
}

std::string Describe(const Violation& v) {
  return v.file + ":" + std::to_string(v.line) + ": #include " + v.include + " breaks the rule " + v.rule + ": " +
         v.ruleText;
}

}  // namespace layering
