#include "diagram/NodeCanvas/clMegaGridPropriedades.h"

#include "bars/contracts/intBarraAbas.h"

namespace NodeCanvas {

namespace {

// The tab bar's colours: a light grey bar whose selected tab and page share the background.
constexpr platform::TColor kCorBarra = 0xE1E1E1;
constexpr platform::TColor kCorFundo = 0xF5F5F5;
constexpr platform::TColor kCorLinhaSuperior = 0xFF0000;

}  // namespace

TMegaGridPropriedades::TMegaGridPropriedades(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                             int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  TControleBase::fOnTamanhoModificado = [this] { BarraAbas().Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil()); };
  TControleBase::fOnBeforeMostrar = [this] { BarraAbas().Mostrar(); };

  fBarraAbas = std::make_unique<TBarraAbasDll>(Janela(), 0, 0, 0, 0);
  TintBarraAbas& barra = BarraAbas();
  barra.fOnAbaBeforeSelecionar = [this](const std::string& pID) {
    if (fOnAbaBeforeSelecionar) fOnAbaBeforeSelecionar(pID);
  };
  barra.setCorBarra(kCorBarra);
  barra.setCorAbaSelecionada(kCorFundo);
  barra.setCorAbaDesselecionada(kCorBarra);
  barra.setCorBordaInterna(kCorFundo);
  barra.setCorLinhaEsquerda(kCorFundo);
  barra.setCorLinhaSuperior(kCorLinhaSuperior);
  barra.setGapInicial(0);
  barra.setCorFundo(kCorFundo);
  barra.setCorBorda(kCorFundo);
  barra.setSelecionarAbaCriada(false);
  SetBordas(false);
  // The window was sized before the size handler existed: give the bar that size now.
  barra.Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
}

TMegaGridPropriedades::~TMegaGridPropriedades() {
  BeforeDestruction();
  RemoverAbas();
  fBarraAbas.reset();
}

TintBarraAbas& TMegaGridPropriedades::BarraAbas() const { return *fBarraAbas->DllBarraAbas; }

void TMegaGridPropriedades::SetaIdioma(int nIdioma) {
  TClasseBase::SetaIdioma(nIdioma);
  for (const auto& pagina : Aba)
    if (pagina->Grade) pagina->Grade->SetaIdioma(nIdioma);
}

TintTraitPanel* TMegaGridPropriedades::Procurar(const std::string& pIDAba, bool pAvisar) const {
  const int n = BarraAbas().ProcurarItem(pIDAba, pAvisar);
  if (n < 0 || n >= int(Aba.size())) return nullptr;
  return Aba[std::size_t(n)]->Grade;
}

TMegaGridPropriedades::TPagina& TMegaGridPropriedades::NovaPagina() {
  auto pagina = std::make_unique<TPagina>();
  try {
    pagina->Dll = std::make_unique<TTraitPanelDll>(Janela(), 0, 0, 0, 0);
    pagina->Grade = pagina->Dll->DllTraitPanel;
  } catch (const EDllLoadError&) {
    // The loader has shown its message; the tab stays, empty.
  }
  if (TintTraitPanel* grade = pagina->Grade) {
    grade->fOnLostFocus = [this] {
      if (fOnLostFocus) fOnLostFocus();
    };
    // Unanswered, the grid keeps its value: an empty answer would blank it.
    grade->fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
      return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
    };
    // A grid reports its state as soon as it is filled, which for a common tab can be before
    // the tab bar has the tab: only a tab that is there is marked.
    grade->fOnExisteErro = [this](const std::string& pID, bool pValor) {
      if (BarraAbas().ProcurarItem(pID, false) >= 0) BarraAbas().MarcarAbaErro(pID, pValor);
    };
    grade->fOnPropriedadeModificada = [this](const std::string& pID, const std::string& pIDItem) {
      if (fOnPropriedadeModificada) fOnPropriedadeModificada(pID, pIDItem);
    };
    // While a grid holds the user (a special editor working), the other tabs cannot be chosen.
    grade->fOnBloquearInteracaoUser = [this](bool pValor) {
      BarraAbas().AtivarAbas(!pValor, false);
      if (fOnBloquearInteracaoUser) fOnBloquearInteracaoUser(pValor);
    };
    // The grid hands the events to its inner control in Preparar: they are bound first.
    grade->Preparar();
    grade->setEditando(Editando());
  }
  Aba.push_back(std::move(pagina));
  return *Aba.back();
}

void TMegaGridPropriedades::AdicionarAbaComum(const std::string& pID, const std::string& pTexto) {
  if (BarraAbas().ProcurarItem(pID, false) >= 0) return;
  TPagina& pagina = NovaPagina();
  if (pagina.Grade) pagina.Grade->AdicionarAbaComum(pID, pTexto);
  BarraAbas().AdicionarAba(pID, pTexto, &pagina.Grade, caControleDll);
}

void TMegaGridPropriedades::AdicionarAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  if (!pDados.ExistePropriedade(nItem, nPropriedade)) return;
  TSetupItem item;
  CopiarSetupItem(item, pDados.GetItem(nItem));
  const std::string id = item.GetPropriedadeID(nPropriedade);
  if (BarraAbas().ProcurarItem(id, false) >= 0) return;
  TPagina& pagina = NovaPagina();
  // The tab is there before the grid asks the tool library for its content.
  BarraAbas().AdicionarAba(id, item.GetPropriedadeDescricao(nPropriedade), &pagina.Grade, caControleDll);
  if (pagina.Grade) pagina.Grade->AdicionarAbaEspecial(id, nItem, nPropriedade, pDados);
}

