#include "host/hostcore/VerificacaoEstudo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <set>

#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "host/hostcore/LimitesAjustes.h"
#include "host/hostcore/PluginHost.h"
#include "host/hostcore/SuperficieEstudo.h"
#include "host/hostcore/VerificacaoFormula.h"
#include "optimisers/core/clDllOpt.h"
#include "optimisers/core/tpOtimizacao.h"
#include "optimisers/process/intProcesso.h"
#include "plans/base/intDoe.h"
#include "plans/surface/clDllSurface.h"
#include "plans/surface/clObjetoRedeNeural.h"
#include "solvers/variables/intVariaveis.h"
#include "solvers/base/intSolver.h"

namespace hostcore {

namespace {

const char* const kProcedimentos[] = {"Otimizacao", "Analises", "Interpolacao"};

bool IsProcedimento(const std::string& id) {
  return std::find(std::begin(kProcedimentos), std::end(kProcedimentos), id) != std::end(kProcedimentos);
}

std::string Valor(const TSetupItem& item, std::string_view propriedade) {
  const TPropriedade* p = item.Procurar(propriedade);
  return p && p->Valor.Length() > 0 ? p->Valor[0] : std::string();
}

std::string Grupo(const TSetupItem& item) { return Valor(item, "Grupo"); }

std::optional<double> LerNumero(const std::string& texto) {
  std::string t = Trim(texto);
  double valor = 0;
  auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size() || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

std::optional<int> LerInteiro(const std::string& texto) {
  std::string t = Trim(texto);
  long long valor = 0;
  auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size() || valor < INT_MIN || valor > INT_MAX)
    return std::nullopt;
  return static_cast<int>(valor);
}

// "1 attribute", "2 attributes".
std::string Quantos(int n, const std::string& coisa) { return std::to_string(n) + " " + coisa + (n == 1 ? "" : "s"); }

std::string Lista(const TVetorStr& valores) {
  std::string texto;
  for (const std::string& v : valores) texto += (texto.empty() ? "" : ", ") + v;
  return texto;
}

// A line of an input or output property: "X1>x1" gives symbol X1 and model name x1; a caption in
// brackets after the symbol is left out.
struct TLinha {
  std::string texto, simbolo, nome;
  char letra = 0;
  int numero = 0;  // from 1; 0 when the symbol is not a letter and a whole number
};

TLinha LerLinha(const std::string& linha) {
  TLinha l;
  l.texto = linha;
  l.simbolo = Trim(ExtrairCampo(Trim(ExtrairCampo(linha, ">", 0)), "(", 0));
  l.nome = linha.find('>') == std::string::npos ? std::string() : Trim(ExtrairCampo(linha, ">", 1));
  if (l.simbolo.size() >= 2) {
    std::optional<int> n = LerInteiro(l.simbolo.substr(1));
    if (n && *n >= 1 && std::isdigit(static_cast<unsigned char>(l.simbolo[1]))) {
      l.letra = l.simbolo[0];
      l.numero = *n;
    }
  }
  return l;
}

class TVerificador {
 public:
  explicit TVerificador(const TSetupGlobal& estudo) {
    CopiarSetupGlobal(estudo_, estudo);
    CopiarSetupGlobal(resultado_.estudo, estudo);
    temProblema_.assign(static_cast<std::size_t>(estudo_.GetTotalItens()), false);
    plugins_.resize(static_cast<std::size_t>(estudo_.GetTotalItens()), nullptr);
  }

  TVerificacaoEstudo Verificar() {
    for (int i = 0; i < estudo_.GetTotalItens(); ++i) Normalizar(i);
    const TSetupGlobal& s = resultado_.estudo;
    Contar();
    CompletarNumeroSolver();
    VerificarEstrutura();
    for (int i = 0; i < s.GetTotalItens(); ++i) {
      if (!plugins_[i]) continue;
      VerificarAjustes(i);
      VerificarElemento(i);
    }
    VerificarNomesRepetidos();
    for (int i = 0; i < s.GetTotalItens(); ++i)
      if (plugins_[i] && !temProblema_[i]) VerificacaoPropria(i);
    std::stable_sort(resultado_.problemas.begin(), resultado_.problemas.end(),
                     [](const TProblemaEstudo& a, const TProblemaEstudo& b) { return a.elemento < b.elemento; });
    return std::move(resultado_);
  }

 private:
  const TSetupItem& Item(int i) const { return resultado_.estudo.Item[i]; }

