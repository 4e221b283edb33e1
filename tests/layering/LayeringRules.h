#pragma once
// The layering rules of the source tree and their check. The rules are written once, for people,
// in docs/architecture.md (the block of lines fenced as "layering"); the check reads them from
// there and every source file's #include lines from the tree, so a new folder or plug-in is
// covered without touching the check.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace layering {

// One rule line: "<name>  <files...>  may include only|may not include  <targets...>".
struct Rule {
  std::string name;
  std::vector<std::string> from;     // which files the rule is about
  std::vector<std::string> except;   // files taken out of `from`
  bool onlyMode = false;             // "may include only" (else "may not include")
  std::vector<std::string> targets;  // what they may (not) include
  std::string text;                  // the line as written, for the report
};

// The rules of the first block fenced as "layering" in a Markdown text. A line the grammar does
// not fit throws std::runtime_error naming it, so a typo in the document never weakens the check.
std::vector<Rule> ReadRules(const std::string& markdown);

struct Include {
  int line = 0;
  std::string written;  // as in the file, with its quotes or angle brackets
  bool angle = false;
  std::string target;   // a quoted include as a path from the root ("" when it names no file of the tree)
};

// The source tree: every C and C++ source below the root (hidden folders and build trees, the
// folders holding a CMakeCache.txt, left out) and the plug-in folders (those whose CMakeLists.txt
// calls orv_add_plugin, outside tests/).
struct Tree {
  std::filesystem::path root;
  std::vector<std::string> files;   // paths from the root, '/'-separated, sorted
  std::set<std::string> plugins;    // plug-in folders, paths from the root
};
Tree ScanTree(const std::filesystem::path& root);
std::vector<Include> ReadIncludes(const Tree& tree, const std::string& file);

struct Violation {
  std::string file;
  int line = 0;
  std::string include;
  std::string rule;      // the rule's name
  std::string ruleText;  // the rule's line
};
std::vector<Violation> Check(const Tree& tree, const std::vector<Rule>& rules);

// "file:line: #include X breaks the rule <name>: <rule line>"
std::string Describe(const Violation& v);

}  // namespace layering
