// TMegaDiagrama: the property store (by node index and by occurrence), the property verbs, the
// text form, undo snapshots and the store's look-ups for the flowchart.
#include <climits>

#include "diagram/NodeCanvas/clMegaDiagrama.h"
#include "framework/Exceptions.h"
#include "framework/NumeroSalvo.h"
#include "framework/TextoIdiomas.h"
#include "framework/Utf8.h"
#include "framework/clRegional.h"
#include "framework/tpSetupLinhas.h"
#include "framework/unitJanelas.h"

namespace NodeCanvas {

namespace {

// The line between the diagram's own text and the property store.
constexpr const char* kMarcaPropriedades = "<<Propriedades>>";

// Element n of a vector; empty when it has fewer elements.
std::string Elemento(const TVetorStr& v, int n) { return n >= 0 && n < v.Length() ? v[n] : std::string(); }

}  // namespace

// By node index.

std::string TMegaDiagrama::GetID(int nItem) const { return ItemValido(nItem) ? ControlesAdv.Item[nItem].ID : ""; }

TSetupItem TMegaDiagrama::GetItem(int nItem) const {
  TSetupItem copia;
  if (ItemValido(nItem)) CopiarSetupItem(copia, ControlesAdv.Item[nItem]);
  return copia;
}

int TMegaDiagrama::GetNumPropriedadesItem(int nItem) const {
  return ItemValido(nItem) ? ControlesAdv.Item[nItem].Propriedade.Length() : 0;
}

TVetorStr TMegaDiagrama::GetPropriedade(int nItem, int nPropriedade) const {
  return ItemValido(nItem) ? ControlesAdv.Item[nItem].GetPropriedadeValor(nPropriedade) : TVetorStr();
}

std::string TMegaDiagrama::GetValorItem(int nItem, const std::string& pIDPropriedade) const {
  return ItemValido(nItem) ? ControlesAdv.Item[nItem].GetPropriedadeValorItem(pIDPropriedade, 0) : "";
}

std::string TMegaDiagrama::ValorSilencioso(int nItem, const std::string& pIDPropriedade) const {
  if (!ItemValido(nItem)) return "";
  const TPropriedade* p = ControlesAdv.Item[nItem].Procurar(pIDPropriedade);
  return p ? Elemento(p->Valor, 0) : "";
}

std::string TMegaDiagrama::GetValorItemPorNumero(int nItem, int nPropriedade) const {
  return ItemValido(nItem) ? ControlesAdv.Item[nItem].GetPropriedadeValorItem(nPropriedade, 0) : "";
}

std::string TMegaDiagrama::GetIDItemPorNumero(int nItem, int nPropriedade) const {
  return ItemValido(nItem) ? ControlesAdv.Item[nItem].GetPropriedadeID(nPropriedade) : "";
}

TInfoTipo TMegaDiagrama::GetTipoItemPorNumero(int nItem, int nPropriedade) const {
  return ItemValido(nItem) ? ControlesAdv.Item[nItem].GetPropriedadeTipo(nPropriedade) : itError;
}

void TMegaDiagrama::SetPropriedade(int nItem, int nPropriedade, const TVetorStr& pValor) {
  if (ItemValido(nItem)) ControlesAdv.Item[nItem].SetPropriedadeValor(nPropriedade, pValor);
}

void TMegaDiagrama::SetValorItem(int nItem, const std::string& pIDPropriedade, const std::string& pValor) {
  if (ItemValido(nItem)) ControlesAdv.Item[nItem].SetPropriedadeValorItem(pIDPropriedade, pValor, 0);
}

void TMegaDiagrama::SetValorItemPorNumero(int nItem, int nPropriedade, const std::string& pValor) {
  if (ItemValido(nItem)) ControlesAdv.Item[nItem].SetPropriedadeValorItem(nPropriedade, pValor, 0);
}

TSetupGlobal TMegaDiagrama::GetDadosControles() const {
  TSetupGlobal copia;
  CopiarSetupGlobal(copia, ControlesAdv);
  return copia;
}

// By occurrence.

int TMegaDiagrama::ItemPorOcorrencia(const std::string& pID, int nItem) const {
  if (nItem < 1) return -1;
  int contagem = 0;
  for (int i = 0; i < ControlesAdv.Item.Length(); ++i)
    if (ControlesAdv.Item[i].ID == pID && ++contagem == nItem) return i;
  return -1;
}

int TMegaDiagrama::GetNumPropriedades(const std::string& pID, int nItem) const {
  return GetNumPropriedadesItem(ItemPorOcorrencia(pID, nItem));
}

std::string TMegaDiagrama::GetValor(const std::string& pID, int nItem, const std::string& pIDPropriedade) const {
  return GetValorItem(ItemPorOcorrencia(pID, nItem), pIDPropriedade);
}

std::string TMegaDiagrama::GetValorPorNumero(const std::string& pID, int nItem, int nPropriedade) const {
  return GetValorItemPorNumero(ItemPorOcorrencia(pID, nItem), nPropriedade);
}

void TMegaDiagrama::SetPropriedade(const std::string& pID, int nItem, const std::string& pIDPropriedade,
                                   const TVetorStr& pValor) {
  const int n = ItemPorOcorrencia(pID, nItem);
  if (ItemValido(n)) ControlesAdv.Item[n].SetPropriedadeValor(pIDPropriedade, pValor);
}

void TMegaDiagrama::SetValor(const std::string& pID, int nItem, const std::string& pIDPropriedade,
                             const std::string& pValor) {
  SetValorItem(ItemPorOcorrencia(pID, nItem), pIDPropriedade, pValor);
}

void TMegaDiagrama::SetValorPorNumero(const std::string& pID, int nItem, int nPropriedade, const std::string& pValor) {
  SetValorItemPorNumero(ItemPorOcorrencia(pID, nItem), nPropriedade, pValor);
}

// Verbs.

TVetorStr TMegaDiagrama::ProcessaComando(const TMatrizStr& pComando) {
  Diagrama->ProcessaComando(pComando);
  ExecutarVerboPropriedade(pComando);
  return TVetorStr();
}

void TMegaDiagrama::ExecutarVerboPropriedade(const TMatrizStr& pComando) {
  // Every row that the verb's table lists must be there; only element 0 of the address rows is
  // read, the value row is taken whole.
  auto linha = [&](int n) { return n < pComando.Length() ? pComando[n] : TVetorStr(); };
  const std::string verbo = Elemento(linha(0), 0);
  if (verbo == "EditarPropriedade" && pComando.Length() >= 4) {
    const int n = TextoToInt(Elemento(linha(1), 0));
    const std::string id = Elemento(linha(2), 0);
    // A node outside the store, or one without the property, is left alone without a box.
    if (ItemValido(n) && ControlesAdv.Item[n].Procurar(id)) ControlesAdv.Item[n].SetPropriedadeValor(id, linha(3));
  } else if (verbo == "EditarPropriedadeByID" && pComando.Length() >= 5) {
    const int n = ItemPorOcorrencia(Elemento(linha(1), 0), TextoToInt(Elemento(linha(2), 0)));
    const std::string id = Elemento(linha(3), 0);
    if (ItemValido(n) && ControlesAdv.Item[n].Procurar(id)) ControlesAdv.Item[n].SetPropriedadeValor(id, linha(4));
  } else if (verbo == "EditarPropriedadeByIndex" && pComando.Length() >= 4) {
    SetPropriedade(TextoToInt(Elemento(linha(1), 0)), TextoToInt(Elemento(linha(2), 0)), linha(3));
  }
}

// Text form.

TVetorStr TMegaDiagrama::FluxoToTexto() const {
  TVetorStr texto = Diagrama->FluxoToTexto();
  AdicionarStrToVetorStr(texto, kMarcaPropriedades);
  const TVetorStr store = ControlesAdv.ExportToVetorStr();
  for (const std::string& linha : store) AdicionarStrToVetorStr(texto, linha);
  return texto;
}

namespace {

// The diagram's counts of nodes and links say where its lines end: the properties' marker (or the
// end of the text) follows the last link, comments and blank lines aside (a project edited by hand
// may have them, and they hold nothing). Another line there is one of a node or link that the
// counts leave out (a count one short, or an edited line), which the read would drop without a
// word and the next save would lose.
bool LinhaSemDados(const std::string& pLinha) {
  return pLinha.starts_with("//") || pLinha.find_first_not_of(" \t") == std::string::npos;
}

void ConferirFimDiagrama(const TVetorStr& pTexto, int pLidas, int pIdioma) {
  int i = pLidas;
  while (i < pTexto.Length() && LinhaSemDados(pTexto[i])) ++i;
  if (i < pTexto.Length() && pTexto[i] != kMarcaPropriedades)
    throw EConvertError(Traduzir({"linha %1: '%2' segue a última ligação, onde as propriedades deveriam começar (as "
                                  "contagens de nós e de ligações do diagrama não conferem com as suas linhas)",
                                  "ligne %1 : '%2' suit la dernière liaison, là où les propriétés devraient commencer "
                                  "(les nombres de nœuds et de liaisons du diagramme ne correspondent pas à ses lignes)",
                                  "line %1: '%2' follows the last link, where the properties should begin (the "
                                  "diagram's counts of nodes and links do not match its lines)"},
                                 pIdioma, {std::to_string(i + 1), PrimeirosCaracteres(pTexto[i], 60)}));
}

// The lines after the properties' marker as the settings reader asks for them. It keeps the line
// asked for last: the reader refuses a count line that is no whole number as soon as it has it,
// so a refusal is of that line.
class TLinhasPropriedades : public TFonteLinhas {
 public:
  TLinhasPropriedades(const TVetorStr& pTexto, int pMarca) : texto_(pTexto), inicio_(pMarca + 1) {}
  int Total() const override { return texto_.Length() - inicio_; }
  std::string_view Linha(int i) override {
    ultima_ = inicio_ + i;
    return texto_[ultima_];
  }
  // The line of the text (from 0) asked for last; -1 before any.
  int Ultima() const { return ultima_; }

