// The two text forms of the settings model: the stored form, written and read back (projects
// embed it), and the readable form, written for display only.
//
// Readers stop at the end of the text with what they could read: an item or block cut short
// keeps the lines read so far, and a store keeps only the items whose reading began.
#include <string_view>

#include "framework/Exceptions.h"
#include "framework/clRegional.h"
#include "framework/tpSetup.h"
#include "framework/unitStrings.h"

namespace {

// The line without leading and trailing blanks and control characters, as Trim gives it.
std::string_view Aparada(std::string_view linha) {
  const auto aparado = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!linha.empty() && aparado(linha.front())) linha.remove_prefix(1);
  while (!linha.empty() && aparado(linha.back())) linha.remove_suffix(1);
  return linha;
}

// Walks the lines of a text; the cursor stands on the last line read.
class LeitorLinhas {
 public:
  LeitorLinhas(const TVetorStr& linhas, int cursor) : linhas_(linhas), cursor_(cursor) {}

  int Cursor() const { return cursor_; }
  int Restantes() const { return linhas_.Length() - cursor_ - 1; }
  bool TemProxima() const { return cursor_ + 1 < linhas_.Length(); }
  const std::string& Espiar() const { return linhas_[cursor_ + 1]; }

  // The next line without leading and trailing blanks and control characters.
  bool Proxima(std::string& linha) {
    if (!TemProxima()) return false;
    linha = Trim(linhas_[++cursor_]);
    return true;
  }
  // The next line as it stands.
  bool ProximaCrua(std::string& linha) {
    if (!TemProxima()) return false;
    linha = linhas_[++cursor_];
    return true;
  }
  // A block between braces, read by balance: inner "{" and "}" lines stay in it. The opening
  // line is skipped unexamined. False when the text ends before the block is closed. Its end is
  // found first, so that its lines are copied once into a list sized once (a value of a million
  // lines was trimmed into a new line and appended one at a time).
  bool Bloco(TVetorStr& bloco) {
    bloco = TVetorStr();
    if (!TemProxima()) return false;
    const int inicio = ++cursor_ + 1;
    int fim = inicio, profundidade = 1;
    for (; fim < linhas_.Length(); ++fim) {
      const std::string_view linha = Aparada(linhas_[fim]);
      if (linha == "{") ++profundidade;
      else if (linha == "}" && --profundidade == 0) break;
    }
    bloco.SetLength(fim - inicio);
    for (int i = inicio; i < fim; ++i) bloco[i - inicio].assign(Aparada(linhas_[i]));
    const bool fechado = fim < linhas_.Length();
    cursor_ = fechado ? fim : linhas_.Length() - 1;
    return fechado;
  }

 private:
  const TVetorStr& linhas_;
  int cursor_;
};

// A count line: a decimal integer, or the conversion error. A negative count reads as none, and
// a count is never taken larger than the lines that follow could hold (each element takes at
// least one line), so a damaged count cannot make the reader reserve memory for nothing.
int LerContagem(const std::string& linha, int linhasRestantes) {
  if (!IsInteiro(linha)) throw EConvertError("'" + linha + "' is not a valid integer value");
  int contagem = TextoToInt(linha);
  if (contagem < 0) return 0;
  return contagem > linhasRestantes ? linhasRestantes : contagem;
}

// Writes lines into a text sized beforehand, so that a large store is written without
// growing (and moving) its lines again and again.
class EscritorLinhas {
 public:
  explicit EscritorLinhas(int total) { texto_.SetLength(total); }
  void Linha(std::string linha) { texto_[proxima_++] = std::move(linha); }
  void Bloco(const TVetorStr& linhas) {
    Linha("{");
    for (const std::string& linha : linhas) Linha(linha);
    Linha("}");
  }
  TVetorStr Texto() const { return texto_; }

 private:
  TVetorStr texto_;
  int proxima_ = 0;
};

int LinhasDoItem(const TSetupItem& item) {
  int total = 2;
  for (const TPropriedade& p : item.Propriedade)
    total += 3 + 2 + 2 + 2 + p.ValorPadrao.Length() + p.Opcoes.Length() + p.Valor.Length();
  return total;
}

