#include "installer/clCreateShortcut.h"

#include <strings.h>
#include <sys/stat.h>

#include "installer/clInstallFromResource.h"
#include "installer/clIntegracaoDesktop.h"
#include "installer/unitFolders.h"
#include "platform/Paths.h"

namespace Instalador {

namespace {

// A value of a desktop entry: backslashes, line breaks and tabs escaped.
std::string EscaparValor(const std::string& pTexto) {
  std::string saida;
  for (char c : pTexto) {
    if (c == '\\') saida += "\\\\";
    else if (c == '\n') saida += "\\n";
    else if (c == '\t') saida += "\\t";
    else if (c == '\r') saida += "\\r";
    else saida += c;
  }
  return saida;
}

// One argument of an Exec line: quoted, with the characters that quoting does not protect
// escaped, and "%" doubled so it is no field code.
std::string ArgumentoExec(const std::string& pArgumento) {
  std::string saida = "\"";
  for (char c : pArgumento) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') saida += '\\';
    if (c == '%') saida += '%';
    saida += c;
  }
  return saida + "\"";
}

}  // namespace

std::string TextoAtalho(const std::string& pAlvo, const std::string& pDescricao) {
  std::string nome = CarregarTexto(1);
  if (nome.empty()) nome = pDescricao;
  // A comment that only repeats the name is noise to the desktop (and its validator).
  std::string comentario;
  if (::strcasecmp(nome.c_str(), pDescricao.c_str()) != 0)
    comentario = "Comment=" + EscaparValor(pDescricao) + "\n";
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + EscaparValor(nome) + "\n" + comentario +
         "Exec=" + EscaparValor(ArgumentoExec(pAlvo)) + " %f\n"
         "Path=" + EscaparValor(platform::ExtractFilePath(pAlvo)) + "\n"
         "Icon=" + kNomeIcone + "\n"
         "Terminal=false\n"
         "Categories=Science;Engineering;\n"
         "MimeType=" + kTipoProjeto + ";\n";
}

std::string GetPastaAtalho(bool pTodos, TTipoAtalho pTipo) {
  if (pTipo == taAreaTrabalho) return GetPastaEspecial(TPastaEspecial::AreaTrabalho);
  std::string dados =
      GetPastaEspecial(pTodos ? TPastaEspecial::DadosTodos : TPastaEspecial::DadosUsuario);
  return dados.empty() ? "" : dados + "applications/";
}

void DeletarAtalho(const std::string& pPrograma, TTipoAtalho pTipo, bool pTodos) {
  const std::string pasta = GetPastaAtalho(pTodos, pTipo);
  if (pasta.empty()) return;
  const std::string atalho = pasta + pPrograma + ".desktop";
  if (platform::PathExists(atalho)) platform::DeleteFile(atalho);
}

bool SalvarAtalho(const std::string& pPastaAtalho, const std::string& pAlvo,
                  const std::string& pDescricao) {
  if (pPastaAtalho.empty() || !platform::ForceDirectories(pPastaAtalho)) return false;
  const std::string atalho =
      platform::IncludeTrailingSlash(pPastaAtalho) + platform::ExtractFileName(pAlvo) + ".desktop";
  if (!platform::WriteFileAtomic(atalho, TextoAtalho(pAlvo, pDescricao))) return false;
  // Desktops start only entries that are executable (the mark of a trusted launcher).
  return ::chmod(atalho.c_str(), 0755) == 0;
}

bool CriarAtalho(const std::string& pPrograma, const std::string& pPasta, TTipoAtalho pTipo,
                 bool pTodos) {
  DeletarAtalho(pPrograma, pTipo, pTodos);
  if (pTodos) DeletarAtalho(pPrograma, pTipo, false);
  return SalvarAtalho(GetPastaAtalho(pTodos, pTipo),
                      platform::IncludeTrailingSlash(pPasta) + pPrograma, pPrograma);
}

bool CriarAtalhos(const std::string& pPrograma, const std::string& pPasta, bool pTodos,
                  bool pMenu, bool pAreaTrabalho) {
  bool ok = true;
  if (pMenu) ok = CriarAtalho(pPrograma, pPasta, taMenu, pTodos) && ok;
  if (pAreaTrabalho) ok = CriarAtalho(pPrograma, pPasta, taAreaTrabalho, pTodos) && ok;
  return ok;
}

}  // namespace Instalador
