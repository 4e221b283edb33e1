#pragma once
// The two events through which a response surface reports its training: the progress of a
// training and the fit chart (the training pairs as given and as the surface predicts them).
// The surface plug-in base and the network publish events of these names and types, which is how
// a plug-in hands its host's handlers to its network.

#include "framework/Evento.h"
#include "framework/tpMatrix.h"

using EOnPlotarBarraProgresso = TEvento<void(double Valor)>;
using EOnPlotarAderencia = TEvento<void(const TMatriz& PontosReais, const TMatriz& PontosRede)>;
