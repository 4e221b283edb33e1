#include "framework/clPropriedades.h"

#include <algorithm>
#include <cerrno>
#include <compare>
#include <cstdint>
#include <map>
#include <mutex>
#include <type_traits>

#include "framework/Exceptions.h"
#include "framework/NumeroSalvo.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"

using rtti::TFieldInfo;
using rtti::TTypeInfo;
using rtti::TTypeKind;
using rtti::TValue;

namespace {

const char* const kAberturaRecord = "<Record>";
const char* const kFechamentoRecord = "</Record>";
const char* const kAberturaEstrutura = "<EstruturaStr>";
const char* const kFechamentoEstrutura = "</EstruturaStr>";

void* Endereco(void* record, const TFieldInfo& campo) { return static_cast<char*>(record) + campo.Deslocamento; }
const void* Endereco(const void* record, const TFieldInfo& campo) {
  return static_cast<const char*>(record) + campo.Deslocamento;
}

// Walks lines; the readers stop at the end of the text.
class Cursor {
 public:
  Cursor(const TVetorStr& linhas, int k) : linhas_(linhas), k_(k) {}
  bool Proxima(std::string& linha) {
    if (k_ + 1 >= linhas_.Length()) return false;
    linha = Trim(linhas_[++k_]);
    return true;
  }
  int Indice() const { return k_; }
  void Ir(int k) { k_ = k; }

