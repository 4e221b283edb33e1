// TGridSheetWithExport: workbook export and import through the spreadsheet wrapper. Each run
// holds its own ExcelFile from start to end; a failure of the spreadsheet application is
// reported once ("Falha na ...") and never as success, an export writes a temporary file beside
// the target and renames it into place, and an import changes the table only once the whole
// sheet was read.
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "framework/clRegional.h"
#include "framework/unitJanelas.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "spreadsheet/clExcelOle.h"
#include "table/GridSheet/control/clGridSheetWithExport.h"

using namespace tpGridSheet;

namespace {

// The hourglass while a workbook runs, the default cursor afterwards whatever happens.
class TCursorEspera {
 public:
  TCursorEspera() { platform::Screen->SetCursor(platform::crHourGlass); }
  ~TCursorEspera() { platform::Screen->SetCursor(platform::crDefault); }
  TCursorEspera(const TCursorEspera&) = delete;
  TCursorEspera& operator=(const TCursorEspera&) = delete;
};

// Opens the spreadsheet application for one run and notes whether any step failed: the
// wrapper reports some failures through its event and lets others reach the caller.
class TSessaoPlanilha {
 public:
  explicit TSessaoPlanilha(TExcelOle*& pCampo) : fCampo(pCampo) {
    fExcel = std::make_unique<TExcelOle>();
    fExcel->fOnOcorreuErro = [this](const std::string&) { fFalhou = true; };
    fCampo = fExcel.get();
  }
  ~TSessaoPlanilha() {
    fCampo = nullptr;
    try {
      fExcel.reset();
    } catch (...) {  // a server that died cannot be asked to quit
    }
  }
  TSessaoPlanilha(const TSessaoPlanilha&) = delete;
  TSessaoPlanilha& operator=(const TSessaoPlanilha&) = delete;

  // Starts a hidden application of its own; false when none can start.
  bool Iniciar() {
    if (!ExcelInstalado()) return false;
    fExcel->IniciarExcel(false, false);
    return !fFalhou;
  }
  TExcelOle& Excel() { return *fExcel; }
  bool Falhou() const { return fFalhou; }

 private:
  TExcelOle*& fCampo;
  std::unique_ptr<TExcelOle> fExcel;
  bool fFalhou = false;
};

// A name beside the target, with the same extension (the application picks the file format by
// it), that no other run uses; the target's name in it is cut where a file name would be too long.
std::string NomeTemporario(const std::string& pArquivo) {
  const std::string nome = platform::ExtractFileName(pArquivo);
  const std::size_t ponto = nome.rfind('.');
  const std::string base = ponto == std::string::npos ? pArquivo : pArquivo.substr(0, pArquivo.size() - nome.size() + ponto);
  const std::string extensao = ponto == std::string::npos ? std::string() : nome.substr(ponto);
  return platform::TemporaryPathBeside(base, ".parcial-" + std::to_string(platform::GetCurrentProcessId()) + extensao);
}

}  // namespace

void TGridSheetWithExport::ExportarExcel(bool pFiltrados) {
  const std::string arquivo = GetArquivoSalvarExcel(
      Janela(), pFiltrados ? "Exportar dados filtrados para o Excel" : "Exportar dados para o Excel", "");
  if (!arquivo.empty()) ExportarDadosExcel(arquivo, pFiltrados);
}

bool TGridSheetWithExport::ExportarDadosExcel(const std::string& pArquivo, bool pFiltrados) {
  const TCursorEspera espera;
  Status("Iniciando exportação no arquivo: " + pArquivo);
  const std::string temporario = NomeTemporario(pArquivo);
  bool ok = false;
  try {
    TSessaoPlanilha sessao(ExcelFile);
    if (sessao.Iniciar()) {
      sessao.Excel().NovoArquivo();
      TVetorStr titulos;
      ExportarColunasExcel(titulos, pFiltrados);
      sessao.Excel().SetRange(1, 1, titulos);
      TMatrizStr linhas;
      ExportarItemsExcel(linhas, pFiltrados);
      sessao.Excel().SetRange(1, 2, linhas);
      sessao.Excel().Salvar(temporario);
      // Closed before it is renamed, so the application lets the file (and its lock) go.
      sessao.Excel().FecharArquivo();
      ok = !sessao.Falhou() && platform::FileExists(temporario);
    }
  } catch (const std::exception&) {
    ok = false;
  }
  // The replaced workbook's permissions go over to the new one: a private workbook stays private.
  ok = ok && platform::ReplaceWithFinishedFile(temporario, pArquivo);
  if (!ok) platform::DeleteFile(temporario);
  Progresso(0);
  Status((ok ? "Dados exportados no arquivo: " : "Falha na exportação do arquivo: ") + pArquivo);
  return ok;
}

