#include "optimisers/SeekTheta/clSeekTheta.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "framework/Random.h"
#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "framework/NumeroSalvo.h"
#include "framework/clRegional.h"
#include "optimisers/busca/unitBusca.h"

namespace SeekTheta {

namespace {
constexpr const char* kTag = "seekTheta";
constexpr double kAlfaReflexao = 1.0;
constexpr double kAlfaContracao = -0.5;  // (1 + a) q - a p with a = -1/2: the midpoint of p and q

// The texts of the stop codes 11 to 15.
const char* TextoParada(int codigo) {
  switch (codigo) {
    case 11: return "Número de ciclos de convergência atingido";
    case 12: return "Raio do complex atingiu o limite da resolução das variáveis";
    case 13: return "Número de iterações atingiu o limite estabelecido";
    case 14: return "Centróide do complex encontra-se fora da região viável";
    default: return "Distância entre os valores das funções dentro do complexo atingiu o limite";
  }
}
}  // namespace

template <std::int32_t TMBA::*Campo>
double TMBA::LerInteiro() const {
  return this->*Campo;
}

template <std::int32_t TMBA::*Campo>
void TMBA::GravarInteiro(double pValor) {
  double arredondado = std::isnan(pValor) ? 0 : RoundToEven(pValor);
  this->*Campo = static_cast<std::int32_t>(std::clamp(arredondado, -2147483648.0, 2147483647.0));
}

TClass TMBA::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TMBA, TOptBase>("TMBA")
          .Publicar("NPontosComplexo", &TMBA::LerInteiro<&TMBA::fNPontosComplexo>,
                    &TMBA::GravarInteiro<&TMBA::fNPontosComplexo>)
          .Publicar("NComplexosIniciais", &TMBA::LerInteiro<&TMBA::fNComplexosIniciais>,
                    &TMBA::GravarInteiro<&TMBA::fNComplexosIniciais>)
          .Publicar("MaxContracoes", &TMBA::LerInteiro<&TMBA::fMaxContracoes>,
                    &TMBA::GravarInteiro<&TMBA::fMaxContracoes>)
          .Publicar("CiclosAvaliacao", &TMBA::LerInteiro<&TMBA::fCiclosAvaliacao>,
                    &TMBA::GravarInteiro<&TMBA::fCiclosAvaliacao>)
          .Publicar("MaxCiclos", &TMBA::LerInteiro<&TMBA::fMaxCiclos>, &TMBA::GravarInteiro<&TMBA::fMaxCiclos>)
          .Publicar("CiclosConvergencia", &TMBA::LerInteiro<&TMBA::fCiclosConvergencia>,
                    &TMBA::GravarInteiro<&TMBA::fCiclosConvergencia>)
          .Publicar("NPontosComplexoPadrao", &TMBA::fNPontosComplexoPadrao)
          .Montar();
  return &info;
}

TMBA::TMBA() {
  fOnMetodoOtimizacao = [this] { MetodoBoxMod(); };
  fOnMetodoResume = [this] { MetodoBoxModResume(); };
}

void TMBA::AdicionarDisciplina(const TDisciplina& pDisciplina) {
  TOptBase::AdicionarDisciplina(pDisciplina);
  ContarPontosComplexo(Disciplina);
}

void TMBA::ContarPontosComplexo(const TDisciplina& pDisciplina) {
  NPontosComplexUsed = fNPontosComplexoPadrao ? pDisciplina.Variaveis.GetTotalItens() + 1 : fNPontosComplexo;
}

TVetorStr TMBA::VerificarViabilidade(const TSetupGlobal& pDados) {
  if (pDados.GetTotalItensTipo("Objetivo") > 1) return TVetorStr{"Algoritmo MBA não permitido para problemas multiobjetivo"};
  return {};
}