  void Problema(int i, const std::string& ajuste, const std::string& mensagem) {
    TProblemaEstudo p;
    p.mensagem = mensagem;
    p.ajuste = ajuste;
    if (i >= 0) {
      p.elemento = i + 1;
      p.id = Item(i).ID;
      p.descricao = Valor(Item(i), "Descricao");
      temProblema_[i] = true;
    }
    resultado_.problemas.push_back(std::move(p));
  }

  // What the tools ask of the host while they check the study: the model's parameter table (a
  // chart checks that each axis names one of its quantities).
  TRespostasHost Respostas() {
    TRespostasHost r;
    r.ParametrosModelo = [this] {
      TDisciplina disciplina;
      disciplina.AdicionarDisciplina(resultado_.estudo);
      return disciplina.GetParametrosModelo();
    };
    return r;
  }

  // The plug-in of a library, loaded once; null (and the reason reported once) when it cannot be.
  TPlugin* Plugin(int i, const std::string& caminho) {
    auto [posicao, novo] = bibliotecas_.try_emplace(caminho);
    if (!novo) return posicao->second.get();
    try {
      posicao->second = CriarPlugin(caminho, Respostas());
    } catch (const std::exception& erro) {
      std::string motivo = erro.what();
      if (motivo.rfind(caminho + ": ", 0) == 0) motivo.erase(0, caminho.size() + 2);
      Problema(i, "NomeDLL", "the library " + caminho + " cannot be used: " + motivo);
    }
    return posicao->second.get();
  }

  // Finds the element's tool and lays its settings out as the tool registers them, by ID.
  void Normalizar(int i) {
    const TSetupItem& original = estudo_.Item[i];
    std::string pasta = Valor(original, "FolderDLL"), nome = Valor(original, "NomeDLL");
    if (pasta.empty() || nome.empty()) {
      Problema(i, pasta.empty() ? "FolderDLL" : "NomeDLL", "missing: the element names no library");
      return;
    }
    TPlugin* plugin = Plugin(i, pasta + "\\" + nome);
    if (!plugin) return;
    int registrado = plugin->Setup().ProcurarItem(original.ID, false);
    if (registrado < 0) {
      TVetorStr ferramentas;
      for (const TSetupItem& f : plugin->Setup().Item) ferramentas.Append(f.ID);
      Problema(i, "", "unknown element '" + original.ID + "' in " + pasta + "\\" + nome + " (it has " +
                          Lista(ferramentas) + ")");
      return;
    }
    TSetupItem item = plugin->Setup().GetItem(registrado);
    std::set<std::string> vistos;
    bool completo = true;
    for (const TPropriedade& p : original.Propriedade) {
      if (!vistos.insert(p.ID).second) {
        Problema(i, p.ID, "given twice");
        completo = false;
      } else if (!item.Procurar(p.ID)) {
        Problema(i, p.ID, "unknown setting of " + original.ID);
        completo = false;
      } else {
        item.SetPropriedadeValor(p.ID, p.Valor);
      }
    }
    for (const TPropriedade& p : item.Propriedade)
      if (!vistos.count(p.ID)) {
        Problema(i, p.ID, "missing (the tool's default is '" + Lista(p.ValorPadrao) + "')");
        completo = false;
      }
    // The library and the group say what the element is; they are the tool's, not the user's.
    for (const char* fixo : {"FolderDLL", "NomeDLL", "Grupo"}) {
      std::string dado = Valor(original, fixo), esperado = Valor(plugin->Setup().Item[registrado], fixo);
      if (vistos.count(fixo) && dado != esperado) {
        Problema(i, fixo, "'" + dado + "' where the tool has '" + esperado + "'");
        completo = false;
      }
    }
    if (original.Regra.Length() > 0) item.Regra = original.Regra;
    resultado_.estudo.SubstituirItem(i, item);
    if (completo) plugins_[i] = plugin;
  }

  void Contar() {
    const TSetupGlobal& s = resultado_.estudo;
    int solvers = 0;
    for (int i = 0; i < s.GetTotalItens(); ++i) {
      const std::string& id = Item(i).ID;
      if (id == "VariavelComum") ++nX_;
      else if (id == "VariavelRelativa") ++nV_;
      else if (id == "Parametro") ++nK_;
      else if (id == "AtributoPassagem") ++nY_;
      else if (id == "AtributoMonitorado") ++nM_;
      if (Grupo(Item(i)) != "Solver") continue;
      ++solvers;
      if (!plugins_[i]) continue;
      for (const TPropriedade& p : Item(i).Propriedade)
        if (p.Tipo == itSaidas)
          for (const std::string& linha : p.Valor) {
            TLinha l = LerLinha(linha);
            if (l.letra == 'Y') atributosCalculados_.insert(l.numero);
            if (l.letra == 'Y' || l.letra == 'M') produtores_[{l.letra, l.numero}].push_back(solvers);
          }
    }
  }

