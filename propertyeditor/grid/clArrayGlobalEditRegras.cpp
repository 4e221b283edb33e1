// The editing-rule engine of TArrayGlobalEdit. A rule is a TMatrizStr: row 0 the verb, row 1 the
// target box's ID, row 2 the caption ("Descricao") or the controlling box's ID (the conditional
// verbs), row 3 the accepted values. A set runs in order, one pass, each rule seeing what the
// rules before it left; the verbs only set the items' state (and disable boxes), the grid turns
// that state into its layout.
#include "propertyeditor/grid/clArrayGlobalEdit.h"

namespace {

// The rows each verb reads; a rule without them, or with an empty one among rows 0 to 2, is
// skipped without change (row 3, the accepted values, may be empty).
int LinhasDoVerbo(const std::string& pVerbo) {
  if (pVerbo == "Descricao") return 3;
  if (pVerbo == "Desativar" || pVerbo == "Ocultar" || pVerbo == "CombinadoPos1" || pVerbo == "CombinadoPos2") return 2;
  if (pVerbo == "ExibirCondicionada" || pVerbo == "ExibirCondicionadaVisivel") return 4;
  return 0;  // not a verb
}

bool RegraCompleta(const TMatrizStr& pRegra, int pLinhas) {
  if (pRegra.Length() < pLinhas) return false;
  for (int linha = 0; linha < pLinhas && linha < 3; ++linha)
    if (pRegra[linha].Length() == 0) return false;
  return true;
}

bool Contem(const TVetorStr& pValores, const std::string& pValor) {
  for (const std::string& v : pValores)
    if (v == pValor) return true;
  return false;
}

// Sets a flag; true when it was clear.
bool Ligar(bool& pFlag) { return !std::exchange(pFlag, true); }

}  // namespace

void TArrayGlobalEdit::AdicionarRegrasEdicao(TCuboStr pRegrasEdicao) {
  for (const TMatrizStr& regra : pRegrasEdicao) InserirMatrizStrToCuboStr(fRegrasEdicao, regra, fRegrasEdicao.Length());
  ExecutarRegrasEdicao();
}

void TArrayGlobalEdit::SubstituirRegrasEdicao(TCuboStr pRegrasEdicao) {
  CopiarCuboStr(fRegrasEdicao, pRegrasEdicao);
  ExecutarRegrasEdicao();
}

void TArrayGlobalEdit::LimparRegrasEdicao() { LimparCuboStr(fRegrasEdicao); }

void TArrayGlobalEdit::ExecutarRegrasEdicao() {
  // The set is held by this handle for the pass, so a handler that replaces it cannot pull it
  // from under the loop.
  const TCuboStr regras = fRegrasEdicao;
  bool alterado = false;
  for (const TMatrizStr& regra : regras) alterado = AplicarRegra(regra) || alterado;
  if (alterado && fOnAlteradoByRegra) fOnAlteradoByRegra();
}

bool TArrayGlobalEdit::AplicarRegra(const TMatrizStr& pRegra) {
  if (pRegra.Length() == 0 || pRegra[0].Length() == 0) return false;
  const std::string& verbo = pRegra[0][0];
  const int linhas = LinhasDoVerbo(verbo);
  if (linhas == 0 || !RegraCompleta(pRegra, linhas)) return false;
  const int alvo = BuscarNumItem(pRegra[1][0]);
  if (alvo < 0) return false;
  TGlobalEditItem& item = Item[alvo];

  if (verbo == "Descricao") {
    if (item.Descricao == pRegra[2][0]) return false;
    item.Descricao = pRegra[2][0];
    return true;
  }
  if (verbo == "Desativar") {
    // The box is disabled again at every run, also after the client enabled it.
    item.Edit->DllGlobalEdit->setAtivado(false);
    return Ligar(item.DesativadoByRegra);
  }
  if (verbo == "Ocultar") return Ligar(item.OcultoByRegra);
  if (verbo == "CombinadoPos1") return Ligar(item.CombinadoPos1);
  if (verbo == "CombinadoPos2") return Ligar(item.CombinadoPos2);

  const int controle = BuscarNumItem(pRegra[2][0]);
  if (controle < 0) return false;
  // A controlling item hidden by rule hides the target whatever its box holds.
  if (verbo == "ExibirCondicionadaVisivel" && Item[controle].OcultoByRegra) return Ligar(item.OcultoByRegra);
  // Only the first element of the controlling value counts, compared exactly.
  const TVetorStr valor = Item[controle].Edit->DllGlobalEdit->getValor();
  if (valor.Length() == 0) return false;
  const bool exibir = Contem(pRegra[3], valor[0]);
  if (item.OcultoByRegra != exibir) return false;
  item.OcultoByRegra = !exibir;
  return true;
}
