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
#include <unordered_map>

#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "host/hostcore/LimitesAjustes.h"
#include "host/hostcore/PluginHost.h"
#include "host/hostcore/SuperficieEstudo.h"
#include "framework/TextoIdiomas.h"
#include "host/hostcore/VerificacaoFormula.h"
#include "optimisers/core/clDllOpt.h"
#include "optimisers/core/tpOtimizacao.h"
#include "optimisers/process/intProcesso.h"
#include "plans/base/intDoe.h"
#include "plans/surface/clDllSurface.h"
#include "plans/surface/clObjetoRedeNeural.h"
#include "solvers/variables/intVariaveis.h"
#include "solvers/base/LinhaSolver.h"
#include "solvers/base/intSolver.h"

namespace hostcore {

namespace {

const char* const kProcedimentos[] = {"Otimizacao", "Analises", "Interpolacao"};

bool IsProcedimento(const std::string& id) {
  return std::find(std::begin(kProcedimentos), std::end(kProcedimentos), id) != std::end(kProcedimentos);
}

// The first value line of a setting, where it stands in the item; empty when there is none.
std::string_view VistaValor(const TSetupItem& item, std::string_view propriedade) {
  const TPropriedade* p = item.Procurar(propriedade);
  return p && p->Valor.Length() > 0 ? std::string_view(p->Valor[0]) : std::string_view();
}

std::string Valor(const TSetupItem& item, std::string_view propriedade) { return std::string(VistaValor(item, propriedade)); }

std::string_view Grupo(const TSetupItem& item) { return VistaValor(item, "Grupo"); }

std::string PrimeiraLinha(const TPropriedade& p) { return p.Valor.Length() > 0 ? p.Valor[0] : std::string(); }

// A setting's number: its value, or whether its text is no finite number or a finite number a
// double cannot hold, beyond its largest (1e400) or, not zero, below its smallest (1e-400).
enum class TTipoNumero { Valido, ForaDoIntervalo, Invalido };
struct TNumeroLido {
  TTipoNumero tipo = TTipoNumero::Invalido;
  double valor = 0;
};

TNumeroLido LerNumeroAjuste(std::string_view texto) {
  const std::string_view t = TrimVista(texto);
  TNumeroLido lido;
  auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), lido.valor);
  if (t.empty() || fim != t.data() + t.size()) lido.tipo = TTipoNumero::Invalido;
  else if (erro == std::errc::result_out_of_range) lido.tipo = TTipoNumero::ForaDoIntervalo;
  else if (erro != std::errc() || !std::isfinite(lido.valor)) lido.tipo = TTipoNumero::Invalido;
  else lido.tipo = TTipoNumero::Valido;
  return lido;
}

std::optional<double> LerNumero(std::string_view texto) {
  const TNumeroLido lido = LerNumeroAjuste(texto);
  if (lido.tipo != TTipoNumero::Valido) return std::nullopt;
  return lido.valor;
}

std::optional<int> LerInteiro(std::string_view texto) {
  const std::string_view t = TrimVista(texto);
  long long valor = 0;
  auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size() || valor < INT_MIN || valor > INT_MAX)
    return std::nullopt;
  return static_cast<int>(valor);
}

// The smallest step between numbers anywhere in [pMinimo, pMaximo]: the spacing of doubles at
// the bound of the larger magnitude.
double MenorPasso(double pMinimo, double pMaximo) {
  const double maior = std::max(std::fabs(pMinimo), std::fabs(pMaximo));
  return std::nextafter(maior, HUGE_VAL) - maior;
}

// "1 attribute", "2 attributes".
std::string Quantos(int n, const std::string& coisa) { return std::to_string(n) + " " + coisa + (n == 1 ? "" : "s"); }

std::string Lista(const TVetorStr& valores) {
  std::string texto;
  for (const std::string& v : valores) texto += (texto.empty() ? "" : ", ") + v;
  return texto;
}

// A line of an input or output property, split as the solvers split it (LerLinhaSolver): "X1>x1"
// gives symbol X1 and model name x1; a caption in brackets after the symbol is left out.
struct TLinha {
  std::string simbolo, nome;
  char letra = 0;
  int numero = 0;  // from 1; 0 when the symbol is not a letter and a whole number
};

TLinha LerLinha(const std::string& linha) {
  TLinha l;
  TLinhaSolver partes = LerLinhaSolver(linha);
  l.simbolo = std::move(partes.simbolo);
  l.nome = std::move(partes.nome);
  if (l.simbolo.size() >= 2) {
    std::optional<int> n = LerInteiro(std::string_view(l.simbolo).substr(1));
    if (n && *n >= 1 && std::isdigit(static_cast<unsigned char>(l.simbolo[1]))) {
      l.letra = l.simbolo[0];
      l.numero = *n;
    }
  }
  return l;
}

