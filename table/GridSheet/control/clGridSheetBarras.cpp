// TGridSheet: the two command bars. The column bar pops up at a right click with the tools that
// apply to the clicked column (and item); the item bar sits at the right of title row 0 with the
// tools the table's permissions allow, enabled while they can act.
#include "table/GridSheet/control/clGridSheet.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/controls/clBar.h"
#include "platform/Clipboard.h"
#include "table/GridSheet/control/TextoClipboard.h"

using namespace tpGridSheet;

namespace {
constexpr const char* kArquivoBarras = "DLLs\\GlyphVault.DLL";
constexpr int kBarraColuna = 18;
constexpr int kBarraItem = 19;
const char* const kFerramentasColuna[] = {"optExibirColuna", "optOcultarColuna", "optDelDecimal", "optAddDecimal",
                                          "optFiltro",       "optCopiarColuna",  "optCopiarDown", "optFixErro",
                                          "optFixErroColuna", "optCopyToExcel",  "optPasteFromExcel"};
const char* const kFerramentasItem[] = {"optAdicionar", "optDeletar", "optCopiar", "optColar", "optFiltro"};
}  // namespace

void TGridSheet::CriarBarras() {
  fBarraComandoColuna = std::make_unique<TBar>(Janela(), 0, 0, 0, 0);
  TBar& coluna = *fBarraComandoColuna;
  coluna.SetEditando(true);
  coluna.Flutuante = true;
  coluna.SetPermitirSelecao(false);
  coluna.SetBordas(true);
  coluna.SetMargem(1);
  coluna.SetCorFundo(0x00F5F5F5);
  coluna.SetCorBorda(platform::clGray);
  coluna.AdicionarSetupDLL(kArquivoBarras, kBarraColuna);
  coluna.fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDItem) {
    ExecutarComandoColuna(pIDItem);
  };
  coluna.SetEditando(false);
  coluna.Ocultar();

  fBarraSetup = std::make_unique<TBar>(Janela(), 0, 0, 0, 0);
  TBar& item = *fBarraSetup;
  item.SetEditando(true);
  item.SetPermitirSelecao(false);
  item.SetMargem(1);
  item.SetCorFundo(0x00F4F4F4);
  item.SetCorBorda(0x00F4F4F4);
  item.AdicionarSetupDLL(kArquivoBarras, kBarraItem);
  item.fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDItem) {
    ExecutarComandoItem(pIDItem);
  };
  item.SetEditando(false);
  item.Ocultar();
}

// The bars are windows of their own, beside the table's: the table's lock reaches them here, so
// that while it is locked (the filter window open) no command of theirs acts on the items.
void TGridSheet::TravadoMudado(bool pValor) {
  if (pValor) OcultarBarraColuna();
  if (fBarraSetup) fBarraSetup->SetTravado(pValor);
}

void TGridSheet::OcultarBarraColuna() {
  if (fBarraComandoColuna && fBarraComandoColuna->Visivel()) fBarraComandoColuna->Ocultar();
}

bool TGridSheet::ColunaEditavel(int nColuna) const {
  return ColunaValida(nColuna) && Colunas[nColuna].Tipo != tpTab_ID && fEditavel && Colunas[nColuna].Editavel;
}

TVetorStr TGridSheet::FerramentasColuna(int nColuna, int nItem) const {
  TVetorStr f;
  bool algumaOculta = false;
  for (const TColuna& c : Colunas) algumaOculta = algumaOculta || c.Ocultada;
  if (algumaOculta && fPermiteOcultar) AdicionarStrToVetorStr(f, "optExibirColuna");
  if (!ColunaValida(nColuna)) return f;
  const TColuna& c = Colunas[nColuna];
  if (c.Tipo == tpTab_Numero) {
    AdicionarStrToVetorStr(f, "optDelDecimal");
    AdicionarStrToVetorStr(f, "optAddDecimal");
  }
  if (c.Ocultavel && fPermiteOcultar) AdicionarStrToVetorStr(f, "optOcultarColuna");
  if (c.Filtravel && fPermiteFiltro) AdicionarStrToVetorStr(f, "optFiltro");
  if (ExisteErroNaColuna(nColuna) && fOnAutoFixErroColuna) AdicionarStrToVetorStr(f, "optFixErroColuna");
  if (fPermiteCopiarColuna) AdicionarStrToVetorStr(f, "optCopyToExcel");
  if (ColunaEditavel(nColuna) && fPermiteColarColuna) AdicionarStrToVetorStr(f, "optPasteFromExcel");
  if (ItemValido(nItem)) {
    if (ExisteErroNoItemColuna(nItem, nColuna) && fOnAutoFixErroItem) AdicionarStrToVetorStr(f, "optFixErro");
    if (ColunaEditavel(nColuna) && fPermitePreecherColuna) {
      AdicionarStrToVetorStr(f, "optCopiarColuna");
      AdicionarStrToVetorStr(f, "optCopiarDown");
    }
  }
  return f;
}

