#pragma once
// The vocabulary of a node-and-link diagram: port kinds, link directions, icon placement, port
// sides and styles, tool types, nodes, links, allowed-link rules, the whole diagram and the
// pointer-gesture state, with deep copies and comparisons.
//
// Every enumeration is one byte: a name that matches no value is read as 255 (tpFluxograma.h),
// a value outside the type that every user treats as "none".

#include <cstdint>
#include <string>

#include "framework/TArray.h"
#include "platform/Colors.h"
#include "platform/Types.h"

namespace platform {
class TBitmap;
}

enum TNoTipo : std::uint8_t { ntInativo, ntGeral, ntEntrada, ntSaida };
enum TDirecao : std::uint8_t { ligHorizontal, ligVertical, ligAmbas };
enum TIconePos : std::uint8_t { poVazio, poOrigem, poCentro, poGeral };
// A side of a node; the port number used in links is the ordinal + 1 (1 top ... 4 left). Its
// value names are also those of the chart legend's positions (tpGrafico.h), so they are written
// tpDiagrama::poDireita.
namespace tpDiagrama {
enum TNoPos : std::uint8_t { poSuperior, poDireita, poInferior, poEsquerda };
}
using tpDiagrama::TNoPos;
enum TNoEstilo : std::uint8_t { neMultiplo, neUnica };
enum TAcao : std::uint8_t { acNenhuma, acMovendoControle, acTracandoLigacao, acSelecionandoItens };

// The value a name outside an enumeration's list is read as.
inline constexpr std::uint8_t kForaDaEnumeracao = 255;

struct TPonto {
  int x = 0;
  int y = 0;
};
using TVetorPonto = TArray<TPonto>;

// One side of a tool type.
struct TNo {
  TNoTipo Tipo = ntInativo;
  bool Multiplo = false;
  bool Visivel = false;
};

struct TGrupo {
  std::string ID;
};

// A tool type: one kind of node that the palette offers.
struct TTipo {
  std::string ID;
  std::string NomePadrao;
  std::string TituloEdicao;
  std::string Agrupamento;
  std::string Grupo;
  int PosNomePadrao = 0;
  int LarguraPadrao = 0;
  int AlturaPadrao = 0;
  TNo NoEsquerda;
  TNo NoSuperior;
  TNo NoDireita;
  TNo NoInferior;
  platform::TBitmap* Icone = nullptr;  // owned by the diagram that holds the tool list
  TIconePos IconePos = poVazio;
  platform::TColor CorBase = 0;
  platform::TColor CorBorda = 0;
};

// A placed node; its index in the node list is its number.
struct TControle {
  int x = 0;
  int y = 0;
  int Ferramenta = 0;
  int Largura = 0;
  int Altura = 0;
  int PosNome = 0;
  std::string Nome;
  bool Marcado = false;
  bool Erro = false;
  bool NoEsquerdoIluminado = false;
  bool NoSuperiorIluminado = false;
  bool NoDireitoIluminado = false;
  bool NoInferiorIluminado = false;
};
using TVetorControle = TArray<TControle>;

// A link from port NoSaida of node Origem to port NoEntrada of node Destino.
struct TLigacao {
  int Origem = 0;
  int Destino = 0;
  int NoSaida = 0;
  int NoEntrada = 0;
  bool Marcado = false;
  TVetorPonto Po;
};
using TVetorLigacao = TArray<TLigacao>;

// An allowed-link rule between two tool type numbers.
struct TLigacoesPermitidas {
  int Origem = 0;
  int Destino = 0;
  TDirecao Direcao = ligHorizontal;
};

struct TDadosDiagrama {
  TArray<TGrupo> Agrupamentos;
  TArray<TGrupo> Grupos;
  TArray<TTipo> Tipos;
  TVetorControle Controles;
  TVetorLigacao Ligacoes;
};

// The diagram's link rules (not the tool bar's record of the same name).
struct TSetup {
  bool PermitirLigacoesOrtogonais = false;
  bool PermitirTodasLigacoes = false;
  TArray<TLigacoesPermitidas> LigacoesPermitidas;
};

// The pointer-gesture state of the diagram control.
struct TDadosTemp {
  int TipoControleSelecionado = 0;
  int NoSelecionadoOrigem = 0;
  int NoSelecionadoDestino = 0;
  int CEntradaTemp = 0;
  TAcao Acao = acNenhuma;
  platform::TPoint PontoTemp;
  platform::TPoint PontoOrigem;
  platform::TPoint PontoDestino;
  platform::TPoint PosicaoOriginal;
};

// Deep copies: the destination shares no array with the source.
void CopiarPonto(TPonto& pDestino, const TPonto& pOrigem);
void CopiarVetorPonto(TVetorPonto& pDestino, const TVetorPonto& pOrigem);
void CopiarLigacao(TLigacao& pDestino, const TLigacao& pOrigem);
void CopiarVetorLigacao(TVetorLigacao& pDestino, const TVetorLigacao& pOrigem);
void CopiarControle(TControle& pDestino, const TControle& pOrigem);
void CopiarVetorControle(TVetorControle& pDestino, const TVetorControle& pOrigem);

// Field by field in declaration order; lists of different lengths are unequal.
bool CompararPonto(const TPonto& a, const TPonto& b);
bool CompararVetorPonto(const TVetorPonto& a, const TVetorPonto& b);
bool CompararControle(const TControle& a, const TControle& b);
bool CompararVetorControle(const TVetorControle& a, const TVetorControle& b);
bool CompararLigacao(const TLigacao& a, const TLigacao& b);
bool CompararVetorLigacao(const TVetorLigacao& a, const TVetorLigacao& b);

void LimparVetorLigacao(TVetorLigacao& pLista);
void LimparVetorControle(TVetorControle& pLista);
void AdicionarElementoVetorLigacao(TVetorLigacao& pLista, const TLigacao& pLigacao);
void AdicionarElementoVetorControle(TVetorControle& pLista, const TControle& pControle);
// Removes the element at the index, keeping the order of the others; an index outside the list
// leaves it unchanged.
void RemoverElementoVetorLigacao(TVetorLigacao& pLista, int nIndice);
void RemoverElementoVetorControle(TVetorControle& pLista, int nIndice);
