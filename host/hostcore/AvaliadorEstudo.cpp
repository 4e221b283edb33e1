#include "host/hostcore/AvaliadorEstudo.h"

#include <cmath>
#include <limits>

#include "framework/clRegional.h"

namespace hostcore {

namespace {

const double kInfinito = std::numeric_limits<double>::infinity();

// The (1-based) attribute number of a constraint or an objective: the pass-through attribute
// whose value it takes.
int NumeroAtributo(const TSaida& saida) { return saida.Objeto.GetPropriedadeInteiroItem("NumeroAtributo", 0); }

double ValorAtributo(const TVetor& y, int numero) { return numero >= 1 && numero <= y.Length() ? y[numero - 1] : kInfinito; }

}  // namespace

TAvaliadorEstudo::TAvaliadorEstudo(const TDisciplina& pDisciplina) {
  CopiarDisciplina(disciplina_, pDisciplina);
  // The grids of the variables, read once: the settings are text, too slow to read per value.
  for (const auto& [tipo, grades] : {std::pair{"VariavelComum", &gradesX_}, std::pair{"VariavelRelativa", &gradesV_}})
    for (int i = 0; i < disciplina_.Variaveis.GetTotalItensTipo(tipo); ++i)
      grades->push_back({disciplina_.PropriedadeVariavel(tipo, i, "Minimo"), disciplina_.PropriedadeVariavel(tipo, i, "Maximo"),
                         disciplina_.PropriedadeVariavel(tipo, i, "Resolucao")});
}

std::vector<double> TAvaliadorEstudo::Chave(const TSolucaoItem& s) const {
  // Designs are matched on the grid the optimisers put them on, so that a design read back from
  // a saved state whose numbers were rounded to text is still known. Without a grid (resolution
  // 0) a value is matched as printed with 15 digits, which is how saved states keep it.
  std::vector<double> chave;
  auto acrescentar = [&](const TVetor& v, const std::vector<TGrade>* grades) {
    chave.push_back(static_cast<double>(v.Length()));  // keeps (1)(2,3) apart from (1,2)(3)
    for (int i = 0; i < v.Length(); ++i) {
      double x = v[i];
      if (grades && i < static_cast<int>(grades->size())) {
        const TGrade& g = (*grades)[static_cast<std::size_t>(i)];
        x = g.resolucao > 0 ? disciplina_.AjustaEntradaResolucao(x, g.minimo, g.maximo, g.resolucao) : TextoToFloat(FloatToTexto(x));
      }
      chave.push_back(x);
    }
  };
  acrescentar(s.X, &gradesX_);
  acrescentar(s.V, &gradesV_);
  acrescentar(s.K, nullptr);
  return chave;
}

void TAvaliadorEstudo::AdicionarEtapa(std::unique_ptr<TEtapaAvaliacao> pEtapa) { etapas_.push_back(std::move(pEtapa)); }

TVetorSolucaoItem TAvaliadorEstudo::Analisar(const TVetorSolucaoItem& pSolucoes) {
  TVetorSolucaoItem preparadas = disciplina_.AjustaTamAtributos(disciplina_.AjustaParametros(pSolucoes));
  if (ajuste_) preparadas = ajuste_(preparadas);
  TVetorSolucaoItem avaliadas;
  for (const TSolucaoItem& s : preparadas) avaliadas.Append(Avaliar(s));
  return avaliadas;
}

void TAvaliadorEstudo::Lembrar(const TSolucaoItem& pSolucao) {
  auto [posicao, nova] = indice_.emplace(Chave(pSolucao), historico_.size());
  if (!nova) return;
  TSolucaoItem copia;
  CopiarSolucaoItem(copia, pSolucao);
  historico_.push_back(copia);
}

TSolucaoItem TAvaliadorEstudo::Avaliar(const TSolucaoItem& pSolucao) {
  ++totais_;
  TSolucaoItem s;
  CopiarSolucaoItem(s, pSolucao);
  auto conhecida = indice_.find(Chave(s));
  if (conhecida != indice_.end()) {
    // The design's own identity stays; its results are those of its first evaluation.
    CopiarVetorSolucaoSolver(s.Models, historico_[conhecida->second].Models);
    CopiarVetor(s.W, historico_[conhecida->second].W);
    return s;
  }
  TSolucaoSolver& modelo = s.Modelo();
  bool erro = false;
  for (const auto& etapa : etapas_) {
    TVetor resultados;
    if (!etapa->Avaliar(s, resultados)) {
      erro = true;
      break;
    }
    TVetorStr simbolos = etapa->SimbolosSaida();
    for (int i = 0; i < simbolos.Length() && i < resultados.Length(); ++i) {
      const std::string& simbolo = simbolos[i];
      if (simbolo.size() < 2 || !IsInteiro(simbolo.substr(1))) continue;
      int n = TextoToInt(simbolo.substr(1)) - 1;
      TVetor* destino = simbolo[0] == 'Y' ? &modelo.Y : simbolo[0] == 'M' ? &modelo.M : nullptr;
      if (destino && n >= 0 && n < destino->Length()) (*destino)[n] = resultados[i];
    }
  }
  modelo.OcorreuErro = erro;
  CalcularSaidas(s);
  indice_.emplace(Chave(s), historico_.size());
  TSolucaoItem registrada;
  CopiarSolucaoItem(registrada, s);
  // The record numbers designs in the order of their first evaluation; the design handed back
  // keeps the number its creator gave it.
  registrada.ID = static_cast<std::int32_t>(historico_.size()) + 1;
  historico_.push_back(registrada);
  if (OnNovaAvaliacao) OnNovaAvaliacao(registrada);
  return s;
}

void TAvaliadorEstudo::CalcularSaidas(TSolucaoItem& s) const {
  TSolucaoSolver& modelo = s.Modelo();
  if (modelo.OcorreuErro) {
    // A failed analysis gives a design worse than any other, never placeholder values.
    TSolucaoItem pior = disciplina_.GeraSolucaoNaoViavel(s);
    CopiarSolucaoSolver(modelo, pior.Modelo());
    modelo.OcorreuErro = true;
    return;
  }
  for (int i = 0; i < disciplina_.Restricao.Length() && i < modelo.R.Length(); ++i)
    modelo.R[i] = ValorAtributo(modelo.Y, NumeroAtributo(disciplina_.Restricao[i]));
  for (int i = 0; i < disciplina_.Objetivo.Length() && i < modelo.G.Length(); ++i)
    modelo.G[i] = ValorAtributo(modelo.Y, NumeroAtributo(disciplina_.Objetivo[i]));
  modelo.Viavel = disciplina_.ChecaRegiaoViavel(s) && disciplina_.ChecaRestricoes(s);
  // The infeasibility level: the sum of the constraint violations, each relative to its limit.
  double nivel = 0;
  for (int i = 0; i < disciplina_.Restricao.Length() && i < modelo.R.Length(); ++i) {
    const TSaida& r = disciplina_.Restricao[i];
    double v = modelo.R[i], excesso = 0;
    if (r.Sinal == -1) excesso = std::max(0.0, v - r.Limite);
    else if (r.Sinal == 1) excesso = std::max(0.0, r.Limite - v);
    else if (r.Sinal == 0 && std::fabs(v - r.Limite) > 0.001) excesso = std::fabs(v - r.Limite);
    nivel += excesso / std::max(1.0, std::fabs(r.Limite));
  }
  if (!disciplina_.ChecaRegiaoViavel(s)) nivel = kInfinito;
  modelo.NivelInviabilidade = modelo.Viavel ? 0 : nivel;
}

bool DominaSolucao(const TDisciplina& pDisciplina, const TSolucaoItem& a, const TSolucaoItem& b) {
  const TSolucaoSolver &ma = a.Modelo(), &mb = b.Modelo();
  if (ma.Viavel != mb.Viavel) return ma.Viavel;
  if (!ma.Viavel) return ma.NivelInviabilidade < mb.NivelInviabilidade;
  bool melhorEmAlgum = false;
  for (int i = 0; i < pDisciplina.Objetivo.Length() && i < ma.G.Length() && i < mb.G.Length(); ++i) {
    double sinal = pDisciplina.Objetivo[i].Sinal;  // 1 minimise, -1 maximise
    double va = sinal * ma.G[i], vb = sinal * mb.G[i];
    if (va > vb) return false;
    if (va < vb) melhorEmAlgum = true;
  }
  return melhorEmAlgum;
}

}  // namespace hostcore