std::string TMBA::ImpedimentoConfiguracao() const {
  if (fNComplexosIniciais < 1)
    return "Algoritmo MBA precisa de pelo menos um complexo inicial (NComplexosIniciais = " +
           IntToTexto(fNComplexosIniciais) + ")";
  if (NPontosComplexUsed < 2)
    return "Algoritmo MBA precisa de pelo menos dois pontos por complexo (" + IntToTexto(NPontosComplexUsed) +
           " em uso)";
  // The start pool holds every complex's points and is counted in an Integer: a larger product
  // would wrap around and the search would ask for a pool of another size than its complexes take.
  if (std::int64_t{fNComplexosIniciais} * NPontosComplexUsed > std::numeric_limits<std::int32_t>::max())
    return "Algoritmo MBA aceita no máximo " + IntToTexto(std::numeric_limits<std::int32_t>::max()) +
           " pontos iniciais (" + IntToTexto(fNComplexosIniciais) + " complexos de " + IntToTexto(NPontosComplexUsed) +
           " pontos)";
  return {};
}

bool TMBA::PararPedido() { return fOnChecaPararExterno.Assigned() && fOnChecaPararExterno(); }

void TMBA::MetodoBoxMod() {
  if (std::string impedimento = ImpedimentoConfiguracao(); !impedimento.empty()) return AtualizarLog(impedimento);
  AtualizarLog("Algoritmo MBA iniciado com " + IntToTexto(fNComplexosIniciais) + " complexos com " +
               IntToTexto(NPontosComplexUsed) + " pontos");
  NCiclosTotal = 0;
  CiclosSalvos = 0;
  fRetomarCiclos = false;
  ComplexoUtilizado = -1;
  ComplexoUtilizado = BuscaInicial(fNComplexosIniciais);
  BuscaLonga();
  AtualizarLog("Algoritmo MBA encerrado após " + IntToTexto(NCiclosTotal) + " iterações");
}

void TMBA::MetodoBoxModResume() {
  if (std::string impedimento = ImpedimentoConfiguracao(); !impedimento.empty()) return AtualizarLog(impedimento);
  AtualizarLog("Algoritmo MBA reiniciado");
  if (!RestaurarEstado()) {
    AtualizarLog("Estado salvo incompleto: a busca inicial recomeça");
    NCiclosTotal = 0;
    ComplexoUtilizado = -1;
  }
  if (ComplexoUtilizado == -1) {
    // The initial search starts again from its first cycle, drawing the same pool from the run's
    // seed, so its cycles are those the stopped run went through: they are counted once, and the
    // states of those it had saved (up to the restored count) are not saved a second time.
    CiclosSalvos = NCiclosTotal;
    NCiclosTotal = 0;
    ComplexoUtilizado = BuscaInicial(fNComplexosIniciais);
    CiclosSalvos = 0;
  }
  BuscaLonga();
  AtualizarLog("Algoritmo MBA encerrado após " + IntToTexto(NCiclosTotal) + " iterações");
}

bool TMBA::RestaurarEstado() {
  // A state that names a complex must carry its points and centroid, and the complex must be one
  // of this run's; anything else is not resumed but started again.
  const TOptStatus& s = LastOptStatus;
  // The numbers come from a file: a count that is not a whole number, is negative or is so large
  // that the cycles to come would overflow it is not resumed either.
  if (s.DadosGerais.Length() < 2) return false;
  std::optional<int> lidoTotal = TextoToIntNoIntervalo(s.DadosGerais[0], 0, std::numeric_limits<std::int32_t>::max() / 2);
  std::optional<int> lidoComplexo = TextoToIntNoIntervalo(s.DadosGerais[1], -1, fNComplexosIniciais - 1);
  if (!lidoTotal || !lidoComplexo) return false;
  int total = *lidoTotal, complexo = *lidoComplexo;
  if (complexo != -1 && (s.PontosGerais.Length() < 2 || s.PontosEspeciais.Length() < 1)) return false;
  // A long-search state also holds the cycles of its run and the convergence counter (a state
  // saved without them starts the complex's run of cycles afresh).
  fRetomarCiclos = false;
  if (complexo >= 0 && s.DadosGerais.Length() >= 4) {
    std::optional<int> atual = TextoToIntNoIntervalo(s.DadosGerais[2], 0, std::numeric_limits<std::int32_t>::max() / 2);
    std::optional<int> convergencia = TextoToIntNoIntervalo(s.DadosGerais[3], 0, std::numeric_limits<std::int32_t>::max() / 2);
    if (!atual || !convergencia) return false;
    fRetomarCiclos = true;
    fCiclosAtualSalvo = *atual;
    fConvergenciaSalva = *convergencia;
  }
  NCiclosTotal = total;
  ComplexoUtilizado = complexo;
  if (complexo >= 0) {
    Complexos.SetLength(complexo + 1);
    CopiarSolucaoItem(Complexos[complexo].Centroide, s.PontosEspeciais[0]);
    CopiarVetorSolucaoItem(Complexos[complexo].Pontos, s.PontosGerais);
  }
  return true;
}

