/*
 * Ties an index, a record grid and a tool bar to one list of records, Valores. The index and
 * Valores run in the same order, so a position found in one serves in the other, and whatever
 * adds, removes or reloads entries has to keep that. A selection in the index turns its path into
 * a position and opens that record in the grid. A change in the grid comes back as a whole record,
 * replaces the element at the selected position and has the list validated again.
 */
#include "propertyeditor/TraitBench/clEditorPropriedade.h"

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/controls/clBar.h"
#include "panels/contracts/intMosaico.h"
#include "panels/contracts/intWithTitulo.h"
#include "propertyeditor/TraitBench/clBarraEdicao.h"
#include "propertyeditor/TraitBench/clChecaPropriedade.h"
#include "propertyeditor/TraitBench/clEditOpcao.h"
#include "propertyeditor/TraitBench/clIndicePropriedade.h"

namespace TraitBench {

namespace {
constexpr const char* kArquivoBarras = "DLLs\\GlyphVault.DLL";
constexpr int kBarraEdicao = 16;  // "optAdicionar" and "optDeletar"

// Cuts at each "#" and keeps empty parts: "Eixos#Eixo1#Fonte" gives three parts, "Eixos" one,
// "Eixos#" two with the second empty. There is at least one part, so callers test for two before
// reading the entry ID.
TVetorStr SepararCaminho(const std::string& pCaminho) {
  TVetorStr partes;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t fim = pCaminho.find('#', inicio);
    partes.Append(pCaminho.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) return partes;
    inicio = fim + 1;
  }
}

// The path left once its leading parts are used: {"Eixos", "Eixo1", "Fonte"} from 2 on gives
// {"Fonte"}. A start past the end gives an empty path, which stands for the top record.
TVetorStr Resto(const TVetorStr& pPartes, int pInicio) {
  TVetorStr resto;
  for (int i = pInicio; i < pPartes.Length(); ++i) resto.Append(pPartes[i]);
  return resto;
}
}  // namespace

TClass TEditorPropriedade::ClassInfo() {
  using C = TEditorPropriedade;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TEditorPropriedade")
                                     .Publicar("OnAdicionarItem", &C::fOnAdicionarItem)
                                     .Publicar("OnRemoverItem", &C::fOnRemoverItem)
                                     .Publicar("OnEdicaoRealizada", &C::fOnEdicaoRealizada)
                                     .Publicar("OnEdicaoCancelada", &C::fOnEdicaoCancelada)
                                     .Publicar("OnExisteErro", &C::fOnExisteErro)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Publicar("OnGetRegrasEdicao", &C::fOnGetRegrasEdicao)
                                     .Montar();
  return &info;
}

