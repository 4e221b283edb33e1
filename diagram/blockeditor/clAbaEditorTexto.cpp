// TAbaEditor: the text operations: opening, appending, saving and exporting, the marks, the font
// and the formatting switches.
#include "diagram/blockeditor/clAbaEditor.h"

#include "framework/Exceptions.h"
#include "framework/clFileVetorStr.h"
#include "platform/Alerts.h"
#include "platform/MemoWindow.h"

using namespace platform;
using namespace tpEditor;

namespace {

TEdicaoBlocos::TLinhas ParaLinhas(const TVetorStr& texto) {
  TEdicaoBlocos::TLinhas linhas;
  linhas.reserve(std::size_t(texto.Length()));
  for (int i = 0; i < texto.Length(); ++i) linhas.push_back(texto[i]);
  return linhas;
}

TVetorStr ParaVetorStr(const std::vector<std::string>& linhas) {
  TVetorStr texto;
  StringListToVetorStr(texto, linhas);
  return texto;
}

}  // namespace

void TAbaEditor::LimparTexto() {
  fTextoAdiado.reset();
  ebTexto.LimparConteudo();
  AjustarScrollBars();
}

void TAbaEditor::AdicionarLinha(const std::string& Msg) {
  Preencher();
  ebTexto.AdicionarLinha(AbreviarCaminho(Msg));
  AjustarScrollBars();
}

// Every text is shown as given, a text of one line included.
void TAbaEditor::AbrirTexto(const TVetorStr& Texto) {
  if (AdiarTextoOculto && !Showing()) {
    fTextoAdiado = Texto;  // the caller's lines, not changed after they are handed over
    return;
  }
  fTextoAdiado.reset();
  ebTexto.AbrirTexto(ParaLinhas(Texto));
  RePosicionarItens();
}

void TAbaEditor::Preencher() {
  if (!fTextoAdiado) return;
  const TVetorStr texto = std::move(*fTextoAdiado);
  fTextoAdiado.reset();
  ebTexto.AbrirTexto(ParaLinhas(texto));
  RePosicionarItens();
}

void TAbaEditor::AbrirArquivo(const std::string& pArquivo) {
  TVetorStr linhas;
  try {
    linhas = CarregarVetorStr(pArquivo, false);
  } catch (const Exception& e) {
    ShowMessage(e.what());
    return;
  }
  fTextoAdiado.reset();
  ebTexto.AbrirTexto(ParaLinhas(linhas));
  RePosicionarItens();
}

// What was typed since the last fold or header change is read back first, so it is saved too.
bool TAbaEditor::SalvarArquivo(const std::string& pArquivo) {
  Preencher();
  ebTexto.AtualizarDoControle();
  try {
    SalvarVetorStr(ParaVetorStr(ebTexto.GeraTexto(TEdicaoBlocos::etCompleto)), pArquivo, false);
  } catch (const Exception& e) {
    ShowMessage(e.what());
    return false;
  }
  return true;
}

TVetorStr TAbaEditor::ExportarTexto() {
  Preencher();
  return ParaVetorStr(MemoLines(*mmTexto));
}

void TAbaEditor::AdicionaMarcaBloco(const std::string& pID, const std::string& pMarcaI, const std::string& pMarcaF) {
  ebTexto.AddMarcaBloco(pID, pMarcaI, pMarcaF, TEdicaoBlocos::ebExtremos);
  mmTexto->ConfiguraMarcaBlocos(true, pMarcaI, pMarcaF);
}

void TAbaEditor::AdicionaMarcaLinha(const std::string& pID, const std::string& pTexto, TColor pCor) {
  mmTexto->AddMarcaLinha(pID, pTexto, pCor, TMegaTMemo::tmInicio);
}

void TAbaEditor::AdicionaMarcaLinha(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                                    TColor pCor) {
  mmTexto->AddMarcaLinha(pID, pTextoI, pTextoF, pCor, TMegaTMemo::tmExtremos);
}

void TAbaEditor::AdicionaMarcaPalavra(const std::string& pID, const std::string& pTexto, TColor pCor) {
  mmTexto->AddMarcaPalavra(pID, pTexto, pCor, TMegaTMemo::emEspecifico);
}

void TAbaEditor::AdicionaMarcaLimites(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                                      TColor pCor) {
  mmTexto->AddMarcaLimites(pID, pTextoI, pTextoF, pCor);
}

void TAbaEditor::AdicionaAjudaEspecial(bool pUsarAjuda, THintWindowClass pHintEspecial) {
  mmTexto->AddAjudaEspecial(pUsarAjuda, pHintEspecial);
}

// The gutter numbers the lines one memo line apart, whatever the font's text height.
void TAbaEditor::ConfiguraFonte(const std::string& pNome, int pTamanho, TColor pCor) {
  mmTexto->ConfiguraFonte(pNome, pTamanho, pCor);
  beTexto->ConfiguraFonte(pNome, pTamanho, pCor);
  beTexto->ConfiguraAlturaItens(mmTexto->AlturaLinha);
  AjustarScrollBars();
}

// Folding is watched with the marks "[" and "]", whatever marks the blocks were given; switched
// off, it leaves no block folded.
void TAbaEditor::ConfiguraFormatacao(TEditorSetupItem pOpcao, bool pValor) {
  switch (pOpcao) {
    case ShowBlocos:
      Setup.UsaBlocos = pValor;
      mmTexto->ConfiguraMarcaBlocos(pValor, "[", "]");
      beTexto->ConfiguraSetupBoxs(pValor);
      if (!pValor)
        ebTexto.ModificarAll(TEdicaoBlocos::sbMaximizado, mmTexto->GetLinhaCursor(), mmTexto->GetColunaCursor());
      break;
    case ShowLinhas: beTexto->ConfiguraSetupLinhas(pValor); break;
    case ShowColors: mmTexto->ConfiguraSetupCores(pValor); break;
    case ShowAjuda: mmTexto->ConfiguraSetupAjuda(pValor); break;
    case None: break;
  }
  RePosicionarItens();
}

// A path too wide for the memo loses its leading folders one at a time, each replaced by "..\",
// until it fits or only its last component follows the first "\".
std::string TAbaEditor::AbreviarCaminho(const std::string& pLinha) {
  const int disponivel = mmTexto->ClientWidth() - VerticalScrollBarWidth();
  auto cabe = [&](const std::string& s) { return mmTexto->TextWidth(s) < disponivel; };
  const std::size_t primeira = pLinha.find('\\');
  if (cabe(pLinha) || primeira == std::string::npos) return pLinha;
  std::string resultado = pLinha.substr(0, primeira + 1), resto = pLinha.substr(primeira + 1);
  while (true) {
    resultado += "..\\";
    const std::size_t barra = resto.find('\\');
    if (barra != std::string::npos) resto.erase(0, barra + 1);
    if (cabe(resultado + resto) || resto.empty() || resto.find('\\') == std::string::npos) break;
  }
  return resultado + resto;
}
