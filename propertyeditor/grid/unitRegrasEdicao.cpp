/*
 * Turns a record class name into the list of editing rules for its fields. GerarRegrasEdicao finds
 * the name in a table and calls the builder beside it; the builder passes its rules to Preencher,
 * which empties the caller's set and appends them in order, and Regra shapes each one into rows.
 * The order in a list is part of its meaning, since a later conditional rule for a field overrides
 * an earlier one.
 */
#include "propertyeditor/grid/unitRegrasEdicao.h"

#include <initializer_list>

namespace {

// A rule of one-element rows (verb, target, argument), then the accepted values as one row.
TMatrizStr Regra(std::initializer_list<std::string> pLinhas, std::initializer_list<std::string> pValores = {}) {
  TMatrizStr regra;
  for (const std::string& linha : pLinhas) regra.Append(TVetorStr{linha});
  // Regra({"ExibirCondicionada", "vMin", "AutoMin"}, {"False"}) gives four rows, the last holding
  // "False"; Regra({"Ocultar", "vMinZoom"}) gives two, as no empty value row is added.
  if (pValores.size() > 0) regra.Append(TVetorStr(pValores));
  return regra;
}

void Preencher(TCuboStr& pRegras, std::initializer_list<TMatrizStr> pLista) {
  // Emptied first, so a set used before ends up with the new rules alone.
  LimparCuboStr(pRegras);
  for (const TMatrizStr& regra : pLista) pRegras.Append(regra);
}

}  // namespace

void GerarRegrasFormatacao(TCuboStr& pRegras) {
  Preencher(pRegras, {Regra({"Descricao", "CorFundo", "Cor do fundo"}), Regra({"Ocultar", "DestacarDadosMouse"})});
}

void GerarRegrasTituloEixo(TCuboStr& pRegras) {
  // The title text is offered only while the automatic title is off, that is while "AutoTexto"
  // holds "False".
  Preencher(pRegras, {Regra({"Descricao", "AutoTexto", "Definir título do eixo automaticamente"}),
                      Regra({"ExibirCondicionada", "Texto", "AutoTexto"}, {"False"})});
}

void GerarRegrasEixo(TCuboStr& pRegras) {
  // Each limit is tied to its own switch: with "AutoMin" at "False" and "AutoMax" at "True",
  // "vMin" is shown and "vMax" is not.
  Preencher(pRegras,
            {Regra({"Ocultar", "ZoomAtivado"}), Regra({"Ocultar", "vMinZoom"}), Regra({"Ocultar", "vMaxZoom"}),
             Regra({"Descricao", "Parametro", "Parâmetro representado"}),
             Regra({"Descricao", "AutoMin", "Usar mínimo automatico"}),
             Regra({"Descricao", "AutoMax", "Usar máximo automatico"}),
             Regra({"Descricao", "vMin", "Valor mínimo no eixo"}), Regra({"Descricao", "vMax", "Valor máximo no eixo"}),
             Regra({"Descricao", "MarcasMaior", "Espaçamento %"}), Regra({"Descricao", "MarcasMenor", "Espaçamento %"}),
             Regra({"ExibirCondicionada", "vMin", "AutoMin"}, {"False"}),
             Regra({"ExibirCondicionada", "vMax", "AutoMax"}, {"False"})});
}

void GerarRegrasSerie(TCuboStr& pRegras) {
  // In the rule with "Descricao" twice, the first is the verb and the second the field that gets
  // the caption.
  Preencher(pRegras,
            {Regra({"Ocultar", "TimeStep"}), Regra({"Descricao", "nSerie", "Dados representados"}),
             Regra({"Descricao", "Descricao", "Descrição"}), Regra({"Descricao", "PlotFiltro1", "Exibir os dados"}),
             Regra({"Descricao", "DestacarPontos", "Destacar os pontos no mouse"})});
}