TEditorPropriedade::TEditorPropriedade(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                       int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // These handlers are set before the pieces they touch exist, hence their null tests.
  fOnCoresModificadas = [this] {
    if (fBarraEdicao) {
      fBarraEdicao->SetCorFundo(CorFundo());
      fBarraEdicao->SetCorBorda(CorFundo());
    }
    if (Mosaico) {
      Mosaico->DllMosaico->setCorFundo(CorFundo());
      Mosaico->DllMosaico->setCorBorda(CorBordaSuperior());
    }
  };
  fOnTamanhoModificado = [this] { PosicionarMosaico(); };
  fOnTravarConteudo = [this](bool pValor) {
    if (Mosaico) Mosaico->DllMosaico->setTravado(pValor);
  };
  // A client adding many records under Editando has the index laid out once, at the end.
  fOnEditando = [this](bool pValor) {
    if (fIndice) fIndice->SetLote(pValor);
  };

  ChecaPropriedadeTemp = std::make_unique<TChecaPropriedade>();

  fEditOpcao = new TEditOpcao(Janela(), 0, 0, 0, 0);
  fEditOpcao->fOnOpcaoEditada = [this] { OpcaoEditada(); };
  fEditOpcao->fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
  };
  fEditOpcao->fOnGetRegrasEdicao = [this](const std::string& pClasse) {
    return fOnGetRegrasEdicao ? fOnGetRegrasEdicao(pClasse).Clone() : TCuboStr();
  };
  fEditOpcao->SetBordas(false);

  EditOpcaoWithTitulo = std::make_unique<TWithTituloDll>(Janela(), 0, 0, 0, 0);
  // The frame gets the address of the pointer variable, not the window, so fEditOpcao has to be
  // assigned before this.
  EditOpcaoWithTitulo->DllWithTitulo->AdicionarCampo(&fEditOpcao, caControle);

  fIndice = new TIndicePropriedade(Janela(), 0, 0, 0, 0);
  fIndice->fOnItemSelecionado = [this](const std::string& pIDItem, bool pSelecionado) {
    IndiceItemSelecionado(pIDItem, pSelecionado);
  };
  fIndice->fOnItemModificado = [this](int, bool) { fEditOpcao->LimparConteudo(); };
  fIndice->fOnJanelaFechada = [this] {
    if (fOnEdicaoCancelada) fOnEdicaoCancelada();
  };

  CriarBarraEdicao();

  Mosaico = std::make_unique<TMosaicoDll>(Janela(), XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  Mosaico->DllMosaico->setCorFundo(CorFundo());
  Mosaico->DllMosaico->setCorBorda(CorFundo());
  Mosaico->DllMosaico->setMargem(0, 0, 0, 0);

  ConfigurarEstilo(epHorizontal);
  Mosaico->DllMosaico->Mostrar();

  // Each setter returns early when the value equals the field's current one. The two calls with
  // false therefore change nothing, while the two with true do their work; the second of those
  // also connects the bar's clicks.
  SetIncluirBarrasTitulos(true);
  SetIncluirBarraMenu(false);
  SetIncluirBarraEdicao(false);
  SetProcessarBarraEdicaoInterna(true);
  LigarTeclado();
}

TEditorPropriedade::~TEditorPropriedade() {
  BeforeDestruction();
  ChecaPropriedadeTemp.reset();
  // The exchange empties the variable before the destructor runs, so code reaching it through its
  // address during the teardown finds null and not a half-destroyed window.
  delete std::exchange(fEditOpcao, nullptr);
  EditOpcaoWithTitulo.reset();
  delete std::exchange(fBarraEdicao, nullptr);
  delete std::exchange(fIndice, nullptr);
  Mosaico.reset();
}

void TEditorPropriedade::CriarBarraEdicao() {
  fBarraEdicao = new TBarraEdicao(Janela(), 0, 0, 0, 0);
  TBarraEdicao& barra = *fBarraEdicao;
  barra.SetVisivel(false);
  barra.TamanhoX(false, -1);
  barra.TamanhoY(true, -1);
  barra.SetBordas(false);
  barra.SetMargem(2);
  barra.AdicionarSetupDLL(kArquivoBarras, kBarraEdicao);
  barra.AtivarFerramenta("optAdicionar", false);
}

void TEditorPropriedade::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  fBarraEdicao->SetaIdioma(nIdioma);
  Mosaico->DllMosaico->SetaIdioma(nIdioma);
}

// Marcas goes with the entries it describes: an old 1 left behind would keep a new wrong record at
// that position from being marked. ValorPadrao stays, so the bar can still add to the emptied
// list.
void TEditorPropriedade::LimparConteudo() {
  fEditOpcao->LimparConteudo();
  fIndice->LimparConteudo();
  Valores.clear();
  Marcas.clear();
}

// IDItem builds its IDs from the current base: with "Eixo" the entries are "Eixo0", "Eixo1".
// Entries already listed keep their old IDs and would no longer be found, so the base has to be
// set before the first record.
void TEditorPropriedade::ConfiguraIndice(const std::string& pID, const std::string& pTexto,
                                         const std::string& pIDBaseItens, const std::string& pTextoBaseItens) {
  fIndice->Configura(pID, pTexto);
  IDBaseItens = pIDBaseItens;
  TextoBaseItens = pTextoBaseItens;
}