int TMBA::BuscaInicial(int n) {
  AtualizarLog("Busca inicial ao longo de " + IntToTexto(n) + " complexos iniciada");
  if (!PreencherComplexos(n)) return -1;
  for (int i = 0; i < n; ++i) Ciclos(i, true);
  if (PararPedido()) return -1;
  int escolhido = 0;
  for (int b = 0; b < n; ++b)
    if (fOnA_Domina_B(Complexos[b].Otimo, Complexos[escolhido].Otimo)) escolhido = b;
  AtualizarLog("Busca inicial ao longo de " + IntToTexto(n) + " complexos encerrada");
  return escolhido;
}

bool TMBA::PreencherComplexos(int n) {
  // The generator was seeded when the run started (TOptBase::Otimizar).
  if (PararPedido()) return false;
  int necessarios = n * NPontosComplexUsed;
  TVetorSolucaoItem reserva = GetPontosIniciais(necessarios, kTag);
  if (PararPedido()) return false;
  if (reserva.Length() < necessarios) {
    AtualizarLog("Algoritmo MBA encerrado: a busca inicial recebeu " + IntToTexto(reserva.Length()) +
                 " pontos iniciais dos " + IntToTexto(necessarios) + " necessários");
    return false;
  }
  Complexos = TArray<TComplex>();
  Complexos.SetLength(n);
  for (TComplex& complexo : Complexos) {
    for (int j = 0; j < NPontosComplexUsed; ++j) {
      int k = Random(reserva.Length());
      AdicionarSolucaoItem(complexo.Pontos, reserva[k]);
      reserva.Delete(k);
    }
  }
  return true;
}

void TMBA::BuscaLonga() {
  if (!fOnChecaPararExterno.Assigned() || fOnChecaPararExterno()) return;
  if (ComplexoUtilizado < 0 || ComplexoUtilizado >= Complexos.Length()) return;
  AtualizarLog("Iniciando a otimização do complexo mais promissor");
  if (Ciclos(ComplexoUtilizado, false)) Otimo = TVetorSolucaoItem{Complexos[ComplexoUtilizado].Otimo};
}

bool TMBA::Ciclos(int a, bool pBuscaInicial) {
  int convergencia = 0;
  NCiclosAtual = 0;
  PorcentagemProcesso = 0;
  const bool retomar = fRetomarCiclos;
  fRetomarCiclos = false;
  if (PararPedido()) return false;
  TComplex& c = Complexos[a];
  if (retomar) {
    // A resumed run of cycles goes on where the saved state left it: its counters, the best point
    // of the complex as the last cycle left it, and the stop test that came after that cycle.
    NCiclosAtual = fCiclosAtualSalvo;
    convergencia = fConvergenciaSalva;
    MarcarExtremos(c);
    CopiarSolucaoItem(c.Otimo, c.Pontos[c.Minimo]);
    Graficos(c, 0);
    if (Parou(c, convergencia, pBuscaInicial)) return true;
  } else {
    CopiarSolucaoItem(c.Otimo, c.Pontos[0]);
    Graficos(c, 0);
  }
  for (;;) {
    ++NCiclosAtual;
    ++NCiclosTotal;
    Ciclo(c);
    if (DistanciaEntradas(Disciplina, c.Pontos[c.Minimo], c.Otimo) < 0.001) ++convergencia;
    else convergencia = 0;
    CopiarSolucaoItem(c.Otimo, c.Pontos[c.Minimo]);
    PorcentagemProcesso = std::max(std::min(Progresso(a, convergencia, pBuscaInicial), 1.0), PorcentagemProcesso);
    Relatar(c, convergencia);
    if (Parou(c, convergencia, pBuscaInicial)) return true;
  }
}

