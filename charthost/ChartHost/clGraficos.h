#pragma once
// TGrafico: the chart container that ChartHost shows inside its titled frame. A chart plug-in
// hands it its plot area (acAreaBaseAdicionar, by the address of the variable that holds it);
// the container puts the area into a GlideView scroll panel, places a legend beside or over it,
// opens a floating tool bar on a right click on the area, runs the chart actions on area and
// legend, keeps the chart's setup item, and exports the chart as setup and content text, an
// image (clipboard or file), an animated GIF of its time steps and a workbook.
//
// The plot area belongs to the chart plug-in: the container never creates or frees it, and holds
// it so that it reads none once the plug-in has freed it, whichever goes first. The handlers it
// puts on the area are given back when another area comes and when the container goes. Status
// texts go to OnAtualizarStatus; a success text is sent only when a file was written.

#include <memory>
#include <string>

#include "charthost/legend/clAreaLegenda.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clReferenciaControle.h"
#include "framework/tpGrafico.h"
#include "framework/tpSetup.h"

class TAreaGrafica;
class TBar;
class TScrollPanelDll;
class TExcelOle;

namespace ChartHost {

class TGrafico : public TControleBase {
  ORV_CLASSE(TGrafico)
  using EOnAtualizarProgresso = TEvento<void(double pValor)>;
  using EOnAtualizarStatus = TEvento<void(const std::string& pTexto)>;
  using EOnPintarConteudoToBitmap = TEvento<void(platform::TBitmap& pBitmap)>;

  // Builds the tool bar, the legend and the scroll panel (which loads "Objetos\GlideView.dll";
  // EDllLoadError, after the loader's message, when it cannot be loaded).
  TGrafico(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TGrafico() override;

  EOnAtualizarProgresso fOnAtualizarProgresso;  // a long export's progress, 0 .. 1, 0 at its end
  EOnAtualizarStatus fOnAtualizarStatus;
  EOnPintarConteudoToBitmap fOnPintarConteudoToBitmap;  // paints what "Copiar" and "Salvar" export

  void SetaIdioma(int nIdioma);
  void AdicionarAreaGrafica(void* poAreaGrafica);
  void Acao(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor);
  void LimparAll();
  void ResetarDados();
  TVetorStr ExportarSetup();
  TVetorStr ExportarConteudo() const;
  // Replaces the setup item's ID and properties with those of the text; its rules stay. Nothing
  // is redrawn.
  void ImportarSetup(const TVetorStr& pDados);
  void ImportarConteudo(const TVetorStr& pDados);
  std::string GetTitulo() const;
  std::string GetEixoTitulo(const TEixo& pEixo) const;
  std::string GetEixoTitulo(int pNumEixo) const;
  void AdicionarSetup(const TSetupItem& pSetup);
  void ModificarSetup(const TSetupData& pSetup);
  void RemoveSerie(const std::string& pIDSerie);
  void RemoveLimite(const std::string& pIDLimite);
  void RemoveSerieGrupo(const std::string& pIDSerieGrupo);

  // Places the legend and the scroll panel in the usable rectangle by Legenda.Posicao.
  void PosicionarAreas();
  // The tools that the plot area's state allows.
  void AtualizarFerramentas();
  // Runs the tool pIDItem of the tool bar.
  void ExecutarFerramenta(const std::string& pID, const std::string& pIDItem);
  // One frame per time step, 150 hundredths each; false (after the failure status) when the
  // file could not be written. The plot area's time step is the same afterwards.
  bool ExportarAnimacao(const std::string& pArquivo);
  // One sheet per series: the axis titles in row 1, the rows of every time step from row 2;
  // false when the spreadsheet application reported a failure.
  bool ExportarPlanilha(const std::string& pArquivo);
  // Writes the plot area's axes, series, parts, bars and limits into the setup item.
  void SincronizarSetup();

  const TLegenda& Legenda() const { return fLegenda; }
  void SetLegenda(const TLegenda& Value);
  TSetupItem Setup() const;
  void SetSetup(const TSetupItem& pValor);

  // The parts, for the host and the tests.
  TAreaLegenda& AreaLegenda() const { return *fAreaLegenda; }
  TBar& BarSetup() const { return *fBarSetup; }
  // The chart plug-in's plot area; null before one is given and once it is freed.
  TAreaGrafica* AreaGrafica() const;
  TScrollPanelDll& ScrollPanel() const { return *fScrollPanel; }

 private:
  // The picture that "Copiar" and "Salvar" export; null when nobody paints it.
  std::unique_ptr<platform::TBitmap> PintarImagem();
  void Status(const std::string& pTexto);
  void Progresso(double pValor);
  void AbrirBarra(int pX, int pY);
  void AtualizarTimeSteps();
  // Leaves the area: the scroll panel lets it go and it gets back the handlers it had before the
  // container took its events.
  void SoltarArea();

  std::unique_ptr<TAreaLegenda> fAreaLegenda;
  std::unique_ptr<TBar> fBarSetup;
  TReferenciaControle fArea;  // the chart plug-in's plot area
  // The area's handlers that the container replaced.
  struct TEventosArea {
    TControleBase::EOnMostrado Mostrado;
    TEvento<void(platform::TShiftState, int, int)> MouseDownDireito;
    TControleBase::EOnMouseLeave MouseLeave;
  };
  TEventosArea fEventosOriginaisArea;
  std::unique_ptr<TScrollPanelDll> fScrollPanel;
  TLegenda fLegenda;
  TSetupItem fSetup;
  std::unique_ptr<TExcelOle> ExcelFile;  // only while a workbook export runs
};

}  // namespace ChartHost
