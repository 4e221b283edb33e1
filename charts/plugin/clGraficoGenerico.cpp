/*
 * Connects a chart plug-in to two separately loaded helpers, the chart host and the property
 * editor, and turns record arrays into settings text and back. Iniciar stores the parent and loads
 * the arrays, and has to come before PrepararGraficoInterno, which creates the host on that parent
 * and feeds it the plot area and settings. From then on drawing, data and text calls pass through
 * to the host. Special editing runs Iniciar itself and then fills an editor with one property's
 * records. The checks work on settings alone and need neither helper. Both wrappers are owned here
 * and released together by FinalizaGraficoGenerico.
 */
#include "charts/plugin/clGraficoGenerico.h"

#include <algorithm>
#include <vector>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace {

// A record array as record text, one record block per element, and back (an empty text gives
// an empty array).
template <class T>
TVetorStr ExportarVetorRecord(const TArray<T>& pVetor) {
  // The record type's qualified name selects its run-time description, so T must be a type
  // registered with the RTTI.
  return TMegaValue(rtti::TypeInfo<T>()->NomeQualificado).ExportarArray(pVetor);
}
template <class T>
void ImportarVetorRecord(TArray<T>& pVetor, const TVetorStr& pLinhas) {
  TMegaValue(rtti::TypeInfo<T>()->NomeQualificado).ImportarArray(pVetor, pLinhas);
}

// Reads property pID of the item into the array when the item has that property.
template <class T>
void LerPropriedade(const TSetupItem& pItem, std::string_view pID, TArray<T>& pVetor) {
  // A missing property leaves pVetor untouched, so a caller that wants no leftovers has to empty
  // the array first.
  if (const TPropriedade* propriedade = pItem.Procurar(pID)) ImportarVetorRecord(pVetor, propriedade->Valor);
}

// acPlotar takes its flag as the address of a bool. The object has static storage, so the address
// stays valid after the call, but it is const behind the cast: whoever receives it must not write
// through it.
const bool kVerdadeiro = true;
void* Verdadeiro() { return const_cast<bool*>(&kVerdadeiro); }

}  // namespace

TClass TCustomDLLGraficoGenerico::ClassInfo() {
  using C = TCustomDLLGraficoGenerico;
  static const TClassInfo info = rtti::Classe<C, TDllGrafico>("TCustomDLLGraficoGenerico")
                                     .Publicar("NumeroEixos", &C::NumeroEixos, &C::SetNumeroEixos)
                                     .Publicar("NumeroSeries", &C::NumeroSeries, &C::SetNumeroSeries)
                                     .Montar();
  return &info;
}

// The chart type's Finalizar may already have released the wrappers; the pointers are null then
// and this call does nothing.
TCustomDLLGraficoGenerico::~TCustomDLLGraficoGenerico() { FinalizaGraficoGenerico(); }

// A negative count is treated as 0, so writing -3 empties the array.
void TCustomDLLGraficoGenerico::SetNumeroEixos(int pValor) { Eixos.SetLength(std::max(0, pValor)); }
void TCustomDLLGraficoGenerico::SetNumeroSeries(int pValor) { Series.SetLength(std::max(0, pValor)); }

// The contract.

void TCustomDLLGraficoGenerico::Iniciar(platform::TWinControl* pParente, const TSetupItem& pConfiguracao) {
  // The arrays are read from the item handed in, not from Setup, while PrepararGraficoInterno
  // later reads Setup. Both steps are needed for the arrays and the host to show the same
  // settings.
  PrepararItem(pConfiguracao);
  fParente = pParente;
  FormatarGrafico(pConfiguracao);
}

void TCustomDLLGraficoGenerico::Acao(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor) {
  if (TintGrafico* host = Host()) host->Acao(pItem, pParametro, pValor);
}

