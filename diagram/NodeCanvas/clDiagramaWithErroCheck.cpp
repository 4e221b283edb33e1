#include "diagram/NodeCanvas/clDiagramaWithErroCheck.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/RttiRegistro.h"
#include "framework/TextoIdiomas.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"

namespace NodeCanvas {

namespace {

// Levels are assigned in passes 1 to 49; a node still without one after that keeps -1.
constexpr int kNivelLimite = 50;

// The letter of a linked node's key, from its type ID or group; the last match wins.
struct TLetra {
  const char* nome;
  const char* letra;
};
constexpr TLetra kLetras[] = {{"VariavelComum", "X"},
                              {"VariavelRelativa", "V"},
                              {"Parametro", "K"},
                              {"AtributoPassagem", "Y"},
                              {"AtributoMonitorado", "M"}};

// Keys that are the same once their captions (the linked node's name, between the first "(" and
// the last ")") are trimmed as the settings text trims a value line. A project keeps the name on a
// line of its own, which the open trims, and the solver's lines with the name inside their keys,
// which it keeps as they are: a name with a blank at either end came back without it, and its
// lines no longer matched. This gives a key "start (name)" with its name trimmed, into
// pSemBrancos, and false for a text of no such form (no '(', or no ')' at the end); two keys of
// that form are the same but for those blanks when these texts are equal, since the start holds
// no '('.
bool ChaveSemBrancosNoNome(std::string_view chave, std::string& pSemBrancos) {
  const std::size_t abre = chave.find('(');
  if (abre == std::string_view::npos || chave.size() < abre + 2 || chave.back() != ')') return false;
  pSemBrancos.assign(chave.substr(0, abre + 1));
  pSemBrancos.append(TrimVista(chave.substr(abre + 1, chave.size() - abre - 2)));
  pSemBrancos.push_back(')');
  return true;
}

}  // namespace

TClass TDiagramaWithErroCheck::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TDiagramaWithErroCheck, TMegaDiagrama>("NodeCanvas.TDiagramaWithErroCheck").Montar();
  return &info;
}

// The links of the diagram by node, and the node sets that AtualizarEntradas asks about, read
// once per update so that each question is a look-up.
class TDiagramaWithErroCheck::TMapa {
 public:
  explicit TMapa(const TDiagramaWithErroCheck& d) : d_(d), ligacoes_(d.Diagrama->Dados.Ligacoes) {
    const int n = d.Diagrama->Dados.Controles.Length();
    entradas_.resize(std::size_t(n));
    saidas_.resize(std::size_t(n));
    for (int k = 0; k < ligacoes_.Length(); ++k) {
      const TLigacao& l = ligacoes_[k];
      if (l.Origem < 0 || l.Origem >= n || l.Destino < 0 || l.Destino >= n) continue;
      saidas_[std::size_t(l.Origem)].push_back(k);
      entradas_[std::size_t(l.Destino)].push_back(k);
    }
  }
  int Nos() const { return int(entradas_.size()); }
  const std::vector<int>& Entradas(int n) const { return entradas_[std::size_t(n)]; }
  const std::vector<int>& Saidas(int n) const { return saidas_[std::size_t(n)]; }
  const TLigacao& Ligacao(int k) const { return ligacoes_[k]; }
  // Which nodes are of a type or group of the list.
  std::vector<char> Membros(std::initializer_list<const char*> pLista) const {
    std::vector<char> r(entradas_.size());
    for (int j = 0; j < Nos(); ++j) r[std::size_t(j)] = d_.StringNoVetor(j, pLista);
    return r;
  }
  // The occurrence number (from 1) of each node within the type or group (by type ID when
  // pPorGrupo is false); 0 for a node outside it.
  std::vector<int> Ocorrencias(const std::string& pNome, bool pPorGrupo) const {
    std::vector<int> r(entradas_.size());
    int contagem = 0;
    for (int j = 0; j < Nos(); ++j) {
      const TTipo* t = d_.TipoDoNo(j);
      if (t && (pPorGrupo ? t->Grupo : t->ID) == pNome) r[std::size_t(j)] = ++contagem;
    }
    return r;
  }

 private:
  const TDiagramaWithErroCheck& d_;
  TVetorLigacao ligacoes_;
  std::vector<std::vector<int>> entradas_, saidas_;
};

const TTipo* TDiagramaWithErroCheck::TipoDoNo(int n) const {
  if (n < 0 || n >= Diagrama->Dados.Controles.Length()) return nullptr;
  const int t = Diagrama->Dados.Controles[n].Ferramenta;
  return t >= 0 && t < Diagrama->Dados.Tipos.Length() ? &Diagrama->Dados.Tipos[t] : nullptr;
}

// Checks, answered by the node's tool library.

TVetorStr TDiagramaWithErroCheck::VerificarItemEspecial(int nItem, const TSetupGlobal& pDados) const {
  return TiposAdvWithDll->VerificarItemEspecial(GetID(nItem), nItem, pDados);
}

