/*
 * Builds default chart settings and hands them to a chart. The static generators fill typed
 * records for formatting, axes, slices and bars, turn them into text and store that text as
 * properties of a setup item, one kind of item each for series, pie and bar charts. The preparing
 * methods then load such an item, prepare the chart and, for pies and bars, send one more format
 * record as an action. Axes can also be swapped later on a loaded chart, which takes the typed
 * records directly instead of their text.
 */
#include "monitors/chartloader/clGraficoBase.h"

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "platform/Colors.h"

namespace {

// The text is produced from the type's qualified name in the RTTI registry, so T must have type
// information there.
template <class T>
TVetorStr RecordText(const TArray<T>& pValores) {
  return TMegaValue(rtti::TypeInfo<T>()->NomeQualificado).ExportarArray(pValores);
}

// Lets the parallel lists be shorter than the ID list: a missing entry reads as empty text. Only
// the upper end is checked, so i must start from 0.
std::string Elemento(const TVetorStr& v, int i) { return i < v.Length() ? v[i] : std::string(); }

// One tool ID feeds the item's ID, its "ID" property and the library name: "PlotPlane" gives
// "PlotPlane.dll". The title is the only property here entered as itTexto; the others are
// read-only.
TSetupItem ItemBasico(const std::string& pIDFerramenta, const std::string& pFolder, const std::string& pTitulo) {
  TSetupItem item;
  item.LimparItem();
  item.ID = pIDFerramenta;
  item.AdicionarPropriedade("ID", "ID", {pIDFerramenta}, itReadOnly);
  item.AdicionarPropriedade("NomeDLL", "Nome da DLL", {pIDFerramenta + ".dll"}, itReadOnly);
  item.AdicionarPropriedade("FolderDLL", "Folder da DLL", {pFolder}, itReadOnly);
  item.AdicionarPropriedade("Classe", "Classe", {"Saida"}, itReadOnly);
  item.AdicionarPropriedade("Grupo", "Grupo do Objeto", {"Grafico"}, itReadOnly);
  item.AdicionarPropriedade("Agrupamento", "Agrupamento do Objeto", {"Grafico"}, itReadOnly);
  item.AdicionarPropriedade("Descricao", "Descricao", {pTitulo}, itTexto);
  item.AdicionarPropriedade("Intercambiavel", "Intercambiavel", {"Não"}, itReadOnly);
  return item;
}

}  // namespace

TClass TGraficoBase::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGraficoBase, inGrafico::TGrafico>("TGraficoBase").Montar();
  return &info;
}

TFormatacao TGraficoBase::GerarFormatacaoPadrao(const std::string& pTitulo, bool pShowLegend,
                                                TLegendaClick pTipoClick) {
  TFormatacao f;
  f.Titulo = GerarTexto(pTitulo, GerarFonte(10, "Arial", "[fsBold]", 0));
  f.Plotar = true;
  f.Legenda = GerarLegenda(pShowLegend, poInferior, false, true, pTipoClick, false, 40, 8);
  // Background and border take the same white as the chart's own background, so the legend shows
  // no visible box.
  f.Legenda.CorFundo = platform::clWhite;
  f.Legenda.CorBorda = platform::clWhite;
  f.CorFundo = platform::clWhite;
  f.Borda = GerarCaneta(platform::clBlack, pw1, platform::psSolid);
  f.DestacarDadosMouse = false;
  return f;
}

// The export works on arrays, so the single format record is wrapped in an array of one.
TVetorStr TGraficoBase::GerarFormatacaoPropriedade(const std::string& pTitulo, bool pShowLegend,
                                                   TLegendaClick pTipoClick) {
  return RecordText(TVetorFormatacao{GerarFormatacaoPadrao(pTitulo, pShowLegend, pTipoClick)});
}

TFormatacaoPartes TGraficoBase::GerarFormatacaoPartes() {
  TFormatacaoPartes f;
  f.AnguloInicial = -1.0;
  f.AnguloInicialRandom = true;
  f.PlotaValores = true;
  f.PlotaLinhaChamada = true;
  f.FonteValores = GerarFonte(9, "Arial", "", 0);
  return f;
}

TFormatacaoBarras TGraficoBase::GerarFormatacaoBarras() {
  TFormatacaoBarras f;
  f.ValorMin = 0;
  f.ValorMax = 0;
  f.DestacarPontos = true;
  f.Plota3D = false;
  f.PlotaValores = true;
  f.PlotaBordaValores = false;
  f.AdmensionalMin = baLocal;
  f.AdmensionalMax = baLocal;
  f.MinGapBarras = 0.05;
  f.FatorAlturaMaxima = 0.85;
  f.FonteValores = GerarFonte(8, "Arial", "", 0);
  return f;
}

// IDs are numbered from 1 by position: two descriptions give "Eixo1" and "Eixo2". The empty
// parameter list leaves each axis without a parameter.
TVetorEixo TGraficoBase::GerarEixosPadrao(const TVetorStr& pDescricao) {
  TVetorStr ids;
  for (int i = 0; i < pDescricao.Length(); ++i) ids.Append("Eixo" + IntToTexto(i + 1));
  return GerarEixosPadrao(ids, pDescricao, TVetorStr());
}