void ExportarItem(EscritorLinhas& escritor, const TSetupItem& item) {
  escritor.Linha(item.ID);
  escritor.Linha(IntToTexto(item.Propriedade.Length()));
  for (const TPropriedade& p : item.Propriedade) {
    escritor.Linha(p.ID);
    escritor.Linha(p.Descricao);
    escritor.Bloco(p.ValorPadrao);
    escritor.Linha(InfoTipoToTexto(p.Tipo));
    escritor.Bloco(p.Opcoes);
    escritor.Bloco(p.Valor);
  }
}

void EscreverBloco(TVetorStr& texto, const TVetorStr& linhas) {
  texto.Append("{");
  for (const std::string& linha : linhas) texto.Append(linha);
  texto.Append("}");
}

void ExportarItemFormatado(TVetorStr& texto, const TSetupItem& item) {
  texto.Append("[" + item.ID + "]");
  texto.Append("Número de Propriedades = " + IntToTexto(item.Propriedade.Length()));
  for (const TPropriedade& p : item.Propriedade) {
    if (p.Valor.Length() == 1) {
      texto.Append(p.Descricao + " = " + p.Valor[0]);
    } else {
      texto.Append(p.Descricao + " =");
      EscreverBloco(texto, p.Valor);
    }
  }
}

// Reads one property; false when the text ended before it was complete.
bool LerPropriedade(LeitorLinhas& leitor, TPropriedade& p) {
  if (!leitor.Proxima(p.ID) || !leitor.Proxima(p.Descricao) || !leitor.Bloco(p.ValorPadrao)) return false;
  std::string tipo;
  if (!leitor.Proxima(tipo)) return false;
  p.Tipo = TextoToInfoTipo(tipo);
  return leitor.Bloco(p.Opcoes) && leitor.Bloco(p.Valor);
}

}  // namespace

TVetorStr TSetupItem::ExportToVetorStr() const {
  EscritorLinhas escritor(LinhasDoItem(*this));
  ExportarItem(escritor, *this);
  return escritor.Texto();
}

TVetorStr TSetupItem::ExportFormatadoToVetorStr() const {
  TVetorStr texto;
  ExportarItemFormatado(texto, *this);
  return texto;
}

int TSetupItem::ImportFromVetorStr(const TVetorStr& pDados, int nLinha) {
  LeitorLinhas leitor(pDados, nLinha);
  std::string linha;
  if (!leitor.Proxima(ID)) return leitor.Cursor() - nLinha;
  if (!leitor.Proxima(linha)) return leitor.Cursor() - nLinha;
  int contagem = LerContagem(linha, leitor.Restantes());
  Propriedade.SetLength(contagem);
  for (int i = 0; i < contagem; ++i) {
    if (!leitor.TemProxima()) {
      Propriedade.SetLength(i);  // the text ended: only what was read stays
      break;
    }
    // A property is read into a fresh record so that a reused one is overwritten completely.
    TPropriedade lida;
    bool completa = LerPropriedade(leitor, lida);
    Propriedade[i] = lida;
    if (!completa) {
      Propriedade.SetLength(i + 1);
      break;
    }
  }
  return leitor.Cursor() - nLinha;
}

TVetorStr TSetupGlobal::ExportToVetorStr() const {
  int total = 1;
  for (const TSetupItem& item : Item) total += LinhasDoItem(item);
  EscritorLinhas escritor(total);
  escritor.Linha(IntToTexto(Item.Length()));
  for (const TSetupItem& item : Item) ExportarItem(escritor, item);
  return escritor.Texto();
}

TVetorStr TSetupGlobal::ExportFormatadoToVetorStr() const {
  TVetorStr texto;
  for (const TSetupItem& item : Item) ExportarItemFormatado(texto, item);
  return texto;
}

void TSetupGlobal::ImportFromVetorStr(const TVetorStr& pTexto, int nLinha) {
  LeitorLinhas leitor(pTexto, nLinha);
  while (leitor.TemProxima() && leitor.Espiar().rfind("//", 0) == 0) {
    std::string comentario;
    leitor.ProximaCrua(comentario);
  }
  std::string linha;
  if (!leitor.ProximaCrua(linha)) return;
  int contagem = LerContagem(linha, leitor.Restantes());
  Item.SetLength(contagem);  // items beyond the count are dropped, the others reused
  int cursor = leitor.Cursor();
  for (int i = 0; i < contagem; ++i) {
    if (cursor + 1 >= pTexto.Length()) {
      Item.SetLength(i);
      break;
    }
    cursor += Item[i].ImportFromVetorStr(pTexto, cursor);
  }
}