TVetorStr TDiagramaWithErroCheck::VerificarPropriedadeEspecial(int nItem, int nPropriedade,
                                                               const TSetupGlobal& pDados) const {
  try {
    return TiposAdvWithDll->VerificarPropriedadeEspecial(GetID(nItem), nItem, nPropriedade, pDados);
  } catch (const EConvertError& erro) {
    // The tool reads the setting's records to check it: one it cannot read (a damaged project)
    // refuses the open as before, its reason in the diagram's language, naming the node and the value.
    throw EConvertError(MotivoValorIlegivel(
        {"as propriedades de \"%1\" estão danificadas: o valor '%2' não pôde ser lido",
         "les propriétés de « %1 » sont endommagées : la valeur '%2' n'a pas pu être lue",
         "the properties of \"%1\" are damaged: the value '%2' could not be read"},
        {"as propriedades de \"%1\" estão danificadas e não puderam ser lidas",
         "les propriétés de « %1 » sont endommagées et n'ont pas pu être lues",
         "the properties of \"%1\" are damaged and could not be read"},
        NomeDoNo(nItem), erro.what(), Idioma));
  }
}

TVetorStr TDiagramaWithErroCheck::AutoCorrigirParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  TVetorStr r = TiposAdvWithDll->AutoCorrigirParametro(GetID(nItem), nItem, nPropriedade, pDados);
  // No correction (no library, or nothing to correct) must not empty the value.
  if (r.Length() > 0) SetPropriedade(nItem, nPropriedade, r);
  return r;
}

bool TDiagramaWithErroCheck::IgnorarChecagemParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) const {
  return TiposAdvWithDll->IgnorarChecagemParametro(GetID(nItem), nItem, nPropriedade, pDados);
}

// AtualizarEntradas.

void TDiagramaWithErroCheck::AtualizarEntradas() {
  const TMapa mapa(*this);
  AtualizarNiveis(mapa, {"Solver", "Atributo"});
  AtualizarNiveis(mapa, {"Variavel"});
  const std::vector<int> ocorrenciaTipo = OcorrenciasPorTipo();
  for (int j = 0; j < mapa.Nos(); ++j) {
    const TTipo* t = TipoDoNo(j);
    if (!t || t->Grupo != "Solver") continue;
    AtualizarLigacoesSolver(mapa, ocorrenciaTipo, j, true);
    AtualizarLigacoesSolver(mapa, ocorrenciaTipo, j, false);
  }
  AtualizarNumeracao(mapa, "VariavelRelativa", "NumeroVariavel", "Variavel", true);
  AtualizarNumeracao(mapa, "Objetivo", "NumeroAtributo", "AtributoPassagem", false);
  AtualizarNumeracao(mapa, "Restricao", "NumeroAtributo", "AtributoPassagem", false);
  AtualizarNumeracao(mapa, "AtributoPassagem", "NumeroSolver", "Solver", true);
  AtualizarNumeracao(mapa, "AtributoMonitorado", "NumeroSolver", "Solver", true);
  const std::vector<int> acelerador = mapa.Ocorrencias("Acelerador", true);
  for (int j = 0; j < mapa.Nos(); ++j) {
    const TTipo* t = TipoDoNo(j);
    if (t && t->Grupo == "Solver") SetValorItem(j, "NumeroAcelerador", IntToTexto(PrimeiraOrigem(mapa, acelerador, j)));
  }
}

void TDiagramaWithErroCheck::AtualizarNiveis(const TMapa& pMapa, std::initializer_list<const char*> pLista) {
  const std::vector<char> membro = pMapa.Membros(pLista);
  std::vector<int> nivel(membro.size(), -1);
  bool pendente = std::find(membro.begin(), membro.end(), 1) != membro.end();
  for (int k = 1; pendente && k < kNivelLimite; ++k) {
    pendente = false;
    for (int j = 0; j < pMapa.Nos(); ++j) {
      if (!membro[std::size_t(j)] || nivel[std::size_t(j)] != -1) continue;
      // Waits while a predecessor of the list has no level yet or got one in this pass or later.
      const bool livre = std::none_of(pMapa.Entradas(j).begin(), pMapa.Entradas(j).end(), [&](int l) {
        const std::size_t o = std::size_t(pMapa.Ligacao(l).Origem);
        return membro[o] && (nivel[o] == -1 || nivel[o] >= k);
      });
      if (livre)
        nivel[std::size_t(j)] = k;
      else
        pendente = true;
    }
  }
  for (int j = 0; j < pMapa.Nos(); ++j) {
    if (!membro[std::size_t(j)]) continue;
    // A node whose type carries no level is left alone.
    TSetupItem& item = ControlesAdv.Item[j];
    if (item.ProcurarTipo(itNivel)) item.SetPropriedadeValorByTipo(itNivel, TVetorStr{IntToTexto(nivel[std::size_t(j)])});
  }
}

