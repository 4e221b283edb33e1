#include "host/hostcore/ExecucaoEstudo.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "framework/QuebrasLinha.h"
#include "framework/TextoIdiomas.h"
#include "framework/clFileVetorStr.h"
#include "framework/tpSetupLinhas.h"
#include "host/hostcore/AjusteVariaveis.h"
#include "host/hostcore/ArquivoOtimo.h"
#include "host/hostcore/PlanoEstudo.h"
#include "optimisers/process/intProcesso.h"
#include "platform/Paths.h"
#include "platform/ServerCalls.h"

namespace hostcore {

namespace {

// The first NUL or other control character (a tab apart) of the bytes; empty when they hold none.
std::string ControleNaLinha(std::string_view pLinha) {
  for (char b : pLinha) {
    const auto c = static_cast<unsigned char>(b);
    if (c == 0) return "a NUL byte";
    if ((c < 32 && c != '\t') || c == 127) return "a control character (byte " + std::to_string(c) + ")";
  }
  return {};
}

// What is wrong with a line of a study file for a program that copies its texts into messages and
// table headers: a NUL, a control character or bytes that are not UTF-8; empty when it is sound.
std::string DefeitoLinha(std::string_view pLinha) {
  std::string defeito = ControleNaLinha(pLinha);
  if (defeito.empty() && !IsUtf8Valido(pLinha)) defeito = "bytes that are not UTF-8 text";
  return defeito;
}

// The bits set in a 16-bit mask, counted by halves (the processors this is built for may have no
// instruction for it, and the library's call costs more than this).
int Bits16(unsigned x) {
  x = x - ((x >> 1) & 0x5555u);
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0F0Fu;
  return static_cast<int>((x + (x >> 8)) & 0x1Fu);
}

// The lines in a run of whole lines (TLinhasArquivo::ProximoTrecho) when none holds a defect
// (DefeitoLinha), counted byte by byte: -1 when one does, and its lines must be examined one by
// one to name it. A study has millions of short lines, and a byte costs less here than a line.
// UTF-8 is checked on the whole run, which is the same as on each line: a line break is a byte
// that no sequence holds. Sixteen bytes are taken at once where the processor compares them
// together and they hold nothing but plain text and line breaks (nearly all of a study); the
// others are examined one by one.
int LinhasSemDefeito(std::string_view pTrecho) {
  int quebras = 0;
  const std::size_t n = pTrecho.size();
  // One byte, or one UTF-8 sequence, from i; false at a defect.
  auto passo = [&](std::size_t& i) {
    const auto c = static_cast<unsigned char>(pTrecho[i]);
    if (c >= 32 && c < 127) {
    } else if (c == '\n') {
      ++quebras;
    } else if (c == '\r') {
      quebras += i + 1 == n || pTrecho[i + 1] != '\n';  // CR LF is one break
    } else if (c >= 0x80) {
      const std::size_t sequencia = (c >= 0xC2 && c < 0xE0) ? 2 : (c >= 0xE0 && c < 0xF0) ? 3 : (c >= 0xF0 && c < 0xF5) ? 4 : 0;
      if (sequencia == 0 || !IsUtf8Valido(pTrecho.substr(i, sequencia))) return false;
      i += sequencia - 1;
    } else if (c != '\t') {
      return false;
    }
    ++i;
    return true;
  };
  std::size_t i = 0;
  while (i + 16 <= n) {
    const TDezesseisBytes bytes = LerDezesseisBytes(pTrecho.data() + i, i + 16 < n ? pTrecho[i + 16] : '\0');
    if (bytes.simples) {
      quebras += Bits16(bytes.quebras);
      i += 16;
      continue;
    }
    for (const std::size_t fim = i + 16; i < fim;)
      if (!passo(i)) return -1;
  }
  while (i < n)
    if (!passo(i)) return -1;
  const bool ultimaSemQuebra = n > 0 && pTrecho[n - 1] != '\n' && pTrecho[n - 1] != '\r';
  return quebras + ultimaSemQuebra;
}

// The lines of a study file, given one at a time to the settings' reader so that a study of
// millions of lines is held neither as a list of them nor as one text: the file is walked in
// blocks twice, first to check every line (a line that no text can hold is refused with its
// number before anything is read) and count them, then to give them, the blanks around each
// removed, as the format says they are ignored. The first walk examines runs of lines as one
// text and only a run that holds other bytes than plain text line by line.
class TLinhasEstudo : public TFonteLinhas {
 public:
  explicit TLinhasEstudo(const std::string& pArquivo) : partes_(pArquivo) {
    const auto recusar = [&](const std::string& defeito) {
      throw EEstudoInvalido("the study file " + pArquivo + " is not a study: line " + std::to_string(total_ + 1) +
                            " holds " + defeito);
    };
    TLinhasArquivo todas(pArquivo);
    // A line that outgrows the block is examined for control bytes as it grows: a file of a
    // gigabyte of NUL bytes (what a crash can leave) was held whole, twice over, before its first
    // line was refused, and ran out of memory first on a smaller machine. Its UTF-8 waits for
    // the line's end, where no sequence is cut.
    todas.OnLinhaLonga = [&](std::string_view parte) {
      if (!parte.empty() && parte.back() == '\r') parte.remove_suffix(1);
      if (std::string defeito = ControleNaLinha(parte); !defeito.empty()) recusar(defeito);
    };
    std::string_view trecho;
    while (todas.ProximoTrecho(trecho)) {
      const int linhas = LinhasSemDefeito(trecho);
      if (linhas >= 0) {
        total_ += linhas;
        continue;
      }
      std::string_view linha;
      for (TLinhasTexto linhas(trecho); linhas.Proxima(linha);) {
        if (std::string defeito = DefeitoLinha(linha); !defeito.empty()) recusar(defeito);
        ++total_;
      }
    }
  }