// "Tipo", "PlotarEquacao", "PlotarR2" and "Fonte" follow "Adicionada": the last conditional
// rule of a field decides.
void GerarRegrasRegressao(TCuboStr& pRegras) {
  // "Permitida" is hidden from the user yet still steers other fields. With "Permitida" at "True"
  // and "Adicionada" at "False", the first group would show "Tipo" and the second then hides it,
  // so the two groups must not change places.
  Preencher(pRegras, {Regra({"Ocultar", "Permitida"}), Regra({"Descricao", "PlotarEquacao", "Plotar equação"}),
                      Regra({"Descricao", "PlotarR2", "Plotar R²"}),
                      Regra({"ExibirCondicionada", "Adicionada", "Permitida"}, {"True"}),
                      Regra({"ExibirCondicionada", "Tipo", "Permitida"}, {"True"}),
                      Regra({"ExibirCondicionada", "PlotarEquacao", "Permitida"}, {"True"}),
                      Regra({"ExibirCondicionada", "PlotarR2", "Permitida"}, {"True"}),
                      Regra({"ExibirCondicionada", "Fonte", "Permitida"}, {"True"}),
                      Regra({"ExibirCondicionada", "Tipo", "Adicionada"}, {"True"}),
                      Regra({"ExibirCondicionada", "PlotarEquacao", "Adicionada"}, {"True"}),
                      Regra({"ExibirCondicionada", "PlotarR2", "Adicionada"}, {"True"}),
                      Regra({"ExibirCondicionada", "Fonte", "Adicionada"}, {"True"})});
}

// "Centralizar" is shown only while "Posicao" is shown and holds a centred position; "CorFundo"
// and "CorBorda" only while "FundoTransparente" is shown and holds "False". The rule of the
// controlling field comes first, so each chain settles in one pass.
void GerarRegrasLegenda(TCuboStr& pRegras) {
  // With "Plotar" at "False", "FundoTransparente" is hidden, and both colours go with it even if
  // it still holds "False". The three positions listed for "Centralizar" are alternatives in one
  // row: any one of them is enough.
  Preencher(pRegras,
            {Regra({"Ocultar", "TamanhoItensPadronizado"}), Regra({"Ocultar", "EspacamentoHorizontal"}),
             Regra({"Ocultar", "EspacamentoVertical"}), Regra({"Ocultar", "TipoClick"}),
             Regra({"Descricao", "Posicao", "Posição"}), Regra({"Descricao", "FundoTransparente", "Transparente"}),
             Regra({"Descricao", "CorFundo", "Cor do fundo"}), Regra({"Descricao", "CorBorda", "Cor da borda"}),
             Regra({"ExibirCondicionada", "Posicao", "Plotar"}, {"True"}),
             Regra({"ExibirCondicionada", "Centralizar", "Plotar"}, {"True"}),
             Regra({"ExibirCondicionadaVisivel", "Centralizar", "Posicao"}, {"poInferior", "poEsquerda", "poDireita"}),
             Regra({"ExibirCondicionada", "FundoTransparente", "Plotar"}, {"True"}),
             Regra({"ExibirCondicionadaVisivel", "CorFundo", "FundoTransparente"}, {"False"}),
             Regra({"ExibirCondicionadaVisivel", "CorBorda", "FundoTransparente"}, {"False"})});
}

// Captions only: no field of this record is hidden or made conditional here.
void GerarRegrasMarca(TCuboStr& pRegras) {
  Preencher(pRegras,
            {Regra({"Descricao", "CorBorda", "Cor da borda"}), Regra({"Descricao", "CorFundo", "Cor do interior"})});
}

TCuboStr GerarRegrasEdicao(const std::string& pClasse) {
  using TBuilder = void (*)(TCuboStr&);
  struct Classe {
    const char* nome;
    TBuilder gerar;
  };
  // A new record class needs a row here besides its builder, or its name finds no rules.
  static constexpr Classe classes[] = {{"tpGrafico.TFormatacao", GerarRegrasFormatacao},
                                       {"tpGrafico.TTituloEixo", GerarRegrasTituloEixo},
                                       {"tpGrafico.TEixo", GerarRegrasEixo},
                                       {"tpGrafico.TSerie", GerarRegrasSerie},
                                       {"tpGrafico.TRegressao", GerarRegrasRegressao},
                                       {"tpGrafico.TLegenda", GerarRegrasLegenda},
                                       {"tpGrafico.TMarca", GerarRegrasMarca}};
  TCuboStr regras;
  for (const Classe& classe : classes)
    if (pClasse == classe.nome) {
      classe.gerar(regras);
      // The names in the table differ, so no later row could match.
      break;
    }
  return regras;
}
