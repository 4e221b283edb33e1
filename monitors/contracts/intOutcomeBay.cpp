/*
 * Supplies the client-side half of the results area contract: class information with the published
 * events, a fallback body for each virtual operation, and the wrapper that loads and starts the
 * real control. The operations only pass the object and their own name to Abstrata, so useful work
 * happens in the overrides of the loaded class. The wrapper hands the loader a small table with
 * the expected class and two functions, one to start the control and one to finish it, because
 * Iniciar and Finalizar are declared by this contract.
 */
#include "monitors/contracts/intOutcomeBay.h"

#include "framework/RttiRegistro.h"

using platform::TColor;

TClass TintOutcomeBay::ClassInfo() {
  using C = TintOutcomeBay;
  // The parent registered here is TControleBase, matching the C++ base class; the two have to stay
  // in step. The text names are what the events are published under, so renaming a field does not
  // rename its event.
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TintOutcomeBay")
                                     .Publicar("OnGetColunas", &C::fOnGetColunas)
                                     .Publicar("OnGetColunasByTipo", &C::fOnGetColunasByTipo)
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Publicar("OnModificarGrafico", &C::fOnModificarGrafico)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Montar();
  return &info;
}

using S = const std::string&;

// These bodies let a class override only part of the contract: if it lacks RemoverAbas, say, a
// call to it arrives below and Abstrata receives that object and "RemoverAbas". A new virtual
// operation needs a body here as well, or the program will not link. S is exactly const
// std::string&, so the signatures still match the header.
void TintOutcomeBay::Iniciar(platform::TWinControl*, int, int, int, int) { Abstrata(*this, "Iniciar"); }
void TintOutcomeBay::Finalizar() { Abstrata(*this, "Finalizar"); }
void TintOutcomeBay::SetaIdioma(int) { Abstrata(*this, "SetaIdioma"); }
void TintOutcomeBay::LimparConteudo() { Abstrata(*this, "LimparConteudo"); }
void TintOutcomeBay::OcultarJanelaEdicao() { Abstrata(*this, "OcultarJanelaEdicao"); }
void TintOutcomeBay::ProcessoIniciado(bool) { Abstrata(*this, "ProcessoIniciado"); }
void TintOutcomeBay::ProcessoFinalizado() { Abstrata(*this, "ProcessoFinalizado"); }
void TintOutcomeBay::ConfiguraVisual(TColor, TColor, TColor, TColor) { Abstrata(*this, "ConfiguraVisual"); }
void TintOutcomeBay::ConfiguraAbaAtiva(TColor, TColor) { Abstrata(*this, "ConfiguraAbaAtiva"); }
void TintOutcomeBay::ConfigurarEstilo(TOptJanelaOpcao) { Abstrata(*this, "ConfigurarEstilo"); }
// Like the other operations here that promise a value, this one has no return statement and
// depends on Abstrata not returning.
TVetorStr TintOutcomeBay::ProcessaComando(const TMatrizStr&) { Abstrata(*this, "ProcessaComando"); }
void TintOutcomeBay::DoeDone(S, const TVetorSolucaoItem&) { Abstrata(*this, "DoeDone"); }
void TintOutcomeBay::AdicionarItem(S, S) { Abstrata(*this, "AdicionarItem"); }
void TintOutcomeBay::RemoverAbas() { Abstrata(*this, "RemoverAbas"); }
void TintOutcomeBay::RePosicionarGraficos(S) { Abstrata(*this, "RePosicionarGraficos"); }
void TintOutcomeBay::SelecionarItem(S, S) { Abstrata(*this, "SelecionarItem"); }
void TintOutcomeBay::AdicionarLog(S, S, S) { Abstrata(*this, "AdicionarLog"); }
void TintOutcomeBay::AdicionarMensagem(S, const TVetorInt&, S) { Abstrata(*this, "AdicionarMensagem"); }
void TintOutcomeBay::AdicionarIteracao(S, const TDadosIteracao&) { Abstrata(*this, "AdicionarIteracao"); }
void TintOutcomeBay::AdicionarGraficoAvaliacoes(S, const TVetorStr&, const TVetorStr&, const TVetor&,
                                                const TVetorInt&) {
  Abstrata(*this, "AdicionarGraficoAvaliacoes");
}
void TintOutcomeBay::AdicionarGraficoViabilidade(S, const TVetorStr&, const TVetorStr&, const TVetor&,
                                                 const TVetorInt&) {
  Abstrata(*this, "AdicionarGraficoViabilidade");
}
void TintOutcomeBay::SetAutoScrollItemInserido(S, bool) { Abstrata(*this, "SetAutoScrollItemInserido"); }
void TintOutcomeBay::AdicionarColunaHistorico(S, S, S, TAlinhamento, bool, bool, TGridSheetTipo, int) {
  Abstrata(*this, "AdicionarColunaHistorico");
}
void TintOutcomeBay::SetColunaVisivel(S, S, bool) { Abstrata(*this, "SetColunaVisivel"); }
void TintOutcomeBay::SetColunaSecundaria(S, S, bool) { Abstrata(*this, "SetColunaSecundaria"); }
void TintOutcomeBay::AdicionarItemHistorico(S, const TVetorSolucaoItem&) { Abstrata(*this, "AdicionarItemHistorico"); }
void TintOutcomeBay::AtualizarItemHistorico(S, const TVetorInt&, const TVetorInt&) {
  Abstrata(*this, "AtualizarItemHistorico");
}
// Abstrata not returning also means that a missing override never yields a made-up count; the -1
// for a missing tab has to come from the implementing class.
int TintOutcomeBay::GetTotalItensHistorico(S) { Abstrata(*this, "GetTotalItensHistorico"); }
bool TintOutcomeBay::ExisteResultados(S) { Abstrata(*this, "ExisteResultados"); }
TVetorStr TintOutcomeBay::ExportarTaskJournal() { Abstrata(*this, "ExportarTaskJournal"); }
TVetorStr TintOutcomeBay::ExportarHistoricos() { Abstrata(*this, "ExportarHistoricos"); }
// The parameter is a value, not a reference as in most operations here, and an override must keep
// it so: a const reference would declare a different function and leave this body in the slot.
void TintOutcomeBay::ImportarTaskJournal(TVetorStr) { Abstrata(*this, "ImportarTaskJournal"); }
void TintOutcomeBay::ImportarHistorico(TVetorStr) { Abstrata(*this, "ImportarHistorico"); }
void TintOutcomeBay::AdicionarGrafico(S, S, S, void*) { Abstrata(*this, "AdicionarGrafico"); }
void TintOutcomeBay::AdicionarIconeGrafico(S, S, void*) { Abstrata(*this, "AdicionarIconeGrafico"); }
void TintOutcomeBay::GraficoAtualizado(S, S) { Abstrata(*this, "GraficoAtualizado"); }
void TintOutcomeBay::MegaAcao(S, const TVetorStr&, TBarraAbasAcao, bool) { Abstrata(*this, "MegaAcao"); }
void TintOutcomeBay::AcaoMixBoxList(S, const TVetorStr&, TMixBoxListAcao, void*) { Abstrata(*this, "AcaoMixBoxList"); }
void TintOutcomeBay::AdicionarSerie(S, S, const TSerie&) { Abstrata(*this, "AdicionarSerie"); }
void TintOutcomeBay::AddOpcaoGrafico(S, S, S, S, S, TGraficoAcao, void*) { Abstrata(*this, "AddOpcaoGrafico"); }
void TintOutcomeBay::AdicionarLegenda(S, S, const TLegenda&) { Abstrata(*this, "AdicionarLegenda"); }
void TintOutcomeBay::RemoveSerie(S, S, S) { Abstrata(*this, "RemoveSerie"); }
void TintOutcomeBay::RemoveRegiao(S, S, S) { Abstrata(*this, "RemoveRegiao"); }
void TintOutcomeBay::inMudouPropriedades(S, S, const TSetupData&) { Abstrata(*this, "inMudouPropriedades"); }