  int Total() const override { return total_; }

  // The lines are split a run at a time (a run is a text whose lines need none of the care for a
  // line cut by the end of a block): the lines are asked for in order, so line i is in the run
  // split last or in one after it.
  std::string_view Linha(int i) override {
    ultima_ = i;
    const std::size_t k = static_cast<std::size_t>(i - primeira_);
    if (k < linhas_.size()) return linhas_[k];
    return LinhaAdiante(i);
  }
  // The lines come without the blanks at either end, and the check refuses every other byte
  // below the blank: there is nothing more to remove.
  std::string_view LinhaAparada(int i) override { return TLinhasEstudo::Linha(i); }
  // The number (from 1) of the line asked for last: the reader refuses a count line as soon as it
  // has it, so a refusal is of this line.
  int NumeroUltima() const { return ultima_ + 1; }

 private:
  // Line i, beyond the run split last: the runs up to its own are split. Kept out of Linha, which
  // is called for every line and so stays a look-up in the list.
  [[gnu::noinline]] std::string_view LinhaAdiante(int i) {
    while (i >= primeira_ + static_cast<int>(linhas_.size())) {
      std::string_view trecho;
      primeira_ += static_cast<int>(linhas_.size());
      linhas_.clear();
      if (!partes_.ProximoTrecho(trecho)) return {};
      Dividir(trecho);
    }
    return linhas_[static_cast<std::size_t>(i - primeira_)];
  }

