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
  // The variables of each kind in their order, in one pass over the items.
  auto adicionar = [&](const char* tipo) {
    for (const TSetupItem& item : pDados.Item) {
      if (item.ID != tipo) continue;
      Xmin.Append(item.GetPropriedadeNumeroItem("Minimo", 0));
      Xmax.Append(item.GetPropriedadeNumeroItem("Maximo", 0));
      Xres.Append(item.GetPropriedadeNumeroItem("Resolucao", 0));
    }
  };
  adicionar("VariavelComum");
  adicionar("VariavelRelativa");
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
  Projetos = TPontosPlano{NumVariaveisX, NumVariaveisV, TagID, 0, {}};
  // Designs of other widths are not this plan's: none can be compared.
  if (Feitos.NumX != NumVariaveisX || Feitos.NumV != NumVariaveisV) Feitos = TPontosPlano();
  if (fOnExecutarDoe.Assigned()) fOnExecutarDoe();
  ConverterPontos();
  Feitos = TPontosPlano();

  bool descartou = false;
  for (int i = 0; i < PontosErro.Length(); ++i) {
    if (!PontosErro[i]) continue;
    descartou = true;
    AtualizarLog("DOE descartou o ponto " + IntToTexto(i + 1) + " devido à erros nos dados" + tag);
  }
  // The count is always the number of designs made: a generator may have found fewer points than
  // asked for without discarding any, and then the log must not claim the number asked for.
  const auto gerados = static_cast<int>(Projetos.Inicio + Projetos.Quantidade);
  if (descartou || gerados < NumPontos)
    AtualizarLog("DOE foi capaz de gerar apenas " + IntToTexto(gerados) + " pontos" + tag);
  else
    AtualizarLog("DOE finalizou a geração de " + IntToTexto(gerados) + " pontos" + tag);
}

void TDoeBase::AcrescentarProjeto(const double* pValores, int pN) {
  // A short row's missing values are -1.
  const std::size_t largura = Projetos.Largura();
  if (Projetos.Inicio < Feitos.Quantidade) {
    // Still the stopped run's designs, in order: this one is counted, not kept, when it is the
    // recorded design at its place (equal values are the same design, as the host compares them).
    const double* feito = Feitos.Projeto(Projetos.Inicio);
    std::size_t j = 0;
    while (j < largura && (static_cast<int>(j) < pN ? pValores[j] : -1.0) == feito[j]) ++j;
    if (j == largura) {
      ++Projetos.Inicio;
      return;
    }
    Feitos = TPontosPlano();  // the first that differs: every design from here on is kept
  }
  for (std::size_t j = 0; j < largura; ++j) Projetos.Valores.push_back(static_cast<int>(j) < pN ? pValores[j] : -1.0);
  ++Projetos.Quantidade;
}

void TDoeBase::ConverterPontos() {
  // The designs are counted first and their values sized once: a plan may hold millions. The raw
  // rows are freed once read, so that the plan holds its points once.
  const int n = std::min(NumPontos, Pontos.Length());
  int validos = 0;
  for (int i = 0; i < n; ++i)
    if (!(i < PontosErro.Length() && PontosErro[i])) ++validos;
  Projetos.Valores.reserve((Projetos.Quantidade + static_cast<std::size_t>(validos)) * Projetos.Largura());
  for (int i = 0; i < n; ++i)
    if (!(i < PontosErro.Length() && PontosErro[i])) AcrescentarProjeto(Pontos[i].data(), Pontos[i].Length());
  Pontos = TMatriz();
}

std::int64_t NumeroNiveisGrade(double pMinimo, double pMaximo, double pResolucao) {
  if (!(pResolucao > 0)) return 1;
  // Far beyond any grid a plan can walk, and far from the top of the 64-bit range, so that
  // adding 1 cannot overflow.
  constexpr std::int64_t kMaximo = std::int64_t{1} << 62;
  std::int64_t passos = Round((pMaximo - pMinimo) / pResolucao);
  return std::clamp<std::int64_t>(passos, 0, kMaximo) + 1;
}
