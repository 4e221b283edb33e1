#include "host/hostcore/GravacaoResultados.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "framework/QuebrasLinha.h"
#include "framework/Rtti.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "host/hostcore/AvaliadorEstudo.h"
#include "host/hostcore/ImpressaoEstudo.h"
#include "host/hostcore/RegistroExecucao.h"
#include "host/hostcore/RegistroSolucoes.h"
#include "host/hostcore/TabelaSuperficie.h"
#include "platform/Paths.h"

namespace hostcore {

namespace {

const char* const kRegistro = "evaluations.txt";
const char* const kStatus = "status.txt";
const char* const kHistorico = "history.csv";
const char* const kOtimo = "optimum.csv";
const char* const kSuperficies = "surface.csv";
const char* const kLog = "log.txt";
// How long a design's line may wait in the record's buffer for the lines after it: the record is
// written in blocks, not a write per design.
constexpr auto kEsperaRegistro = std::chrono::milliseconds(20);
// The status file's first line starts with its format, which is the format of the record of the
// run that wrote it (the same kind of checksum).
std::string AssinaturaStatus(int versao) { return "orvalis-status " + std::to_string(versao) + " "; }

// The most evaluations a status may count. The resumed run goes on counting from it in an int (the
// optimisers' stop rules compare that count), so a count near the int's end (the first line's
// counts have no checksum: a hand edit) would overflow a few designs later. The optimisers keep
// their own saved counts below the same bound.
constexpr int kMaximoAvaliacoesStatus = std::numeric_limits<int>::max() / 2;

// The random generator's state as the status writes it: its four words as 16 hexadecimal digits
// each, one text of 64.
constexpr std::size_t kDigitosSorteios = 64;

std::string TextoSorteios(const TEstadoRandom& sorteios) {
  std::string texto(kDigitosSorteios, '0');
  for (std::size_t i = 0; i < kDigitosSorteios; ++i)
    texto[i] = "0123456789abcdef"[(sorteios[i / 16] >> (60 - 4 * (i % 16))) & 0xF];
  return texto;
}

// The status file: a first line with the study's fingerprint, the count of designs the record
// held when the state was saved, the run's count of evaluations then, where its random draws
// stood then and a checksum of the rest, then the optimiser's state as text lines. A status
// written before it kept the counts has none, one written before it kept the evaluations has the
// designs' only, and one written before it kept the draws has the two counts only.
std::string TextoStatus(const TOptStatus& status, const std::string& impressao, int versao, int projetos, int avaliacoes,
                        const TEstadoRandom& sorteios) {
  std::string corpo;
  for (const std::string& linha : ExportarOptStatus(status)) corpo += linha + "\n";
  return AssinaturaStatus(versao) + impressao + " " + std::to_string(projetos) + " " + std::to_string(avaliacoes) + " " +
         TextoSorteios(sorteios) + TextoSoma(corpo, versao) + "\n" + corpo;
}

// Whether a text is a number as the state writes its numbers: a number text, or an infinity or
// NaN in the words the state uses for them.
bool NumeroDoStatus(std::string_view texto) { return IsNumero(texto) || texto == "+INF" || texto == "-INF" || texto == "NAN"; }

// The record text reads a number field whose text is no number as 0, and leaves a flag whose text
// is neither of its names as it was (a design's "Viavel" lost its "True" and came back infeasible):
// every number of the state's designs (their vectors X, V, W, K, Y, M, R and G, and the
// infeasibility level) and every flag of their results is checked first, so that such a text
// refuses the state as a number field of another kind does.
void ConferirValoresStatus(const TVetorStr& linhas) {
  auto conferir = [](const std::string& texto) {
    if (!NumeroDoStatus(texto)) throw EConvertError("'" + texto + "' is not a valid number");
  };
  for (int i = 0; i + 1 < linhas.Length(); ++i) {
    const std::string& nome = linhas[i];
    if (nome == "NivelInviabilidade") {
      conferir(linhas[++i]);
    } else if (nome == "OcorreuErro" || nome == "Descartada" || nome == "Viavel" || nome == "Otimo") {
      const std::string& texto = linhas[++i];
      if (NomeEnumToOrdinal(rtti::TypeInfo<bool>(), texto) < 0)
        throw EConvertError("'" + texto + "' is not a valid flag (True or False)");
    } else if (nome.size() == 1 && std::string_view("XVWKYMRG").find(nome[0]) != std::string_view::npos &&
               linhas[i + 1] == "<EstruturaStr>") {
      for (i += 2; i < linhas.Length() && linhas[i] != "</EstruturaStr>"; ++i) conferir(linhas[i]);
    }
  }
}

// The status file's first line, checked: its format, the checksum of the rest, the study's
// fingerprint. pProjetos gets its count of designs, -1 when it has none; pAvaliacoes its count of
// evaluations, -1 when it has none; pSorteios where the draws stood, all zeros when it has none.
// Returns the rest, the optimiser's state as text lines.
std::string_view LerCabecalhoStatus(const std::string& texto, const std::string& impressao, const std::string& caminho,
                                    int& pProjetos, int& pAvaliacoes, TEstadoRandom& pSorteios) {
  std::size_t fim = texto.find('\n');
  std::string_view cabecalho = std::string_view(texto).substr(0, fim);
  std::size_t marca = cabecalho.rfind(" #");
  int versao = 0;
  for (int v = 1; v <= kVersaoRegistro && versao == 0; ++v)
    if (cabecalho.starts_with(AssinaturaStatus(v))) versao = v;
  if (fim == std::string::npos || versao == 0 || marca == std::string_view::npos)
    throw ERegistroInvalido(caminho + " is not a saved state of this program");
  std::string_view corpo = std::string_view(texto).substr(fim + 1);
  if (!SomaConfere(cabecalho.substr(marca), corpo, versao))
    throw ERegistroInvalido(caminho + (cabecalho.ends_with('\r') ? " is damaged (its lines end in CR LF where the run writes LF)"
                                                                 : " is damaged (its checksum does not match)"));
  const std::size_t inicio = AssinaturaStatus(versao).size();
  if (marca < inicio) throw ERegistroInvalido(caminho + " belongs to another study");
  std::string_view marcas = cabecalho.substr(inicio, marca - inicio);
  const std::size_t espaco = marcas.find(' ');
  if (marcas.substr(0, espaco) != impressao) throw ERegistroInvalido(caminho + " belongs to another study");
  pProjetos = -1;
  pAvaliacoes = -1;
  pSorteios = TEstadoRandom{};
  // A count, whole text of pContagem, into pValor; a count above pMaximo is none the run wrote.
  const auto ler = [&](std::string_view pContagem, int& pValor, const char* pDoQue, int pMaximo) {
    auto [fim, erro] = std::from_chars(pContagem.data(), pContagem.data() + pContagem.size(), pValor);
    if (pContagem.empty() || erro != std::errc() || fim != pContagem.data() + pContagem.size() || pValor < 0)
      throw ERegistroInvalido(caminho + " is damaged (its count of " + pDoQue + " is no count)");
    if (pValor > pMaximo)
      throw ERegistroInvalido(caminho + " is damaged (its count of " + pDoQue + ", " + std::string(pContagem) +
                              ", is more than a run counts)");
  };
  if (espaco != std::string_view::npos) {
    const std::string_view contagens = marcas.substr(espaco + 1);
    const std::size_t segundo = contagens.find(' ');
    ler(contagens.substr(0, segundo), pProjetos, "designs", std::numeric_limits<int>::max());
    if (segundo != std::string_view::npos) {
      const std::string_view resto = contagens.substr(segundo + 1);
      const std::size_t terceiro = resto.find(' ');
      ler(resto.substr(0, terceiro), pAvaliacoes, "evaluations", kMaximoAvaliacoesStatus);
      if (terceiro != std::string_view::npos) {
        const std::string_view sorteios = resto.substr(terceiro + 1);
        bool valido = sorteios.size() == kDigitosSorteios;
        for (std::size_t i = 0; valido && i < kDigitosSorteios; ++i) {
          const char c = sorteios[i];
          const int digito = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
          valido = digito >= 0;
          if (valido) pSorteios[i / 16] = (pSorteios[i / 16] << 4) | static_cast<std::uint64_t>(digito);
        }
        // All zeros is no state of the generator.
        if (!valido || pSorteios == TEstadoRandom{})
          throw ERegistroInvalido(caminho + " is damaged (its random draws are no state of the generator)");
      }
    }
  }
  return corpo;
}

// The state of the status file, its counts into pProjetos and pAvaliacoes and its draws into
// pSorteios as LerCabecalhoStatus.
TOptStatus LerStatus(const std::string& texto, const std::string& impressao, const std::string& caminho, int& pProjetos,
                     int& pAvaliacoes, TEstadoRandom& pSorteios) {
  const std::string_view corpo = LerCabecalhoStatus(texto, impressao, caminho, pProjetos, pAvaliacoes, pSorteios);
  TVetorStr linhas;
  for (std::size_t inicio = 0; inicio < corpo.size();) {
    std::size_t quebra = corpo.find('\n', inicio);
    if (quebra == std::string_view::npos) quebra = corpo.size();
    linhas.Append(std::string(corpo.substr(inicio, quebra - inicio)));
    inicio = quebra + 1;
  }
  // A value that is not of its field's kind (a number, a flag) is damage its checksum does not
  // show: a file changed by hand, its checksum worked out again.
  try {
    ConferirValoresStatus(linhas);
    return ImportarOptStatus(linhas);
  } catch (const EConvertError& erro) {
    throw ERegistroInvalido(caminho + " is damaged (" + erro.what() + ")");
  }
}

// What a recorded design of this study holds, read once for the whole record: the count of
// elements of each kind it holds values of (X, V, K, Y, M, R and G), and each variable's range
// with the room around it that a recorded value may lie in.
struct TConferencia {
  int n[7];
  std::vector<TDisciplina::TGradeVariavel> grades;
  std::vector<double> menores, maiores;
};

TConferencia ConferenciaDoEstudo(const TDisciplina& d) {
  TConferencia c{{0, d.Variaveis.GetTotalItensTipo("VariavelRelativa"), d.Parametro.GetTotalItens(),
                  d.AtributoPassagem.GetTotalItens(), d.AtributoMonitorado.GetTotalItens(), d.Restricao.Length(),
                  d.Objetivo.Length()},
                 d.GradesVariaveis("VariavelComum"), {}, {}};
  c.n[0] = static_cast<int>(c.grades.size());
  // Optimisers do evaluate designs a little outside the range (a complex's reflection), so only
  // a value farther out than ten times the range's width (at least one grid step) is taken for a
  // sign of a record that this study did not write.
  for (const TDisciplina::TGradeVariavel& g : c.grades) {
    const double folga = std::max(10 * (g.Maximo - g.Minimo), g.Resolucao > 0 ? g.Resolucao : 0);
    c.menores.push_back(g.Minimo - folga);
    c.maiores.push_back(g.Maximo + folga);
  }
  return c;
}

// The most bytes a line of this study's record, history.csv or status.txt holds, its line end not
// counted: a longer line is damage (a disk or copy fault can leave gigabytes without a line end),
// which a reader does not hold whole. The longest lines a run writes are the record's design
// lines ("d", the number, the counts and values of X, V, W, K, Y, M, R and G, the flags, the
// level and the checksum: at most 25 bytes a value, a blank and the shortest text of a double,
// W as long as V) and history.csv's rows and header (a field of each column, at most 64 bytes,
// or the columns' names); a line of status.txt holds one name or value, or the fingerprint and
// counts of its first line. The bound is twice the longest of them and at least 1 MiB, far from
// any line a run writes.
std::size_t MaiorLinhaDoEstudo(const TConferencia& c, const TTabelaResultados& tabela, std::size_t pImpressao) {
  std::size_t valores = static_cast<std::size_t>(c.n[1]);  // W
  for (int n : c.n) valores += static_cast<std::size_t>(n);
  const std::size_t registro = 256 + pImpressao + 25 * valores;
  const std::size_t historico = tabela.Cabecalho().size() + 64 * tabela.Colunas().size();
  return std::max(std::size_t{1} << 20, 2 * std::max(registro, historico));
}

// Why a recorded design cannot be one of this study's: a count of values that is not the count
// of the study's elements of that kind (the final relative variables W are none, for a design no
// solver adjusted, or one for each relative variable), or a variable's value that is no number or
// lies far off its range. Empty when it fits.
[[gnu::noinline]] std::string PorQueNaoCabe(const TConferencia& c, const TSolucaoItem& s) {
  const TSolucaoSolver& m = s.Modelo();
  const TVetor* valores[] = {&s.X, &s.V, &s.K, &m.Y, &m.M, &m.R, &m.G};
  static constexpr const char* oque[] = {"variables",  "relative variables", "parameters", "attributes",
                                         "monitored attributes", "constraints", "objectives"};
  for (int p = 0; p < 7; ++p)
    if (valores[p]->Length() != c.n[p])
      return std::to_string(valores[p]->Length()) + " values for its " + std::to_string(c.n[p]) + " " + oque[p];
  if (!s.W.Empty() && s.W.Length() != c.n[1])
    return std::to_string(s.W.Length()) + " final values for its " + std::to_string(c.n[1]) + " relative variables";
  const double* x = s.X.data();
  for (std::size_t i = 0; i < c.grades.size(); ++i)
    if (!(x[i] >= c.menores[i] && x[i] <= c.maiores[i])) {
      const TDisciplina::TGradeVariavel& g = c.grades[i];
      return "X" + std::to_string(i + 1) + " = " + NumeroExato(x[i]) + " lies far outside its range [" + NumeroExato(g.Minimo) +
             ", " + NumeroExato(g.Maximo) + "]";
    }
  for (int i = 0; i < s.V.Length(); ++i)
    if (!std::isfinite(s.V[i])) return "V" + std::to_string(i + 1) + " = " + NumeroExato(s.V[i]) + " is no number";
  return {};
}

// The same, asked of every design of a record: the tests run here first, all counts at once and
// with nothing to clean up, and only a design that fails one is looked at again for the text.
std::string ForaDoEstudo(const TConferencia& c, const TSolucaoItem& s) {
  const TSolucaoSolver& m = s.Modelo();
  bool cabe = ((s.X.Length() ^ c.n[0]) | (s.V.Length() ^ c.n[1]) | (s.K.Length() ^ c.n[2]) | (m.Y.Length() ^ c.n[3]) |
               (m.M.Length() ^ c.n[4]) | (m.R.Length() ^ c.n[5]) | (m.G.Length() ^ c.n[6])) == 0 &&
              (s.W.Empty() || s.W.Length() == c.n[1]);
  const double *x = s.X.data(), *menores = c.menores.data(), *maiores = c.maiores.data();
  for (std::size_t i = 0, n = c.grades.size(); cabe && i < n; ++i) cabe = x[i] >= menores[i] && x[i] <= maiores[i];
  const double* v = s.V.data();
  for (int i = 0, n = s.V.Length(); cabe && i < n; ++i) cabe = std::isfinite(v[i]);
  return cabe ? std::string() : PorQueNaoCabe(c, s);
}

// Whether a design read as its line's fields (X, V, W, K, Y, M, R and G one after another) fits:
// the same tests, with no text made for a design that passes them (a resume asks it of a million
// lines). PorQueNaoCabe says why one does not.
bool CabeNoEstudo(const TConferencia& c, const TLinhaProjeto& l) {
  const std::array<std::uint32_t, 8>& n = l.n;
  bool cabe = ((n[0] ^ static_cast<std::uint32_t>(c.n[0])) | (n[1] ^ static_cast<std::uint32_t>(c.n[1])) |
               (n[3] ^ static_cast<std::uint32_t>(c.n[2])) | (n[4] ^ static_cast<std::uint32_t>(c.n[3])) |
               (n[5] ^ static_cast<std::uint32_t>(c.n[4])) | (n[6] ^ static_cast<std::uint32_t>(c.n[5])) |
               (n[7] ^ static_cast<std::uint32_t>(c.n[6]))) == 0 &&
              (n[2] == 0 || n[2] == n[1]);
  const double *x = l.valores, *menores = c.menores.data(), *maiores = c.maiores.data();
  for (std::size_t i = 0, k = c.grades.size(); cabe && i < k; ++i) cabe = x[i] >= menores[i] && x[i] <= maiores[i];
  const double* v = l.valores + n[0];
  for (std::uint32_t i = 0; cabe && i < n[1]; ++i) cabe = std::isfinite(v[i]);
  return cabe;
}

// The first LF of texto from de on, or npos: sixteen bytes compared at once (history.csv's rows
// are a few dozen bytes, and a resume checks a million of them).
std::size_t ProximoLf(std::string_view texto, std::size_t de) {
  for (; de + 16 <= texto.size(); de += 16)
    if (const unsigned lfs = LfsEntreDezesseis(texto.data() + de)) return de + static_cast<std::size_t>(std::countr_zero(lfs));
  return texto.find('\n', de);
}

// The bits set in each byte value: a count without the library's call (the build targets
// processors that may lack the instruction), two lookups for sixteen bytes' marks.
constexpr std::array<std::uint8_t, 256> kBitsPorByte = [] {
  std::array<std::uint8_t, 256> bits{};
  for (unsigned b = 0; b < 256; ++b) bits[b] = static_cast<std::uint8_t>(std::popcount(b));
  return bits;
}();

// Whether a row of history.csv that a resume keeps has the shape the run writes it in: pVirgulas
// commas (a field for each column; the run's fields are numbers, limits and True or False, never
// quoted), plain text only (the blank to '~') and whether the design is feasible last. A row whose
// end the disk lost (zeros where its text was) or that a cut joined to the next keeps its number
// at its start but not this shape; it and the rows after it are rebuilt from the record. Sixteen
// bytes are looked at together, the row's last ones in a block that ends with it (a resume checks
// a million rows of a few dozen bytes each).
bool FormaDeLinhaHistorico(std::string_view linha, std::size_t pVirgulas) {
  if (!linha.ends_with(",True") && !linha.ends_with(",False")) return false;
  const char* p = linha.data();
  const std::size_t n = linha.size();
  std::size_t virgulas = 0, i = 0;
  unsigned fora = 0;
  // validos: the block's bytes that belong to the row and were not looked at before.
  const auto somar = [&](const char* bloco, unsigned validos) {
    const TMarcasDezesseis marcas = MarcarDezesseis(bloco, ',');
    const unsigned iguais = marcas.iguais & validos;
    virgulas += kBitsPorByte[iguais & 0xFFu] + kBitsPorByte[iguais >> 8];
    fora |= marcas.fora & validos;
  };
  for (; i + 16 <= n; i += 16) somar(p + i, 0xFFFFu);
  if (i < n) {
    if (n >= 16) {
      somar(p + n - 16, (0xFFFFu << (16 - (n - i))) & 0xFFFFu);
    } else {
      char bloco[16] = {};
      std::memcpy(bloco, p, n);
      somar(bloco, (1u << n) - 1);
    }
  }
  return fora == 0 && virgulas == pVirgulas;
}

std::uint64_t Tamanho(const std::string& caminho) {
  struct stat info;
  return ::lstat(caminho.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
}

}  // namespace

TGravacaoResultados::TGravacaoResultados(const std::string& pPasta, const TDisciplina& pDisciplina)
    : pasta_(pPasta, {kRegistro, kStatus, kHistorico, kOtimo, kLog}), disciplina_(pDisciplina), tabela_(pDisciplina), tabelaOtimo_(tabela_.ComLimites()), impressao_(ImpressaoEstudo(pDisciplina)),
      maiorLinha_(MaiorLinhaDoEstudo(ConferenciaDoEstudo(pDisciplina), tabela_, impressao_.size())),
      otimo_(pDisciplina) {}

bool TGravacaoResultados::TemRegistro(const std::string& pPasta) {
  const std::string pasta = platform::IncludeTrailingSlash(pPasta);
  struct stat info;
  // A link counts: the folder's own check refuses it with its reason.
  return ::lstat((pasta + kRegistro).c_str(), &info) == 0 || ::lstat((pasta + kStatus).c_str(), &info) == 0;
}

TRetomada TGravacaoResultados::Ler(bool pPrecisaEstado, TAvaliadorEstudo& pAvaliador) {
  TRetomada retomada;
  const std::string caminho = pasta_.Caminho(kRegistro);
  if (!pasta_.Existe(kRegistro)) throw ERegistroInvalido(caminho + " is missing");
  TLeituraRegistro leitura;
  // The record's designs and the saved state's are held to the same check of the study.
  const TConferencia conferencia = ConferenciaDoEstudo(disciplina_);
  try {
    // Each design that fits the study goes from its line's fields into the history and the
    // optimum archive, without a design object: the archive gets one only when one comparison does
    // not tell that the design adds nothing to it.
    TLeitorRegistro leitor(
        [&](const TLinhaProjeto& l) {
          if (!CabeNoEstudo(conferencia, l)) return false;
          pAvaliador.Recuperar(l.n, l.valores, static_cast<std::uint8_t>(l.bandeiras), l.nivel);
          if (!otimo_.NadaAcrescenta(l.Viavel(), l.Parte(7), static_cast<int>(l.n[7])))
            otimo_.Considerar(l.Projeto());
          ++projetos_;
          return true;
        },
        impressao_, [&conferencia](const TLinhaProjeto& l) { return PorQueNaoCabe(conferencia, l.Projeto()); });
    std::string resto;
    try {
      resto = pasta_.LerEmBlocos(kRegistro, [&](std::string_view texto) { return leitor.Linhas(texto); }, maiorLinha_);
    } catch (const ELinhaLonga& longa) {
      // A line longer than any of this study's: a damaged line when the record goes on after
      // it, otherwise the last entry cut short, left out as any other.
      if (longa.Terminada()) leitor.LinhaLonga();
      resto = longa.Inicio();
    }
    leitura = leitor.Fim(resto);
  } catch (const ERegistroInvalido& erro) {
    throw ERegistroInvalido(caminho + ": " + erro.what());
  }
  tamanhoRegistro_ = leitura.tamanhoValido;
  // A record without a complete first line holds nothing yet: the resume writes it anew.
  versao_ = leitura.versao != 0 ? leitura.versao : kVersaoRegistro;
  retomada.projetos = leitura.projetos;
  retomada.concluido = concluido_ = leitura.concluido;
  retomada.temSemente = leitura.temSemente;
  retomada.semente = leitura.semente;
  if (leitura.parcialDescartado)
    retomada.avisos.push_back("the last entry of " + caminho + " was cut short when the run stopped; it is left out");
  if (pPrecisaEstado && retomada.concluido && pasta_.Existe(kStatus)) {
    // A finished run goes on with nothing: its state is only read for the count of evaluations
    // the run had made when it was saved, the one count of evaluations its files keep (the record
    // counts designs). A state that cannot be read, or was saved after designs the record does
    // not hold, gives none.
    try {
      int projetosStatus = -1, avaliacoes = -1;
      TEstadoRandom sorteios{};
      LerCabecalhoStatus(TextoDoStatus(), impressao_, pasta_.Caminho(kStatus), projetosStatus, avaliacoes, sorteios);
      if (projetosStatus >= 0 && projetosStatus <= leitura.projetos && avaliacoes >= 0) {
        retomada.avaliacoes = avaliacoes;
        retomada.projetosEstado = projetosStatus;
      }
    } catch (const ERegistroInvalido&) {
    } catch (const EPastaResultados&) {
    }
  } else if (pPrecisaEstado && !retomada.concluido) {
    if (pasta_.Existe(kStatus)) {
      int projetosStatus = -1;
      retomada.status = LerStatus(TextoDoStatus(), impressao_, pasta_.Caminho(kStatus), projetosStatus,
                                  retomada.avaliacoes, retomada.sorteios);
      // The optimiser builds its next designs from the state's as they stand, and compares their
      // values with each other's: every design it keeps there is one it evaluated, so one that
      // does not fit the study (a state changed by hand) is refused as a recorded design is.
      const TOptStatus& st = retomada.status;
      for (const TVetorSolucaoItem* projetos : {&st.tbDOE, &st.tbHistorico, &st.tbOtimo, &st.PontosGerais, &st.PontosEspeciais})
        for (const TSolucaoItem& s : *projetos)
          if (const std::string motivo = ForaDoEstudo(conferencia, s); !motivo.empty())
            throw ERegistroInvalido(pasta_.Caminho(kStatus) + ": a design does not fit the study (" + motivo + ")");
      // A state saved after designs that the record no longer holds (a record cut short by a
      // crash of the system, or copied before the state while the run went on) was built on
      // designs a resume from it would never record: the optimiser starts again instead, and
      // answers what it asks again from the record, drawing as before from the run's seed.
      if (projetosStatus > leitura.projetos) {
        retomada.avisos.push_back(pasta_.Caminho(kStatus) + " was saved after " + std::to_string(projetosStatus) +
                                  (projetosStatus == 1 ? " design, but " : " designs, but ") + caminho + " holds " +
                                  std::to_string(leitura.projetos) +
                                  ": the optimiser starts again, reusing the designs recorded");
        retomada.estadoDescartado = true;
      } else {
        retomada.temStatus = true;
        retomada.projetosEstado = projetosStatus;
        // The state is written before its marker: a record that holds exactly the designs the
        // state counts but does not end with a marker was cut between the two, and the state
        // stands, so its marker belongs there. The resumed optimiser goes on after that state
        // and never saves it again.
        marcaEstadoPerdida_ = projetosStatus == leitura.projetos && !leitura.terminaEmEstado;
      }
    } else if (leitura.estadoSalvo) {
      throw ERegistroInvalido("the optimiser's saved state " + pasta_.Caminho(kStatus) + " is missing");
    }
  }
  return retomada;
}

void TGravacaoResultados::Iniciar(bool pRetomar, const THistoricoProjetos& pRecuperados, std::uint64_t pSemente) {
  // A resume trains its surfaces again; the table of an earlier run's surfaces goes. A finished
  // run evaluates and trains nothing more, so its table is its result and stays.
  if (!(pRetomar && concluido_)) pasta_.Apagar(kSuperficies);
  if (!pRetomar) {
    pasta_.Apagar(kStatus);
    tamanhoRegistro_ = 0;
    versao_ = kVersaoRegistro;
  }
  registro_ = pasta_.Anexar(kRegistro, tamanhoRegistro_);
  if (tamanhoRegistro_ == 0) registro_.Escrever(LinhaCabecalhoRegistro(impressao_, versao_) + LinhaSemente(pSemente, versao_));
  if (pRetomar && marcaEstadoPerdida_) registro_.Escrever(LinhaEstadoSalvo(projetos_, versao_));
  // history.csv is the record's view: a resume keeps the rows a stopped run wrote of the record's
  // designs and rebuilds the rest from the record; anything else in it goes.
  const TPrefixoHistorico mantido = pRetomar ? PrefixoHistorico(pRecuperados.Tamanho()) : TPrefixoHistorico{};
  historico_ = pasta_.Anexar(kHistorico, mantido.bytes);
  std::string linhas = mantido.bytes == 0 ? tabela_.Cabecalho() + "\n" : std::string();
  for (int i = mantido.linhas; i < pRecuperados.Tamanho(); ++i) {
    linhas += tabela_.Linha(pRecuperados.Projeto(i)) + "\n";
    if (linhas.size() > (1u << 20)) {
      historico_.Escrever(linhas);
      linhas.clear();
    }
  }
  historico_.Escrever(linhas);
  ultimoHistorico_ = std::chrono::steady_clock::now();
  tamanhoLog_ = pRetomar ? Tamanho(pasta_.Caminho(kLog)) : 0;
  log_ = pasta_.Anexar(kLog, tamanhoLog_);
  GravarOtimo();
}

TGravacaoResultados::TPrefixoHistorico TGravacaoResultados::PrefixoHistorico(int pProjetos) const {
  // Whole lines only: the table's header, then the rows of designs 1, 2, ... in order, at most
  // pProjetos of them. A row is taken for its design's by its number and its shape: the rows come
  // from the record, which the resume has checked; a file of another kind fails at its header or a
  // number, and a damaged row at its shape.
  TPrefixoHistorico prefixo;
  if (!pasta_.Existe(kHistorico) || pProjetos == 0) return prefixo;
  const std::string cabecalho = tabela_.Cabecalho();
  const std::size_t virgulas = tabela_.Colunas().size() - 1;
  TNumeroTexto numero(',', "0");  // of the row read last
  const auto consumir = [&](std::string_view texto) {
    // Once the kept rows end, the rest of the file is not read: it is replaced anyway.
    std::size_t inicio = 0;
    for (std::size_t quebra; (quebra = ProximoLf(texto, inicio)) != std::string_view::npos; inicio = quebra + 1) {
      const std::string_view linha = texto.substr(inicio, quebra - inicio);
      if (prefixo.bytes == 0) {
        if (linha != cabecalho) return TPastaResultados::kParar;
      } else {
        numero.Proximo();
        if (!numero.Inicia(linha) || !FormaDeLinhaHistorico(linha, virgulas)) return TPastaResultados::kParar;
        ++prefixo.linhas;
      }
      prefixo.bytes += quebra + 1 - inicio;
      if (prefixo.linhas == pProjetos) return TPastaResultados::kParar;
    }
    return inicio;
  };
  try {
    pasta_.LerEmBlocos(kHistorico, consumir, maiorLinha_);
  } catch (const ELinhaLonga&) {
    // A row longer than any of this study's is damage: the rows kept end before it.
  }
  return prefixo;
}

std::string TGravacaoResultados::TextoDoStatus() const {
  try {
    return pasta_.Ler(kStatus, maiorLinha_);
  } catch (const ELinhaLonga&) {
    throw ERegistroInvalido(pasta_.Caminho(kStatus) + " is damaged (a line longer than any line of this study's run)");
  }
}

void TGravacaoResultados::Projeto(const TSolucaoItem& s) {
  AcrescentarLinhaProjeto(linhasRegistro_, s, versao_);
  ++projetos_;
  // history.csv is a view of the record: its rows go out in blocks, at least once a second; after
  // a kill the next command on the folder rebuilds it from the record.
  tabela_.AcrescentarLinha(s, linhasHistorico_);
  linhasHistorico_ += '\n';
  if (otimo_.Considerar(s)) otimoMudou_ = true;
  const auto agora = std::chrono::steady_clock::now();
  if (linhasRegistro_.size() >= (1u << 16) || agora - ultimoRegistro_ > kEsperaRegistro) Descarregar();
  if (linhasHistorico_.size() >= (1u << 16) || agora - ultimoHistorico_ > std::chrono::seconds(1)) GravarHistorico();
  if (otimoMudou_ && agora - ultimoOtimo_ > std::chrono::seconds(1)) GravarOtimo();
}

void TGravacaoResultados::Descarregar() {
  if (!linhasRegistro_.empty()) registro_.Escrever(linhasRegistro_);
  linhasRegistro_.clear();
  ultimoRegistro_ = std::chrono::steady_clock::now();
}

void TGravacaoResultados::DescarregarAtrasados() {
  if (!linhasRegistro_.empty() && std::chrono::steady_clock::now() - ultimoRegistro_ > kEsperaRegistro) Descarregar();
}

void TGravacaoResultados::GravarHistorico() {
  Descarregar();  // history.csv never runs ahead of the record
  historico_.Escrever(linhasHistorico_);
  linhasHistorico_.clear();
  ultimoHistorico_ = std::chrono::steady_clock::now();
}

void TGravacaoResultados::Log(const std::string& pLinha) { log_.Escrever(pLinha + "\n"); }

void TGravacaoResultados::Status(const TOptStatus& pStatus, int pAvaliacoes, const TEstadoRandom& pSorteios) {
  GravarHistorico();
  // The state names designs of the record: the record is written first.
  pasta_.Substituir(kStatus, TextoStatus(pStatus, impressao_, versao_, projetos_, pAvaliacoes, pSorteios));
  registro_.Escrever(LinhaEstadoSalvo(projetos_, versao_));
}

void TGravacaoResultados::Concluir() {
  GravarOtimo();
  registro_.Escrever(LinhaConcluido(projetos_, versao_));
}

void TGravacaoResultados::Superficies(const std::vector<TAjusteSuperficie>& pAjustes) {
  pasta_.Substituir(kSuperficies, CsvSuperficies(tabela_, pAjustes));
}

void TGravacaoResultados::GravarOtimo() {
  GravarHistorico();
  pasta_.Substituir(kOtimo, tabelaOtimo_.Csv(otimo_.Otimo()));
  otimoMudou_ = false;
  ultimoOtimo_ = std::chrono::steady_clock::now();
}

}  // namespace hostcore
