#pragma once
// TGridEspecial: the special tab of the property grid, which hosts the editor that a model
// element's own library supplies for one of its properties. It loads the library named by the
// item's "FolderDLL" and "NomeDLL" below the program folder, lets it build its editor in the
// tab's window, and then only forwards: sizes, colours, updates and result requests go to the
// library's object, and the object's events come back as the tab's.
//
// A library that cannot be loaded (a path leaving the program folder included) has been reported
// by the loader; the tab then holds nothing and every later operation does nothing and answers
// empty. An object that is no visual plug-in gets only the plug-in base's calls.
//
// No failure inside the library goes on into the panel: every call into it is guarded, a failure
// is shown to the user and the call answers empty. When the library fails to build its editor,
// it is released at once and the tab holds nothing, as after a failed load.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

class TBaseDLL;
class TControleGeral;

namespace TraitPanel {

class TGridEspecial : public TControleBase {
  ORV_CLASSE(TGridEspecial)
  using EOnPropriedadeModificada = TEvento<void(const std::string& pID)>;
  using EOnExisteErroAba = TEvento<void(const std::string& pID, bool pValor)>;
  using EOnEditarEspecial = TEvento<std::string(const std::string& pID, const std::string& pValorAtual)>;
  using EOnBloquearInteracaoUser = TEvento<void(bool pValor)>;

  TGridEspecial(const std::string& pID, platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                int pAltura);
  ~TGridEspecial() override;

  // Published as the names without the "f".
  EOnPropriedadeModificada fOnPropriedadeModificada;  // declared for the panel; the tab never raises it
  EOnExisteErroAba fOnExisteErro;
  // The editor asks for a value; unassigned, the editor gets its current value back.
  EOnEditarEspecial fOnEditarEspecial;
  EOnBloquearInteracaoUser fOnBloquearInteracaoUser;

  std::string ID;  // the ID of the property the tab edits

  // Loads the library of item nItem of pDados and opens its editor for property nPropriedade.
  void AdicionarAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  void UpdateAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  // Ignores the item: only places the editor again.
  void AdicionarPropriedades(const TSetupItem& pSetupItem);
  TVetorStr GetResultadoAbaEspecial(const std::string& pIDAba);
  TCuboStr GetResultadoScript(const std::string& pIDAba);

  // The library's path for item nItem: the program folder, "FolderDLL", "\" and "NomeDLL".
  static std::string CaminhoDll(int nItem, const TSetupGlobal& pDados);

  // The library's object as a visual plug-in; null before a load, after a failed one, and for an
  // object that is no visual plug-in.
  TControleGeral* Editor() const;

 private:
  void Reposicionar();
  void RepassarCores();
  // Finalises and frees the library's object, then the library; the tab then holds nothing.
  void Descarregar();

  // The loader of the element's library, owned; null until a library is loaded. Published as
  // "Dll", so that a tool library's test reaches its editor in the tab through the loader's
  // library.
  TBaseDLL* Dll = nullptr;
};

}  // namespace TraitPanel
