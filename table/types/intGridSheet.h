/*
 * Declares the face that a table library shows to its clients: a class of virtual operations and
 * event members, and a loader that holds one such object. Work flows two ways. Clients call
 * through DllGridSheet into the operations, which name an item by position or by ID and a column
 * by number or by text ID; the table calls back through the events, whose handlers take notice,
 * answer with a result or draw. Both directions use the types of tpGridSheet.h, so client and
 * library have to be built from the same definitions.
 */
#pragma once
// The contract of the table plug-in GridSheet ("Objetos\GridSheet.dll"): how every other library
// gets a table. A client creates a TGridSheetDll on its window, which loads the library, creates
// the plug-in object and starts it; the client then sets up columns and settings through the
// virtual operations below, whose declaration order is the contract between the libraries (all
// abstract here), assigns the published events on the object and calls Preparar, which hands
// them to the table. Events assigned after Preparar wait for the next Preparar; before the
// first, only OnTravarInterface reaches the client (through a relay).
//
// Every operation does what the table's operation or property of the same name does (see
// table/GridSheet/control/clGridSheet.h): an index outside its array gives the neutral answer
// ("", -1, -1.0, false, empty), an unknown column ID the neutral answer after one box
// "Erro de Programação: <ID>". Arrays handed out are fresh: writing into them leaves the table.
// Slot numbers in the comments count TClasseBaseDLL's first operation as 1.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Types.h"
#include "table/types/tpGridSheet.h"

// A client's call is bound to a slot number when the client is compiled. Inserting, removing or
// reordering a virtual shifts the slots after it: with a new operation placed just before
// GetItemID, a client built earlier that asks for slot 82 would run the newcomer. Both sides must
// be rebuilt after such a change. The type aliases and the non-virtual helpers at the end take no
// slot.
class TintGridSheet : public TControleGeral {
  // The macro supplies the declaration of the ClassInfo that intGridSheet.cpp defines. No access
  // label follows it, so the access of the members below is whatever it leaves in effect.
  ORV_CLASSE(TintGridSheet)
  using TGridSheetTipo = tpGridSheet::TGridSheetTipo;
  using TAlinhamento = tpGridSheet::TAlinhamento;
  using TcolTipoLargura = tpGridSheet::TcolTipoLargura;
  using TFiltro = tpGridSheet::TFiltro;
  using TTabIndexador = tpGridSheet::TTabIndexador;
  using TArrayColuna = tpGridSheet::TArrayColuna;
  using TArrayItem = tpGridSheet::TArrayItem;
  using TColor = platform::TColor;
  using TCanvas = platform::TCanvas;
  using TRect = platform::TRect;

  // The kinds of the table's events of the same names (CopiarEventos copies by name and kind).
  using EOnValor = TEvento<void(double pValor)>;
  using EOnTexto = TEvento<void(const std::string& pTexto)>;
  using EOnAcao = TEvento<void()>;
  using EOnLogico = TEvento<void(bool pValor)>;
  using EOnItem = TEvento<void(int pnItem)>;
  using EOnCell = TEvento<void(int pnItem, int pnColuna)>;
  using EOnCanEditarItem = TEvento<bool(int pnItem, int pnColuna)>;
  using EOnColunaPlotOptionChange = TEvento<void(const std::string& pIDColuna, int pNewPlotOption)>;
  using EOnColuna = TEvento<void(int pnColuna)>;
  using EOnAutoFixErroItem = TEvento<void(int nItem, const std::string& pIDColuna)>;
  using EOnAutoFixErroColuna = TEvento<void(const std::string& pIDColuna)>;
  using EOnDesenharArea = TEvento<void(TCanvas* pTela, TRect R, TArrayItem pItens)>;
  using EOnDesenharColuna = TEvento<void(TCanvas* pTela, TRect R, const std::string& pIDColuna)>;
  using EOnDesenharLinha = TEvento<void(TCanvas* pTela, TRect R, TArrayItem pItens, int nItem)>;
  using EOnDesenharCell = TEvento<void(TCanvas* pTela, TRect R, TArrayItem pItens, int nItem, int nColuna)>;
  using EOnGetAlturaItem = TEvento<int(int pnItem)>;
  using EOnGetTexto =
      TEvento<std::string(const std::string& pValor, const std::string& pIDColuna, int pIDItem, int pPlotOpcaoAtual)>;
  using EOnGetCor = TEvento<TColor(int pnItem, const std::string& pIDColuna)>;
  using EOnGetHintText = TEvento<std::string(int pnItem, int pnColuna)>;
  using EOnFiltrarItemExterno = TEvento<bool(int pnItem, bool pStatusAtual)>;

