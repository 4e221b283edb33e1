// TResultados: the charts it owns. Each chart item of a discipline is loaded, wired, registered
// with the station with its icon and options, and kept; data, formats and the project's chart
// blocks reach the charts from here.
#include <string_view>

#include "charts/engine/clAreaGraficaRegistros.h"
#include "framework/Exceptions.h"
#include "framework/RttiRegistro.h"
#include "framework/TextoIdiomas.h"
#include "framework/clPropriedades.h"
#include "framework/tpGrafico.h"
#include "framework/unitStrings.h"
#include "maininterface/MainDesk/clResultados.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "monitors/chartloader/inGrafico.h"
#include "platform/Bitmap.h"
#include "platform/GraphicsObjects.h"
#include "platform/Library.h"

namespace MainDesk {

namespace {
constexpr const char* kTagGrafico = "Grafico = ";

// The chart record text of one array, for the flowchart's copy of the chart settings.
template <class T>
TVetorStr TextoRegistros(const TArray<T>& pArray) {
  return TMegaValue(rtti::TypeInfo<T>()->NomeQualificado).ExportarArray(pArray);
}

// The reason a chart's settings are refused, in the language pIdioma: the chart by its label (its
// ID when it has none) and the value the record reader refused.
std::string MotivoPropriedadesIlegiveis(const TSetupItem& pSetup, const std::string& pIDGrafico,
                                        const std::string& pErro, int pIdioma) {
  std::string nome = pSetup.ExistePropriedade("Descricao") ? pSetup.GetPropriedadeValorItem("Descricao", 0) : "";
  if (nome.empty()) nome = pIDGrafico;
  return MotivoValorIlegivel(
      {"as propriedades do gráfico \"%1\" estão danificadas: o valor '%2' não pôde ser lido",
       "les propriétés du graphique \"%1\" sont endommagées : la valeur '%2' n'a pas pu être lue",
       "the settings of the chart \"%1\" are damaged: the value '%2' could not be read"},
      {"as propriedades do gráfico \"%1\" estão danificadas e não puderam ser lidas",
       "les propriétés du graphique \"%1\" sont endommagées et n'ont pas pu être lues",
       "the settings of the chart \"%1\" are damaged and could not be read"},
      nome, pErro, pIdioma);
}

// Reads the title and value fonts of the chart's axes as its settings give them, as the chart
// reads them when it paints; one it cannot read raises the record reader's EConvertError. The
// chart reads them only as it paints, where an error cannot refuse the project: the paint's guard
// shows the reader's text in a box of its own, once a paint, and the project stays open.
void LerFontesDosEixos(const TSetupItem& pSetup) {
  TVetorEixo eixos;
  LerRegistros(pSetup, "Eixos", eixos);
  platform::TFont fonte;
  for (const TEixo& eixo : eixos) {
    AplicarTextoFonte(eixo.Titulo.Fonte, fonte);
    AplicarTextoFonte(eixo.Valores.Fonte, fonte);
  }
}
}  // namespace

std::string IDGrafico(int nGrafico) { return "G" + std::to_string(nGrafico); }

TDllGrafico* TResultados::GetGrafico(int nIndice) const { return Grafico.at(nIndice).Carregador->DllGrafico; }

TDllGrafico* TResultados::ProcurarGrafico(const std::string& pIDGrafico) const {
  for (const auto& carregador : Grafico)
    if (carregador.Carregador->DllGrafico->ID == pIDGrafico) return carregador.Carregador->DllGrafico;
  return nullptr;
}

void TResultados::AdicionarGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const TSetupItem& pSetup) {
  std::unique_ptr<inGrafico::TGrafico> carregador;
  try {
    carregador = std::make_unique<inGrafico::TGrafico>(Janela(), pSetup);
  } catch (const EDllLoadError&) {
    // The loader has shown its message; a chart that cannot be loaded is left out.
    return;
  } catch (const EConvertError& erro) {
    // The chart reads its settings as it starts: one it cannot read (a damaged project) refuses the
    // open as before, its reason in the interface language, naming the chart and the value.
    throw EConvertError(MotivoPropriedadesIlegiveis(pSetup, pIDGrafico, erro.what(), Idioma));
  }
  TDllGrafico& grafico = *carregador->DllGrafico;
  LigarEventosGrafico(grafico);
  grafico.ID = pIDGrafico;
  grafico.SetaIdioma(Idioma);
  try {
    grafico.PrepararGrafico();
    LerFontesDosEixos(pSetup);
  } catch (const EConvertError& erro) {
    // Laying the chart out reads its fonts, and its axes' fonts are read here before it paints:
    // one it cannot read is refused the same way.
    throw EConvertError(MotivoPropriedadesIlegiveis(pSetup, pIDGrafico, erro.what(), Idioma));
  }
  grafico.setCorBorda(0x808080);
  Grafico.push_back(TGraficoCarregado{std::move(carregador), std::make_unique<TSetupData>()});
  RegistrarGrafico(pIDAba, Grafico.back(), pSetup);
}

