#include "maininterface/MainDesk/clResultados.h"

#include <string_view>

#include "charts/engine/clAreaGraficaRegistros.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/unitStrings.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "monitors/chartloader/inGrafico.h"
#include "platform/Bitmap.h"
#include "platform/Colors.h"
#include "platform/Library.h"

namespace MainDesk {

TClass TResultados::ClassInfo() {
  using C = TResultados;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TResultados")
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Publicar("OnAtualizarSetupGrafico", &C::fOnAtualizarSetupGrafico)
                                     .Publicar("OnGetIndexParametro", &C::fOnGetIndexParametro)
                                     .Publicar("OnGetDescricaoParametro", &C::fOnGetDescricaoParametro)
                                     .Publicar("OnGetSerieFiltrada", &C::fOnGetSerieFiltrada)
                                     .Montar();
  return &info;
}

namespace {
constexpr const char* kTagGrafico = "Grafico = ";

// The chart record text of one array, for the flowchart's copy of the chart settings.
template <class T>
TVetorStr TextoRegistros(const TArray<T>& pArray) {
  return TMegaValue(rtti::TypeInfo<T>()->NomeQualificado).ExportarArray(pArray);
}
}  // namespace

std::string AbaDisciplina(int nDisc) { return "Disciplina" + std::to_string(nDisc); }
std::string IDGrafico(int nGrafico) { return "G" + std::to_string(nGrafico); }

TResultados::TResultados(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] { Estacao().Posiciona(0, 0, Largura(), Altura()); };
  fOnBeforeMostrar = [this] { Estacao().Mostrar(); };
  fOnTravarConteudo = [this](bool v) { Estacao().SetTravado(v); };

  OutcomeBay = std::make_unique<TOutcomeBayDll>(Janela(), 0, 0, 0, 0);
  TintOutcomeBay& estacao = Estacao();
  estacao.fOnTravarInterface = [this](bool v) { SetTravado(v); };
  estacao.fOnAtualizarProgresso = [this](double v) {
    if (fOnAtualizarProgresso.Assigned()) fOnAtualizarProgresso(v);
  };
  estacao.fOnAtualizarStatus = [this](const std::string& t) {
    if (fOnAtualizarStatus.Assigned()) fOnAtualizarStatus(t);
  };
  estacao.fOnModificarGrafico = [this](const std::string& pIDAba, const std::string& pIDGrafico,
                                       const TSetupData& pSetupData) { ModificarGrafico(pIDAba, pIDGrafico, pSetupData); };
  estacao.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial.Assigned() ? fOnEditarEspecial(pID, pValorAtual) : std::string();
  };
  estacao.SetCorFundo(platform::clSilver);
  estacao.SetCorBorda(0xC0C0C0);
  estacao.ConfiguraVisual(0xF2F2F0, 0xC0C0C0, 0xF2F2F0, 0x808080);
  estacao.ConfiguraAbaAtiva(0xFFFFFF, 0xC0C0C0);
  estacao.Mostrar();
  Mostrar();
}

TResultados::~TResultados() {
  BeforeDestruction();
  LimparConteudo();
  OutcomeBay.reset();
}

TDllGrafico* TResultados::GetGrafico(int nIndice) const { return Grafico.at(nIndice).Carregador->DllGrafico; }

TDllGrafico* TResultados::ProcurarGrafico(const std::string& pIDGrafico) const {
  for (const auto& carregador : Grafico)
    if (carregador.Carregador->DllGrafico->ID == pIDGrafico) return carregador.Carregador->DllGrafico;
  return nullptr;
}

void TResultados::LimparConteudo() {
  Estacao().OcultarJanelaEdicao();
  Grafico.clear();
  Estacao().LimparConteudo();
}

bool TResultados::CanEncerrarPrograma() {
  Estacao().OcultarJanelaEdicao();
  return true;
}

void TResultados::SelecionarItem(const std::string& pIDAba, const std::string& pIDItem) {
  Estacao().SelecionarItem(pIDAba, pIDItem);
}

void TResultados::PrepararOtimizacao(const TDisciplina& pDisciplina, int nDisc) {
  const std::string aba = AbaDisciplina(nDisc);
  Estacao().AdicionarItem(aba, "Disciplina " + std::to_string(nDisc));
  for (int i = 0; i < pDisciplina.Grafico.GetTotalItens(); ++i)
    AdicionarGrafico(aba, IDGrafico(i), pDisciplina.Grafico.GetItem(i));
  Estacao().SelecionarItem(aba, "Historico");
}

void TResultados::ProcessoIniciado(bool pIsAnalitico) {
  Estacao().ProcessoIniciado(pIsAnalitico);
  if (pIsAnalitico) AjustarGraficosParaExecucao(1500, false);
}

void TResultados::ProcessoFinalizado() {
  Estacao().ProcessoFinalizado();
  AjustarGraficosParaExecucao(0, true);
}

// Each chart in turn takes both settings, the delay first.
void TResultados::AjustarGraficosParaExecucao(int pAtrasoMs, bool pDestacarDadosMouse) {
  for (const auto& carregador : Grafico) {
    TDllGrafico& grafico = *carregador.Carregador->DllGrafico;
    grafico.Acao(TVetorStr(), stDelayUpdateTela, &pAtrasoMs);
    grafico.Acao(TVetorStr(), stDestacarDadosMouse, &pDestacarDadosMouse);
  }
}

