#pragma once
// The file dialogs and short questions that every component asks in the same way: fixed
// titles, filters and texts, and a save dialog never overwrites an existing file without asking
// "Substituir o arquivo existente?". Each dialog routine returns the full name of the chosen
// file, or an empty text when the user cancels or, saving, answers No to that question.

#include <string>

namespace platform {
class TWinControl;
}

std::string GetArquivoSalvarExcel(platform::TWinControl* pParente, const std::string& pTitulo,
                                  const std::string& pPasta);
std::string GetArquivoSalvarGif(platform::TWinControl* pParente, const std::string& pPasta);
// pParente may be null: the dialog then has no owner window.
std::string GetArquivoSalvarImagem(platform::TWinControl* pParente, const std::string& pPasta);
std::string GetArquivoSalvarLog(platform::TWinControl* pParente, const std::string& pPasta);
std::string GetArquivoSalvarProjeto(platform::TWinControl* pParente, const std::string& pPasta);
std::string GetArquivoAbrirExcel(platform::TWinControl* pParente, const std::string& pPasta);
std::string GetArquivoAbrirProjeto(platform::TWinControl* pParente, const std::string& pFiltro,
                                   const std::string& pPasta);

// A warning box with Yes and No; True for Yes.
bool PerguntarSimNao(const std::string& pTexto, const std::string& pTitulo);
// A warning box with OK.
void Alertar(const std::string& pTexto, const std::string& pTitulo);
// A warning dialog 480 pixels wide with three buttons captioned pSim, pNao and pCancelar;
// returns the modal result of the button pressed (yes 6, no 7, cancel 2); closing the window
// is cancel.
int PerguntarTresOpcoes(const std::string& pMensagem, const std::string& pTitulo,
                        const std::string& pSim, const std::string& pNao,
                        const std::string& pCancelar);
