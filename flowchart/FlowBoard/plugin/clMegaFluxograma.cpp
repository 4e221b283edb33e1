/*
 * Keeps a row of flowcharts in step with a tab strip and routes each call to one of them. An ID is
 * looked up in the strip, and the position found there indexes Fluxogramas, so both must hold the
 * same tabs in the same order; AdicionarAba and RemoverAbas change them together. Calls travel
 * down from the tab set to a flowchart, while events travel up through the handlers set in
 * LigarEventos. The tab "Entrada" is special: it alone reports changes to the project, and it
 * serves the operations that do not choose a tab.
 */
#include "flowchart/FlowBoard/plugin/clMegaFluxograma.h"

#include "bars/contracts/intBarraAbas.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include <cctype>
#include <string_view>

namespace FlowBoard {

namespace {
// The ID of the tab that ConstruirFluxograma adds. The tool registration has its own constant with
// the same text, and the two must stay equal.
constexpr const char* kAbaEntrada = "Entrada";
// Number of the caption text of "Entrada". ConstruirFluxograma asks for the same number when it
// adds the tab, so a change here belongs there too.
constexpr int kTextoAbaEntrada = 121;

// pTexto without any occurrence of pParte, letters compared without regard to case (ASCII).
std::string RemoverSemCaixa(std::string pTexto, std::string_view pParte) {
  // Lowering the case byte by byte keeps the length, so a position found in the lowered copy is
  // valid in pTexto. The cast to unsigned char is needed because std::tolower is undefined for
  // negative values other than EOF.
  auto minuscula = [](std::string_view t) {
    std::string r(t);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
  };
  const std::string parte = minuscula(pParte);
  // The text is lowered again after each cut because the positions have shifted, and the search
  // goes on from the place of the cut. pParte must not be empty: an empty text is found everywhere
  // and removes nothing, so the loop would not end.
  for (std::size_t p = minuscula(pTexto).find(parte); p != std::string::npos; p = minuscula(pTexto).find(parte, p))
    pTexto.erase(p, parte.size());
  return pTexto;
}
}  // namespace

// CopiarEventos finds the handlers by these names, so they must match those of the plug-in object.
// A new event needs its line here as well as its field.
TClass TMegaFluxograma::ClassInfo() {
  using C = TMegaFluxograma;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("FlowBoard.TMegaFluxograma")
                                     .Publicar("OnIniciarProcessoLongo", &C::fOnIniciarProcessoLongo)
                                     .Publicar("OnPararProcessoLongo", &C::fOnPararProcessoLongo)
                                     .Publicar("OnGetProblemaFilename", &C::fOnGetProblemaFilename)
                                     .Publicar("OnCanEditar", &C::fOnCanEditar)
                                     .Publicar("OnProblemaModificado", &C::fOnProblemaModificado)
                                     .Publicar("OnExistemErrors", &C::fOnExistemErrors)
                                     .Publicar("OnTravarInterface", &C::fOnTravarInterface)
                                     .Publicar("OnLogarAcao", &C::fOnLogarAcao)
                                     .Publicar("OnLendoAdmin", &C::fOnLendoAdmin)
                                     .Publicar("OnExecutarScript", &C::fOnExecutarScript)
                                     .Montar();
  return &info;
}

// The tab strip is created before the handlers that use it are assigned. It starts with no size
// and is placed once margin and borders are set; Mostrar comes last, when everything it may call
// upon is ready.
TMegaFluxograma::TMegaFluxograma(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  ConfiguraIdioma("DLLs\\FlowLexicon.DLL");
  BarraAbas = std::make_unique<TBarraAbasDll>(Janela(), 0, 0, 0, 0);
  fOnTamanhoModificado = [this] { BarraAbas->DllBarraAbas->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil()); };
  fOnCoresModificadas = [this] {
    BarraAbas->DllBarraAbas->setCorFundo(CorFundo());
    BarraAbas->DllBarraAbas->setCorBorda(CorBordaSuperior());
  };
  fOnBeforeMostrar = [this] { BarraAbas->DllBarraAbas->Mostrar(); };
  fOnEditando = [this](bool pValor) { BarraAbas->DllBarraAbas->setEditando(pValor); };
  fOnTravarConteudo = [this](bool pValor) { BarraAbas->DllBarraAbas->setTravado(pValor); };
  SetMargem(0);
  SetBordas(false);
  BarraAbas->DllBarraAbas->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  Mostrar();
}

// The flowcharts go first, while the strip still exists and can let go of their addresses.
TMegaFluxograma::~TMegaFluxograma() {
  RemoverAbas();
  BarraAbas.reset();
}

// The base call comes first because TraduzirFluxograma works from Idioma and not from nIdioma.
void TMegaFluxograma::SetaIdioma(int nIdioma) {
  TClasseBase::SetaIdioma(nIdioma);
  TraduzirFluxograma();
}

