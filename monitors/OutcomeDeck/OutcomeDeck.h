#pragma once
// OutcomeDeck ("Objetos\OutcomeDeck.dll"): the main interface's results area behind the contract
// TintOutcomeBay. A tab bar holds one result station per discipline tab; every operation that
// names a tab goes to that tab's station, and an unknown tab gives the tab bar's one warning and
// nothing else. The stations write and read the project's two kinds of blocks ("TaskJournal = "
// and "Historico = " with the tab's ID). No error leaves an operation through the contract.
// The class is declared here so the gui tests can reach a tab's station (Estacao).
#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "bars/contracts/intBarraAbas.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/unitStrings.h"
#include "monitors/OutcomeDeck/clOutcomeBay.h"
#include "monitors/OutcomeDeck/clOutputs.h"
#include "monitors/contracts/intOutcomeBay.h"

namespace OutcomeDeck {

namespace detalhe {

template <class F>
void Protegido(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

// pTexto without every occurrence of pParte (letter case ignored for ASCII letters).
inline std::string RemoverSemCaixa(const std::string& pTexto, const std::string& pParte) {
  return ::RemoverSemCaixa(pTexto, pParte);
}

}  // namespace detalhe

class TCustomDLLOutcomeBay : public TintOutcomeBay {
  ORV_CLASSE(TCustomDLLOutcomeBay)
  using TintOutcomeBay::TintOutcomeBay;

  ~TCustomDLLOutcomeBay() override {
    BeforeDestruction();
    detalhe::Protegido([&] { LiberarAbas(); });
    BarraAbas.reset();
  }