// The count is taken before the record is stored, so the third record gets an ID ending in 2 and,
// when numbered, a text ending in 3. The type is looked up first: an unknown name raises before
// anything has changed.
void TEditorPropriedade::AdicionarPropriedade(const void* pRecord, const std::string& pClasse) {
  const rtti::TTypeInfo* tipo = GetTipoPorNome(pClasse);
  const int n = TotalValores();
  std::string texto = TextoBaseItens;
  if (AutoNumerarItens) texto += " " + std::to_string(n + 1);
  fIndice->AdicionarPropriedade(IDItem(n), texto, pRecord, pClasse);
  Valores.push_back(rtti::TValue::Make(tipo, pRecord));
  // The index is hidden in this style, so the first entry is selected here in place of the user.
  // Only the part after "#" is read; the first half just completes the path.
  if (Estilo == epSinglePropriedade) SelecionarItemByID(IDItem(0) + "#" + IDItem(0));
  VerificarErros();
}

// Replaces any earlier default. The add tool starts disabled and is enabled here, once there is a
// record for it to copy.
void TEditorPropriedade::AdicionarPropriedadePadrao(const void* pRecord, const std::string& pClasse) {
  ValorPadrao = rtti::TValue::Make(GetTipoPorNome(pClasse), pRecord);
  fBarraEdicao->AtivarFerramenta("optAdicionar", true);
}

// The record is added first so that the path can name it. With {"Eixos#Eixo0", "Fonte"} the first
// element gives position 0 and {"Fonte"} is the nested path opened in the grid.
void TEditorPropriedade::EditarPropriedade(const void* pRecord, const std::string& pClasse, TVetorStr pVetorEdicao) {
  PosicionarMosaico();
  AdicionarPropriedade(pRecord, pClasse);
  AdicionarPropriedadePadrao(pRecord, pClasse);
  if (pVetorEdicao.Length() > 0) {
    const TVetorStr partes = SepararCaminho(pVetorEdicao[0]);
    const int n = PosicaoDoCaminho(partes);
    if (n >= 0) {
      // Selecting comes before opening, because the selection handler clears the grid and opens
      // what the entry's own path names. OpcaoEditada also relies on the selection to know where a
      // change belongs.
      SelecionarItemByID(pVetorEdicao[0]);
      const rtti::TValue& valor = Valores[n];
      fEditOpcao->EditarPropriedade(valor.Dados(), valor.Tipo()->NomeQualificado, Resto(pVetorEdicao, 1));
    }
  }
  VerificarErros();
}

void TEditorPropriedade::ModificarPropriedadeTexto(const std::string& pIDItem, const std::string& pTexto) {
  fIndice->ModificarPropriedadeTexto(pIDItem, pTexto);
}

void TEditorPropriedade::ExibirBarraEdicao(bool pExibir) {
  if (pExibir) fIndice->AdicionarBarraControle(&fBarraEdicao);
  else fIndice->RemoverBarraControle();
}

void TEditorPropriedade::SelecionarItemByID(const std::string& pIDItem) {
  const TVetorStr partes = SepararCaminho(pIDItem);
  if (partes.Length() >= 2) fIndice->SelecionarItemByID(TVetorStr{partes[1]});
}

void TEditorPropriedade::AtivarItem(const TVetorStr& pIDItem, bool pValor) { fIndice->AtivarItem(pIDItem, pValor); }

void TEditorPropriedade::SetPosicaoSplitPropriedades(double pValor) { fEditOpcao->SetLarguraControles(pValor); }
double TEditorPropriedade::GetPosicaoSplitPropriedades() { return fEditOpcao->LarguraControles(); }
int TEditorPropriedade::GetAlturaTotalPropriedades() { return fEditOpcao->GetAlturaTotal(); }

TVetorStr TEditorPropriedade::Exportar() {
  TVetorStr linhas;
  if (Valores.empty()) return linhas;
  // The first record's type is used to read them all, so the list must hold records of a single
  // type.
  const std::string& classe = Valores[0].Tipo()->NomeQualificado;
  TMegaValue mega(classe);
  for (const rtti::TValue& valor : Valores)
    for (const std::string& linha : mega.ExportarRecord(valor.Dados(), classe)) linhas.Append(linha);
  return linhas;
}