void TMegaFluxograma::ConfiguraVisual(platform::TColor pCorBarra, platform::TColor pCorAbaAtiva,
                                      platform::TColor pCorAbaInativa, platform::TColor pCorBordaInterna) {
  TintBarraAbas& b = *BarraAbas->DllBarraAbas;
  b.setCorBarra(pCorBarra);
  b.setCorAbaSelecionada(pCorAbaAtiva);
  b.setCorAbaDesselecionada(pCorAbaInativa);
  b.setCorBordaInterna(pCorBordaInterna);
}

void TMegaFluxograma::ConfiguraAbaAtiva(platform::TColor pCorLinhaEsquerda, platform::TColor pCorLinhaSuperior) {
  BarraAbas->DllBarraAbas->setCorLinhaEsquerda(pCorLinhaEsquerda);
  BarraAbas->DllBarraAbas->setCorLinhaSuperior(pCorLinhaSuperior);
}

// Each handler reads the tab set's event when it is raised, not now, so a tab made before Preparar
// still reaches handlers copied later. Without a handler, editing is allowed and the file name is
// empty. OnExistemErrors, OnLogarAcao and OnLendoAdmin are not wired here, as the tab set raises
// them itself.
void TMegaFluxograma::LigarEventos(TFluxogramaWithErroCheck& f) {
  f.fOnIniciarProcessoLongo = [this] {
    if (fOnIniciarProcessoLongo) fOnIniciarProcessoLongo();
  };
  f.fOnPararProcessoLongo = [this] {
    if (fOnPararProcessoLongo) fOnPararProcessoLongo();
  };
  f.fOnCanEditar = [this] { return fOnCanEditar ? fOnCanEditar() : true; };
  f.fOnProblemaModificado = [this](const std::string& pID) {
    // Only the ID "Entrada" counts as a change to the project; a change reported under another ID
    // stops here.
    if (pID == kAbaEntrada && fOnProblemaModificado) fOnProblemaModificado();
  };
  f.fOnExecutarScript = [this](TCuboStr pScript) {
    if (fOnExecutarScript) fOnExecutarScript(std::move(pScript));
  };
  f.fOnGetProblemaFilename = [this] { return fOnGetProblemaFilename ? fOnGetProblemaFilename() : std::string(); };
  f.fOnTravarInterface = [this](bool pValor) {
    if (fOnTravarInterface) fOnTravarInterface(pValor);
  };
}

void TMegaFluxograma::AdicionarAba(S pID, S pTexto) {
  TFluxogramaWithErroCheck* f = new TFluxogramaWithErroCheck(Janela(), 0, 0, 0, 0);
  // Stored before the strip is told, because the strip receives the address of this element and
  // not the flowchart pointer itself.
  Fluxogramas.push_back(f);
  LigarEventos(*f);
  f->ID = pID;
  // A tab made after the language was set speaks it too.
  f->SetaIdioma(Idioma);
  BarraAbas->DllBarraAbas->AdicionarAba(pID, pTexto, &Fluxogramas.back(), caControle);
}

// The strip is emptied before the flowcharts are deleted, since it holds the addresses of the
// elements of Fluxogramas.
void TMegaFluxograma::RemoverAbas() {
  if (BarraAbas) BarraAbas->DllBarraAbas->LimparAbas();
  for (TFluxogramaWithErroCheck* f : Fluxogramas) delete f;
  Fluxogramas.clear();
}

int TMegaFluxograma::ProcurarAba(S pIDAba) {
  const int n = BarraAbas->DllBarraAbas->ProcurarItem(pIDAba, true);
  // The range test guards the index into Fluxogramas; anything outside it counts as not found.
  return n >= 0 && n < GetNumeroAbas() ? n : -1;
}

TFluxogramaWithErroCheck* TMegaFluxograma::Fluxograma(S pIDAba) {
  const int n = ProcurarAba(pIDAba);
  return n < 0 ? nullptr : Fluxogramas[n];
}