 private:
  const TVetorStr& linhas_;
  int k_;
};

bool IsVetorConhecido(const TTypeInfo* tipo) {
  const std::string& n = tipo->NomeQualificado;
  return n == "tpMatrix.TVetor" || n == "tpMatrix.TVetorInt" || n == "tpMatrix.TVetorStr";
}

std::string TextoPadrao(const TTypeInfo* tipo, const void* valor) {
  return tipo->Texto ? tipo->Texto(valor) : std::string();
}

std::string NomeEnum(const TTypeInfo* tipo, long long ordinal) {
  if (ordinal < tipo->Minimo || ordinal > tipo->Maximo) ordinal = tipo->Minimo;
  return tipo->Nomes.empty() ? std::string() : tipo->Nomes[static_cast<std::size_t>(ordinal - tipo->Minimo)];
}

std::string TextoConjunto(const TTypeInfo* tipo, const void* valor) {
  auto bits = static_cast<unsigned long long>(rtti::LerOrdinal(tipo, valor));
  std::string texto;
  const TTypeInfo* elemento = tipo->Elemento;
  for (int o = elemento->Minimo; o <= elemento->Maximo; ++o) {
    if (o >= 0 && o < 64 && ((bits >> o) & 1u)) {
      if (!texto.empty()) texto += ",";
      texto += OrdinalToNomeEnum(elemento, o);
    }
  }
  return texto;
}

long long LerConjunto(const TTypeInfo* tipo, std::string_view texto) {
  unsigned long long bits = 0;
  for (const std::string& membro : SepararCampos(texto, ",")) {
    std::string nome = Trim(membro);
    if (nome.empty()) continue;
    int o = NomeEnumToOrdinal(tipo->Elemento, nome);
    if (o < 0 || o >= 64) throw EConvertError("Invalid property element: " + nome);
    bits |= 1ull << o;
  }
  return static_cast<long long>(bits);
}

long long LerInteiro(std::string_view texto) {
  std::string t = Trim(texto);
  if (!IsInteiro(t)) {
    // 64-bit values that IsInteiro's 32-bit range refuses are still integers.
    char* fim = nullptr;
    errno = 0;
    long long v = t.empty() ? 0 : std::strtoll(t.c_str(), &fim, 10);
    if (t.empty() || *fim != '\0') throw EConvertError("'" + t + "' is not a valid integer value");
    if (errno == ERANGE) throw EConvertError("'" + t + "' is outside the range of an integer of 8 bytes");
    return v;
  }
  return TextoToInt(t);
}

// An integer field's value from its text: the signed or the unsigned form of a value its bytes
// hold (texts written before signed integers were written signed carry the unsigned form). A value
// beyond both is refused as a text that is no integer is: stored, it kept only its low bytes, so a
// damaged 4294967296 read as 0.
long long LerInteiroDoCampo(const TTypeInfo* tipo, std::string_view texto) {
  const long long valor = LerInteiro(texto);
  if (tipo->Tamanho < sizeof(long long)) {
    const int bits = 8 * static_cast<int>(tipo->Tamanho);
    if (valor < -(1LL << (bits - 1)) || valor > (1LL << bits) - 1)
      throw EConvertError("'" + Trim(texto) + "' is outside the range of an integer of " +
                          std::to_string(tipo->Tamanho) + " bytes");
  }
  return valor;
}

// Writes the value lines of one field.
void ExportarCampo(TMegaValue& mega, TVetorStr& linhas, const TTypeInfo* tipo, const void* valor) {
  switch (tipo->Kind) {
    case TTypeKind::tkInteger:
      linhas.Append(std::to_string(rtti::LerOrdinal(tipo, valor)));
      break;
    case TTypeKind::tkEnumeration:
      linhas.Append(NomeEnum(tipo, rtti::LerOrdinal(tipo, valor)));
      break;
    case TTypeKind::tkSet:
      linhas.Append(TextoConjunto(tipo, valor));
      break;
    case TTypeKind::tkRecord: {
      TMegaValue registro(tipo->NomeQualificado);
      registro.NumerosExatos = mega.NumerosExatos;
      for (const std::string& linha : registro.ExportarRecord(valor, tipo->NomeQualificado)) linhas.Append(linha);
      break;
    }
    case TTypeKind::tkDynArray:
      if (IsVetorConhecido(tipo))
        for (const std::string& linha : mega.ExportarTipoVetor(TValue::Make(tipo, valor), tipo->NomeQualificado))
          linhas.Append(linha);
      break;
    case TTypeKind::tkShortString:
    case TTypeKind::tkString:
      // A text is one value line: its line breaks are kept as U+2028.
      linhas.Append(GuardarQuebras(TextoPadrao(tipo, valor)));
      break;
    default:  // floats and every other kind: the default text
      if (mega.NumerosExatos && tipo == rtti::TypeInfo<double>())
        linhas.Append(TextoNumeroSalvo(*static_cast<const double*>(valor)));
      else
        linhas.Append(TextoPadrao(tipo, valor));
      break;
  }
}

// A number of a record text: as a saved state writes it when pExatos (NaN included), otherwise
// the invariant number text.
double LerDouble(std::string_view pTexto, bool pExatos) { return pExatos ? TextoToFloatSalvo(pTexto) : TextoToFloat(pTexto); }

// The lines of a block as the elements of a vector of the type named; pExatos as in LerDouble.
void GravarVetor(const TTypeInfo* tipo, void* destino, const TVetorStr& linhas, bool pExatos = false) {
  if (linhas.Empty()) return;  // an empty block leaves the array as it was
  const std::string& nome = tipo->NomeQualificado;
  if (nome == "tpMatrix.TVetor") {
    TVetor v;
    for (const std::string& l : linhas) v.Append(LerDouble(l, pExatos));
    *static_cast<TVetor*>(destino) = v;
  } else if (nome == "tpMatrix.TVetorInt") {
    TVetorInt v;
    for (const std::string& l : linhas) v.Append(TextoToInt(l));
    *static_cast<TVetorInt*>(destino) = v;
  } else if (nome == "tpMatrix.TVetorStr") {
    TVetorStr v;
    for (const std::string& l : linhas) v.Append(RestaurarQuebras(l));
    *static_cast<TVetorStr*>(destino) = v;
  }
}

// Reads an "<EstruturaStr>" block after line k into the array at destino (when not null);
// returns the index of the closing line (the last line when the text ends first).
int LerEstrutura(const TTypeInfo* tipo, void* destino, const TVetorStr& linhas, int k, bool pExatos = false) {
  Cursor cursor(linhas, k);
  std::string linha;
  TVetorStr coletadas;
  if (cursor.Proxima(linha)) {  // the opening line, not examined
    while (cursor.Proxima(linha) && linha != kFechamentoEstrutura) coletadas.Append(linha);
  }
  if (destino) GravarVetor(tipo, destino, coletadas, pExatos);
  return cursor.Indice();
}

}  // namespace

