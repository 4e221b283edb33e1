#pragma once
// A stopwatch that accumulates time and iterations over several start/stop pairs, and waits
// that keep the user interface alive.

#include <cstdint>
#include <string>

class TCronometro {
 public:
  explicit TCronometro(std::string pID);
  void Resetar();
  void Iniciar();
  // Adds the milliseconds since Iniciar to Total and nIteracoes to Iteracoes.
  void Parar(int nIteracoes);
  // Processes pending window messages, again and again, until the time has passed or
  // Interrompido is set; at least one pass.
  void Aguardar(int MiliSegundos);

  std::string ID;
  std::int64_t Inicio = 0;
  std::int64_t Total = 0;
  std::int32_t Iteracoes = 0;
  bool Interrompido = false;
};

// Waits nMiliSegundos processing window messages; returns the milliseconds actually waited.
double AguardarTempo(int nMiliSegundos);
