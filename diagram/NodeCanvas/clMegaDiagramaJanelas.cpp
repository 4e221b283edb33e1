// TMegaDiagrama: emptying, and the pick list of model parameters and chart outputs shown in the
// ConfirmBox window JanelaOK over a GridSheet table.
#include "diagram/NodeCanvas/clMegaDiagrama.h"
#include "optimisers/core/tpOtimizacao.h"
#include "panels/contracts/intJanelaOK.h"
#include "panels/contracts/intScrollPanel.h"
#include "platform/Bitmap.h"
#include "table/types/intGridSheet.h"

namespace NodeCanvas {

namespace {
// The pick list's resource library and what it shows.
constexpr const char* kBibliotecaIcones = "DLLs\\KnobLexicon.DLL";
// The column that the current value is looked for in (0 is the table's row-number column).
constexpr int kColunaDescricao = 2;
}  // namespace

void TMegaDiagrama::LimparConteudo() {
  JanelaProblema->DllJanelaOK->Ocultar();
  JanelaOK->DllJanelaOK->Ocultar();
  EditandoItem = false;
  Diagrama->LiberarMouse();
  Diagrama->LimparConteudo();
  Diagrama->ConfiguraAreaTotal(2400, 1600);
  JanelaPanMovimentada(1, 1);
  ControlesAdv.RemoverItems();
}

void TMegaDiagrama::BloquearInteracaoUser(bool pValor) { JanelaProblema->DllJanelaOK->BloquearInteracaoUser(pValor); }

void TMegaDiagrama::FinalizarEdicao() {
  EditandoItem = false;
  JanelaProblema->DllJanelaOK->Ocultar();
  EsvaziarEditor();
  JanelaDiagrama->DllScrollPanel->setTravado(false);
  Diagrama->LiberarMouse();
}

void TMegaDiagrama::IniciarEscolha(bool& pEditorVisivel) {
  EditandoItem = true;
  JanelaDiagrama->DllScrollPanel->setTravado(true);
  pEditorVisivel = JanelaProblema->DllJanelaOK->getVisivel();
  JanelaProblema->DllJanelaOK->Ocultar();
  EditTabela->DllGridSheet->RemoverItens();
}

void TMegaDiagrama::FinalizarEscolha(bool pEditorVisivel) {
  if (pEditorVisivel)
    JanelaProblema->DllJanelaOK->Mostrar();
  else
    FinalizarEdicao();
}

std::string TMegaDiagrama::EditarEspecial(const std::string& pID, const std::string& pValorAtual) {
  bool editorVisivel = false;
  IniciarEscolha(editorVisivel);
  std::string resultado = pValorAtual;
  try {
    if (pID == "Parametro")
      resultado = EditarParametro(pValorAtual);
    else if (pID == "nSerie")
      resultado = EditarSerie(pValorAtual);
  } catch (...) {
    FinalizarEscolha(editorVisivel);
    throw;
  }
  FinalizarEscolha(editorVisivel);
  return resultado;
}

std::string TMegaDiagrama::EditarParametro(const std::string& pValorAtual) {
  TDisciplina disciplina;
  disciplina.AdicionarDisciplina(ControlesAdv);
  TMatrizStr linhas;
  for (const TVetorStr& p : disciplina.GetParametrosModelo())
    linhas.Append(TVetorStr{p.Length() > 0 ? p[0] : "", p.Length() > 1 ? p[1] : ""});
  return Escolher(linhas, pValorAtual, "Selecionar Parâmetro", "icoVariavel", "Tipo");
}

std::string TMegaDiagrama::EditarSerie(const std::string& pValorAtual) {
  TMatrizStr linhas;
  for (const TSetupItem& item : ControlesAdv.Item)
    for (const TPropriedade& p : item.Propriedade)
      if (p.Tipo == itSaidaGrafica) linhas.Append(TVetorStr{item.ID, p.Valor.Length() > 0 ? p.Valor[0] : ""});
  return Escolher(linhas, pValorAtual, "Selecionar Série", "icoObjetivo", "Descricao");
}

std::string TMegaDiagrama::Escolher(const TMatrizStr& pLinhas, const std::string& pValorAtual,
                                    const std::string& pTitulo, const std::string& pIDIcone,
                                    const std::string& pColunaResultado) {
  TintGridSheet& tabela = *EditTabela->DllGridSheet;
  if (pLinhas.Length() > 0) tabela.AdicionarItens(pLinhas);
  // The current value's row (by its "Descricao") starts selected.
  if (!pValorAtual.empty() && pLinhas.Length() > 0) {
    const int n = tabela.ProcurarItemID(pValorAtual, kColunaDescricao);
    if (n >= 0) tabela.setSelecionado(n);
  }
  AddIcone(kBibliotecaIcones, pTitulo, pIDIcone);
  JanelaOK->DllJanelaOK->MostrarModal();
  // Cancel deselects every row: the value then stays.
  const int n = tabela.getSelecionado();
  return n >= 0 ? tabela.GetCell(n, pColunaResultado) : pValorAtual;
}

void TMegaDiagrama::AddIcone(const std::string& pDll, const std::string& pTitulo, const std::string& pIDIcone) {
  // The library is looked for quietly and kept: without it, or without the bitmap, the list
  // opens with its title alone.
  if (!hIcones) hIcones = platform::LoadLibrary(pDll);
  platform::TBitmap icone;
  const bool temIcone = hIcones && icone.LoadFromResourceName(platform::ModuleOfLibrary(hIcones), pIDIcone);
  JanelaOK->DllJanelaOK->ConfigurarTitulo(pTitulo, temIcone ? &icone : nullptr);
}

}  // namespace NodeCanvas