TMegaValue::TMegaValue(std::string_view pClasse) : Classe(pClasse), Tipo(GetTipoPorNome(pClasse)) {
  Fields = Tipo->Campos;
  Valor = TValue::Vazio(Tipo);
}

void TMegaValue::AdicionarDados(const void* pRecord) { Valor = TValue::Make(Tipo, pRecord); }

TVetorStr TMegaValue::ExportarRecord(const void* pRecord, std::string_view pClasse) {
  TVetorStr linhas{kAberturaRecord};
  const TTypeInfo* tipo = GetTipoPorNome(pClasse);
  for (const TFieldInfo& campo : tipo->Campos) {
    linhas.Append(campo.Nome);
    ExportarCampo(*this, linhas, campo.Tipo, Endereco(pRecord, campo));
  }
  linhas.Append(kFechamentoRecord);
  return linhas;
}

int TMegaValue::ImportarRecord(void* pRecord, std::string_view pClasse, const TVetorStr& pTexto, int pnLinha) {
  bool fechado = false;
  return LerRecord(pRecord, pClasse, pTexto, pnLinha, fechado);
}

int TMegaValue::FechamentoRecord(std::string_view pClasse, const TVetorStr& pTexto, int pnLinha) {
  bool fechado = false;
  const int fim = LerRecord(nullptr, pClasse, pTexto, pnLinha, fechado);
  return fechado ? fim : -1;
}

// The walk of ImportarRecord, field by field as the type describes them, so that a value line
// that reads like a tag is still a value. With pRecord null nothing is stored: only the lines are
// walked. pFechado tells whether the record's closing line came before the end of the text.
int TMegaValue::LerRecord(void* pRecord, std::string_view pClasse, const TVetorStr& pTexto, int pnLinha, bool& pFechado) {
  pFechado = false;
  const TTypeInfo* tipo = GetTipoPorNome(pClasse);
  Cursor cursor(pTexto, pnLinha);
  std::string nome;
  if (!cursor.Proxima(nome)) return cursor.Indice();  // the opening line, not examined
  while (nome != kFechamentoRecord && cursor.Proxima(nome)) {
    int indice = GetIndiceCampoRtti(nome, tipo->Campos);
    if (indice < 0) continue;
    const TFieldInfo& campo = tipo->Campos[static_cast<std::size_t>(indice)];
    void* destino = pRecord ? Endereco(pRecord, campo) : nullptr;
    const TTypeInfo* t = campo.Tipo;
    std::string linha;
    switch (t->Kind) {
      case TTypeKind::tkInteger:
        if (cursor.Proxima(linha) && destino) rtti::GravarOrdinal(t, destino, LerInteiroDoCampo(t, linha));
        break;
      case TTypeKind::tkEnumeration:
        if (cursor.Proxima(linha) && destino) {
          // An unknown name stores the ordinal -1 in an enumeration of one byte, whose fixed type
          // holds it (as 255) and whose users take it for no value of theirs. A bool holds only
          // false and true (its byte set to 255 is neither), and a wider enumeration (the
          // platform's pen and brush styles) has no fixed type: it holds only the values of its
          // names, and a -1 there was undefined the moment it was read. Those keep their value.
          const int ordinal = NomeEnumToOrdinal(t, linha);
          if (ordinal >= 0 || (t->Tamanho == 1 && t != rtti::TypeInfo<bool>())) rtti::GravarOrdinal(t, destino, ordinal);
        }
        break;
      case TTypeKind::tkFloat:
        if (cursor.Proxima(linha) && destino) {
          if (NumerosExatos && t == rtti::TypeInfo<double>()) *static_cast<double*>(destino) = TextoToFloatSalvo(linha);
          else TextoToValor(t, linha).CopiarPara(destino);
        }
        break;
      case TTypeKind::tkShortString:
      case TTypeKind::tkString:
        if (cursor.Proxima(linha) && destino) *static_cast<std::string*>(destino) = RestaurarQuebras(linha);
        break;
      case TTypeKind::tkSet:
        if (cursor.Proxima(linha) && destino) rtti::GravarOrdinal(t, destino, LerConjunto(t, linha));
        break;
      case TTypeKind::tkRecord: {
        TMegaValue registro(t->NomeQualificado);
        registro.NumerosExatos = NumerosExatos;
        bool interno = false;
        cursor.Ir(registro.LerRecord(destino, t->NomeQualificado, pTexto, cursor.Indice(), interno));
        break;
      }
      case TTypeKind::tkDynArray:
        if (IsVetorConhecido(t)) cursor.Ir(LerEstrutura(t, destino, pTexto, cursor.Indice(), NumerosExatos));
        break;
      default:  // other kinds are not read: their value line is taken as the next name
        break;
    }
  }
  pFechado = nome == kFechamentoRecord;
  return cursor.Indice();
}