  // ---- The 44 published events (names without the "f"), in declaration order.
  EOnLogico fOnTravarInterface;  // the table locked or unlocked (its filter window open)
  // A field becomes a published event only through its Publicar line in ClassInfo. With the field
  // alone a client could still assign a handler, but the copy by name would not find it.
  EOnValor fOnAtualizarProgresso;
  EOnTexto fOnAtualizarStatus;
  EOnAcao fOnAdicionarItem;
  EOnItem fOnDeletarItem;
  EOnItem fOnItemAdicionadoByUser;
  EOnItem fOnItemDeletadoByUser;
  // pnItem is a position, not an ID. A client that wants to remember the item should keep the ID
  // from GetItemID, as a position can mean another item after a sort or a removal.
  EOnItem fOnItemSelecionado;
  EOnItem fOnItemDesselecionado;
  // This kind has a result, so it is a question and not a notice: the table has to wait for the
  // handler's answer before it can go on.
  EOnCanEditarItem fOnCanEditarItem;
  EOnCell fOnCellEditado;
  EOnItem fOnItemEditado;
  EOnColunaPlotOptionChange fOnColunaPlotOptionChange;
  EOnColuna fOnColunaAutoPreenchida;
  // The item arrives as a number and the column as its text ID, unlike OnCellEditado, where both
  // are numbers. Code shared between the two has to convert with GetColunaIndex or GetColunaID.
  EOnAutoFixErroItem fOnAutoFixErroItem;
  EOnAutoFixErroColuna fOnAutoFixErroColuna;
  EOnAcao fOnDisabledMouseDown;  // a press while the table is not Ativado
  EOnAcao fOnOutsideMouseDown;
  EOnAcao fOnOutsideMouseUp;
  EOnCell fOnCellMouseDown;
  EOnCell fOnCellMouseMove;
  EOnCell fOnCellMouseUp;
  EOnCell fOnCellDblClick;
  // R and pItens are passed by value, so changing R in a handler moves nothing for the caller;
  // pTela is a bare pointer and hands over no ownership. Keeping pItens after the handler returns
  // can keep a second handle to the item block, and clRankearDados.h shows the cost: a list that
  // is not the only handle is sorted into deep copies.
  EOnDesenharArea fOnDesenharEspecial;
  EOnDesenharArea fOnDesenharBarraTitulo;
  EOnDesenharColuna fOnDesenharColuna;
  EOnDesenharArea fOnDesenharGrid;
  EOnDesenharLinha fOnDesenharItem;
  // OnDesenharCell and OnDesenharCellComplemento share one kind, as the events of kind
  // EOnDesenharLinha do among themselves. The compiler cannot notice a handler assigned to the
  // wrong one; only the name separates them.
  EOnDesenharCell fOnDesenharCell;
  EOnDesenharCell fOnDesenharCellComplemento;
  EOnDesenharLinha fOnDesenharMarcasErro;
  EOnDesenharLinha fOnDesenharMarcasCopy;
  EOnDesenharLinha fOnDesenharMarcasCopyColuna;
  EOnDesenharLinha fOnDesenharBarraSelecionado;
  EOnDesenharLinha fOnDesenharBarraNaoSelecionado;
  EOnDesenharArea fOnDesenharFinalizado;
  EOnGetAlturaItem fOnGetAlturaItem;
  // This kind identifies the item by ID (pIDItem), whereas the colour and hint events give a
  // position (pnItem). A handler that wants to call GetCell has to convert first with
  // GetItemNumero(pIDItem). The new text is the handler's result; pValor is const and stays as it
  // is.
  EOnGetTexto fOnGetPlotTexto;
  EOnGetTexto fOnGetRealTexto;
  EOnGetCor fOnGetCorTexto;
  EOnGetCor fOnGetCorMarcaErro;
  EOnGetHintText fOnGetHintText;
  // The handler receives the current status and returns a status, so one that has no opinion about
  // an item should return pStatusAtual and not a fixed value.
  EOnFiltrarItemExterno fOnFiltrarItemExterno;
  EOnAcao fOnAtivarFiltroExterno;

