#pragma once
// One iteration of a run as the run log takes it, and its text form.
//
// The optimisers fill one TDadosIteracao per iteration; the result station passes it on to the
// progress station, which keeps every record of the run and stores them in the project as one
// "Record" block per iteration:
//   "<Record>", "{{", per information row "{" cells "}", "}}",
//   "{{", "{", the labels, "}", "}}", "{{", "{", the IDs, "}", "}}", "</Record>".
// A cell that would read as a structure line ("{", "}", "{{", "}}", "}}}" or a tag "<...>") is
// written with one leading word joiner (U+2060, invisible) and read back without it, so any text
// survives; every other cell is written byte for byte.

#include "framework/tpMatrix.h"

struct TDadosIteracao {
  TMatrizStr Informacoes;  // the information lines, one row per line ("Data", "Hora", "Mensagem")
  TVetorStr PontosLabel;   // the label of each point of the iteration, in point order
  TVetorStr PontosID;      // the ID of each point as text, in the order of PontosLabel
};

using TVetorDadosIteracao = TArray<TDadosIteracao>;

void AdicionarDadosIteracao(TVetorDadosIteracao& v, const TDadosIteracao& pDados);  // a deep copy
void CopiarDadosIteracao(TDadosIteracao& pDestino, const TDadosIteracao& pOrigem);
void LimparVetorDadosIteracao(TVetorDadosIteracao& v);
void LimparDadosIteracao(TDadosIteracao& pDados);

// Three matrices: a copy of Informacoes, one row of labels, one row of IDs.
void DadosIteracaoToCuboStr(TCuboStr& c, const TDadosIteracao& pDados);
// Matrices beyond those present read as empty.
void CuboStrToDadosIteracao(TDadosIteracao& pDados, const TCuboStr& c);

// The matrices of one record as text (without the "Record" tags), and back.
void DadosIteracaoToVetorStr(TVetorStr& v, const TDadosIteracao& pDados);
void VetorStrToDadosIteracao(TDadosIteracao& pDados, const TVetorStr& pLinhas);

// A run: one "Record" block per iteration, iteration 0 first. Reading skips lines outside the
// blocks and drops a last block that was cut off before its closing tag, so a truncated log
// gives the iterations that are whole.
void VetorDadosIteracaoToVetorStr(TVetorStr& v, const TVetorDadosIteracao& pVetor);
void VetorStrToVetorDadosIteracao(TVetorDadosIteracao& v, const TVetorStr& pLinhas);

// The cell text as written into a log (with the word joiner when it would read as structure),
// and the text read back from such a line. Shared with the message log, whose rows live in the
// same project text.
std::string ProtegerLinhaLog(const std::string& pTexto);
std::string RestaurarLinhaLog(const std::string& pTexto);