int TMegaValue::ImportarTipoEstruturado(const TVetorStr& pDados, int pnLinhaAtual) {
  return LerEstrutura(Tipo, Valor.Dados(), pDados, pnLinhaAtual, NumerosExatos);
}

void TMegaValue::ImportarTipoTVetor(const TVetorStr& pDados) {
  GravarVetor(rtti::TypeInfo<TVetor>(), Valor.Dados(), pDados, NumerosExatos);
}

void TMegaValue::ImportarTipoTVetorInt(const TVetorStr& pDados) {
  GravarVetor(rtti::TypeInfo<TVetorInt>(), Valor.Dados(), pDados);
}

void TMegaValue::ImportarTipoTVetorStr(const TVetorStr& pDados) {
  GravarVetor(rtti::TypeInfo<TVetorStr>(), Valor.Dados(), pDados);
}

TVetorStr TMegaValue::ExportarTipoVetor(const TValue& pValor, std::string_view pQualifiedName) {
  TVetorStr linhas{kAberturaEstrutura};
  std::string nome(pQualifiedName);
  const void* dados = pValor.Dados();
  auto vetor = [&](const auto& v) {
    using TElemento = std::decay_t<decltype(*v.begin())>;
    for (const auto& elemento : v) {
      if constexpr (std::is_same_v<TElemento, double>) {
        if (NumerosExatos) {
          linhas.Append(TextoNumeroSalvo(elemento));
          continue;
        }
      }
      if constexpr (std::is_same_v<TElemento, std::string>) linhas.Append(GuardarQuebras(elemento));
      else linhas.Append(rtti::TypeInfo<TElemento>()->Texto(&elemento));
    }
  };
  // Rows and matrices are written with their own element type, so each block reads back.
  auto matriz = [&](const auto& m) {
    linhas.Append("{");
    for (const auto& linha : m) {
      const TTypeInfo* t = rtti::TypeInfo<std::decay_t<decltype(linha)>>();
      for (const std::string& l : ExportarTipoVetor(TValue::Make(t, &linha), t->NomeQualificado)) linhas.Append(l);
    }
    linhas.Append("}");
  };
  auto cubo = [&](const auto& c) {
    linhas.Append("{{");
    for (const auto& m : c) {
      const TTypeInfo* t = rtti::TypeInfo<std::decay_t<decltype(m)>>();
      for (const std::string& l : ExportarTipoVetor(TValue::Make(t, &m), t->NomeQualificado)) linhas.Append(l);
    }
    linhas.Append("}}");
  };
  if (dados) {
    if (nome == "tpMatrix.TVetor") vetor(*static_cast<const TVetor*>(dados));
    else if (nome == "tpMatrix.TVetorInt") vetor(*static_cast<const TVetorInt*>(dados));
    else if (nome == "tpMatrix.TVetorStr") vetor(*static_cast<const TVetorStr*>(dados));
    else if (nome == "tpMatrix.TMatriz") matriz(*static_cast<const TMatriz*>(dados));
    else if (nome == "tpMatrix.TMatrizInt") matriz(*static_cast<const TMatrizInt*>(dados));
    else if (nome == "tpMatrix.TMatrizStr") matriz(*static_cast<const TMatrizStr*>(dados));
    else if (nome == "tpMatrix.TCubo") cubo(*static_cast<const TCubo*>(dados));
    else if (nome == "tpMatrix.TCuboInt") cubo(*static_cast<const TCuboInt*>(dados));
    else if (nome == "tpMatrix.TCuboStr") cubo(*static_cast<const TCuboStr*>(dados));
  }
  linhas.Append(kFechamentoEstrutura);
  return linhas;
}

