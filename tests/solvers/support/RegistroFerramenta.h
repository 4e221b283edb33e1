#pragma once
// Checks of what a tool library registers in Padrao, and a stand-in for the property grid's
// reading of a library's editing rules, shared by the tests of the solver and element libraries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tpSetup.h"

namespace solvertest {

struct TPropriedadeEsperada {
  std::string id;
  std::string descricao;
  TInfoTipo tipo;
  std::vector<std::string> padrao;
  std::vector<std::string> opcoes = {""};  // one empty option line when the tool gives none
};

inline std::vector<std::string> Linhas(const TVetorStr& v) { return {v.begin(), v.end()}; }

// The item's properties, from position pInicio on, are exactly these, in this order.
inline void EsperarPropriedades(const TSetupItem& pItem, int pInicio, const std::vector<TPropriedadeEsperada>& pEsperadas) {
  ASSERT_GE(pItem.GetNumeroPropriedades(), pInicio + static_cast<int>(pEsperadas.size())) << pItem.ID;
  for (std::size_t k = 0; k < pEsperadas.size(); ++k) {
    const int n = pInicio + static_cast<int>(k);
    const TPropriedadeEsperada& e = pEsperadas[k];
    SCOPED_TRACE(pItem.ID + "/" + e.id);
    EXPECT_EQ(pItem.GetPropriedadeID(n), e.id);
    EXPECT_EQ(pItem.GetPropriedadeDescricao(n), e.descricao);
    EXPECT_EQ(pItem.GetPropriedadeTipo(n), e.tipo);
    EXPECT_EQ(Linhas(pItem.GetPropriedadeValorPadrao(n)), e.padrao);
    EXPECT_EQ(Linhas(pItem.GetPropriedadeValor(n)), e.padrao);
    EXPECT_EQ(Linhas(pItem.GetPropriedadeOpcoes(n)), e.opcoes);
  }
}

// The item's rule rows, from row pInicio on, are exactly these and no more.
inline void EsperarRegras(const TSetupItem& pItem, int pInicio, const std::vector<std::vector<std::string>>& pEsperadas) {
  ASSERT_EQ(pItem.Regra.Length(), pInicio + static_cast<int>(pEsperadas.size())) << pItem.ID;
  for (std::size_t k = 0; k < pEsperadas.size(); ++k)
    EXPECT_EQ(Linhas(pItem.Regra[pInicio + static_cast<int>(k)].Parametros), pEsperadas[k]) << pItem.ID << " row " << k;
}

// The tool item's eight standard properties (AdicionarFerramenta), in order.
inline void EsperarFerramenta(const TSetupItem& pItem, const std::vector<std::string>& pValores) {
  const char* ids[] = {"ID", "NomeDLL", "FolderDLL", "Classe", "Grupo", "Agrupamento", "Descricao", "Intercambiavel"};
  ASSERT_EQ(pValores.size(), std::size(ids));
  for (std::size_t k = 0; k < pValores.size(); ++k) {
    EXPECT_EQ(pItem.GetPropriedadeID(static_cast<int>(k)), ids[k]);
    EXPECT_EQ(pItem.GetPropriedadeValorItem(static_cast<int>(k), 0), pValores[k]) << ids[k];
  }
}

// The property grid's reading of editing rules: a property is hidden by [["Ocultar"], [ID]],
// and [["ExibirCondicionada"], [ID], [condition ID], [values]] shows it only while line 0 of the
// condition property is one of the values. Returns the IDs the grid shows, in order.
inline std::vector<std::string> PropriedadesExibidas(const TSetupItem& pItem, const TCuboStr& pRegras) {
  std::vector<std::string> exibidas;
  for (int n = 0; n < pItem.GetNumeroPropriedades(); ++n) {
    const std::string id = pItem.GetPropriedadeID(n);
    bool exibir = true;
    for (const TMatrizStr& regra : pRegras) {
      if (regra.Length() < 2 || regra[1].Length() == 0 || regra[1][0] != id || regra[0].Length() == 0) continue;
      if (regra[0][0] == "Ocultar") exibir = false;
      if (regra[0][0] == "ExibirCondicionada" && regra.Length() >= 4 && regra[2].Length() > 0) {
        const std::string valor = pItem.GetPropriedadeValorItem(regra[2][0], 0);
        bool encontrado = false;
        for (const std::string& v : regra[3]) encontrado = encontrado || v == valor;
        exibir = exibir && encontrado;
      }
    }
    if (exibir) exibidas.push_back(id);
  }
  return exibidas;
}

}  // namespace solvertest