void TResultados::DeSelecionar() { Estacao().OcultarJanelaEdicao(); }

TVetorStr TResultados::ProcessaComando(const TMatrizStr& pComando) { return Estacao().ProcessaComando(pComando); }

void TResultados::DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao) {
  Estacao().DoeDone(pIDAba, pSolucao);
  SubstituirGraficoDados(pIDAba, "AnaliseNova", pSolucao);
}

// The station's blocks, copied so that the caller's text shares nothing with the station.
TVetorStr TResultados::ExportarLogs() {
  TVetorStr copia;
  CopiarVetorStr(copia, Estacao().ExportarTaskJournal());
  return copia;
}
void TResultados::ImportarLog(const TVetorStr& pDados) { Estacao().ImportarTaskJournal(pDados); }

void TResultados::AdicionarLog(const std::string& pIDAba, const std::string& pIDLog, const std::string& pTexto) {
  Estacao().AdicionarLog(pIDAba, pIDLog, pTexto);
}
void TResultados::Log_AdicionarMensagem(const std::string& pIDAba, const TVetorInt& pCodigo,
                                        const std::string& pValor) {
  Estacao().AdicionarMensagem(pIDAba, pCodigo, pValor);
}
void TResultados::Log_AdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao) {
  Estacao().AdicionarIteracao(pIDAba, pDadosIteracao);
}
void TResultados::Log_AdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs,
                                                 const TVetorStr& pDescricao, const TVetor& pValores,
                                                 const TVetorInt& pCores) {
  Estacao().AdicionarGraficoAvaliacoes(pIDAba, pIDs, pDescricao, pValores, pCores);
}
void TResultados::Log_AdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs,
                                                  const TVetorStr& pDescricao, const TVetor& pValores,
                                                  const TVetorInt& pCores) {
  Estacao().AdicionarGraficoViabilidade(pIDAba, pIDs, pDescricao, pValores, pCores);
}
void TResultados::AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucoes) {
  Estacao().AdicionarItemHistorico(pIDAba, pSolucoes);
}
void TResultados::AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                                         const TVetorInt& pSolucoesIniciais) {
  Estacao().AtualizarItemHistorico(pIDAba, pSolucoesAtuais, pSolucoesIniciais);
}
int TResultados::GetTotalItensHistorico(const std::string& pIDAba) { return Estacao().GetTotalItensHistorico(pIDAba); }
bool TResultados::ExisteResultados(const std::string& pIDAba) { return Estacao().ExisteResultados(pIDAba); }
TVetorStr TResultados::ExportarHistoricos() {
  TVetorStr copia;
  CopiarVetorStr(copia, Estacao().ExportarHistoricos());
  return copia;
}
void TResultados::ImportarHistorico(const TVetorStr& pDados) { Estacao().ImportarHistorico(pDados); }

void TResultados::Historico_SetAutoScrollItemInserido(const std::string& pIDAba, bool pValor) {
  Estacao().SetAutoScrollItemInserido(pIDAba, pValor);
}
void TResultados::Historico_AdicionarColuna(const std::string& pIDAba, const std::string& pIDColuna,
                                            const std::string& pTexto, TAlinhamento pAlinhamento, bool pOcultavel,
                                            bool pFiltravel, TGridSheetTipo pTipo, int pPrecisao) {
  Estacao().AdicionarColunaHistorico(pIDAba, pIDColuna, pTexto, pAlinhamento, pOcultavel, pFiltravel, pTipo, pPrecisao);
}
void TResultados::Historico_SetColunaVisivel(const std::string& pIDAba, const std::string& pIDColuna, bool pValor) {
  Estacao().SetColunaVisivel(pIDAba, pIDColuna, pValor);
}
void TResultados::Historico_SetColunaSecundaria(const std::string& pIDAba, const std::string& pIDColuna, bool pValor) {
  Estacao().SetColunaSecundaria(pIDAba, pIDColuna, pValor);
}

// Charts.

void TResultados::AdicionarGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const TSetupItem& pSetup) {
  std::unique_ptr<inGrafico::TGrafico> carregador;
  try {
    carregador = std::make_unique<inGrafico::TGrafico>(Janela(), pSetup);
  } catch (const EDllLoadError&) {
    // The loader has shown its message; a chart that cannot be loaded is left out.
    return;
  }
  TDllGrafico& grafico = *carregador->DllGrafico;
  LigarEventosGrafico(grafico);
  grafico.ID = pIDGrafico;
  grafico.SetaIdioma(Idioma);
  grafico.PrepararGrafico();
  grafico.setCorBorda(0x808080);
  Grafico.push_back(TGraficoCarregado{std::move(carregador), std::make_unique<TSetupData>()});
  RegistrarGrafico(pIDAba, Grafico.back(), pSetup);
}

void TResultados::LigarEventosGrafico(TDllGrafico& pGrafico) {
  pGrafico.fOnAtualizarProgresso = [this](double v) {
    if (fOnAtualizarProgresso.Assigned()) fOnAtualizarProgresso(v);
  };
  pGrafico.fOnAtualizarStatus = [this](const std::string& t) {
    if (fOnAtualizarStatus.Assigned()) fOnAtualizarStatus(t);
  };
  pGrafico.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial.Assigned() ? fOnEditarEspecial(pID, pValorAtual) : std::string();
  };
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
