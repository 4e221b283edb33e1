#pragma once
// TClasseBase: the base of the classes that show texts. It holds the language, the module
// number and the loaded text library, and looks texts up by number in the library's string
// table. Two layouts of identifiers are in use:
//   by module:   nModulo * 1000 + Idioma * 100 + n   (GetTextoIdioma)
//   by language: Idioma * 1000 + n                   (GetTextoPorIdioma)
// Languages: 1 Portuguese (Brazil), 2 French, 3 English (United States). A missing or empty
// text reads "ERRO TRADUCAO".

#include <string>

#include "framework/Rtti.h"
#include "platform/Library.h"

class TClasseBase : public TObject {
  ORV_CLASSE(TClasseBase)
  TClasseBase();
  ~TClasseBase() override;
  TClasseBase(const TClasseBase&) = delete;
  TClasseBase& operator=(const TClasseBase&) = delete;

  // Sets the language; texts already shown are reloaded by the descendant that shows them.
  void SetaIdioma(int nIdioma);
  // Loads the text library (a relative name below the program folder), freeing the one loaded
  // before. When it cannot be loaded, says so in a message box and looks texts up in the
  // program's own resources from then on.
  void ConfiguraIdioma(const std::string& pDLLTraducao);
  void ConfiguraIdioma(const std::string& pDLLTraducao, int pnModulo);

  std::string GetTextoIdioma(int nTexto) const;
  std::string GetTextoPorIdioma(int nTexto) const;
  // The text with this identifier, cut to its first 259 characters.
  std::string GetTextoRecurso(int nID) const;
  // Field nCampo (from 0) of the text, fields separated by "," and trimmed.
  std::string GetCampoTextoRecurso(int nID, int nCampo) const;
  // A warning box titled "Erro de Programação" reporting a programming error.
  void AlertarErroProgramacao(const std::string& pMensagem) const;

 protected:
  int Idioma = 1;
  int nModulo = 0;
  platform::LibraryHandle hIdioma = nullptr;  // the text library; null while none is loaded
};
