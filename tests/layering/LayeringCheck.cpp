// layering_check <source root>: reads the layering rules from <root>/docs/architecture.md and
// every source file's includes, prints each include that breaks a rule (file, line, rule) and
// fails when there is one.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/layering/LayeringRules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: layering_check <source root>\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  try {
    std::ifstream doc(root / "docs" / "architecture.md");
    if (!doc) throw std::runtime_error("cannot read " + (root / "docs" / "architecture.md").string());
    std::stringstream text;
    text << doc.rdbuf();
    const std::vector<layering::Rule> rules = layering::ReadRules(text.str());
    const layering::Tree tree = layering::ScanTree(root);
    const std::vector<layering::Violation> violations = layering::Check(tree, rules);
    for (const layering::Violation& v : violations) std::cout << layering::Describe(v) << "\n";
    std::cout << tree.files.size() << " files, " << tree.plugins.size() << " plug-in folders, " << rules.size()
              << " rules: " << violations.size() << " broken include(s)\n";
    return violations.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "layering_check: " << e.what() << "\n";
    return 2;
  }
}
