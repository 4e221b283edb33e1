/*
 * Shows the program's file dialogs, message boxes and a three-button alert. The GetArquivo
 * functions only fill a Dialogo and hand it to Executar, which sets up the dialog, runs it and
 * returns the name, asking through PerguntarSimNao before a save replaces a file. ModalStarted and
 * ModalFinished must stay paired around what is shown; PerguntarTresOpcoes sends neither and goes
 * straight to ShowAlert.
 */
#include "framework/unitJanelas.h"

#include <memory>
#include <optional>

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Paths.h"

namespace {

// What sets one file dialog apart from another. The GetArquivo functions fill it by position, so a
// change in the order of the fields must be carried into each of them.
struct Dialogo {
  platform::FileDialogKind tipo;
  std::string titulo;
  std::string extensao;
  std::string filtro;
  // Counts from 1: the 3 given by GetArquivoSalvarImagem selects PNG, the last of its three
  // filters.
  int filtroSelecionado;
  // An absent value and zero differ: {} keeps the options the dialog was created with, while the 0
  // passed by GetArquivoSalvarProjeto replaces them with none.
  std::optional<platform::TOpenOptions> opcoes;  // none: the dialog's standard options
};

// Shows the dialog between the application's modal notifications; a save dialog on an existing
// file asks before the name is returned.
std::string Executar(const Dialogo& d, platform::TWinControl* pParente, const std::string& pPasta) {
  platform::Application->ModalStarted();
  bool salvar = d.tipo == platform::FileDialogKind::Save;
  // Both kinds are held as a TOpenDialog, so the setup below is written once.
  std::unique_ptr<platform::TOpenDialog> dialogo =
      salvar ? std::make_unique<platform::TSaveDialog>(nullptr)
             : std::make_unique<platform::TOpenDialog>(nullptr);
  dialogo->Title = d.titulo;
  dialogo->InitialDir = pPasta;
  dialogo->DefaultExt = d.extensao;
  dialogo->Filter = d.filtro;
  dialogo->FilterIndex = d.filtroSelecionado;
  if (d.opcoes) dialogo->Options = *d.opcoes;
  std::string nome = dialogo->Execute(pParente ? pParente->Handle() : nullptr) ? dialogo->FileName
                                                                              : std::string();
  // The question sends its own pair of notifications, so they nest here: started, started,
  // finished, finished. Answering No does not reopen the dialog; the name is cleared and the
  // caller sees the same empty text as after a cancel.
  if (salvar && !nome.empty() && platform::FileExists(nome) &&
      !PerguntarSimNao("Substituir o arquivo existente?", "Salvar Arquivo"))
    nome.clear();
  platform::Application->ModalFinished();
  return nome;
}

}  // namespace

std::string GetArquivoSalvarExcel(platform::TWinControl* pParente, const std::string& pTitulo,
                                  const std::string& pPasta) {
  return Executar({platform::FileDialogKind::Save, pTitulo, "xlsx", "Arquivo Excel|*.xlsx", 1, {}},
                  pParente, pPasta);
}

std::string GetArquivoSalvarGif(platform::TWinControl* pParente, const std::string& pPasta) {
  return Executar({platform::FileDialogKind::Save, "Exportar animação do gráfico", "gif",
                   "Arquivo GIF|*.gif", 1, {}},
                  pParente, pPasta);
}

std::string GetArquivoSalvarImagem(platform::TWinControl* pParente, const std::string& pPasta) {
  return Executar({platform::FileDialogKind::Save, "Salvar imagem", "bmp",
                   "Arquivo BMP|*.bmp|Arquivo JPEG|*.jpg|Arquivo PNG|*.png", 3, {}},
                  pParente, pPasta);
}

std::string GetArquivoSalvarLog(platform::TWinControl* pParente, const std::string& pPasta) {
  return Executar({platform::FileDialogKind::Save, "Salvar arquivo de log", "txt",
                   "Arquivo de texto|*.*", 1, {}},
                  pParente, pPasta);
}

std::string GetArquivoSalvarProjeto(platform::TWinControl* pParente, const std::string& pPasta) {
  return Executar({platform::FileDialogKind::Save, "Salvar projeto", "orv", "Projeto Orvalis|*.orv",
                   1, 0},
                  pParente, pPasta);
}

std::string GetArquivoAbrirExcel(platform::TWinControl* pParente, const std::string& pPasta) {
  return Executar({platform::FileDialogKind::Open, "Exportar dados do Excel", "",
                   "Arquivo Excel|*.xlsx", 1, platform::ofFileMustExist},
                  pParente, pPasta);
}

std::string GetArquivoAbrirProjeto(platform::TWinControl* pParente, const std::string& pFiltro,
                                   const std::string& pPasta) {
  // With ofFileMustExist the dialog itself turns down a name that does not exist, which is why
  // Executar checks for existing files only when saving.
  return Executar({platform::FileDialogKind::Open, "Abrir projeto", "", pFiltro, 1,
                   platform::ofFileMustExist},
                  pParente, pPasta);
}

bool PerguntarSimNao(const std::string& pTexto, const std::string& pTitulo) {
  platform::Application->ModalStarted();
  int resposta = platform::Application->MessageBox(pTexto, pTitulo,
                                                   platform::MB_YESNO | platform::MB_ICONWARNING);
  platform::Application->ModalFinished();
  // Any result other than Yes counts as No, which in Executar leaves the existing file untouched.
  return resposta == platform::IDYES;
}

void Alertar(const std::string& pTexto, const std::string& pTitulo) {
  platform::Application->ModalStarted();
  platform::Application->MessageBox(pTexto, pTitulo, platform::MB_OK | platform::MB_ICONWARNING);
  platform::Application->ModalFinished();
}

int PerguntarTresOpcoes(const std::string& pMensagem, const std::string& pTitulo,
                        const std::string& pSim, const std::string& pNao,
                        const std::string& pCancelar) {
  platform::AlertRequest pedido;
  pedido.caption = pTitulo;
  pedido.text = pMensagem;
  pedido.kind = platform::AlertKind::Warning;
  // The captions are the caller's, but the results are fixed by position, so callers must test the
  // result and not the text.
  pedido.buttons = {{pSim, platform::mrYes}, {pNao, platform::mrNo}, {pCancelar, platform::mrCancel}};
  pedido.cancelResult = platform::mrCancel;
  pedido.width = 480;
  pedido.buttonWidth = 140;
  return platform::ShowAlert(pedido);
}
