#pragma once
// The kinds of curve a chart series can be fitted with: the mean, a least-squares polynomial of
// degree 1 to 5, or an exponential. Registered as "tpCurveFit.TRegressaoTipo".

#include <cstdint>

#include "framework/Rtti.h"

enum TRegressaoTipo : std::uint8_t { rtMedia, rtLinear, rtQuadratica, rtCubica, rtGrau4, rtGrau5, rtExponencial };

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TRegressaoTipo>);
