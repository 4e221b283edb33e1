/*
 * Publishes the class data of the table contract and gives each operation it adds to its base a
 * body that ends in Abstrata, so the contract links while the real work sits in a class that
 * overrides it. A client's path starts at the TGridSheetDll constructor: it hands the contract's
 * class to CarregarControleGeral, keeps the object it gets back, and then calls virtual operations
 * on it. A call that meets an override does not touch the bodies here; one without an override
 * lands in Abstrata together with the operation's name. The events travel separately, found by the
 * names registered in ClassInfo.
 */
#include "table/types/intGridSheet.h"

#include "framework/RttiRegistro.h"

// The static local is built on the first call, and C++ guarantees that this happens once even when
// several threads arrive together. Later calls skip the chain and return the same address, which
// stays valid until statics are destroyed at shutdown. No table object is needed, so the loader
// can ask for the class before one exists.
TClass TintGridSheet::ClassInfo() {
  using C = TintGridSheet;
  // Each Publicar pairs a text name with a pointer to the member that holds the event. The
  // compiler checks the member but not the text, and events are matched by the text, so a misspelt
  // name still builds. The 44 entries follow the order of the fields in the header; a new event
  // needs a field there, a line here and an event of the same name and kind in the table. Montar
  // yields the value kept in info, so it stays last.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintGridSheet")
                                     .Publicar("OnTravarInterface", &C::fOnTravarInterface)
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Publicar("OnAdicionarItem", &C::fOnAdicionarItem)
                                     .Publicar("OnDeletarItem", &C::fOnDeletarItem)
                                     .Publicar("OnItemAdicionadoByUser", &C::fOnItemAdicionadoByUser)
                                     .Publicar("OnItemDeletadoByUser", &C::fOnItemDeletadoByUser)
                                     .Publicar("OnItemSelecionado", &C::fOnItemSelecionado)
                                     .Publicar("OnItemDesselecionado", &C::fOnItemDesselecionado)
                                     .Publicar("OnCanEditarItem", &C::fOnCanEditarItem)
                                     .Publicar("OnCellEditado", &C::fOnCellEditado)
                                     .Publicar("OnItemEditado", &C::fOnItemEditado)
                                     .Publicar("OnColunaPlotOptionChange", &C::fOnColunaPlotOptionChange)
                                     .Publicar("OnColunaAutoPreenchida", &C::fOnColunaAutoPreenchida)
                                     .Publicar("OnAutoFixErroItem", &C::fOnAutoFixErroItem)
                                     .Publicar("OnAutoFixErroColuna", &C::fOnAutoFixErroColuna)
                                     .Publicar("OnDisabledMouseDown", &C::fOnDisabledMouseDown)
                                     .Publicar("OnOutsideMouseDown", &C::fOnOutsideMouseDown)
                                     .Publicar("OnOutsideMouseUp", &C::fOnOutsideMouseUp)
                                     .Publicar("OnCellMouseDown", &C::fOnCellMouseDown)
                                     .Publicar("OnCellMouseMove", &C::fOnCellMouseMove)
                                     .Publicar("OnCellMouseUp", &C::fOnCellMouseUp)
                                     .Publicar("OnCellDblClick", &C::fOnCellDblClick)
                                     .Publicar("OnDesenharEspecial", &C::fOnDesenharEspecial)
                                     .Publicar("OnDesenharBarraTitulo", &C::fOnDesenharBarraTitulo)
                                     .Publicar("OnDesenharColuna", &C::fOnDesenharColuna)
                                     .Publicar("OnDesenharGrid", &C::fOnDesenharGrid)
                                     .Publicar("OnDesenharItem", &C::fOnDesenharItem)
                                     .Publicar("OnDesenharCell", &C::fOnDesenharCell)
                                     .Publicar("OnDesenharCellComplemento", &C::fOnDesenharCellComplemento)
                                     .Publicar("OnDesenharMarcasErro", &C::fOnDesenharMarcasErro)
                                     .Publicar("OnDesenharMarcasCopy", &C::fOnDesenharMarcasCopy)
                                     .Publicar("OnDesenharMarcasCopyColuna", &C::fOnDesenharMarcasCopyColuna)
                                     .Publicar("OnDesenharBarraSelecionado", &C::fOnDesenharBarraSelecionado)
                                     .Publicar("OnDesenharBarraNaoSelecionado", &C::fOnDesenharBarraNaoSelecionado)
                                     .Publicar("OnDesenharFinalizado", &C::fOnDesenharFinalizado)
                                     .Publicar("OnGetAlturaItem", &C::fOnGetAlturaItem)
                                     .Publicar("OnGetPlotTexto", &C::fOnGetPlotTexto)
                                     .Publicar("OnGetRealTexto", &C::fOnGetRealTexto)
                                     .Publicar("OnGetCorTexto", &C::fOnGetCorTexto)
                                     .Publicar("OnGetCorMarcaErro", &C::fOnGetCorMarcaErro)
                                     .Publicar("OnGetHintText", &C::fOnGetHintText)
                                     .Publicar("OnFiltrarItemExterno", &C::fOnFiltrarItemExterno)
                                     .Publicar("OnAtivarFiltroExterno", &C::fOnAtivarFiltroExterno)
                                     .Montar();
  return &info;
}

