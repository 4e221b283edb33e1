#pragma once
// The two severities of a model-check finding; the error table shows them as "Alerta" and "Erro".

#include <cstdint>

enum TTipoAviso : std::uint8_t { taAlerta, taErro };
