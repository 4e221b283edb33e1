#include "optimisers/SeekCorners/clSeekCorners.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "framework/RttiRegistro.h"
#include "framework/NumeroSalvo.h"
#include "framework/clRegional.h"
#include "optimisers/busca/unitBusca.h"

namespace SeekCorners {

namespace {
constexpr const char* kTag = "SeekCorners";

int NumeroVariaveis(const TDisciplina& d) {
  return d.Variaveis.GetTotalItensTipo("VariavelComum") + d.Variaveis.GetTotalItensTipo("VariavelRelativa");
}

std::string MensagemVariaveis(int nVariaveis) {
  return "Algoritmo Vértices avalia 2^n vértices por iteração: o estudo tem " + IntToTexto(nVariaveis) +
         " variáveis e o limite é " + IntToTexto(kMaxVariaveisVertices) + " (" +
         IntToTexto(1 << kMaxVariaveisVertices) + " vértices)";
}

bool IsRazaoValida(double razao) { return razao > 0 && razao < 1; }
constexpr const char* kMsgRazao = "A razão de redução do tamanho do box deve ser maior que 0 e menor que 1";

// The iterations are counted in an Integer, and a saved count is taken back up to half its range.
constexpr double kMaxIteracoes = std::numeric_limits<std::int32_t>::max() / 2;

// Why a ratio in (0, 1) still cannot finish: the iterations without improvement that shrink the box
// from the whole ranges to one resolution step of the widest grid (where stop code 11 holds) would
// be more than the count can hold. So close to 1, the box moves by less than a step for billions of
// iterations while the same corners are evaluated again; empty when the ratio gets there in time.
std::string MensagemRazaoLenta(const TDisciplina& d, double razao) {
  double passos = 0;
  for (TVariavelTipo tipo : {vtComum, vtRelativa}) {
    const int n = d.Variaveis.GetTotalItensTipo(tipo == vtComum ? "VariavelComum" : "VariavelRelativa");
    for (int i = 0; i < n; ++i) {
      const double delta = d.DeltaXVWK(i, tipo), resolucao = d.ResolucaoXVWK(i, tipo);
      if (resolucao > 0 && delta > resolucao) passos = std::max(passos, std::ceil(std::log(resolucao / delta) / std::log(razao)));
    }
  }
  if (!(passos > kMaxIteracoes)) return {};
  return "A razão de redução do tamanho do box está tão perto de 1 que precisaria de " +
         IntToTexto(static_cast<long long>(std::min(passos, 1e18))) +
         " iterações para reduzir o box à resolução das variáveis; o limite é " + IntToTexto(static_cast<int>(kMaxIteracoes));
}
}  // namespace

TClass TVertices::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TVertices, TOptBase>("TVertices")
                                     .Publicar("CoefReducaoBox", &TVertices::CoefReducaoBox)
                                     .Montar();
  return &info;
}

TVertices::TVertices() {
  fOnMetodoOtimizacao = [this] { Executar(); };
  fOnMetodoResume = [this] { ExecutarResume(); };
}

void TVertices::AdicionarDisciplina(const TDisciplina& pDisciplina) {
  TOptBase::AdicionarDisciplina(pDisciplina);
  int n = NumeroVariaveis(Disciplina);
  nVertices_ = n <= kMaxVariaveisVertices ? 1 << n : 0;
  Vertices.SetLength(nVertices_);
  OtimoIteracao = TSolucaoItem();
  OtimoIteracao.X.SetLength(Disciplina.Variaveis.GetTotalItensTipo("VariavelComum"));
  OtimoIteracao.V.SetLength(Disciplina.Variaveis.GetTotalItensTipo("VariavelRelativa"));
  EntradaComum_Li.SetLength(OtimoIteracao.X.Length());
  EntradaComum_Ls.SetLength(OtimoIteracao.X.Length());
  EntradaRelativa_Li.SetLength(OtimoIteracao.V.Length());
  EntradaRelativa_Ls.SetLength(OtimoIteracao.V.Length());
}

