#pragma once
// A study drawn node by node with the verbs a command script uses: its nodes with the settings the
// study gives them, its links from a node's right port (2) to another's left port (4), as the
// wizards link them, or from a bottom port (3) to a top port (1), and the names the user gives the
// solvers' input and output lines that the links make.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

struct TNoDesenho {
  std::string ferramenta;
  int x, y;
  std::vector<std::pair<std::string, std::string>> propriedades;  // a value's lines joined by "\n"
};

struct TLigacaoDesenho {
  int origem, destino;
  int saida = 2, entrada = 4;
};

struct TDesenho {
  std::vector<TNoDesenho> nos;            // numbered from 0 in this order
  std::vector<TLigacaoDesenho> ligacoes;
  std::map<std::string, std::string> nomes;  // the name of each solver line, by the line's symbol
};

// Draws the study on an empty flowchart: pComando runs one command (as the flowchart, or the main
// interface that hands it on, runs it) and pDados reads the flowchart's items back, so that the
// solvers' lines can be named. Ends with the model check switched on; raises std::runtime_error
// with the first finding when the check finds a fault.
void Desenhar(const TDesenho& pDesenho, const std::function<TVetorStr(const TMatrizStr&)>& pComando,
              const std::function<TSetupGlobal()>& pDados);
