#pragma once
// The built-in editing rules of the chart records: when a grid shows a chart record, one box per
// field with the field's name as its ID, these rules hide the fields the user does not edit, give
// some fields a Portuguese caption and show others only while a field holds given values. Classes
// are named by their qualified record type name ("tpGrafico.TEixo"), compared exactly; any other
// name has no rules. Each call builds a new set that the caller owns.

#include <string>

#include "framework/tpMatrix.h"

TCuboStr GerarRegrasEdicao(const std::string& pClasse);

// One builder per record class: each empties pRegras and appends its rules in order.
void GerarRegrasFormatacao(TCuboStr& pRegras);
void GerarRegrasTituloEixo(TCuboStr& pRegras);
void GerarRegrasEixo(TCuboStr& pRegras);
void GerarRegrasSerie(TCuboStr& pRegras);
void GerarRegrasRegressao(TCuboStr& pRegras);
void GerarRegrasLegenda(TCuboStr& pRegras);
void GerarRegrasMarca(TCuboStr& pRegras);