TVetorStr TVertices::VerificarViabilidade(int nItem, const TSetupGlobal& pDados) {
  TVetorStr mensagens;
  if (pDados.GetTotalItensTipo("Objetivo") > 1) mensagens.Append("Algoritmo Vértices não permitido para problemas multiobjetivo");
  TDisciplina disciplina;
  disciplina.AdicionarDisciplina(pDados);
  if (NumeroVariaveis(disciplina) > kMaxVariaveisVertices) mensagens.Append(MensagemVariaveis(NumeroVariaveis(disciplina)));
  const double razao = pDados.GetPropriedadeNumeroItem(nItem, "CoefReducaoBox", 0);
  if (!IsRazaoValida(razao)) mensagens.Append(kMsgRazao);
  else if (std::string lenta = MensagemRazaoLenta(disciplina, razao); !lenta.empty()) mensagens.Append(lenta);
  return mensagens;
}

std::string TVertices::ImpedimentoExecucao() const {
  if (NumeroVariaveis(Disciplina) > kMaxVariaveisVertices) return MensagemVariaveis(NumeroVariaveis(Disciplina));
  if (!IsRazaoValida(CoefReducaoBox)) return kMsgRazao;
  return MensagemRazaoLenta(Disciplina, CoefReducaoBox);
}

void TVertices::Executar() {
  if (std::string impedimento = ImpedimentoExecucao(); !impedimento.empty()) return AtualizarLog(impedimento);
  AtualizarLog("Algoritmo Vértices iniciado com " + IntToTexto(nVertices_) + " vertices");
  TSolucaoItem inicio;
  CopiarSolucaoItem(inicio, OtimoIteracao);
  for (int i = 0; i < inicio.X.Length(); ++i)
    inicio.X[i] = (Disciplina.MaximoXVWK(i, vtComum) + Disciplina.MinimoXVWK(i, vtComum)) / 2;
  for (int i = 0; i < inicio.V.Length(); ++i)
    inicio.V[i] = (Disciplina.MaximoXVWK(i, vtRelativa) + Disciplina.MinimoXVWK(i, vtRelativa)) / 2;
  inicio.Tag = kTag;
  OtimoIteracao = AvaliarPonto(*this, inicio);
  Iteracao = 0;
  TamanhoBOX = 1.0;
  LacoPrincipal();
}

void TVertices::ExecutarResume() {
  AtualizarLog("Algoritmo Vértices reiniciado com " + IntToTexto(nVertices_) + " vertices");
  // The numbers come from a file: an iteration count that is not a whole number, is negative or
  // would overflow as the run goes on, a box that is not a fraction of the ranges, or a ratio that
  // the study's check would refuse, is not resumed either.
  const TVetorStr& dados = LastOptStatus.DadosGerais;
  std::optional<int> iteracao =
      dados.Length() < 3 ? std::nullopt : TextoToIntNoIntervalo(dados[0], 0, std::numeric_limits<std::int32_t>::max() / 2);
  const double box = dados.Length() < 3 ? 0 : TextoToFloat(dados[1]);
  const double razao = dados.Length() < 3 ? 0 : TextoToFloat(dados[2]);
  if (!iteracao || !(box > 0 && box <= 1) || !IsRazaoValida(razao) || !MensagemRazaoLenta(Disciplina, razao).empty() ||
      LastOptStatus.PontosEspeciais.Length() < 1) {
    // No usable saved state (a host that kept none): the run starts again from the centre, with
    // the study's own ratio.
    AtualizarLog(kEstadoIncompleto);
    return Executar();
  }
  Iteracao = *iteracao;
  TamanhoBOX = box;
  CoefReducaoBox = razao;
  if (std::string impedimento = ImpedimentoExecucao(); !impedimento.empty()) return AtualizarLog(impedimento);
  CopiarSolucaoItem(OtimoIteracao, LastOptStatus.PontosEspeciais[0]);
  CopiarVetorSolucaoItem(Vertices, LastOptStatus.PontosGerais);
  LacoPrincipal();
}

void TVertices::LacoPrincipal() {
  PorcentagemProcesso = 0;
  for (;;) {
    ++Iteracao;
    CalcularBox();
    GerarVertices();
    Vertices = AvaliarPontos(*this, Vertices);
    bool melhorou = false;
    for (const TSolucaoItem& vertice : Vertices) {
      if (fOnA_Domina_B(vertice, OtimoIteracao)) {
        CopiarSolucaoItem(OtimoIteracao, vertice);
        melhorou = true;
      }
    }
    if (!melhorou) TamanhoBOX *= CoefReducaoBox;
    PorcentagemProcesso =
        std::max(PorcentagemProcesso, std::min(1.0, std::max(GetPorcentagemAvaliacoes(), 1 - TamanhoBOX)));
    Relatar();
    int codigo = CodigoParada();
    if (codigo >= 1 && codigo <= 9) AtualizarLog(std::string(kCriterioParada) + MensagensParada[codigo - 1]);
    else if (codigo >= 11 && codigo <= 89)
      AtualizarLog(std::string(kCriterioParada) + "Tamanho do box atingiu o limite de resolução das variáveis");
    if (codigo > 0) break;
  }
  Otimo = TVetorSolucaoItem{OtimoIteracao};
  AtualizarLog("Algoritmo Vértices encerrado após " + IntToTexto(Iteracao) + " iterações");
}

