// The evaluator's check of a formula solver's equation text, with the messages the model check
// shows to the user.
#include <string_view>

#include "framework/Utf8.h"
#include "framework/unitStrings.h"
#include "optimisers/analytic/clObjetoAnalitico.h"
#include "optimisers/analytic/unitTextoEquacao.h"

namespace {

constexpr std::string_view kPermitidos = "abcdefghijklmnopqrstuvwxyz0123456789+-*/^@= ().";

bool IsPermitido(std::string_view c) {
  if (c.size() != 1) return false;  // no character outside ASCII is allowed
  char minuscula = (c[0] >= 'A' && c[0] <= 'Z') ? static_cast<char>(c[0] - 'A' + 'a') : c[0];
  return kPermitidos.find(minuscula) != std::string_view::npos;
}

bool IsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

TVetorStr TObjetoAnalitico::VerificarViabilidade(const TSetupItem& pDadosItem, const TVetorStr& pValorRealIn,
                                                 const TVetorStr& pValorRealOut) {
  TVetorStr mensagens;
  const std::string equacao = pDadosItem.GetPropriedadeValorItem("Input", 0);
  if (equacao.find('=') != std::string::npos)
    mensagens.Append("O sinal de = não é permitido nesse solver. Apenas o lado direito da equação deve ser digitado");
  const std::size_t caracteres = ContarCaracteres(equacao);
  for (std::size_t i = 0; i < caracteres; ++i) {
    std::string c = CopiarCaracteres(equacao, i, 1);
    if (!IsPermitido(c)) mensagens.Append("O caractere " + c + " não é permitido em equações desse solver");
  }
  if (equacao.find(',') != std::string::npos)
    mensagens.Append("Vírgula usada como separador decimal ou como separador de milhar");
  for (const std::string& nome : pValorRealIn)
    if (nome.empty() || equacao.find(nome) == std::string::npos)
      mensagens.Append(Trim("Variável " + nome) + " não encontrada na equação");
  // The names are taken out longest first, on a copy: the caller's list keeps its order.
  TVetorStr nomes;
  CopiarVetorStr(nomes, pValorRealIn);
  OrdenarVetorStrPorTamanho(nomes);
  std::string resto = equacao;
  for (const std::string& nome : nomes) resto = TrocarTodos(resto, nome, "");
  for (char c : resto)
    if (IsLetra(c)) mensagens.Append("Existem variáveis não definidas na equação");
  if (pValorRealOut.Length() > 1) mensagens.Append("O solver permite apenas uma única saída");
  return mensagens;
}
