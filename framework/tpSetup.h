#pragma once
// The settings model: the one structure in which the program keeps and exchanges configuration.
// A store (TSetupGlobal) is a list of items (TSetupItem); an item has an ID, an ordered list of
// typed properties (TPropriedade) whose values are text lines, and an ordered list of rule rows
// (TRegra) that the model stores without interpreting.
//
// Look-ups are linear: by position, by ID (the first exact, case-sensitive match), by ID and
// occurrence (counted from 1), by group (value line 0 of the property "Grupo") or by kind. A miss
// gives a fixed default and, for most look-ups by ID or kind, the warning box
// "Propriedade não encontrada". Index arguments are checked everywhere: an index outside its
// array gives the default silently and a setter given one changes nothing.
//
// The records are plain values whose arrays are shared handles (see TArray.h): every operation
// that returns an item or a vector returns an independent copy, and every operation that stores
// one stores an independent copy; the Copiar* routines make deep copies where a caller needs one.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/tpMatrix.h"

// The kind of a property. Stored in one byte; the names are the text form of the kinds.
enum TInfoTipo : std::uint8_t {
  itError, itReal, itInteiro, itTexto, itTextoEscolha, itEscolha, itArquivo, itAplicativo,
  itEntradaObrigatoria, itEntradaOpcional, itEntradaCondicionada, itEntradaVetorial,
  itSaidaObrigatoria, itSaidaOpcional, itEspecial, itEspecialSaida, itEspecialPlus, itEntradas,
  itSaidas, itNivel, itSaidaGrafica, itReadOnly
};
inline constexpr int kNumeroInfoTipos = 22;

struct TPropriedade {
  std::string ID;
  std::string Descricao;
  TVetorStr Opcoes;
  TVetorStr ValorPadrao;
  TVetorStr Valor;
  TInfoTipo Tipo = itError;
};
using TVetorPropriedade = TArray<TPropriedade>;

// One rule row: element 0 is a verb, the rest its arguments.
struct TRegra {
  TVetorStr Parametros;
};
using TVetorRegra = TArray<TRegra>;

struct TSetupItem {
  std::string ID;
  TVetorPropriedade Propriedade;
  TVetorRegra Regra;

  void LimparItem();
  void AdicionarPropriedade(std::string_view pIDPropriedade, std::string_view pDescricao,
                            const TVetorStr& pValorPadrao, TInfoTipo pTipo);
  void AdicionarPropriedade(std::string_view pIDPropriedade, std::string_view pDescricao,
                            const TVetorStr& pValorPadrao, TInfoTipo pTipo, const TVetorStr& pOpcoes);
  void RemoverPropriedade(std::string_view pIDPropriedade);
  void RemoverPropriedade(int pNumPropriedade);
  void TrocarPropriedadeValor(std::string_view pIDPropriedade, const TVetorStr& pValor);
  void TrocarPropriedadeValor(int pNumPropriedade, const TVetorStr& pValor);
  void AdicionarRegra(const TVetorStr& pRegra);

  bool ExistePropriedade(std::string_view pIDPropriedade) const;
  bool ExistePropriedade(int pNumPropriedade) const;
  int GetNumeroPropriedades() const;
  bool IsPropriedadeBoolean(std::string_view pIDPropriedade) const;
  int GetPropriedadeIndex(std::string_view pIDPropriedade, bool pRelatarErro) const;
  int GetPropriedadeIndexByTipo(TInfoTipo pTipo, bool pRelatarErro) const;

