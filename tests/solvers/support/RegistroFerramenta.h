#pragma once
// Checks of what a tool library registers in Padrao, shared by the tests of the solver and element
// libraries.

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

}  // namespace solvertest
