#include "host/hostcore/RegistroExecucao.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace hostcore {

namespace {

const std::string_view kAssinatura = "orvalis-record 1 ";

constexpr unsigned kErro = 1, kDescartada = 2, kViavel = 4, kOtimo = 8;

void AcrescentarNumero(std::string& linha, double valor) {
  char texto[32];
  auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, valor);
  linha += ' ';
  linha.append(texto, fim);
}

void AcrescentarVetor(std::string& linha, const TVetor& v) {
  linha += ' ';
  linha += std::to_string(v.Length());
  for (double x : v) AcrescentarNumero(linha, x);
}

// Ends a line with its checksum and the line end.
std::string Fechar(std::string linha) { return linha + TextoSoma(linha) + "\n"; }

// Reads the space-separated fields of a line's content, left to right. Numbers are read where
// they stand, each field passed over once.
class TCampos {
 public:
  explicit TCampos(std::string_view texto) : resto_(texto) {}
  bool Proximo(std::string_view& campo) {
    if (resto_.empty()) return false;
    std::size_t espaco = resto_.find(' ');
    campo = resto_.substr(0, espaco);
    resto_ = espaco == std::string_view::npos ? std::string_view() : resto_.substr(espaco + 1);
    return !campo.empty();
  }
  bool Inteiro(long long& valor) {
    // The lengths and counts of a line are a few digits: read here, the rare long or signed
    // text by the library.
    const char* p = resto_.data();
    const char* fimTexto = p + resto_.size();
    const char* fim = p + std::min<std::size_t>(resto_.size(), 18);  // 18 digits cannot overflow
    long long v = 0;
    for (; p != fim && *p >= '0' && *p <= '9'; ++p) v = v * 10 + (*p - '0');
    if (p != fimTexto && (*p == '-' || (*p >= '0' && *p <= '9'))) {
      auto [fimLido, erro] = std::from_chars(resto_.data(), resto_.data() + resto_.size(), valor);
      return erro == std::errc() && Avancar(fimLido);
    }
    valor = v;
    return Avancar(p);
  }
  bool Numero(double& valor) {
    auto [fim, erro] = std::from_chars(resto_.data(), resto_.data() + resto_.size(), valor);
    return erro == std::errc() && Avancar(fim);
  }
  bool Vetor(TVetor& v) {
    long long n = 0;
    // A length beyond what the rest of the line can hold is damage, not a reason to allocate.
    if (!Inteiro(n) || n < 0 || static_cast<std::size_t>(n) > resto_.size()) return false;
    // A vector of this length that is this line's own is written over as it stands.
    if (v.Length() != n || v.RefCount() > 1) v.SetLength(static_cast<int>(n));
    for (double& x : v)
      if (!Numero(x)) return false;
    return true;
  }
  bool Fim() const { return resto_.empty(); }

 private:
  // A field read up to fim is whole when a blank or the end of the line follows it; the blank
  // is passed over.
  bool Avancar(const char* fim) {
    const std::size_t lido = static_cast<std::size_t>(fim - resto_.data());
    if (lido == 0 || (lido < resto_.size() && resto_[lido] != ' ')) return false;
    resto_.remove_prefix(lido < resto_.size() ? lido + 1 : lido);
    return true;
  }
  std::string_view resto_;
};

bool LerProjeto(std::string_view conteudo, TSolucaoItem& s) {
  TCampos campos(conteudo);
  std::string_view tipo;
  long long id = 0, bandeiras = 0;
  TSolucaoSolver& m = s.Modelo();
  if (!campos.Proximo(tipo) || tipo != "d" || !campos.Inteiro(id) || id < 0 || id > INT32_MAX) return false;
  s.ID = static_cast<std::int32_t>(id);
  for (TVetor* v : {&s.X, &s.V, &s.W, &s.K, &m.Y, &m.M, &m.R, &m.G})
    if (!campos.Vetor(*v)) return false;
  if (!campos.Inteiro(bandeiras) || bandeiras < 0 || bandeiras > 15 || !campos.Numero(m.NivelInviabilidade)) return false;
  m.OcorreuErro = (bandeiras & kErro) != 0;
  m.Descartada = (bandeiras & kDescartada) != 0;
  m.Viavel = (bandeiras & kViavel) != 0;
  m.Otimo = (bandeiras & kOtimo) != 0;
  return campos.Fim();
}

