#include "host/hostcore/SuperficieEstudo.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

#include "framework/Exceptions.h"
#include "framework/Somas.h"
#include "framework/TextoIdiomas.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "host/hostcore/PluginHost.h"
#include "plans/surface/clDllSurface.h"
#include "platform/Paths.h"
#include "solvers/base/LinhaSolver.h"

namespace hostcore {

namespace {

// The surface a solver stands under: its "NumeroAcelerador", from 1; -1 (or no number) for none.
int SuperficieDoSolver(const TSetupItem& pSolver) {
  const std::string texto = pSolver.ExistePropriedade("NumeroAcelerador") ? Trim(pSolver.GetPropriedadeValorItem("NumeroAcelerador", 0)) : "";
  return IsInteiro(texto) ? TextoToInt(texto) : -1;
}

std::string Nome(const TSetupItem& pItem, const std::string& pPadrao) {
  const std::string nome = pItem.ExistePropriedade("Descricao") ? Trim(pItem.GetPropriedadeValorItem("Descricao", 0)) : "";
  return nome.empty() ? pPadrao : nome;
}

std::string Valor(const TSetupItem& pItem, const char* pID) {
  return pItem.ExistePropriedade(pID) ? Trim(pItem.GetPropriedadeValorItem(pID, 0)) : std::string();
}

TVetor Copia(const TVetor& pVetor) {
  TVetor copia;
  for (double v : pVetor) copia.Append(v);
  return copia;
}

}  // namespace

std::string SerieGrafica(const TSetupItem& pItem) {
  for (const TPropriedade& p : pItem.Propriedade)
    if (p.Tipo == itSaidaGrafica) return p.Valor.Length() > 0 ? p.Valor[0] : std::string();
  return {};
}

double ValorSaida(const TSolucaoItem& pProjeto, const TSaidaSuperficie& pSaida) {
  const TVetor& v = pSaida.vetor == 'Y' ? pProjeto.Modelo().Y : pProjeto.Modelo().M;
  return pSaida.indice < v.Length() ? v[pSaida.indice] : 0.0;
}

std::vector<TSaidaSuperficie> SaidasSuperficie(const TDisciplina& pDisciplina, int nSuperficie) {
  const TSetupGlobal& solvers = pDisciplina.Aplicativo;
  bool algumLigado = false;
  for (const TSetupItem& solver : solvers.Item) algumLigado = algumLigado || SuperficieDoSolver(solver) >= 1;
  const bool todos = !algumLigado && pDisciplina.Acelerador.GetTotalItens() == 1;
  std::vector<TSaidaSuperficie> saidas;
  for (const TSetupItem& solver : solvers.Item) {
    if (!todos && SuperficieDoSolver(solver) != nSuperficie + 1) continue;
    for (const TPropriedade& p : solver.Propriedade) {
      if (p.Tipo != itSaidas) continue;
      for (const std::string& linha : p.Valor) {
        // "Y1 (caption)>name" gives Y1.
        const std::string simbolo = LerLinhaSolver(linha).simbolo;
        const std::optional<TLugarSaida> lugar = LugarSaida(simbolo);
        if (!lugar) continue;
        TSaidaSuperficie saida;
        saida.vetor = lugar->vetor;
        saida.indice = lugar->indice;
        const TSetupGlobal& atributos = saida.vetor == 'Y' ? pDisciplina.AtributoPassagem : pDisciplina.AtributoMonitorado;
        saida.nome = saida.indice < atributos.GetTotalItens() ? Nome(atributos.Item[saida.indice], simbolo) : simbolo;
        saidas.push_back(std::move(saida));
      }
    }
  }
  return saidas;
}

TSuperficieEstudo::TSuperficieEstudo(const TDisciplina& pDisciplina, int nSuperficie, const std::string& pPastaArquivos,
                                     int pIdioma)
    : disciplina_(pDisciplina), saidas_(SaidasSuperficie(pDisciplina, nSuperficie)), idioma_(pIdioma) {
  CopiarSetupItem(item_, pDisciplina.Acelerador.Item[nSuperficie]);
  // The export is written where the study is, not wherever the program happened to start.
  const std::string exportacao = Valor(item_, "ExportExcel");
  if (!exportacao.empty() && !pPastaArquivos.empty() && !platform::IsAbsolutePath(platform::SlashPath(exportacao)))
    item_.SetPropriedadeValor("ExportExcel", TVetorStr{platform::IncludeTrailingSlash(pPastaArquivos) + exportacao});
}

// The constraints and objectives that read a predicted attribute read the prediction too, so that
// a chart of an objective shows the surface's values (the charts know no pass-through attribute).
TSolucaoItem TSuperficieEstudo::ComSaidas(const TSolucaoItem& pProjeto, const std::function<double(int)>& pValor) const {
  TSolucaoItem copia;
  CopiarSolucaoItem(copia, pProjeto);
  TSolucaoSolver& modelo = copia.Modelo();
  for (std::size_t j = 0; j < saidas_.size(); ++j) {
    const double valor = pValor(static_cast<int>(j));
    TVetor& v = saidas_[j].vetor == 'Y' ? modelo.Y : modelo.M;
    if (saidas_[j].indice < v.Length()) v[saidas_[j].indice] = valor;
    if (saidas_[j].vetor != 'Y') continue;
    for (const auto& [saidas, valores] : {std::pair{&disciplina_.Restricao, &modelo.R}, std::pair{&disciplina_.Objetivo, &modelo.G}})
      for (int k = 0; k < saidas->Length() && k < valores->Length(); ++k)
        if ((*saidas)[k].Objeto.GetPropriedadeInteiroItem("NumeroAtributo", 0) == saidas_[j].indice + 1) (*valores)[k] = valor;
  }
  return copia;
}

TAjusteSuperficie TSuperficieEstudo::Treinar(const std::vector<TSolucaoItem>& pProjetos) {
  TAjusteSuperficie ajuste;
  ajuste.nome = Nome(item_, item_.ID);
  ajuste.saidas = saidas_;
  ajuste.serie = SerieGrafica(item_);
  for (const TSolucaoItem& s : pProjetos)
    if (!s.Modelo().OcorreuErro) ajuste.reais.push_back(s);
  const std::string titulo = "Superfície de resposta '" + ajuste.nome + "'";
  auto log = [&](const std::string& linha) {
    if (OnLog) OnLog(linha);
  };
  std::string nomes;
  for (const TSaidaSuperficie& s : saidas_) nomes += (nomes.empty() ? "" : ", ") + s.nome;
  // The network cannot train without pairs: a plan of no designs, or of failed ones only.
  if (ajuste.reais.empty()) {
    log(titulo + ": nenhum projeto avaliado sem erro para o treinamento");
    return ajuste;
  }
  auto quantos = [](std::size_t n, const char* um, const char* varios) { return IntToTexto(static_cast<long long>(n)) + " " + (n == 1 ? um : varios); };
  // A design with an output that is no finite number (an Octave model gives Inf without an error)
  // cannot be scaled into the network's ranges: one such pair made every weight, and so every
  // prediction, NaN. The network learns from the others; the design keeps its place among the
  // designs shown, with the surface's prediction beside its value, and takes no part in the errors.
  auto saidasFinitas = [this](const TSolucaoItem& s) {
    return std::all_of(saidas_.begin(), saidas_.end(), [&](const TSaidaSuperficie& saida) { return std::isfinite(ValorSaida(s, saida)); });
  };
  std::vector<const TSolucaoItem*> treino;
  for (const TSolucaoItem& s : ajuste.reais)
    if (saidasFinitas(s)) treino.push_back(&s);
  if (treino.size() < ajuste.reais.size())
    log(titulo + ": " + quantos(ajuste.reais.size() - treino.size(), "projeto fica", "projetos ficam") +
        " fora do treinamento, com saídas que não são números finitos");
  if (treino.empty()) {
    ajuste.reais.clear();
    return ajuste;
  }
  ajuste.aprendidos = treino.size();
  log(titulo + ": treinamento com " + quantos(treino.size(), "projeto", "projetos") + ", " +
      quantos(static_cast<std::size_t>(disciplina_.Variaveis.GetTotalItensTipo("VariavelComum")), "entrada", "entradas") +
      " e " + quantos(saidas_.size(), "saída", "saídas") + " (" + nomes + ")");

  std::unique_ptr<TPlugin> plugin = CriarPlugin(item_, TRespostasHost());
  auto* superficie = dynamic_cast<TDllSurface*>(&plugin->Objeto());
  if (!superficie) throw EDllLoadError(CaminhoBiblioteca(item_) + " is not a response surface library");
  // The events reach the network only when they are assigned before Iniciar.
  superficie->fOnPlotarBarraProgresso = [this](double valor) {
    if (OnProgresso) OnProgresso(std::clamp(valor, 0.0, 1.0));
  };
  superficie->fOnPlotarAderencia = [this, &ajuste, &treino](const TMatriz&, const TMatriz& pRede) {
    if (!OnAderencia) return;
    // Row n is pair n: its inputs X, then each output as the surface predicts it.
    TVetorSolucaoItem previstos;
    for (int n = 0; n < pRede.Length() && n < static_cast<int>(treino.size()); ++n) {
      const TSolucaoItem& real = *treino[static_cast<std::size_t>(n)];
      const TVetor& linha = pRede[n];
      const int entradas = real.X.Length();
      previstos.Append(ComSaidas(real, [&](int j) { return entradas + j < linha.Length() ? linha[entradas + j] : 0.0; }));
    }
    OnAderencia(ajuste.serie, previstos);
  };
  // The network asks after each epoch; the epochs run before a stop are counted here for the log.
  long long ciclos = 0;
  superficie->fOnChecaPararByUser = [this, &ajuste, &ciclos] {
    ++ciclos;
    ajuste.interrompido = OnParar && OnParar();
    return ajuste.interrompido;
  };
  plugin->Objeto().Iniciar(item_);

  const std::vector<TDisciplina::TGradeVariavel> grades = disciplina_.GradesVariaveis("VariavelComum");
  TVetor minimo, maximo;
  for (const TDisciplina::TGradeVariavel& g : grades) {
    minimo.Append(g.Minimo);
    maximo.Append(g.Maximo);
  }
  superficie->AdicionarLimitesExtremos(minimo, maximo);
  superficie->LimparPontos();
  for (const TSolucaoItem* s : treino) {
    TSolucaoItem par;
    par.ID = s->ID;
    par.X = Copia(s->X);
    for (const TSaidaSuperficie& saida : saidas_) par.Modelo().G.Append(ValorSaida(*s, saida));
    superficie->AdicionarPar(par);
  }
  // A first training always starts from new weights (the plug-in sees to that); "ResetarConstantes"
  // tells whether a later one does.
  const std::string limite = Valor(item_, "LimiteCiclosTreinamento");
  const std::string exportacao = Valor(item_, "ExportExcel");
  try {
    superficie->Treinar(TextoToInt(limite), TextoToFloat(Valor(item_, "LimiteErroMaximo")), Valor(item_, "ResetarConstantes") != "Não");
  } catch (const std::bad_alloc&) {
    throw;  // told as such, with the memory limit
  } catch (const std::exception& erro) {
    // The plug-in shows a failure of the training itself; what reaches here is its workbook
    // export, done after the training. Alone, the office's words ("Invalid class string") named
    // neither the surface nor the file. The workbench shows it in its interface language.
    if (exportacao.empty()) throw;
    throw std::runtime_error(Traduzir({"Superfície de resposta '%1': a exportação para a planilha %2 falhou: %3",
                                       "Surface de réponse '%1' : l'exportation vers le classeur %2 a échoué : %3",
                                       "response surface '%1': the workbook export to %2 failed: %3"},
                                      idioma_, {ajuste.nome, exportacao, erro.what()}));
  }
  // A training ended by a stop is unfinished: nothing is predicted from it, and the run ends.
  if (ajuste.interrompido) {
    log(titulo + ": treinamento interrompido após " + std::to_string(ciclos) + " de " + limite + " ciclos");
    return ajuste;
  }
  if (!exportacao.empty()) log(titulo + " exportada para " + exportacao);

  const std::size_t nSaidas = saidas_.size();
  std::vector<std::vector<double>> diferencas(nSaidas);
  ajuste.erroMaximo.assign(nSaidas, 0.0);
  for (const TSolucaoItem& s : ajuste.reais) {
    superficie->AdicionarPonto(s);
    superficie->Analisar();
    std::vector<double> previsto(nSaidas);
    const bool aprendido = saidasFinitas(s);
    for (std::size_t j = 0; j < nSaidas; ++j) {
      previsto[j] = superficie->GetResultado(static_cast<int>(j) + 1);
      if (!aprendido) continue;
      const double diferenca = std::fabs(previsto[j] - ValorSaida(s, saidas_[j]));
      diferencas[j].push_back(diferenca);
      ajuste.erroMaximo[j] = std::max(ajuste.erroMaximo[j], diferenca);
    }
    ajuste.previstos.push_back(ComSaidas(s, [&](int j) { return previsto[static_cast<std::size_t>(j)]; }));
  }
  for (std::size_t j = 0; j < nSaidas; ++j) {
    // The RMS error of outputs near the ends of the double range (1e300, 1e-300) is finite and
    // not 0: its squares are scaled so that they stay inside that range.
    ajuste.erroMedio.push_back(RaizMediaQuadrados(diferencas[j]));
    log(titulo + ": " + saidas_[j].nome + " com erro médio " + FloatToTextoDigitos(ajuste.erroMedio[j], 6) +
        " e erro máximo " + FloatToTextoDigitos(ajuste.erroMaximo[j], 6));
  }
  return ajuste;
}

}  // namespace hostcore
