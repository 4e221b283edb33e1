// TGrafico: the floating tool bar and the exports it runs (image, clipboard, animated GIF,
// workbook).
#include <memory>
#include <string>
#include <vector>

#include "charthost/ChartHost/clGraficos.h"
#include "charthost/ChartHost/clManipulateGif.h"
#include "charts/engine/clAreaGrafica.h"
#include "framework/clRegional.h"
#include "framework/controls/clBar.h"
#include "framework/unitImagensFile.h"
#include "framework/unitJanelas.h"
#include "platform/Clipboard.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "spreadsheet/clExcelOle.h"

using namespace platform;

namespace ChartHost {

namespace {
constexpr int kAtrasoQuadro = 150;  // hundredths of a second per time step of an animation
// The reference view of a three-dimensional chart: azimuth 48 degrees, elevation pi / 8.
constexpr double kAzimutePadrao = 0.8377580409572781;
constexpr double kElevacaoPadrao = 0.39269908169872414;

// The hourglass while a long export runs, the default cursor afterwards, whatever happens.
struct Ampulheta {
  Ampulheta() { Screen->SetCursor(crHourGlass); }
  ~Ampulheta() { Screen->SetCursor(crDefault); }
};
}  // namespace

// Without a handler the text is dropped, so the exports can report freely whether or not anyone
// listens; Progresso works the same way.
void TGrafico::Status(const std::string& pTexto) {
  if (fOnAtualizarStatus) fOnAtualizarStatus(pTexto);
}

void TGrafico::Progresso(double pValor) {
  if (fOnAtualizarProgresso) fOnAtualizarProgresso(pValor);
}

// The bar is hidden while its tools are brought up to date. The limits are passed as left, right,
// top, bottom: XUtil 10 and a width of 400 give 10 and 410.
void TGrafico::AbrirBarra(int pX, int pY) {
  fBarSetup->Ocultar();
  AtualizarFerramentas();
  fBarSetup->ClickFlutuante(pX, pY, XUtil(), XUtil() + LarguraUtil(), YUtil(), YUtil() + AlturaUtil());
}

// These two tools are disabled, not hidden, at the first and last step, so the bar keeps its shape
// while the user steps through.
void TGrafico::AtualizarTimeSteps() {
  const TAreaGrafica* atual = AreaGrafica();
  fBarSetup->AtivarFerramenta("Previous", atual && atual->ExistePreviousTimeStep());
  fBarSetup->AtivarFerramenta("Next", atual && atual->ExisteNextTimeStep());
}

void TGrafico::AtualizarFerramentas() {
  TBar& barra = *fBarSetup;
  const TAreaGrafica* area = AreaGrafica();
  // False without an area as well, which hides the animation and both step tools.
  const bool historico = area && area->ExisteDadosHistorico();
  barra.OcultarFerramenta("ExportarGif", !historico);
  barra.OcultarFerramenta("Previous", !historico);
  barra.OcultarFerramenta("Next", !historico);
  barra.OcultarFerramenta("ZoomOut", !(area && area->ExisteZoomAtivado()));
  barra.OcultarFerramenta("CancelRotation", !(area && area->GraficoRotacionado));
  AtualizarTimeSteps();
  barra.OcultarFerramenta("Copiar", false);
  barra.OcultarFerramenta("Salvar", false);
  barra.OcultarFerramenta("ExportarExcel", false);
}

// The bitmap is handed over without a size, so its dimensions are up to the handler. A null result
// makes the callers skip both the export and its success status.
std::unique_ptr<TBitmap> TGrafico::PintarImagem() {
  if (!fOnPintarConteudoToBitmap) return nullptr;
  auto bitmap = std::make_unique<TBitmap>();
  fOnPintarConteudoToBitmap(*bitmap);
  return bitmap;
}

// An unknown tool ID only hides the bar. Stepping keeps it open, so that several steps can be
// clicked in a row.
void TGrafico::ExecutarFerramenta(const std::string&, const std::string& pIDItem) {
  if (pIDItem != "Previous" && pIDItem != "Next") fBarSetup->Ocultar();
  TAreaGrafica* area = AreaGrafica();
  if (pIDItem == "Copiar") {
    if (auto bitmap = PintarImagem()) {
      Clipboard()->Assign(*bitmap);
      Status("Imagem copiada para a área de transferência");
    }
  } else if (pIDItem == "Salvar") {
    if (auto bitmap = PintarImagem()) {
      // An empty name: cancelled, or an extension that names no image format; nothing written.
      const std::string arquivo = SalvarImagemComo(*bitmap, Janela());
      if (!arquivo.empty()) Status("Imagem exportada para o arquivo: " + arquivo);
    }
  } else if (pIDItem == "ExportarExcel") {
    const std::string arquivo = GetArquivoSalvarExcel(Janela(), "Exportar dados para o Excel", "");
    if (arquivo.empty()) return;
    // Created after the file dialog, so the hourglass covers only the export itself.
    Ampulheta ampulheta;
    Status("Iniciando exportação no arquivo: " + arquivo);
    // Only success is reported here; ExportarPlanilha sends the failure text itself, and
    // ExportarAnimacao does the same for its own.
    if (ExportarPlanilha(arquivo)) Status("Dados exportados no arquivo: " + arquivo);
  } else if (pIDItem == "ZoomOut") {
    fBarSetup->OcultarFerramenta("ZoomOut", true);
    if (!area) return;
    // The flags of all axes are cleared before the area recalculates its size and plots, so that
    // both work without zoom.
    for (TEixo& eixo : area->Eixo) eixo.ZoomAtivado = false;
    area->TamanhoModificado();
    area->PlotaGrafico();
  } else if (pIDItem == "CancelRotation") {
    fBarSetup->OcultarFerramenta("CancelRotation", true);
    if (!area) return;
    area->Config.ViewPoint.Azimute = kAzimutePadrao;
    area->Config.ViewPoint.Elevacao = kElevacaoPadrao;
    // Cleared along with the angles, because AtualizarFerramentas shows the tool again by this
    // flag.
    area->GraficoRotacionado = false;
    area->PlotaGrafico();
  } else if (pIDItem == "ExportarGif") {
    const std::string arquivo = GetArquivoSalvarGif(Janela(), "");
    if (arquivo.empty()) return;
    Ampulheta ampulheta;
    Status("Iniciando exportação da animação no arquivo: " + arquivo);
    if (ExportarAnimacao(arquivo)) Status("Animação exportada no arquivo: " + arquivo);
  } else if (pIDItem == "Previous") {
    if (area) area->RecuarTimeStep();
    AtualizarTimeSteps();
  } else if (pIDItem == "Next") {
    if (area) area->AvancarTimeStep();
    AtualizarTimeSteps();
  }
}

bool TGrafico::ExportarAnimacao(const std::string& pArquivo) {
  TAreaGrafica* atual = AreaGrafica();
  if (!atual) return false;
  TAreaGrafica& area = *atual;
  // The step shown now, counted from the first: the export walks through every step and puts
  // the chart back where the user left it.
  int passoAtual = 0;
  // Only series plotted as ptHistorico count, and the furthest step wins: steps 3 and 5 give 5,
  // which the end of the method restores by five advances from the first step.
  for (const TSerie& serie : area.Serie)
    if (serie.Plotagem == ptHistorico) passoAtual = std::max(passoAtual, serie.TimeStep);
  bool gravado = false;
  try {
    // All frames share this bitmap, sized to the window's client area when the export starts.
    TBitmap quadro(Janela()->ClientWidth(), Janela()->ClientHeight());
    TManipulateGif gif;
    gif.SetWidth(quadro.Width());
    gif.SetHeight(quadro.Height());
    gif.SetAnimate(true);
    area.ResetarTimeStep();
    const int n = area.MaximoTimeStep();
    // n is the last step's index, so the loop includes it: n = 4 paints five frames and reports
    // 0.2 up to 1.0. Painting comes before advancing, or the first step would be missed.
    for (int i = 0; i <= n; ++i) {
      PintarConteudoToBitmap(quadro);
      gif.AddFrame(quadro, kAtrasoQuadro);
      area.AvancarTimeStep();
      Progresso(double(i + 1) / double(n + 1));
    }
    gif.SaveToFile(pArquivo);
    // Reached only when saving threw nothing, so a failure in a frame or in the file leaves false.
    gravado = true;
  } catch (const std::exception& erro) {
    Status("Falha na exportação da animação para o arquivo: " + pArquivo + " (" + erro.what() + ")");
  }
  Progresso(0);
  // Placed after the try block so that the chart's step is restored on success and on a caught
  // failure alike.
  area.ResetarTimeStep();
  for (int i = 0; i < passoAtual; ++i) area.AvancarTimeStep();
  area.PlotaGrafico();
  return gravado;
}

// Errors come in two ways, by the event and as exceptions. falha collects the first from either,
// and as long as it is empty the next stage may run.
bool TGrafico::ExportarPlanilha(const std::string& pArquivo) {
  const TAreaGrafica* atual = AreaGrafica();
  if (!atual) return false;
  const TAreaGrafica& area = *atual;
  std::string falha;
  // Read before anything is saved; afterwards a partly written new file could not be told from one
  // the user already had.
  const bool existia = FileExists(pArquivo);
  try {
    ExcelFile = std::make_unique<TExcelOle>();
    ExcelFile->fOnOcorreuErro = [&falha](const std::string& pMensagem) {
      if (falha.empty()) falha = pMensagem;
    };
    ExcelFile->IniciarExcel(false, false);
    if (falha.empty()) ExcelFile->NovoArquivo();
    const int nSeries = area.Serie.Length();
    // Two series may ask for the same sheet name (the same description, or one that differs in
    // letter case or in characters a sheet name cannot hold); the later ones get a number, as a
    // workbook holds each name once.
    std::vector<std::string> nomes;
    for (int s = 0; s < nSeries && falha.empty(); ++s) {
      // Sheets count from 1, so series 0 goes to sheet 1. One is created only when the new
      // workbook does not already have it.
      if (!ExcelFile->ExistePlanilha(s + 1)) ExcelFile->CriarPlanilhas(s + 1);
      nomes.push_back(TExcelOle::NomePlanilhaDistinto(ExcelFile->GeraNomeValidoPlanilha(area.Serie[s].Descricao), nomes));
      ExcelFile->NomearPlanilha(s + 1, nomes.back());
      // The arguments run sheet, column, row: axis 2 of the first series is written to sheet 1,
      // column 3, row 1.
      for (int j = 0; j < area.Eixo.Length(); ++j) ExcelFile->SetCelula(s + 1, j + 1, 1, area.GetEixoTitulo(j));
    }
    for (int s = 0; s < nSeries && falha.empty(); ++s) {
      const TCubo& valores = area.Serie[s].Valores;
      TMatrizStr linhas;
      // The time steps are joined one below the other: 3 steps of 10 points fill rows 2 to 31.
      for (const TMatriz& passo : valores)
        for (const TVetor& ponto : passo) {
          TVetorStr linha;
          for (int c = 0; c < area.Eixo.Length(); ++c) {
            const int k = area.GetIndexParametro(c);
            // A parameter index outside the point gives an empty cell instead of a skipped one, so
            // the values stay under their axis titles.
            linha.Append(k >= 0 && k < ponto.Length() ? FloatToTexto(ponto[k]) : std::string());
          }
          linhas.Append(linha);
        }
      // A series without points keeps its sheet with the titles alone.
      if (linhas.Length() > 0) ExcelFile->SetRange(s + 1, 1, 2, linhas);
      Progresso(double(s + 1) / double(nSeries));
    }
    if (falha.empty()) ExcelFile->Salvar(pArquivo);
  } catch (const std::exception& erro) {
    if (falha.empty()) falha = erro.what();
  }
  Progresso(0);
  // The error handler refers to the local falha, so the object must be gone before this method
  // returns. It is also released before the file is deleted below.
  ExcelFile.reset();
  if (falha.empty()) return true;
  // What a failed save may have left is no workbook; a file the user had stays.
  if (!existia) DeleteFile(pArquivo);
  Status("Falha na exportação dos dados para o arquivo: " + pArquivo + " (" + falha + ")");
  return false;
}

}  // namespace ChartHost