// The count of a marker line ("s 12", "end 12").
bool LerMarca(std::string_view conteudo, std::string_view tipo, long long& n) {
  TCampos campos(conteudo);
  std::string_view t;
  return campos.Proximo(t) && t == tipo && campos.Inteiro(n) && n >= 0 && campos.Fim();
}

}  // namespace

std::uint32_t SomaVerificacao(std::string_view pTexto) {
  constexpr std::uint32_t kPrimo = 16777619u;
  std::uint32_t soma = 2166136261u;
  const auto* p = reinterpret_cast<const unsigned char*>(pTexto.data());
  const unsigned char* const fim = p + pTexto.size();
  // Eight bytes a turn, written out: a loop's own steps per byte were close to half the work of
  // checking a record line as it is read back.
  for (; fim - p >= 8; p += 8) {
    soma = (soma ^ p[0]) * kPrimo;
    soma = (soma ^ p[1]) * kPrimo;
    soma = (soma ^ p[2]) * kPrimo;
    soma = (soma ^ p[3]) * kPrimo;
    soma = (soma ^ p[4]) * kPrimo;
    soma = (soma ^ p[5]) * kPrimo;
    soma = (soma ^ p[6]) * kPrimo;
    soma = (soma ^ p[7]) * kPrimo;
  }
  for (; p != fim; ++p) soma = (soma ^ *p) * kPrimo;
  return soma;
}

std::string TextoSoma(std::string_view pConteudo) {
  char soma[16];
  std::snprintf(soma, sizeof soma, " #%08x", SomaVerificacao(pConteudo));
  return soma;
}

bool SomaConfere(std::string_view pTextoSoma, std::string_view pConteudo) {
  if (pTextoSoma.size() != 10 || !pTextoSoma.starts_with(" #")) return false;
  unsigned valor = 0;
  auto [fim, erro] = std::from_chars(pTextoSoma.data() + 2, pTextoSoma.data() + pTextoSoma.size(), valor, 16);
  return erro == std::errc() && fim == pTextoSoma.data() + pTextoSoma.size() && valor == SomaVerificacao(pConteudo);
}

std::string NumeroExato(double pValor) {
  char texto[32];
  auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, pValor);
  return std::string(texto, fim);
}

bool LerNumeroExato(std::string_view pTexto, double& pValor) {
  auto [fim, erro] = std::from_chars(pTexto.data(), pTexto.data() + pTexto.size(), pValor);
  return erro == std::errc() && fim == pTexto.data() + pTexto.size();
}

std::string LinhaCabecalhoRegistro(std::string_view pImpressao) { return Fechar(std::string(kAssinatura) + std::string(pImpressao)); }

std::string LinhaProjeto(const TSolucaoItem& s) {
  const TSolucaoSolver& m = s.Modelo();
  std::string linha = "d " + std::to_string(s.ID);
  for (const TVetor* v : {&s.X, &s.V, &s.W, &s.K, &m.Y, &m.M, &m.R, &m.G}) AcrescentarVetor(linha, *v);
  unsigned bandeiras = (m.OcorreuErro ? kErro : 0) | (m.Descartada ? kDescartada : 0) | (m.Viavel ? kViavel : 0) | (m.Otimo ? kOtimo : 0);
  linha += ' ' + std::to_string(bandeiras);
  AcrescentarNumero(linha, m.NivelInviabilidade);
  return Fechar(std::move(linha));
}

std::string LinhaEstadoSalvo(int pProjetos) { return Fechar("s " + std::to_string(pProjetos)); }
std::string LinhaConcluido(int pProjetos) { return Fechar("end " + std::to_string(pProjetos)); }