// pID alone decides how many axes are made. With two IDs and one description the second axis gets
// an empty title, while descriptions beyond the last ID are ignored.
TVetorEixo TGraficoBase::GerarEixosPadrao(const TVetorStr& pID, const TVetorStr& pDescricao,
                                          const TVetorStr& pParametro) {
  TVetorEixo eixos;
  for (int i = 0; i < pID.Length(); ++i)
    eixos.Append(GerarEixo(pID[i], Elemento(pDescricao, i), Elemento(pParametro, i), 0, 1.0, false, true, true));
  return eixos;
}

TVetorStr TGraficoBase::GerarEixosPropriedade(const TVetorStr& pDescricao) {
  return RecordText(GerarEixosPadrao(pDescricao));
}

TVetorStr TGraficoBase::GerarEixosPropriedade(const TVetorStr& pID, const TVetorStr& pDescricao,
                                              const TVetorStr& pParametro) {
  return RecordText(GerarEixosPadrao(pID, pDescricao, pParametro));
}

// Carries formatting only; the caller adds the "Eixos" and "Series" properties before loading the
// item, as TMultiGraficos::FinalizarGrafico does.
TSetupItem TGraficoBase::GerarGraficoSerie(const std::string& pTitulo) {
  TSetupItem item = ItemBasico("PlotPlane", "Grafico", pTitulo);
  item.AdicionarPropriedade("Formatacao", "Formatacao", GerarFormatacaoPropriedade(pTitulo, true, lcSempre), itEspecial);
  return item;
}

// One slice per ID, each starting at value 0; a slice without a matching colour gets 0.
TSetupItem TGraficoBase::GerarGraficoPizza(const std::string& pTitulo, const TVetorStr& pIDs,
                                           const TVetorStr& pDescricao, const TVetorInt& pCores) {
  TSetupItem item = ItemBasico("PlotSlices", "Objetos", pTitulo);
  item.AdicionarPropriedade("Formatacao", "Formatacao", GerarFormatacaoPropriedade(pTitulo, true, lcNunca), itEspecial);
  TVetorParte partes;
  for (int i = 0; i < pIDs.Length(); ++i) {
    TParte p = GerarParte(pIDs[i], Elemento(pDescricao, i), i < pCores.Length() ? pCores[i] : 0);
    p.Valor = 0;
    partes.Append(p);
  }
  item.AdicionarPropriedade("Partes", "Partes", RecordText(partes), itEspecial);
  return item;
}

TSetupItem TGraficoBase::GerarGraficoBarras(const std::string& pTitulo, const TVetorStr& pIDs,
                                            const TVetorStr& pDescricao, const TVetorInt& pCores) {
  TSetupItem item = ItemBasico("PlotColumns", "Objetos", pTitulo);
  item.AdicionarPropriedade("Formatacao", "Formatacao", GerarFormatacaoPropriedade(pTitulo, true, lcAutomatico),
                            itEspecial);
  // The two empty strings matter by their count: they yield the axes "Eixo1" and "Eixo2" without
  // titles.
  item.AdicionarPropriedade("Eixos", "Eixos", GerarEixosPropriedade(TVetorStr{"", ""}), itEspecial);
  TVetorBarra barras;
  for (int i = 0; i < pIDs.Length(); ++i) {
    TBarra b = GerarBarra(pIDs[i], Elemento(pDescricao, i), i < pCores.Length() ? pCores[i] : 0);
    b.Ocultado = false;
    barras.Append(b);
  }
  item.AdicionarPropriedade("Barras", "Barras", RecordText(barras), itEspecial);
  return item;
}

// Criar has to come first, because DllGrafico is used right after it. Code that must attach chart
// events between loading and preparing makes the two calls itself.
void TGraficoBase::Preparar(const TSetupItem& pSetupItem) {
  Criar(fParente, pSetupItem);
  DllGrafico->PrepararGrafico();
}

void TGraficoBase::PrepararGraficoSerie(const TSetupItem& pSetupItem) { Preparar(pSetupItem); }

// The slice format is not part of the setup item, so it follows as an action once the chart is
// prepared. The record is a local, so its address is valid only until this method returns.
void TGraficoBase::PrepararGraficoPizza(const TSetupItem& pSetupItem) {
  Preparar(pSetupItem);
  TFormatacaoPartes formatacao = GerarFormatacaoPartes();
  DllGrafico->Acao(TVetorStr(), acParteSetupModificar, &formatacao);
}

void TGraficoBase::PrepararGraficoBarras(const TSetupItem& pSetupItem) {
  Preparar(pSetupItem);
  TFormatacaoBarras formatacao = GerarFormatacaoBarras();
  DllGrafico->Acao(TVetorStr(), acBarraSetupModificar, &formatacao);
}

// The chart must already be loaded. The full axis set is rebuilt from the defaults, taking nothing
// from the current axes, so pass every axis even when one changes: Evolution resends its fixed
// "ID" axis along with the new Y.
void TGraficoBase::TrocarEixos(const TVetorStr& pID, const TVetorStr& pDescricao, const TVetorStr& pParametro) {
  TVetorEixo eixos = GerarEixosPadrao(pID, pDescricao, pParametro);
  DllGrafico->Acao(TVetorStr(), acEixoReplaceAll, &eixos);
}