TVetorStr TEditorPropriedade::ExportarItem(int nItem) {
  if (nItem < 0 || nItem >= TotalValores()) return {};
  const std::string& classe = Valores[nItem].Tipo()->NomeQualificado;
  return TMegaValue(classe).ExportarRecord(Valores[nItem].Dados(), classe);
}

// Properties.

void TEditorPropriedade::SetIncluirBarrasTitulos(bool pValor) {
  if (pValor == fIncluirBarrasTitulos) return;
  fIncluirBarrasTitulos = pValor;
  EditOpcaoWithTitulo->DllWithTitulo->setHasBarraTitulo(pValor);
  fIndice->SetHasBarraTitulo(pValor);
  PosicionarMosaico();
}

// Turning the menu bar off again removes nothing: the frame has no way to drop its close button.
void TEditorPropriedade::SetIncluirBarraMenu(bool pValor) {
  if (pValor == fIncluirBarraMenu) return;
  fIncluirBarraMenu = pValor;
  if (pValor) fIndice->AdicionarBarraMenu();
}

void TEditorPropriedade::SetIncluirBarraEdicao(bool pValor) {
  if (pValor == fIncluirBarraEdicao) return;
  fIncluirBarraEdicao = pValor;
  fBarraEdicao->SetVisivel(pValor);
  PosicionarMosaico();
}

void TEditorPropriedade::SetBordasJanelaEdicao(bool pValor) {
  if (pValor == fBordasJanelaEdicao) return;
  fBordasJanelaEdicao = pValor;
  Mosaico->DllMosaico->setCorBorda(pValor ? CorBordaSuperior() : CorFundo());
}

void TEditorPropriedade::SetBordasJanelaPropriedade(bool pValor) {
  if (pValor == fBordasJanelaPropriedade) return;
  fBordasJanelaPropriedade = pValor;
  EditOpcaoWithTitulo->DllWithTitulo->setBordas(pValor);
}

void TEditorPropriedade::SetProcessarBarraEdicaoInterna(bool pValor) {
  if (pValor == fProcessarBarraEdicaoInterna) return;
  fProcessarBarraEdicaoInterna = pValor;
  // The same handler serves both values, as AcionarBarraEdicao reads the flag at the click. The
  // constructor's call, which turns the initial false into true, is what first assigns it.
  fBarraEdicao->fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDFerramenta) {
    AcionarBarraEdicao(pIDFerramenta);
  };
}

void TEditorPropriedade::SetDelayChange(bool pValor) {
  if (pValor == fDelayChange) return;
  fDelayChange = pValor;
  fEditOpcao->SetDelayChange(pValor);
}

// Layout.

void TEditorPropriedade::ConfigurarEstilo(TEditorEstilo pEstilo) {
  Estilo = pEstilo;
  ConfigurarLayout();
}

