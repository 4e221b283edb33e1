// The rules that decide whether a link may join two ports, and their registration.
#include "diagram/NodeCanvas/clDiagrama.h"
#include "diagram/NodeCanvas/clIndiceLigacoes.h"

namespace NodeCanvas {

namespace {

// A port of type ntGeral passes both this test and the next, so it can start a link or end one.
// Neither accepts a null port, so callers test the pointer first.
bool PortaDeSaida(const TNo* pNo) { return pNo->Tipo == ntSaida || pNo->Tipo == ntGeral; }
bool PortaDeEntrada(const TNo* pNo) { return pNo->Tipo == ntEntrada || pNo->Tipo == ntGeral; }

// Whether a rule's direction admits the two ports: horizontal joins right and left sides (even
// numbers), vertical top and bottom (odd numbers); a value outside the three names admits none.
bool Impar(int n) { return (n & 1) != 0; }

// Ports 2 and 4 are both even and pass ligHorizontal, 1 and 3 pass ligVertical, and a mixed pair
// such as 1 and 2 passes only under ligAmbas.
bool DirecaoAdmite(TDirecao pDirecao, int pNoSaida, int pNoEntrada) {
  bool pares = !Impar(pNoSaida) && !Impar(pNoEntrada);
  bool impares = Impar(pNoSaida) && Impar(pNoEntrada);
  switch (pDirecao) {
    case ligAmbas:
      return true;
    case ligHorizontal:
      return pares;
    case ligVertical:
      return impares;
  }
  return false;
}

}  // namespace

// Ports are numbered clockwise from the top. The result points into Dados.Tipos, so it must not be
// kept across a change to that list; an invalid type or a port outside 1 to 4 gives null.
const TNo* TDiagrama::NoDoTipo(int nTipo, int nPorta) const {
  if (!TipoValido(nTipo)) return nullptr;
  const TTipo& tipo = Dados.Tipos[nTipo];
  switch (nPorta) {
    case 1:
      return &tipo.NoSuperior;
    case 2:
      return &tipo.NoDireita;
    case 3:
      return &tipo.NoInferior;
    case 4:
      return &tipo.NoEsquerda;
    default:
      return nullptr;
  }
}

// A port of -1 is how ProcurarPorta reports that none was hit. Both nodes are validated before
// their Ferramenta is read for the type rules.
bool TDiagrama::LigacaoPermitida(int pOrigem, int pDestino, int pNoSaida, int pNoEntrada) const {
  if (pOrigem == pDestino || pNoSaida <= -1 || pNoEntrada <= -1) return false;
  if (!ControleValido(pOrigem) || !ControleValido(pDestino)) return false;
  return LigacaoPermitidaControles(pOrigem, pDestino, pNoSaida, pNoEntrada) &&
         LigacaoPermitidaTipos(Dados.Controles[pOrigem].Ferramenta, Dados.Controles[pDestino].Ferramenta, pNoSaida,
                               pNoEntrada);
}

bool TDiagrama::LigacaoPermitidaControles(int pOrigem, int pDestino, int pNoSaida, int pNoEntrada) const {
  if (!ControleValido(pOrigem) || !ControleValido(pDestino)) return false;
  // A side without a type (a node of an unregistered tool) is not limited.
  const TNo* saida = NoDoTipo(Dados.Controles[pOrigem].Ferramenta, pNoSaida);
  const TNo* entrada = NoDoTipo(Dados.Controles[pDestino].Ferramenta, pNoEntrada);
  bool saidaUnica = saida && !saida->Multiplo;
  bool entradaUnica = entrada && !entrada->Multiplo;
  const TIndiceLigacoes& indice = IndiceLigacoes();
  // With Multiplo false, one link already on that side refuses another; with it true, only a
  // repeat of the same ends and ports is refused.
  return !indice.Existe(pOrigem, pDestino, pNoSaida, pNoEntrada) && !(saidaUnica && indice.SaiPor(pOrigem, pNoSaida)) &&
         !(entradaUnica && indice.EntraPor(pDestino, pNoEntrada));
}

// The index is kept between calls and rebuilt when the link list's storage address or length
// differs from the last build, so the four questions per node in IluminarPortas share one build.
// Changing a link in place alters neither value, so such a change needs indice_ cleared. The
// returned reference lasts until the next rebuild.
const TIndiceLigacoes& TDiagrama::IndiceLigacoes() const {
  const TVetorLigacao& ligacoes = Dados.Ligacoes;
  if (!indice_ || indiceBloco_ != ligacoes.begin() || indiceTamanho_ != ligacoes.Length()) {
    indice_ = std::make_unique<TIndiceLigacoes>(ligacoes);
    ligacoesExaminadas_ += std::uint64_t(ligacoes.Length());
    indiceBloco_ = ligacoes.begin();
    indiceTamanho_ = ligacoes.Length();
  }
  return *indice_;
}

bool TDiagrama::LigacaoPermitidaTipos(int nTipoOrigem, int nTipoDestino, int pNoSaida, int pNoEntrada) const {
  // No type to read the ports and rules of: no link.
  if (!TipoValido(nTipoOrigem) || !TipoValido(nTipoDestino)) return false;
  const TNo* saida = NoDoTipo(nTipoOrigem, pNoSaida);
  const TNo* entrada = NoDoTipo(nTipoDestino, pNoEntrada);
  if (saida && !PortaDeSaida(saida)) return false;
  if (entrada && !PortaDeEntrada(entrada)) return false;
  // This comes before PermitirTodasLigacoes, so allowing all links still refuses 1 to 2 while
  // orthogonal links are off.
  if (!setup_.PermitirLigacoesOrtogonais && Impar(pNoSaida) != Impar(pNoEntrada)) return false;
  if (setup_.PermitirTodasLigacoes) return true;
  // Rules are one-way: one from type 0 to type 3 does not admit 3 to 0. With no matching rule the
  // link is refused.
  for (const TLigacoesPermitidas& regra : setup_.LigacoesPermitidas)
    if (regra.Origem == nTipoOrigem && regra.Destino == nTipoDestino &&
        DirecaoAdmite(regra.Direcao, pNoSaida, pNoEntrada))
      return true;
  return false;
}

void TDiagrama::ConfiguracaoGeral(bool pPermitirLigacoesOrtogonais, bool pPermitirTodasLigacoes,
                                  bool pPermitirMulplosInputOutput) {
  setup_.PermitirLigacoesOrtogonais = pPermitirLigacoesOrtogonais;
  setup_.PermitirTodasLigacoes = pPermitirTodasLigacoes;
  // Only types already registered are changed, and any earlier Multiplo value on their four ports
  // is overwritten.
  for (TTipo& tipo : Dados.Tipos)
    for (TNo* no : {&tipo.NoEsquerda, &tipo.NoSuperior, &tipo.NoDireita, &tipo.NoInferior})
      no->Multiplo = pPermitirMulplosInputOutput;
}

// Despite its name, TipoEntradaID is the type the link leaves and TipoSaidaID the one it reaches.
// The rule stores type indexes, so it relies on the order of Dados.Tipos staying the same.
void TDiagrama::AdicionarLigacaoPermitida(const std::string& TipoEntradaID, const std::string& TipoSaidaID,
                                          TDirecao pDirecao) {
  int origem = ProcurarTipo(TipoEntradaID, true);
  int destino = ProcurarTipo(TipoSaidaID, true);
  if (origem < 0 || destino < 0) return;
  setup_.LigacoesPermitidas.Append(TLigacoesPermitidas{origem, destino, pDirecao});
}

// Adds one rule per pair: two types in the first group and three in the second give six. Naming
// the same group twice also pairs each type with itself.
void TDiagrama::AdicionarLigacaoPermitidaGrupos(const std::string& GrupoEntradaID, const std::string& GrupoSaidaID,
                                                TDirecao pDirecao) {
  for (int i = 0; i < Dados.Tipos.Length(); ++i) {
    if (Dados.Tipos[i].Grupo != GrupoEntradaID) continue;
    for (int j = 0; j < Dados.Tipos.Length(); ++j)
      if (Dados.Tipos[j].Grupo == GrupoSaidaID)
        AdicionarLigacaoPermitida(Dados.Tipos[i].ID, Dados.Tipos[j].ID, pDirecao);
  }
}

// An unknown ID keeps the previous active type, which is the one AoSoltarArrasto places on a drop.
void TDiagrama::SetarTipoAtivo(const std::string& pID) {
  int n = ProcurarTipo(pID, true);
  if (n >= 0) DadosTemp.TipoControleSelecionado = n;
}

}  // namespace NodeCanvas