// Tag blocks.

// Sized once; the lines are moved when the caller handed its list over (a chart's content in a
// large project has millions of lines), copied when the list is shared.
TVetorStr EnvolverTag(TVetorStr pLinhas, std::string_view pTag) {
  TVetorStr linhas;
  linhas.Reserve(pLinhas.Length() + 2);
  linhas.Append("<" + std::string(pTag) + ">");
  linhas.AppendAll(std::move(pLinhas));
  linhas.Append("</" + std::string(pTag) + ">");
  return linhas;
}

// Sized once: a flowchart block of a large project has hundreds of thousands of lines.
TVetorStr RemoverTagExterna(const TVetorStr& pLinhas) {
  TVetorStr linhas;
  if (pLinhas.Length() < 3) return linhas;
  linhas.SetLength(pLinhas.Length() - 2);
  std::copy(pLinhas.begin() + 1, pLinhas.end() - 1, linhas.begin());
  return linhas;
}

TVetorStr RemoverTagExterna(TVetorStr&& pLinhas) {
  if (pLinhas.RefCount() != 1) return RemoverTagExterna(static_cast<const TVetorStr&>(pLinhas));
  TVetorStr linhas = std::move(pLinhas);
  if (linhas.Length() < 3) return {};
  std::move(linhas.begin() + 1, linhas.end() - 1, linhas.begin());
  linhas.SetLength(linhas.Length() - 2);
  return linhas;
}

TVetorStr GetBlocoTag(const TVetorStr& pLinhas, std::string_view pTag) {
  std::string abertura = "<" + std::string(pTag) + ">", fechamento = "</" + std::string(pTag) + ">";
  TVetorStr bloco;
  int profundidade = 0;
  for (const std::string& linha : pLinhas) {
    bloco.Append(linha);
    if (linha == abertura) ++profundidade;
    else if (linha == fechamento) --profundidade;
    if (profundidade == 0) break;
  }
  return bloco;
}

TVetorStr GetAposBlocoTag(const TVetorStr& pLinhas, std::string_view pTag) {
  TVetorStr resto;
  for (int i = GetBlocoTag(pLinhas, pTag).Length(); i < pLinhas.Length(); ++i) resto.Append(pLinhas[i]);
  return resto;
}

// Types and enumerations.

const TTypeInfo* GetTipoPorNome(std::string_view pNomeQualificado) {
  const TTypeInfo* tipo = rtti::ProcurarTipo(pNomeQualificado);
  if (!tipo) throw ETypeNotFound("Type " + std::string(pNomeQualificado) + " is not found");
  return tipo;
}

std::string GetNomeQualificado(const TTypeInfo* pTipo) { return pTipo->NomeQualificado; }

std::string GetNomeTipo(const TTypeInfo* pTipo) { return pTipo->Nome; }

std::string TValueToNomeEnum(const TValue& pValor) {
  return NomeEnum(pValor.Tipo(), rtti::LerOrdinal(pValor.Tipo(), pValor.Dados()));
}

std::string OrdinalToNomeEnum(const TTypeInfo* pTipo, int nValor) {
  if (nValor < pTipo->Minimo || nValor > pTipo->Maximo) return {};
  return pTipo->Nomes[static_cast<std::size_t>(nValor - pTipo->Minimo)];
}

int NomeEnumToOrdinal(const TTypeInfo* pTipo, std::string_view pNome) {
  for (std::size_t i = 0; i < pTipo->Nomes.size(); ++i)
    if (pTipo->Nomes[i] == pNome) return pTipo->Minimo + static_cast<int>(i);
  return -1;
}

TVetorStr GetNomesEnum(const TTypeInfo* pTipo) {
  TVetorStr nomes;
  for (const std::string& nome : pTipo->Nomes) nomes.Append(nome);
  return nomes;
}

TVetorStr GetNomesEnumConjunto(const TTypeInfo* pTipoConjunto) { return GetNomesEnum(pTipoConjunto->Elemento); }

