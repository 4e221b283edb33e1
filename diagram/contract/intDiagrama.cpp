/*
 * Holds the two ends of the diagram contract. For TintDiagrama it builds the class entry with the
 * published events and supplies fallback bodies that pass the object and the operation's name to
 * Abstrata, reached when the object's class has no override. For the client, TDiagramaDll loads
 * the library named by kArquivoNodeCanvas, asks for an object by TintDiagrama's class entry and
 * keeps it in DllDiagrama. Calls made through that pointer are dispatched virtually to the
 * library's own implementation, so the bodies here do no diagram work.
 */
#include "diagram/contract/intDiagrama.h"

#include "framework/RttiRegistro.h"

// The entry is a function-local static, so it exists from the first request on, whichever caller
// comes first, and does not depend on the initialisation order of other source files. The client
// constructor at the end makes such a request before it loads anything.
TClass TintDiagrama::ClassInfo() {
  using C = TintDiagrama;
  // The 16 events are published as pairs of text and pointer to member. The compiler checks the
  // member but not the text, so a misspelt or renamed event still compiles, and code that looks it
  // up by name has to use the text exactly as written here.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintDiagrama")
                                     .Publicar("OnIniciarProcessoLongo", &C::fOnIniciarProcessoLongo)
                                     .Publicar("OnPararProcessoLongo", &C::fOnPararProcessoLongo)
                                     .Publicar("OnIniciarEdicaoLonga", &C::fOnIniciarEdicaoLonga)
                                     .Publicar("OnPararEdicaoLonga", &C::fOnPararEdicaoLonga)
                                     .Publicar("OnCanEditar", &C::fOnCanEditar)
                                     .Publicar("OnTravarInterface", &C::fOnTravarInterface)
                                     .Publicar("OnMudancaAreaPlotagem", &C::fOnMudancaAreaPlotagem)
                                     .Publicar("OnMudancaAreaTotal", &C::fOnMudancaAreaTotal)
                                     .Publicar("OnControleMovido", &C::fOnControleMovido)
                                     .Publicar("OnLigacaoAdicionada", &C::fOnLigacaoAdicionada)
                                     .Publicar("OnLigacaoRemovida", &C::fOnLigacaoRemovida)
                                     .Publicar("OnItemAdicionado", &C::fOnItemAdicionado)
                                     .Publicar("OnItemRemovido", &C::fOnItemRemovido)
                                     .Publicar("OnItemEditado", &C::fOnItemEditado)
                                     .Publicar("OnModeloModificado", &C::fOnModeloModificado)
                                     .Publicar("OnExecutarScript", &C::fOnExecutarScript)
                                     .Montar();
  // The address of the static is returned, not a copy, so repeated calls give the same pointer and
  // the caller must not free it.
  return &info;
}

