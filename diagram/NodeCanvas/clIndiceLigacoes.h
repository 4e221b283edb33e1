#pragma once
// The links of a diagram by their ends and ports, so that the link rules' questions (is this link
// there already? does a link leave this port, or enter that one?) cost a look-up instead of a walk
// over every link. The diagram keeps one from the first question on while links are only added,
// so a flowchart built one link at a time costs a look-up per link.

#include <cstdint>
#include <unordered_set>

#include "flowchart/types/tpDiagrama.h"

namespace NodeCanvas {

class TIndiceLigacoes {
 public:
  explicit TIndiceLigacoes(const TVetorLigacao& pLigacoes);
  void Adicionar(const TLigacao& pLigacao);
  bool Existe(int pOrigem, int pDestino, int pNoSaida, int pNoEntrada) const;
  bool SaiPor(int pOrigem, int pNoSaida) const { return saidas_.count(Porta(pOrigem, pNoSaida)) > 0; }
  bool EntraPor(int pDestino, int pNoEntrada) const { return entradas_.count(Porta(pDestino, pNoEntrada)) > 0; }

 private:
  static std::uint64_t Porta(int pControle, int pNo) {
    return (std::uint64_t(std::uint32_t(pControle)) << 32) | std::uint32_t(pNo);
  }
  struct THashLigacao {
    std::size_t operator()(const TLigacao& l) const;
  };
  struct TIgualLigacao {
    bool operator()(const TLigacao& a, const TLigacao& b) const;
  };
  std::unordered_set<TLigacao, THashLigacao, TIgualLigacao> ligacoes_;
  std::unordered_set<std::uint64_t> saidas_;
  std::unordered_set<std::uint64_t> entradas_;
};

}  // namespace NodeCanvas
