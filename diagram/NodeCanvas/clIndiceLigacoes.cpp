/*
 * Fills and queries three hash sets, of whole links, of ports left and of ports entered, which
 * Adicionar updates together.
 */
#include "diagram/NodeCanvas/clIndiceLigacoes.h"

#include <functional>

namespace NodeCanvas {

std::size_t TIndiceLigacoes::THashLigacao::operator()(const TLigacao& l) const {
  std::uint64_t a = Porta(l.Origem, l.NoSaida);
  std::uint64_t b = Porta(l.Destino, l.NoEntrada);
  // The multiplication keeps the two ends distinguishable: a plain XOR would give a link and its
  // reverse the same hash when their ports are swapped too.
  return std::hash<std::uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
}

bool TIndiceLigacoes::TIgualLigacao::operator()(const TLigacao& a, const TLigacao& b) const {
  // Compares exactly the four fields the hash uses; the two must change together, or equal links
  // could land in different buckets.
  return a.Origem == b.Origem && a.Destino == b.Destino && a.NoSaida == b.NoSaida && a.NoEntrada == b.NoEntrada;
}

TIndiceLigacoes::TIndiceLigacoes(const TVetorLigacao& pLigacoes) {
  for (const TLigacao& l : pLigacoes) Adicionar(l);
}

void TIndiceLigacoes::Adicionar(const TLigacao& pLigacao) {
  TLigacao chave;  // the ends and ports only, without the route
  chave.Origem = pLigacao.Origem;
  chave.Destino = pLigacao.Destino;
  chave.NoSaida = pLigacao.NoSaida;
  chave.NoEntrada = pLigacao.NoEntrada;
  ligacoes_.insert(chave);
  saidas_.insert(Porta(pLigacao.Origem, pLigacao.NoSaida));
  entradas_.insert(Porta(pLigacao.Destino, pLigacao.NoEntrada));
}

bool TIndiceLigacoes::Existe(int pOrigem, int pDestino, int pNoSaida, int pNoEntrada) const {
  TLigacao chave;
  chave.Origem = pOrigem;
  chave.Destino = pDestino;
  chave.NoSaida = pNoSaida;
  chave.NoEntrada = pNoEntrada;
  return ligacoes_.count(chave) > 0;
}

}  // namespace NodeCanvas