using S = const std::string&;
// The bodies with a result have no return statement and compile only as calls that end inside
// Abstrata. If Abstrata were changed to return normally, the void operations would simply do
// nothing, but these would run off their end, which is undefined behaviour.
TVetorStr TintDiagrama::ProcessaComando(const TMatrizStr&) { Abstrata(*this, "ProcessaComando"); }
void TintDiagrama::IniciarVerificacaoErro() { Abstrata(*this, "IniciarVerificacaoErro"); }
void TintDiagrama::FinalizarVerificacaoErro() { Abstrata(*this, "FinalizarVerificacaoErro"); }
// S stands for const std::string&, so this list is four strings by reference and two ints. The
// alias changes no signature: the definition still has to match the header's declaration type for
// type, and an override must do the same, or it becomes a separate function and calls through the
// contract still land here.
void TintDiagrama::AdicionarFerramenta(S, S, S, S, int, int) { Abstrata(*this, "AdicionarFerramenta"); }
void TintDiagrama::ModificarFerramenta(S, S) { Abstrata(*this, "ModificarFerramenta"); }
void TintDiagrama::AdicionarPropriedade(S, S, S, TInfoTipo, const TVetorStr&, const TVetorStr&) {
  Abstrata(*this, "AdicionarPropriedade");
}
void TintDiagrama::ModificarPropriedade(S, S, S) { Abstrata(*this, "ModificarPropriedade"); }
bool TintDiagrama::EntradaCondicionadaSatisfeita(int) { Abstrata(*this, "EntradaCondicionadaSatisfeita"); }
TVetorStr TintDiagrama::GetPropriedade(int, int) { Abstrata(*this, "GetPropriedade"); }
int TintDiagrama::GetNumPropriedades(S, int) { Abstrata(*this, "GetNumPropriedades"); }
int TintDiagrama::GetNumPropriedadesItem(int) { Abstrata(*this, "GetNumPropriedadesItem"); }
// The four value readers come in two pairs: the first argument is either a string with an int or a
// single int, and the last is either a string or an int. SetValor and its three companions take
// the same four lists with one more string at the end, so a change to one reader's arguments
// usually concerns its setter too.
std::string TintDiagrama::GetValor(S, int, S) { Abstrata(*this, "GetValor"); }
std::string TintDiagrama::GetValorItem(int, S) { Abstrata(*this, "GetValorItem"); }
std::string TintDiagrama::GetValorPorNumero(S, int, int) { Abstrata(*this, "GetValorPorNumero"); }
std::string TintDiagrama::GetValorItemPorNumero(int, int) { Abstrata(*this, "GetValorItemPorNumero"); }
std::string TintDiagrama::GetIDItemPorNumero(int, int) { Abstrata(*this, "GetIDItemPorNumero"); }
TInfoTipo TintDiagrama::GetTipoItemPorNumero(int, int) { Abstrata(*this, "GetTipoItemPorNumero"); }
void TintDiagrama::SetValor(S, int, S, S) { Abstrata(*this, "SetValor"); }
void TintDiagrama::SetValorItem(int, S, S) { Abstrata(*this, "SetValorItem"); }
void TintDiagrama::SetValorPorNumero(S, int, int, S) { Abstrata(*this, "SetValorPorNumero"); }
// With two ints side by side the compiler cannot notice swapped arguments; callers have to keep to
// the header's order.
void TintDiagrama::SetValorItemPorNumero(int, int, S) { Abstrata(*this, "SetValorItemPorNumero"); }
void TintDiagrama::JanelaPanMovimentada(int, int) { Abstrata(*this, "JanelaPanMovimentada"); }
void TintDiagrama::ConfiguracaoGeral(bool, bool, bool) { Abstrata(*this, "ConfiguracaoGeral"); }
void TintDiagrama::TravarFluxograma(bool) { Abstrata(*this, "TravarFluxograma"); }
void TintDiagrama::SetarTipoAtivo(S) { Abstrata(*this, "SetarTipoAtivo"); }
void TintDiagrama::LimparConteudo() { Abstrata(*this, "LimparConteudo"); }
std::string TintDiagrama::EditarEspecial(S, S) { Abstrata(*this, "EditarEspecial"); }
TVetorStr TintDiagrama::VerificarItemEspecial(int, const TSetupGlobal&) { Abstrata(*this, "VerificarItemEspecial"); }
TVetorStr TintDiagrama::VerificarPropriedadeEspecial(int, int, const TSetupGlobal&) {
  Abstrata(*this, "VerificarPropriedadeEspecial");
}
void TintDiagrama::AtualizarSetupGrafico(S, S, S, const TVetorStr&) { Abstrata(*this, "AtualizarSetupGrafico"); }
void TintDiagrama::AdicionarGrupo(S) { Abstrata(*this, "AdicionarGrupo"); }
void TintDiagrama::AdicionarAgrupamento(S) { Abstrata(*this, "AdicionarAgrupamento"); }
void TintDiagrama::SelecionarItemUnico(int) { Abstrata(*this, "SelecionarItemUnico"); }
// The bitmap comes as a pointer to const: an override can read it but not alter it through this
// parameter, and unlike the reference parameters it can be null.
void TintDiagrama::AdicionarIcone(S, const platform::TBitmap*, TIconePos) { Abstrata(*this, "AdicionarIcone"); }
// Four parameters of one type follow each other, so only their position tells them apart.
void TintDiagrama::ConfigurarTipoNos(S, TNoTipo, TNoTipo, TNoTipo, TNoTipo) { Abstrata(*this, "ConfigurarTipoNos"); }
void TintDiagrama::ConfigurarTipoLabel(S, S, int) { Abstrata(*this, "ConfigurarTipoLabel"); }
void TintDiagrama::ModificarTipoLabel(S, S) { Abstrata(*this, "ModificarTipoLabel"); }
void TintDiagrama::ConfigurarTipoDesenho(S, platform::TColor, platform::TColor) {
  Abstrata(*this, "ConfigurarTipoDesenho");
}
void TintDiagrama::ConfigurarNo(S, TNoPos, TNoEstilo) { Abstrata(*this, "ConfigurarNo"); }
void TintDiagrama::AdicionarLigacaoPermitida(S, S, TDirecao) { Abstrata(*this, "AdicionarLigacaoPermitida"); }
void TintDiagrama::AdicionarLigacaoPermitidaGrupos(S, S, TDirecao) {
  Abstrata(*this, "AdicionarLigacaoPermitidaGrupos");
}
std::string TintDiagrama::GetID(int) { Abstrata(*this, "GetID"); }
TSetupItem TintDiagrama::GetItem(int) { Abstrata(*this, "GetItem"); }
int TintDiagrama::GetNumItemTipo(S, int) { Abstrata(*this, "GetNumItemTipo"); }
int TintDiagrama::GetNumItemGrupo(S, int) { Abstrata(*this, "GetNumItemGrupo"); }
int TintDiagrama::ProcurarLigacaoOrigemPosNoGrupo(int, S) { Abstrata(*this, "ProcurarLigacaoOrigemPosNoGrupo"); }
int TintDiagrama::ProcurarLigacaoDestinoPosNoGrupo(int, S) { Abstrata(*this, "ProcurarLigacaoDestinoPosNoGrupo"); }
int TintDiagrama::ProcurarLigacaoOrigemTipo(int, S) { Abstrata(*this, "ProcurarLigacaoOrigemTipo"); }
int TintDiagrama::ProcurarLigacaoDestinoTipo(int, S) { Abstrata(*this, "ProcurarLigacaoDestinoTipo"); }
int TintDiagrama::ProcurarLigacaoOrigemGrupo(int, S) { Abstrata(*this, "ProcurarLigacaoOrigemGrupo"); }
int TintDiagrama::ProcurarLigacaoDestinoGrupo(int, S) { Abstrata(*this, "ProcurarLigacaoDestinoGrupo"); }
bool TintDiagrama::ProcurarLigacaoExistente(int, int) { Abstrata(*this, "ProcurarLigacaoExistente"); }
bool TintDiagrama::ExisteGrupo(S) { Abstrata(*this, "ExisteGrupo"); }
bool TintDiagrama::ExisteAgrupamento(S) { Abstrata(*this, "ExisteAgrupamento"); }
// The setup is returned by value here, while VerificarItemEspecial and
// VerificarPropriedadeEspecial take one by const reference, so a caller can hold one result and
// pass it to many checks without copying it again.
TSetupGlobal TintDiagrama::GetTiposControle() { Abstrata(*this, "GetTiposControle"); }
TSetupGlobal TintDiagrama::GetDadosControles() { Abstrata(*this, "GetDadosControles"); }
THistoricoAcao TintDiagrama::GetHistoricoAcao() { Abstrata(*this, "GetHistoricoAcao"); }
void TintDiagrama::SetHistoricoAcao(const THistoricoAcao&) { Abstrata(*this, "SetHistoricoAcao"); }
TVetorStr TintDiagrama::FluxoToTexto() { Abstrata(*this, "FluxoToTexto"); }
void TintDiagrama::TextoToFluxo(const TVetorStr&) { Abstrata(*this, "TextoToFluxo"); }
int TintDiagrama::ContaControles() { Abstrata(*this, "ContaControles"); }
int TintDiagrama::ContaControleTipo(S) { Abstrata(*this, "ContaControleTipo"); }
int TintDiagrama::ContaControleGrupo(S) { Abstrata(*this, "ContaControleGrupo"); }
int TintDiagrama::ContaLigacoesEntrando(int) { Abstrata(*this, "ContaLigacoesEntrando"); }
int TintDiagrama::ContaLigacoesSaindo(int) { Abstrata(*this, "ContaLigacoesSaindo"); }
void TintDiagrama::AtualizarEntradas() { Abstrata(*this, "AtualizarEntradas"); }
// The two lists are non-const references and the function returns nothing, so results can only
// come back through the caller's own vectors, which must exist before the call.
void TintDiagrama::ListarArquivosExternos(TVetorStr&, TVetorStr&) { Abstrata(*this, "ListarArquivosExternos"); }
void TintDiagrama::DesmarcarControlesErro() { Abstrata(*this, "DesmarcarControlesErro"); }
void TintDiagrama::MarcarControleErro(int) { Abstrata(*this, "MarcarControleErro"); }

// The client loader.

TClass TDiagramaDll::ClassInfo() {
  // Nothing is published for the loader: its entry carries just its name and its parent class,
  // TControleDll.
  static const TClassInfo info = rtti::Classe<TDiagramaDll, TControleDll>("TDiagramaDll").Montar();
  return &info;
}

// The parent and the rectangle are only handed on to the load call. Loading happens in the
// constructor body, after the base class and the members have been constructed.
TDiagramaDll::TDiagramaDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The cast is unchecked at run time, so it holds only if the loaded object really is a
  // TintDiagrama; the class entry passed in the call must therefore name the same class as the
  // cast. A null result would stay null through the cast and leave DllDiagrama null.
  DllDiagrama = static_cast<TintDiagrama*>(
      CarregarControleGeral(kArquivoNodeCanvas, TintDiagrama::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