void TResultados::LigarEventosGrafico(TDllGrafico& pGrafico) {
  RepassarEvento(pGrafico.fOnAtualizarProgresso, fOnAtualizarProgresso);
  RepassarEvento(pGrafico.fOnAtualizarStatus, fOnAtualizarStatus);
  RepassarEvento(pGrafico.fOnEditarEspecial, fOnEditarEspecial);
  pGrafico.fOnGetIndexParametro = [this](std::string p) {
    return fOnGetIndexParametro.Assigned() ? fOnGetIndexParametro(p) : -1;
  };
  pGrafico.fOnGetDescricaoParametro = [this](std::string p) {
    return fOnGetDescricaoParametro.Assigned() ? fOnGetDescricaoParametro(p) : std::string();
  };
  pGrafico.fOnGetSerieFiltrada = [this](TSerie s) { return fOnGetSerieFiltrada.Assigned() ? fOnGetSerieFiltrada(s) : s; };
}

void TResultados::RegistrarGrafico(const std::string& pIDAba, TGraficoCarregado& pCarregado, const TSetupItem& pSetup) {
  TDllGrafico& grafico = *pCarregado.Carregador->DllGrafico;
  // The chart's own default settings, item by item; a later item replaces what an earlier gave.
  TSetupData& dados = *pCarregado.Opcoes;
  for (int j = 0; j < grafico.Setup.GetTotalItens(); ++j) {
    const TSetupItem item = grafico.Setup.GetItem(j);
    auto ler = [&](std::string_view id, auto& destino) {
      if (pSetup.ExistePropriedade(id) && item.ExistePropriedade(id)) LerRegistros(item, id, destino);
    };
    ler("Formatacao", dados.Formatacao);
    ler("Eixos", dados.Eixos);
    ler("Series", dados.Series);
    ler("Partes", dados.Partes);
    ler("Barras", dados.Barras);
  }
  // A chart without a formatting record is shown without a caption.
  const std::string titulo = dados.Formatacao.Length() > 0 ? dados.Formatacao[0].Titulo.Texto : std::string();
  Estacao().AdicionarGrafico(pIDAba, grafico.ID, titulo, &pCarregado.Carregador->DllGrafico);
  RegistrarIcone(pIDAba, grafico.ID, pSetup);

  auto opcao = [&](const std::string& id, const std::string& texto, TGraficoAcao acao, void* registro) {
    Estacao().AddOpcaoGrafico(pIDAba, grafico.ID, "Geral", id, texto, acao, registro);
  };
  // The station keeps the records' addresses: they live beside the chart.
  for (TFormatacao& f : dados.Formatacao) opcao("Formatacao", "Formatação", stFormatacao, &f);
  for (int i = 0; i < dados.Eixos.Length(); ++i)
    opcao(dados.Eixos[i].ID, "Eixo " + std::to_string(i + 1) + ": " + grafico.GetEixoTitulo(dados.Eixos[i]), stEixo,
          &dados.Eixos[i]);
  for (TSerie& s : dados.Series) opcao(s.ID, s.Descricao, stSerie, &s);
  for (TParte& p : dados.Partes) opcao(p.ID, p.Descricao, stParte, &p);
  for (TBarra& b : dados.Barras) opcao(b.ID, b.Descricao, stBarra, &b);
}