  // The lines of a run into linhas_, each without its line break and the blanks at either end,
  // split as TLinhasTexto splits a text: the ends of the lines from the masks of sixteen bytes at
  // a time, with nothing called for a line (a study has millions of short lines, and a call and
  // a search for each cost more than the line).
  void Dividir(std::string_view trecho) {
    const char* dados = trecho.data();
    const std::size_t n = trecho.size();
    std::size_t inicio = 0;
    // The line from inicio to the break whose last byte is ultimo (an LF, or a CR that no LF
    // follows); crlf when the break is a CR LF.
    const auto tomar = [&](std::size_t ultimo, bool crlf) {
      linhas_.push_back(SemBrancos(std::string_view(dados + inicio, ultimo - crlf - inicio)));
      inicio = ultimo + 1;
    };
    std::size_t base = 0;
    unsigned crAntes = 0;  // 1 when the byte before the sixteen is a CR of this run
    for (; base + 16 <= n; base += 16) {
      const TDezesseisBytes bytes = LerDezesseisBytes(dados + base, base + 16 < n ? dados[base + 16] : '\0');
      // The LFs whose byte before is a CR: the ends of the lines that a CR LF ends.
      const unsigned crlfs = (bytes.quebras & ~bytes.crs) & ((bytes.crs << 1) | crAntes);
      crAntes = (bytes.crs >> 15) & 1u;
      for (unsigned quebras = bytes.quebras; quebras != 0; quebras &= quebras - 1) {
        const unsigned bit = static_cast<unsigned>(__builtin_ctz(quebras));
        tomar(base + bit, (crlfs >> bit) & 1u);
      }
    }
    for (std::size_t k = base; k < n; ++k)
      if (dados[k] == '\n' || (dados[k] == '\r' && (k + 1 == n || dados[k + 1] != '\n')))
        tomar(k, dados[k] == '\n' && k > inicio && dados[k - 1] == '\r');
    if (inicio < n) linhas_.push_back(SemBrancos(trecho.substr(inicio)));  // the file's last line, without a break
  }

  // The line without the blanks at either end; nearly every line has none.
  static std::string_view SemBrancos(std::string_view linha) {
    const auto branco = [](char c) { return c == ' ' || c == '\t'; };
    if (linha.empty() || !(branco(linha.front()) || branco(linha.back()))) return linha;
    std::size_t inicio = 0, fim = linha.size();
    while (inicio < fim && branco(linha[inicio])) ++inicio;
    while (fim > inicio && branco(linha[fim - 1])) --fim;
    return linha.substr(inicio, fim - inicio);
  }