  using TControleGeral::Iniciar;
  // ---- The operations after TControleGeral's seventeen, in contract order.
  // Workbooks and record text.
  virtual void ExportarExcel(bool pFiltrados);                                             // 18
  // The data leaves through pVetorDados, a non-const reference, so the caller passes a variable of
  // its own. ImportarColunasExcel reads a TMatrizStr, so this vector is not in the form the import
  // takes; the items use TMatrizStr in both directions.
  virtual void ExportarColunasExcel(TVetorStr& pVetorDados, bool pFiltrados);              // 19
  virtual void ExportarItemsExcel(TMatrizStr& pMatrizDados, bool pFiltrados);              // 20
  virtual void ExportarDadosExcel(const std::string& pArquivo, bool pFiltrados);           // 21
  virtual TVetorStr ExportarDados();                                                       // 22
  virtual TVetorStr ExportarColunas();                                                     // 23
  virtual TVetorStr ExportarColunasByTipo(TGridSheetTipo pTipo);                           // 24
  virtual TVetorStr ExportarConteudoFormaTexto(char pCharColumnSeparator);                 // 25
  virtual void ImportarExcel();                                                            // 26
  virtual void ImportarColunasExcel(const TMatrizStr& pMatrizDados);                       // 27
  virtual void ImportarItemsExcel(const TMatrizStr& pMatrizDados);                         // 28
  virtual void ImportarDadosExcel(const std::string& pArquivo);                            // 29
  // False when the text was refused as damaged (see clGridSheetWithExport.h): the table is kept.
  virtual bool ImportarDados(const TVetorStr& pValor);                                     // 30
  virtual void ImportarColunas(const TVetorStr& pValor);                                   // 31
  virtual void ImportarColunasExtras(const TVetorStr& pValor);                             // 32
  // Items and columns.
  virtual void AtualizarItens(const TMatrizStr& pItem);                                    // 33
  virtual void AdicionarItens(const TMatrizStr& pItem);                                    // 34
  // No parameter has a default, so callers write all seven. pOcultavel and pFiltravel are
  // neighbours of the same type, and swapping them compiles without complaint.
  virtual void AdicionarColuna(const std::string& pIDColuna, const std::string& pTexto, TAlinhamento pAlinhamento,
                               bool pOcultavel, bool pFiltravel, TGridSheetTipo pTipo, int pPrecisao);  // 35
  // Appends every column of the array in one call (the table's AdicionarColunas).
  virtual void AdicionarColuna(const TArrayColuna& pColunas);                              // 36
  virtual void ConfirmarEdicaoCampo();                                                     // 37
  virtual void CancelarEdicaoCampo();                                                      // 38
  // The SetColuna operations find the column by its ID, so each call with an unknown ID brings up
  // the error box. Add the column first, or ask ExisteColuna, which answers without one.
  virtual void SetColunaEditavel(const std::string& pIDColuna, bool pEditavel);            // 39
  virtual void SetColunaVisivel(const std::string& pIDColuna, bool pVisivel);              // 40
  virtual void SetColunaLargura(const std::string& pIDColuna, int pLargura);               // 41
  virtual void SetColunaSecundaria(const std::string& pIDColuna, bool pSecundaria);        // 42
  virtual void SetColunaTipo(const std::string& pIDColuna, TGridSheetTipo pTipo);          // 43
  virtual void SetColunaAlinhamento(const std::string& pIDColuna, TAlinhamento pAlinhamento);  // 44
  virtual void SetColunaFiltravel(const std::string& pIDColuna, bool pValor);              // 45
  virtual void SetColunaTipoLargura(const std::string& pIDColuna, TcolTipoLargura pTipoLargura);  // 46
  virtual void SetColunaCorFundo(const std::string& pIDColuna, TColor pValor);             // 47
  virtual void AdicionarColunaOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes);          // 48
  virtual void AdicionarColunaPlotOpcoes(const std::string& pIDColuna, const TVetorStr& pPlotOpcoes);  // 49
  virtual void AtualizarColunaOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes);          // 50
  // Replaces the plot options only; the column's Opcoes stay.
  virtual void AtualizarColunaPlotOpcoes(const std::string& pIDColuna, const TVetorStr& pPlotOpcoes);  // 51
  // The vector is a copy: editing it changes nothing in the table. To change the options, edit the
  // copy and pass it to AtualizarColunaOpcoes.
  virtual TVetorStr GetColunaOpcoes(const std::string& pIDColuna);                         // 52
  virtual TVetorStr GetColunaPlotOpcoes(const std::string& pIDColuna);                     // 53
  virtual bool ExisteColuna(const std::string& pIDColuna);                                 // 54: no box
  virtual bool ExisteColunasSecundarias();                                                 // 55
  virtual bool ExisteErroNosDados();                                                       // 56
  // This checks a position, while ExisteItemID looks for an ID, and as both take an int the
  // compiler cannot tell a mix-up. In a table of three items with the IDs 10, 11 and 12, position
  // 2 exists but ID 2 does not.
  virtual bool ExisteItem(int pNumItem);                                                   // 57
  virtual bool ExisteItemID(int pIDItem);                                                  // 58
  virtual void LimparConteudo();                                                           // 59
  virtual void RemoverItens();                                                             // 60
  // Items after the removed one move up by one position. To remove several, go from the highest
  // position down: for 2 and 5, remove 5 first, since after removing 2 the old 5 would be at 4.
  virtual void RemoverItem(int nItem);                                                     // 61
  virtual void RemoverColunas();                                                           // 62
  // Sorting and filters.
  virtual void Indexar();                                                                  // 63
  // Pairs with GetIndexador: a client can read the sorting, sort in another way and pass the value
  // it read back in.
  virtual void Indexar(const TTabIndexador& pIndexador);                                   // 64
  // An argument true also lands here, because bool promotes to int: Indexar(true) means column 1
  // and says nothing about direction. The direction needs the form with two arguments.
  virtual void Indexar(int pColunaIndexadora);                                             // 65
  // Sorting moves the items, so a position read before the call has to be looked up again, for
  // instance with GetItemNumero and a kept ID.
  virtual void Indexar(int pColunaIndexadora, bool pCrescente);                            // 66
  virtual TTabIndexador GetIndexador();                                                    // 67
  // The column is a number here, not an ID. A caller that holds an ID asks GetColunaIndex first
  // and tests for -1 before passing the result on.
  virtual void AplicarFiltro(int pNumColuna, TFiltro pFiltro, const std::string& pCriterio);  // 68
  virtual void AtualizarFiltros();                                                         // 69
  // Look-ups and reading. Columns are numbered from the ID column when the table has one.
  virtual int ProcurarItemID(const std::string& pValor, int nColuna);                      // 70
  virtual int GetTamanhoDosItens();                                                        // 71
  virtual TVetorStr GetItensColuna(const std::string& pIDColuna);                          // 72
  virtual TVetorInt GetItensColunaInteiro(const std::string& pIDColuna);                   // 73
  virtual TVetor GetItensColunaNumero(const std::string& pIDColuna);                       // 74
  virtual TVetorBool GetItensColunaBoolean(const std::string& pIDColuna);                  // 75
  virtual TMatrizStr GetItens();                                                           // 76
  virtual TMatrizStr GetItensWithID();                                                     // 77
  virtual TVetorStr GetItem(int nItem);                                                    // 78
  virtual TVetorStr GetItemWithID(int nItem);                                              // 79
  virtual TVetorStr GetItemByID(int pIDItem);                                              // 80
  virtual TVetorStr GetItemByIDWithID(int pIDItem);                                        // 81
  // GetItemID and GetItemNumero undo each other: one goes from position to ID, the other from ID
  // to position. Test for -1 before using either result.
  virtual int GetItemID(int nItem);                                                        // 82
  virtual int GetItemNumero(int pIDItem);                                                  // 83
  virtual int GetFirstItemIndexInColuna(const std::string& pIDColuna, const std::string& pValor);  // 84
  virtual int GetFirstItemIndexInColunaInteiro(const std::string& pIDColuna, int pValor);          // 85
  virtual int GetFirstItemIndexInColunaNumero(const std::string& pIDColuna, double pValor);        // 86
  virtual int GetFirstItemIndexInColunaBoolean(const std::string& pIDColuna, bool pValor);         // 87
  // As the numbering takes in the ID column, a column's number is one higher in a table that has
  // it than in one without. Read the number again after setColunaID or after adding or removing
  // columns; the text ID does not depend on this.
  virtual int GetColunaIndex(const std::string& pIDColuna);                                // 88
  virtual int GetColunaIndexByDescricao(const std::string& pDescricao);                    // 89
  virtual std::string GetColunaID(int pnCol);                                              // 90
  virtual int GetColunaLeft(const std::string& pIDColuna);                                 // 91
  virtual int GetColunaWidth(const std::string& pIDColuna);                                // 92
  virtual std::string GetCell(int nItem, const std::string& pIDColuna);                    // 93
  // A bad index gives -1, which a cell can hold as well. Where the difference matters, ask
  // ExisteItem and ExisteColuna first. The same goes for -1.0 from GetCellNumero and false from
  // GetCellBoolean.
  virtual int GetCellInteiro(int nItem, const std::string& pIDColuna);                     // 94
  virtual double GetCellNumero(int nItem, const std::string& pIDColuna);                   // 95
  virtual bool GetCellBoolean(int nItem, const std::string& pIDColuna);                    // 96
  virtual std::string GetCell(int nItem, int nColuna);                                     // 97
  virtual int GetCellInteiro(int nItem, int nColuna);                                      // 98
  virtual double GetCellNumero(int nItem, int nColuna);                                    // 99
  virtual bool GetCellBoolean(int nItem, int nColuna);                                     // 100
  virtual std::string GetCellAtual(const std::string& pIDColuna);                          // 101
  virtual int GetCellAtualInteiro(const std::string& pIDColuna);                           // 102
  virtual double GetCellAtualNumero(const std::string& pIDColuna);                         // 103
  virtual bool GetCellAtualBoolean(const std::string& pIDColuna);                          // 104
  // Rectangles in the table's client coordinates.
  virtual TRect GetCellScreenRect(int nItem, int nCol);                                    // 105
  // Despite the word Screen in the name, the values have to be converted from the table's client
  // area before they are compared with a true screen position.
  virtual TRect GetItemScreenRect(int nItem);                                              // 106
  virtual TRect GetColunaScreenRect(int nCol);                                             // 107
  virtual TRect GetScreenRect();                                                           // 108
  // Writing cells.
  virtual void SetCellsInColuna(const std::string& pIDColuna, const std::string& pValor);  // 109
  virtual void SetCellsInColuna(int nCol, const std::string& pValor);                      // 110
  virtual void SetCell(int nItem, const std::string& pIDColuna, const std::string& pValor);  // 111
  // The type of the argument picks the form: 5 comes here, 5.0 goes to the double form and true to
  // the Boolean one. A long matches none of them exactly and makes the call ambiguous, so it needs
  // a cast.
  virtual void SetCell(int nItem, const std::string& pIDColuna, int pValor);               // 112
  virtual void SetCell(int nItem, const std::string& pIDColuna, double pValor);            // 113
  virtual void SetCell(int nItem, const std::string& pIDColuna, bool pValor);              // 114
  virtual void SetCell(int nItem, int nCol, const std::string& pValor);                    // 115
  virtual void SetCell(int nItem, int nCol, int pValor);                                   // 116
  virtual void SetCell(int nItem, int nCol, double pValor);                                // 117
  virtual void SetCell(int nItem, int nCol, bool pValor);                                  // 118
  // The first argument is an ID, where SetCell takes a position; both are int, so an exchange
  // compiles and can write into another item. With item ID 7 at position 2, 7 belongs here and 2
  // in SetCell.
  virtual void SetCellByID(int pIDItem, const std::string& pIDColuna, const std::string& pValor);  // 119
  virtual void SetCellByID(int pIDItem, const std::string& pIDColuna, int pValor);         // 120
  virtual void SetCellByID(int pIDItem, const std::string& pIDColuna, double pValor);      // 121
  virtual void SetCellByID(int pIDItem, const std::string& pIDColuna, bool pValor);        // 122
  virtual void SetCellErro(int nItem, int nCol, bool pValor);                              // 123
  virtual void SetCellErro(int nItem, const std::string& pIDColuna, bool pValor);          // 124
  virtual void SetCellErroByID(int pIDItem, const std::string& pIDColuna, bool pValor);    // 125
  virtual void DesselecionarAllItens();                                                    // 126
  // Settings: "set" writes the table property of the rest of the name.
  virtual void setDelayUpdateTela(int pValor);                                             // 127
  virtual void setShowHint(bool pValor);                                                   // 128
  virtual void setBuffered(bool pValor);                                                   // 129
  // Three pairs of height settings follow one pattern, a bool for Auto and a number for Padrao:
  // for the lines in general, for line zero and for line one.
  virtual void setAlturaLinhaAuto(bool pValor);                                            // 130
  virtual void setAlturaLinhaPadrao(int pValor);                                           // 131
  virtual void setAlturaLinhaZeroAuto(bool pValor);                                        // 132
  virtual void setAlturaLinhaZeroPadrao(int pValor);                                       // 133
  virtual void setAlturaLinhaUmAuto(bool pValor);                                          // 134
  virtual void setAlturaLinhaUmPadrao(int pValor);                                         // 135
  // Takes a position. getSelecionado can answer -1, so a client that saves the selection and
  // restores it later should treat -1 as a case of its own, for example with
  // DesselecionarAllItens.
  virtual void setSelecionado(int pValor);                                                 // 136
  virtual void setPermiteQuickEditBoolean(bool pValor);                                    // 137
  // Of the setPermite group, only Adicionar, Remover and FiltroExterno have a getter in this
  // contract. For the others, a client that needs the value later has to remember what it set.
  virtual void setPermiteAdicionar(bool pValor);                                           // 138
  virtual void setPermiteRemover(bool pValor);                                             // 139
  virtual void setPermiteCopiarItem(bool pValor);                                          // 140
  virtual void setPermiteColarItem(bool pValor);                                           // 141
  virtual void setPermiteFiltroExterno(bool pValor);                                       // 142
  virtual void setPermiteSelecao(bool pValor);                                             // 143
  virtual void setPermiteFiltro(bool pValor);                                              // 144
  virtual void setPermiteOcultar(bool pValor);                                             // 145
  virtual void setPermitePreecherColuna(bool pValor);                                      // 146
  virtual void setPermiteRankear(bool pValor);                                             // 147
  virtual void setPermiteRedimensionarColunas(bool pValor);                                // 148
  virtual void setPermiteCopiarColuna(bool pValor);                                        // 149
  virtual void setPermiteColarColuna(bool pValor);                                         // 150
  virtual void setExibirLinhasVerticais(bool pValor);                                      // 151
  virtual void setExibirLinhasHorizontais(bool pValor);                                    // 152
  virtual void setExibirSecundarias(bool pValor);                                          // 153
  virtual void setExibirLinhaZero(bool pValor);                                            // 154
  virtual void setExibirLinhaUm(bool pValor);                                              // 155
  // The table's Ativado (TControleGeral's setAtivado, hidden here, reaches the scroll panel).
  virtual void setAtivado(bool pValor);                                                    // 156
  virtual void setEditavel(bool pValor);                                                   // 157
  virtual void setDesselecionavel(bool pValor);                                            // 158
  virtual void setColunaID(bool pValor);                                                   // 159
  virtual void setExisteAutoFixErros(bool pValor);                                         // 160
  virtual void setAutoAjustarUltimaColuna(bool pValor);                                    // 161
  virtual void setAutoSelecionarItemInserido(bool pValor);                                 // 162
  virtual void setAutoScrollItemInserido(bool pValor);                                     // 163
  virtual void setAutoSelecionarItemRemovido(bool pValor);                                 // 164
  virtual void setAutoRenumerarID(bool pValor);                                            // 165
  virtual void setCorLinhaZero(TColor pValor);                                             // 166
  virtual void setCorLinhaUm(TColor pValor);                                               // 167
  virtual void setCorItemSelecionado(TColor pValor);                                       // 168
  // The default item is a vector of texts, so values for number and Boolean columns are given as
  // text too.
  virtual void setItemDefault(const TVetorStr& pValor);                                    // 169
  virtual bool getPermiteAdicionar();                                                      // 170
  virtual bool getPermiteRemover();                                                        // 171
  virtual bool getPermiteFiltroExterno();                                                  // 172
  virtual int getTotalItens();                                                             // 173
  virtual int getTotalItensNaoOcultos();                                                   // 174
  virtual int getSelecionado();                                                            // 175: -1 when none
  virtual bool getExibirSecundarias();                                                     // 176
  // The selected item: its ID first when the table has the ID column, then its cells.
  virtual TVetorStr getItemSelecionado();                                                  // 177
  virtual int getLarguraColunasVisiveis();                                                 // 178
  virtual bool getEditandoCampo();                                                         // 179

  // A text literal would otherwise choose the Boolean slot (a pointer converts to bool before it
  // becomes a string): these send it to the text slot. Not part of the slot order.
  void SetCell(int nItem, const std::string& pIDColuna, const char* pValor) {
    // The explicit std::string selects the virtual text form. Passing pValor on unchanged would
    // choose this same function again and recurse without end. pValor must point to a
    // zero-terminated text, because the string is built by reading up to that zero.
    SetCell(nItem, pIDColuna, std::string(pValor));
  }
  // The same detour for a column given by number: SetCell(2, 1, "0") writes the text "0". Through
  // the Boolean form it would have been true, since a non-null pointer converts to true whatever
  // the text says.
  void SetCell(int nItem, int nCol, const char* pValor) { SetCell(nItem, nCol, std::string(pValor)); }
  void SetCellByID(int pIDItem, const std::string& pIDColuna, const char* pValor) {
    // The helpers are found through a TintGridSheet pointer such as DllGridSheet. A derived class
    // that declares any SetCellByID hides them for calls through its own type, where a literal
    // could turn into a bool again.
    SetCellByID(pIDItem, pIDColuna, std::string(pValor));
  }
};

// What the library's Dllfunc returns: the class of a TintGridSheet.
using TDLLGridSheetClass = TClass;

// Where clients find the table, relative to the program folder.
inline constexpr const char* kArquivoGridSheet = "Objetos\\GridSheet.dll";

// The loader (TControleDll): loads the library, creates the table object and starts it in pParente
// at that rectangle; the destructor finalises and frees the object, then the library. A library
// that cannot be loaded is reported once and raises EDllLoadError.
class TGridSheetDll : public TControleDll {
  ORV_CLASSE(TGridSheetDll)
  TGridSheetDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  // The constructor sets this to the object that the base class manages, so clients use the
  // pointer but must not delete it. It is good only while this loader lives: afterwards the object
  // is gone, and so is the library code behind its virtual table. Copies of the pointer have to be
  // dropped before that.
  TintGridSheet* DllGridSheet = nullptr;
};