// A fresh item of a tool as the tool registers it, its values still empty: its settings' names
// and kinds its own, the tool's defaults, options and rules shared, since the study's items read
// them and never write them (a study of thousands of variables would copy them thousands of times).
TSetupItem ItemDaFerramenta(const TSetupItem& pFerramenta) {
  TSetupItem item;
  item.ID = pFerramenta.ID;
  item.Regra = pFerramenta.Regra;
  item.Propriedade.SetLength(pFerramenta.Propriedade.Length());
  for (int n = 0; n < pFerramenta.Propriedade.Length(); ++n) {
    const TPropriedade& registrada = pFerramenta.Propriedade[n];
    TPropriedade& p = item.Propriedade[n];
    p.ID = registrada.ID;
    p.Descricao = registrada.Descricao;
    p.ValorPadrao = registrada.ValorPadrao;
    p.Opcoes = registrada.Opcoes;
    p.Tipo = registrada.Tipo;
  }
  return item;
}

// The place of setting pID in a laid-out item, -1 when it has none; an element written by the
// program gives its settings in the tool's order, so the place pPalpite is tried first.
int PosicaoDoAjuste(const TSetupItem& item, const std::string& pID, int pPalpite) {
  if (pPalpite < item.Propriedade.Length() && item.Propriedade[pPalpite].ID == pID) return pPalpite;
  return item.GetPropriedadeIndex(pID, false);
}