 private:
  const TVetorStr& texto_;
  int inicio_;
  int ultima_ = -1;
};

}  // namespace

void TMegaDiagrama::TextoToFluxo(const TVetorStr& pTexto) {
  const int nPrimeiro = ControlesAdv.Item.Length();
  fLendoTexto = true;
  try {
    ConferirFimDiagrama(pTexto, Diagrama->TextoToFluxo(pTexto), Idioma);
  } catch (...) {
    fLendoTexto = false;
    PreencherComPadroes(nPrimeiro);
    throw;
  }
  fLendoTexto = false;
  LerPropriedades(pTexto, nPrimeiro);
  Diagrama->Repintar();
  AvisarLigacoesRecusadas();
}

// A node as the boxes about a text read name it: by its label, by its tool when it has none.
std::string TMegaDiagrama::NomeDoNo(int nItem) const {
  std::string nome = ValorSilencioso(nItem, "Descricao");
  return nome.empty() ? GetID(nItem) : nome;
}

// The links of the text that the rules refused are told once, each by its nodes' labels and its
// ports: the diagram is shown without them, and the next save would lose them without a word.
void TMegaDiagrama::AvisarLigacoesRecusadas() const {
  const TVetorLigacao& recusadas = Diagrama->LigacoesRecusadas();
  if (recusadas.Empty()) return;
  auto no = [&](int n) { return "\"" + NomeDoNo(n) + "\""; };
  const TTextoIdiomas ligacao = {"de %1 (porta %2) para %3 (porta %4)", "de %1 (port %2) vers %3 (port %4)",
                                 "from %1 (port %2) to %3 (port %4)"};
  std::string nomes;
  for (const TLigacao& l : recusadas)
    nomes += (nomes.empty() ? "" : "; ") + Traduzir(ligacao, Idioma,
                                                   {no(l.Origem), IntToTexto(l.NoSaida), no(l.Destino),
                                                    IntToTexto(l.NoEntrada)});
  const TTextoIdiomas uma = {
      "O fluxograma lido do projeto tem uma ligação que as regras das ferramentas não permitem: %1. O "
      "fluxograma é mostrado sem ela, e o projeto salvo não a terá mais.",
      "L'organigramme lu dans le projet a une liaison que les règles des outils n'autorisent pas : %1. "
      "L'organigramme est affiché sans elle, et le projet enregistré ne l'aura plus.",
      "The flowchart read from the project has a link that the tools' rules do not allow: %1. The flowchart "
      "is shown without it, and the saved project will no longer have it."};
  const TTextoIdiomas varias = {
      "O fluxograma lido do projeto tem ligações que as regras das ferramentas não permitem: %1. O "
      "fluxograma é mostrado sem elas, e o projeto salvo não as terá mais.",
      "L'organigramme lu dans le projet a des liaisons que les règles des outils n'autorisent pas : %1. "
      "L'organigramme est affiché sans elles, et le projet enregistré ne les aura plus.",
      "The flowchart read from the project has links that the tools' rules do not allow: %1. The flowchart "
      "is shown without them, and the saved project will no longer have them."};
  Alertar(Traduzir(recusadas.Length() == 1 ? uma : varias, Idioma, {nomes}),
          Traduzir({"Ligações descartadas", "Liaisons écartées", "Links dropped"}, Idioma));
}

// The nodes from nPrimeiro on whose settings were not read take their tools' templates.
void TMegaDiagrama::PreencherComPadroes(int nPrimeiro) {
  for (int n = nPrimeiro; n < ControlesAdv.Item.Length(); ++n)
    ControlesAdv.Item[n] = ItemPadrao(ControlesAdv.Item[n].ID, false, false);
}

void TMegaDiagrama::LerPropriedades(const TVetorStr& pTexto, int nPrimeiro) {
  int marca = -1;
  for (int i = 0; i < pTexto.Length() && marca < 0; ++i)
    if (pTexto[i] == kMarcaPropriedades) marca = i;
  const int novos = ControlesAdv.Item.Length() - nPrimeiro;
  TSetupGlobal lido;
  TExtensaoSetup extensao;
  if (marca >= 0) {
    TLinhasPropriedades linhas(pTexto, marca);
    try {
      extensao = ImportarSetupDeLinhas(lido, linhas);
    } catch (const EConvertError&) {
      // A count that is no whole number ends the read, as a line of the diagram that is none does:
      // the nodes read keep their tools' templates, and the reason names the line in the diagram's
      // language. The nodes were left without settings, so every later look at one of them warned
      // that a setting was not found.
      PreencherComPadroes(nPrimeiro);
      const int i = linhas.Ultima();
      const std::string lida = i < 0 ? std::string() : PrimeirosCaracteres(pTexto[i], 60);
      throw EConvertError(Traduzir({"linha %1: '%2' não é um valor inteiro válido",
                                    "ligne %1 : '%2' n'est pas une valeur entière valide",
                                    "line %1: '%2' is not a valid integer value"},
                                   Idioma, {std::to_string(i + 1), lida}));
    }
  }
  // The reader skips a node of a tool that is not registered; its item goes with it. The items
  // read are this function's own, so they are moved into the store rather than copied.
  TVetorSetupItem itens;
  int inacabado = -1;  // among itens, the one the end of the text cut short
  for (int k = 0; k < lido.Item.Length(); ++k)
    if (Diagrama->ProcurarTipo(lido.Item[k].ID, false) >= 0) {
      if (extensao.inacabado >= 0 && k == lido.Item.Length() - 1) inacabado = itens.Length();
      itens.Append(std::move(lido.Item[k]));
    }
  bool alinhados = marca >= 0 && itens.Length() == novos;
  for (int k = 0; alinhados && k < novos; ++k) alinhados = itens[k].ID == ControlesAdv.Item[nPrimeiro + k].ID;
  if (!alinhados) {
    PreencherComPadroes(nPrimeiro);
    if (novos > 0 || itens.Length() > 0)
      Alertar(Traduzir({"As propriedades lidas não correspondem aos itens do fluxograma; os itens ficam com os "
                        "valores padrão.",
                        "Les propriétés lues ne correspondent pas aux éléments de l'organigramme ; les éléments "
                        "gardent les valeurs par défaut.",
                        "The properties read do not match the flowchart's items; the items keep their default "
                        "values."},
                       Idioma),
              Traduzir({"Fluxograma", "Organigramme", "Flowchart"}, Idioma));
    return;
  }
  for (int k = 0; k < novos; ++k) ControlesAdv.Item[nPrimeiro + k] = std::move(itens[k]);
  if (inacabado >= 0) AvisarPropriedadesIncompletas(nPrimeiro + inacabado);
}

// The text ended inside a node's settings (a brace line missing or left over leaves a block open
// to the end, and the lines after it are read as that block): the node keeps what was read, which
// may lack settings or hold them moved into another, and the next save writes it so. Told once,
// by the node's label.
void TMegaDiagrama::AvisarPropriedadesIncompletas(int nItem) const {
  const std::string nome = NomeDoNo(nItem);
  const TTextoIdiomas texto = {
      "As propriedades de \"%1\" lidas do projeto estão incompletas: o texto termina antes de fechá-las (o "
      "arquivo pode estar cortado, ou falta ou sobra uma linha com uma chave). O item fica com o que foi lido, "
      "e o projeto salvo terá só isso.",
      "Les propriétés de « %1 » lues dans le projet sont incomplètes : le texte se termine avant de les fermer "
      "(le fichier est peut-être coupé, ou une ligne d'accolade manque ou est en trop). L'élément garde ce qui "
      "a été lu, et le projet enregistré n'aura que cela.",
      "The properties of \"%1\" read from the project are incomplete: the text ends before they are closed (the "
      "file may be cut short, or a brace line is missing or left over). The item keeps what was read, and the "
      "saved project will have only that."};
  Alertar(Traduzir(texto, Idioma, {nome}),
          Traduzir({"Propriedades incompletas", "Propriétés incomplètes", "Incomplete properties"}, Idioma));
}

// Undo.

THistoricoAcao TMegaDiagrama::GetHistoricoAcao() const {
  THistoricoAcao h;
  CopiarSetupGlobal(h.ControlesAdv, ControlesAdv);
  h.Controles = Diagrama->GetControles();
  h.Ligacoes = Diagrama->GetLigacoes();
  return h;
}

void TMegaDiagrama::SetHistoricoAcao(const THistoricoAcao& pHistoricoAcao) {
  // The store is replaced (an undo or a redo): a node editor open now edits a node the store no
  // longer holds, and its close must keep nothing. Kept, it wrote the old node's settings over
  // whichever node the replaced store has under that number, a node of another tool then
  // carrying settings that are not its own (every later look for one of its own warned).
  if (EditandoItem) nItemEditado = -1;
  CopiarSetupGlobal(ControlesAdv, pHistoricoAcao.ControlesAdv);
  Diagrama->SetHistoricoAcao(pHistoricoAcao);
}

// Other.

bool TMegaDiagrama::StringNoVetor(int nItem, const TVetorStr& pVetorString) const {
  if (nItem < 0 || nItem >= Diagrama->Dados.Controles.Length()) return false;
  const int nTipo = Diagrama->Dados.Controles[nItem].Ferramenta;
  if (nTipo < 0 || nTipo >= Diagrama->Dados.Tipos.Length()) return false;
  const TTipo& tipo = Diagrama->Dados.Tipos[nTipo];
  for (const std::string& s : pVetorString)
    if (tipo.ID == s || tipo.Grupo == s) return true;
  return false;
}

bool TMegaDiagrama::StringNoVetor(int nItem, std::initializer_list<const char*> pNomes) const {
  TVetorStr nomes;
  for (const char* n : pNomes) AdicionarStrToVetorStr(nomes, n);
  return StringNoVetor(nItem, nomes);
}

void TMegaDiagrama::JanelaPanMovimentada(int pPanX, int pPanY) {
  Diagrama->SetDeslocamentoVertical(pPanY);
  Diagrama->SetDeslocamentoHorizontal(pPanX);
}

bool TMegaDiagrama::EntradaCondicionadaSatisfeita(int nPropriedade) const {
  if (!ItemValido(nItemEditado)) return false;
  const TSetupItem& item = ControlesAdv.Item[nItemEditado];
  const TVetorStr opcoes = item.GetPropriedadeOpcoes(nPropriedade);
  const TPropriedade* condicao = item.Procurar(Elemento(opcoes, 0));
  return opcoes.Length() >= 2 && condicao && Elemento(condicao->Valor, 0) == opcoes[1];
}

void TMegaDiagrama::AtualizarSetupGrafico(const std::string&, const std::string& pIDGrafico,
                                          const std::string& pIDPropriedade, const TVetorStr& pDados) {
  const std::string cauda = pIDGrafico.empty() ? std::string() : pIDGrafico.substr(1);
  const std::optional<int> n = TextoToIntNoIntervalo(cauda, 0, INT_MAX - 1);
  if (!n) return;
  // The (n+1)-th item whose "Grupo" is "Grafico"; an item without "Grupo" is no chart, quietly.
  int contagem = 0;
  for (int i = 0; i < ControlesAdv.Item.Length(); ++i)
    if (ValorSilencioso(i, "Grupo") == "Grafico" && ++contagem == *n + 1) {
      ControlesAdv.Item[i].SetPropriedadeValor(pIDPropriedade, pDados);
      return;
    }
}

void TMegaDiagrama::ListarArquivosExternos(TVetorStr& Arquivos, TVetorStr& IDs) const {
  Arquivos = TVetorStr();
  IDs = TVetorStr();
  // The main interface asks after every model change; a palette without a file tool simply has
  // no external files, which is no programming error worth a warning box.
  if (Diagrama->ProcurarTipo("Arquivo", false) < 0) return;
  const int total = Diagrama->ContaControleTipo("Arquivo");
  for (int k = 1; k <= total; ++k) {
    AdicionarStrToVetorStr(Arquivos, GetValor("Arquivo", k, "Arquivo"));
    AdicionarStrToVetorStr(IDs, GetValor("Arquivo", k, "ArquivoID"));
  }
}

}  // namespace NodeCanvas