  void Iniciar(platform::TWinControl*, int, int, int, int) override {
    BarraAbas = std::make_unique<TBarraAbasDll>(Janela(), 0, 0, 0, 0);
    fOnCoresModificadas = [this] {
      if (!BarraAbas) return;
      BarraAbas->DllBarraAbas->setCorFundo(CorFundo());
      BarraAbas->DllBarraAbas->setCorBorda(CorBordaSuperior());
    };
    fOnTamanhoModificado = [this] {
      if (BarraAbas) BarraAbas->DllBarraAbas->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
    };
    fOnBeforeMostrar = [this] {
      if (BarraAbas) BarraAbas->DllBarraAbas->Mostrar();
    };
    fOnTravarConteudo = [this](bool pValor) {
      if (BarraAbas) BarraAbas->DllBarraAbas->setTravado(pValor);
    };
    SetMargem(0);
    SetBordas(false);
    BarraAbas->DllBarraAbas->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
    BarraAbas->DllBarraAbas->Mostrar();
  }
  void Finalizar() override {
    detalhe::Protegido([&] { LimparConteudo(); });
    BarraAbas.reset();
  }
  void SetaIdioma(int nIdioma) override {
    TControleBase::SetaIdioma(nIdioma);
    for (auto& e : OutcomeBay) detalhe::Protegido([&] { e->Estacao->SetaIdioma(nIdioma); });
  }
  void LimparConteudo() override {
    OcultarJanelaEdicao();
    RemoverAbas();
  }
  void OcultarJanelaEdicao() override {
    for (auto& e : OutcomeBay) detalhe::Protegido([&] { e->Estacao->OcultarJanelaEdicao(); });
  }
  void ProcessoIniciado(bool pIsAnalitico) override {
    for (auto& e : OutcomeBay) detalhe::Protegido([&] { e->Estacao->ProcessoIniciado(pIsAnalitico); });
  }
  void ProcessoFinalizado() override {
    for (auto& e : OutcomeBay) detalhe::Protegido([&] { e->Estacao->ProcessoFinalizado(); });
  }
  void ConfiguraVisual(platform::TColor pCorBarra, platform::TColor pCorAbaAtiva, platform::TColor pCorAbaInativa,
                       platform::TColor pCorBordaInterna) override {
    if (!BarraAbas) return;
    TintBarraAbas& abas = *BarraAbas->DllBarraAbas;
    abas.setCorBarra(pCorBarra);
    abas.setCorAbaSelecionada(pCorAbaAtiva);
    abas.setCorAbaDesselecionada(pCorAbaInativa);
    abas.setCorBordaInterna(pCorBordaInterna);
  }
  void ConfiguraAbaAtiva(platform::TColor pCorLinhaEsquerda, platform::TColor pCorLinhaSuperior) override {
    if (!BarraAbas) return;
    BarraAbas->DllBarraAbas->setCorLinhaEsquerda(pCorLinhaEsquerda);
    BarraAbas->DllBarraAbas->setCorLinhaSuperior(pCorLinhaSuperior);
  }
  void ConfigurarEstilo(TOptJanelaOpcao pEstilo) override {
    for (auto& e : OutcomeBay) detalhe::Protegido([&] { e->Estacao->ConfigurarEstilo(pEstilo); });
  }
  TVetorStr ProcessaComando(const TMatrizStr& pComando) override {
    TVetorStr r;
    if (pComando.Length() == 0 || pComando[0].Length() < 2) return r;
    NaAba(pComando[0][1], [&](TOutcomeBay& s) { r = s.ProcessaComando(pComando); });
    return r;
  }
  void DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().DoeDone(pSolucao); });
  }
  void AdicionarItem(const std::string& pIDAba, const std::string& pTexto) override {
    detalhe::Protegido([&] {
      if (!BarraAbas) return;
      auto entrada = std::make_unique<TEntrada>();
      entrada->Estacao = std::make_unique<TOutcomeBay>(Janela(), XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
      TOutcomeBay& s = *entrada->Estacao;
      entrada->Controle = &s;
      s.fOnTravarInterface = [this](bool pValor) { SetTravado(pValor); };
      s.fOnAtualizarProgresso = [this](double pValor) {
        if (fOnAtualizarProgresso) fOnAtualizarProgresso(pValor);
      };
      s.fOnAtualizarStatus = [this](const std::string& pTexto) {
        if (fOnAtualizarStatus) fOnAtualizarStatus(pTexto);
      };
      s.fOnModificarGrafico = [this](const std::string& a, const std::string& g, const TSetupData& d) {
        if (fOnModificarGrafico) fOnModificarGrafico(a, g, d);
      };
      s.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
        return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : std::string();
      };
      OutcomeBay.push_back(std::move(entrada));
      // The tab bar keeps the address of the entry's variable, which stays put while the list grows.
      BarraAbas->DllBarraAbas->AdicionarAba(pIDAba, pTexto, &OutcomeBay.back()->Controle, caControle);
      s.ID = pIDAba;
      s.CriarItensPadroes();
      s.SetaIdioma(Idioma);
    });
  }
  void RemoverAbas() override { detalhe::Protegido([&] { LiberarAbas(); }); }
  void RePosicionarGraficos(const std::string& pIDAba) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().RePosicionarGraficos(); });
  }
  void SelecionarItem(const std::string& pIDAba, const std::string& pIDItem) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.SelecionarItem(pIDItem); });
  }
  void AdicionarLog(const std::string& pIDAba, const std::string& pIDLog, const std::string& pTexto) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.AdicionarLog(pIDLog, pTexto); });
  }
  void AdicionarMensagem(const std::string& pIDAba, const TVetorInt& pCodigo, const std::string& pValor) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().AdicionarMensagem(pCodigo, pValor); });
  }
  void AdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().AdicionarIteracao(pDadosIteracao); });
  }
  void AdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                  const TVetor& pValores, const TVetorInt& pCores) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().AdicionarGraficoAvaliacoes(pIDs, pDescricao, pValores, pCores); });
  }
  void AdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                   const TVetor& pValores, const TVetorInt& pCores) override {
    NaAba(pIDAba,
          [&](TOutcomeBay& s) { s.Outputs().AdicionarGraficoViabilidade(pIDs, pDescricao, pValores, pCores); });
  }
  void SetAutoScrollItemInserido(const std::string& pIDAba, bool pValor) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().SetAutoScrollItemInserido(pValor); });
  }
  void AdicionarColunaHistorico(const std::string& pIDAba, const std::string& pIDColuna, const std::string& pTexto,
                                TAlinhamento pAlinhamento, bool pOcultavel, bool pFiltravel, TGridSheetTipo pTipo,
                                int pPrecisao) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) {
      s.Outputs().AdicionarColunaHistorico(pIDColuna, pTexto, pAlinhamento, pOcultavel, pFiltravel, pTipo, pPrecisao);
    });
  }
  void SetColunaVisivel(const std::string& pIDAba, const std::string& pIDColuna, bool pVisivel) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().SetColunaVisivel(pIDColuna, pVisivel); });
  }
  void SetColunaSecundaria(const std::string& pIDAba, const std::string& pIDColuna, bool pSecundaria) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().SetColunaSecundaria(pIDColuna, pSecundaria); });
  }
  void AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().AdicionarItemHistorico(pSolucao); });
  }
  void AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                              const TVetorInt& pSolucoesIniciais) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().AtualizarItemHistorico(pSolucoesAtuais, pSolucoesIniciais); });
  }
  int GetTotalItensHistorico(const std::string& pIDAba) override {
    int r = -1;
    NaAba(pIDAba, [&](TOutcomeBay& s) { r = s.Outputs().GetTotalItensHistorico(); });
    return r;
  }
  bool ExisteResultados(const std::string& pIDAba) override {
    bool r = false;
    NaAba(pIDAba, [&](TOutcomeBay& s) { r = s.Outputs().ExisteResultados(); });
    return r;
  }
  TVetorStr ExportarTaskJournal() override {
    return Exportar("TaskJournal = ", [](TOutcomeBay& s) { return s.Outputs().ExportarTaskJournal(); });
  }
  TVetorStr ExportarHistoricos() override {
    return Exportar("Historico = ", [](TOutcomeBay& s) { return s.Outputs().ExportarHistorico(); });
  }
  void ImportarTaskJournal(TVetorStr pDados) override {
    Importar(std::move(pDados), "<TaskJournal = ", false,
             [](TOutcomeBay& s, TVetorStr d) { s.Outputs().ImportarTaskJournal(std::move(d)); });
  }
  void ImportarHistorico(TVetorStr pDados) override {
    Importar(std::move(pDados), "<Historico = ", true,
             [](TOutcomeBay& s, const TVetorStr& d) { s.Outputs().ImportarHistorico(d); });
  }
  void AdicionarGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const std::string& pTexto,
                        void* poControle) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.AdicionarGrafico(pIDGrafico, pTexto, poControle); });
  }
  void AdicionarIconeGrafico(const std::string& pIDAba, const std::string& pIDGrafico, void* poIcone) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.AdicionarIconeGrafico(pIDGrafico, poIcone); });
  }
  void GraficoAtualizado(const std::string& pIDAba, const std::string& pIDGrafico) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.Outputs().GraficoAtualizado(pIDGrafico); });
  }
  // No client calls it: a harmless no-op rather than an error.
  void MegaAcao(const std::string&, const TVetorStr&, TBarraAbasAcao, bool) override {}
  void AcaoMixBoxList(const std::string& pIDAba, const TVetorStr& pItem, TMixBoxListAcao pParametro,
                      void* pValor) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.AcaoMixBoxList(pItem, pParametro, pValor); });
  }
  void AdicionarSerie(const std::string& pIDAba, const std::string& pIDGrafico, const TSerie& pSerie) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.AdicionarSerie(pIDGrafico, pSerie); });
  }
  void AddOpcaoGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const std::string& pIDSerie,
                       const std::string& pIDOpcao, const std::string& pTexto, TGraficoAcao pParametro,
                       void* pValor) override {
    NaAba(pIDAba,
          [&](TOutcomeBay& s) { s.AddOpcaoGrafico(pIDGrafico, pIDSerie, pIDOpcao, pTexto, pParametro, pValor); });
  }
  void AdicionarLegenda(const std::string& pIDAba, const std::string& pIDGrafico, const TLegenda& pLegenda) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.AdicionarLegenda(pIDGrafico, pLegenda); });
  }
  void RemoveSerie(const std::string& pIDAba, const std::string& pIDGrafico, const std::string& pIDSerie) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.RemoveSerie(pIDGrafico, pIDSerie); });
  }
  void RemoveRegiao(const std::string& pIDAba, const std::string& pIDGrafico, const std::string& pIDRegiao) override {
    NaAba(pIDAba, [&](TOutcomeBay& s) { s.RemoveRegiao(pIDGrafico, pIDRegiao); });
  }
  // No client calls it: a harmless no-op rather than an error.
  void inMudouPropriedades(const std::string&, const std::string&, const TSetupData&) override {}

  // The station of a tab (null when none), for the gui tests' checks.
  TOutcomeBay* Estacao(const std::string& pIDAba) {
    if (!BarraAbas || !BarraAbas->DllBarraAbas->ExisteAba(pIDAba)) return nullptr;
    const int i = BarraAbas->DllBarraAbas->ProcurarItem(pIDAba, false);
    return i >= 0 && i < static_cast<int>(OutcomeBay.size()) ? OutcomeBay[i]->Estacao.get() : nullptr;
  }

 private:
  struct TEntrada {
    std::unique_ptr<TOutcomeBay> Estacao;
    TControleBase* Controle = nullptr;  // the tab bar's page refers to this variable
  };

  // Runs f on the station of tab pIDAba; a missing tab gets the tab bar's warning only.
  template <class F>
  void NaAba(const std::string& pIDAba, F&& f) {
    detalhe::Protegido([&] {
      if (!BarraAbas) return;
      const int i = BarraAbas->DllBarraAbas->ProcurarItem(pIDAba, true);
      if (i < 0 || i >= static_cast<int>(OutcomeBay.size())) return;
      f(*OutcomeBay[i]->Estacao);
    });
  }

  template <class F>
  TVetorStr Exportar(const std::string& pTipo, F&& conteudo) {
    TVetorStr r;
    for (auto& e : OutcomeBay) {
      TVetorStr bloco;
      detalhe::Protegido([&] { bloco = conteudo(*e->Estacao); });
      // The tag block of EnvolverTag, built in place: a history of 100,000 rows is over a
      // million lines, and the station's copy of them is moved rather than copied twice.
      const std::string tag = pTipo + e->Estacao->ID;
      const int base = r.Length();
      r.SetLength(base + bloco.Length() + 2);
      r[base] = "<" + tag + ">";
      const bool proprio = bloco.RefCount() == 1;
      for (int i = 0; i < bloco.Length(); ++i) r[base + 1 + i] = proprio ? std::move(bloco[i]) : bloco[i];
      r[r.High()] = "</" + tag + ">";
    }
    return r;
  }

  // A block has its tag lines at least: a shorter one is ignored. The tag lines are dropped in
  // the block itself when the caller handed it over. A block comes from a project file, so one
  // that names a tab the project does not have is damage in that file, told as such (the tab
  // bar's warning is for a caller that names a wrong tab).
  template <class F>
  void Importar(TVetorStr pDados, const std::string& pAbertura, bool pHistorico, F&& ler) {
    if (pDados.Length() < 2) return;
    std::string aba = detalhe::RemoverSemCaixa(pDados[0], pAbertura);
    aba.erase(std::remove(aba.begin(), aba.end(), '>'), aba.end());
    if (BarraAbas && !BarraAbas->DllBarraAbas->ExisteAba(aba)) {
      AvisarAbaAusente(aba, pHistorico);
      return;
    }
    NaAba(aba, [&](TOutcomeBay& s) { ler(s, RemoverTagExterna(std::move(pDados))); });
  }
  void AvisarAbaAusente(const std::string& pAba, bool pHistorico);

  void LiberarAbas() {
    if (BarraAbas) BarraAbas->DllBarraAbas->LimparAbas();
    OutcomeBay.clear();
  }

  std::vector<std::unique_ptr<TEntrada>> OutcomeBay;  // the stations, in the order of their tabs
  std::unique_ptr<TBarraAbasDll> BarraAbas;
};

}  // namespace OutcomeDeck
