/*
 * Writes a grid of texts to a new workbook through Excel automation, formats chosen cells, then
 * saves and closes it. The values go to the first sheet in one block before any format is applied.
 * The server comes from SharedServer and is left running.
 */
#include "tests/plans/support/PlanilhaTeste.h"

#include <algorithm>

#include "platform/automation/Variant.h"
#include "tests/support/SharedServer.h"

namespace planilhateste {

void GravarPlanilha(const std::string& pCaminho, const std::vector<std::vector<std::string>>& pValores,
                    const std::vector<TFormato>& pFormatos) {
  using automation::Variant;
  const Variant app = testsupport::SharedServer("Excel.Application");
  const Variant livros = app.Get("WorkBooks");
  livros.Call("Add");
  const Variant livro = app.Get("WorkBooks", {livros.Get("Count")});
  const Variant folha = livro.Get("Sheets", {1});
  // The widest row sets the block's width; shorter rows leave their last cells unset.
  std::size_t colunas = 0;
  for (const auto& linha : pValores) colunas = std::max(colunas, linha.size());
  if (!pValores.empty() && colunas > 0) {
    const int r = static_cast<int>(pValores.size()), c = static_cast<int>(colunas);
    // The block counts from 1, so pValores[0][0] goes to Set(1, 1), which is cell A1.
    Variant bloco = Variant::Array(1, r, 1, c);
    for (int i = 0; i < r; ++i)
      for (int j = 0; j < c; ++j) {
        const auto& linha = pValores[static_cast<std::size_t>(i)];
        const std::string texto = static_cast<std::size_t>(j) < linha.size() ? linha[static_cast<std::size_t>(j)] : "";
        if (!texto.empty()) bloco.Set(i + 1, j + 1, Variant(texto));
      }
    folha.Get("Range", {folha.Get("Cells", {1, 1}), folha.Get("Cells", {r, c})}).Put("Value", bloco);
  }
  for (const TFormato& f : pFormatos) {
    const Variant celula = folha.Get("Range", {f.Celula});
    // Colour 0 is black, so a negative number is what leaves the fill alone.
    if (f.Fundo >= 0) celula.Get("Interior").Put("Color", f.Fundo);
    const Variant fonte = celula.Get("Font");
    if (!f.Fonte.empty()) fonte.Put("Name", f.Fonte);
    if (f.Tamanho > 0) fonte.Put("Size", f.Tamanho);
    if (f.Negrito) fonte.Put("Bold", true);
    if (f.Italico) fonte.Put("Italic", true);
    if (f.Sublinhado) fonte.Put("Underline", 2);
    if (f.CorFonte >= 0) fonte.Put("Color", f.CorFonte);
    if (f.Alinhamento != 0) celula.Put("HorizontalAlignment", f.Alinhamento);
  }
  livro.Call("SaveAs", {pCaminho});
  // The false tells Excel not to save again, as SaveAs has just written the file.
  livro.Call("Close", {false});
}

}  // namespace planilhateste
