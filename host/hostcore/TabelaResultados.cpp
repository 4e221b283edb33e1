#include "host/hostcore/TabelaResultados.h"

#include <charconv>
#include <string_view>
#include <unordered_map>

#include "framework/clRegional.h"
#include "host/hostcore/AvaliadorEstudo.h"

namespace hostcore {

namespace {

struct TGrupo {
  const TSetupGlobal TDisciplina::*lista;
  const char* id;
  const char* simbolo;
  const char* descricaoPadrao;
  const char* papel;
};

// The groups of columns in table order, with the role added to a name two columns share.
const TGrupo kGrupos[] = {
    {&TDisciplina::Variaveis, "VariavelComum", "X", "X", "variable"},
    {&TDisciplina::Variaveis, "VariavelRelativa", "V", "V", "relative variable"},
    {&TDisciplina::Parametro, "Parametro", "K", "Parametro", "parameter"},
    {&TDisciplina::AtributoPassagem, "AtributoPassagem", "Y", "Passagem", "attribute"},
    {&TDisciplina::AtributoMonitorado, "AtributoMonitorado", "M", "Monitorado", "monitored"},
    {&TDisciplina::AtributoRestricao, "Restricao", "G", "G(x)", "constraint"},
    {&TDisciplina::AtributoObjetivo, "Objetivo", "F", "F(x)", "objective"},
};
constexpr int kRestricoes = 5;

// The vectors of a design in group order: X, V, K and the current model's Y, M, R, G.
const TVetor* Vetor(const TSolucaoItem& s, int grupo) {
  const TSolucaoSolver& m = s.Modelo();
  const TVetor* vetores[] = {&s.X, &s.V, &s.K, &m.Y, &m.M, &m.R, &m.G};
  return vetores[grupo];
}

}  // namespace

namespace {

// True when the whole text is a number ("-3.5", "1E-5", "-INF"), which a spreadsheet reads as one.
bool IsNumero(std::string_view texto) {
  // from_chars takes no leading "+", which a number may have ("+3").
  const std::size_t inicio = texto.starts_with('+') ? 1 : 0;
  const char* const fimTexto = texto.data() + texto.size();
  double valor = 0;
  auto [fim, erro] = std::from_chars(texto.data() + inicio, fimTexto, valor);
  return texto.size() > inicio && (inicio == 0 || texto[inicio] != '-') && erro == std::errc() && fim == fimTexto;
}

}  // namespace

std::string CampoCsv(const std::string& pTexto) {
  std::string campo;
  AcrescentarCampoCsv(campo, pTexto);
  return campo;
}

void AcrescentarCampoCsv(std::string& pDestino, std::string_view pTexto) {
  // A spreadsheet opening the file runs a cell that starts with "=", "+", "-" or "@" as a
  // formula, so an element named "=HYPERLINK(...)" would act instead of being shown: such a
  // text, unless it is a number, is written behind an apostrophe, which makes it plain text.
  const bool formula = !pTexto.empty() && std::string_view("=+-@").find(pTexto[0]) != std::string_view::npos && !IsNumero(pTexto);
  const bool aspas = pTexto.find_first_of(",\"\n\r") != std::string_view::npos;
  if (aspas) pDestino += '"';
  if (formula) pDestino += '\'';
  if (!aspas) {
    pDestino += pTexto;
    return;
  }
  for (char c : pTexto) {
    if (c == '"') pDestino += '"';
    pDestino += c;
  }
  pDestino += '"';
}

std::string TextoLimite(const TSaida& r) {
  return std::string(r.Sinal == -1 ? "<= " : r.Sinal == 1 ? ">= " : "= ") + FloatToTexto(r.Limite);
}

TTabelaResultados::TTabelaResultados(const TDisciplina& d) : restricoes_(d.Restricao) {
  // A readable name for each element: its description when the user gave one, otherwise the
  // symbol and the element's number ("X1").
  struct TNome {
    std::string nome;
    int grupo, indice;
  };
  std::vector<TNome> nomes;
  for (int g = 0; g < 7; ++g) {
    int n = 0;
    for (const TSetupItem& item : (d.*kGrupos[g].lista).Item) {
      if (item.ID != kGrupos[g].id) continue;
      const TPropriedade* propriedade = item.Procurar("Descricao");
      std::string descricao = propriedade && propriedade->Valor.Length() > 0 ? propriedade->Valor[0] : std::string();
      std::string simbolo = kGrupos[g].simbolo + IntToTexto(n + 1);
      nomes.push_back({descricao.empty() || descricao == kGrupos[g].descricaoPadrao ? simbolo : descricao, g, n});
      ++n;
    }
  }
  // Names two columns share get their role; names still shared get the role's number too. The
  // uses are counted in a hash table (a study has a column for each of thousands of variables).
  // Names all distinct after a pass stay so: the second pass is needed only after a first that
  // changed some.
  bool algumRepetido = true;
  for (int passo = 0; passo < 2 && algumRepetido; ++passo) {
    std::vector<bool> repetido(nomes.size());
    algumRepetido = false;
    {
      std::unordered_map<std::string_view, int> usos;
      usos.reserve(nomes.size());
      for (const TNome& n : nomes) ++usos[n.nome];
      for (std::size_t i = 0; i < nomes.size(); ++i) {
        repetido[i] = usos[nomes[i].nome] > 1;
        algumRepetido = algumRepetido || repetido[i];
      }
    }
    for (std::size_t i = 0; i < nomes.size(); ++i)
      if (repetido[i])
        nomes[i].nome += passo == 0 ? " (" + std::string(kGrupos[nomes[i].grupo].papel) + ")"
                                    : " #" + IntToTexto(nomes[i].indice + 1);
  }
  colunas_.reserve(nomes.size() + 2);
  dados_.reserve(nomes.size());
  colunas_.push_back("id");
  for (const TNome& n : nomes) AdicionarColunas(n.nome, n.grupo, n.indice, false);
  colunas_.push_back("feasible");
}

TTabelaResultados TTabelaResultados::ComLimites() const {
  TTabelaResultados tabela(restricoes_);
  tabela.colunas_.reserve(colunas_.size());
  tabela.dados_.reserve(dados_.size());
  tabela.colunas_.push_back("id");
  for (std::size_t c = 0; c < dados_.size(); ++c)
    if (dados_[c].parte == 0) tabela.AdicionarColunas(colunas_[c + 1], dados_[c].grupo, dados_[c].indice, true);
  tabela.colunas_.push_back("feasible");
  return tabela;
}

void TTabelaResultados::AdicionarColunas(const std::string& pNome, int pGrupo, int pIndice, bool pComLimites) {
  colunas_.push_back(pNome);
  dados_.push_back({pGrupo, pIndice, 0});
  if (pComLimites && pGrupo == kRestricoes) {
    colunas_.push_back(pNome + " limit");
    dados_.push_back({pGrupo, pIndice, 1});
    colunas_.push_back(pNome + " met");
    dados_.push_back({pGrupo, pIndice, 2});
  }
}

std::string TTabelaResultados::NomeObjetivo(int n) const {
  for (std::size_t c = 0; c < dados_.size(); ++c)
    if (dados_[c].grupo == kRestricoes + 1 && dados_[c].indice == n) return colunas_[c + 1];
  return {};
}

std::string TTabelaResultados::Texto(const TSolucaoItem& s, std::size_t c) const {
  const TColuna& coluna = dados_[c];
  const TVetor& v = *Vetor(s, coluna.grupo);
  if (coluna.parte == 1 && coluna.indice < restricoes_.Length()) return TextoLimite(restricoes_[coluna.indice]);
  if (coluna.indice >= v.Length()) return {};
  double valor = v[coluna.indice];
  return coluna.parte == 2 ? BoolToTexto(ExcessoRestricao(restricoes_[coluna.indice], valor) == 0) : FloatToTexto(valor);
}

std::vector<std::pair<std::string, std::string>> TTabelaResultados::Valores(const TSolucaoItem& s) const {
  std::vector<std::pair<std::string, std::string>> valores;
  for (std::size_t c = 0; c < dados_.size(); ++c) valores.emplace_back(colunas_[c + 1], Texto(s, c));
  return valores;
}

std::string TTabelaResultados::Cabecalho() const {
  std::string linha;
  for (std::size_t i = 0; i < colunas_.size(); ++i) linha += (i ? "," : "") + CampoCsv(colunas_[i]);
  return linha;
}

std::string TTabelaResultados::Linha(const TSolucaoItem& s) const {
  std::string linha;
  AcrescentarLinha(s, linha);
  return linha;
}

void TTabelaResultados::AcrescentarLinha(const TSolucaoItem& s, std::string& pDestino) const {
  // Written for every design of a run: the values go straight into the text, without their
  // column names or a line of their own (a row of 10,000 values is about 70 KB).
  pDestino += IntToTexto(s.ID);
  for (std::size_t c = 0; c < dados_.size(); ++c) {
    pDestino += ',';
    AcrescentarCampoCsv(pDestino, Texto(s, c));
  }
  pDestino += ',';
  pDestino += BoolToTexto(s.Modelo().Viavel);
}

std::string TTabelaResultados::Csv(const std::vector<TSolucaoItem>& pSolucoes) const {
  std::string texto = Cabecalho() + "\n";
  for (const TSolucaoItem& s : pSolucoes) texto += Linha(s) + "\n";
  return texto;
}

}  // namespace hostcore
