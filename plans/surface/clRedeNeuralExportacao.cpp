// The network's exports: a workbook whose formulas recompute the network from the input values
// typed into it, and a MATLAB function file that does the same one assignment a line.
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "plans/surface/clObjetoRedeNeural.h"
#include "plans/surface/clRedeNeuralCelulas.h"
#include "platform/automation/ComObj.h"

using automation::Variant;

void TObjetoRedeNeural::ExportarExcel(std::string_view pArquivo) const {
  // The layout is made first: a network that cannot be exported starts no application.
  const std::vector<TCelulaRede> celulas = CelulasRede(*this, TDestinoCelulas::Planilha);
  const Variant excel = automation::CreateOleObject("Excel.Application");
  try {
    excel.Put("Visible", false);
    excel.Put("DisplayAlerts", false);
    excel.Get("WorkBooks").Call("Add");
    const Variant folha = excel.Get("WorkBooks", {1}).Get("Sheets", {1});
    folha.Call("Activate");
    for (const TCelulaRede& c : celulas)
      folha.Get("Range", {c.Nome}).Put("Value", c.IsNumero ? Variant(c.Numero)
                                                    : Variant(c.IsFormula ? "=" + c.Texto : c.Texto));
    const Variant livro = excel.Get("WorkBooks", {1});
    livro.Call("SaveAs", {std::string(pArquivo)});
    livro.Call("Close");
  } catch (...) {
    // The instance this export started does not outlive a failure.
    try {
      excel.Call("Quit");
    } catch (...) {
    }
    throw;
  }
  excel.Call("Quit");
}

void TObjetoRedeNeural::ExportarMatLab(std::string_view pArquivo) const {
  TVetorStr linhas{CabecalhoMatLab(NTotalEntradas, NSaidas)};
  for (const TCelulaRede& c : CelulasRede(*this, TDestinoCelulas::MatLab))
    linhas.Append(c.Nome + " = " + (c.IsNumero ? FloatToTexto(c.Numero) : c.Texto) + ";");
  linhas.Append("end");
  SalvarVetorStr(linhas, pArquivo, false);
}
