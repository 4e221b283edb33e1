#include "flowchart/FlowBoard/clFluxogramaWithErroCheck.h"

#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "platform/Paths.h"

namespace FlowBoard {

namespace {

// Field n of a rule, empty when the rule has fewer fields.
std::string Campo(const TVetorStr& pCampos, int n) { return n < pCampos.Length() ? pCampos[n] : std::string(); }

// A comma list of a rule field: trimmed as a whole, the pieces as they stand.
TVetorStr Lista(const std::string& pCampo) { return SepararCampos(Trim(pCampo), ","); }

bool LinhaZeroPreenchida(const TVetorStr& v) { return v.Length() > 0 && !v[0].empty(); }

// Every line has text after its ">" (and there is at least one line).
bool LigacoesDefinidas(const TVetorStr& v) {
  if (v.Length() == 0) return false;
  for (const std::string& linha : v) {
    const std::size_t fim = FimChaveLigacao(linha);
    if (fim == std::string::npos || ExtrairCampo(std::string_view(linha).substr(fim + 1), ">", 0).empty()) return false;
  }
  return true;
}

}  // namespace

TVetorStr TFluxogramaWithErroCheck::ScriptPadrao() {
  return TVetorStr{"[Existencia]",
                   "VariavelComum,VariavelRelativa#10#false#-1",
                   "Objetivo#12#false#-1",
                   "Disciplina#16#false#-1",
                   "Solver#11#false#-1",
                   "DOE#34#false#-1",
                   "Otimizacao,Analises,Interpolacao#13#True#14",
                   "",
                   "[Conexao]",
                   "Solver#Variavel,Parametro,AtributoPassagem#2,4,4#28",
                   "Solver#Atributo#1#29",
                   "Otimizador#Otimizacao#3#32",
                   "Disciplina#Modelo#2#19",
                   "DOE#Otimizador,Modelo#1,1#33",
                   "Otimizacao#Otimizador#2#15",
                   "Variavel#Solver,VariavelRelativa#1,3#20",
                   "VariavelRelativa#Variavel#2#27",
                   "Otimizacao#Disciplina#3#31",
                   "Parametro#Solver#1#21",
                   "Restricao#AtributoPassagem#4#22",
                   "Objetivo#AtributoPassagem#4#23",
                   "Acelerador#Solver#1#24",
                   "AtributoPassagem#Solver#2#35",
                   "AtributoMonitorado#Solver#2#35",
                   "",
                   "[Propriedades]",
                   "",
                   "[Viabilidade]",
                   "Otimizador",
                   "Solver",
                   "Variavel",
                   "DOE",
                   ""};
}

TFluxogramaWithErroCheck::TFluxogramaWithErroCheck(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                                   int pAltura)
    : TFluxograma(pParente, pLeft, pTop, pLargura, pAltura) {
  // A long edit of the diagram (a paste, a pass over many nodes) is checked and recorded once,
  // when it ends; the tab's own handling (the mini-map held from painting) comes first.
  WorkStation->fOnIniciarEdicaoLonga = [this, tab = WorkStation->fOnIniciarEdicaoLonga] {
    if (tab) tab();
    DesativarChecagemErro();
    SetPermitirDesfazer(false);
  };
  WorkStation->fOnPararEdicaoLonga = [this, tab = WorkStation->fOnPararEdicaoLonga] {
    if (tab) tab();
    SetPermitirDesfazer(true);
    AtivarChecagemErro();
    RegistrarHistoricoAcao();
  };
  ScriptCheck = ScriptPadrao();
  fChecagemErro = true;
}

TVetorStr TFluxogramaWithErroCheck::ProcessaComando(const TMatrizStr& pComando) {
  const std::string verbo = pComando.Length() > 0 && pComando[0].Length() > 0 ? pComando[0][0] : std::string();
  if (verbo == "AtivarChecagemErro") {
    AtivarChecagemErro();
    return TVetorStr();
  }
  if (verbo == "DesativarChecagemErro") {
    DesativarChecagemErro();
    return TVetorStr();
  }
  return WorkStation->ProcessaComando(pComando);
}

void TFluxogramaWithErroCheck::AtivarChecagemErro() {
  fChecagemErro = true;
  VerificarFluxograma();
}

void TFluxogramaWithErroCheck::DesativarChecagemErro() { fChecagemErro = false; }

void TFluxogramaWithErroCheck::TextoToFluxo(const TVetorStr& pTexto) {
  SetEditando(true);
  TFluxograma::TextoToFluxo(pTexto);
  VerificarFluxograma();
  SetEditando(false);
  // The loaded state is the first entry of the undo stack, so the user's first change can be undone.
  RegistrarHistoricoAcao();
}

bool TFluxogramaWithErroCheck::ExistemErrosProblema() {
  VerificarFluxograma();
  return WorkStation->ExistemErrosModelo();
}

void TFluxogramaWithErroCheck::VerificarFluxograma() {
  if (!fChecagemErro) return;
  WorkStation->IniciarVerificacaoErro();
  try {
    WorkStation->LimparErros();
    WorkStation->AtualizarEntradas();
    ExecutarScript();
    ChecarReferenciaCircular();
  } catch (...) {
    WorkStation->FinalizarVerificacaoErro();
    throw;
  }
  WorkStation->FinalizarVerificacaoErro();
}

std::string TFluxogramaWithErroCheck::ProximaLinha() {
  if (FimScript()) return std::string();
  ++Linha;
  while (ScriptCheck[Linha].rfind("//", 0) == 0) {
    if (FimScript()) return std::string();
    ++Linha;
  }
  return Trim(ScriptCheck[Linha]);
}

void TFluxogramaWithErroCheck::ExecutarScript() {
  Linha = -1;
  // The registered tools are read once per check, when a rule first names one.
  TiposVerificacao.reset();
  while (!FimScript()) {
    const std::string linha = ProximaLinha();
    if (linha == "[Existencia]") ChecarExistencia();
    else if (linha == "[Conexao]") ChecarConexao();
    else if (linha == "[Viabilidade]") ChecarViabilidade();
    else if (linha == "[Propriedades]") ChecarPropriedades();
  }
  TiposVerificacao.reset();
}

std::string TFluxogramaWithErroCheck::Mensagem(const std::string& pNumero) const {
  return GetTextoPorIdioma(TextoToInt(pNumero));
}

void TFluxogramaWithErroCheck::Erro(int nItem, const std::string& pTexto, TTipoAviso pTipo) {
  WorkStation->AdicionarErro(std::to_string(nItem), TVetorStr{pTexto}, pTipo);
}

// Whether pID names a tool the tab has registered. A rule of the script may name a tool whose
// library is missing from the program folder: such a tool has no nodes, and the diagram's look-up
// would show a warning for it at every check, that is after every change of the flowchart.
bool TFluxogramaWithErroCheck::FerramentaRegistrada(const std::string& pID) {
  if (!TiposVerificacao) TiposVerificacao = std::make_unique<TSetupGlobal>(WorkStation->GetTiposControle());
  return TiposVerificacao->ProcurarItem(pID, false) >= 0;
}

void TFluxogramaWithErroCheck::ChecarExistencia() {
  for (std::string regra = ProximaLinha(); !regra.empty(); regra = ProximaLinha()) {
    const TVetorStr campos = SepararCampos(regra, "#");
    int total = 0;
    for (const std::string& id : Lista(Campo(campos, 0)))
      total += WorkStation->ExisteGrupo(id)    ? WorkStation->ContaControleGrupo(id)
               : FerramentaRegistrada(id) ? WorkStation->ContaControleTipo(id)
                                          : 0;
    if (total == 0) Erro(-1, Mensagem(Campo(campos, 1)));
    if (TextoToBool(Campo(campos, 2)) && total > 1) Erro(-1, Mensagem(Campo(campos, 3)));
  }
}

void TFluxogramaWithErroCheck::ChecarConexao() {
  TWorkStation& w = *WorkStation;
  for (std::string regra = ProximaLinha(); !regra.empty(); regra = ProximaLinha()) {
    const TVetorStr campos = SepararCampos(regra, "#");
    const std::string id = Campo(campos, 0);
    const TVetorStr alvos = Lista(Campo(campos, 1));
    const TVetorStr modos = Lista(Campo(campos, 2));
    const bool grupo = w.ExisteGrupo(id);
    const int total = grupo ? w.ContaControleGrupo(id) : FerramentaRegistrada(id) ? w.ContaControleTipo(id) : 0;
    for (int i = 1; i <= total; ++i) {
      const int n = grupo ? w.GetNumItemGrupo(id, i) : w.GetNumItemTipo(id, i);
      int encontrado = -1;
      for (int k = 0; n >= 0 && k < alvos.Length() && encontrado == -1; ++k) {
        // A mode that is no whole number, or missing, searches nothing.
        const std::string modo = Campo(modos, k);
        switch (IsInteiro(modo) ? TextoToInt(modo) : 0) {
          case 1: encontrado = w.ProcurarLigacaoDestinoGrupo(n, alvos[k]); break;
          case 2: encontrado = w.ProcurarLigacaoOrigemGrupo(n, alvos[k]); break;
          case 3: if (FerramentaRegistrada(alvos[k])) encontrado = w.ProcurarLigacaoDestinoTipo(n, alvos[k]); break;
          case 4: if (FerramentaRegistrada(alvos[k])) encontrado = w.ProcurarLigacaoOrigemTipo(n, alvos[k]); break;
          default: break;
        }
      }
      if (encontrado == -1) Erro(n, Mensagem(Campo(campos, 3)));
    }
  }
}

void TFluxogramaWithErroCheck::ChecarViabilidade() {
  TWorkStation& w = *WorkStation;
  // The nodes' settings are read once for the whole section: a check changes none of them, and a
  // copy per node made the check cost the square of the flowchart's size.
  const TSetupGlobal dados = w.GetDadosControles();
  for (std::string regra = ProximaLinha(); !regra.empty(); regra = ProximaLinha()) {
    const std::string grupo = Campo(SepararCampos(regra, "#"), 0);
    const int total = w.ContaControleGrupo(grupo);
    for (int i = 1; i <= total; ++i) {
      const int n = w.GetNumItemGrupo(grupo, i);
      w.AdicionarErro(std::to_string(n), w.VerificarItemEspecial(n, dados), taErro);
    }
  }
}

void TFluxogramaWithErroCheck::ChecarPropriedades() {
  const TSetupGlobal dados = WorkStation->GetDadosControles();
  const int total = WorkStation->ContaControles();
  for (int n = 0; n < total; ++n) {
    const int propriedades = WorkStation->GetNumPropriedadesItem(n);
    for (int p = 0; p < propriedades; ++p) ChecarPropriedade(n, p, dados);
  }
}

void TFluxogramaWithErroCheck::ChecarPropriedade(int n, int p, const TSetupGlobal& pDados) {
  TWorkStation& w = *WorkStation;
  // The value is read from the settings read once for the section (a correction changes only the
  // property being checked): a copy of every value made a long one cost its length at each check.
  const TPropriedade* propriedade = n < pDados.Item.Length() ? pDados.Item[n].Procurar(p) : nullptr;
  const TVetorStr valor = propriedade ? propriedade->Valor : TVetorStr();
  const auto ignorado = [&] { return w.IgnorarChecagemParametro(n, p, pDados); };
  const auto falha = [&](bool pPassa, const char* pTexto) {
    if (!pPassa && !ignorado()) Erro(n, pTexto);
  };
  switch (w.GetTipoItemPorNumero(n, p)) {
    case itArquivo:
    case itAplicativo:
      if (valor.Length() > 0 && platform::FileExists(valor[0])) return;
      if (ignorado() || CorrigirArquivo(n, p, pDados)) return;
      Erro(n, "Arquivo requerido não existe");
      return;
    case itReal: return falha(valor.Length() > 0 && IsNumero(valor[0]), "Propriedade númerica não está corretamente definida");
    case itInteiro: return falha(valor.Length() > 0 && IsInteiro(valor[0]), "Propriedade inteira não está corretamente definida");
    case itEntradas: return falha(LigacoesDefinidas(valor), "Entradas não definidas");
    case itSaidas: return falha(LigacoesDefinidas(valor), "Saidas não definidas");
    case itEntradaObrigatoria: return falha(LinhaZeroPreenchida(valor), "Entrada obrigatória não definida");
    case itEntradaCondicionada:
      return falha(!w.EntradaCondicionadaSatisfeita(p) || LinhaZeroPreenchida(valor), "Entrada obrigatória não definida");
    case itSaidaObrigatoria: return falha(LinhaZeroPreenchida(valor), "Saida obrigatória não definida");
    case itEspecial:
    case itEspecialPlus:
      if (!ignorado()) w.AdicionarErro(std::to_string(n), w.VerificarPropriedadeEspecial(n, p, pDados), taErro);
      return;
    case itEscolha: {
      const TVetorStr opcoes = n < pDados.Item.Length() ? pDados.Item[n].GetPropriedadeOpcoes(p) : TVetorStr();
      return falha(valor.Length() > 0 && ExisteNoVetorStr(valor[0], opcoes), "Escolha de parâmetro não realizada");
    }
    default: return;
  }
}

// Stores a corrected file value and answers true when the diagram's own correction, or the same
// file name beside the project file, names an existing file.
bool TFluxogramaWithErroCheck::CorrigirArquivo(int n, int p, const TSetupGlobal& pDados) {
  const auto gravar = [&](const TVetorStr& pValor) {
    WorkStation->ProcessaComando(TMatrizStr{{"EditarPropriedadeByIndex"}, {std::to_string(n)}, {std::to_string(p)}, pValor});
  };
  const TVetorStr corrigido = WorkStation->AutoCorrigirParametro(n, p, pDados);
  if (corrigido.Length() > 0 && platform::FileExists(corrigido[0])) {
    gravar(corrigido);
    return true;
  }
  const TVetorStr valor = n < pDados.Item.Length() ? pDados.Item[n].GetPropriedadeValor(p) : TVetorStr();
  if (valor.Length() == 0 || !fOnGetProblemaFilename) return false;
  const std::string projeto = fOnGetProblemaFilename();
  if (projeto.empty()) return false;
  const TVetorStr vizinho{platform::ExtractFilePath(projeto) + platform::ExtractFileName(valor[0])};
  if (!platform::FileExists(vizinho[0])) return false;
  gravar(vizinho);
  return true;
}

void TFluxogramaWithErroCheck::ChecarReferenciaCircular() {
  const int total = WorkStation->ContaControles();
  for (int n = 0; n < total; ++n) {
    const int propriedades = WorkStation->GetNumPropriedadesItem(n);
    for (int p = 0; p < propriedades; ++p) {
      if (WorkStation->GetTipoItemPorNumero(n, p) != itNivel) continue;
      // A level that is no whole number was never assigned, as -1 says.
      const std::string nivel = WorkStation->GetValorItemPorNumero(n, p);
      if (!IsInteiro(nivel) || TextoToInt(nivel) == -1) Erro(n, "Provável referência circular", taAlerta);
    }
  }
}

}  // namespace FlowBoard
