// TEditorFerramenta: the "Entrada" and "Saida" tabs. Each row is a link of the edited node, named
// by the linked node's symbol and label; its value is the description of the node's own input (or
// output) property that the link feeds. Storing the tab writes, into "Processo", each such
// property's feeding labels and the assignment list "label>choice".
#include <algorithm>

#include "diagram/NodeCanvas/clEditorFerramenta.h"
#include "diagram/NodeCanvas/clEditorFerramentaAbas.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"

namespace NodeCanvas {

const TEditorFerramenta::TLado& TEditorFerramenta::LadoEntrada() {
  // Built once, at the first call, and shared by every editor. Filtro decides which linked nodes
  // get a row, Prefixos only how the row is named.
  static const TLado lado{kAbaEntrada,
                          itEntradas,
                          true,
                          TVetorStr{"Variavel", "Parametro", "AtributoPassagem"},
                          {{"VariavelComum", "X"}, {"VariavelRelativa", "V"}, {"Parametro", "K"}, {"AtributoPassagem", "Y"}},
                          {itEntradaObrigatoria, itEntradaOpcional, itEntradaCondicionada}};
  return lado;
}

const TEditorFerramenta::TLado& TEditorFerramenta::LadoSaida() {
  // A node that passes the "Atributo" filter but matches neither prefix is named by its number
  // alone, for instance "3 (Custo)".
  static const TLado lado{kAbaSaida,
                          itSaidas,
                          false,
                          TVetorStr{"Atributo"},
                          {{"AtributoPassagem", "Y"}, {"AtributoMonitorado", "M"}},
                          {itSaidaObrigatoria, itSaidaOpcional}};
  return lado;
}

bool TEditorFerramenta::StringNoVetor(int nItem, const TVetorStr& pVetor) const {
  // Without a handler the answer is no for every node, so the filter in LinhasDeLigacao drops
  // every link and the link tabs have no rows.
  return fOnStringNoVetor && fOnStringNoVetor(nItem, pVetor);
}

bool TEditorFerramenta::RecebeLigacao(const TLado& pLado, TInfoTipo pTipo, int n) const {
  if (std::find(pLado.Portas.begin(), pLado.Portas.end(), pTipo) == pLado.Portas.end()) return false;
  // The condition is read from DadosProcesso, so an edit in the "Processo" grid counts only once
  // that tab has been stored.
  return pTipo != itEntradaCondicionada || EntradaCondicionadaSatisfeita(n);
}

TSetupItem TEditorFerramenta::LinhasDeLigacao(const TLado& pLado) const {
  TVetorStr atribuicoes;
  if (const TPropriedade* lista = DadosProcesso.ProcurarTipo(pLado.Lista)) atribuicoes = lista->Valor;
  TSetupItem item;
  for (const TLigacao& ligacao : Ligacoes) {
    if ((pLado.Entrando ? ligacao.Destino : ligacao.Origem) != NumItemEditado) continue;
    const int no = pLado.Entrando ? ligacao.Origem : ligacao.Destino;
    if (!StringNoVetor(no, pLado.Filtro)) continue;
    std::string prefixo;
    for (const auto& [tipo, letra] : pLado.Prefixos)
      if (StringNoVetor(no, TVetorStr{tipo})) prefixo = letra;
    // For a "VariavelComum" node numbered 2 whose "Descricao" is "Idade", simbolo is "X2" and
    // rotulo "X2 (Idade)".
    const std::string simbolo = prefixo + IntToTexto(fOnGetIndexControle ? fOnGetIndexControle(no) : 0);
    // A node without "Descricao" gives empty parentheses, without the not-found warning.
    const TPropriedade* descricao = DadosGlobais.ExisteItem(no) ? DadosGlobais.Item[no].Procurar("Descricao") : nullptr;
    const std::string rotulo =
        simbolo + " (" + (descricao && descricao->Valor.Length() > 0 ? descricao->Valor[0] : std::string()) + ")";
    // The label goes in as the row's description, which is where ArmazenarAba gets it back with
    // GetDescricao. The empty value stands until an assignment line matches.
    item.AdicionarPropriedade(simbolo, rotulo, TVetorStr{""}, itTextoEscolha);
    const int n = item.GetNumeroPropriedades() - 1;
    for (const std::string& linha : atribuicoes) {
      // The line "X2 (Idade)>Alvo" gives row "X2 (Idade)" the choice "Alvo". Matching is by the
      // whole label, so once the linked node's number or "Descricao" changes, the old line matches
      // no row and the choice starts empty. If several lines match, the last one wins.
      const std::size_t fim = FimChaveLigacao(linha);
      if (fim != std::string::npos && Trim(std::string_view(linha).substr(0, fim)) == rotulo)
        item.SetPropriedadeValor(n, TVetorStr{ExtrairCampo(std::string_view(linha).substr(fim + 1), ">", 0)});
    }
  }
  return item;
}

void TEditorFerramenta::PreencherAba(const TLado& pLado) { AdicionarPropriedades(pLado.Aba, LinhasDeLigacao(pLado)); }

void TEditorFerramenta::RenovarEscolhas(const TLado& pLado) {
  TVetorStr escolhas;
  for (int n = 0; n < DadosProcesso.GetNumeroPropriedades(); ++n) {
    const TInfoTipo tipo = DadosProcesso.GetPropriedadeTipo(n);
    if (RecebeLigacao(pLado, tipo, n)) {
      // The choices are descriptions, not IDs, because ArmazenarAba finds the chosen property by
      // comparing descriptions.
      escolhas.Append(DadosProcesso.GetPropriedadeDescricao(n));
    } else if (pLado.Entrando && tipo == itEntradaVetorial && fOnGetEntradaVetorial) {
      for (const std::string& entrada : fOnGetEntradaVetorial(DadosProcesso)) escolhas.Append(entrada);
    }
  }
  // The previous list is cleared first, so a conditioned input whose condition no longer holds
  // drops out of the choices.
  LimparOpcoesObrigatorias(pLado.Aba);
  AdicionarOpcoesObrigatorias(pLado.Aba, escolhas);
  AplicarOpcoesObrigatorias(pLado.Aba);
}

void TEditorFerramenta::ArmazenarAba(const TLado& pLado) {
  const TMatrizStr escolhidos = GetValoresEditados(pLado.Aba);
  const TVetorStr rotulos = GetDescricao(pLado.Aba);
  // Index p serves both as a row of the "Processo" grid and as a property number in RecebeLigacao,
  // so the two must stay in the same order.
  const TVetorInfoTipo tipos = GetTipos(kAbaProcesso);
  const TVetorStr descricoes = GetDescricao(kAbaProcesso);
  auto escolha = [&escolhidos](int r) {
    // A row with no value line reads as an empty choice, the same as one left unassigned.
    return r < escolhidos.Length() && escolhidos[r].Length() > 0 ? escolhidos[r][0] : std::string();
  };
  for (int p = 0; p < tipos.Length() && p < descricoes.Length(); ++p) {
    TVetorStr valor;
    if (RecebeLigacao(pLado, tipos[p], p)) {
      for (int r = 0; r < rotulos.Length(); ++r)
        if (!escolha(r).empty() && escolha(r) == descricoes[p]) valor.Append(rotulos[r]);
      // An input that no row feeds keeps one empty line, the form of an unassigned value.
      if (valor.Length() == 0) valor.Append("");
    } else if (tipos[p] == pLado.Lista) {
      // Unassigned rows are listed too. With "X1 (a)" choosing "Alvo" and "X2 (b)" nothing, the
      // list is "X1 (a)>Alvo" and "X2 (b)>", while the property described as "Alvo" gets the
      // single line "X1 (a)".
      for (int r = 0; r < rotulos.Length(); ++r) valor.Append(rotulos[r] + ">" + escolha(r));
    } else {
      // Everything else keeps its value, including a conditioned input whose condition does not
      // hold. A choice among the vector inputs is therefore recorded in the assignment list only.
      continue;
    }
    ModificarPropriedade(kAbaProcesso, p, valor);
  }
}

}  // namespace NodeCanvas