void TVertices::CalcularBox() {
  auto limites = [this](const TVetor& centro, TVariavelTipo tipo, TVetor& inferior, TVetor& superior) {
    inferior.SetLength(centro.Length());
    superior.SetLength(centro.Length());
    for (int i = 0; i < centro.Length(); ++i) {
      double h = TamanhoBOX / 2 * Disciplina.DeltaXVWK(i, tipo);
      inferior[i] = std::max(centro[i] - h, Disciplina.MinimoXVWK(i, tipo));
      superior[i] = std::min(centro[i] + h, Disciplina.MaximoXVWK(i, tipo));
    }
  };
  limites(OtimoIteracao.X, vtComum, EntradaComum_Li, EntradaComum_Ls);
  limites(OtimoIteracao.V, vtRelativa, EntradaRelativa_Li, EntradaRelativa_Ls);
}

void TVertices::GerarVertices() {
  // Corner k: the binary digits of k, most significant first, pick the lower (0) or upper (1)
  // bound of the common variables in order and then of the relative ones.
  int nX = OtimoIteracao.X.Length(), nV = OtimoIteracao.V.Length(), n = nX + nV;
  TVetorSolucaoItem vertices;
  for (int k = 0; k < nVertices_; ++k) {
    TSolucaoItem vertice;
    vertice.X.SetLength(nX);
    vertice.V.SetLength(nV);
    vertice.W.SetLength(nV);
    for (int j = 0; j < n; ++j) {
      bool superior = (k >> (n - 1 - j)) & 1;
      if (j < nX) vertice.X[j] = superior ? EntradaComum_Ls[j] : EntradaComum_Li[j];
      else vertice.V[j - nX] = superior ? EntradaRelativa_Ls[j - nX] : EntradaRelativa_Li[j - nX];
    }
    vertice.Tag = kTag;
    vertices.Append(vertice);
  }
  Vertices = vertices;
}

bool TVertices::PararPedido() { return fOnChecaPararExterno.Assigned() && fOnChecaPararExterno(); }

void TVertices::Relatar() {
  if (fOnPlotarGrafico.Assigned()) {
    fOnPlotarGrafico("SolucaoAtual", Vertices);
    fOnPlotarGrafico("SolucaoOtimaAtual", TVetorSolucaoItem{OtimoIteracao});
  }
  PlotarBarraProgresso(PorcentagemProcesso);

  TDadosIteracao dados;
  dados.Informacoes = InformacoesIteracao("Iteração atual " + IntToTexto(Iteracao), PorcentagemProcesso);
  dados.PontosLabel = TVetorStr{"Ótimo"};
  dados.PontosID = TVetorStr{IntToTexto(OtimoIteracao.ID)};
  for (int k = 0; k < Vertices.Length(); ++k) {
    dados.PontosLabel.Append("Vértice " + IntToTexto(k + 1));
    dados.PontosID.Append(IntToTexto(Vertices[k].ID));
  }
  AdicionarIteracaoLog(dados);

  if (PararPedido()) return;
  TOptStatus status;
  AdicionarFloatToVetorStr(status.DadosGerais, Iteracao);
  // The box and the ratio read back exactly, so a resumed run builds the corners the stopped
  // one would have built.
  status.DadosGerais.Append(TextoNumeroSalvo(TamanhoBOX));
  status.DadosGerais.Append(TextoNumeroSalvo(CoefReducaoBox));
  AdicionarSolucaoItem(status.PontosEspeciais, OtimoIteracao);
  CopiarVetorSolucaoItem(status.PontosGerais, Vertices);
  AtualizarOptStatus(status);
}

int TVertices::CodigoParada() {
  int codigo = ChecaCriterioParada();
  if (codigo > 0) return codigo;
  for (const TSolucaoItem& vertice : Vertices)
    if (IsEntradaDistinta(Disciplina, vertice, OtimoIteracao)) return 0;
  return 11;
}

}  // namespace SeekCorners