  // An attribute knows the solver that gives it ("NumeroSolver", from 1 in the study's order of
  // solvers), which the flowchart writes; in a study written by hand the program fills it in from
  // the solvers' output lines, and a number given must be that of a solver giving the attribute.
  void CompletarNumeroSolver() {
    int nY = 0, nM = 0;
    for (int i = 0; i < resultado_.estudo.GetTotalItens(); ++i) {
      const std::string& id = Item(i).ID;
      if ((id != "AtributoPassagem" && id != "AtributoMonitorado") || !plugins_[i]) continue;
      const char letra = id == "AtributoPassagem" ? 'Y' : 'M';
      const int numero = letra == 'Y' ? ++nY : ++nM;
      const std::vector<int>& produtores = produtores_[{letra, numero}];
      std::string texto = Valor(Item(i), "NumeroSolver");
      std::optional<int> dado = LerInteiro(texto);
      if (dado && *dado == -1) {
        if (produtores.size() == 1)
          resultado_.estudo.Item[i].SetPropriedadeValor("NumeroSolver", TVetorStr{std::to_string(produtores[0])});
      } else if (!dado || std::find(produtores.begin(), produtores.end(), *dado) == produtores.end()) {
        Problema(i, "NumeroSolver", "'" + texto + "' is not the number of a solver giving " + letra +
                                        std::to_string(numero) + " (solvers count from 1; -1 lets the program find it)");
      }
    }
  }

  // What the procedure needs, and one of each element that a study has once.
  void VerificarEstrutura() {
    const TSetupGlobal& s = resultado_.estudo;
    std::vector<int> procedimentos, otimizadores, planos, superficies;
    int variaveis = 0, solvers = 0, objetivos = 0;
    for (int i = 0; i < s.GetTotalItens(); ++i) {
      const TSetupItem& item = Item(i);
      std::string grupo = Grupo(item);
      if (IsProcedimento(item.ID)) procedimentos.push_back(i);
      else if (grupo == "Otimizador") otimizadores.push_back(i);
      else if (grupo == "DOE") planos.push_back(i);
      else if (grupo == "Acelerador") superficies.push_back(i);
      else if (grupo == "Variavel") ++variaveis;
      else if (grupo == "Solver") ++solvers;
      else if (item.ID == "Objetivo") ++objetivos;
    }
    auto repetidos = [&](const std::vector<int>& itens, const char* oque) {
      for (std::size_t k = 1; k < itens.size(); ++k)
        Problema(itens[k], "", std::string("a second ") + oque + " (element " + std::to_string(itens[0] + 1) +
                                   " is the first); a study has one");
    };
    repetidos(procedimentos, "procedure");
    repetidos(otimizadores, "optimiser");
    repetidos(planos, "experiment plan");
    if (procedimentos.empty())
      Problema(-1, "", "no procedure: the study needs an Otimizacao, an Analises or an Interpolacao element");
    if (variaveis == 0) Problema(-1, "", "no design variable: the study needs a VariavelComum element");
    if (solvers == 0) Problema(-1, "", "no solver: the study needs a solver element to evaluate its designs");
    if (procedimentos.empty()) return;
    const std::string& procedimento = Item(procedimentos[0]).ID;
    if (procedimento == "Otimizacao") {
      if (objetivos == 0) Problema(-1, "", "no objective: an optimisation needs an Objetivo element");
      if (otimizadores.empty()) Problema(-1, "", "no optimiser: an optimisation needs an optimiser element");
    } else if (procedimento == "Analises" && planos.empty()) {
      Problema(-1, "", "no experiment plan: an analysis evaluates the designs of a plan element");
    } else if (procedimento == "Interpolacao") {
      if (planos.empty()) Problema(-1, "", "no experiment plan: an interpolation learns from the designs of a plan element");
      VerificarSuperficies(superficies);
    }
  }