class TVerificador {
 public:
  // The study is read, never written: the result is built item by item beside it (an item laid
  // out by its tool moved in, one that could not be a copy of the original). A study handed over
  // (pProprio, the same study) gives its values up instead: each item's values move into the
  // laid-out item and what is left of the item is freed at once, so that a large study is never
  // held twice.
  TVerificador(const TSetupGlobal& estudo, TSetupGlobal* pProprio, int idioma)
      : idioma_(idioma), estudo_(estudo), proprio_(pProprio) {
    resultado_.estudo.Item.SetLength(estudo_.GetTotalItens());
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

  void Problema(int i, const std::string& ajuste, const TTextoIdiomas& mensagem,
                std::initializer_list<std::string> valores = {}) {
    Problema(i, ajuste, Traduzir(mensagem, idioma_, valores));
  }

  void Problema(int i, const std::string& ajuste, const std::string& mensagem) {
    TProblemaEstudo p;
    p.mensagem = mensagem;
    p.ajuste = ajuste;
    if (i >= 0) {
      // While the element is being laid out its place in the result is still empty: the
      // original names it.
      const TSetupItem& item = Item(i).ID.empty() ? estudo_.Item[i] : Item(i);
      p.elemento = i + 1;
      p.id = item.ID;
      p.descricao = Valor(item, "Descricao");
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
      // The reason in the check's language when the library is the fault; a plug-in's own
      // message as it gave it.
      std::string motivo = MotivoFalhaCarga(caminho, idioma_);
      if (motivo.empty()) motivo = erro.what();
      if (motivo.rfind(caminho + ": ", 0) == 0) motivo.erase(0, caminho.size() + 2);
      Problema(i, "NomeDLL",
               {"a biblioteca %1 não pode ser usada: %2", "la bibliothèque %1 ne peut pas être utilisée : %2",
                "the library %1 cannot be used: %2"},
               {caminho, motivo});
    }
    return posicao->second.get();
  }

  // Finds the element's tool and lays its settings out as the tool registers them, by ID; an
  // element that cannot be laid out stays as it was given.
  void Normalizar(int i) {
    const TSetupItem& original = estudo_.Item[i];
    if (Disposto(i, original)) {
      if (proprio_) proprio_->Item[i] = TSetupItem();
    } else if (proprio_) {
      resultado_.estudo.Item[i] = std::move(proprio_->Item[i]);
    } else {
      CopiarSetupItem(resultado_.estudo.Item[i], original);
    }
  }

  // The value of property k of element i for its laid-out item: taken from a study handed over,
  // copied from one only read.
  TVetorStr ValorDoOriginal(int i, int k) {
    if (proprio_) return std::move(proprio_->Item[i].Propriedade[k].Valor);
    TVetorStr copia;
    CopiarVetorStr(copia, estudo_.Item[i].Propriedade[k].Valor);
    return copia;
  }

  // True when the element's item, laid out as its tool registers it, went into the result.
  bool Disposto(int i, const TSetupItem& original) {
    std::string pasta = Valor(original, "FolderDLL"), nome = Valor(original, "NomeDLL");
    if (pasta.empty() || nome.empty()) {
      Problema(i, pasta.empty() ? "FolderDLL" : "NomeDLL",
               {"falta: o elemento não indica biblioteca", "manquant : l'élément n'indique aucune bibliothèque",
                "missing: the element names no library"});
      return false;
    }
    TPlugin* plugin = Plugin(i, pasta + "\\" + nome);
    if (!plugin) return false;
    int registrado = plugin->Setup().ProcurarItem(original.ID, false);
    if (registrado < 0) {
      TVetorStr ferramentas;
      for (const TSetupItem& f : plugin->Setup().Item) ferramentas.Append(f.ID);
      Problema(i, "",
               {"elemento desconhecido '%1' em %2 (ela tem %3)", "élément inconnu '%1' dans %2 (elle a %3)",
                "unknown element '%1' in %2 (it has %3)"},
               {original.ID, pasta + "\\" + nome, Lista(ferramentas)});
      return false;
    }
    const TSetupItem& ferramenta = plugin->Setup().Item[registrado];
    // For each of the tool's settings, the place (from 1) of the element's setting that gives it,
    // 0 while none has; the unknown settings by name. The values are taken once all is checked,
    // so that a problem still names the element by its own description.
    std::vector<int> fontes(static_cast<std::size_t>(ferramenta.Propriedade.Length()), 0);
    std::vector<std::string> desconhecidos;
    bool completo = true;
    for (int k = 0; k < original.Propriedade.Length(); ++k) {
      const TPropriedade& p = original.Propriedade[k];
      const int n = PosicaoDoAjuste(ferramenta, p.ID, k);
      const bool repetido = n >= 0 ? fontes[n] != 0
                                   : std::find(desconhecidos.begin(), desconhecidos.end(), p.ID) != desconhecidos.end();
      if (repetido) {
        Problema(i, p.ID, {"dado duas vezes", "donné deux fois", "given twice"});
        completo = false;
      } else if (n < 0) {
        desconhecidos.push_back(p.ID);
        Problema(i, p.ID, {"ajuste desconhecido de %1", "réglage inconnu de %1", "unknown setting of %1"}, {original.ID});
        completo = false;
      } else {
        fontes[n] = k + 1;
      }
    }
    // The element gives the tool's settings one for one in the tool's order (as the program writes
    // it): its setting n is the tool's setting n.
    bool mesmaOrdem = original.Propriedade.Length() == ferramenta.Propriedade.Length();
    for (std::size_t n = 0; mesmaOrdem && n < fontes.size(); ++n) mesmaOrdem = fontes[n] == static_cast<int>(n) + 1;
    for (int n = 0; n < ferramenta.Propriedade.Length(); ++n) {
      const TPropriedade& p = ferramenta.Propriedade[n];
      if (fontes[n]) continue;
      Problema(i, p.ID,
               {"falta (o padrão da ferramenta é '%1')", "manquant (la valeur par défaut de l'outil est '%1')",
                "missing (the tool's default is '%1')"},
               {Lista(p.ValorPadrao)});
      completo = false;
    }
    // The library and the group say what the element is; they are the tool's, not the user's.
    for (const char* fixo : {"FolderDLL", "NomeDLL", "Grupo"}) {
      const int n = ferramenta.GetPropriedadeIndex(fixo, false);
      const bool dado = n >= 0 ? fontes[n] != 0
                               : std::find(desconhecidos.begin(), desconhecidos.end(), fixo) != desconhecidos.end();
      if (!dado) continue;
      // In the tool's order the element's first setting of the name is at the tool's place.
      std::string valorDado = mesmaOrdem ? PrimeiraLinha(original.Propriedade[n]) : Valor(original, fixo);
      std::string esperado = n >= 0 ? PrimeiraLinha(ferramenta.Propriedade[n]) : std::string();
      if (valorDado != esperado) {
        Problema(i, fixo, {"'%1' onde a ferramenta tem '%2'", "'%1' là où l'outil a '%2'", "'%1' where the tool has '%2'"},
                 {valorDado, esperado});
        completo = false;
      }
    }
    resultado_.estudo.Item[i] = mesmaOrdem && proprio_ ? NoLugar(i, ferramenta) : DaFerramenta(i, original, ferramenta, fontes);
    if (completo) plugins_[i] = plugin;
    return true;
  }

  // Element i of a study handed over, whose settings are the tool's in its order, laid out where
  // it stands: its settings take the tool's descriptions, defaults, options and kinds, and keep
  // their values (a study of thousands of elements is not built again beside itself).
  TSetupItem NoLugar(int i, const TSetupItem& ferramenta) {
    TSetupItem item = std::move(proprio_->Item[i]);
    item.Propriedade.MakeUnique();
    for (int n = 0; n < item.Propriedade.Length(); ++n) {
      TPropriedade& p = item.Propriedade[n];
      const TPropriedade& registrada = ferramenta.Propriedade[n];
      if (p.Descricao != registrada.Descricao) p.Descricao = registrada.Descricao;
      p.ValorPadrao = registrada.ValorPadrao;
      p.Opcoes = registrada.Opcoes;
      p.Tipo = registrada.Tipo;
    }
    if (item.Regra.Length() == 0) item.Regra = ferramenta.Regra;
    return item;
  }

  // Element i laid out from a fresh item of its tool: the tool's settings take the element's
  // values that give them (fontes), the others the tool's own.
  TSetupItem DaFerramenta(int i, const TSetupItem& original, const TSetupItem& ferramenta, const std::vector<int>& fontes) {
    TSetupItem item = ItemDaFerramenta(ferramenta);
    for (int n = 0; n < item.Propriedade.Length(); ++n)
      if (fontes[n]) item.Propriedade[n].Valor = ValorDoOriginal(i, fontes[n] - 1);
      else CopiarVetorStr(item.Propriedade[n].Valor, ferramenta.Propriedade[n].Valor);
    if (original.Regra.Length() > 0 && proprio_) {
      item.Regra = std::move(proprio_->Item[i].Regra);
    } else if (original.Regra.Length() > 0) {
      TVetorRegra regras;
      regras.SetLength(original.Regra.Length());
      for (int r = 0; r < original.Regra.Length(); ++r) CopiarRegra(regras[r], original.Regra[r]);
      item.Regra = std::move(regras);
    }
    return item;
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
        Problema(i, "NumeroSolver",
                 {"'%1' não é o número de um solver que dá %2 (os solvers contam a partir de 1; -1 deixa o programa encontrá-lo)",
                  "'%1' n'est pas le numéro d'un solveur qui donne %2 (les solveurs se comptent à partir de 1 ; -1 laisse le programme le trouver)",
                  "'%1' is not the number of a solver giving %2 (solvers count from 1; -1 lets the program find it)"},
                 {texto, letra + std::to_string(numero)});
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
      const std::string_view grupo = Grupo(item);
      if (IsProcedimento(item.ID)) procedimentos.push_back(i);
      else if (grupo == "Otimizador") otimizadores.push_back(i);
      else if (grupo == "DOE") planos.push_back(i);
      else if (grupo == "Acelerador") superficies.push_back(i);
      else if (grupo == "Variavel") ++variaveis;
      else if (grupo == "Solver") ++solvers;
      else if (item.ID == "Objetivo") ++objetivos;
    }
    auto repetidos = [&](const std::vector<int>& itens, const TTextoIdiomas& oque) {
      for (std::size_t k = 1; k < itens.size(); ++k)
        Problema(itens[k], "", oque, {std::to_string(itens[0] + 1)});
    };
    repetidos(procedimentos, {"um segundo procedimento (o elemento %1 é o primeiro); um estudo tem um",
                              "une deuxième procédure (l'élément %1 est la première) ; une étude en a une",
                              "a second procedure (element %1 is the first); a study has one"});
    repetidos(otimizadores, {"um segundo otimizador (o elemento %1 é o primeiro); um estudo tem um",
                             "un deuxième optimiseur (l'élément %1 est le premier) ; une étude en a un",
                             "a second optimiser (element %1 is the first); a study has one"});
    repetidos(planos, {"um segundo plano de experimentos (o elemento %1 é o primeiro); um estudo tem um",
                       "un deuxième plan d'expériences (l'élément %1 est le premier) ; une étude en a un",
                       "a second experiment plan (element %1 is the first); a study has one"});
    if (procedimentos.empty())
      Problema(-1, "",
               {"nenhum procedimento: o estudo precisa de um elemento Otimizacao, Analises ou Interpolacao",
                "aucune procédure : l'étude a besoin d'un élément Otimizacao, Analises ou Interpolacao",
                "no procedure: the study needs an Otimizacao, an Analises or an Interpolacao element"});
    if (variaveis == 0)
      Problema(-1, "",
               {"nenhuma variável de projeto: o estudo precisa de um elemento VariavelComum",
                "aucune variable de conception : l'étude a besoin d'un élément VariavelComum",
                "no design variable: the study needs a VariavelComum element"});
    if (solvers == 0)
      Problema(-1, "",
               {"nenhum solver: o estudo precisa de um elemento solver para avaliar seus projetos",
                "aucun solveur : l'étude a besoin d'un élément solveur pour évaluer ses conceptions",
                "no solver: the study needs a solver element to evaluate its designs"});
    if (procedimentos.empty()) return;
    const std::string& procedimento = Item(procedimentos[0]).ID;
    if (procedimento == "Otimizacao") {
      if (objetivos == 0)
        Problema(-1, "",
                 {"nenhum objetivo: uma otimização precisa de um elemento Objetivo",
                  "aucun objectif : une optimisation a besoin d'un élément Objetivo",
                  "no objective: an optimisation needs an Objetivo element"});
      if (otimizadores.empty())
        Problema(-1, "",
                 {"nenhum otimizador: uma otimização precisa de um elemento otimizador",
                  "aucun optimiseur : une optimisation a besoin d'un élément optimiseur",
                  "no optimiser: an optimisation needs an optimiser element"});
    } else if (procedimento == "Analises" && planos.empty()) {
      Problema(-1, "",
               {"nenhum plano de experimentos: uma análise avalia os projetos de um elemento de plano",
                "aucun plan d'expériences : une analyse évalue les conceptions d'un élément de plan",
                "no experiment plan: an analysis evaluates the designs of a plan element"});
    } else if (procedimento == "Interpolacao") {
      if (planos.empty())
        Problema(-1, "",
                 {"nenhum plano de experimentos: uma interpolação aprende com os projetos de um elemento de plano",
                  "aucun plan d'expériences : une interpolation apprend des conceptions d'un élément de plan",
                  "no experiment plan: an interpolation learns from the designs of a plan element"});
      VerificarSuperficies(superficies);
    }
  }

