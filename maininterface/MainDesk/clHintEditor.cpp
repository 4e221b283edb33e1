/*
 * Draws the hint cards that explain the sections of the study text, from a table the constructor
 * fills once. ActivateHint turns the hint text into an entry number, sizes and places the window
 * for that entry and then waits while the card stays up. Paint reads the number back from the
 * window's caption, so the text passed on is the only link between showing and drawing. The
 * table's order is the entry numbering, which NomeHintBloco in the central area relies on. A
 * shared flag tells a waiting ActivateHint whether the window still exists.
 */
#include "maininterface/MainDesk/clHintEditor.h"

#include <charconv>

#include "optimisers/core/clCronometro.h"
#include "platform/Canvas.h"
#include "platform/Forms.h"
#include "platform/System.h"

namespace MainDesk {

using namespace platform;

namespace {

constexpr int kTempoVisivelMs = 3000;  // how long a card stays up at least

}  // namespace

THintEditor::THintEditor(TComponent* AOwner) : THintWindow(AOwner) {
  // The card draws its own frame: the window has no border.
  Border = false;
  CorBarraTituloS = RGB(208, 220, 242);
  CorBarraTituloI = RGB(255, 255, 255);
  CriarEntradas();
}

// The flag itself outlives the window: a waiting ActivateHint holds its own handle to it, so it
// can read false here after the member is gone.
THintEditor::~THintEditor() { *fVivo = false; }

THintWindow* NovoHintEditor(TComponent* AOwner) { return new THintEditor(AOwner); }

// The whole text has to be a number. "8" gives 8, while "9", "3 ", "abc", the empty text and a
// number too big for an int all give -1. The upper limit of 8 must follow the number of entries
// made in CriarEntradas, because callers use the result as an index without another test.
int THintEditor::NumeroEntrada(const std::string& pTexto) {
  int n = -1;
  const char* fim = pTexto.data() + pTexto.size();
  auto [resto, erro] = std::from_chars(pTexto.data(), fim, n);
  if (pTexto.empty() || erro != std::errc() || resto != fim || n < 0 || n > 8) return -1;
  return n;
}

// On a desktop at 0,0 of 1920 x 1080, a 300 x 200 card asked for at 1800,1000 starts at 1802,1002.
// It would end at 2102 and 1202, so it moves to left 1618 and top 878.
TRect THintEditor::PosicaoNaTela(const TRect& pRect, int pLargura, int pAltura, const TRect& pDesktop) {
  int left = pRect.Left + 2;
  int top = pRect.Top + 2;
  if (top + pAltura > pDesktop.Height()) top = pDesktop.Height() - pAltura - 2;
  if (left + pLargura > pDesktop.Width()) left = pDesktop.Width() - pLargura - 2;
  // These two tests come last so that a card larger than the desktop keeps its top left corner in
  // view: a height of 1200 on 1080 gives top -122 above, and 0 here.
  if (left < pDesktop.Left) left = pDesktop.Left;
  if (top < pDesktop.Top) top = pDesktop.Top;
  return Bounds(left, top, pLargura, pAltura);
}

void THintEditor::ActivateHint(const TRect& Rect, const std::string& AHint) {
  const int n = NumeroEntrada(AHint);
  if (n < 0) {
    // Nothing to explain: no card, and no wait.
    ReleaseHandle();
    return;
  }
  // A copy on the stack, since the member fVivo can't be read once the window has been freed
  // during the wait.
  std::shared_ptr<bool> vivo = fVivo;
  FActivating = true;
  try {
    // The reference into the table is used only for the placement, before the wait; after the wait
    // the table may be gone with the window.
    const THint& entrada = HintEditors[n];
    THintWindow::ActivateHint(PosicaoNaTela(Rect, entrada.Largura, entrada.Altura, Screen->DesktopRect()), AHint);
    // Keeps the application answering while the card stays up.
    AguardarTempo(kTempoVisivelMs);
  } catch (...) {
    // The same test as on the normal way out: an exception can also arrive after the window was
    // freed, and FActivating would then be written into freed memory.
    if (*vivo) FActivating = false;
    throw;
  }
  if (*vivo) FActivating = false;
}

// The table.

// Each text is measured on the window's own canvas as it is added.

void THintEditor::NovaEntrada(const std::string& pTitulo, const std::string& pDescricao,
                              const std::string& pEstrutura) {
  // The new entry becomes the last one, and the item, sub-item and legend calls that follow add to
  // it until the next NovaEntrada.
  HintEditors.Append(NovoCartaoDica(pTitulo, pDescricao, pEstrutura, *Canvas()));
}

// Needs an entry to add to, so a NovaEntrada call has to come first; the same holds for
// NovoSubItem and NovaLegenda.
void THintEditor::NovoItem(const std::string& pTexto, TColor pCor) {
  NovoItemCartaoDica(HintEditors.Last(), pTexto, pCor, *Canvas());
}

void THintEditor::NovoSubItem(const std::string& pTexto, TColor pCor) {
  NovoSubItemCartaoDica(HintEditors.Last(), pTexto, FonteCartaoDica(8, pCor, fsItalic), *Canvas());
}

void THintEditor::NovaLegenda(const std::string& pTexto, TColor pCor) {
  NovaLegendaCartaoDica(HintEditors.Last(), pTexto, pCor, *Canvas());
}

// The order of the NovaEntrada calls gives the numbers: 0 for the initial text, 1 disciplines, 2
// topology, 3 variables, 4 parameters, 5 constraints, 6 objectives, 7 descriptions and 8 others.
// Inserting or moving an entry shifts the ones after it, and hints would then open the wrong card.
void THintEditor::CriarEntradas() {
  HintEditors = {};

  NovaEntrada("Texto Inicial", "Comentários e informações iniciais", "Estrutura Básica");
  NovoItem("Descrição do Problema");
  // The section names stand in the order of entries 1 to 8.
  for (const char* secao : {"[Disciplinas]", "[Topologia]", "[Variáveis]", "[Parâmetros]", "[Restrições]",
                            "[Objetivos]", "[Descrições]", "[Outros]"})
    NovoItem(secao, clBlue);

  NovaEntrada("Disciplinas", "Informações sobre as disciplinas do problema", "Estrutura");
  NovoItem("Número de Disciplinas");
  NovoItem("Número de Variáveis Comuns", clGreen);
  NovoItem("Número de Acoplamentos", clGreen);
  for (const char* linha : {"Número da Disciplina A do Acoplamento 1", "Número da Variável do Acoplamento 1",
                            "Número da Disciplina B do Acoplamento 1", "Número do Parâmetro do Acoplamento 1"})
    NovoItem(linha, clGray);
  NovoItem("Utilizar Superfície de Resposta", clNavy);
  NovoSubItem("0 - Não utiliza", clNavy);
  NovoSubItem("1 - Utiliza", clNavy);
  // A legend row explains the lines drawn in its colour, so a line and its legend have to change
  // colour together. Here green marks the lines for more than one discipline, grey the coupling
  // lines and navy the response surface choice.
  NovaLegenda("Apenas se o Número de Disciplinas for maior que 1", clGreen);
  NovaLegenda("Apenas se existirem acoplamentos", clGray);
  NovaLegenda("Apenas se existirem acoplamentos ou váriaveis comuns", clNavy);

  NovaEntrada("Topologia", "Topologia do Problema", "Estrutura");
  NovoItem("Número de Variáveis");
  NovoItem("Número de Restrições");
  NovoItem("Número de Objetivos");

  NovaEntrada("Variáveis", "Descrições das Variáveis do Problema", "Estrutura");
  NovoItem("Valor Mínimo da Variável 1");
  NovoItem("Valor Máximo da Variável 1");
  NovoItem("Resolução da Variável 1", clGray);
  NovoItem("Valor Mínimo da Variável n");
  NovoItem("Valor Máximo da Variável n");
  NovoItem("Resolução da Variável n", clGray);
  NovaLegenda("Obrigatório. Porém utilizado apenas em alguns algoritmos de otimização", clGray);

  NovaEntrada("Parâmetros", "Expressões usadas para simplificar as equações do problema", "Estrutura");
  NovoItem("Número de Expressões usadas");
  NovoItem("Expressão 1", clGreen);
  NovoItem("Expressão n", clGreen);
  NovaLegenda("Apenas se o Número de Expressões for maior que 0", clGreen);

  // Constraints and objectives share their layout; objectives have no limit value.
  auto restricaoOuObjetivo = [this](const std::string& pNome, bool pComLimite) {
    // pNome is worked into the texts: "Restrição" gives "Tipo de Restrição" here and "Restrição do
    // Tipo 2: Expressão" among the data inputs below.
    NovoItem("Tipo de " + pNome);
    for (const char* tipo : {"2 - Expressões Analiticas", "3 - Análises usando ANSYS", "4 - Tabelas de Dados",
                             "5 - Planilhas do Excel", "6 - Análises usando SAP"})
      NovoSubItem(tipo);
    NovoItem("Entrada de Dados");
    for (const char* entrada : {"Tipo 2: Expressão", "Tipo 3: Arquivo de Saida do Ansys",
                                "Tipo 4: Arquivo Texto em Colunas", "Tipo 5: Célula do Arquivo Excel",
                                "Tipo 6: Arquivo de Saida do SAP"})
      NovoSubItem(pNome + " do " + entrada);
    NovoItem("Utilizar Superfície de Resposta");
    NovoSubItem("0 - Não utiliza");
    NovoSubItem("1 - Utiliza");
    NovoItem("Dependência das Variáveis", clGreen);
    // One digit per variable, in order: in "101" the first and third are used and the second is
    // not.
    for (const char* exemplo : {"Exemplos para um problema com 3 variáveis:", "100 - Somente X1 é usado",
                                "101 - Somente X1 e X3 são usados", "111 - Somente X1,X2 e X3 são usados"})
      NovoSubItem(exemplo, clGreen);
    // Objectives end here; only constraints go on to the limit value.
    if (!pComLimite) return;
    NovoItem("Valor limite");
    for (const char* limite : {"<n - Restrição deve ser menor que n", ">n - Restrição deve ser maior que n",
                               "=n - Restrição deve ser igual a n"})
      NovoSubItem(limite);
  };

  NovaEntrada("Restrições", "Restrições do Problema", "Estrutura");
  restricaoOuObjetivo("Restrição", true);
  // Black is the default colour of the lines, so this row speaks for every line of the card that
  // isn't green.
  NovaLegenda("Apenas se o Número de Restrições for maior que 0", clBlack);
  NovaLegenda("Apenas para Restrições com Superfície de Resposta", clGreen);

  NovaEntrada("Objetivos", "Objetivos do Problema", "Estrutura");
  restricaoOuObjetivo("Objetivo", false);
  NovaLegenda("Apenas para Objetivos com Superfície de Resposta", clGreen);

  NovaEntrada("Descrições", "Descrições Gerais do Problema", "Estrutura");
  NovoItem("Descrição da Variável 1");
  NovoItem("Descrição da Variável n");
  NovoItem("Descrição da Restrição 1", clGreen);
  NovoItem("Descrição da Restrição n", clGreen);
  NovoItem("Descrição do Objetivo 1");
  NovoItem("Descrição do Objetivo n");
  NovoItem("Descrição do Parâmetro 1", clBlue);
  NovoItem("Descrição da Parâmetro n", clBlue);
  NovoItem("Descrição do Problema");
  NovaLegenda("Apenas se o Número de Restrições for maior que 0", clGreen);
  NovaLegenda("Apenas se o Número de Parâmetro for maior que 0", clBlue);

  NovaEntrada("Outros", "Outras informações do Problema", "Estrutura");
  for (const char* linha : {"Número de Imagens geradas na Análise", "Arquivo com a imagem 1", "Arquivo com a imagem n"})
    NovoItem(linha, clGreen);
  for (const char* linha : {"Nome da Macro Ansys", "Nome do Arquivo Excel", "Nome da Macro SAP"}) NovoItem(linha, clBlue);
  NovaLegenda("Apenas se o problema utilizar Ansys", clGreen);
  NovaLegenda("Apenas se o problema utilizar Ansys, Excel ou SAP", clBlue);
}

// Drawing.

void THintEditor::Paint() {
  // The caption is parsed again at each painting; one that names no entry leaves the window
  // undrawn instead of indexing outside the table.
  const int n = NumeroEntrada(Caption());
  if (n < 0) return;
  PintarCartaoDica(*Canvas(), HintEditors[n], ClientWidth(), Height(), CorBarraTituloS, CorBarraTituloI);
}

}  // namespace MainDesk