// Unlike the overload taking an item, this one leaves the record arrays alone and goes to the
// host: change the settings, repaint, then show. The cast is there because Acao takes a plain void
// pointer.
void TCustomDLLGraficoGenerico::FormatarGrafico(const TSetupData& pValor) {
  TintGrafico* host = Host();
  if (!host) return;
  host->Acao({}, acSetupModificar, const_cast<TSetupData*>(&pValor));
  host->Acao({}, acPlotar, Verdadeiro());
  host->Mostrar();
}

void TCustomDLLGraficoGenerico::FormatarGrafico(const TSetupItem& pValor) {
  // Emptied first because LerPropriedade skips a property the item lacks; otherwise records of the
  // previous item would remain. The host is not told, so nothing is repainted here.
  Formatacao = {};
  Eixos = {};
  Series = {};
  Partes = {};
  Barras = {};
  LerPropriedade(pValor, "Formatacao", Formatacao);
  LerPropriedade(pValor, "Eixos", Eixos);
  LerPropriedade(pValor, "Series", Series);
  LerPropriedade(pValor, "Partes", Partes);
  LerPropriedade(pValor, "Barras", Barras);
}

void TCustomDLLGraficoGenerico::PlotarGrafico(const std::string& pID, const TCubo& pDados) {
  TintGrafico* host = Host();
  if (!host) return;
  // The data go in before the paint request, so that the repaint includes them. pID becomes a path
  // of one element.
  host->Acao(TVetorStr{pID}, acSerieAdicionarDadosGrupo, const_cast<TCubo*>(&pDados));
  host->Acao({}, acPlotar, Verdadeiro());
}

std::string TCustomDLLGraficoGenerico::GetTitulo() { return Host() ? Host()->GetTitulo() : std::string(); }
std::string TCustomDLLGraficoGenerico::GetEixoTitulo(const TEixo& pEixo) {
  return Host() ? Host()->GetEixoTitulo(pEixo) : std::string();
}
std::string TCustomDLLGraficoGenerico::GetEixoTitulo(int pNumEixo) {
  return Host() ? Host()->GetEixoTitulo(pNumEixo) : std::string();
}
TVetorStr TCustomDLLGraficoGenerico::ExportarSetup() { return Host() ? Host()->ExportarSetup() : TVetorStr(); }
TVetorStr TCustomDLLGraficoGenerico::ExportarConteudo() { return Host() ? Host()->ExportarConteudo() : TVetorStr(); }
void TCustomDLLGraficoGenerico::ImportarSetup(const TVetorStr& pDados) {
  if (TintGrafico* host = Host()) host->ImportarSetup(pDados);
}
void TCustomDLLGraficoGenerico::ImportarConteudo(const TVetorStr& pDados) {
  if (TintGrafico* host = Host()) host->ImportarConteudo(pDados);
}

// Preparation and release.

void TCustomDLLGraficoGenerico::PrepararGraficoInterno(const std::string& pID, void* poGrafico) {
  AbrirControleGeral(fParente, 0, 0, 0, 0);
  // If the constructor throws, Grafico is never assigned and stays null, so Host() answers null
  // and the forwarding methods keep doing nothing.
  Grafico = new TGraficoDll(fParente, 0, 0, 0, 0);
  TintGrafico& host = *Grafico->DllGrafico;
  // The callback is tested at each call rather than now, so it may be set or cleared after the
  // chart is prepared. The lambda captures this, which holds because the host's wrapper is deleted
  // no later than this object's destructor.
  host.fOnAtualizarProgresso = [this](double v) {
    if (fOnAtualizarProgresso) fOnAtualizarProgresso(v);
  };
  host.fOnAtualizarStatus = [this](const std::string& t) {
    if (fOnAtualizarStatus) fOnAtualizarStatus(t);
  };
  // The address of the wrapper's pointer is registered, not the pointer's value, so the wrapper
  // has to stay alive until FecharControleGeral.
  AdicionarControleGeral(&Grafico->DllGrafico, caControleDll);
  host.AdicionarGrafico(Setup.GetItemTipo(pID, 1));
  host.Acao({}, acAreaBaseAdicionar, poGrafico);
  // A local copy supplies the non-const address that Acao wants. It is gone when this method
  // returns.
  TSetupItem copia = Setup.GetItemTipo(pID, 1);
  host.Acao({}, acSetupAdicionar, &copia);
  // Painted only after the plot area and its settings have been handed over, and shown last.
  host.Acao({}, acPlotar, Verdadeiro());
  host.Mostrar();
}