// The index is added once and afterwards only placed again; in the single-record style it is
// hidden, since no split leaves room for it.
void TEditorPropriedade::ConfigurarLayout() {
  TintMosaico& mosaico = *Mosaico->DllMosaico;
  TintWithTitulo& moldura = *EditOpcaoWithTitulo->DllWithTitulo;
  // The record frame is taken out here and added again by each style, while the index is only
  // moved. A new style has to do both and also set the title bar and the control width, or the
  // previous style's values stay.
  mosaico.setEditando(true);
  mosaico.LimparSplits();
  mosaico.RemoverCampo("JanelaEdicao");
  if (!IndiceNoMosaico) {
    mosaico.AdicionarCampo("Indice", &fIndice, caControle, "", "", "", "");
    IndiceNoMosaico = true;
  }
  switch (Estilo) {
    case epVertical:
      mosaico.AdicionarSplitH("H1", 0.3, sbMovel);
      moldura.setHasBarraTitulo(true);
      moldura.ConfigurarTitulo("Modificar Propriedade");
      mosaico.PosicionarCampo("Indice", "", "", "", "H1");
      mosaico.ConfigurarCampo("Indice", mvVisivel);
      mosaico.AdicionarCampo("JanelaEdicao", &EditOpcaoWithTitulo->DllWithTitulo, caControleDll, "", "", "H1", "");
      fEditOpcao->SetLarguraControles(0.6);
      break;
    case epHorizontal:
      mosaico.AdicionarSplitV("V1", 0.4, sbMovel);
      moldura.setHasBarraTitulo(true);
      moldura.ConfigurarTitulo("Modificar Propriedade");
      mosaico.PosicionarCampo("Indice", "", "V1", "", "");
      mosaico.ConfigurarCampo("Indice", mvVisivel);
      mosaico.AdicionarCampo("JanelaEdicao", &EditOpcaoWithTitulo->DllWithTitulo, caControleDll, "V1", "", "", "");
      fEditOpcao->SetLarguraControles(0.4);
      break;
    case epSinglePropriedade:
      moldura.setHasBarraTitulo(false);
      mosaico.ConfigurarCampo("Indice", mvOculto);
      mosaico.AdicionarCampo("JanelaEdicao", &EditOpcaoWithTitulo->DllWithTitulo, caControleDll, "", "", "", "");
      fEditOpcao->SetLarguraControles(0.5);
      break;
  }
  mosaico.setEditando(false);
}

void TEditorPropriedade::PosicionarMosaico() {
  if (Mosaico) Mosaico->DllMosaico->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
}

// Selection, edits and checks.

int TEditorPropriedade::PosicaoDoCaminho(const TVetorStr& pPartes) {
  if (pPartes.Length() < 2) return -1;
  const int n = fIndice->ProcurarItemByID(TVetorStr{pPartes[1]});
  // The upper limit matters while a record is being added: AdicionarPropriedade gives the index
  // its entry before Valores grows, so for a moment the index can name a position that holds no
  // record.
  return n >= 0 && n < TotalValores() ? n : -1;
}

// The grid is cleared before any check, so a path naming no record leaves no rows of the former
// one. For "Eixos#Eixo1#Fonte" the second part finds the record and {"Fonte"} leads to the nested
// one inside it.
void TEditorPropriedade::IndiceItemSelecionado(const std::string& pIDItem, bool pSelecionado) {
  fEditOpcao->LimparConteudo();
  if (!pSelecionado) {
    fIndice->DeSelecionar();
    return;
  }
  const TVetorStr partes = SepararCaminho(pIDItem);
  const int n = PosicaoDoCaminho(partes);
  if (n < 0) return;
  const rtti::TValue& valor = Valores[n];
  fEditOpcao->EditarPropriedade(valor.Dados(), valor.Tipo()->NomeQualificado, Resto(partes, 2));
}

void TEditorPropriedade::OpcaoEditada() {
  const int n = fIndice->getItemSelecionado();
  if (n < 0 || n >= TotalValores()) return;  // no entry holds the change: nothing is stored
  // The grid returns the whole top record even while it shows a nested one, so replacing the
  // element keeps its other parts. The client is told after the store but before the new check.
  Valores[n] = fEditOpcao->GetPropriedade();
  if (fOnEdicaoRealizada) fOnEdicaoRealizada();
  VerificarErros();
}

void TEditorPropriedade::VerificarErros() {
  bool algum = false;
  for (int i = 0; i < TotalValores(); ++i) {
    const rtti::TValue& valor = Valores[i];
    const bool errado =
        ChecaPropriedadeTemp->ExisteErroPropriedade(valor.Dados(), valor.Tipo()->NomeQualificado, TVetorStr());
    // Only a mark that changes reaches the list: each mark repaints it.
    if (i >= int(Marcas.size())) Marcas.resize(i + 1, -1);
    // A new entry starts at -1, which differs from both 0 and 1, so its first check sets the mark
    // either way. A second check with the same outcome compares 0 with 0 and leaves the list
    // alone.
    if (Marcas[i] != errado) fIndice->MarcarErroBox(IDItem(i), errado);
    Marcas[i] = errado;
    algum |= errado;
  }
  // A box in error holds text that did not reach the record: the client hears of it too.
  algum |= fEditOpcao->Controles->ExisteErro();
  if (fOnExisteErro) fOnExisteErro(algum);
}

