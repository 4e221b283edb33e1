#pragma once
// The value containers in which every component passes numbers, flags and text lines.
// Each is a TArray handle: copies share, a change of length unshares (see TArray.h).

#include <cstdint>
#include <string>

#include "framework/TArray.h"

using TVetor = TArray<double>;
using TMatriz = TArray<TVetor>;
using TCubo = TArray<TMatriz>;
using TVetorInt = TArray<std::int32_t>;
using TMatrizInt = TArray<TVetorInt>;
using TCuboInt = TArray<TMatrizInt>;
using TVetorBool = TArray<bool>;
using TMatrizBool = TArray<TVetorBool>;
using TVetorStr = TArray<std::string>;
using TMatrizStr = TArray<TVetorStr>;
using TCuboStr = TArray<TMatrizStr>;
