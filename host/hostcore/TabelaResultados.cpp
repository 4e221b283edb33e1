#include "host/hostcore/TabelaResultados.h"

#include "framework/clRegional.h"

namespace hostcore {

namespace {

// A readable name for each item of a list: its description when the user gave one, otherwise
// the symbol and the item's number ("X1"). Returns how many there are.
int Nomes(std::vector<std::string>& colunas, const TSetupGlobal& lista, const std::string& id,
          const std::string& simbolo, const std::string& descricaoPadrao) {
  int n = 0;
  for (const TSetupItem& item : lista.Item) {
    if (item.ID != id) continue;
    ++n;
    std::string descricao = item.ExistePropriedade("Descricao") ? item.GetPropriedadeValorItem("Descricao", 0) : "";
    colunas.push_back(descricao.empty() || descricao == descricaoPadrao ? simbolo + IntToTexto(n) : descricao);
  }
  return n;
}

// The vectors of a design in column order: X, V, K and the current model's Y, M, R, G.
std::vector<const TVetor*> Vetores(const TSolucaoItem& s) {
  const TSolucaoSolver& m = s.Modelo();
  return {&s.X, &s.V, &s.K, &m.Y, &m.M, &m.R, &m.G};
}

}  // namespace

std::string CampoCsv(const std::string& texto) {
  if (texto.find_first_of(",\"\n\r") == std::string::npos) return texto;
  std::string campo = "\"";
  for (char c : texto) {
    if (c == '"') campo += '"';
    campo += c;
  }
  return campo + "\"";
}

TTabelaResultados::TTabelaResultados(const TDisciplina& d) {
  colunas_.push_back("id");
  tamanhos_ = {Nomes(colunas_, d.Variaveis, "VariavelComum", "X", "X"),
               Nomes(colunas_, d.Variaveis, "VariavelRelativa", "V", "V"),
               Nomes(colunas_, d.Parametro, "Parametro", "K", "Parametro"),
               Nomes(colunas_, d.AtributoPassagem, "AtributoPassagem", "Y", "Passagem"),
               Nomes(colunas_, d.AtributoMonitorado, "AtributoMonitorado", "M", "Monitorado"),
               Nomes(colunas_, d.AtributoRestricao, "Restricao", "G", "G(x)"),
               Nomes(colunas_, d.AtributoObjetivo, "Objetivo", "F", "F(x)")};
  colunas_.push_back("feasible");
}

std::vector<std::pair<std::string, std::string>> TTabelaResultados::Valores(const TSolucaoItem& s) const {
  std::vector<std::pair<std::string, std::string>> valores;
  std::size_t coluna = 1;
  std::vector<const TVetor*> vetores = Vetores(s);
  for (std::size_t g = 0; g < tamanhos_.size(); ++g)
    for (int i = 0; i < tamanhos_[g]; ++i, ++coluna)
      valores.emplace_back(colunas_[coluna], i < vetores[g]->Length() ? FloatToTexto((*vetores[g])[i]) : std::string());
  return valores;
}

std::string TTabelaResultados::Cabecalho() const {
  std::string linha;
  for (std::size_t i = 0; i < colunas_.size(); ++i) linha += (i ? "," : "") + CampoCsv(colunas_[i]);
  return linha;
}

std::string TTabelaResultados::Linha(const TSolucaoItem& s) const {
  std::string linha = IntToTexto(s.ID);
  for (const auto& [coluna, valor] : Valores(s)) linha += "," + valor;
  return linha + "," + BoolToTexto(s.Modelo().Viavel);
}

std::string TTabelaResultados::Csv(const std::vector<TSolucaoItem>& pSolucoes) const {
  std::string texto = Cabecalho() + "\n";
  for (const TSolucaoItem& s : pSolucoes) texto += Linha(s) + "\n";
  return texto;
}

}  // namespace hostcore
