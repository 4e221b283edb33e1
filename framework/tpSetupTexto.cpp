// The two text forms of the settings model: the stored form, written and read back (projects
// embed it), and the readable form, written for display only.
//
// Readers stop at the end of the text with what they could read: an item or block cut short
// keeps the lines read so far, and a store keeps only the items whose reading began.
#include <string_view>
#include <unordered_map>
#include <utility>

#include "framework/Exceptions.h"
#include "framework/TextoIdiomas.h"
#include "framework/clRegional.h"
#include "framework/tpSetup.h"
#include "framework/tpSetupLinhas.h"
#include "framework/unitStrings.h"

std::string_view TFonteLinhas::LinhaAparada(int i) { return TrimVista(Linha(i)); }

namespace {

// The lines of a list as a source.
class FonteVetor : public TFonteLinhas {
 public:
  explicit FonteVetor(const TVetorStr& linhas) : linhas_(linhas) {}
  int Total() const override { return linhas_.Length(); }
  std::string_view Linha(int i) override { return linhas_[i]; }

 private:
  const TVetorStr& linhas_;
};

// Walks the lines of a source; the cursor stands on the last line read.
class LeitorLinhas {
 public:
  LeitorLinhas(TFonteLinhas& linhas, int cursor) : linhas_(linhas), total_(linhas.Total()), cursor_(cursor) {}

  int Cursor() const { return cursor_; }
  int Restantes() const { return total_ - cursor_ - 1; }
  bool TemProxima() const { return cursor_ + 1 < total_; }
  std::string_view Espiar() const { return linhas_.Linha(cursor_ + 1); }

  // The next line without leading and trailing blanks and control characters.
  bool Proxima(std::string& linha) {
    if (!TemProxima()) return false;
    linha.assign(linhas_.LinhaAparada(++cursor_));
    return true;
  }
  // The same where it stands in the source, valid until the next line is read.
  bool Proxima(std::string_view& linha) {
    if (!TemProxima()) return false;
    linha = linhas_.LinhaAparada(++cursor_);
    return true;
  }
  // The next line as it stands.
  bool ProximaCrua(std::string& linha) {
    if (!TemProxima()) return false;
    linha.assign(linhas_.Linha(++cursor_));
    return true;
  }
  // A block between braces, read by balance: inner "{" and "}" lines stay in it. The opening
  // line is skipped unexamined. False when the text ends before the block is closed. Each line is
  // trimmed in place and copied once into the list (a value of a million lines was trimmed into
  // a new line and then copied). A block whose lines are those of pIgual takes pIgual's block
  // instead of a block of its own: its lines are compared as they are read and copied only from
  // the first that differs.
  bool Bloco(TVetorStr& bloco, const TVetorStr* pIgual = nullptr) {
    bloco = TVetorStr();
    if (!TemProxima()) return false;
    linhas_.Linha(++cursor_);
    int profundidade = 1;
    int iguais = pIgual ? 0 : -1;  // the lines equal to pIgual's so far, not yet copied; -1 once one differs
    auto copiarIguais = [&] {
      for (int n = 0; n < iguais; ++n) bloco.Append((*pIgual)[n]);
      iguais = -1;
    };
    while (TemProxima()) {
      const std::string_view linha = linhas_.LinhaAparada(++cursor_);
      if (linha == "{") {
        ++profundidade;
      } else if (linha == "}" && --profundidade == 0) {
        if (iguais >= 0 && iguais == pIgual->Length()) bloco = *pIgual;
        else if (iguais > 0) copiarIguais();
        return true;
      }
      if (iguais >= 0) {
        if (iguais < pIgual->Length() && (*pIgual)[iguais] == linha) {
          ++iguais;
          continue;
        }
        copiarIguais();
      }
      bloco.Append(std::string(linha));
    }
    if (iguais > 0) copiarIguais();
    return false;
  }