  // An interpolation trains each response surface on the design variables (its inputs) and on
  // the attributes its solvers give (its outputs): the sizes its settings give must be those, and
  // the network must be able to hold them.
  void VerificarSuperficies(const std::vector<int>& itens) {
    if (itens.empty()) {
      Problema(-1, "", "no response surface: an interpolation trains a surface element (LayeredFit)");
      return;
    }
    TDisciplina disciplina;
    disciplina.AdicionarDisciplina(resultado_.estudo);
    for (std::size_t k = 0; k < itens.size(); ++k) {
      const int i = itens[k];
      if (!plugins_[i]) continue;
      if (!dynamic_cast<TDllSurface*>(&plugins_[i]->Objeto())) continue;  // reported with the element
      const std::vector<TSaidaSuperficie> saidas = SaidasSuperficie(disciplina, static_cast<int>(k));
      std::string nomes;
      for (const TSaidaSuperficie& s : saidas) nomes += (nomes.empty() ? "" : ", ") + s.nome;
      if (saidas.empty())
        Problema(i, "", "no solver gives this surface values to learn: link it to a solver (the solver's NumeroAcelerador " +
                            std::to_string(k + 1) + ")");
      const std::optional<int> entradas = Inteiro(i, "NumeroEntradas"), nSaidas = Inteiro(i, "NumeroSaidas");
      if (entradas && *entradas != nX_)
        Problema(i, "NumeroEntradas", "'" + std::to_string(*entradas) + "' where the study has " +
                                          Quantos(nX_, "design variable") + ", the surface's inputs");
      if (nSaidas && !saidas.empty() && *nSaidas != static_cast<int>(saidas.size()))
        Problema(i, "NumeroSaidas", "'" + std::to_string(*nSaidas) + "' where its solvers give " +
                                        Quantos(static_cast<int>(saidas.size()), "attribute") + " (" + nomes +
                                        "), the surface's outputs");
      const std::optional<int> camadas = Inteiro(i, "NumeroCamadas"), neuronios = Inteiro(i, "NumeroNeuroniosPorCamada");
      if (entradas && nSaidas && camadas && neuronios) {
        try {
          VerificarCapacidadeRede(*entradas, *nSaidas, *camadas, *neuronios);
        } catch (const ERedeNeural& erro) {
          Problema(i, "", erro.what());
        }
      }
      const std::optional<int> ciclos = Inteiro(i, "LimiteCiclosTreinamento");
      if (ciclos && *ciclos < 1) Problema(i, "LimiteCiclosTreinamento", "the training needs at least 1 cycle, not " + std::to_string(*ciclos));
    }
  }

  // A whole-number setting of element i, when it has it and it is one.
  std::optional<int> Inteiro(int i, std::string_view ajuste) const {
    if (!Item(i).Procurar(ajuste)) return std::nullopt;
    return LerInteiro(Valor(Item(i), ajuste));
  }

  // Numbers, whole numbers, choices and ranges, unless the tool takes care of the setting itself.
  void VerificarAjustes(int i) {
    const TSetupItem& item = Item(i);
    TClasseBaseDLL& objeto = plugins_[i]->Objeto();
    // The optimisers' and plans' settings that have a range (probabilities, counts, sizes).
    const std::string grupo = Grupo(item);
    const bool comLimites = grupo == "Otimizador" || grupo == "DOE";
    for (int n = 0; n < item.Propriedade.Length(); ++n) {
      const TPropriedade& p = item.Propriedade[n];
      if (p.Tipo != itReal && p.Tipo != itInteiro && p.Tipo != itNivel && p.Tipo != itEscolha) continue;
      if (IgnorarChecagem(objeto, i, n)) continue;
      std::string valor = p.Valor.Length() > 0 ? p.Valor[0] : std::string();
      if (p.Tipo == itReal && !LerNumero(valor))
        Problema(i, p.ID, "'" + valor + "' is not a finite number");
      else if ((p.Tipo == itInteiro || p.Tipo == itNivel) && !LerInteiro(valor))
        Problema(i, p.ID, "'" + valor + "' is not a whole number");
      else if (p.Tipo == itEscolha && p.Opcoes.Length() > 0 && GetIndiceNoVetorStr(valor, p.Opcoes) < 0)
        Problema(i, p.ID, "'" + valor + "' is not one of: " + Lista(p.Opcoes));
      else if (p.Tipo != itEscolha && p.Tipo != itNivel && comLimites)
        if (auto fora = ForaDoLimite(item.ID, p.ID, *LerNumero(valor))) Problema(i, p.ID, *fora);
    }
  }

  bool IgnorarChecagem(TClasseBaseDLL& objeto, int i, int n) {
    try {
      return objeto.IgnorarChecagemParametro(i, n, resultado_.estudo);
    } catch (const std::exception&) {
      return false;
    }
  }

