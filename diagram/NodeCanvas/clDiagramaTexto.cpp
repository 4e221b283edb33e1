// The diagram's text form (what a project keeps of it) and its command verbs.
#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "diagram/NodeCanvas/clDiagrama.h"
#include "diagram/NodeCanvas/clIndiceLigacoes.h"
#include "framework/Exceptions.h"
#include "framework/TextoIdiomas.h"
#include "framework/clRegional.h"
#include "framework/unitJanelas.h"

namespace NodeCanvas {

namespace {

// The reach of a node's position and size in a text form: the drawing works them out in int
// pixels (a node's ports 15 pixels beyond its box, the canvas its width beyond the last node), and
// a position of two thousand million in a damaged project overflowed there.
constexpr int kAlcance = 1000000;

// Reads the lines of a text form one value at a time, naming the line (from 1) in every error.
// The errors are in pIdioma (1 Portuguese, 2 French, 3 English): opening a damaged project shows
// them to the user.
class TLeitorTexto {
 public:
  explicit TLeitorTexto(const TVetorStr& pTexto, int pIdioma = 3) : texto_(pTexto), idioma_(pIdioma) {}

  // The next line that is not a comment ("//" at its start).
  const std::string& Valor() {
    const std::string* linha = &Linha();
    while (linha->starts_with("//")) linha = &Linha();
    return *linha;
  }
  // The next line as it stands: a name may begin with "//".
  const std::string& Linha() {
    if (cursor_ >= texto_.Length())
      throw EConvertError(Traduzir({"linha %1: o texto termina antes do diagrama",
                                    "ligne %1 : le texte se termine avant le diagramme",
                                    "line %1: the text ends before the diagram does"},
                                   idioma_, {std::to_string(cursor_ + 1)}));
    return texto_[cursor_++];
  }
  int Inteiro() {
    const std::string& linha = Valor();
    int valor = 0;
    const char* fim = linha.data() + linha.size();
    auto [resto, erro] = std::from_chars(linha.data(), fim, valor);
    if (linha.empty() || erro != std::errc() || resto != fim)
      throw EConvertError(Traduzir({"linha %1: '%2' não é um valor inteiro válido",
                                    "ligne %1 : '%2' n'est pas une valeur entière valide",
                                    "line %1: '%2' is not a valid integer value"},
                                   idioma_, {std::to_string(cursor_), linha}));
    return valor;
  }
  // An integer of [pMinimo, pMaximo]; pOque names it in the error ("%1" is the value).
  int InteiroEntre(int pMinimo, int pMaximo, const TTextoIdiomas& pOque) {
    const int valor = Inteiro();
    if (valor < pMinimo || valor > pMaximo)
      throw EConvertError(Traduzir({"linha %1: %2 está fora de [%3, %4]", "ligne %1 : %2 est hors de [%3, %4]",
                                    "line %1: %2 is outside [%3, %4]"},
                                   idioma_,
                                   {std::to_string(cursor_), Traduzir(pOque, idioma_, {std::to_string(valor)}),
                                    std::to_string(pMinimo), std::to_string(pMaximo)}));
    return valor;
  }
  int LinhaAtual() const { return cursor_; }