 private:
  TFonteLinhas& linhas_;
  int total_;
  int cursor_;
};

// A count line: a decimal integer, or the conversion error. A negative count reads as none.
int LerContagemAnunciada(const std::string& linha) {
  if (!IsInteiro(linha)) throw EConvertError("'" + linha + "' is not a valid integer value");
  const int contagem = TextoToInt(linha);
  return contagem < 0 ? 0 : contagem;
}

// The count as the reader takes it: never larger than the lines that follow could hold (each
// element takes at least one line), so a damaged count cannot make the reader reserve memory for
// nothing.
int LerContagem(const std::string& linha, int linhasRestantes) {
  const int contagem = LerContagemAnunciada(linha);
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

// Reads one property; false when the text ended before it was complete. pModelo, when given, is
// the same property of an earlier item of the same kind: a default or an option list equal to its
// own shares its block. A study repeats its tools' defaults and options in every element (a study
// of 10,000 variables holds 120,000 of each), and the model never writes them line by line, so
// one block serves them all.
bool LerPropriedade(LeitorLinhas& leitor, TPropriedade& p, const TPropriedade* pModelo) {
  if (!leitor.Proxima(p.ID) || !leitor.Proxima(p.Descricao)) return false;
  if (pModelo && pModelo->ID != p.ID) pModelo = nullptr;
  if (!leitor.Bloco(p.ValorPadrao, pModelo ? &pModelo->ValorPadrao : nullptr)) return false;
  std::string_view tipo;
  if (!leitor.Proxima(tipo)) return false;
  p.Tipo = TextoToInfoTipo(tipo);
  return leitor.Bloco(p.Opcoes, pModelo ? &pModelo->Opcoes : nullptr) && leitor.Bloco(p.Valor);
}

// Reads an item from the line after the cursor; pModelo(ID) gives the earlier item of the same
// kind, or nullptr. Returns -1 when the item was read whole; when the text ended before it was,
// the line where its unfinished part begins: the ID line of the property the end cut short, or
// the item's own ID line when no property was under way. A property whose reading ran to the end
// of the text is most often one left open by a brace line missing or left over, so its ID line
// is where the damage is.
template <class Modelo>
int ImportarItem(LeitorLinhas& leitor, TSetupItem& item, Modelo&& pModelo) {
  std::string linha;
  const int inicio = leitor.Cursor() + 1;
  if (!leitor.Proxima(item.ID)) return inicio;
  if (!leitor.Proxima(linha)) return inicio;
  int contagem = LerContagem(linha, leitor.Restantes());
  const bool cortada = contagem < LerContagemAnunciada(linha);  // more properties announced than lines left
  const TSetupItem* modelo = pModelo(item.ID);
  const int reusadas = item.Propriedade.Length();
  item.Propriedade.SetLength(contagem);
  for (int i = 0; i < contagem; ++i) {
    if (!leitor.TemProxima()) {
      item.Propriedade.SetLength(i);  // the text ended: only what was read stays
      return inicio;
    }
    // A property is read where it stays; one the item had before is emptied first, so that it is
    // overwritten completely.
    TPropriedade& p = item.Propriedade[i];
    if (i < reusadas) p = TPropriedade();
    const int inicioPropriedade = leitor.Cursor() + 1;
    bool completa = LerPropriedade(leitor, p, modelo && i < modelo->Propriedade.Length() ? &modelo->Propriedade[i] : nullptr);
    if (!completa) {
      item.Propriedade.SetLength(i + 1);
      return inicioPropriedade;
    }
  }
  return cortada ? inicio : -1;
}

void ImportarItem(LeitorLinhas& leitor, TSetupItem& item) {
  ImportarItem(leitor, item, [](const std::string&) -> const TSetupItem* { return nullptr; });
}

// Reads a store: comment lines ("//"), the count of items, the items. Each item takes the
// defaults and options it shares with the last item of its kind read before it. Tells the count
// of items that the count line announces and where the last item read was left unfinished.
void ImportarStore(LeitorLinhas& leitor, TSetupGlobal& store, TExtensaoSetup& extensao) {
  while (leitor.TemProxima() && leitor.Espiar().starts_with("//")) {
    std::string comentario;
    leitor.ProximaCrua(comentario);
  }
  std::string linha;
  if (!leitor.ProximaCrua(linha)) return;
  extensao.anunciados = LerContagemAnunciada(linha);
  int contagem = LerContagem(linha, leitor.Restantes());
  store.Item.SetLength(contagem);  // items beyond the count are dropped, the others reused
  std::unordered_map<std::string, int> ultimoDoTipo;
  for (int i = 0; i < contagem; ++i) {
    if (!leitor.TemProxima()) {
      store.Item.SetLength(i);
      break;
    }
    extensao.inacabado = ImportarItem(leitor, store.Item[i], [&](const std::string& id) -> const TSetupItem* {
      auto [posicao, novo] = ultimoDoTipo.try_emplace(id, i);
      const int anterior = std::exchange(posicao->second, i);
      return novo ? nullptr : &store.Item[anterior];
    });
  }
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
  FonteVetor fonte(pDados);
  LeitorLinhas leitor(fonte, nLinha);
  ImportarItem(leitor, *this);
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

void TSetupGlobal::ImportFromVetorStr(const TVetorStr& pTexto, int nLinha) { ImportarSetupDeVetor(*this, pTexto, nLinha); }

namespace {

TExtensaoSetup ImportarSetup(TSetupGlobal& pSetup, TFonteLinhas& pLinhas, int nLinha) {
  LeitorLinhas leitor(pLinhas, nLinha);
  TExtensaoSetup extensao;
  ImportarStore(leitor, pSetup, extensao);
  extensao.ultimaLinha = leitor.Cursor();
  return extensao;
}

}  // namespace

TExtensaoSetup ImportarSetupDeLinhas(TSetupGlobal& pSetup, TFonteLinhas& pLinhas) {
  return ImportarSetup(pSetup, pLinhas, -1);
}

TExtensaoSetup ImportarSetupDeVetor(TSetupGlobal& pSetup, const TVetorStr& pTexto, int nLinha) {
  FonteVetor fonte(pTexto);
  return ImportarSetup(pSetup, fonte, nLinha);
}

namespace {

// Whether LeitorLinhas::Bloco gives back the lines of pBloco written between "{" and "}" in a
// file: their lines "{" and "}", as the reader trims them, pair up, each "}" after its "{".
bool BlocoLegivel(const TVetorStr& pBloco) {
  int abertos = 0;
  for (const std::string& texto : pBloco) {
    const std::string_view vista = texto;
    for (std::size_t inicio = 0;;) {
      const std::size_t fim = vista.find('\n', inicio);
      const std::string_view linha = TrimVista(vista.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio));
      if (linha == "{") ++abertos;
      else if (linha == "}" && --abertos < 0) return false;
      if (fim == std::string_view::npos) break;
      inicio = fim + 1;
    }
  }
  return abertos == 0;
}

}  // namespace

std::string ProblemaTextoSetup(const TSetupGlobal& pSetup, int pIdioma) {
  for (int i = 0; i < pSetup.Item.Length(); ++i)
    for (const TPropriedade& p : pSetup.Item[i].Propriedade)
      if (!BlocoLegivel(p.Valor) || !BlocoLegivel(p.Opcoes) || !BlocoLegivel(p.ValorPadrao))
        return Traduzir({"item %1 (%2), propriedade %3: uma linha \"{\" ou \"}\" do texto não tem par, e o texto "
                         "das propriedades a leria como o início ou o fim de um bloco",
                         "élément %1 (%2), propriété %3 : une ligne « { » ou « } » du texte n'a pas sa paire, et le "
                         "texte des propriétés la lirait comme le début ou la fin d'un bloc",
                         "item %1 (%2), setting %3: a line \"{\" or \"}\" of its text has no partner, and the "
                         "settings text would read it as the start or the end of a block"},
                        pIdioma, {std::to_string(i + 1), pSetup.Item[i].ID, p.ID});
  return {};
}
