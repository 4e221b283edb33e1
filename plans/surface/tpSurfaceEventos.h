#pragma once
// The events of a response surface's training: its progress and the fit chart (the training pairs
// as given and as the surface predicts them), which report it, and the question whether the run
// has been asked to stop, which ends it between two epochs. The surface plug-in base and the
// network publish events of these names and types, which is how a plug-in hands its host's
// handlers to its network.

#include "framework/Evento.h"
#include "framework/tpMatrix.h"

using EOnPlotarBarraProgresso = TEvento<void(double Valor)>;
using EOnPlotarAderencia = TEvento<void(const TMatriz& PontosReais, const TMatriz& PontosRede)>;
using EOnChecaPararByUser = TEvento<bool()>;