// The edit bar.

void TEditorPropriedade::AcionarBarraEdicao(const std::string& pIDFerramenta) {
  // The Insert and Delete keys arrive here as well as clicks, so a disabled tool has to be refused
  // here.
  if (!fBarraEdicao->IsFerramentaAtiva(pIDFerramenta)) return;
  if (fProcessarBarraEdicaoInterna) ProcessarBarraInterna(pIDFerramenta);
  else ProcessarBarraExterna(pIDFerramenta);
}

// The index is changed as one bulk change: rebuilt after a deletion and marked, it is laid out
// and drawn once.
void TEditorPropriedade::ProcessarBarraInterna(const std::string& pIDFerramenta) {
  fIndice->SetLote(true);
  if (pIDFerramenta == "optAdicionar" && !ValorPadrao.IsEmpty()) {
    // A new value is made from the default's data, so the ID and text written below leave the
    // default as it was handed over.
    rtti::TValue novo = rtti::TValue::Make(ValorPadrao.Tipo(), ValorPadrao.Dados());
    // With two records stored, total is 3: the record's own ID and text end in 3, while its index
    // entry gets IDItem(2), counted from 0 like the positions in Valores.
    const int total = TotalValores() + 1;
    const std::string& classe = novo.Tipo()->NomeQualificado;
    SetCampoRecord(novo.Dados(), classe, "ID", IDBaseItens + std::to_string(total));
    SetCampoRecord(novo.Dados(), classe, "Descricao", TextoBaseItens + " " + std::to_string(total));
    Valores.push_back(novo);
    fIndice->AdicionarPropriedade(IDItem(total - 1), TextoBaseItens + " " + std::to_string(total), novo.Dados(),
                                  classe);
    fBarraEdicao->AtivarFerramenta("optDeletar", true);
  } else if (pIDFerramenta == "optDeletar") {
    const int n = fIndice->getItemSelecionado();
    if (n >= 0 && n < TotalValores()) {
      Valores.erase(Valores.begin() + n);
      // The rows still show the removed record; a later change in them could be stored over
      // another one.
      fEditOpcao->LimparConteudo();
      // Rebuilding renumbers the entries. With the middle one of three removed, IDs ending in 0
      // and 2 would remain, while IDItem asks for 0 and 1.
      RecarregarIndice();
    }
  }
  VerificarErros();
  // Returns to the client's own state and not simply to false: under its Editando the bulk change
  // stays open until the client ends it.
  fIndice->SetLote(Editando());
}

// Valores is not touched here: adding and removing is left to the client's handlers, and the check
// afterwards covers what they changed. The selected position is passed on unchecked, so the
// handler must allow for no selection.
void TEditorPropriedade::ProcessarBarraExterna(const std::string& pIDFerramenta) {
  if (pIDFerramenta == "optAdicionar" && fOnAdicionarItem) fOnAdicionarItem();
  else if (pIDFerramenta == "optDeletar" && fOnRemoverItem) fOnRemoverItem(fIndice->getItemSelecionado());
  VerificarErros();
}

void TEditorPropriedade::RecarregarIndice() {
  fIndice->LimparConteudo();
  // The rebuilt entries carry none of the old marks, so the caller's VerificarErros has to set
  // each one anew.
  Marcas.clear();
  for (int i = 0; i < TotalValores(); ++i)
    fIndice->AdicionarPropriedade(IDItem(i), TextoBaseItens + " " + std::to_string(i + 1), Valores[i].Dados(),
                                  Valores[i].Tipo()->NomeQualificado);
  // Removing the last entry turns the delete tool off until the bar adds a record again.
  fBarraEdicao->AtivarFerramenta("optDeletar", fIndice->getTotalItens() > 0);
}

}  // namespace TraitBench
