#pragma once
// The flowchart's undo snapshots and their stacks, lists of property kinds, and the conversions
// from the names that tool registration rows carry to the diagram's enumerations.

#include <string_view>

#include "flowchart/types/tpDiagrama.h"
#include "framework/tpSetup.h"

// One undo snapshot: the nodes' property values (one item per node, in node order), the nodes
// and the links.
struct THistoricoAcao {
  TSetupGlobal ControlesAdv;
  TVetorControle Controles;
  TVetorLigacao Ligacoes;
};
// The undo and redo stacks keep the newest snapshot at index 0.
using TVetorHistoricoAcao = TArray<THistoricoAcao>;
using TVetorInfoTipo = TArray<TInfoTipo>;

void CopiarHistoricoAcao(THistoricoAcao& pDestino, const THistoricoAcao& pOrigem);
void CopiarVetorHistoricoAcao(TVetorHistoricoAcao& pDestino, const TVetorHistoricoAcao& pOrigem);
void AdicionarHistoricoAcao(TVetorHistoricoAcao& pLista, const THistoricoAcao& pHistorico);
// Inserts a copy before the element at the index; an index past the last element appends.
void InserirHistoricoAcao(TVetorHistoricoAcao& pLista, const THistoricoAcao& pHistorico, int nIndice);
// The same with a snapshot that the caller gives up: it is moved in, not copied.
void InserirHistoricoAcao(TVetorHistoricoAcao& pLista, THistoricoAcao&& pHistorico, int nIndice);
// Removes the element at the index; an index outside the list leaves it unchanged.
void RemoverHistoricoAcao(TVetorHistoricoAcao& pLista, int nIndice);
bool CompararHistoricoAcao(const THistoricoAcao& a, const THistoricoAcao& b);

// The value whose name is the text, letter case ignored; an empty text, one longer than 255
// characters or an unknown name gives 255 (kForaDaEnumeracao). The text is not trimmed.
TNoTipo TextoToNoTipo(std::string_view pTexto);
TDirecao TextoToDirecao(std::string_view pTexto);
TNoPos TextoToNoPos(std::string_view pTexto);
TNoEstilo TextoToNoEstilo(std::string_view pTexto);

void AdicionarInfoTipo(TVetorInfoTipo& pLista, TInfoTipo pTipo);
void CopiarVetorInfoTipo(TVetorInfoTipo& pDestino, const TVetorInfoTipo& pOrigem);