  // An interpolation trains each response surface on the design variables (its inputs) and on
  // the attributes its solvers give (its outputs): the sizes its settings give must be those, and
  // the network must be able to hold them.
  void VerificarSuperficies(const std::vector<int>& itens) {
    if (itens.empty()) {
      Problema(-1, "",
               {"nenhuma superfície de resposta: uma interpolação treina um elemento de superfície (LayeredFit)",
                "aucune surface de réponse : une interpolation entraîne un élément de surface (LayeredFit)",
                "no response surface: an interpolation trains a surface element (LayeredFit)"});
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
        Problema(i, "",
                 {"nenhum solver dá a esta superfície valores para aprender: ligue-a a um solver (o NumeroAcelerador do solver %1)",
                  "aucun solveur ne donne à cette surface de valeurs à apprendre : reliez-la à un solveur (le NumeroAcelerador du solveur %1)",
                  "no solver gives this surface values to learn: link it to a solver (the solver's NumeroAcelerador %1)"},
                 {std::to_string(k + 1)});
      const std::optional<int> entradas = Inteiro(i, "NumeroEntradas"), nSaidas = Inteiro(i, "NumeroSaidas");
      if (entradas && *entradas != nX_)
        Problema(i, "NumeroEntradas",
                 {"'%1' onde as entradas da superfície, as variáveis de projeto do estudo, são %3",
                  "'%1' là où les entrées de la surface, les variables de conception de l'étude, sont %3",
                  "'%1' where the study has %2, the surface's inputs"},
                 {std::to_string(*entradas), Quantos(nX_, "design variable"), std::to_string(nX_)});
      if (nSaidas && !saidas.empty() && *nSaidas != static_cast<int>(saidas.size()))
        Problema(i, "NumeroSaidas",
                 {"'%1' onde as saídas da superfície, os atributos que seus solvers dão, são %3 (%4)",
                  "'%1' là où les sorties de la surface, les attributs que ses solveurs donnent, sont %3 (%4)",
                  "'%1' where its solvers give %2 (%4), the surface's outputs"},
                 {std::to_string(*nSaidas), Quantos(static_cast<int>(saidas.size()), "attribute"),
                  std::to_string(saidas.size()), nomes});
      const std::optional<int> camadas = Inteiro(i, "NumeroCamadas"), neuronios = Inteiro(i, "NumeroNeuroniosPorCamada");
      if (entradas && nSaidas && camadas && neuronios) {
        try {
          VerificarCapacidadeRede(*entradas, *nSaidas, *camadas, *neuronios);
        } catch (const ERedeNeural& erro) {
          Problema(i, "", erro.what());
        }
      }
      const std::optional<int> ciclos = Inteiro(i, "LimiteCiclosTreinamento");
      if (ciclos && *ciclos < 1)
        Problema(i, "LimiteCiclosTreinamento",
                 {"o treinamento precisa de ao menos 1 ciclo, não %1", "l'entraînement a besoin d'au moins 1 cycle, pas %1",
                  "the training needs at least 1 cycle, not %1"},
                 {std::to_string(*ciclos)});
    }
  }