  TLinhasArquivo partes_;
  int total_ = 0;
  // The lines of partes_'s last run, in its block (valid until the next run is read), and the
  // number of the first.
  std::vector<std::string_view> linhas_;
  int primeira_ = 0;
  int ultima_ = -1;  // the line asked for last
};

}  // namespace

TSetupGlobal LerEstudo(const std::string& pArquivo) {
  // The file is walked twice, so it must be a regular file: a pipe (a study given as "<(...)")
  // gave its lines to the first walk only and was refused as a text without a count, and a named
  // pipe that nothing writes held the run in open() for ever.
  struct stat info;
  const std::string nome = platform::NativePath(pArquivo);
  if (::stat(nome.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
    throw EEstudoInvalido("the study file " + pArquivo + " is not a regular file: a pipe or a device cannot be read as a study");
  TSetupGlobal estudo;
  TExtensaoSetup extensao;
  int apos = -1;  // the first line with text after the last element announced; -1: none
  std::optional<TLinhasEstudo> linhas;  // out of the try, so that a refusal can name its line
  try {
    linhas.emplace(pArquivo);
    extensao = ImportarSetupDeLinhas(estudo, *linhas);
    for (int i = extensao.ultimaLinha + 1; i < linhas->Total() && apos < 0; ++i)
      if (!linhas->Linha(i).empty()) apos = i;
  } catch (const EFOpenError&) {
    throw EEstudoInvalido("cannot read the study file " + pArquivo);
  } catch (const EConvertError& erro) {
    const std::string linha = linhas && linhas->NumeroUltima() > 0 ? "line " + std::to_string(linhas->NumeroUltima()) + ": " : "";
    throw EEstudoInvalido("the study file " + pArquivo + " is not a study: " + linha + erro.what());
  }
  if (estudo.GetTotalItens() == 0) throw EEstudoInvalido("the study file " + pArquivo + " holds no items");
  // The text ended inside the last element read: a file cut inside it, or a brace line missing or
  // left over (which leaves a block open to the end), would otherwise run with what was read of
  // it, a value cut short included. This comes before the count's check, so that a file cut inside
  // an element before the last announced names that element as unfinished rather than as read.
  if (extensao.inacabado >= 0)
    throw EEstudoInvalido("the study file " + pArquivo + " is not a study: it ends inside element " +
                          std::to_string(estudo.GetTotalItens()) + ", whose text from line " +
                          std::to_string(extensao.inacabado + 1) +
                          " on is not complete (the file may be cut short, or a brace line is missing or left over)");
  // The count line and the elements must agree: a file cut at the end of an element, or an
  // element added by hand without its count, would otherwise run as another study.
  const std::string anunciados = std::to_string(extensao.anunciados);
  if (estudo.GetTotalItens() < extensao.anunciados)
    throw EEstudoInvalido("the study file " + pArquivo + " is not a study: it ends after " +
                          std::to_string(estudo.GetTotalItens()) + " of the " + anunciados +
                          " elements its count announces (the file may be cut short)");
  if (apos >= 0)
    throw EEstudoInvalido("the study file " + pArquivo + " is not a study: line " + std::to_string(apos + 1) +
                          " holds text after the last of the " + anunciados + " elements its count announces");
  return estudo;
}

bool AvaliaPlano(const TDisciplina& pDisciplina) {
  if (pDisciplina.Procedimento.GetTotalItens() == 0) return false;
  const std::string& id = pDisciplina.Procedimento.Item[0].ID;
  return id == "Analises" || id == "Interpolacao";
}

namespace {

TSetupGlobal CopiaDe(const TSetupGlobal& pEstudo) {
  TSetupGlobal copia;
  CopiarSetupGlobal(copia, pEstudo);
  return copia;
}

}  // namespace

TExecucaoEstudo::TExecucaoEstudo(const TSetupGlobal& pEstudo, int pNumSlots) : TExecucaoEstudo(CopiaDe(pEstudo), pNumSlots) {}

TExecucaoEstudo::TExecucaoEstudo(TSetupGlobal&& pEstudo, int pNumSlots) : estudo_(std::move(pEstudo)) {
  TDisciplina disciplina;
  disciplina.AdicionarDisciplina(estudo_);
  if (disciplina.Procedimento.GetTotalItens() == 0)
    throw EEstudoInvalido("the study has no procedure (an \"Otimizacao\", \"Analises\" or \"Interpolacao\" item) to run");
  if (disciplina.Variaveis.GetTotalItens() == 0) throw EEstudoInvalido("the study has no design variables");
  // The evaluator keeps the one discipline of the run; this reads it there.
  avaliador_ = std::make_unique<TAvaliadorEstudo>(std::move(disciplina));
  PrepararModelo(pNumSlots > 0 ? pNumSlots : NumeroSlots(Disciplina()));
  construida_ = true;
}

void TExecucaoEstudo::PrepararModelo(int pNumSlots) {
  auto log = [this](const std::string& linha) {
    if (OnLog) OnLog(linha);
    else if (!construida_) logInicio_.push_back(linha);
  };
  if (pNumSlots > 1) {
    auto slots = std::make_unique<TSlotsAnalise>(estudo_.ExportToVetorStr(), pNumSlots);
    slots->OnLog = log;
    slots->OnParar = [this] { return OnParar && OnParar(); };
    slots->OnLote = [this](const std::vector<TSolucaoItem*>& projetos) {
      if (!OnLoteSlots) return;
      TVetorSolucaoItem lote;
      for (const TSolucaoItem* s : projetos) lote.Append(*s);
      OnLoteSlots(lote);
    };
    slots->OnIniciado = [this](int k, const TSolucaoItem& s) {
      if (OnSlotIniciado) OnSlotIniciado(k, s);
    };
    slots->OnConcluido = [this](int k, const TSolucaoItem& s, bool avaliado) {
      if (OnSlotConcluido) OnSlotConcluido(k, s, avaliado);
    };
    avaliador_->SetSlots(std::move(slots), Disciplina().Aplicativo.GetTotalItens());
  } else {
    // What the solvers start from here on (their servers as they load, their programs design by
    // design) is the run's.
    avaliador_->SetProgramas(std::make_unique<TProgramasExecucao>());
    // The solvers open what they use as they load (a workbook in the office): in the window's
    // process those calls wait handling its events, as a design's do, so that the window keeps
    // working and a stop can end a server that hangs there (TProgramasExecucao::EncerrarAguardados).
    platform::ServerCallsHandleEvents eventos;
    CarregarSolvers(Disciplina(), avaliador_->Cadeia(), log);
  }
  // The evaluator asks the stop before each batch in slots as in this process: the slots look at
  // it only every 50 ms while their designs are under way, so a design handed over alone (the
  // Pareto genetic optimiser's children) is mostly back before they do, and the stop would
  // reach the optimiser only through its own questions.
  avaliador_->OnParar = [this] { return OnParar && OnParar(); };
  if (Disciplina().Variaveis.GetTotalItensTipo("VariavelRelativa") > 0)
    avaliador_->SetAjusteVariaveis(TAjusteVariaveisPlugin(Disciplina()));
}

TExecucaoEstudo::~TExecucaoEstudo() = default;

int TExecucaoEstudo::ProjetosDoPlano() const {
  const int item = IndicePlano(estudo_);
  return item < 0 ? 0 : estudo_.GetPropriedadeInteiroItem(item, "NumeroPontos", 0);
}

TPontosPlano TExecucaoEstudo::PontosDoPlano(bool pRetomada) {
  int item = IndicePlano(estudo_);
  if (item < 0) return {};
  // The plan's designs hold the common variables, then the relative ones, of the study.
  TPontosPlano feitos;
  if (pRetomada)
    feitos = avaliador_->EntradasRegistradas(estudo_.GetTotalItensTipo("VariavelComum"), estudo_.GetTotalItensTipo("VariavelRelativa"));
  return GerarPlano(
      estudo_, item,
      [this](const std::string& linha) {
        if (OnLog) OnLog(linha);
      },
      std::move(feitos));
}

void TExecucaoEstudo::ExecutarPlano() {
  const int item = IndicePlano(estudo_);
  if (item < 0) throw EEstudoInvalido("the study's procedure has no experiment plan");
  // The plan's designs are taken as their inputs only (a plan may hold millions), and evaluated
  // in small batches, so that a stop asked for takes effect soon and the progress can be shown.
  const bool retomada = avaliador_->NumAvaliacoesUnicas() > 0;
  const TPontosPlano pontos = PontosDoPlano(retomada);
  if (retomada) ConferirPlanoRetomado(pontos);
  const std::size_t total = pontos.Inicio + pontos.Quantidade, kLote = 256;
  // A resumed run evaluated the plan's first designs, in order: they are counted from the record
  // without being built and sent again. The plan itself compared its first designs with the
  // record's, one by one at their place, and gave only those after the ones it found there
  // (Inicio); the next ones are looked for in the record as any design is.
  std::size_t avaliados = pontos.Inicio;
  avaliador_->ContarAvaliacoes(static_cast<int>(pontos.Inicio));
  if (retomada)
    while (avaliados < total && avaliador_->AvaliadoAntes(pontos.Projeto(avaliados - pontos.Inicio), pontos.NumX,
                                                          pontos.NumV, static_cast<int>(avaliados)))
      ++avaliados;
  for (std::size_t inicio = avaliados; inicio < total; inicio += kLote) {
    if (OnParar && OnParar()) break;
    TVetorSolucaoItem lote;
    lote.SetLength(static_cast<int>(std::min(kLote, total - inicio)));
    for (int i = 0; i < lote.Length(); ++i)
      PreencherProjeto(lote[i], pontos, inicio - pontos.Inicio + static_cast<std::size_t>(i));
    const int antes = avaliador_->NumAvaliacoesTotais();
    try {
      avaliador_->Analisar(lote);
    } catch (const EParadaAvaliacao&) {
      // The batch under way was cut short: its designs evaluated by then, which the record keeps,
      // are the batch's first ones.
      avaliados += static_cast<std::size_t>(avaliador_->NumAvaliacoesTotais() - antes);
      break;
    }
    avaliados += static_cast<std::size_t>(lote.Length());
    if (OnProgresso) OnProgresso(static_cast<double>(avaliados) / static_cast<double>(total));
  }
  // The plan's own lines tell how many designs it made; this one, how many of them were evaluated.
  if (!OnLog) return;
  const std::string projetos = std::string(avaliados == 1 ? " projeto avaliado" : " projetos avaliados") + " (" +
                               estudo_.Item[item].ID + ")";
  if (avaliados < total)
    OnLog("Avaliação do plano interrompida: " + std::to_string(avaliados) + " de " + std::to_string(total) + projetos);
  else
    OnLog("Avaliação do plano concluída: " + std::to_string(avaliados) + projetos);
}

// A resumed plan goes on only as the plan the stopped run evaluated: every recorded design must be
// one of its designs. The plan's settings are not part of the study's fingerprint, so that a plan
// can be resumed asking for more designs; but a plan that gives other designs (a level plan asked
// for another number of points has other levels, a manual plan's points were edited, a random
// plan drawn from another seed) would leave the designs of two plans in one history, and a
// response surface trained on both.
void TExecucaoEstudo::ConferirPlanoRetomado(const TPontosPlano& pPontos) {
  const auto registrados = static_cast<std::size_t>(avaliador_->NumAvaliacoesUnicas());
  std::vector<bool> doPlano(registrados, false);
  // The plan's first designs were found at their places in the record.
  std::size_t achados = std::min(pPontos.Inicio, registrados);
  std::fill_n(doPlano.begin(), achados, true);
  for (std::size_t i = 0; i < pPontos.Quantidade && achados < registrados; ++i) {
    const int posicao = avaliador_->PosicaoAvaliada(pPontos.Projeto(i), pPontos.NumX, pPontos.NumV,
                                                    static_cast<int>(pPontos.Inicio + i));
    if (posicao < 0 || doPlano[static_cast<std::size_t>(posicao)]) continue;
    doPlano[static_cast<std::size_t>(posicao)] = true;
    ++achados;
  }
  if (achados == registrados) return;
  const auto estranho = std::find(doPlano.begin(), doPlano.end(), false) - doPlano.begin() + 1;
  const int item = IndicePlano(estudo_);
  // The workbench shows it in its interface language; the command line gives English.
  throw EEstudoInvalido(Traduzir(
      {"não é possível retomar: o projeto %1 da execução interrompida não é um dos projetos do plano %2 como está configurado "
       "agora; seus ajustes mudaram desde a interrupção. Retome com os ajustes com que a execução começou, ou execute o estudo "
       "em outra pasta",
       "impossible de reprendre : la conception %1 de l'exécution interrompue n'est pas une des conceptions du plan %2 tel "
       "qu'il est réglé maintenant ; ses réglages ont changé depuis l'interruption. Reprenez avec les réglages du début de "
       "l'exécution, ou exécutez l'étude dans un autre dossier",
       "cannot resume: design %1 of the stopped run is not one of the designs of the plan %2 as it is now set; its settings "
       "changed since the stop. Resume with the settings the run began with, or run the study into another folder"},
      Idioma, {std::to_string(estranho), estudo_.Item[item].ID}));
}

void TExecucaoEstudo::ExecutarInterpolacao() {
  ExecutarPlano();
  if (OnParar && OnParar()) return;
  // The plan's designs, numbered as the history numbers them (a resumed run's too).
  const std::vector<TSolucaoItem> avaliados = avaliador_->Historico();
  for (int n = 0; n < Disciplina().Acelerador.GetTotalItens(); ++n) {
    TSuperficieEstudo superficie(Disciplina(), n, PastaArquivos, Idioma);
    superficie.OnLog = OnLog;
    superficie.OnProgresso = OnProgresso;
    superficie.OnParar = [this] { return OnParar && OnParar(); };
    superficie.OnAderencia = [this](const std::string& serie, const TVetorSolucaoItem& previstos) {
      if (OnGrafico) OnGrafico(serie, previstos);
    };
    const TAjusteSuperficie ajuste = superficie.Treinar(avaliados);
    // A stopped training leaves its surface and those after it untrained, as a stopped plan
    // leaves every surface: a resume trains them on the plan's designs.
    if (ajuste.interrompido) return;
    if (OnAjuste && !ajuste.reais.empty()) OnAjuste(ajuste);
  }
}

void TExecucaoEstudo::Executar(bool pResume, const TOptStatus& pUltimoStatus, const TEstadoRandom& pSorteios) {
  if (OnLog)
    for (const std::string& linha : std::exchange(logInicio_, {})) OnLog(linha);
  CopiarOptStatus(ultimoStatus_, pUltimoStatus);
  sorteiosStatus_ = pSorteios;
  avaliador_->Idioma = Idioma;
  if (avaliador_->Slots()) avaliador_->Slots()->Idioma = Idioma;
  // The slots load their solvers before anything runs, so that one that cannot be loaded ends the
  // run as it would in this process.
  if (avaliador_->Slots()) {
    try {
      avaliador_->Slots()->Preparar();
    } catch (const EParadaAvaliacao&) {
      return;
    }
  }
  const TSetupItem& procedimento = Disciplina().Procedimento.Item[0];
  // An analysis evaluates the designs of the study's plan; an interpolation trains the study's
  // response surfaces on them (its process plug-in only registers the tool); the other procedures
  // are processes.
  if (procedimento.ID == "Analises") {
    ExecutarPlano();
    return;
  }
  if (procedimento.ID == "Interpolacao") {
    ExecutarInterpolacao();
    return;
  }
  std::unique_ptr<TPlugin> plugin = CriarPlugin(procedimento, TRespostasHost());
  auto* processo = dynamic_cast<TintProcesso*>(&plugin->Objeto());
  if (!processo) throw EDllLoadError(CaminhoBiblioteca(procedimento) + " is not a process library");

  processo->fOnChecaPararByUser = [this] { return OnParar && OnParar(); };
  processo->fOnGetNumAvaliacoesTotais = [this] { return avaliador_->NumAvaliacoesTotais(); };
  processo->fOnGetNumAvaliacoesUnicas = [this] { return avaliador_->NumAvaliacoesUnicas(); };
  processo->fOnAtualizarLog = [this](const std::string& linha) {
    if (OnLog) OnLog(linha);
  };
  processo->fOnAdicionarIteracaoLog = [this](const TDadosIteracao& dados) {
    if (OnIteracao) OnIteracao(dados);
  };
  processo->fOnAtualizarOptStatus = [this](const TOptStatus& status) {
    CopiarOptStatus(ultimoStatus_, status);
    sorteiosStatus_ = EstadoRandom();
    if (OnStatus) OnStatus(status);
  };
  processo->fOnGetLastOptStatus = [this] { return ultimoStatus_; };
  processo->fOnGetDoe = [this] { return ParaSolucoes(PontosDoPlano()); };
  processo->fOnCalcularNivelInviabilidade = [](const TSolucaoItem& s, bool) { return s.Modelo().NivelInviabilidade; };
  processo->fOnA_Domina_B = [this](const TSolucaoItem& a, const TSolucaoItem& b) { return DominaSolucao(Disciplina(), a, b); };
  processo->fOnAnalisarPontos = [this](const TVetorSolucaoItem& pontos, double) { return avaliador_->Analisar(pontos); };
  processo->fOnPlotarBarraProgresso = [this](double valor) {
    if (OnProgresso) OnProgresso(valor);
  };
  processo->fOnPlotarGrafico = [this](const std::string& id, const TVetorSolucaoItem& solucoes) {
    if (OnGrafico) OnGrafico(id, solucoes);
  };

  processo->Iniciar(procedimento);
  TVetorDisciplina disciplinas{Disciplina()};
  processo->AdicionarDisciplinas(disciplinas);
  // The draws where the resumed state left them, for the optimiser to take; never left for a later
  // run, whether the optimiser took them or not.
  struct TSorteiosDaRetomada {
    TSorteiosDaRetomada(bool pResume, const TEstadoRandom& pSorteios) {
      if (pResume) GuardarSorteiosRetomada(pSorteios);
    }
    ~TSorteiosDaRetomada() { DescartarSorteiosRetomada(); }
  } sorteios(pResume, pSorteios);
  processo->Executar(disciplinas, pResume);
}

std::vector<TSolucaoItem> TExecucaoEstudo::Otimo() const {
  TArquivoOtimo arquivo(Disciplina());
  const THistoricoProjetos& projetos = avaliador_->Projetos();
  for (int i = 0; i < projetos.Tamanho(); ++i) arquivo.Considerar(projetos.Projeto(i));
  return arquivo.Otimo();
}

}  // namespace hostcore