 private:
  const TVetorStr& texto_;
  int idioma_;
  int cursor_ = 0;
};

const TTextoIdiomas kPosicao{"a posição %1", "la position %1", "the position %1"};
const TTextoIdiomas kLargura{"a largura %1", "la largeur %1", "the width %1"};
const TTextoIdiomas kAltura{"a altura %1", "la hauteur %1", "the height %1"};

// An integer read from element 0 of row nLinha of a verb.
int InteiroDoComando(const TMatrizStr& pComando, int nLinha) {
  if (nLinha >= pComando.Length() || pComando[nLinha].Length() == 0)
    throw EConvertError("row " + std::to_string(nLinha) + " of '" + pComando[0][0] + "' is missing");
  TVetorStr linha{pComando[nLinha][0]};
  return TLeitorTexto(linha).Inteiro();
}

// A node's position in a verb (a script's), held to the reach of a text form's positions.
int PosicaoDoComando(const TMatrizStr& pComando, int nLinha) {
  const int valor = InteiroDoComando(pComando, nLinha);
  if (valor < -kAlcance || valor > kAlcance)
    throw EConvertError("row " + std::to_string(nLinha) + " of '" + pComando[0][0] + "': the position " +
                        std::to_string(valor) + " is outside [" + std::to_string(-kAlcance) + ", " +
                        std::to_string(kAlcance) + "]");
  return valor;
}

// One more node of the unregistered tool pID, the tools in the order they first came.
void ContarAusente(std::vector<std::pair<std::string, int>>& pAusentes, const std::string& pID) {
  for (auto& [id, nos] : pAusentes)
    if (id == pID) {
      ++nos;
      return;
    }
  pAusentes.emplace_back(pID, 1);
}

}  // namespace

TVetorStr TDiagrama::FluxoToTexto() const {
  TVetorStr texto;
  texto.SetLength(2 + 7 * Dados.Controles.Length() + 4 * Dados.Ligacoes.Length());
  int i = 0;
  texto[i++] = std::to_string(Dados.Controles.Length());
  for (const TControle& c : Dados.Controles) {
    texto[i++] = std::to_string(c.x);
    texto[i++] = std::to_string(c.y);
    texto[i++] = TipoValido(c.Ferramenta) ? Dados.Tipos[c.Ferramenta].ID : std::string();
    texto[i++] = std::to_string(c.Largura);
    texto[i++] = std::to_string(c.Altura);
    texto[i++] = std::to_string(c.PosNome);
    texto[i++] = c.Nome;
  }
  texto[i++] = std::to_string(Dados.Ligacoes.Length());
  for (const TLigacao& l : Dados.Ligacoes) {
    texto[i++] = std::to_string(l.Origem);
    texto[i++] = std::to_string(l.Destino);
    texto[i++] = std::to_string(l.NoSaida);
    texto[i++] = std::to_string(l.NoEntrada);
  }
  return texto;
}

int TDiagrama::TextoToFluxo(const TVetorStr& pTexto) {
  recusadas_ = {};
  DescartarConsultas();
  SetEditando(true);
  int lidas = 0;
  std::vector<std::pair<std::string, int>> ausentes;  // the tools not registered, with their nodes
  try {
    TLeitorTexto leitor(pTexto, Idioma);
    // A negative count is damage: refused on its own line. Read as none, a count of nodes was
    // named in an error on a later link line (or gave an empty diagram when no link followed),
    // and a count of links left the links unread (a project refused the first of them as text
    // after the last link).
    auto contagem = [&](const TTextoIdiomas& pNaoValida) {
      const int n = leitor.Inteiro();
      if (n < 0)
        throw EConvertError(Traduzir(pNaoValida, Idioma, {std::to_string(leitor.LinhaAtual()), std::to_string(n)}));
      return n;
    };
    const int nControles = contagem({"linha %1: %2 não é um número de nós válido",
                                     "ligne %1 : %2 n'est pas un nombre de nœuds valide",
                                     "line %1: %2 is not a valid number of nodes"});
    // The number each node of the text gets in the diagram; -1 for a node that was skipped.
    // Reserved for no more nodes than the lines left could hold (seven lines each): a damaged
    // count of two thousand million reserved 8 GB before the first node was read, and a machine
    // that could not give it refused the project with "std::bad_alloc" instead of the line.
    std::vector<int> numeros;
    numeros.reserve(std::size_t(std::clamp(nControles, 0, (pTexto.Length() - leitor.LinhaAtual()) / 7)));
    int pulados = 0;
    for (int k = 0; k < nControles; ++k) {
      TControle c;
      c.x = leitor.InteiroEntre(-kAlcance, kAlcance, kPosicao);
      c.y = leitor.InteiroEntre(-kAlcance, kAlcance, kPosicao);
      const std::string& ferramenta = leitor.Valor();
      c.Ferramenta = ProcurarTipo(ferramenta, false);
      if (c.Ferramenta < 0) ContarAusente(ausentes, ferramenta);
      c.Largura = leitor.InteiroEntre(0, kAlcance, kLargura);
      c.Altura = leitor.InteiroEntre(0, kAlcance, kAltura);
      c.PosNome = leitor.Inteiro();
      c.Nome = leitor.Linha();
      if (c.Ferramenta < 0) {
        numeros.push_back(-1);
        ++pulados;
        continue;
      }
      // Numbers stand as in the text, less the nodes skipped before.
      numeros.push_back(k - pulados);
      InserirControle(c);
    }
    const int nLigacoes = contagem({"linha %1: %2 não é um número de ligações válido",
                                    "ligne %1 : %2 n'est pas un nombre de liaisons valide",
                                    "line %1: %2 is not a valid number of links"});
    for (int k = 0; k < nLigacoes; ++k) {
      int pontas[2];
      for (int& ponta : pontas) {
        ponta = leitor.Inteiro();
        if (ponta < 0 || ponta >= nControles)
          throw EConvertError(Traduzir({"linha %1: uma ligação ao nó %2 de um texto de %3 nós",
                                        "ligne %1 : une liaison vers le nœud %2 d'un texte de %3 nœuds",
                                        "line %1: a link to node %2 of a text of %3 nodes"},
                                       Idioma,
                                       {std::to_string(leitor.LinhaAtual()), std::to_string(ponta),
                                        std::to_string(nControles)}));
      }
      int saida = leitor.Inteiro();
      int entrada = leitor.Inteiro();
      int origem = numeros[std::size_t(pontas[0])];
      int destino = numeros[std::size_t(pontas[1])];
      if (origem < 0 || destino < 0) continue;
      const int antes = Dados.Ligacoes.Length();
      AdicionarLigacao(origem, destino, saida, entrada);
      // A second copy of a link kept loses nothing; any other link refused is lost to the diagram.
      if (Dados.Ligacoes.Length() == antes && !IndiceLigacoes().Existe(origem, destino, saida, entrada)) {
        TLigacao recusada;
        recusada.Origem = origem;
        recusada.Destino = destino;
        recusada.NoSaida = saida;
        recusada.NoEntrada = entrada;
        recusadas_.Append(std::move(recusada));
      }
    }
    lidas = leitor.LinhaAtual();
  } catch (...) {
    indice_.reset();
    DescartarConsultas();
    SetEditando(false);
    throw;
  }
  SetEditando(false);
  AvisarFerramentasAusentes(ausentes);
  return lidas;
}

// The nodes whose tools are not registered (a tool library missing from the program folder) are
// told once, each tool by its ID and its number of nodes: the diagram is shown without them, and
// the next save would lose them without a word.
void TDiagrama::AvisarFerramentasAusentes(const std::vector<std::pair<std::string, int>>& pAusentes) const {
  if (pAusentes.empty()) return;
  std::string nomes;
  for (const auto& [id, nos] : pAusentes)
    nomes += (nomes.empty() ? "" : ", ") +
             Traduzir(nos == 1 ? TTextoIdiomas{"%1 (1 nó)", "%1 (1 nœud)", "%1 (1 node)"}
                               : TTextoIdiomas{"%1 (%2 nós)", "%1 (%2 nœuds)", "%1 (%2 nodes)"},
                      Idioma, {id, IntToTexto(nos)});
  Alertar(Traduzir({"O fluxograma lido tem nós de ferramentas que não estão instaladas: %1. O fluxograma é "
                    "mostrado sem esses nós, as suas ligações e as suas propriedades, e o projeto salvo não os "
                    "terá mais.",
                    "L'organigramme lu a des nœuds d'outils qui ne sont pas installés : %1. L'organigramme est "
                    "affiché sans ces nœuds, leurs liaisons et leurs propriétés, et le projet enregistré ne les "
                    "aura plus.",
                    "The flowchart read has nodes of tools that are not installed: %1. The flowchart is shown "
                    "without these nodes, their links and their properties, and the saved project will no "
                    "longer have them."},
                   Idioma, {nomes}),
          Traduzir({"Ferramentas não instaladas", "Outils non installés", "Tools not installed"}, Idioma));
}

void TDiagrama::ProcessaComando(const TMatrizStr& pComando) {
  if (pComando.Length() == 0 || pComando[0].Length() == 0) return;
  const std::string& verbo = pComando[0][0];
  if (verbo == "AdicionarControle") {
    if (pComando.Length() < 2 || pComando[1].Length() == 0)
      throw EConvertError("row 1 of 'AdicionarControle' is missing");
    std::string id = pComando[1][0];
    int x = PosicaoDoComando(pComando, 2);
    int y = PosicaoDoComando(pComando, 3);
    AdicionarControle(id, x, y);
  } else if (verbo == "AdicionarLigacao") {
    int origem = InteiroDoComando(pComando, 1);
    int destino = InteiroDoComando(pComando, 2);
    int saida = InteiroDoComando(pComando, 3);
    int entrada = InteiroDoComando(pComando, 4);
    AdicionarLigacao(origem, destino, saida, entrada);
  } else if (verbo == "DesmarcarTodosItens") {
    DesmarcarTodosItens();
  }
}

}  // namespace NodeCanvas
