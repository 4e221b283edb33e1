// The font text of the chart model and the type descriptions of its records.
#include "framework/tpGrafico.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct CasoFonte {
  const char* nome;
  int tamanho;
  TColor cor;
  TFontStyles estilos;
  const char* texto;
};

TEST(tpGrafico, ExtrairFonteWritesNameSizeColourAndTheStyleWords) {
  const CasoFonte casos[] = {
      {"Tahoma", 12, clRed, fsBold | fsItalic, "Tahoma;12;255;fsBold fsItalic"},
      {"Arial", 10, clBlack, 0, "Arial;10;0;"},
      {"Verdana", 8, clWindowText, fsStrikeOut | fsUnderline | fsBold, "Verdana;8;-16777208;fsBold fsUnderline fsStrikeout"},
  };
  for (const CasoFonte& caso : casos) {
    TFont fonte;
    fonte.SetName(caso.nome);
    fonte.SetSize(caso.tamanho);
    fonte.SetColor(caso.cor);
    fonte.SetStyle(caso.estilos);
    EXPECT_EQ(ExtrairFonte(fonte), caso.texto);
  }
}

TEST(tpGrafico, GerarFonteJoinsTheFieldsInTextOrder) {
  EXPECT_EQ(GerarFonte(10, "Arial", "[fsBold]", 0), "Arial;10;0;[fsBold]");
  EXPECT_EQ(GerarFonte(8, "Arial", "", 0), "Arial;8;0;");
}

TEST(tpGrafico, RecordsStartEmptyAndAreKnownByTheirQualifiedNames) {
  TMarca marca;
  EXPECT_EQ(marca.Tipo, msQuadrado);
  EXPECT_FALSE(marca.Plotar);
  EXPECT_TRUE(marca.Tamanho.empty());
  TCaneta caneta;
  EXPECT_EQ(caneta.Espessura, pw1);
  EXPECT_EQ(caneta.Cor, 0);

  const rtti::TTypeInfo* tipo = rtti::ProcurarTipo("tpGrafico.TMarca");
  ASSERT_NE(tipo, nullptr);
  std::vector<std::string> campos;
  for (const rtti::TFieldInfo& campo : tipo->Campos) campos.push_back(campo.Nome);
  EXPECT_EQ(campos, (std::vector<std::string>{"Tipo", "Estilo", "CorBorda", "CorFundo", "Tamanho", "Plotar"}));
  EXPECT_EQ(tipo->Campos[1].Tipo->Nomes[1], "bsClear");
  const rtti::TTypeInfo* espessura = rtti::ProcurarTipo("tpGrafico.TPenWidth");
  ASSERT_NE(espessura, nullptr);
  EXPECT_EQ(espessura->Nomes.back(), "pw5");
  ASSERT_NE(rtti::ProcurarTipo("tpGrafico.TCaneta"), nullptr);
}

}  // namespace