// None of these operations is pure virtual, so the compiler does not demand an override: an
// implementer that misses one, or writes it with a different parameter list, still builds and is
// found out when the call arrives here. The keyword override on the implementer's side catches the
// second case at compile time. The stubs stand in contract order, so the nth has slot 17 + n,
// which makes this first one 18.
void TintGridSheet::ExportarExcel(bool) { Abstrata(*this, "ExportarExcel"); }
void TintGridSheet::ExportarColunasExcel(TVetorStr&, bool) { Abstrata(*this, "ExportarColunasExcel"); }
void TintGridSheet::ExportarItemsExcel(TMatrizStr&, bool) { Abstrata(*this, "ExportarItemsExcel"); }
void TintGridSheet::ExportarDadosExcel(const std::string&, bool) { Abstrata(*this, "ExportarDadosExcel"); }
// No return statement follows the call, here or in the other stubs with a result. That is valid
// only while Abstrata does not return to its caller: otherwise control would run off the end of a
// value-returning function, which is undefined behaviour in C++. Whoever changes Abstrata must
// keep it leaving by an exception or by ending the program.
TVetorStr TintGridSheet::ExportarDados() { Abstrata(*this, "ExportarDados"); }
TVetorStr TintGridSheet::ExportarColunas() { Abstrata(*this, "ExportarColunas"); }
TVetorStr TintGridSheet::ExportarColunasByTipo(TGridSheetTipo) { Abstrata(*this, "ExportarColunasByTipo"); }
TVetorStr TintGridSheet::ExportarConteudoFormaTexto(char) { Abstrata(*this, "ExportarConteudoFormaTexto"); }
void TintGridSheet::ImportarExcel() { Abstrata(*this, "ImportarExcel"); }
void TintGridSheet::ImportarColunasExcel(const TMatrizStr&) { Abstrata(*this, "ImportarColunasExcel"); }
void TintGridSheet::ImportarItemsExcel(const TMatrizStr&) { Abstrata(*this, "ImportarItemsExcel"); }
void TintGridSheet::ImportarDadosExcel(const std::string&) { Abstrata(*this, "ImportarDadosExcel"); }
// False has a meaning of its own in this operation, a refused text with the table kept, so a
// missing override must not pass for false. Going through Abstrata keeps the two cases apart.
bool TintGridSheet::ImportarDados(const TVetorStr&) { Abstrata(*this, "ImportarDados"); }
void TintGridSheet::ImportarColunas(const TVetorStr&) { Abstrata(*this, "ImportarColunas"); }
void TintGridSheet::ImportarColunasExtras(const TVetorStr&) { Abstrata(*this, "ImportarColunasExtras"); }
void TintGridSheet::AtualizarItens(const TMatrizStr&) { Abstrata(*this, "AtualizarItens"); }
void TintGridSheet::AdicionarItens(const TMatrizStr&) { Abstrata(*this, "AdicionarItens"); }
// Both AdicionarColuna forms pass the same text to Abstrata, so the name alone does not say which
// overload was reached. The same holds for Indexar, GetCell, SetCell and the other overloaded
// names below.
void TintGridSheet::AdicionarColuna(const std::string&, const std::string&, TAlinhamento, bool, bool, TGridSheetTipo, int) { Abstrata(*this, "AdicionarColuna"); }
void TintGridSheet::AdicionarColuna(const TArrayColuna&) { Abstrata(*this, "AdicionarColuna"); }
void TintGridSheet::ConfirmarEdicaoCampo() { Abstrata(*this, "ConfirmarEdicaoCampo"); }
void TintGridSheet::CancelarEdicaoCampo() { Abstrata(*this, "CancelarEdicaoCampo"); }
// The parameters stay unnamed because the bodies do not use them. The header holds their names,
// and an override must repeat the types exactly, down to const and reference.
void TintGridSheet::SetColunaEditavel(const std::string&, bool) { Abstrata(*this, "SetColunaEditavel"); }
void TintGridSheet::SetColunaVisivel(const std::string&, bool) { Abstrata(*this, "SetColunaVisivel"); }
void TintGridSheet::SetColunaLargura(const std::string&, int) { Abstrata(*this, "SetColunaLargura"); }
void TintGridSheet::SetColunaSecundaria(const std::string&, bool) { Abstrata(*this, "SetColunaSecundaria"); }
void TintGridSheet::SetColunaTipo(const std::string&, TGridSheetTipo) { Abstrata(*this, "SetColunaTipo"); }
void TintGridSheet::SetColunaAlinhamento(const std::string&, TAlinhamento) { Abstrata(*this, "SetColunaAlinhamento"); }
void TintGridSheet::SetColunaFiltravel(const std::string&, bool) { Abstrata(*this, "SetColunaFiltravel"); }
void TintGridSheet::SetColunaTipoLargura(const std::string&, TcolTipoLargura) { Abstrata(*this, "SetColunaTipoLargura"); }
void TintGridSheet::SetColunaCorFundo(const std::string&, TColor) { Abstrata(*this, "SetColunaCorFundo"); }
void TintGridSheet::AdicionarColunaOpcoes(const std::string&, const TVetorStr&) { Abstrata(*this, "AdicionarColunaOpcoes"); }
void TintGridSheet::AdicionarColunaPlotOpcoes(const std::string&, const TVetorStr&) { Abstrata(*this, "AdicionarColunaPlotOpcoes"); }
void TintGridSheet::AtualizarColunaOpcoes(const std::string&, const TVetorStr&) { Abstrata(*this, "AtualizarColunaOpcoes"); }
void TintGridSheet::AtualizarColunaPlotOpcoes(const std::string&, const TVetorStr&) { Abstrata(*this, "AtualizarColunaPlotOpcoes"); }
TVetorStr TintGridSheet::GetColunaOpcoes(const std::string&) { Abstrata(*this, "GetColunaOpcoes"); }
TVetorStr TintGridSheet::GetColunaPlotOpcoes(const std::string&) { Abstrata(*this, "GetColunaPlotOpcoes"); }
bool TintGridSheet::ExisteColuna(const std::string&) { Abstrata(*this, "ExisteColuna"); }
bool TintGridSheet::ExisteColunasSecundarias() { Abstrata(*this, "ExisteColunasSecundarias"); }
bool TintGridSheet::ExisteErroNosDados() { Abstrata(*this, "ExisteErroNosDados"); }
bool TintGridSheet::ExisteItem(int) { Abstrata(*this, "ExisteItem"); }
bool TintGridSheet::ExisteItemID(int) { Abstrata(*this, "ExisteItemID"); }
void TintGridSheet::LimparConteudo() { Abstrata(*this, "LimparConteudo"); }
void TintGridSheet::RemoverItens() { Abstrata(*this, "RemoverItens"); }
void TintGridSheet::RemoverItem(int) { Abstrata(*this, "RemoverItem"); }
void TintGridSheet::RemoverColunas() { Abstrata(*this, "RemoverColunas"); }
// The four Indexar forms are separate slots, 63 to 66, and these bodies do not forward to one
// another, so an implementer overrides each form it wants to serve. Overriding just one hides the
// other three by name in the derived class; calls made through that type then need a using
// declaration.
void TintGridSheet::Indexar() { Abstrata(*this, "Indexar"); }
void TintGridSheet::Indexar(const TTabIndexador&) { Abstrata(*this, "Indexar"); }
void TintGridSheet::Indexar(int) { Abstrata(*this, "Indexar"); }
void TintGridSheet::Indexar(int, bool) { Abstrata(*this, "Indexar"); }
// A nested type needs its TintGridSheet:: prefix in the result, because the compiler reads the
// result before it knows that the function belongs to the class. Parameter types come after the
// qualified name and can be written short, as TFiltro is in AplicarFiltro.
TintGridSheet::TTabIndexador TintGridSheet::GetIndexador() { Abstrata(*this, "GetIndexador"); }
void TintGridSheet::AplicarFiltro(int, TFiltro, const std::string&) { Abstrata(*this, "AplicarFiltro"); }
void TintGridSheet::AtualizarFiltros() { Abstrata(*this, "AtualizarFiltros"); }
// -1 is a regular neutral answer of the contract. The stub does not return it, so a caller cannot
// take an operation that nobody implemented for an item that was not found.
int TintGridSheet::ProcurarItemID(const std::string&, int) { Abstrata(*this, "ProcurarItemID"); }
int TintGridSheet::GetTamanhoDosItens() { Abstrata(*this, "GetTamanhoDosItens"); }
TVetorStr TintGridSheet::GetItensColuna(const std::string&) { Abstrata(*this, "GetItensColuna"); }
TVetorInt TintGridSheet::GetItensColunaInteiro(const std::string&) { Abstrata(*this, "GetItensColunaInteiro"); }
TVetor TintGridSheet::GetItensColunaNumero(const std::string&) { Abstrata(*this, "GetItensColunaNumero"); }
TVetorBool TintGridSheet::GetItensColunaBoolean(const std::string&) { Abstrata(*this, "GetItensColunaBoolean"); }
TMatrizStr TintGridSheet::GetItens() { Abstrata(*this, "GetItens"); }
TMatrizStr TintGridSheet::GetItensWithID() { Abstrata(*this, "GetItensWithID"); }
TVetorStr TintGridSheet::GetItem(int) { Abstrata(*this, "GetItem"); }
TVetorStr TintGridSheet::GetItemWithID(int) { Abstrata(*this, "GetItemWithID"); }
TVetorStr TintGridSheet::GetItemByID(int) { Abstrata(*this, "GetItemByID"); }
TVetorStr TintGridSheet::GetItemByIDWithID(int) { Abstrata(*this, "GetItemByIDWithID"); }
int TintGridSheet::GetItemID(int) { Abstrata(*this, "GetItemID"); }
int TintGridSheet::GetItemNumero(int) { Abstrata(*this, "GetItemNumero"); }
int TintGridSheet::GetFirstItemIndexInColuna(const std::string&, const std::string&) { Abstrata(*this, "GetFirstItemIndexInColuna"); }
int TintGridSheet::GetFirstItemIndexInColunaInteiro(const std::string&, int) { Abstrata(*this, "GetFirstItemIndexInColunaInteiro"); }
int TintGridSheet::GetFirstItemIndexInColunaNumero(const std::string&, double) { Abstrata(*this, "GetFirstItemIndexInColunaNumero"); }
int TintGridSheet::GetFirstItemIndexInColunaBoolean(const std::string&, bool) { Abstrata(*this, "GetFirstItemIndexInColunaBoolean"); }
int TintGridSheet::GetColunaIndex(const std::string&) { Abstrata(*this, "GetColunaIndex"); }
int TintGridSheet::GetColunaIndexByDescricao(const std::string&) { Abstrata(*this, "GetColunaIndexByDescricao"); }
std::string TintGridSheet::GetColunaID(int) { Abstrata(*this, "GetColunaID"); }
int TintGridSheet::GetColunaLeft(const std::string&) { Abstrata(*this, "GetColunaLeft"); }
int TintGridSheet::GetColunaWidth(const std::string&) { Abstrata(*this, "GetColunaWidth"); }
// C++ cannot overload on the result type alone, so reading a cell as text, int, double or bool
// takes four names, while writing manages with the single name SetCell. Each reading name has a
// form by column ID, slots 93 to 96, and an independent one by column number, slots 97 to 100.
std::string TintGridSheet::GetCell(int, const std::string&) { Abstrata(*this, "GetCell"); }
int TintGridSheet::GetCellInteiro(int, const std::string&) { Abstrata(*this, "GetCellInteiro"); }
double TintGridSheet::GetCellNumero(int, const std::string&) { Abstrata(*this, "GetCellNumero"); }
bool TintGridSheet::GetCellBoolean(int, const std::string&) { Abstrata(*this, "GetCellBoolean"); }
std::string TintGridSheet::GetCell(int, int) { Abstrata(*this, "GetCell"); }
int TintGridSheet::GetCellInteiro(int, int) { Abstrata(*this, "GetCellInteiro"); }
double TintGridSheet::GetCellNumero(int, int) { Abstrata(*this, "GetCellNumero"); }
bool TintGridSheet::GetCellBoolean(int, int) { Abstrata(*this, "GetCellBoolean"); }
std::string TintGridSheet::GetCellAtual(const std::string&) { Abstrata(*this, "GetCellAtual"); }
int TintGridSheet::GetCellAtualInteiro(const std::string&) { Abstrata(*this, "GetCellAtualInteiro"); }
double TintGridSheet::GetCellAtualNumero(const std::string&) { Abstrata(*this, "GetCellAtualNumero"); }
bool TintGridSheet::GetCellAtualBoolean(const std::string&) { Abstrata(*this, "GetCellAtualBoolean"); }
// Rectangles come back by value, so what the caller holds is a snapshot that does not follow later
// scrolling or resizing.
TintGridSheet::TRect TintGridSheet::GetCellScreenRect(int, int) { Abstrata(*this, "GetCellScreenRect"); }
TintGridSheet::TRect TintGridSheet::GetItemScreenRect(int) { Abstrata(*this, "GetItemScreenRect"); }
TintGridSheet::TRect TintGridSheet::GetColunaScreenRect(int) { Abstrata(*this, "GetColunaScreenRect"); }
TintGridSheet::TRect TintGridSheet::GetScreenRect() { Abstrata(*this, "GetScreenRect"); }
void TintGridSheet::SetCellsInColuna(const std::string&, const std::string&) { Abstrata(*this, "SetCellsInColuna"); }
void TintGridSheet::SetCellsInColuna(int, const std::string&) { Abstrata(*this, "SetCellsInColuna"); }
// Eight SetCell slots start here, 111 to 118: four value types for a column ID, then the same four
// for a column number. The const char* forms in the header have no stub, because they are inline
// and go on to a std::string slot. SetCell(2, "X", "abc") without an override therefore ends in
// this first body.
void TintGridSheet::SetCell(int, const std::string&, const std::string&) { Abstrata(*this, "SetCell"); }
void TintGridSheet::SetCell(int, const std::string&, int) { Abstrata(*this, "SetCell"); }
void TintGridSheet::SetCell(int, const std::string&, double) { Abstrata(*this, "SetCell"); }
void TintGridSheet::SetCell(int, const std::string&, bool) { Abstrata(*this, "SetCell"); }
void TintGridSheet::SetCell(int, int, const std::string&) { Abstrata(*this, "SetCell"); }
void TintGridSheet::SetCell(int, int, int) { Abstrata(*this, "SetCell"); }
void TintGridSheet::SetCell(int, int, double) { Abstrata(*this, "SetCell"); }
void TintGridSheet::SetCell(int, int, bool) { Abstrata(*this, "SetCell"); }
void TintGridSheet::SetCellByID(int, const std::string&, const std::string&) { Abstrata(*this, "SetCellByID"); }
void TintGridSheet::SetCellByID(int, const std::string&, int) { Abstrata(*this, "SetCellByID"); }
void TintGridSheet::SetCellByID(int, const std::string&, double) { Abstrata(*this, "SetCellByID"); }
void TintGridSheet::SetCellByID(int, const std::string&, bool) { Abstrata(*this, "SetCellByID"); }
void TintGridSheet::SetCellErro(int, int, bool) { Abstrata(*this, "SetCellErro"); }
void TintGridSheet::SetCellErro(int, const std::string&, bool) { Abstrata(*this, "SetCellErro"); }
void TintGridSheet::SetCellErroByID(int, const std::string&, bool) { Abstrata(*this, "SetCellErroByID"); }
void TintGridSheet::DesselecionarAllItens() { Abstrata(*this, "DesselecionarAllItens"); }
// The contract class has no field for any setting; its own data members are the events. A value
// given to a stub is therefore not stored, and an implementer has to override a set and its get
// together for them to agree.
void TintGridSheet::setDelayUpdateTela(int) { Abstrata(*this, "setDelayUpdateTela"); }
void TintGridSheet::setShowHint(bool) { Abstrata(*this, "setShowHint"); }
void TintGridSheet::setBuffered(bool) { Abstrata(*this, "setBuffered"); }
void TintGridSheet::setAlturaLinhaAuto(bool) { Abstrata(*this, "setAlturaLinhaAuto"); }
void TintGridSheet::setAlturaLinhaPadrao(int) { Abstrata(*this, "setAlturaLinhaPadrao"); }
void TintGridSheet::setAlturaLinhaZeroAuto(bool) { Abstrata(*this, "setAlturaLinhaZeroAuto"); }
void TintGridSheet::setAlturaLinhaZeroPadrao(int) { Abstrata(*this, "setAlturaLinhaZeroPadrao"); }
void TintGridSheet::setAlturaLinhaUmAuto(bool) { Abstrata(*this, "setAlturaLinhaUmAuto"); }
void TintGridSheet::setAlturaLinhaUmPadrao(int) { Abstrata(*this, "setAlturaLinhaUmPadrao"); }
void TintGridSheet::setSelecionado(int) { Abstrata(*this, "setSelecionado"); }
void TintGridSheet::setPermiteQuickEditBoolean(bool) { Abstrata(*this, "setPermiteQuickEditBoolean"); }
void TintGridSheet::setPermiteAdicionar(bool) { Abstrata(*this, "setPermiteAdicionar"); }
void TintGridSheet::setPermiteRemover(bool) { Abstrata(*this, "setPermiteRemover"); }
void TintGridSheet::setPermiteCopiarItem(bool) { Abstrata(*this, "setPermiteCopiarItem"); }
void TintGridSheet::setPermiteColarItem(bool) { Abstrata(*this, "setPermiteColarItem"); }
void TintGridSheet::setPermiteFiltroExterno(bool) { Abstrata(*this, "setPermiteFiltroExterno"); }
void TintGridSheet::setPermiteSelecao(bool) { Abstrata(*this, "setPermiteSelecao"); }
void TintGridSheet::setPermiteFiltro(bool) { Abstrata(*this, "setPermiteFiltro"); }
void TintGridSheet::setPermiteOcultar(bool) { Abstrata(*this, "setPermiteOcultar"); }
void TintGridSheet::setPermitePreecherColuna(bool) { Abstrata(*this, "setPermitePreecherColuna"); }
void TintGridSheet::setPermiteRankear(bool) { Abstrata(*this, "setPermiteRankear"); }
void TintGridSheet::setPermiteRedimensionarColunas(bool) { Abstrata(*this, "setPermiteRedimensionarColunas"); }
void TintGridSheet::setPermiteCopiarColuna(bool) { Abstrata(*this, "setPermiteCopiarColuna"); }
void TintGridSheet::setPermiteColarColuna(bool) { Abstrata(*this, "setPermiteColarColuna"); }
void TintGridSheet::setExibirLinhasVerticais(bool) { Abstrata(*this, "setExibirLinhasVerticais"); }
void TintGridSheet::setExibirLinhasHorizontais(bool) { Abstrata(*this, "setExibirLinhasHorizontais"); }
void TintGridSheet::setExibirSecundarias(bool) { Abstrata(*this, "setExibirSecundarias"); }
void TintGridSheet::setExibirLinhaZero(bool) { Abstrata(*this, "setExibirLinhaZero"); }
void TintGridSheet::setExibirLinhaUm(bool) { Abstrata(*this, "setExibirLinhaUm"); }
// TControleGeral has a setAtivado of its own, but this body does not fall back to it: a call
// through a TintGridSheet pointer with no override ends in Abstrata.
void TintGridSheet::setAtivado(bool) { Abstrata(*this, "setAtivado"); }
void TintGridSheet::setEditavel(bool) { Abstrata(*this, "setEditavel"); }
void TintGridSheet::setDesselecionavel(bool) { Abstrata(*this, "setDesselecionavel"); }
void TintGridSheet::setColunaID(bool) { Abstrata(*this, "setColunaID"); }
void TintGridSheet::setExisteAutoFixErros(bool) { Abstrata(*this, "setExisteAutoFixErros"); }
void TintGridSheet::setAutoAjustarUltimaColuna(bool) { Abstrata(*this, "setAutoAjustarUltimaColuna"); }
void TintGridSheet::setAutoSelecionarItemInserido(bool) { Abstrata(*this, "setAutoSelecionarItemInserido"); }
void TintGridSheet::setAutoScrollItemInserido(bool) { Abstrata(*this, "setAutoScrollItemInserido"); }
void TintGridSheet::setAutoSelecionarItemRemovido(bool) { Abstrata(*this, "setAutoSelecionarItemRemovido"); }
void TintGridSheet::setAutoRenumerarID(bool) { Abstrata(*this, "setAutoRenumerarID"); }
void TintGridSheet::setCorLinhaZero(TColor) { Abstrata(*this, "setCorLinhaZero"); }
void TintGridSheet::setCorLinhaUm(TColor) { Abstrata(*this, "setCorLinhaUm"); }
void TintGridSheet::setCorItemSelecionado(TColor) { Abstrata(*this, "setCorItemSelecionado"); }
void TintGridSheet::setItemDefault(const TVetorStr&) { Abstrata(*this, "setItemDefault"); }
// The getters are not const, like the other operations here, so code that holds a const
// TintGridSheet reference cannot call them. Overrides must leave const out too: adding it would
// declare a new function and leave this body in the slot.
bool TintGridSheet::getPermiteAdicionar() { Abstrata(*this, "getPermiteAdicionar"); }
bool TintGridSheet::getPermiteRemover() { Abstrata(*this, "getPermiteRemover"); }
bool TintGridSheet::getPermiteFiltroExterno() { Abstrata(*this, "getPermiteFiltroExterno"); }
int TintGridSheet::getTotalItens() { Abstrata(*this, "getTotalItens"); }
int TintGridSheet::getTotalItensNaoOcultos() { Abstrata(*this, "getTotalItensNaoOcultos"); }
int TintGridSheet::getSelecionado() { Abstrata(*this, "getSelecionado"); }
bool TintGridSheet::getExibirSecundarias() { Abstrata(*this, "getExibirSecundarias"); }
TVetorStr TintGridSheet::getItemSelecionado() { Abstrata(*this, "getItemSelecionado"); }
int TintGridSheet::getLarguraColunasVisiveis() { Abstrata(*this, "getLarguraColunasVisiveis"); }
// Last slot: 17 inherited operations plus the 162 stubs here give 179. A new operation goes after
// this one as 180, declared at the matching place in the header, so that the slots before it keep
// the numbers that clients were built with.
bool TintGridSheet::getEditandoCampo() { Abstrata(*this, "getEditandoCampo"); }

// The loader registers no events, so nothing stands between Classe and Montar. The parent named
// here has to match the inheritance in the header.
TClass TGridSheetDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGridSheetDll, TControleDll>("TGridSheetDll").Montar();
  return &info;
}

// The TControleDll part is complete before this body runs. If CarregarControleGeral throws, C++
// destroys that part and the client gets no loader at all. The destructor of TGridSheetDll itself
// does not run in that case, so clean-up after a failed load cannot be placed there.
TGridSheetDll::TGridSheetDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // static_cast does no check at run time: it is right only when the library's object really
  // derives from TintGridSheet and was built with the same slot order. TintGridSheet::ClassInfo()
  // tells the loader which class is meant, and the cast then gives clients the table operations
  // instead of the general control ones.
  DllGridSheet = static_cast<TintGridSheet*>(
      CarregarControleGeral(kArquivoGridSheet, TintGridSheet::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
