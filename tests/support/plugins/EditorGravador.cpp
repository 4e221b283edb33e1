// A recording stand-in of the property editor, for the tests of its clients: it keeps the record
// it is given as record text and writes one line per call it receives to "EditorGravador.log" in
// the test's log folder (RecorderLog.h), where the test reads them. A left click on its panel confirms an edit
// (OnEdicaoRealizada, after which ExportarPropriedade answers the record text it was given); a
// right click cancels. It shows the entry's text and the record text. The records added with
// AdicionarPropriedade are kept as record text, which ExportarPropriedades answers; each call
// that adds a chart record logs the record's ID. Selecting the item "FalharAoFinalizar" makes its
// Finalizar throw, for the wrapper's tests. Tests install it as "Objetos\TraitBench.dll" of
// a scratch program folder.
#include <string>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/controls/clControleBase.h"
#include "platform/Canvas.h"
#include "propertyeditor/contract/intEditorPropriedade.h"
#include "tests/support/plugins/RecorderLog.h"

namespace EditorGravador {

namespace {
void Registrar(const std::string& pLinha) {
  testsupport::AppendRecorderLine(testsupport::RecorderLogPath("EditorGravador.log"), pLinha);
}
}  // namespace

class TEditorGravador : public TintEditorPropriedade {
  ORV_CLASSE(TEditorGravador)
  using TControleGeral::Iniciar;

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    Painel = new TControleBase(pParente, pLeft, pTop, pLargura, pAltura);
    Painel->SetCorFundo(0xE0F0FF);
    Painel->fOnMouseDown = [this](platform::TObject*, platform::TMouseButton b, platform::TShiftState, int, int) {
      if (b == platform::mbRight) {
        if (fOnEdicaoCancelada) fOnEdicaoCancelada();
      } else if (fOnEdicaoRealizada) {
        fOnEdicaoRealizada();
      }
    };
    // It shows the entry's text and the start of the record text it holds.
    Painel->fOnDesenharComplemento = [this] {
      platform::TCanvas& tela = *Painel->Tela();
      tela.Brush.SetStyle(platform::bsClear);
      tela.Font.SetColor(platform::clBlack);
      tela.TextOut(8, 6, Entrada);
      for (int i = 0; i < Texto.Length() && 26 + 14 * i < Painel->Altura(); ++i) tela.TextOut(16, 26 + 14 * i, Texto[i]);
    };
    AdicionarControleGeral(&Painel, caControle);
    Registrar("Iniciar");
  }
  void Finalizar() override {
    Registrar("Finalizar");
    delete Painel;
    Painel = nullptr;
    FecharControleGeral();
    if (FalharAoFinalizar) throw Exception("EditorGravador: Finalizar falhou");
  }

  void ConfiguraIndice(const std::string& a, const std::string& b, const std::string& c,
                       const std::string& d) override {
    Registrar("ConfiguraIndice " + a + "|" + b + "|" + c + "|" + d);
  }
  void ConfigurarEstilo(TEditorEstilo pEstilo) override { Registrar("ConfigurarEstilo " + std::to_string(pEstilo)); }
  void ExibirBarraEdicao(bool) override { Registrar("ExibirBarraEdicao"); }
  void LimparConteudo() override { Registrar("LimparConteudo"); }
  void AdicionarPropriedade(const void* pRecord, const std::string& pClasse) override {
    const TVetorStr texto = TMegaValue(pClasse).ExportarRecord(pRecord, pClasse);
    for (const std::string& linha : texto) Registros.Append(linha);
    Registrar("AdicionarPropriedade " + pClasse + IDDoRegistro(texto));
  }
  void AdicionarPropriedadePadrao(const void* pRecord, const std::string& pClasse) override {
    Registrar("AdicionarPropriedadePadrao " + pClasse + IDDoRegistro(TMegaValue(pClasse).ExportarRecord(pRecord, pClasse)));
  }
  void EditarPropriedade(const void* pRecord, const std::string& pClasse, const TVetorStr& pVetorEdicao) override {
    Texto = TMegaValue(pClasse).ExportarRecord(pRecord, pClasse);
    Registrar("EditarPropriedade " + pClasse + " " + (pVetorEdicao.Length() ? pVetorEdicao[0] : ""));
  }
  void ModificarPropriedadeTexto(const std::string& pIDItem, const std::string& pTexto) override {
    Entrada = pTexto;
    Registrar("ModificarPropriedadeTexto " + pIDItem + "|" + pTexto);
  }
  void SelecionarItemByID(const std::string& pIDItem) override {
    Registrar("SelecionarItemByID " + pIDItem);
    FalharAoFinalizar = pIDItem == "FalharAoFinalizar";
  }
  void AtivarItem(const TVetorStr&, bool) override { Registrar("AtivarItem"); }
  TVetorStr ExportarPropriedade(int nProp) override {
    Registrar("ExportarPropriedade " + std::to_string(nProp));
    return Texto;
  }
  // The records added, unedited, as the editor would give them; else the one being edited.
  TVetorStr ExportarPropriedades() override { return Registros.Empty() ? Texto : Registros; }
  double GetPosicaoSplitPropriedades() override { return Split; }
  void SetPosicaoSplitPropriedades(double pValor) override {
    Split = pValor;
    Registrar("SetPosicaoSplitPropriedades " + std::to_string(pValor));
  }
  int GetAlturaTotalPropriedades() override { return 0; }
  void setBordasJanelaEdicao(bool) override {}
  void setBordasJanelaPropriedade(bool) override {}
  void setIncluirBarrasTitulos(bool) override {}
  void setDelayChange(bool pValor) override { Registrar(std::string("setDelayChange ") + (pValor ? "1" : "0")); }
  void setAutoNumerarItens(bool) override {}

  // " <ID>" of a record text whose first field is ID (the records of the charts), else "".
  static std::string IDDoRegistro(const TVetorStr& pTexto) {
    return pTexto.Length() > 2 && pTexto[1] == "ID" ? " " + pTexto[2] : std::string();
  }

  TControleBase* Painel = nullptr;
  bool FalharAoFinalizar = false;
  TVetorStr Registros;  // the record text of every AdicionarPropriedade
  TVetorStr Texto;
  std::string Entrada;
  double Split = 0.25;  // as if the user had moved the split
};

TClass TEditorGravador::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TEditorGravador, TintEditorPropriedade>("TEditorGravador").Montar();
  return &info;
}

}  // namespace EditorGravador

ORV_DLLFUNC(EditorGravador::TEditorGravador)