void TMegaFluxograma::LimparAba(S pIDAba) {
  if (TFluxogramaWithErroCheck* f = Fluxograma(pIDAba)) f->LimparConteudo();
}
void TMegaFluxograma::Novo(S pIDAba) {
  if (TFluxogramaWithErroCheck* f = Fluxograma(pIDAba)) f->Novo();
}
void TMegaFluxograma::DesfazerAcao(S pIDAba) {
  if (TFluxogramaWithErroCheck* f = Fluxograma(pIDAba)) f->DesfazerAcao();
}
void TMegaFluxograma::RefazerAcao(S pIDAba) {
  if (TFluxogramaWithErroCheck* f = Fluxograma(pIDAba)) f->RefazerAcao();
}
int TMegaFluxograma::GetNumberAcoesDesfazer(S pIDAba) {
  TFluxogramaWithErroCheck* f = Fluxograma(pIDAba);
  return f ? f->GetNumberAcoesDesfazer() : 0;
}
int TMegaFluxograma::GetNumberAcoesRefazer(S pIDAba) {
  TFluxogramaWithErroCheck* f = Fluxograma(pIDAba);
  return f ? f->GetNumberAcoesRefazer() : 0;
}
TSetupGlobal TMegaFluxograma::GetTiposControle(S pIDAba) {
  TFluxogramaWithErroCheck* f = Fluxograma(pIDAba);
  return f ? f->GetTiposControle() : TSetupGlobal();
}
TSetupGlobal TMegaFluxograma::GetDadosControles(S pIDAba) {
  TFluxogramaWithErroCheck* f = Fluxograma(pIDAba);
  return f ? f->GetDadosControles() : TSetupGlobal();
}
// For an unknown tab both lists are left untouched.
void TMegaFluxograma::ListarArquivosExternos(S pIDAba, TVetorStr& Arquivos, TVetorStr& IDs) {
  if (TFluxogramaWithErroCheck* f = Fluxograma(pIDAba)) f->ListarArquivosExternos(Arquivos, IDs);
}

// Joins one block per flowchart, in tab order. The tag carries the ID, by which ImportarFluxograma
// finds the tab again.
TVetorStr TMegaFluxograma::ExportarFluxogramas() {
  TVetorStr texto;
  for (TFluxogramaWithErroCheck* f : Fluxogramas) {
    texto.AppendAll(EnvolverTag(f->ExportarFluxograma(), "Fluxograma = " + f->ID));
  }
  return texto;
}

void TMegaFluxograma::ImportarFluxograma(const TVetorStr& pTexto) {
  if (pTexto.Length() == 0) return;
  // The first line names the tab: "<Fluxograma = Entrada>" loses its first 14 characters, then the
  // ">", and leaves "Entrada". The tag may be in any case, and the ID keeps its own. The text is
  // taken as one block, so a project with several needs one call for each.
  const std::string id = RemoverSemCaixa(RemoverSemCaixa(pTexto[0], "<Fluxograma = "), ">");
  if (TFluxogramaWithErroCheck* f = Fluxograma(id)) f->TextoToFluxo(RemoverTagExterna(pTexto));
}

bool TMegaFluxograma::VerificarFluxograma(S pIDAba) {
  TFluxogramaWithErroCheck* f = Fluxograma(pIDAba);
  const bool existem = f && f->ExistemErrosProblema();
  if (fOnExistemErrors) fOnExistemErrors(existem);
  return existem;
}

// Reaches the tabs that exist now; AdicionarAba does not hand the switch on to a later tab, as it
// does with the language.
void TMegaFluxograma::AtivarChecagemErro() {
  for (TFluxogramaWithErroCheck* f : Fluxogramas) f->AtivarChecagemErro();
}
void TMegaFluxograma::DesativarChecagemErro() {
  for (TFluxogramaWithErroCheck* f : Fluxogramas) f->DesativarChecagemErro();
}

// The client sets the language through the plug-in object, which stores only the number here;
// this passes it on to every tab's flowchart (down to its diagram) and gives the tab its caption
// again.
void TMegaFluxograma::TraduzirFluxograma() {
  for (TFluxogramaWithErroCheck* f : Fluxogramas) f->SetaIdioma(Idioma);
  if (BarraAbas->DllBarraAbas->ExisteAba(kAbaEntrada))
    BarraAbas->DllBarraAbas->ModificarAba(kAbaEntrada, GetTextoPorIdioma(kTextoAbaEntrada));
  // Comes after the tabs have the new language, and tells the client the result again through
  // OnExistemErrors.
  VerificarFluxograma(kAbaEntrada);
}

std::string TMegaFluxograma::EditarEspecial(S pID, S pValorAtual) {
  TFluxogramaWithErroCheck* f = Fluxograma(kAbaEntrada);
  return f ? f->EditarEspecial(pID, pValorAtual) : std::string();
}

// pIDAba does not choose the flowchart: the call always goes to that of "Entrada", which receives
// pIDAba as an argument.
void TMegaFluxograma::AtualizarSetupGrafico(S pIDAba, S pIDGrafico, S pIDPropriedade, const TVetorStr& pDados) {
  if (TFluxogramaWithErroCheck* f = Fluxograma(kAbaEntrada)) f->AtualizarSetupGrafico(pIDAba, pIDGrafico, pIDPropriedade, pDados);
}

TVetorStr TMegaFluxograma::ProcessaComando(S pIDAba, const TMatrizStr& pComando) {
  TFluxogramaWithErroCheck* f = Fluxograma(pIDAba);
  return f ? f->ProcessaComando(pComando) : TVetorStr();
}

}  // namespace FlowBoard