  std::string GetPropriedadeID(int nPropriedade) const;
  std::string GetPropriedadeDescricao(int nPropriedade) const;
  std::string GetPropriedadeDescricao(std::string_view pIDPropriedade) const;
  TVetorStr GetPropriedadeValorPadrao(int nPropriedade) const;
  TVetorStr GetPropriedadeValorPadrao(std::string_view pIDPropriedade) const;
  std::string GetPropriedadeValorPadraoItem(int nPropriedade, int nLinha) const;
  std::string GetPropriedadeValorPadraoItem(std::string_view pIDPropriedade, int nLinha) const;
  TInfoTipo GetPropriedadeTipo(int nPropriedade) const;
  TInfoTipo GetPropriedadeTipo(std::string_view pIDPropriedade) const;
  TVetorStr GetPropriedadeOpcoes(int nPropriedade) const;
  TVetorStr GetPropriedadeOpcoes(std::string_view pIDPropriedade) const;
  TVetorStr GetPropriedadeValor(int nPropriedade) const;
  TVetorStr GetPropriedadeValor(std::string_view pIDPropriedade) const;
  std::string GetPropriedadeValorItem(int nPropriedade, int nLinha) const;
  std::string GetPropriedadeValorItem(std::string_view pIDPropriedade, int nLinha) const;
  int GetPropriedadeInteiroItem(int nPropriedade, int nLinha) const;
  int GetPropriedadeInteiroItem(std::string_view pIDPropriedade, int nLinha) const;
  double GetPropriedadeNumeroItem(int nPropriedade, int nLinha) const;
  double GetPropriedadeNumeroItem(std::string_view pIDPropriedade, int nLinha) const;
  bool GetPropriedadeBinarioItem(int nPropriedade, int nLinha) const;
  bool GetPropriedadeBinarioItem(std::string_view pIDPropriedade, int nLinha) const;

  TVetorStr GetPropriedadeValorByTipo(TInfoTipo pTipo) const;
  std::string GetPropriedadeValorItemByTipo(TInfoTipo pTipo, int nLinha) const;
  int GetPropriedadeInteiroItemByTipo(TInfoTipo pTipo, int nLinha) const;
  double GetPropriedadeNumeroItemByTipo(TInfoTipo pTipo, int nLinha) const;

