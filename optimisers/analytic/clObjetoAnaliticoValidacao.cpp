// The evaluator's check of a formula solver's equation text, with the messages the model check
// shows to the user.
#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/unitStrings.h"
#include "optimisers/analytic/clObjetoAnalitico.h"
#include "optimisers/analytic/unitNomesEquacao.h"
#include "optimisers/analytic/unitTextoEquacao.h"

namespace {

bool Continua(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The pieces of the equation that could be a name as written (letter case counts here): each
// piece of a name's length that begins with a byte a name begins with. A name is in the
// equation when it is one of them; one table instead of a search of the equation per name.
std::unordered_set<std::string_view> PedacosComoNomes(std::string_view pEquacao, const TVetorStr& pNomes) {
  std::array<bool, 256> primeiros{};
  std::vector<std::size_t> tamanhos;
  for (const std::string& nome : pNomes) {
    if (nome.empty()) continue;
    primeiros[static_cast<unsigned char>(nome[0])] = true;
    if (std::find(tamanhos.begin(), tamanhos.end(), nome.size()) == tamanhos.end()) tamanhos.push_back(nome.size());
  }
  std::unordered_set<std::string_view> pedacos;
  for (std::size_t i = 0; i < pEquacao.size(); ++i) {
    if (!primeiros[static_cast<unsigned char>(pEquacao[i])]) continue;
    for (std::size_t tamanho : tamanhos)
      if (tamanho <= pEquacao.size() - i) pedacos.insert(pEquacao.substr(i, tamanho));
  }
  return pedacos;
}

}  // namespace

TVetorStr TObjetoAnalitico::VerificarViabilidade(const TSetupItem& pDadosItem, const TVetorStr& pValorRealIn,
                                                 const TVetorStr& pValorRealOut) {
  TVetorStr mensagens;
  const std::string equacao = pDadosItem.GetPropriedadeValorItem("Input", 0);
  if (equacao.find('=') != std::string::npos)
    mensagens.Append("O sinal de = não é permitido nesse solver. Apenas o lado direito da equação deve ser digitado");
  // One character at a time: a character runs up to the next byte that does not continue it.
  for (std::size_t inicio = 0, fim; inicio < equacao.size(); inicio = fim) {
    for (fim = inicio + 1; fim < equacao.size() && Continua(equacao[fim]); ++fim) {
    }
    std::string_view c = std::string_view(equacao).substr(inicio, fim - inicio);
    if (!IsCaractereEquacao(c)) mensagens.Append("O caractere " + std::string(c) + " não é permitido em equações desse solver");
  }
  if (equacao.find(',') != std::string::npos)
    mensagens.Append("Vírgula usada como separador decimal ou como separador de milhar");
  const std::unordered_set<std::string_view> pedacos = PedacosComoNomes(equacao, pValorRealIn);
  for (const std::string& nome : pValorRealIn)
    if (nome.empty() || !pedacos.count(nome)) mensagens.Append(Trim("Variável " + nome) + " não encontrada na equação");
  // The letters outside the names (found longest first) are names the inputs do not give.
  std::size_t inicio = 0;
  auto letrasAte = [&](std::size_t fim) {
    for (; inicio < fim; ++inicio)
      if (IsLetraEquacao(equacao[inicio])) mensagens.Append("Existem variáveis não definidas na equação");
  };
  for (const TNomesEquacao::TOcorrencia& o : TNomesEquacao(pValorRealIn).Ocorrencias(equacao)) {
    letrasAte(o.inicio);
    inicio = o.inicio + o.tamanho;
  }
  letrasAte(equacao.size());
  if (pValorRealOut.Length() > 1) mensagens.Append("O solver permite apenas uma única saída");
  return mensagens;
}
