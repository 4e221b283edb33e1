#include "host/hostcore/ColunasParametros.h"

#include <charconv>
#include <string_view>

namespace hostcore {

namespace {

constexpr std::string_view kComum = "VariavelComum", kRelativa = "VariavelRelativa";

// The number n of a symbol "<pPrefixo> n" (from 1); 0 when pParametro is not such a symbol.
int Numero(std::string_view pParametro, std::string_view pPrefixo) {
  if (pParametro.size() < pPrefixo.size() + 2 || pParametro.substr(0, pPrefixo.size()) != pPrefixo ||
      pParametro[pPrefixo.size()] != ' ')
    return 0;
  const std::string_view digitos = pParametro.substr(pPrefixo.size() + 1);
  int n = 0;
  const auto [fim, erro] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), n);
  return erro == std::errc() && fim == digitos.data() + digitos.size() && n > 0 ? n : 0;
}

}  // namespace

int ColunaParametro(const TDisciplina& pDisciplina, const std::string& pParametro) {
  if (pParametro == "ID") return 0;
  const int relativas = pDisciplina.Variaveis.GetTotalItensTipo(kRelativa);
  // The row's parts after the ID, in order, each with the symbol that numbers its values (none
  // for the pass-through attributes, which the table does not name).
  const struct {
    std::string_view prefixo;
    int tamanho;
  } partes[] = {
      {kComum, pDisciplina.Variaveis.GetTotalItensTipo(kComum)},
      {"VariavelRelativaV", relativas},
      {"VariavelRelativaW", relativas},
      {"Parametro", pDisciplina.Parametro.GetTotalItens()},
      {"", pDisciplina.AtributoPassagem.GetTotalItens()},
      {"AtributoMonitorado", pDisciplina.AtributoMonitorado.GetTotalItens()},
      {"Restricao", pDisciplina.Restricao.Length()},
      {"Objetivo", pDisciplina.Objetivo.Length()},
  };
  int inicio = 1;
  for (const auto& parte : partes) {
    if (const int n = parte.prefixo.empty() ? 0 : Numero(pParametro, parte.prefixo))
      return n <= parte.tamanho ? inicio + n - 1 : -1;
    inicio += parte.tamanho;
  }
  if (pParametro == "Otimo") return inicio;
  if (pParametro == "Viavel") return inicio + 1;
  if (pParametro == "NivelInviabilidade") return inicio + 2;
  return -1;
}

std::string DescricaoParametro(const TDisciplina& pDisciplina, const std::string& pParametro) {
  for (const TVetorStr& linha : pDisciplina.GetParametrosModelo())
    if (linha[0] == pParametro) return linha[1];
  return "";
}

}  // namespace hostcore