bool TMBA::Parou(const TComplex& c, int nConvergencia, bool pBuscaInicial) {
  int codigo = CodigoParada(c, nConvergencia, pBuscaInicial);
  if (!pBuscaInicial && codigo >= 1 && codigo <= 9)
    AtualizarLog(std::string(kCriterioParada) + MensagensParada[codigo - 1]);
  else if (!pBuscaInicial && codigo >= 11 && codigo <= 89)
    AtualizarLog(std::string(kCriterioParada) + TextoParada(codigo));
  return codigo > 0;
}

void TMBA::Ciclo(TComplex& c) {
  MarcarExtremos(c);
  // The centroid of every point but the worst.
  int n = c.Pontos.Length();
  TSolucaoItem centro;
  centro.X.SetLength(c.Pontos[0].X.Length());
  centro.V.SetLength(c.Pontos[0].V.Length());
  for (int j = 0; j < n; ++j) {
    if (j == c.Maximo) continue;
    for (int k = 0; k < centro.X.Length(); ++k) centro.X[k] += c.Pontos[j].X[k] / (n - 1);
    for (int k = 0; k < centro.V.Length(); ++k) centro.V[k] += c.Pontos[j].V[k] / (n - 1);
  }
  centro.W.SetLength(centro.V.Length());
  centro.Tag = kTag;
  c.Centroide = AvaliarPonto(*this, centro);

  // Reflect the worst point through the centroid, or through the best point when the centroid
  // is not feasible; contract towards that point while the trial dominates none of the complex.
  TSolucaoItem q;
  CopiarSolucaoItem(q, Disciplina.IsPontoViavel(c.Centroide) ? c.Centroide : c.Pontos[c.Minimo]);
  c.Refletido = AvaliarPonto(*this, Refletir(c.Pontos[c.Maximo], q, kAlfaReflexao));
  for (int k = 0; k < fMaxContracoes && !DominaAlgum(c, c.Refletido); ++k)
    c.Refletido = AvaliarPonto(*this, Refletir(c.Refletido, q, kAlfaContracao));
  CopiarSolucaoItem(c.Pontos[c.Maximo], c.Refletido);
  MarcarExtremos(c);
}

TSolucaoItem TMBA::Refletir(const TSolucaoItem& p, const TSolucaoItem& q, double alfa) const {
  TSolucaoItem t;
  CopiarSolucaoItem(t, p);
  for (int k = 0; k < t.X.Length(); ++k) t.X[k] = (1 + alfa) * q.X[k] - alfa * p.X[k];
  for (int k = 0; k < t.V.Length(); ++k) t.V[k] = (1 + alfa) * q.V[k] - alfa * p.V[k];
  t.Tag = kTag;
  return t;
}

bool TMBA::DominaAlgum(const TComplex& c, const TSolucaoItem& ponto) {
  for (const TSolucaoItem& p : c.Pontos)
    if (fOnA_Domina_B(ponto, p)) return true;
  return false;
}

void TMBA::MarcarExtremos(TComplex& c) {
  c.Maximo = 0;
  c.Minimo = 0;
  for (int j = 0; j < c.Pontos.Length(); ++j)
    if (fOnA_Domina_B(c.Pontos[c.Maximo], c.Pontos[j])) c.Maximo = j;
  for (int j = 0; j < c.Pontos.Length(); ++j)
    if (fOnA_Domina_B(c.Pontos[j], c.Pontos[c.Minimo])) c.Minimo = j;
}