// May run more than once, from Finalizar and again from the destructor: the pointers are set to
// null after deletion, and deleting null does nothing. The controls are closed before the deletes
// because they were registered by addresses inside these wrappers.
void TCustomDLLGraficoGenerico::FinalizaGraficoGenerico() {
  // What the plug-in's visual operations reached goes with its wrapper.
  if (EditorPropriedade || Grafico) FecharControleGeral();
  delete EditorPropriedade;
  EditorPropriedade = nullptr;
  delete Grafico;
  Grafico = nullptr;
}

// Special editing.

void TCustomDLLGraficoGenerico::EditarPropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados,
                                                          platform::TWinControl* pParente) {
  const TSetupItem item = pDados.GetItem(nItem);
  // Loads all the record arrays from the item and replaces the stored parent, even though a single
  // property is about to be edited.
  Iniciar(pParente, item);
  // A second editing request replaces the first editor.
  if (EditorPropriedade) {
    FecharControleGeral();
    delete EditorPropriedade;
    EditorPropriedade = nullptr;
  }
  EditorPropriedade = new TEditorPropriedadeDll(pParente, 0, 0, 0, 0);
  TintEditorPropriedade& editor = *EditorPropriedade->DllEditorPropriedade;
  editor.fOnExisteErro = [this](bool v) {
    if (fOnExisteErro) fOnExisteErro(v);
  };
  // With no callback set the current value is returned, so the special edit leaves it unchanged.
  editor.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
  };
  AdicionarControleGeral(&EditorPropriedade->DllEditorPropriedade, caControleDll);
  editor.setBordas(false);
  editor.setMargem(15, 21, 17, 6);

  // The property's ID decides which records are loaded. An ID outside the five below still leaves
  // an editor open, but with no records in it.
  const std::string propriedade = item.GetPropriedadeID(nPropriedade);
  if (propriedade == "Formatacao") {
    editor.setAutoNumerarItens(false);
    EditarOpcaoFormatacao(item, propriedade);
  } else if (propriedade == "Eixos") {
    EditarOpcaoEixos(item, propriedade);
  } else if (propriedade == "Series") {
    EditarOpcaoSeries(item, propriedade);
  } else if (propriedade == "Partes") {
    EditarOpcaoPartes(item, propriedade);
  } else if (propriedade == "Barras") {
    EditarOpcaoBarras(item, propriedade);
  }
  // The edit bar depends on the property's type, not on its ID, and is shown once the records are
  // loaded.
  if (item.GetPropriedadeTipo(nPropriedade) == itEspecialPlus) editor.ExibirBarraEdicao(true);
}

// Nothing to do here: the edited records are fetched through GetResultadoAbaEspecial.
void TCustomDLLGraficoGenerico::UpdatePropriedadeEspecial(int, int, const TSetupGlobal&) {}

TVetorStr TCustomDLLGraficoGenerico::GetResultadoAbaEspecial(const std::string& pIDAba) {
  TintEditorPropriedade* editor = Editor();
  if (!editor) return {};
  // The tab name only decides whether there is an answer. The editor holds the records of one
  // property at a time, so any of the five names returns whatever was loaded last, for example
  // axis records even when "Series" is asked for.
  if (pIDAba == "Eixos" || pIDAba == "Formatacao" || pIDAba == "Series" || pIDAba == "Barras" || pIDAba == "Partes")
    return editor->ExportarPropriedades();
  return {};
}