TLeitorRegistro::TLeitorRegistro(std::function<void(TSolucaoItem&&)> pProjeto, std::string pImpressao,
                                 std::function<std::string(const TSolucaoItem&)> pConfere)
    : projeto_(std::move(pProjeto)), impressaoEsperada_(std::move(pImpressao)), confere_(std::move(pConfere)) {}

std::size_t TLeitorRegistro::Linhas(std::string_view pTexto) {
  std::size_t inicio = 0;
  for (std::size_t fimLinha; (fimLinha = pTexto.find('\n', inicio)) != std::string_view::npos; inicio = fimLinha + 1) {
    Linha(pTexto.substr(inicio, fimLinha - inicio));
    leitura_.tamanhoValido += fimLinha + 1 - inicio;
  }
  return inicio;
}

TLeituraRegistro TLeitorRegistro::Fim(std::string_view pResto) {
  if (!pResto.empty()) {
    // A line without its end is the entry being written when the run stopped.
    if (numero_ == 0 && !kAssinatura.starts_with(pResto.substr(0, kAssinatura.size())))
      throw ERegistroInvalido("it is not a run record of this program");
    leitura_.parcialDescartado = true;
  }
  return leitura_;
}

void TLeitorRegistro::Linha(std::string_view linha) {
  const int numero = ++numero_;
  auto danificada = [&](const char* motivo) {
    return ERegistroInvalido("line " + std::to_string(numero) + " is damaged (" + motivo + ")");
  };
  std::size_t marca = linha.rfind(" #");
  std::string_view conteudo = linha.substr(0, marca);
  if (marca == std::string_view::npos || !SomaConfere(linha.substr(marca), conteudo)) {
    if (numero == 1) throw ERegistroInvalido("it is not a run record of this program");
    throw danificada(marca == std::string_view::npos ? "no checksum" : "its checksum does not match");
  }
  if (numero == 1) {
    if (!conteudo.starts_with(kAssinatura)) throw ERegistroInvalido("it is not a run record of this program");
    leitura_.impressao = std::string(conteudo.substr(kAssinatura.size()));
    // A record of another study is refused before any of its designs is taken.
    if (!impressaoEsperada_.empty() && leitura_.impressao != impressaoEsperada_)
      throw ERegistroInvalido("it was written by a run of another study");
  } else if (conteudo.starts_with("d ")) {
    // One design is read into at a time: its vectors keep their blocks from line to line, so a
    // record of a million designs is read without allocating for each. A receiver that kept a
    // copy shares its blocks: a shared vector gets a block of its own when it is sized, and a
    // shared model (written in place, not sized) is replaced, so the copy stays as it was.
    TSolucaoItem& s = atual_;
    if (s.Models.Length() != 1 || s.Models.RefCount() > 1) s.Models = TVetorSolucaoSolver{TSolucaoSolver{}};
    s.Atual = 0;
    if (!LerProjeto(conteudo, s)) throw danificada("not a design");
    if (leitura_.concluido) throw danificada("a design after the end of the run");
    // Designs are numbered in the order they were recorded: a gap is a lost line.
    if (s.ID != leitura_.projetos + 1) throw danificada("a design out of order");
    if (confere_) {
      const std::string motivo = confere_(s);
      if (!motivo.empty()) throw ERegistroInvalido("line " + std::to_string(numero) + " does not fit the study (" + motivo + ")");
    }
    ++leitura_.projetos;
    projeto_(std::move(s));
  } else {
    long long n = 0;
    if (LerMarca(conteudo, "s", n)) leitura_.estadoSalvo = true;
    else if (LerMarca(conteudo, "end", n)) leitura_.concluido = true;
    else throw danificada("unknown entry");
    if (n != leitura_.projetos) throw danificada("its count of designs does not match the designs before it");
  }
}

TLeituraRegistro LerRegistro(std::string_view pTexto, const std::function<void(TSolucaoItem&&)>& pProjeto) {
  TLeitorRegistro leitor(pProjeto);
  return leitor.Fim(pTexto.substr(leitor.Linhas(pTexto)));
}

}  // namespace hostcore