void TGridSheet::ExibirBarraColuna(int X, int Y) {
  TBar& barra = *fBarraComandoColuna;
  const TVetorStr visiveis = FerramentasColuna(ColunaEditada, ItemEditado);
  barra.SetEditando(true);
  for (const char* id : kFerramentasColuna) {
    barra.OcultarFerramenta(id, !ExisteNoVetorStr(id, visiveis));
    barra.AtivarFerramenta(id, true);
  }
  // Pasting needs more than one line on the clipboard.
  barra.AtivarFerramenta("optPasteFromExcel", textoclipboard::Linhas(platform::Clipboard()->AsText()).Length() > 1);
  barra.SetEditando(false);
  if (visiveis.Length() == 0) return;
  barra.Exibir(X, Y, XUtil(), XUtil() + LarguraUtil(), YUtil(), YUtil() + AlturaUtil());
}

void TGridSheet::ExecutarComandoColuna(const std::string& pID) {
  OcultarBarraColuna();
  const int c = ColunaEditada;
  if (pID == "optExibirColuna") {
    for (TColuna& coluna : Colunas) coluna.Ocultada = false;
    PosicionarColunas();
    PosicionarItens(false);
    return;
  }
  if (!ColunaValida(c)) return;
  TColuna& coluna = Colunas[c];
  if (pID == "optOcultarColuna") {
    coluna.Ocultada = true;
    PosicionarColunas();
    PosicionarItens(false);
  } else if (pID == "optDelDecimal" || pID == "optAddDecimal") {
    if (pID == "optAddDecimal") ++coluna.Precisao;
    else if (coluna.Precisao > 0) --coluna.Precisao;
    MedirColuna(c);
    PosicionarColunas();
  } else if (pID == "optFiltro") {
    AbrirFiltro(c);
  } else if (pID == "optCopiarColuna" || pID == "optCopiarDown") {
    PreencherColuna(c, ItemEditado, pID == "optCopiarDown");  // measures and lays out
  } else if (pID == "optFixErro") {
    if (fOnAutoFixErroItem) fOnAutoFixErroItem(ItemEditado, coluna.ID);
    MedirColuna(c);
  } else if (pID == "optFixErroColuna") {
    if (fOnAutoFixErroColuna) fOnAutoFixErroColuna(coluna.ID);
    MedirColuna(c);
  } else if (pID == "optCopyToExcel") {
    CopiarColuna(c);
  } else if (pID == "optPasteFromExcel") {
    ColarColuna(c);  // measures and lays out
  }
}

void TGridSheet::ExecutarComandoItem(const std::string& pID) {
  if (pID == "optAdicionar") AdicionarItemByUser();
  else if (pID == "optDeletar") RemoverItemAtual();
  else if (pID == "optCopiar") CopiarItemSelecionado();
  else if (pID == "optColar") ColarItemSelecionado();
  else if (pID == "optFiltro" && fOnAtivarFiltroExterno) fOnAtivarFiltroExterno();
  Refresh();
}

// Called at every change of selection, so the bar is touched only when its state changes (an
// item added at a time selects each one).
void TGridSheet::AtualizarBarraSetup() {
  if (!fBarraSetup) return;
  TBar& barra = *fBarraSetup;
  const bool selecionado = fItensSelecionados.Length() > 0 && Ativado();
  const bool mostra[] = {fPermiteAdicionar, fPermiteRemover, fPermiteCopiarItem, fPermiteColarItem,
                         fPermiteFiltroExterno};
  const bool ativo[] = {Ativado(), selecionado, selecionado, selecionado, Ativado()};
  // Written as plain ifs: g++ 12 with the undefined-behaviour sanitizer's shift and bounds checks
  // together miscompiles `(array[k] ? 1u : 0u) << k` over a local const bool array (every
  // element read as true), which left the bar's state wrong in the sanitized build.
  unsigned estado = 0;
  for (int k = 0; k < 5; ++k) {
    if (mostra[k]) estado |= 1u << k;
    if (ativo[k]) estado |= 1u << (k + 5);
  }
  if (estado == fEstadoBarraSetup) return;
  fEstadoBarraSetup = estado;
  barra.SetEditando(true);
  for (int k = 0; k < 5; ++k) {
    barra.OcultarFerramenta(kFerramentasItem[k], !mostra[k]);
    barra.AtivarFerramenta(kFerramentasItem[k], ativo[k]);
  }
  barra.SetEditando(false);
  if (BarraSetupExibida() != barra.Visivel()) {
    if (BarraSetupExibida()) barra.Mostrar();
    else barra.Ocultar();
  }
  TamanhoMudado();
}

void TGridSheet::PosicionarBarraItens() {
  if (!fBarraSetup) return;
  const int x = XUtil() + LarguraUtil() - fBarraSetup->Largura() - 1;
  const int y = YUtil() + static_cast<int>(Round(AlturaLinhaZero() / 2.0 - fBarraSetup->Altura() / 2.0));
  fBarraSetup->Posiciona(x, y, -1, -1);
}