// Shared by the five EditarOpcao methods. The array is imported before the editor is looked up, so
// it is refreshed even when no editor is open. Index and default record go in ahead of the records
// themselves. pPadrao is bound to a temporary in the callers and is gone once this call ends.
template <class T>
void TCustomDLLGraficoGenerico::EditarOpcaoVetor(const TSetupItem& pSetupItem, const std::string& pIDPropriedade,
                                                 const std::string& pID, const std::string& pTexto,
                                                 const std::string& pIDBaseItens, const std::string& pTextoBaseItens,
                                                 TArray<T>& pVetor, const T& pPadrao) {
  ImportarVetorRecord(pVetor, pSetupItem.GetPropriedadeValor(pIDPropriedade));
  TintEditorPropriedade* editor = Editor();
  if (!editor) return;
  const std::string classe = rtti::TypeInfo<T>()->NomeQualificado;
  editor->ConfiguraIndice(pID, pTexto, pIDBaseItens, pTextoBaseItens);
  editor->AdicionarPropriedadePadrao(&pPadrao, classe);
  // The records stay in this object's array; the editor copies them.
  for (const T& registro : pVetor) editor->AdicionarPropriedade(&registro, classe);
}

void TCustomDLLGraficoGenerico::EditarOpcaoFormatacao(const TSetupItem& pSetupItem, const std::string& pIDPropriedade) {
  EditarOpcaoVetor(pSetupItem, pIDPropriedade, "Setup", "Setup", "Setup", "Setup", Formatacao, GerarFormatacao());
}
void TCustomDLLGraficoGenerico::EditarOpcaoEixos(const TSetupItem& pSetupItem, const std::string& pIDPropriedade) {
  EditarOpcaoVetor(pSetupItem, pIDPropriedade, "Eixos", "Eixos", "Eixo", "Eixo", Eixos, GerarEixoPadrao(0));
}
// The IDs are written without accents and the displayed texts with them: "Series" and "Serie"
// against "Séries" and "Série".
void TCustomDLLGraficoGenerico::EditarOpcaoSeries(const TSetupItem& pSetupItem, const std::string& pIDPropriedade) {
  EditarOpcaoVetor(pSetupItem, pIDPropriedade, "Series", "Séries", "Serie", "Série", Series, GerarSeriePadrao(0));
}
void TCustomDLLGraficoGenerico::EditarOpcaoPartes(const TSetupItem& pSetupItem, const std::string& pIDPropriedade) {
  EditarOpcaoVetor(pSetupItem, pIDPropriedade, "Partes", "Partes", "Parte", "Parte", Partes, GerarPartePadrao(0));
}
void TCustomDLLGraficoGenerico::EditarOpcaoBarras(const TSetupItem& pSetupItem, const std::string& pIDPropriedade) {
  EditarOpcaoVetor(pSetupItem, pIDPropriedade, "Barras", "Barras", "Barra", "Barra", Barras, GerarBarraPadrao(0));
}

// Default record texts.

TVetorStr TCustomDLLGraficoGenerico::GerarFormatacaoPadrao(const std::string& pTitulo) {
  // The property is read back as an array, so even a single format record is exported as an array
  // of length 1.
  TVetorFormatacao formatacao;
  formatacao.SetLength(1);
  TFormatacao& f = formatacao[0];
  f.Titulo = GerarTexto(pTitulo, GerarFonte(10, "Arial", "[fsBold]", 0));
  f.Plotar = true;
  f.Legenda = GerarLegenda(true, poInferior, false, true, lcSempre, false, 40, 8);
  f.CorFundo = 0xFFFFFF;
  f.Borda = GerarCaneta(0, pw1, platform::psSolid);
  f.DestacarDadosMouse = false;
  return ExportarVetorRecord(formatacao);
}

// A count of 0 or less skips the loop and exports an empty array.
TVetorStr TCustomDLLGraficoGenerico::GerarEixosPadroes(int nEixos) {
  TVetorEixo eixos;
  for (int i = 1; i <= nEixos; ++i)
    eixos.Append(GerarEixo("Eixo" + std::to_string(i), "Eixo " + std::to_string(i), "", 0, 1, false, true, true));
  return ExportarVetorRecord(eixos);
}