std::vector<int> TDiagramaWithErroCheck::OcorrenciasPorTipo() const {
  const TVetorControle& nos = Diagrama->Dados.Controles;
  std::vector<int> contagem(std::size_t(Diagrama->Dados.Tipos.Length()) + 1, 0);
  std::vector<int> r(std::size_t(nos.Length()), 0);
  for (int j = 0; j < nos.Length(); ++j)
    if (TipoDoNo(j)) r[std::size_t(j)] = ++contagem[std::size_t(nos[j].Ferramenta)];
  return r;
}

std::string TDiagramaWithErroCheck::ChaveControle(int nControle, const std::vector<int>& pOcorrenciaTipo) const {
  std::string letra;
  for (const TLetra& l : kLetras)
    if (StringNoVetor(nControle, {l.nome})) letra = l.letra;
  return letra + IntToTexto(pOcorrenciaTipo[std::size_t(nControle)]) + " (" + ValorSilencioso(nControle, "Descricao") +
         ")";
}

void TDiagramaWithErroCheck::AtualizarLigacoesSolver(const TMapa& pMapa, const std::vector<int>& pOcorrenciaTipo,
                                                     int nSolver, bool pEntradas) {
  TSetupItem& item = ControlesAdv.Item[nSolver];
  const TInfoTipo tipo = pEntradas ? itEntradas : itSaidas;
  const TPropriedade* propriedade = item.ProcurarTipo(tipo);
  if (!propriedade) return;
  const TVetorStr antigas = propriedade->Valor;
  // The old lines by key, read once: the first line of each key, and the first of each key whose
  // name is trimmed (ChaveSemBrancosNoNome). Each link's search walked every old line, so a
  // solver fed by n variables cost n squared at every change of the flowchart.
  std::unordered_map<std::string, int> porChave, porChaveSemBrancos;
  for (int i = 0; i < antigas.Length(); ++i) {
    ++linhasLidas_;
    std::string chaveAntiga = Trim(std::string_view(antigas[i]).substr(0, FimChaveLigacao(antigas[i])));
    if (std::string semBrancos; ChaveSemBrancosNoNome(chaveAntiga, semBrancos)) porChaveSemBrancos.try_emplace(std::move(semBrancos), i);
    porChave.try_emplace(std::move(chaveAntiga), i);
  }
  TVetorStr novas;
  for (int k : pEntradas ? pMapa.Entradas(nSolver) : pMapa.Saidas(nSolver)) {
    const TLigacao& l = pMapa.Ligacao(k);
    const int outro = pEntradas ? l.Origem : l.Destino;
    const bool qualifica = pEntradas ? StringNoVetor(outro, {"Variavel", "Parametro", "Atributo"})
                                     : StringNoVetor(outro, {"Atributo"});
    if (!qualifica) continue;
    const std::string chave = ChaveControle(outro, pOcorrenciaTipo);
    std::string linha = chave + ">";
    // The user's text after ">" stays while the key is the same; a line whose key differs only by
    // blanks at the ends of the node's name (a project saved with them and opened again) keeps it
    // too, when no line has the key itself.
    const std::string* texto = nullptr;
    if (const auto igual = porChave.find(chave); igual != porChave.end()) {
      texto = &antigas[igual->second];
    } else if (std::string semBrancos; ChaveSemBrancosNoNome(chave, semBrancos)) {
      if (const auto parecida = porChaveSemBrancos.find(semBrancos); parecida != porChaveSemBrancos.end())
        texto = &antigas[parecida->second];
    }
    // The text is the whole of what follows the key: a model name may hold '>'.
    if (const std::size_t fim = texto ? FimChaveLigacao(*texto) : std::string::npos; fim != std::string::npos)
      linha += Trim(std::string_view(*texto).substr(fim + 1));
    AdicionarStrToVetorStr(novas, linha);
  }
  item.SetPropriedadeValorByTipo(tipo, novas);
}

int TDiagramaWithErroCheck::PrimeiraOrigem(const TMapa& pMapa, const std::vector<int>& pOcorrencia, int nControle) {
  int menor = -1;
  for (int k : pMapa.Entradas(nControle)) {
    const int o = pOcorrencia[std::size_t(pMapa.Ligacao(k).Origem)];
    if (o > 0 && (menor < 0 || o < menor)) menor = o;
  }
  return menor;
}

void TDiagramaWithErroCheck::AtualizarNumeracao(const TMapa& pMapa, const char* pTipo, const char* pPropriedade,
                                                const char* pOrigem, bool pPorGrupo) {
  // A type or group that no tool registered links nothing: -1, without a box at every check.
  const std::vector<int> origem = pMapa.Ocorrencias(pOrigem, pPorGrupo);
  for (int j = 0; j < pMapa.Nos(); ++j) {
    const TTipo* t = TipoDoNo(j);
    if (t && t->ID == pTipo) SetValorItem(j, pPropriedade, IntToTexto(PrimeiraOrigem(pMapa, origem, j)));
  }
}

}  // namespace NodeCanvas