void TResultados::RegistrarIcone(const std::string& pIDAba, const std::string& pIDGrafico, const TSetupItem& pSetup) {
  const std::string caminho =
      pSetup.GetPropriedadeValorItem("FolderDLL", 0) + "\\" + pSetup.GetPropriedadeValorItem("NomeDLL", 0);
  std::unique_ptr<TBaseDLL> base;
  try {
    base = std::make_unique<TBaseDLL>(caminho);
  } catch (const EDllLoadError&) {
    return;  // reported by the loader; the chart stays, without an icon
  }
  const int nItem = base->DllBase->Setup.ProcurarItem(pSetup.ID, false);
  if (nItem < 0) return;
  const TSetupItem item = base->DllBase->Setup.GetItem(nItem);
  for (const TRegra& regra : item.Regra) {
    if (regra.Parametros.Length() < 2 || regra.Parametros[0] != "AdicionarIcone") continue;
    platform::TBitmap icone;
    const auto modulo = platform::ModuleOfLibrary(reinterpret_cast<platform::LibraryHandle>(base->ArquivoDLL));
    if (icone.LoadFromResourceName(modulo, regra.Parametros[1]))
      Estacao().AdicionarIconeGrafico(pIDAba, pIDGrafico, &icone);
    return;
  }
}

void TResultados::ModificarGrafico(const std::string& pIDAba, const std::string& pIDGrafico,
                                   const TSetupData& pSetupData) {
  if (fOnAtualizarSetupGrafico.Assigned()) {
    fOnAtualizarSetupGrafico(pIDAba, pIDGrafico, "Eixos", TextoRegistros(pSetupData.Eixos));
    fOnAtualizarSetupGrafico(pIDAba, pIDGrafico, "Series", TextoRegistros(pSetupData.Series));
    if (pSetupData.Partes.Length() > 0)
      fOnAtualizarSetupGrafico(pIDAba, pIDGrafico, "Partes", TextoRegistros(pSetupData.Partes));
    if (pSetupData.Barras.Length() > 0)
      fOnAtualizarSetupGrafico(pIDAba, pIDGrafico, "Barras", TextoRegistros(pSetupData.Barras));
    fOnAtualizarSetupGrafico(pIDAba, pIDGrafico, "Formatacao", TextoRegistros(pSetupData.Formatacao));
  }
  TDllGrafico* grafico = ProcurarGrafico(pIDGrafico);
  if (grafico == nullptr) return;
  grafico->FormatarGrafico(pSetupData);
  // The station hears of it on the first discipline's tab, whichever tab the change came from.
  Estacao().GraficoAtualizado(kAbaPrimeira, pIDGrafico);
}

TVetorStr TResultados::ExportarGraficos() {
  TVetorStr texto;
  for (const auto& carregador : Grafico) {
    TDllGrafico& grafico = *carregador.Carregador->DllGrafico;
    texto.AppendAll(EnvolverTag(grafico.ExportarConteudo(), kTagGrafico + grafico.ID));
  }
  return texto;
}

void TResultados::ImportarGrafico(const TVetorStr& pDados) {
  if (pDados.Length() == 0) return;
  const std::string id = RemoverSemCaixa(RemoverSemCaixa(pDados[0], "<" + std::string(kTagGrafico)), ">");
  TDllGrafico* grafico = ProcurarGrafico(id);
  if (grafico != nullptr) grafico->ImportarConteudo(RemoverTagExterna(pDados));
}

void TResultados::PlotarGrafico(const std::string& pIDAba, const std::string& pIDSerie,
                                const TVetorSolucaoItem& pSolucoes) {
  const TCubo cubo = VetorSolucaoItemToCubo(pSolucoes);
  for (const auto& carregador : Grafico) {
    carregador.Carregador->DllGrafico->PlotarGrafico(pIDSerie, cubo);
    Estacao().GraficoAtualizado(pIDAba, carregador.Carregador->DllGrafico->ID);
  }
}

void TResultados::SubstituirGraficoDados(const std::string& pIDAba, const std::string& pGrupoID,
                                         const TVetorSolucaoItem& pSolucoes) {
  TCubo cubo = VetorSolucaoItemToCubo(pSolucoes);
  for (const auto& carregador : Grafico) {
    carregador.Carregador->DllGrafico->Acao(TVetorStr{pGrupoID}, acSerieSubstituirDadosGrupo, &cubo);
    Estacao().GraficoAtualizado(pIDAba, carregador.Carregador->DllGrafico->ID);
  }
}

void TResultados::FormatarGrafico(const std::string& pIDAba, const std::string& pIDGrafico,
                                  const TSetupItem& pSetupItem) {
  TDllGrafico* grafico = ProcurarGrafico(pIDGrafico);
  if (grafico == nullptr) return;
  grafico->FormatarGrafico(pSetupItem);
  Estacao().GraficoAtualizado(pIDAba, pIDGrafico);
}

}  // namespace MainDesk
