#pragma once
// docs/elements.md: every element the plug-in libraries of the program folder register, with
// each setting, its kind, default and choices, taken from the libraries themselves so that the
// list never drifts from the code.

#include <string>

// The Markdown text of the catalogue of the libraries below the program folder in use.
std::string CatalogoElementos();