TClass TOutcomeBayDll::ClassInfo() {
  // Only the parent class is registered; DllOutcomeBay is an ordinary member and is not published.
  static const TClassInfo info = rtti::Classe<TOutcomeBayDll, TControleDll>("TOutcomeBayDll").Montar();
  return &info;
}

namespace {
// This constant is filled while the module's static objects are initialised. ClassInfo builds its
// static on first call, so the class information exists by then, whichever of the two is asked for
// first.
const TControleDll::TContratoControleBase kContratoOutcomeBay{
    TintOutcomeBay::ClassInfo(),
    [](TControleBase& o, platform::TWinControl* p, int l, int t, int w, int h) {
      // The function receives a plain TControleBase, so it casts down to reach the contract's
      // Iniciar. The order is left, top, width, height: 10, 20, 300, 200 means a control at (10,
      // 20), 300 wide and 200 high.
      static_cast<TintOutcomeBay&>(o).Iniciar(p, l, t, w, h);
    },
    [](TControleBase& o) { static_cast<TintOutcomeBay&>(o).Finalizar(); }};
}  // namespace

TOutcomeBayDll::TOutcomeBayDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The cast is unchecked and fits only because kContratoOutcomeBay carries the class information
  // of the same type. This class adds no destructor: the control's end is left to TControleDll, so
  // clients must not delete DllOutcomeBay themselves.
  DllOutcomeBay = static_cast<TintOutcomeBay*>(
      CarregarControleBase(kArquivoOutcomeDeck, kContratoOutcomeBay, pParente, pLeft, pTop, pLargura, pAltura));
}