void TGridSheetWithExport::ExportarColunasExcel(TVetorStr& pVetorDados, bool) {
  pVetorDados = TVetorStr();
  for (int c = 0; c < Colunas.Length(); ++c) {
    pVetorDados.Append(Colunas[c].Texto);
    if (!ColunaExibida(c) && ExcelFile) ExcelFile->SetColunaVisivel(c + 1, false);
  }
}

void TGridSheetWithExport::ExportarItemsExcel(TMatrizStr& pMatrizDados, bool pFiltrados) {
  pMatrizDados = TMatrizStr();
  const int total = Itens.Length();
  for (int i = 0; i < total; ++i) {
    if (!(pFiltrados && Itens[i].Oculto)) {
      TVetorStr linha;
      linha.SetLength(Colunas.Length());
      for (int c = 0; c < Colunas.Length(); ++c) {
        const TColuna& coluna = Colunas[c];
        switch (coluna.Tipo) {
          case tpTab_ID:
            linha[c] = IntToTexto(Itens[i].ID);
            break;
          case tpTab_Numero:
            linha[c] = FloatToTextoDigitos(TextoToFloat(GetTextoExibido(i, c)), coluna.Precisao);
            break;
          case tpTab_Inteiro:
            linha[c] = IntToTexto(TextoToInt(GetTextoExibido(i, c)));
            break;
          case tpTab_Texto:
            linha[c] = GetTextoExibido(i, c);
            break;
          default:
            linha[c] = GetCell(i, c);
        }
      }
      pMatrizDados.Append(linha);
    }
    // About ten reports; the last item reports 1 (a table of one item too).
    if (fOnAtualizarProgresso && (10 * (i + 1)) / total > (10 * i) / total)
      fOnAtualizarProgresso(total > 1 ? static_cast<double>(i) / (total - 1) : 1.0);
  }
}

void TGridSheetWithExport::ImportarExcel() {
  const std::string arquivo = GetArquivoAbrirExcel(Janela(), "");
  if (!arquivo.empty()) ImportarDadosExcel(arquivo);
}

bool TGridSheetWithExport::ImportarDadosExcel(const std::string& pArquivo) {
  const TCursorEspera espera;
  Status("Iniciando importação do arquivo: " + pArquivo);
  TMatrizStr matriz;
  bool ok = false;
  try {
    TSessaoPlanilha sessao(ExcelFile);
    if (platform::FileExists(pArquivo) && sessao.Iniciar()) {
      sessao.Excel().AbrirArquivo(pArquivo);
      if (!sessao.Falhou()) matriz = sessao.Excel().GetRangeTexto().Texto;
      ok = !sessao.Falhou();
      sessao.Excel().FecharArquivo();
    }
  } catch (const std::exception&) {
    ok = false;
  }
  if (ok) {
    // A sheet this table exported leads with the ID column's title: that sheet column holds the
    // IDs, not data, and each other sheet column stays with its own column.
    const bool colunaIDs = ColunaID() && matriz.Length() > 0 && matriz[0].Length() > 0 &&
                           matriz[0][0] == Colunas[0].Texto;
    ImportarColunasExcel(matriz);
    if (colunaIDs)
      for (int r = 1; r < matriz.Length(); ++r)
        if (matriz[r].Length() > 0) matriz[r].Delete(0);
    ImportarItemsExcel(matriz);
  }
  Progresso(0);
  Status((ok ? "Dados importados do arquivo: " : "Falha na importação do arquivo: ") + pArquivo);
  return ok;
}

void TGridSheetWithExport::ImportarColunasExcel(const TMatrizStr& pMatrizDados) {
  if (pMatrizDados.Length() == 0) return;
  bool mudou = false;
  for (int c = 0; c < Colunas.Length() && c < pMatrizDados[0].Length(); ++c) {
    mudou = mudou || Colunas[c].Texto != pMatrizDados[0][c];
    Colunas[c].Texto = pMatrizDados[0][c];
  }
  if (!mudou) return;
  for (int c = 0; c < Colunas.Length(); ++c) {
    Colunas[c].LarguraTitulo = 0;
    MedirTitulo(c);
  }
  PosicionarColunas();
}

// A boolean cell that the spreadsheet keeps as the number 1 or 0 comes back as "True" or "False".
void TGridSheetWithExport::ImportarItemsExcel(const TMatrizStr& pMatrizDados) {
  if (pMatrizDados.Length() == 0) return;
  TMatrizStr linhas;
  for (int r = 1; r < pMatrizDados.Length(); ++r) {
    TVetorStr linha;
    CopiarVetorStr(linha, pMatrizDados[r]);
    for (int c = 0; c < Colunas.Length(); ++c) {
      const int v = IndiceValor(c);
      if (Colunas[c].Tipo != tpTab_Boolean || v < 0 || v >= linha.Length()) continue;
      if (linha[v] == "1") linha[v] = "True";
      else if (linha[v] == "0") linha[v] = "False";
    }
    linhas.Append(linha);
  }
  AtualizarItens(linhas);
}