int GetIndiceCampoRtti(std::string_view pNome, const std::vector<TFieldInfo>& pCampos) {
  for (std::size_t i = 0; i < pCampos.size(); ++i)
    if (pCampos[i].Nome == pNome) return static_cast<int>(i);
  return -1;
}

void SetCampoRecord(void* pRecord, std::string_view pClasse, std::string_view pCampo, std::string_view pValor) {
  const TTypeInfo* tipo = GetTipoPorNome(pClasse);
  int indice = GetIndiceCampoRtti(pCampo, tipo->Campos);
  if (indice < 0) return;
  const TFieldInfo& campo = tipo->Campos[static_cast<std::size_t>(indice)];
  if (campo.Tipo->Kind == TTypeKind::tkString) *static_cast<std::string*>(Endereco(pRecord, campo)) = pValor;
}

void AdicionarTValue(std::vector<TValue>& v, const void* pDado, const TTypeInfo* pTipo) {
  v.push_back(TValue::Make(pTipo, pDado));
}

void RemoverTValue(std::vector<TValue>& v, int nIndice) {
  if (nIndice < 0 || nIndice >= static_cast<int>(v.size())) return;
  for (std::size_t i = static_cast<std::size_t>(nIndice); i + 1 < v.size(); ++i) std::swap(v[i], v[i + 1]);
  v.pop_back();
}

// Values as text.

std::string ValorToTexto(const TValue& pValor) {
  const TTypeInfo* tipo = pValor.Tipo();
  switch (tipo->Kind) {
    case TTypeKind::tkEnumeration: return TValueToNomeEnum(pValor);
    case TTypeKind::tkSet: return TextoConjunto(tipo, pValor.Dados());
    case TTypeKind::tkInteger: return std::to_string(rtti::LerOrdinal(tipo, pValor.Dados()));
    default: return TextoPadrao(tipo, pValor.Dados());
  }
}

TValue TextoToValor(const TTypeInfo* pTipo, std::string_view pTexto) {
  TValue valor = TValue::Vazio(pTipo);
  void* dados = valor.Dados();
  switch (pTipo->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
      rtti::GravarOrdinal(pTipo, dados, LerInteiroDoCampo(pTipo, pTexto));
      break;
    case TTypeKind::tkEnumeration: {
      int ordinal = NomeEnumToOrdinal(pTipo, pTexto);
      if (ordinal < 0) throw EConvertError("Invalid enumeration value: " + std::string(pTexto));
      rtti::GravarOrdinal(pTipo, dados, ordinal);
      break;
    }
    case TTypeKind::tkSet:
      rtti::GravarOrdinal(pTipo, dados, LerConjunto(pTipo, pTexto));
      break;
    case TTypeKind::tkFloat:
      if (pTipo->Tamanho == sizeof(float)) *static_cast<float*>(dados) = static_cast<float>(TextoToFloat(pTexto));
      else *static_cast<double*>(dados) = TextoToFloat(pTexto);
      break;
    case TTypeKind::tkShortString:
    case TTypeKind::tkString:
      *static_cast<std::string*>(dados) = pTexto;
      break;
    case TTypeKind::tkChar:
      *static_cast<char*>(dados) = pTexto.empty() ? '\0' : pTexto[0];
      break;
    default:
      throw EConvertError("Cannot convert text to " + pTipo->NomeQualificado);
  }
  return valor;
}

// Copying properties.