TVetorStr TCustomDLLGraficoGenerico::GerarSeriesPadroes(int nSeries, bool pAllowRegressao) {
  TVetorSerie series;
  for (int i = 1; i <= nSeries; ++i) {
    TSerie serie = GerarSerie("Serie" + std::to_string(i), "Serie " + std::to_string(i));
    // GerarSerie is not told about regression, so the permission is set on the record before it is
    // appended.
    serie.Regressao.Permitida = pAllowRegressao;
    series.Append(serie);
  }
  return ExportarVetorRecord(series);
}

// Checks.

TVetorStr TCustomDLLGraficoGenerico::VerificarPropriedadeViabilidade(int nItem, int nPropriedade,
                                                                     const TSetupGlobal& pDados) {
  // Properties other than axes and series are not checked and give no messages.
  const std::string propriedade = pDados.GetPropriedadeID(nItem, nPropriedade);
  if (propriedade == "Eixos") return VerificarPropriedadeEixos(nItem, nPropriedade, pDados);
  if (propriedade == "Series") return VerificarPropriedadeSeries(nItem, nPropriedade, pDados);
  return {};
}

// A check is not free of side effects: PrepararItem writes the item's values into Setup. The lines
// returned are read from the item itself.
TVetorStr TCustomDLLGraficoGenerico::ValorVerificado(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  const TSetupItem item = pDados.GetItem(nItem);
  PrepararItem(item);
  return item.GetPropriedadeValor(nPropriedade);
}

TVetorStr TCustomDLLGraficoGenerico::VerificarPropriedadeEixos(int nItem, int nPropriedade,
                                                               const TSetupGlobal& pDados) {
  TVetorEixo eixos;
  ImportarVetorRecord(eixos, ValorVerificado(nItem, nPropriedade, pDados));
  TVetorStr mensagens;
  for (int i = 0; i < eixos.Length(); ++i)
    if (eixos[i].Parametro.empty())
      mensagens.Append("Parâmetro do eixo " + std::to_string(i + 1) + " não foi definido");
  // Without this callback the model's parameters are unknown, and the check stops at axes with an
  // empty parameter.
  if (fOnGetParametrosModelo) {
    const TMatrizStr parametros = fOnGetParametrosModelo();
    for (int i = 0; i < eixos.Length(); ++i) {
      bool existe = false;
      // The first column holds the parameter name; an empty row is skipped because it has no first
      // element to read.
      for (const TVetorStr& linha : parametros)
        if (!linha.Empty() && linha[0] == eixos[i].Parametro) existe = true;
      if (!existe) mensagens.Append("Parâmetro do eixo " + std::to_string(i + 1) + " é inexistente no modelo");
    }
  }
  return mensagens;
}

TVetorStr TCustomDLLGraficoGenerico::VerificarPropriedadeSeries(int nItem, int nPropriedade,
                                                                const TSetupGlobal& pDados) {
  TVetorSerie series;
  ImportarVetorRecord(series, ValorVerificado(nItem, nPropriedade, pDados));
  // The model's graphic outputs: the first value line of every such property of every item.
  std::vector<std::string> saidas;
  // Outputs are gathered from every item, not just nItem, since a series may plot what another
  // item produces. An output without a value is stored as an empty name, which cannot match
  // because empty series names are caught first below.
  for (const TSetupItem& outro : pDados.Item)
    for (const TPropriedade& propriedade : outro.Propriedade)
      if (propriedade.Tipo == itSaidaGrafica) saidas.push_back(propriedade.Valor.Empty() ? "" : propriedade.Valor[0]);
  TVetorStr mensagens;
  // Each series yields at most one message. With outputs "T" and "P" and series "T", "" and "X",
  // series 1 passes, series 2 is reported as undefined and series 3 as missing from the model.
  for (int i = 0; i < series.Length(); ++i) {
    const std::string& nome = series[i].nSerie;
    if (nome.empty())
      mensagens.Append("Série " + std::to_string(i + 1) + " não foi definida");
    else if (std::find(saidas.begin(), saidas.end(), nome) == saidas.end())
      mensagens.Append("Série " + std::to_string(i + 1) + " é inexistente no modelo");
  }
  return mensagens;
}
