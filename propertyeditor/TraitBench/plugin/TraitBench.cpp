// The property editor plug-in: one TEditorPropriedade driven through TintEditorPropriedade. The
// editor's events reach the plug-in object's events of the same names, read when they fire, so a
// client may assign them at any time after Iniciar. Nothing raises across the contract: an
// operation that fails (an unknown type name) leaves the editor as it was.
#include "framework/RttiRegistro.h"
#include "propertyeditor/TraitBench/clEditOpcao.h"
#include "propertyeditor/TraitBench/clEditorPropriedade.h"
#include "propertyeditor/contract/intEditorPropriedade.h"

namespace TraitBench {

namespace {
// Runs pAcao; an error it raises stays on this side of the contract.
template <class F>
void Protegido(F&& pAcao) {
  // An error derived from std::exception ends here without a message or a result, so a caller of
  // the void operations below gets no sign that its request was dropped.
  try {
    pAcao();
  } catch (const std::exception&) {
  }
}
}  // namespace

// Each operation is a thin pass to the wrapped editor. Iniciar has to come first, because it
// creates the editor that all the others reach through Editor(), and after Finalizar they need a
// new Iniciar.
class TCustomDllEditorPropriedade : public TintEditorPropriedade {
  ORV_CLASSE(TCustomDllEditorPropriedade)
  using TintEditorPropriedade::Iniciar;
  using S = const std::string&;

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    // The general control part is opened before the editor is built, with the same parent and
    // bounds, and closed after the editor is deleted in Finalizar.
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    EditorPropriedade = new TEditorPropriedade(pParente, pLeft, pTop, pLargura, pAltura);
    TEditorPropriedade& editor = *EditorPropriedade;
    // The handlers set here capture this object, so the editor must not outlive it. Each one tests
    // the client's event first, and an event without a handler is passed over or answered with a
    // neutral value.
    editor.fOnAdicionarItem = [this] {
      if (fOnAdicionarItem) fOnAdicionarItem();
    };
    editor.fOnRemoverItem = [this](int nItem) {
      if (fOnRemoverItem) fOnRemoverItem(nItem);
    };
    editor.fOnEdicaoRealizada = [this] {
      if (fOnEdicaoRealizada) fOnEdicaoRealizada();
    };
    editor.fOnEdicaoCancelada = [this] {
      if (fOnEdicaoCancelada) fOnEdicaoCancelada();
    };
    editor.fOnExisteErro = [this](bool pValor) {
      if (fOnExisteErro) fOnExisteErro(pValor);
    };
    // Unassigned, the box keeps its current value.
    editor.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
      return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
    };
    editor.fOnGetRegrasEdicao = [this](const std::string& pClasse) {
      // The client's rules are cloned before the editor receives them. Without a handler the
      // editor gets an empty cube.
      return fOnGetRegrasEdicao ? fOnGetRegrasEdicao(pClasse).Clone() : TCuboStr();
    };
    // The address of the field is registered, not the pointer it holds, and only once the editor
    // exists and its events are wired.
    AdicionarControleGeral(&EditorPropriedade, caControle);
  }

  void Finalizar() override {
    // The pointer is cleared before the general part is closed, so nothing that part does can
    // reach the deleted editor through the field. Without an editor the delete does nothing, and
    // only the closing remains.
    delete EditorPropriedade;
    EditorPropriedade = nullptr;
    FecharControleGeral();
  }

  void ConfiguraIndice(S pID, S pTexto, S pIDBaseItens, S pTextoBaseItens) override {
    Editor().ConfiguraIndice(pID, pTexto, pIDBaseItens, pTextoBaseItens);
  }
  void ConfigurarEstilo(TEditorEstilo pEstilo) override { Editor().ConfigurarEstilo(pEstilo); }
  void ExibirBarraEdicao(bool pExibir) override { Editor().ExibirBarraEdicao(pExibir); }
  void LimparConteudo() override { Editor().LimparConteudo(); }
  void AdicionarPropriedade(const void* pRecord, S pClasse) override {
    // The lambda may capture by reference because Protegido runs it before returning, while the
    // arguments are still alive.
    Protegido([&] { Editor().AdicionarPropriedade(pRecord, pClasse); });
  }
  void AdicionarPropriedadePadrao(const void* pRecord, S pClasse) override {
    Protegido([&] { Editor().AdicionarPropriedadePadrao(pRecord, pClasse); });
  }
  void EditarPropriedade(const void* pRecord, S pClasse, const TVetorStr& pVetorEdicao) override {
    // The path is cloned on the way in, inside the guarded call, so a failure while copying it is
    // also held back.
    Protegido([&] { Editor().EditarPropriedade(pRecord, pClasse, pVetorEdicao.Clone()); });
  }
  void ModificarPropriedadeTexto(S pIDItem, S pTexto) override { Editor().ModificarPropriedadeTexto(pIDItem, pTexto); }
  void SelecionarItemByID(S pIDItem) override { Editor().SelecionarItemByID(pIDItem); }
  void AtivarItem(const TVetorStr& pIDItem, bool pValor) override { Editor().AtivarItem(pIDItem, pValor); }
  // Exported texts leave as clones, here and in ExportarPropriedades, so the caller is handed a
  // copy and not the vector the editor answered with.
  TVetorStr ExportarPropriedade(int nProp) override { return Editor().ExportarItem(nProp).Clone(); }
  TVetorStr ExportarPropriedades() override { return Editor().Exportar().Clone(); }
  double GetPosicaoSplitPropriedades() override { return Editor().GetPosicaoSplitPropriedades(); }
  void SetPosicaoSplitPropriedades(double pValor) override { Editor().SetPosicaoSplitPropriedades(pValor); }
  int GetAlturaTotalPropriedades() override { return Editor().GetAlturaTotalPropriedades(); }
  void setBordasJanelaEdicao(bool pValor) override { Editor().SetBordasJanelaEdicao(pValor); }
  void setBordasJanelaPropriedade(bool pValor) override { Editor().SetBordasJanelaPropriedade(pValor); }
  void setIncluirBarrasTitulos(bool pValor) override { Editor().SetIncluirBarrasTitulos(pValor); }
  void setDelayChange(bool pValor) override { Editor().SetDelayChange(pValor); }
  void setAutoNumerarItens(bool pValor) override { Editor().AutoNumerarItens = pValor; }

  // Dereferences without a test: valid only between Iniciar and Finalizar.
  TEditorPropriedade& Editor() { return *EditorPropriedade; }

 private:
  TEditorPropriedade* EditorPropriedade = nullptr;  // owned
};

TClass TCustomDllEditorPropriedade::ClassInfo() {
  // Built on the first call and kept, so every call answers the same address. The second template
  // argument names the contract class as the parent.
  static const TClassInfo info =
      rtti::Classe<TCustomDllEditorPropriedade, TintEditorPropriedade>("TCustomDllEditorPropriedade").Montar();
  return &info;
}

}  // namespace TraitBench

// Stands outside the namespace, which is why the class name is written in full.
ORV_DLLFUNC(TraitBench::TCustomDllEditorPropriedade)