  // A whole-number setting of element i, when it has it and it is one.
  std::optional<int> Inteiro(int i, std::string_view ajuste) const {
    if (!Item(i).Procurar(ajuste)) return std::nullopt;
    return LerInteiro(VistaValor(Item(i), ajuste));
  }

  // Numbers, whole numbers, choices and ranges, unless the tool takes care of the setting itself.
  void VerificarAjustes(int i) {
    const TSetupItem& item = Item(i);
    TClasseBaseDLL& objeto = plugins_[i]->Objeto();
    // The optimisers', plans' and procedures' settings that have a range (probabilities, counts,
    // sizes).
    const std::string_view grupo = Grupo(item);
    const bool comLimites = grupo == "Otimizador" || grupo == "DOE" || IsProcedimento(item.ID);
    for (int n = 0; n < item.Propriedade.Length(); ++n) {
      const TPropriedade& p = item.Propriedade[n];
      if (p.Tipo != itReal && p.Tipo != itInteiro && p.Tipo != itNivel && p.Tipo != itEscolha) continue;
      if (IgnorarChecagem(objeto, i, n)) continue;
      const std::string_view valor = p.Valor.Length() > 0 ? std::string_view(p.Valor[0]) : std::string_view();
      const TTipoNumero numero = p.Tipo == itReal ? LerNumeroAjuste(valor).tipo : TTipoNumero::Valido;
      if (numero == TTipoNumero::ForaDoIntervalo)
        Problema(i, p.ID, kNumeroForaDoIntervalo, {std::string(valor)});
      else if (numero == TTipoNumero::Invalido)
        Problema(i, p.ID, {"'%1' não é um número finito", "'%1' n'est pas un nombre fini", "'%1' is not a finite number"},
                 {std::string(valor)});
      else if ((p.Tipo == itInteiro || p.Tipo == itNivel) && !LerInteiro(valor))
        Problema(i, p.ID, {"'%1' não é um número inteiro", "'%1' n'est pas un nombre entier", "'%1' is not a whole number"},
                 {std::string(valor)});
      else if (p.Tipo == itEscolha && p.Opcoes.Length() > 0 && GetIndiceNoVetorStr(std::string(valor), p.Opcoes) < 0)
        Problema(i, p.ID, {"'%1' não é uma destas: %2", "'%1' n'est pas l'une de : %2", "'%1' is not one of: %2"},
                 {std::string(valor), Lista(p.Opcoes)});
      else if (p.Tipo != itEscolha && p.Tipo != itNivel && comLimites)
        if (auto fora = ForaDoLimite(item.ID, p.ID, *LerNumero(valor), idioma_)) Problema(i, p.ID, *fora);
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
    const std::string_view grupo = Grupo(item);
    TClasseBaseDLL& objeto = plugins_[i]->Objeto();
    auto tipo = [&](bool certo, const TTextoIdiomas& oque) {
      if (!certo) Problema(i, "NomeDLL", oque, {Valor(item, "FolderDLL") + "\\" + Valor(item, "NomeDLL")});
      return certo;
    };
    if (grupo == "Solver" &&
        !tipo(dynamic_cast<TDllSolver*>(&objeto), {"%1 não é um solver", "%1 n'est pas un solveur", "%1 is not a solver"}))
      return;
    if (grupo == "Otimizador" &&
        !tipo(dynamic_cast<TDllOpt*>(&objeto), {"%1 não é um otimizador", "%1 n'est pas un optimiseur", "%1 is not an optimiser"}))
      return;
    if (grupo == "DOE" && !tipo(dynamic_cast<TintDoe*>(&objeto),
                                {"%1 não é um plano de experimentos", "%1 n'est pas un plan d'expériences",
                                 "%1 is not an experiment plan"}))
      return;
    if (grupo == "Acelerador" && !tipo(dynamic_cast<TDllSurface*>(&objeto),
                                       {"%1 não é uma superfície de resposta", "%1 n'est pas une surface de réponse",
                                        "%1 is not a response surface"}))
      return;
    if (grupo == "Variavel" && !tipo(dynamic_cast<TDllVariaveis*>(&objeto),
                                     {"%1 não é o elemento de variáveis", "%1 n'est pas l'élément des variables",
                                      "%1 is not the variables element"}))
      return;
    if (item.ID == "Otimizacao" && !tipo(dynamic_cast<TintProcesso*>(&objeto),
                                         {"%1 não é um processo de otimização", "%1 n'est pas un processus d'optimisation",
                                          "%1 is not an optimisation process"}))
      return;
    if (grupo == "Variavel") VerificarVariavel(i);
    if (item.ID == "Objetivo" || item.ID == "Restricao") VerificarAtributoLido(i);
    // A formula's input lines are read once, for the check of the lines and that of the formula.
    const TPropriedade* entrada = item.ID == "EvalAlgebra" ? item.Procurar("Entrada") : nullptr;
    if (entrada && entrada->Tipo != itEntradas && entrada->Tipo != itSaidas) entrada = nullptr;
    std::vector<TLinha> entradas;
    VerificarLinhas(i, entrada, entradas);
    if (item.ID == "EvalAlgebra") VerificarFormulaDoItem(i, entrada ? &entradas : nullptr);
  }

  void VerificarVariavel(int i) {
    const TSetupItem& item = Item(i);
    std::optional<double> minimo = LerNumero(VistaValor(item, "Minimo")), maximo = LerNumero(VistaValor(item, "Maximo")),
                          resolucao = LerNumero(VistaValor(item, "Resolucao"));
    if (!minimo || !maximo || !resolucao) return;  // reported as settings already
    bool dentro = true;
    for (const auto& [ajuste, valor] : {std::pair{"Minimo", *minimo}, std::pair{"Maximo", *maximo}})
      if (std::fabs(valor) > kLimiteValorVariavel) {
        Problema(i, ajuste,
                 {"%1 está além dos limites que uma variável pode ter (+-1E100)",
                  "%1 dépasse les bornes qu'une variable peut avoir (+-1E100)",
                  "%1 is beyond the bounds a variable may have (+-1E100)"},
                 {FloatToTexto(valor)});
        dentro = false;
      }
    if (*minimo > *maximo)
      Problema(i, "Minimo",
               {"o mínimo %1 está acima do máximo %2", "le minimum %1 est au-dessus du maximum %2",
                "the minimum %1 is above the maximum %2"},
               {FloatToTexto(*minimo), FloatToTexto(*maximo)});
    if (*resolucao <= 0)
      Problema(i, "Resolucao",
               {"a resolução deve ser maior que 0, não %1", "la résolution doit être supérieure à 0, pas %1",
                "the resolution must be above 0, not %1"},
               {FloatToTexto(*resolucao)});
    else if (dentro && *resolucao > *maximo - *minimo && *maximo > *minimo)
      Problema(i, "Resolucao",
               {"a resolução %1 é maior que o intervalo", "la résolution %1 est plus large que l'intervalle",
                "the resolution %1 is wider than the range"},
               {FloatToTexto(*resolucao)});
    else if (const double passo = MenorPasso(*minimo, *maximo); dentro && *resolucao < passo)
      // A grid finer than the numbers of the range can tell apart has no distinct steps: the plans
      // cap their count of levels and crowd every design near the minimum, and an optimiser
      // waiting for its designs to meet on the grid never stops.
      Problema(i, "Resolucao",
               {"a resolução %1 é mais fina que os números do intervalo distinguem (o menor passo é %2)",
                "la résolution %1 est plus fine que ce que les nombres de l'intervalle distinguent (le plus petit pas est %2)",
                "the resolution %1 is finer than the numbers of the range can tell apart (the smallest step is %2)"},
               {FloatToTexto(*resolucao), FloatToTexto(passo)});
  }

  // An objective or a constraint takes the value of pass-through attribute NumeroAtributo.
  void VerificarAtributoLido(int i) {
    std::string texto = Valor(Item(i), "NumeroAtributo");
    std::optional<int> numero = LerInteiro(texto);
    if (!numero || *numero < 1 || *numero > nY_) {
      Problema(i, "NumeroAtributo",
               {"'%1' não indica atributo (o estudo tem %2 atributos de passagem, numerados a partir de 1)",
                "'%1' n'indique aucun attribut (l'étude a %2 attributs de passage, numérotés à partir de 1)",
                "'%1' names no attribute (the study has %2 pass-through attributes, numbered from 1)"},
               {texto, std::to_string(nY_)});
      return;
    }
    if (!atributosCalculados_.count(*numero))
      Problema(i, "NumeroAtributo",
               {"o atributo %1 (Y%1) não é saída de nenhum solver", "l'attribut %1 (Y%1) n'est la sortie d'aucun solveur",
                "attribute %1 (Y%1) is the output of no solver"},
               {std::to_string(*numero)});
  }

  // Input and output lines: the symbol names an element of the study and a model name follows.
  // The lines read of the property pGuardar go to pLidas, blank ones left out.
  void VerificarLinhas(int i, const TPropriedade* pGuardar, std::vector<TLinha>& pLidas) {
    for (const TPropriedade& p : Item(i).Propriedade) {
      if (p.Tipo != itEntradas && p.Tipo != itSaidas) continue;
      const bool saida = p.Tipo == itSaidas;
      for (const std::string& linha : p.Valor) {
        if (TrimVista(linha).empty()) continue;
        TLinha lida = LerLinha(linha);
        if (&p == pGuardar) pLidas.push_back(std::move(lida));
        const TLinha& l = &p == pGuardar ? pLidas.back() : lida;
        int total = l.letra == 'X' ? nX_ : l.letra == 'V' ? nV_ : l.letra == 'K' ? nK_ : l.letra == 'Y' ? nY_ : l.letra == 'M' ? nM_ : -1;
        if (saida && l.letra != 'Y' && l.letra != 'M') total = -1;
        if (total < 0)
          Problema(i, p.ID,
                   {"'%1' não começa com um símbolo de elemento (%2)", "'%1' ne commence par aucun symbole d'élément (%2)",
                    "'%1' starts with no element symbol (%2)"},
                   {linha, Traduzir(saida ? TTextoIdiomas{"Y1 ou M1", "Y1 ou M1", "Y1 or M1"}
                                          : TTextoIdiomas{"X1, V1, K1, Y1 ou M1", "X1, V1, K1, Y1 ou M1",
                                                          "X1, V1, K1, Y1 or M1"},
                                    idioma_)});
        else if (l.numero > total)
          Problema(i, p.ID,
                   {"'%1': o estudo não tem %2 (%3 desse tipo)", "'%1' : l'étude n'a pas de %2 (%3 de ce genre)",
                    "'%1': the study has no %2 (%3 of that kind)"},
                   {linha, l.simbolo, std::to_string(total)});
        else if (l.nome.empty())
          Problema(i, p.ID,
                   {"'%1' não dá nome de modelo (escreva %2>nome)", "'%1' ne donne aucun nom de modèle (écrivez %2>nom)",
                    "'%1' gives no model name (write %2>name)"},
                   {linha, l.simbolo});
      }
    }
  }

  // pEntradas: the input lines read already, blank ones left out; null to read them here.
  void VerificarFormulaDoItem(int i, const std::vector<TLinha>* pEntradas) {
    const TSetupItem& item = Item(i);
    TVetorStr simbolos, nomes;
    int saidas = 0;
    if (pEntradas) {
      for (const TLinha& l : *pEntradas) {
        simbolos.Append(l.simbolo);
        nomes.Append(l.nome);
      }
    } else {
      for (const std::string& linha : item.GetPropriedadeValor("Entrada")) {
        if (TrimVista(linha).empty()) continue;
        TLinha l = LerLinha(linha);
        simbolos.Append(l.simbolo);
        nomes.Append(l.nome);
      }
    }
    for (const std::string& linha : item.GetPropriedadeValor("Saida"))
      if (!TrimVista(linha).empty()) ++saidas;
    std::string formula = Valor(item, "Input");
    for (const std::string& problema : VerificarFormula(formula, simbolos, nomes, idioma_)) Problema(i, "Input", problema);
    std::set<std::string> usados = NomesDaFormula(formula);
    for (const std::string& nome : nomes)
      if (!nome.empty() && !usados.count(MinusculasFormula(nome)))
        Problema(i, "Entrada",
                 {"a entrada '%1' não é usada na fórmula", "l'entrée '%1' n'est pas utilisée dans la formule",
                  "the input '%1' is not used in the formula"},
                 {nome});
    // Names are matched without regard to letter case, and the solver gives a name the value of
    // the first input that has it: a later input of the same name would never be read, and the
    // formula would take the first one's value in its place.
    std::map<std::string, std::string> primeiros;
    for (const std::string& nome : nomes) {
      if (nome.empty()) continue;
      auto [primeiro, novo] = primeiros.emplace(MinusculasFormula(nome), nome);
      if (!novo)
        Problema(i, "Entrada",
                 {"a entrada '%1' tem o nome da entrada '%2' (os nomes não distinguem maiúsculas de minúsculas)",
                  "l'entrée '%1' a le nom de l'entrée '%2' (les noms ne distinguent pas majuscules et minuscules)",
                  "the input '%1' has the name of the input '%2' (names are matched without regard to letter case)"},
                 {nome, primeiro->second});
    }
    if (saidas == 0)
      Problema(i, "Saida",
               {"o valor da fórmula não vai a lugar nenhum: dê uma linha de saída (Y1>nome)",
                "la valeur de la formule ne va nulle part : donnez une ligne de sortie (Y1>nom)",
                "the formula's value goes nowhere: give one output line (Y1>name)"});
    if (saidas > 1)
      Problema(i, "Saida",
               {"a fórmula dá um valor: dê uma linha de saída, não %1",
                "la formule donne une valeur : donnez une ligne de sortie, pas %1",
                "the formula gives one value: give one output line, not %1"},
               {std::to_string(saidas)});
  }

  // Two variables, or two parameters, with one name cannot be told apart in formulas and tables.
  void VerificarNomesRepetidos() {
    // Hashed: a study may name thousands of variables, and only the first element of a name counts.
    // The names are the items' own texts, which nothing changes while they are compared.
    std::unordered_map<std::string_view, int> vistos;
    for (int i = 0; i < resultado_.estudo.GetTotalItens(); ++i) {
      if (!plugins_[i]) continue;
      const TSetupItem& item = Item(i);
      if (Grupo(item) != "Variavel" && item.ID != "Parametro") continue;
      // Names are compared as a saved project gives them back: its settings text drops the blanks
      // and control characters at the ends of every line, so "x1" and "x1 " become one name there.
      const std::string_view digitado = VistaValor(item, "Descricao");
      const std::string_view nome = TrimVista(digitado);
      // An unnamed element keeps its tool's default description and is shown by its symbol.
      const TSetupGlobal& ferramenta = plugins_[i]->Setup();
      const int registrado = ferramenta.ProcurarItem(item.ID, true);
      if (nome.empty() || (registrado >= 0 && nome == VistaValor(ferramenta.Item[registrado], "Descricao"))) continue;
      auto [posicao, novo] = vistos.emplace(nome, i);
      if (novo) continue;
      const std::string outro = std::to_string(posicao->second + 1);
      if (digitado == nome && VistaValor(Item(posicao->second), "Descricao") == nome)
        Problema(i, "Descricao",
                 {"o nome '%1' já é do elemento %2", "le nom '%1' est déjà celui de l'élément %2",
                  "the name '%1' is taken by element %2"},
                 {std::string(nome), outro});
      else
        Problema(i, "Descricao",
                 {"o nome '%1' é o do elemento %2 a não ser pelos brancos nas pontas, que um projeto salvo não guarda",
                  "le nom '%1' est celui de l'élément %2 aux blancs des extrémités près, qu'un projet enregistré ne "
                  "garde pas",
                  "the name '%1' is that of element %2 but for blanks at its ends, which a saved project does not keep"},
                 {std::string(digitado), outro});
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
      Problema(i, "",
               {"a verificação de modelo da ferramenta falhou: %1", "la vérification de modèle de l'outil a échoué : %1",
                "the tool's model check failed: %1"},
               {erro.what()});
    }
  }

  int idioma_;
  const TSetupGlobal& estudo_;
  TSetupGlobal* proprio_;  // the same study when it was handed over, its values free to take
  TVerificacaoEstudo resultado_;
  std::map<std::string, std::unique_ptr<TPlugin>> bibliotecas_;
  std::vector<TPlugin*> plugins_;  // per element: its tool's plug-in, null when it could not be laid out
  std::vector<bool> temProblema_;
  int nX_ = 0, nV_ = 0, nK_ = 0, nY_ = 0, nM_ = 0;
  std::set<int> atributosCalculados_;
  std::map<std::pair<char, int>, std::vector<int>> produtores_;  // Y3 -> the solvers giving it
};

}  // namespace

std::string TextoProblema(const std::string& pArquivo, const TProblemaEstudo& p, int pIdioma) {
  std::string texto = pArquivo + ": ";
  if (p.elemento > 0) {
    std::string elemento = p.id;
    if (!p.descricao.empty()) elemento += " '" + p.descricao + "'";
    texto += p.ajuste.empty() ? Traduzir({"elemento %1 (%2): ", "élément %1 (%2) : ", "element %1 (%2): "}, pIdioma,
                                         {std::to_string(p.elemento), elemento})
                              : Traduzir({"elemento %1 (%2), ajuste %3: ", "élément %1 (%2), réglage %3 : ",
                                          "element %1 (%2), setting %3: "},
                                         pIdioma, {std::to_string(p.elemento), elemento, p.ajuste});
  }
  return texto + p.mensagem;
}

TVerificacaoEstudo VerificarEstudo(const TSetupGlobal& pEstudo, int pIdioma) {
  return TVerificador(pEstudo, nullptr, pIdioma).Verificar();
}

TVerificacaoEstudo VerificarEstudo(TSetupGlobal&& pEstudo, int pIdioma) {
  return TVerificador(pEstudo, &pEstudo, pIdioma).Verificar();
}

}  // namespace hostcore