  void VerificarElemento(int i) {
    const TSetupItem& item = Item(i);
    std::string grupo = Grupo(item);
    TClasseBaseDLL& objeto = plugins_[i]->Objeto();
    auto tipo = [&](bool certo, const char* oque) {
      if (!certo) Problema(i, "NomeDLL", Valor(item, "FolderDLL") + "\\" + Valor(item, "NomeDLL") + " is not " + oque);
      return certo;
    };
    if (grupo == "Solver" && !tipo(dynamic_cast<TDllSolver*>(&objeto), "a solver")) return;
    if (grupo == "Otimizador" && !tipo(dynamic_cast<TDllOpt*>(&objeto), "an optimiser")) return;
    if (grupo == "DOE" && !tipo(dynamic_cast<TintDoe*>(&objeto), "an experiment plan")) return;
    if (grupo == "Acelerador" && !tipo(dynamic_cast<TDllSurface*>(&objeto), "a response surface")) return;
    if (grupo == "Variavel" && !tipo(dynamic_cast<TDllVariaveis*>(&objeto), "the variables element")) return;
    if (item.ID == "Otimizacao" && !tipo(dynamic_cast<TintProcesso*>(&objeto), "an optimisation process")) return;
    if (grupo == "Variavel") VerificarVariavel(i);
    if (item.ID == "Objetivo" || item.ID == "Restricao") VerificarAtributoLido(i);
    VerificarLinhas(i);
    if (item.ID == "EvalAlgebra") VerificarFormulaDoItem(i);
  }

  void VerificarVariavel(int i) {
    const TSetupItem& item = Item(i);
    std::optional<double> minimo = LerNumero(Valor(item, "Minimo")), maximo = LerNumero(Valor(item, "Maximo")),
                          resolucao = LerNumero(Valor(item, "Resolucao"));
    if (!minimo || !maximo || !resolucao) return;  // reported as settings already
    bool dentro = true;
    for (const auto& [ajuste, valor] : {std::pair{"Minimo", *minimo}, std::pair{"Maximo", *maximo}})
      if (std::fabs(valor) > kLimiteValorVariavel) {
        Problema(i, ajuste, FloatToTexto(valor) + " is beyond the bounds a variable may have (+-1E100)");
        dentro = false;
      }
    if (*minimo > *maximo)
      Problema(i, "Minimo", "the minimum " + FloatToTexto(*minimo) + " is above the maximum " + FloatToTexto(*maximo));
    if (*resolucao <= 0) Problema(i, "Resolucao", "the resolution must be above 0, not " + FloatToTexto(*resolucao));
    else if (dentro && *resolucao > *maximo - *minimo && *maximo > *minimo)
      Problema(i, "Resolucao", "the resolution " + FloatToTexto(*resolucao) + " is wider than the range");
  }

  // An objective or a constraint takes the value of pass-through attribute NumeroAtributo.
  void VerificarAtributoLido(int i) {
    std::string texto = Valor(Item(i), "NumeroAtributo");
    std::optional<int> numero = LerInteiro(texto);
    if (!numero || *numero < 1 || *numero > nY_) {
      Problema(i, "NumeroAtributo", "'" + texto + "' names no attribute (the study has " + std::to_string(nY_) +
                                        " pass-through attributes, numbered from 1)");
      return;
    }
    if (!atributosCalculados_.count(*numero))
      Problema(i, "NumeroAtributo", "attribute " + std::to_string(*numero) + " (Y" + std::to_string(*numero) +
                                        ") is the output of no solver");
  }

  // Input and output lines: the symbol names an element of the study and a model name follows.
  void VerificarLinhas(int i) {
    for (const TPropriedade& p : Item(i).Propriedade) {
      if (p.Tipo != itEntradas && p.Tipo != itSaidas) continue;
      const bool saida = p.Tipo == itSaidas;
      for (const std::string& linha : p.Valor) {
        if (Trim(linha).empty()) continue;
        TLinha l = LerLinha(linha);
        int total = l.letra == 'X' ? nX_ : l.letra == 'V' ? nV_ : l.letra == 'K' ? nK_ : l.letra == 'Y' ? nY_ : l.letra == 'M' ? nM_ : -1;
        if (saida && l.letra != 'Y' && l.letra != 'M') total = -1;
        const char* formas = saida ? "Y1 or M1" : "X1, V1, K1, Y1 or M1";
        if (total < 0) Problema(i, p.ID, "'" + linha + "' starts with no element symbol (" + formas + ")");
        else if (l.numero > total)
          Problema(i, p.ID, "'" + linha + "': the study has no " + l.simbolo + " (" + std::to_string(total) + " of that kind)");
        else if (l.nome.empty())
          Problema(i, p.ID, "'" + linha + "' gives no model name (write " + l.simbolo + ">name)");
      }
    }
  }

