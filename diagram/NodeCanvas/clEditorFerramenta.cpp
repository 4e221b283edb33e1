// TEditorFerramenta: the tabs of the edited node, storing the tab being left, and the end of the
// edit. The "Entrada" and "Saida" tabs themselves are in clEditorFerramentaLigacoes.cpp.
#include "diagram/NodeCanvas/clEditorFerramenta.h"

#include "diagram/NodeCanvas/clEditorFerramentaAbas.h"

namespace NodeCanvas {

TEditorFerramenta::TEditorFerramenta(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TMegaGridPropriedades(pParente, pLeft, pTop, pLargura, pAltura) {
  // The tab ID the event carries is ignored, because AbaBeforeSelecionar asks GetAbaAtualID for
  // the tab still current at that moment, the one being left.
  TMegaGridPropriedades::fOnAbaBeforeSelecionar = [this](const std::string&) { AbaBeforeSelecionar(); };
  TMegaGridPropriedades::fOnPropriedadeModificada = [this](const std::string& pID, const std::string&) {
    PropriedadeModificada(pID);
  };
}

TEditorFerramenta::~TEditorFerramenta() {
  BeforeDestruction();
  // Both handlers capture this editor, so they are unhooked before the tabs go; otherwise removing
  // a tab could start storing values into an editor that is being destroyed.
  TMegaGridPropriedades::fOnAbaBeforeSelecionar = nullptr;
  TMegaGridPropriedades::fOnPropriedadeModificada = nullptr;
  LimparConteudo();
}

void TEditorFerramenta::LimparConteudo() { RemoverAbas(); }

void TEditorFerramenta::AdicionarDadosGlobais(const TSetupGlobal& pDadosGlobais) {
  CopiarSetupGlobal(DadosGlobais, pDadosGlobais);
}

void TEditorFerramenta::AdicionarLigacoes(const TVetorLigacao& pLigacoes) { CopiarVetorLigacao(Ligacoes, pLigacoes); }

void TEditorFerramenta::EditarFerramenta(int nItem) {
  // An unknown item adds no tab and leaves NumItemEditado and DadosProcesso as they were; Abrir
  // recognises this case by the tab count of zero.
  if (!DadosGlobais.ExisteItem(nItem)) return;
  NumItemEditado = nItem;
  CopiarSetupItem(DadosProcesso, DadosGlobais.Item[nItem]);
  // Taken before any tab can write to DadosProcesso, because Resultado(false) returns this copy as
  // the cancelled edit.
  CopiarSetupItem(DadosProcessoOriginais, DadosProcesso);

  AdicionarAbaComum(kAbaProcesso, kAbaProcesso);
  AdicionarPropriedades(kAbaProcesso, DadosProcesso);
  for (int n = 0; n < DadosProcesso.GetNumeroPropriedades(); ++n) {
    switch (DadosProcesso.GetPropriedadeTipo(n)) {
      case itEspecial:
      case itEspecialPlus: AdicionarAbaEspecial(NumItemEditado, n, DadosGlobais); break;
      case itEspecialSaida:
        AdicionarAbaEspecial(NumItemEditado, n, DadosGlobais);
        // The tool library decides here whether the new tab starts visible; with the event
        // unassigned the tab stays as AdicionarAbaEspecial left it.
        if (fOnExibirAbaSaidaEspecial)
          ExibirAba(DadosProcesso.GetPropriedadeID(n), fOnExibirAbaSaidaEspecial(NumItemEditado, n, DadosGlobais));
        break;
      case itEntradas: AdicionarAbaComum(kAbaEntrada, kAbaEntrada); break;
      case itSaidas: AdicionarAbaComum(kAbaSaida, kAbaSaida); break;
      default: break;
    }
  }
  // Only the rows and their present choices are set here. The lists of possible choices come from
  // RenovarEscolhas, at the first tab selection.
  if (TemPropriedade(itEntradas)) PreencherAba(LadoEntrada());
  if (TemPropriedade(itSaidas)) PreencherAba(LadoSaida());
}

void TEditorFerramenta::FinalizarEdicao() {
  // Comes before the scripts, so that the current tab's values are already in DadosProcesso and
  // DadosGlobais when the owner receives the first one.
  ArmazenarAbaAtual();
  if (!fOnExecutarScript) return;
  // Goes by the tab list and does not test visibility, so a special tab hidden by ExibirAba sends
  // its script too.
  for (int k = 0; k < GetNumeroAbas(); ++k) {
    const std::string id = GetAbaID(k);
    if (IsAbaEspecial(id)) fOnExecutarScript(GetResultadoScript(id));
  }
}

void TEditorFerramenta::Abrir(const TSetupGlobal& pDadosGlobais, const TVetorLigacao& pLigacoes, int nItem,
                              TCuboStr pRegrasEdicao) {
  LimparConteudo();
  AdicionarDadosGlobais(pDadosGlobais);
  AdicionarLigacoes(pLigacoes);
  EditarFerramenta(nItem);
  if (GetNumeroAbas() == 0) return;
  SubstituirRegrasEdicao(kAbaProcesso, pRegrasEdicao);
  SelecionarAba(kAbaProcesso);
}

TSetupItem TEditorFerramenta::Resultado(bool pOK) {
  if (pOK) FinalizarEdicao();
  TSetupItem item;
  CopiarSetupItem(item, pOK ? DadosProcesso : DadosProcessoOriginais);
  return item;
}

bool TEditorFerramenta::EntradaCondicionadaSatisfeita(int nPropriedade) const {
  const TVetorStr opcoes = DadosProcesso.GetPropriedadeOpcoes(nPropriedade);
  // With the options {"Modo", "Sim"} the condition holds while the first value line of property
  // "Modo" is "Sim". Fewer than two options, a missing property or an empty value count as not
  // satisfied.
  if (opcoes.Length() < 2) return false;
  const TPropriedade* condicao = DadosProcesso.Procurar(opcoes[0]);
  return condicao && condicao->Valor.Length() > 0 && condicao->Valor[0] == opcoes[1];
}

bool TEditorFerramenta::TemPropriedade(TInfoTipo pTipo) const { return DadosProcesso.ProcurarTipo(pTipo) != nullptr; }

void TEditorFerramenta::ArmazenarAbaAtual() {
  const std::string aba = GetAbaAtualID();
  // Must precede the branches below: an empty ID would reach the last one and be looked up as a
  // special property.
  if (aba.empty()) return;
  if (aba == kAbaEntrada) {
    // ArmazenarAba writes into the "Processo" grid, not into DadosProcesso. Reading that grid
    // further down is what carries the links, or a special tab's result, into the item.
    ArmazenarAba(LadoEntrada());
  } else if (aba == kAbaSaida) {
    ArmazenarAba(LadoSaida());
  } else if (aba != kAbaProcesso) {
    const int n = DadosProcesso.GetPropriedadeIndex(aba, true);
    if (n >= 0) ModificarPropriedade(kAbaProcesso, n, GetResultadoAbaEspecial(aba));
  }
  // A grid that is missing or shows fewer rows than the item has properties would shift or
  // blank the values: the item keeps its own then.
  const TMatrizStr valores = GetValoresEditados(kAbaProcesso);
  if (valores.Length() != DadosProcesso.GetNumeroPropriedades()) return;
  DadosProcesso.SetPropriedadeValores(valores);
  // Keeps the store in step with the item, since the special tabs and the visibility events are
  // given DadosGlobais and not DadosProcesso.
  DadosGlobais.SubstituirItem(NumItemEditado, DadosProcesso);
}

void TEditorFerramenta::AbaBeforeSelecionar() {
  const std::string saindo = GetAbaAtualID();
  ArmazenarAbaAtual();
  // Leaving "Processo" or a special tab (or opening, with no tab selected yet) may have changed
  // what the link tabs offer and what the special tabs show.
  if (IsAbaEspecial(saindo) || saindo == kAbaProcesso) {
    if (TemPropriedade(itEntradas)) RenovarEscolhas(LadoEntrada());
    if (TemPropriedade(itSaidas)) RenovarEscolhas(LadoSaida());
    for (int n = 0; n < DadosProcesso.GetNumeroPropriedades(); ++n) {
      const TInfoTipo tipo = DadosProcesso.GetPropriedadeTipo(n);
      // Runs after ArmazenarAbaAtual, so these tabs are refreshed from a store that already holds
      // the values of the tab just left.
      if (tipo == itEspecial || tipo == itEspecialPlus) UpdateAbaEspecial(NumItemEditado, n, DadosGlobais);
    }
  }
  if (saindo == kAbaSaida) ExibirAbasSaidaEspeciais();
}

void TEditorFerramenta::PropriedadeModificada(const std::string& pID) {
  if (pID != kAbaSaida || !fOnExibirAbaSaidaEspecialNaEdicao) return;
  // The grid is read directly because DadosProcesso receives the "Saida" choices only when that
  // tab is stored; the library thus judges the change while it is being typed.
  const TMatrizStr valores = GetValoresEditados(kAbaSaida);
  for (int n = 0; n < DadosProcesso.GetNumeroPropriedades(); ++n)
    if (DadosProcesso.GetPropriedadeTipo(n) == itEspecialSaida)
      ExibirAba(DadosProcesso.GetPropriedadeID(n),
                fOnExibirAbaSaidaEspecialNaEdicao(valores, NumItemEditado, n, DadosGlobais));
}

void TEditorFerramenta::ExibirAbasSaidaEspeciais() {
  if (!fOnExibirAbaSaidaEspecial) return;
  for (int n = 0; n < DadosProcesso.GetNumeroPropriedades(); ++n)
    if (DadosProcesso.GetPropriedadeTipo(n) == itEspecialSaida)
      ExibirAba(DadosProcesso.GetPropriedadeID(n), fOnExibirAbaSaidaEspecial(NumItemEditado, n, DadosGlobais));
}

}  // namespace NodeCanvas