namespace {

bool MesmoTipoDeEvento(const TPropInfo& a, const TPropInfo& b) {
  return a.Tipo->NomeQualificado == b.Tipo->NomeQualificado;
}

// Whether a property of the source may be copied into one of the destination: both published,
// of one kind, and for objects and events only when they are wanted, events of one type.
bool Copiavel(const TPropInfo* origem, const TPropInfo* destino, bool soValores) {
  if (!origem || !destino || origem->Kind() != destino->Kind()) return false;
  switch (origem->Kind()) {
    case TTypeKind::tkClass: return !soValores;
    case TTypeKind::tkMethod: return !soValores && MesmoTipoDeEvento(*origem, *destino);
    default: return true;
  }
}

void CopiarPar(const TPropInfo& origem, const TPropInfo& destino, const TObject& pOrigem, TObject& pDestino) {
  switch (origem.Kind()) {
    case TTypeKind::tkClass:
    case TTypeKind::tkMethod:
      // The same object, the same handler: the value is shared as it is.
      destino.Gravar(pDestino, origem.Ler(pOrigem));
      break;
    default:
      destino.Gravar(pDestino, TextoToValor(destino.Tipo, ValorToTexto(origem.Ler(pOrigem))));
      break;
  }
}

void Copiar(const TObject& pOrigem, TObject& pDestino, std::string_view pNome, bool soValores) {
  const TPropInfo* origem = pOrigem.ClassType()->Propriedade(pNome);
  const TPropInfo* destino = pDestino.ClassType()->Propriedade(pNome);
  if (Copiavel(origem, destino, soValores)) CopiarPar(*origem, *destino, pOrigem, pDestino);
}

// The events CopiarEventos copies from an object of one class to an object of another, in the
// order it copies them: each "On..." property of the source's (its root class's first, a name
// published again by a subclass once for each), paired with the destination's of that name.
struct TParEvento {
  const TPropInfo* origem;
  const TPropInfo* destino;
};
using TParesEventos = std::vector<TParEvento>;

TParesEventos MontarParesEventos(TClass origem, TClass destino) {
  TParesEventos pares;
  for (const TPropInfo* p : origem->TodasPropriedades()) {
    if (p->Nome.rfind("On", 0) != 0) continue;
    const TPropInfo* o = origem->Propriedade(p->Nome);
    const TPropInfo* d = destino->Propriedade(p->Nome);
    if (Copiavel(o, d, false)) pares.push_back({o, d});
  }
  return pares;
}

// The pairs are worked out once per pair of classes: solvers and plug-in wrappers copy their
// host's handlers at every design, and finding them by name each time cost about 4,400
// instructions a copy. A class is known by its address and its number (Serie), so a class
// description made again where an unloaded library's was is a new key; the old entries are never
// used again and never freed (one small list per pair of classes a process ever copies
// between). The map is guarded by a mutex for threads; each thread remembers its last pair so
// that a copy repeated between the same classes takes no lock.
struct TChavePar {
  TClass origem;
  std::uint64_t serieOrigem;
  TClass destino;
  std::uint64_t serieDestino;
  auto operator<=>(const TChavePar&) const = default;
};

const TParesEventos& ParesEventos(TClass origem, TClass destino) {
  const TChavePar chave{origem, origem->Serie, destino, destino->Serie};
  thread_local TChavePar ultimaChave{};
  thread_local const TParesEventos* ultimos = nullptr;
  if (ultimos && ultimaChave == chave) return *ultimos;
  // Never destroyed, so that a copy made while the process ends still finds it.
  static auto& mutex = *new std::mutex;
  static auto& conhecidos = *new std::map<TChavePar, TParesEventos>;
  std::lock_guard<std::mutex> trava(mutex);
  auto achado = conhecidos.find(chave);
  if (achado == conhecidos.end()) achado = conhecidos.emplace(chave, MontarParesEventos(origem, destino)).first;
  ultimaChave = chave;
  ultimos = &achado->second;
  return *ultimos;
}

}  // namespace

void CopiarPropriedade(const TObject& pOrigem, TObject& pDestino, std::string_view pNome) {
  Copiar(pOrigem, pDestino, pNome, false);
}

void CopiarEventos(const TObject& pOrigem, TObject& pDestino) {
  for (const TParEvento& par : ParesEventos(pOrigem.ClassType(), pDestino.ClassType()))
    CopiarPar(*par.origem, *par.destino, pOrigem, pDestino);
}

void CopiarValorPropriedade(const TObject& pOrigem, TObject& pDestino, std::string_view pNome) {
  Copiar(pOrigem, pDestino, pNome, true);
}

void CopiarPropriedadesPublicadas(const TObject& pOrigem, TObject& pDestino) {
  for (const TPropInfo* p : pOrigem.ClassType()->TodasPropriedades())
    if (pDestino.ClassType()->Propriedade(p->Nome)) CopiarValorPropriedade(pOrigem, pDestino, p->Nome);
}
