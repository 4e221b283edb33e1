#include "plans/base/clDoeBase.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"

TClass TDoeBase::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TDoeBase, TObject>("TDoeBase")
                                     .Publicar("OnAtualizarLog", &TDoeBase::fOnAtualizarLog)
                                     .Publicar("OnExecutarDoe", &TDoeBase::fOnExecutarDoe)
                                     .Montar();
  return &info;
}

void TDoeBase::AdicionarDisciplina(int pNumItem, const TSetupGlobal& pDadosGlobais) {
  NumPontos = pDadosGlobais.GetPropriedadeInteiroItem(pNumItem, "NumeroPontos", 0);
  AdicionarLimites(pDadosGlobais);
}

void TDoeBase::AdicionarLimites(const TSetupGlobal& pDados) {
  NumVariaveisX = pDados.GetTotalItensTipo("VariavelComum");
  NumVariaveisV = pDados.GetTotalItensTipo("VariavelRelativa");
  Xmin = TVetor();
  Xmax = TVetor();
  Xres = TVetor();
  auto adicionar = [&](const char* tipo, int nVariaveis) {
    for (int ocorrencia = 1; ocorrencia <= nVariaveis; ++ocorrencia) {
      Xmin.Append(pDados.GetPropriedadeNumeroItem(tipo, ocorrencia, "Minimo", 0));
      Xmax.Append(pDados.GetPropriedadeNumeroItem(tipo, ocorrencia, "Maximo", 0));
      Xres.Append(pDados.GetPropriedadeNumeroItem(tipo, ocorrencia, "Resolucao", 0));
    }
  };
  adicionar("VariavelComum", NumVariaveisX);
  adicionar("VariavelRelativa", NumVariaveisV);
}

void TDoeBase::AdicionarLimites(const TVetor& pMinimo, const TVetor& pMaximo, const TVetor& pResolucao) {
  Xmin = pMinimo.Clone();
  Xmax = pMaximo.Clone();
  Xres = pResolucao.Clone();
}

int TDoeBase::NumVariaveis() const { return std::min({Xmin.Length(), Xmax.Length(), Xres.Length()}); }

void TDoeBase::AtualizarLog(const std::string& pTexto) {
  if (fOnAtualizarLog.Assigned()) fOnAtualizarLog(pTexto);
}

void TDoeBase::GerarPontos() {
  const std::string tag = " (" + TagID + ")";
  AtualizarLog("Geração de DOE iniciada" + tag);
  DimensionarVetorBool(PontosErro, false, NumPontos);
  if (fOnExecutarDoe.Assigned()) fOnExecutarDoe();
  ConverterPontos();

  bool descartou = false;
  for (int i = 0; i < PontosErro.Length(); ++i) {
    if (!PontosErro[i]) continue;
    descartou = true;
    AtualizarLog("DOE descartou o ponto " + IntToTexto(i + 1) + " devido à erros nos dados" + tag);
  }
  // The count is always the number of designs made: a generator may have found fewer points than
  // asked for without discarding any, and then the log must not claim the number asked for.
  const int gerados = SolucaoItens.Length();
  if (descartou || gerados < NumPontos)
    AtualizarLog("DOE foi capaz de gerar apenas " + IntToTexto(gerados) + " pontos" + tag);
  else
    AtualizarLog("DOE finalizou a geração de " + IntToTexto(gerados) + " pontos" + tag);
}

void TDoeBase::ConverterPontos() {
  // The designs are counted first and their vectors sized once: a plan may hold millions.
  const int n = std::min(NumPontos, Pontos.Length());
  int validos = 0;
  for (int i = 0; i < n; ++i)
    if (!(i < PontosErro.Length() && PontosErro[i])) ++validos;
  SolucaoItens = TVetorSolucaoItem();
  SolucaoItens.SetLength(validos);
  for (int i = 0, destino = 0; i < n; ++i) {
    if (i < PontosErro.Length() && PontosErro[i]) continue;
    const TVetor& linha = Pontos[i];
    auto valor = [&](int j) { return j < linha.Length() ? linha[j] : -1.0; };
    TSolucaoItem& item = SolucaoItens[destino++];
    item.X.SetLength(NumVariaveisX);
    for (int j = 0; j < NumVariaveisX; ++j) item.X[j] = valor(j);
    item.V.SetLength(NumVariaveisV);
    for (int k = 0; k < NumVariaveisV; ++k) item.V[k] = valor(NumVariaveisX + k);
    item.Tag = TagID;
  }
}

std::int64_t NumeroNiveisGrade(double pMinimo, double pMaximo, double pResolucao) {
  if (!(pResolucao > 0)) return 1;
  // Far beyond any grid a plan can walk, and far from the top of the 64-bit range, so that
  // adding 1 cannot overflow.
  constexpr std::int64_t kMaximo = std::int64_t{1} << 62;
  std::int64_t passos = Round((pMaximo - pMinimo) / pResolucao);
  return std::clamp<std::int64_t>(passos, 0, kMaximo) + 1;
}