  void VerificarFormulaDoItem(int i) {
    const TSetupItem& item = Item(i);
    TVetorStr simbolos, nomes;
    int saidas = 0;
    for (const std::string& linha : item.GetPropriedadeValor("Entrada")) {
      if (Trim(linha).empty()) continue;
      TLinha l = LerLinha(linha);
      simbolos.Append(l.simbolo);
      nomes.Append(l.nome);
    }
    for (const std::string& linha : item.GetPropriedadeValor("Saida"))
      if (!Trim(linha).empty()) ++saidas;
    std::string formula = Valor(item, "Input");
    for (const std::string& problema : VerificarFormula(formula, simbolos, nomes)) Problema(i, "Input", problema);
    std::set<std::string> usados = NomesDaFormula(formula);
    for (const std::string& nome : nomes)
      if (!nome.empty() && !usados.count(MinusculasFormula(nome)))
        Problema(i, "Entrada", "the input '" + nome + "' is not used in the formula");
    if (saidas == 0) Problema(i, "Saida", "the formula's value goes nowhere: give one output line (Y1>name)");
    if (saidas > 1) Problema(i, "Saida", "the formula gives one value: give one output line, not " + std::to_string(saidas));
  }

  // Two variables, or two parameters, with one name cannot be told apart in formulas and tables.
  void VerificarNomesRepetidos() {
    std::map<std::string, int> vistos;
    for (int i = 0; i < resultado_.estudo.GetTotalItens(); ++i) {
      if (!plugins_[i]) continue;
      const TSetupItem& item = Item(i);
      if (Grupo(item) != "Variavel" && item.ID != "Parametro") continue;
      std::string nome = Valor(item, "Descricao");
      // An unnamed element keeps its tool's default description and is shown by its symbol.
      if (nome.empty() || nome == Valor(plugins_[i]->Setup().GetItemTipo(item.ID, 1), "Descricao")) continue;
      auto [posicao, novo] = vistos.emplace(nome, i);
      if (!novo)
        Problema(i, "Descricao", "the name '" + nome + "' is taken by element " + std::to_string(posicao->second + 1));
    }
  }

  // The tool's own model check; its messages are the tool's texts.
  void VerificacaoPropria(int i) {
    TClasseBaseDLL& objeto = plugins_[i]->Objeto();
    TVetorStr mensagens;
    try {
      mensagens = objeto.VerificarViabilidade(i, resultado_.estudo);
      for (const std::string& m : mensagens) Problema(i, "", m);
      for (int n = 0; n < Item(i).Propriedade.Length(); ++n)
        for (const std::string& m : objeto.VerificarPropriedadeViabilidade(i, n, resultado_.estudo))
          Problema(i, Item(i).Propriedade[n].ID, m);
    } catch (const std::exception& erro) {
      Problema(i, "", std::string("the tool's model check failed: ") + erro.what());
    }
  }

  TSetupGlobal estudo_;
  TVerificacaoEstudo resultado_;
  std::map<std::string, std::unique_ptr<TPlugin>> bibliotecas_;
  std::vector<TPlugin*> plugins_;  // per element: its tool's plug-in, null when it could not be laid out
  std::vector<bool> temProblema_;
  int nX_ = 0, nV_ = 0, nK_ = 0, nY_ = 0, nM_ = 0;
  std::set<int> atributosCalculados_;
  std::map<std::pair<char, int>, std::vector<int>> produtores_;  // Y3 -> the solvers giving it
};

}  // namespace

std::string TextoProblema(const std::string& pArquivo, const TProblemaEstudo& p) {
  std::string texto = pArquivo + ": ";
  if (p.elemento > 0) {
    texto += "element " + std::to_string(p.elemento) + " (" + p.id;
    if (!p.descricao.empty()) texto += " '" + p.descricao + "'";
    texto += ")";
    texto += p.ajuste.empty() ? ": " : ", setting " + p.ajuste + ": ";
  }
  return texto + p.mensagem;
}

TVerificacaoEstudo VerificarEstudo(const TSetupGlobal& pEstudo) { return TVerificador(pEstudo).Verificar(); }

}  // namespace hostcore