void TMegaGridPropriedades::UpdateAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  if (TintTraitPanel* grade = Procurar(pDados.GetPropriedadeID(nItem, nPropriedade), false))
    grade->UpdateAbaEspecial(nItem, nPropriedade, pDados);
}

void TMegaGridPropriedades::ExibirAba(const std::string& pID, bool pValor) { BarraAbas().ExibirAba(pID, pValor); }

void TMegaGridPropriedades::SelecionarAba(const std::string& pID) { BarraAbas().SelecionarAba(pID); }

void TMegaGridPropriedades::RemoverAba(const std::string& pID) {
  const int n = BarraAbas().ProcurarItem(pID, false);
  if (n < 0 || n >= int(Aba.size())) return;
  // The page leaves the list before the tab leaves the bar: the bar selects a neighbour and
  // raises OnAbaBeforeSelecionar, whose handler must find positions and pages in step. The grid
  // goes last, once the bar no longer shows it.
  std::unique_ptr<TPagina> pagina = std::move(Aba[std::size_t(n)]);
  Aba.erase(Aba.begin() + n);
  BarraAbas().RemoverAba(pID);
}

void TMegaGridPropriedades::RemoverAbas() {
  BarraAbas().LimparAbas();
  Aba.clear();
}

int TMegaGridPropriedades::GetNumeroAbas() { return BarraAbas().GetNumeroAbas(); }

std::string TMegaGridPropriedades::GetAbaAtualID() { return BarraAbas().GetAbaAtualID(); }

std::string TMegaGridPropriedades::GetAbaID(int pnItem) { return BarraAbas().GetAbaID(pnItem); }

void TMegaGridPropriedades::SubstituirRegrasEdicao(const std::string& pIDAba, TCuboStr pRegrasEdicao) {
  if (TintTraitPanel* grade = Procurar(pIDAba, true)) grade->SubstituirRegrasEdicao(pRegrasEdicao);
}

void TMegaGridPropriedades::AdicionarPropriedades(const std::string& pIDAba, const TSetupItem& pSetupItem) {
  if (TintTraitPanel* grade = Procurar(pIDAba, true)) grade->AdicionarPropriedades(pSetupItem);
}

void TMegaGridPropriedades::ModificarPropriedade(const std::string& pIDAba, int nItem, TVetorStr pValor) {
  if (TintTraitPanel* grade = Procurar(pIDAba, true)) grade->ModificarPropriedade(nItem, pValor);
}

TVetorStr TMegaGridPropriedades::GetPropriedade(const std::string& pIDAba, int nItem) {
  TintTraitPanel* grade = Procurar(pIDAba, true);
  return grade ? grade->GetPropriedade(nItem) : TVetorStr();
}

TVetorStr TMegaGridPropriedades::GetPropriedade(const std::string& pIDAba, const std::string& pIDItem) {
  TintTraitPanel* grade = Procurar(pIDAba, true);
  return grade ? grade->GetPropriedade(pIDItem) : TVetorStr();
}

TMatrizStr TMegaGridPropriedades::GetValoresEditados(const std::string& pIDAba) {
  TintTraitPanel* grade = Procurar(pIDAba, true);
  return grade ? grade->GetValoresEditados() : TMatrizStr();
}

TMatrizStr TMegaGridPropriedades::GetValoresOriginais(const std::string& pIDAba) {
  TintTraitPanel* grade = Procurar(pIDAba, true);
  return grade ? grade->GetValoresOriginais() : TMatrizStr();
}

TVetorInfoTipo TMegaGridPropriedades::GetTipos(const std::string& pIDAba) {
  TintTraitPanel* grade = Procurar(pIDAba, true);
  return grade ? grade->GetTipos() : TVetorInfoTipo();
}

TVetorStr TMegaGridPropriedades::GetDescricao(const std::string& pIDAba) {
  TintTraitPanel* grade = Procurar(pIDAba, true);
  return grade ? grade->GetDescricao() : TVetorStr();
}

TVetorStr TMegaGridPropriedades::GetResultadoAbaEspecial(const std::string& pIDAba) {
  TintTraitPanel* grade = Procurar(pIDAba, true);
  return grade ? grade->GetResultadoAbaEspecial(pIDAba) : TVetorStr();
}

TCuboStr TMegaGridPropriedades::GetResultadoScript(const std::string& pIDAba) {
  TintTraitPanel* grade = Procurar(pIDAba, true);
  return grade ? grade->GetResultadoScript(pIDAba) : TCuboStr();
}

void TMegaGridPropriedades::LimparOpcoesObrigatorias(const std::string& pIDAba) {
  if (TintTraitPanel* grade = Procurar(pIDAba, false)) grade->LimparOpcoesObrigatorias();
}

void TMegaGridPropriedades::AdicionarOpcoesObrigatorias(const std::string& pIDAba, TVetorStr pValor) {
  if (TintTraitPanel* grade = Procurar(pIDAba, true)) grade->AdicionarOpcoesObrigatorias(pValor);
}

void TMegaGridPropriedades::AplicarOpcoesObrigatorias(const std::string& pIDAba) {
  if (TintTraitPanel* grade = Procurar(pIDAba, false)) grade->AplicarOpcoesObrigatorias();
}

}  // namespace NodeCanvas
