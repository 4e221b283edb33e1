#pragma once
// Splitting a text into fields, and removing a part of a text.

#include <string>
#include <string_view>

#include "framework/tpMatrix.h"

// Removes leading and trailing blanks and control characters (every byte up to ' ').
std::string Trim(std::string_view text);
// The same part of the text, where it stands. Inline: a large study's reading and check trim
// millions of lines.
inline std::string_view TrimVista(std::string_view text) {
  const auto aparado = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && aparado(text.front())) text.remove_prefix(1);
  while (!text.empty() && aparado(text.back())) text.remove_suffix(1);
  return text;
}

// Field nCampo (from 0) of the trimmed text split at any of the separator characters, itself
// trimmed; empty when there is no such field. Two separators in a row give an empty field.
std::string ExtrairCampo(std::string_view pTexto, std::string_view pSeparadores, int nCampo);
// Every field of the trimmed text, in order, not trimmed one by one. A text that ends with a
// separator gives a final empty field; an empty text gives one empty field.
TVetorStr SepararCampos(std::string_view pTexto, std::string_view pSeparadores);

// pTexto without every occurrence of pParte, letter case ignored for ASCII letters (the tag of
// a project block's opening line, written in any case).
std::string RemoverSemCaixa(std::string_view pTexto, std::string_view pParte);

// A text kept on one line of a text form made of lines: CR LF, LF and CR each become U+2028 (the
// line separator of Unicode), which RestaurarQuebras turns back into LF. A text without line
// breaks is returned as it is.
std::string GuardarQuebras(std::string_view pTexto);
std::string RestaurarQuebras(std::string_view pTexto);

// Where the '>' that ends the key of a link line ("X1 (node name)>model name", "X1>name") stands:
// the first '>', unless the text before it opens a bracket, as a key with a node's name does;
// then the '>' of the last ")>" after that bracket, when there is one, since a node's name may
// hold '>' and ")>" and a model name holds no '>'. npos when the line has no '>'.
std::size_t FimChaveLigacao(std::string_view pLinha);
