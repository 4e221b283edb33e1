#pragma once
// A bounded value with its range and step as one text: "position;minimum;maximum;resolution"
// in invariant number text, for example "5;0;10;1". The routines never clamp or align the
// position; the controls that show a scale do that.

#include <string>

using TEscala = std::string;

// Field nCampo (0-based); a field beyond the last gives the last one again, a negative field
// number, an empty text and an empty field give 0.
double GetCampoEscala(const TEscala& pEscala, int nCampo);
double GetEscalaValor(const TEscala& pEscala);
int GetEscalaValorInteiro(const TEscala& pEscala);
double GetEscalaMinimo(const TEscala& pEscala);
double GetEscalaMaximo(const TEscala& pEscala);
double GetEscalaResolucao(const TEscala& pEscala);
TEscala MontarEscala(double pValor, double pMinimo, double pMaximo, double pResolucao);
TEscala SetEscalaValor(const TEscala& pEscala, double pValor);
TEscala SetEscalaMinimo(const TEscala& pEscala, double pMinimo);
TEscala SetEscalaMaximo(const TEscala& pEscala, double pMaximo);
