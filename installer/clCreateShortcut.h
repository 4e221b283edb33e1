#pragma once
// The program's shortcuts as freedesktop desktop entries: "<program>.desktop" in the
// applications menu folder (the user's, or the system's for all users) and in the desktop
// folder (the installing user's in both cases: there is no common desktop).

#include <string>

namespace Instalador {

enum TTipoAtalho { taAreaTrabalho = 0, taMenu = 1 };

// Creates the menu entry when asked, then the desktop entry when asked. False when one failed.
bool CriarAtalhos(const std::string& pPrograma, const std::string& pPasta, bool pTodos,
                  bool pMenu, bool pAreaTrabalho);
// The folder of a kind of shortcut, ending in "/"; empty when it cannot be told.
std::string GetPastaAtalho(bool pTodos, TTipoAtalho pTipo);
// Replaces the entry: deleted in the folder of (kind, all users) and, for all users, in the
// user's folder too, then written anew to point at pPasta + pPrograma.
bool CriarAtalho(const std::string& pPrograma, const std::string& pPasta, TTipoAtalho pTipo,
                 bool pTodos);
// Deletes the folder's "<program>.desktop" when it exists.
void DeletarAtalho(const std::string& pPrograma, TTipoAtalho pTipo, bool pTodos);
// Writes pPastaAtalho + "<file name of pAlvo>.desktop": an application entry that runs pAlvo
// with the file it is given, in pAlvo's folder, described by pDescricao.
bool SalvarAtalho(const std::string& pPastaAtalho, const std::string& pAlvo,
                  const std::string& pDescricao);
// The text of that entry.
std::string TextoAtalho(const std::string& pAlvo, const std::string& pDescricao);

}  // namespace Instalador
