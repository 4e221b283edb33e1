#pragma once
// The record arrays of a chart's settings item: each property ("Formatacao", "Eixos", "Series",
// "Partes", "Barras", "Limites") holds the record text of its elements one after the other.
// Only whole records are read: a text cut short inside a record gives the records before it,
// and a missing property gives an empty array.

#include <string_view>

#include "framework/tpGrafico.h"
#include "framework/tpSetup.h"

void LerRegistros(const TSetupItem& pSetup, std::string_view pID, TVetorFormatacao& pDestino);
void LerRegistros(const TSetupItem& pSetup, std::string_view pID, TVetorEixo& pDestino);
void LerRegistros(const TSetupItem& pSetup, std::string_view pID, TVetorSerie& pDestino);
void LerRegistros(const TSetupItem& pSetup, std::string_view pID, TVetorParte& pDestino);
void LerRegistros(const TSetupItem& pSetup, std::string_view pID, TVetorBarra& pDestino);
void LerRegistros(const TSetupItem& pSetup, std::string_view pID, TVetorLimite& pDestino);
