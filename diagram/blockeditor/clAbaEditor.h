#pragma once
// TAbaEditor: one text edited with foldable blocks. A memo with coloured marks (TMegaTMemo) shows
// the text, the fold gutter (TBarraExpansivel) lies on its left and the block model
// (TEdicaoBlocos) behind it. The tab wires the three together: the memo's keys drive the model,
// the model writes the compact text back into the memo, and the gutter asks the tab for its boxes
// and line numbers. The tab also reads and writes the text as a file, shortens over-long path
// lines that are added, and sets the memo's scroll bars.
//
// Folding, line numbers, colours and hints are off until the client switches them on.

#include <memory>
#include <optional>
#include <string>

#include "diagram/blockeditor/clBarraExpansivel.h"
#include "diagram/blockeditor/clEdicaoBlocos.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "maininterface/tpEditor.h"
#include "platform/HintWindowClass.h"
#include "splash/controls/clMegaTMemo.h"

class TAbaEditor : public TControleBase {
  ORV_CLASSE(TAbaEditor)
  using EOnTextoModificado = TEvento<void(const std::string& pID)>;
  using EOnGetHint = TEvento<std::string(const std::string& pID, int nLinha)>;

  struct TSetup {
    bool UsaBlocos = false;  // folding on
    bool FEnabled = true;
    bool FReadOnly = false;
    platform::TBorderStyle FBorderStyle = platform::bsNone;
    tpEditor::TExibirScrollBar FScrollBar = tpEditor::sbeAmbas;
  };

  TAbaEditor(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TAbaEditor() override;

  EOnTextoModificado fOnTextoModificado;  // raised with ID when the text is edited
  // The hint of the line under the mouse (of its block number while folding is on); '' when
  // unassigned.
  EOnGetHint fOnGetHint;

  std::unique_ptr<TMegaTMemo> mmTexto;
  std::unique_ptr<TBarraExpansivel> beTexto;
  // Kept for the client only.
  std::string ID;
  std::string Arquivo;
  bool Modificado = false;
  bool CanSalvar = false;
  bool CanFechar = false;
  // With it on, a text opened while the tab is out of sight waits until the tab is shown
  // (Preencher) or its text is asked for: laying out a large study's text takes seconds that an
  // unseen tab need not pay.
  bool AdiarTextoOculto = false;

  // Shows the tab and gives the memo the focus.
  void Mostrar();
  void LimparTexto();
  // Appends the line, its leading folders shortened when it is too wide for the memo.
  void AdicionarLinha(const std::string& Msg);
  // Shows the lines, every block expanded.
  void AbrirTexto(const TVetorStr& Texto);
  // Puts a text that waits (see AdiarTextoOculto) into the memo; nothing when none waits.
  void Preencher();
  bool TextoAdiado() const { return fTextoAdiado.has_value(); }
  // Shows the file's lines; a file that cannot be read is reported and the text stays.
  void AbrirArquivo(const std::string& pArquivo);
  // Writes the complete text (folded blocks included), CR LF after every line; a file that
  // cannot be written is reported, and the answer is false.
  bool SalvarArquivo(const std::string& pArquivo);
  // The lines as shown: a folded block gives only its header.
  TVetorStr ExportarTexto();
  // Blocks open at lines beginning with pMarcaI and ending with pMarcaF.
  void AdicionaMarcaBloco(const std::string& pID, const std::string& pMarcaI, const std::string& pMarcaF);
  void AdicionaMarcaLinha(const std::string& pID, const std::string& pTexto, platform::TColor pCor);
  void AdicionaMarcaLinha(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                          platform::TColor pCor);
  void AdicionaMarcaPalavra(const std::string& pID, const std::string& pTexto, platform::TColor pCor);
  void AdicionaMarcaLimites(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                            platform::TColor pCor);
  void AdicionaAjudaEspecial(bool pUsarAjuda, platform::THintWindowClass pHintEspecial);
  void ConfiguraFonte(const std::string& pNome, int pTamanho, platform::TColor pCor);
  void ConfiguraFormatacao(tpEditor::TEditorSetupItem pOpcao, bool pValor);
  void SetFocus();
  void RePosicionarItens();
  // Locks or unlocks the memo and the gutter.
  void TravarConteudo(bool pValor);

  platform::TColor CorHighLight() const { return fCorHighLight; }
  void SetCorHighLight(platform::TColor pValor);
  platform::TColor CorFundoTexto() const { return fCorFundoTexto; }
  void SetCorFundoTexto(platform::TColor pValor);
  platform::TColor CorBorda() const { return fCorBorda; }
  void SetCorBorda(platform::TColor pValor);
  tpEditor::TExibirScrollBar ScrollBar() const { return Setup.FScrollBar; }
  void SetScrollBar(tpEditor::TExibirScrollBar pValor);
  bool Enabled() const { return Setup.FEnabled; }
  void SetEnabled(bool pValor);
  bool propReadOnly() const { return Setup.FReadOnly; }
  void SetpropReadOnly(bool pValor);
  platform::TBorderStyle BorderStyle() const { return Setup.FBorderStyle; }
  void SetBorderStyle(platform::TBorderStyle pValor);

  // The block model, for the questions a client may ask about the blocks.
  const TEdicaoBlocos& Blocos() {
    Preencher();
    return ebTexto;
  }

 private:
  void LigarModelo();
  void LigarMemo();
  void LigarBarra();
  void TextoToControle(const TEdicaoBlocos::TLinhas& pTextoBase, int Linha, int Coluna, int DeltaScrollV);
  void AjustarScrollBars();
  void DesenharMoldura();
  std::string AbreviarCaminho(const std::string& pLinha);

  TEdicaoBlocos ebTexto;
  std::optional<TVetorStr> fTextoAdiado;  // the text opened while the tab was out of sight
  TSetup Setup;
  platform::TColor fCorHighLight = 0x00DDDCF9;
  platform::TColor fCorFundoTexto = 0x00FFFFFF;
  platform::TColor fCorBorda = 0x00FFFFFF;
};