double TMBA::Progresso(int a, int nConvergencia, bool pBuscaInicial) {
  const TComplex& c = Complexos[a];
  double p = GetPorcentagemAvaliacoes();
  if (fCiclosConvergencia > 0) p = std::max(p, double(nConvergencia) / fCiclosConvergencia);
  int limite = pBuscaInicial ? fCiclosAvaliacao : fMaxCiclos;
  if (limite > 0) p = std::max(p, double(NCiclosAtual) / limite);
  double raio = 0;
  for (const TSolucaoItem& ponto : c.Pontos) raio = std::max(raio, DistanciaEntradas(Disciplina, c.Centroide, ponto));
  p = std::max(p, 1 - raio);
  double n = fNComplexosIniciais;
  return pBuscaInicial ? (a + p) / (n + 1) : (n + p) / (n + 1);
}

int TMBA::CodigoParada(const TComplex& c, int nConvergencia, bool pBuscaInicial) {
  int codigo = ChecaCriterioParada();
  if (codigo > 0) return codigo;
  if (nConvergencia > fCiclosConvergencia) return 11;
  bool raioNaResolucao = std::none_of(c.Pontos.begin(), c.Pontos.end(), [&](const TSolucaoItem& p) {
    return IsEntradaDistinta(Disciplina, c.Centroide, p);
  });
  if (raioNaResolucao) return 12;
  if (NCiclosAtual > (pBuscaInicial ? fCiclosAvaliacao : fMaxCiclos)) return 13;
  bool centroViavel = fOnChecaRegiaoViavel.Assigned() ? fOnChecaRegiaoViavel(c.Centroide)
                                                       : Disciplina.ChecaRegiaoViavel(c.Centroide);
  if (!centroViavel) return 14;
  if (DistanciaObjetivos(c.Pontos[c.Maximo], c.Pontos[c.Minimo]) < 1e-5) return 15;
  return 0;
}

void TMBA::Graficos(const TComplex& c, double pProgresso) {
  if (fOnPlotarGrafico.Assigned()) {
    fOnPlotarGrafico("SolucaoAtual", c.Pontos);
    fOnPlotarGrafico("SolucaoOtimaAtual", TVetorSolucaoItem{c.Otimo});
  }
  PlotarBarraProgresso(pProgresso);
}

void TMBA::Relatar(const TComplex& c, int nConvergencia) {
  Graficos(c, PorcentagemProcesso);

  TDadosIteracao dados;
  dados.Informacoes = InformacoesIteracao("Iteração atual " + IntToTexto(NCiclosTotal), PorcentagemProcesso);
  dados.PontosLabel = TVetorStr{"Centróide"};
  dados.PontosID = TVetorStr{IntToTexto(c.Centroide.ID)};
  for (int k = 0; k < c.Pontos.Length(); ++k) {
    dados.PontosLabel.Append("Ponto " + IntToTexto(k + 1));
    dados.PontosID.Append(IntToTexto(c.Pontos[k].ID));
  }
  AdicionarIteracaoLog(dados);

  if (PararPedido() || NCiclosTotal <= CiclosSalvos) return;
  TOptStatus status;
  AdicionarFloatToVetorStr(status.DadosGerais, NCiclosTotal);
  AdicionarFloatToVetorStr(status.DadosGerais, ComplexoUtilizado);
  if (ComplexoUtilizado >= 0) {
    AdicionarFloatToVetorStr(status.DadosGerais, NCiclosAtual);
    AdicionarFloatToVetorStr(status.DadosGerais, nConvergencia);
    AdicionarSolucaoItem(status.PontosEspeciais, c.Centroide);
    CopiarVetorSolucaoItem(status.PontosGerais, c.Pontos);
  }
  AtualizarOptStatus(status);
}

}  // namespace SeekTheta
