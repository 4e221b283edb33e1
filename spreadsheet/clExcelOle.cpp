// The connection to the spreadsheet application and the workbook commands.
#include "spreadsheet/clExcelOle.h"

#include <exception>

#include "framework/RttiRegistro.h"
#include "platform/automation/ComObj.h"

using automation::Variant;

namespace {
constexpr const char* kProgID = "Excel.Application";
}  // namespace

bool ExcelInstalado() { return automation::ProgIDToClassID(kProgID); }

TClass TExcelOle::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TExcelOle, TObject>("TExcelOle")
                                     .Publicar("OnOcorreuErro", &TExcelOle::fOnOcorreuErro)
                                     .Publicar("OnOcorreuSucesso", &TExcelOle::fOnOcorreuSucesso)
                                     .Montar();
  return &info;
}

void TExcelOle::ReportarErro(const std::string& pMensagem) {
  if (fOnOcorreuErro.Assigned()) fOnOcorreuErro(pMensagem);
}

void TExcelOle::ReportarSucesso(const std::string& pMensagem) {
  if (fOnOcorreuSucesso.Assigned()) fOnOcorreuSucesso(pMensagem);
}

Variant TExcelOle::Livro() const { return Excel.Get("WorkBooks", {1}); }

Variant TExcelOle::Folha(const Variant& pPlanilha) const { return Livro().Get("Sheets", {pPlanilha}); }

void TExcelOle::IniciarExcel(bool pUsarExcelAberto, bool pVisivel) {
  ReportarSucesso("Iniciando Excel ...");
  try {
    if (pUsarExcelAberto) {
      Excel = automation::GetActiveOleObject(kProgID);
      fExcelProprio = false;
      // Kept to be put back when this object lets the application go.
      fVisivelAnterior = Excel.Get("Visible");
      fAlertasAnteriores = Excel.Get("DisplayAlerts");
    } else {
      Excel = automation::CreateOleObject(kProgID);
      fExcelProprio = true;
    }
    Excel.Put("Visible", pVisivel);
    Excel.Put("DisplayAlerts", false);
    ReportarSucesso(pUsarExcelAberto ? "Excel capturado com sucesso ..." : "Excel aberto com sucesso ...");
  } catch (const std::exception&) {
    ReportarErro(pUsarExcelAberto ? "Erro ao capturar Excel" : "Erro ao iniciar Excel");
  }
}

void TExcelOle::NovoArquivo() {
  try {
    Variant livros = Excel.Get("WorkBooks");
    Variant novo = livros.Call("Add");
    if (!fExcelProprio) fLivrosAbertos.push_back(novo);
    Livro().Get("Sheets", {1}).Call("Activate");
  } catch (const std::exception&) {
    ReportarErro("Erro ao criar um arquivo novo no Excel");
  }
}

void TExcelOle::AbrirArquivo(const std::string& pArquivo) {
  try {
    Variant livros = Excel.Get("WorkBooks");
    if (fExcelProprio) {
      livros.Call("Open", {pArquivo});
    } else {
      // A workbook the user already had open is returned as it is; it stays the user's.
      int antes = livros.Get("Count").ToInt();
      Variant aberto = livros.Call("Open", {pArquivo});
      if (livros.Get("Count").ToInt() > antes) fLivrosAbertos.push_back(aberto);
    }
    Livro().Get("Sheets", {1}).Call("Activate");
  } catch (const std::exception&) {
    ReportarErro("Erro ao abrir arquivo no Excel");
  }
}

void TExcelOle::FecharArquivo() {
  try {
    int n = Excel.Get("WorkBooks").Get("Count").ToInt();
    for (int i = 0; i < n; ++i) Livro().Call("Close");
    fLivrosAbertos.clear();
    ReportarSucesso("Planilha atual fechada com sucesso no Excel ...");
  } catch (const std::exception&) {
    ReportarErro("Erro ao fechar arquivo no Excel");
  }
}

void TExcelOle::Salvar() {
  try {
    Livro().Call("Save");
  } catch (const std::exception&) {
    ReportarErro("Erro ao salvar arquivo no Excel");
  }
}

void TExcelOle::Salvar(const std::string& pArquivo) {
  try {
    Livro().Call("SaveAs", {pArquivo});
  } catch (const std::exception&) {
    ReportarErro("Erro ao salvar arquivo no Excel");
  }
}

void TExcelOle::RunMacro(const std::string& pMacroName) { Excel.Call("Run", {pMacroName}); }

TExcelOle::~TExcelOle() {
  // Nothing may leave a destructor: a failing handler of the events included.
  try {
    ReportarSucesso("Finalizando Excel ...");
    try {
      if (fExcelProprio || !Excel.IsObject()) {
        Excel.Call("Quit");
        ReportarSucesso("Excel encerrado com sucesso ...");
      } else {
        // A captured application is the user's: only what this object opened is closed (a
        // workbook the user closed already refuses, which is fine), and the display switches
        // go back to what they were.
        for (const Variant& livro : fLivrosAbertos) {
          try {
            livro.Call("Close");
          } catch (const std::exception&) {
          }
        }
        Excel.Put("DisplayAlerts", fAlertasAnteriores);
        Excel.Put("Visible", fVisivelAnterior);
        ReportarSucesso("Excel liberado com sucesso ...");
      }
    } catch (const std::exception&) {
      ReportarErro("Erro ao fechar Excel");
    }
  } catch (...) {
  }
  Excel = Variant();
}
