/*
 * Turns names of the program's files into native full paths and reports a fixed processor width.
 */
#include "framework/unitSistema.h"

#include "platform/Paths.h"

std::string ResolverCaminho(std::string_view pArquivo) {
  if (platform::IsAbsolutePath(pArquivo)) return platform::NativePath(pArquivo);
  return platform::NativePath(platform::ProgramFolder() + platform::SlashPath(pArquivo));
}

std::string GetArquitetura() { return "64"; }