  // Values by position: property i takes the value of property i of pItem (empty when it has
  // none), or row i of pValores (rows missing read as empty).
  void SetPropriedadeValores(const TSetupItem& pItem);
  void SetPropriedadeValores(const TMatrizStr& pValores);
  void SetPropriedadeDescricao(int nPropriedade, std::string_view pDescricao);
  void SetPropriedadeDescricao(std::string_view pIDPropriedade, std::string_view pDescricao);
  void SetPropriedadeValor(int nPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValor(std::string_view pIDPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValorPadrao(int nPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValorPadrao(std::string_view pIDPropriedade, const TVetorStr& pValor);
  // Writes value line nLinha, growing the value with empty lines when it is shorter.
  void SetPropriedadeValorItem(int nPropriedade, std::string_view pValor, int nLinha);
  void SetPropriedadeValorItem(std::string_view pIDPropriedade, std::string_view pValor, int nLinha);

  void SetPropriedadeValorByTipo(TInfoTipo pTipo, const TVetorStr& pValor);
  void SetPropriedadeValorItemByTipo(TInfoTipo pTipo, std::string_view pValor, int nLinha);
  // Write only into a line that already exists.
  void SetPropriedadeInteiroItemByTipo(TInfoTipo pTipo, int pValor, int nLinha);
  void SetPropriedadeNumeroItemByTipo(TInfoTipo pTipo, double pValor, int nLinha);

  // Text forms (tpSetupTexto.cpp). Import reads from the line after index nLinha and returns the
  // number of lines consumed.
  int ImportFromVetorStr(const TVetorStr& pDados, int nLinha);
  TVetorStr ExportToVetorStr() const;
  TVetorStr ExportFormatadoToVetorStr() const;

  // The property with that index or ID, or nullptr (no warning).
  const TPropriedade* Procurar(int nPropriedade) const;
  const TPropriedade* Procurar(std::string_view pIDPropriedade) const;
  const TPropriedade* ProcurarTipo(TInfoTipo pTipo) const;
};
using TVetorSetupItem = TArray<TSetupItem>;

// One property of a tool as a row of its registration table: ID, description, kind, default
// value (one line) and, for a choice, its options (none: the option list of one empty line).
struct TPropriedadeFerramenta {
  TPropriedadeFerramenta(std::string pID, std::string pDescricao, TInfoTipo pTipo, std::string pPadrao,
                         TVetorStr pOpcoes = {})
      : ID(std::move(pID)), Descricao(std::move(pDescricao)), Tipo(pTipo), Padrao(std::move(pPadrao)),
        Opcoes(std::move(pOpcoes)) {}
  std::string ID;
  std::string Descricao;
  TInfoTipo Tipo;
  std::string Padrao;
  TVetorStr Opcoes;
};

struct TSetupGlobal {
  TVetorSetupItem Item;

  void AdicionarDados(const TSetupGlobal& pDados);
  void AdicionarItem(const TSetupItem& pItem);
  void AdicionarItem(std::string_view pID);
  void SubstituirItem(std::string_view pID, const TSetupItem& pItem);
  void SubstituirItem(int nItem, const TSetupItem& pItem);
  void AdicionarRegra(std::string_view pID, const TVetorStr& pRegra);
  void AdicionarRegra(int nItem, const TVetorStr& pRegra);
  void AdicionarPropriedade(std::string_view pID, std::string_view pIDPropriedade,
                            std::string_view pDescricao, const TVetorStr& pValorPadrao, TInfoTipo pTipo);
  void AdicionarPropriedade(std::string_view pID, std::string_view pIDPropriedade,
                            std::string_view pDescricao, const TVetorStr& pValorPadrao, TInfoTipo pTipo,
                            const TVetorStr& pOpcoes);
  void AdicionarPropriedade(int nItem, std::string_view pIDPropriedade, std::string_view pDescricao,
                            const TVetorStr& pValorPadrao, TInfoTipo pTipo);
  void AdicionarPropriedade(int nItem, std::string_view pIDPropriedade, std::string_view pDescricao,
                            const TVetorStr& pValorPadrao, TInfoTipo pTipo, const TVetorStr& pOpcoes);
  // Adds the rows' properties to the first item with ID pID, in the rows' order.
  void AdicionarPropriedades(std::string_view pID, const std::vector<TPropriedadeFerramenta>& pLinhas);
  void RemoverItems();
  void RemoverItem(int nItem);
  void RemoverItem(std::string_view pID, int nOcorrencia);

  int GetTotalItens() const;
  int GetTotalItensTipo(std::string_view pID) const;
  int GetTotalItensGrupo(std::string_view pID) const;
  int ProcurarItem(std::string_view pID, bool AlertarErro) const;
  int ProcurarItemOcorrencia(std::string_view pID, int nOcorrencia, bool AlertarErro) const;
  int ProcurarItemOcorrenciaGrupo(std::string_view pID, int nOcorrencia, bool AlertarErro) const;
  int GetNumItemTipo(std::string_view pID, int nOcorrencia) const;
  int GetNumItemGrupo(std::string_view pID, int nOcorrencia) const;
  int GetNumItemTipoNoGrupo(int nItemGrupo) const;

  std::string GetID(int nItem) const;
  TSetupItem GetItem(int nItem) const;
  TSetupItem GetItemTipo(std::string_view pID, int nOcorrencia) const;
  TSetupItem GetItemGrupo(std::string_view pID, int nOcorrencia) const;
  bool ExisteItem(int nItem) const;

  int GetNumeroPropriedades(std::string_view pID) const;
  int GetNumeroPropriedades(int nItem) const;
  bool ExistePropriedade(std::string_view pID, std::string_view pIDPropriedade) const;
  bool ExistePropriedade(std::string_view pID, int nPropriedade) const;
  bool ExistePropriedade(int nItem, std::string_view pIDPropriedade) const;
  bool ExistePropriedade(int nItem, int nPropriedade) const;
  int GetPropriedadeIndex(std::string_view pID, std::string_view pIDPropriedade) const;
  std::string GetPropriedadeID(std::string_view pID, int nPropriedade) const;
  std::string GetPropriedadeID(int nItem, int nPropriedade) const;
  bool IsPropriedadeBoolean(std::string_view pID, std::string_view pIDPropriedade) const;
  bool IsPropriedadeTrue(std::string_view pID, std::string_view pIDPropriedade) const;
  std::string GetPropriedadeDescricao(std::string_view pID, int nPropriedade) const;
  std::string GetPropriedadeDescricao(std::string_view pID, std::string_view pIDPropriedade) const;
  std::string GetPropriedadeDescricao(int nItem, std::string_view pIDPropriedade) const;
  TVetorStr GetPropriedadeValorPadrao(std::string_view pID, int nPropriedade) const;
  TVetorStr GetPropriedadeValorPadrao(std::string_view pID, std::string_view pIDPropriedade) const;
  std::string GetPropriedadeValorPadraoItem(std::string_view pID, int nPropriedade, int nLinha) const;
  std::string GetPropriedadeValorPadraoItem(std::string_view pID, std::string_view pIDPropriedade,
                                            int nLinha) const;
  TInfoTipo GetPropriedadeTipo(std::string_view pID, int nPropriedade) const;
  TInfoTipo GetPropriedadeTipo(std::string_view pID, std::string_view pIDPropriedade) const;
  TInfoTipo GetPropriedadeTipo(int nItem, int nPropriedade) const;
  TVetorStr GetPropriedadeOpcoes(std::string_view pID, int nPropriedade) const;
  TVetorStr GetPropriedadeOpcoes(std::string_view pID, std::string_view pIDPropriedade) const;
  TVetorStr GetPropriedadeValor(std::string_view pID, int nPropriedade) const;
  TVetorStr GetPropriedadeValor(std::string_view pID, std::string_view pIDPropriedade) const;
  TVetorStr GetPropriedadeValor(std::string_view pID, int nOcorrencia, int nPropriedade) const;
  TVetorStr GetPropriedadeValor(int nItem, int nPropriedade) const;
  TVetorStr GetPropriedadeValor(int nItem, std::string_view pIDPropriedade) const;

  std::string GetPropriedadeValorItem(std::string_view pID, int nPropriedade, int nLinha) const;
  std::string GetPropriedadeValorItem(std::string_view pID, std::string_view pIDPropriedade, int nLinha) const;
  std::string GetPropriedadeValorItem(std::string_view pID, int nOcorrencia, int nPropriedade, int nLinha) const;
  std::string GetPropriedadeValorItem(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,
                                      int nLinha) const;
  std::string GetPropriedadeValorItem(int nItem, int nPropriedade, int nLinha) const;
  std::string GetPropriedadeValorItem(int nItem, std::string_view pIDPropriedade, int nLinha) const;
  int GetPropriedadeInteiroItem(std::string_view pID, int nPropriedade, int nLinha) const;
  int GetPropriedadeInteiroItem(std::string_view pID, std::string_view pIDPropriedade, int nLinha) const;
  int GetPropriedadeInteiroItem(std::string_view pID, int nOcorrencia, int nPropriedade, int nLinha) const;
  int GetPropriedadeInteiroItem(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,
                                int nLinha) const;
  int GetPropriedadeInteiroItem(int nItem, int nPropriedade, int nLinha) const;
  int GetPropriedadeInteiroItem(int nItem, std::string_view pIDPropriedade, int nLinha) const;
  double GetPropriedadeNumeroItem(std::string_view pID, int nPropriedade, int nLinha) const;
  double GetPropriedadeNumeroItem(std::string_view pID, std::string_view pIDPropriedade, int nLinha) const;
  double GetPropriedadeNumeroItem(std::string_view pID, int nOcorrencia, int nPropriedade, int nLinha) const;
  double GetPropriedadeNumeroItem(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,
                                  int nLinha) const;
  double GetPropriedadeNumeroItem(int nItem, int nPropriedade, int nLinha) const;
  double GetPropriedadeNumeroItem(int nItem, std::string_view pIDPropriedade, int nLinha) const;
  bool GetPropriedadeBinarioItem(std::string_view pID, int nPropriedade, int nLinha) const;
  bool GetPropriedadeBinarioItem(std::string_view pID, std::string_view pIDPropriedade, int nLinha) const;
  bool GetPropriedadeBinarioItem(std::string_view pID, int nOcorrencia, int nPropriedade, int nLinha) const;
  bool GetPropriedadeBinarioItem(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,
                                 int nLinha) const;
  bool GetPropriedadeBinarioItem(int nItem, int nPropriedade, int nLinha) const;
  bool GetPropriedadeBinarioItem(int nItem, std::string_view pIDPropriedade, int nLinha) const;

  void SetPropriedadeValores(std::string_view pID, const TSetupItem& pItem);
  void SetPropriedadeValores(std::string_view pID, int nOcorrencia, const TSetupItem& pItem);
  void SetPropriedadeValores(int nItem, const TSetupItem& pItem);
  void SetPropriedadeValor(std::string_view pID, int nPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValor(std::string_view pID, std::string_view pIDPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValor(std::string_view pID, int nOcorrencia, int nPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValor(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,
                           const TVetorStr& pValor);
  void SetPropriedadeValor(int nItem, int nPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValor(int nItem, std::string_view pIDPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValorPadrao(std::string_view pID, int nPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValorPadrao(std::string_view pID, std::string_view pIDPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValorPadrao(std::string_view pID, int nOcorrencia, int nPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValorPadrao(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,
                                 const TVetorStr& pValor);
  void SetPropriedadeValorPadrao(int nItem, int nPropriedade, const TVetorStr& pValor);
  void SetPropriedadeValorPadrao(int nItem, std::string_view pIDPropriedade, const TVetorStr& pValor);
  // The store writes into an existing value line only.
  void SetPropriedadeValorItem(std::string_view pID, int nPropriedade, std::string_view pValor, int nLinha);
  void SetPropriedadeValorItem(std::string_view pID, std::string_view pIDPropriedade, std::string_view pValor,
                               int nLinha);
  void SetPropriedadeValorItem(std::string_view pID, int nOcorrencia, int nPropriedade, std::string_view pValor,
                               int nLinha);
  void SetPropriedadeValorItem(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,
                               std::string_view pValor, int nLinha);
  void SetPropriedadeValorItem(int nItem, int nPropriedade, std::string_view pValor, int nLinha);
  void SetPropriedadeValorItem(int nItem, std::string_view pIDPropriedade, std::string_view pValor, int nLinha);

  int GetNumeroOrdens(std::string_view pID) const;
  int GetOrdemNumeroParametros(std::string_view pID, int nConfiguracao) const;
  std::string GetOrdemParametro(std::string_view pID, int nConfiguracao, int nParametro) const;

  TVetorStr ExportToVetorStr() const;
  TVetorStr ExportFormatadoToVetorStr() const;
  void ImportFromVetorStr(const TVetorStr& pTexto, int nLinha);
};

// How many items the look-ups by ID, occurrence or group have looked at on this thread since it
// started: their work, which tests read to see it grow with a study's size and not its square.
std::uint64_t ItensExaminadosSetup();

// Deep copies: the destination shares no block with the origin.
void CopiarPropriedadeSetup(TPropriedade& pDestino, const TPropriedade& pOrigem);
void CopiarVetorPropriedadeSetup(TVetorPropriedade& pDestino, const TVetorPropriedade& pOrigem);
void CopiarRegra(TRegra& pDestino, const TRegra& pOrigem);
void CopiarSetupItem(TSetupItem& pDestino, const TSetupItem& pOrigem);
void CopiarVetorSetupItem(TVetorSetupItem& pDestino, const TVetorSetupItem& pOrigem);
void CopiarSetupGlobal(TSetupGlobal& pDestino, const TSetupGlobal& pOrigem);
void AdicionarPropriedadeSetup(TVetorPropriedade& v, const TPropriedade& pPropriedade);
void AdicionarSetupItem(TVetorSetupItem& v, const TSetupItem& pItem);

// Equality by content, for undo snapshots.
bool CompararPropriedade(const TPropriedade& a, const TPropriedade& b);
bool CompararRegra(const TRegra& a, const TRegra& b);
bool CompararSetupItem(const TSetupItem& a, const TSetupItem& b);
bool CompararSetupGlobal(const TSetupGlobal& a, const TSetupGlobal& b);

// The not-found warning: title "Propriedade não encontrada", text "Propriedade não encontrada: "
// followed by the key, a warning with an OK button.
void AlertarPropriedadeNaoEncontrada(std::string_view pChave);
// "itReal" for itReal, ...
std::string InfoTipoToTexto(TInfoTipo pTipo);
// The kind named (letter case ignored); itError for a text that names no kind.
TInfoTipo TextoToInfoTipo(std::string_view pTexto);
