/*
 * Turns A1-style text into zero-based cell areas and rewrites the ".." range sign in formulas as
 * ":". ParseReference splits off the sheet, then the two corners, and hands each corner to
 * ParsePart; it fills in the sheet's limits for whole rows and columns. Bad text gives nullopt,
 * not an exception.
 */
#include "CellReference.h"

#include <algorithm>
#include <cctype>

namespace calcserver {

namespace {

// The cast matters: isalpha and isdigit are undefined for negative char values.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// One side of a reference: column letters and/or row digits, each with an optional "$".
struct Part {
  int col = -1, row = -1;  // -1 when absent
};

// "$B$7" gives col 1 and row 6. The text must be used up completely, so "B7x" fails.
std::optional<Part> ParsePart(std::string_view text) {
  Part part;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '$') ++i;
  long col = 0;
  std::size_t letters = 0;
  while (i < text.size() && IsLetter(text[i])) {
    // Column letters are base 26 with digits 1 to 26: AB is 1 * 26 + 2 = 28, stored as 27.
    col = col * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
    // Stops long input before the number can overflow; the real sheet limits are checked in
    // ParseReference.
    if (col > 1000000) return std::nullopt;
    ++i;
    ++letters;
  }
  if (letters) part.col = static_cast<int>(col - 1);
  if (i < text.size() && text[i] == '$') {
    if (!letters && i != 0) return std::nullopt;
    ++i;
  }
  long row = 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    row = row * 10 + (text[i] - '0');
    if (row > 100000000) return std::nullopt;
    ++i;
    ++digits;
  }
  if (digits) {
    // Rows count from 1 in text, so row 0 does not exist.
    if (row == 0) return std::nullopt;
    part.row = static_cast<int>(row - 1);
  }
  if (i != text.size() || (!letters && !digits)) return std::nullopt;
  return part;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<CellArea> ParseReference(std::string_view text, int maxRows, int maxCols) {
  CellArea area;
  text = Trim(text);
  // Searches from the end because a quoted sheet name may itself contain "!".
  std::size_t bang = text.rfind('!');
  if (bang != std::string_view::npos) {
    std::string_view sheet = Trim(text.substr(0, bang));
    if (sheet.size() >= 2 && sheet.front() == '\'' && sheet.back() == '\'') {
      std::string unquoted;
      for (std::size_t i = 1; i + 1 < sheet.size(); ++i) {
        unquoted += sheet[i];
        // A doubled quote stands for one: 'It''s' names the sheet It's.
        if (sheet[i] == '\'' && i + 2 < sheet.size() && sheet[i + 1] == '\'') ++i;
      }
      area.sheet = unquoted;
    } else {
      area.sheet = std::string(sheet);
    }
    if (area.sheet.empty()) return std::nullopt;
    text = Trim(text.substr(bang + 1));
  }
  std::string_view first = text, second = text;
  if (std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    first = text.substr(0, colon);
    second = text.substr(colon + 1);
  } else if (std::size_t dots = text.find(".."); dots != std::string_view::npos) {
    first = text.substr(0, dots);
    second = text.substr(dots + 2);
  }
  auto a = ParsePart(Trim(first)), b = ParsePart(Trim(second));
  if (!a || !b) return std::nullopt;
  // Without a separator both views start at the same character. "B:B" is therefore not single and
  // means the whole column.
  bool single = first.data() == second.data();
  if (single && (a->col < 0 || a->row < 0)) return std::nullopt;  // "B" or "7" alone is no cell
  // Whole columns ("B:D") have no rows, whole rows ("7:20") no columns; both sides alike.
  if ((a->col < 0) != (b->col < 0) || (a->row < 0) != (b->row < 0)) return std::nullopt;
  // Corners may come in any order: "D7:B2" gives columns 1 to 3 and rows 1 to 6.
  area.firstCol = a->col < 0 ? 0 : std::min(a->col, b->col);
  area.lastCol = a->col < 0 ? maxCols - 1 : std::max(a->col, b->col);
  area.firstRow = a->row < 0 ? 0 : std::min(a->row, b->row);
  area.lastRow = a->row < 0 ? maxRows - 1 : std::max(a->row, b->row);
  // Checking the last column and row is enough, as the first ones are never larger.
  if (area.lastCol >= maxCols || area.lastRow >= maxRows) return std::nullopt;
  return area;
}

// SUM(A1..B3) becomes SUM(A1:B3), while dots inside quoted text stay.
std::string NormaliseRangeDots(std::string_view formula) {
  std::string out;
  bool inText = false;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    char c = formula[i];
    // A doubled quote inside text flips the flag twice and so leaves it unchanged.
    if (c == '"') inText = !inText;
    // ".." between a cell's row digits and the next cell's column letters (or "$").
    if (!inText && c == '.' && i + 1 < formula.size() && formula[i + 1] == '.' && i > 0 && IsDigit(formula[i - 1]) &&
        i + 2 < formula.size() && (IsLetter(formula[i + 2]) || formula[i + 2] == '$')) {
      out += ':';
      // Skips the second dot, which the colon already replaces.
      ++i;
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace calcserver
