#include "wizards/StartSheet/ListaWizards.h"

#include <exception>

#include "platform/Alerts.h"
#include "platform/Library.h"
#include "platform/Paths.h"
#include "wizards/contracts/intWizard.h"

namespace StartSheet {

namespace {

// The row of one wizard: its file name, then line 0 of "Nome" and of "Descricao" of the first
// item it registered.
TVetorStr LinhaWizard(const std::string& pArquivo, const std::string& pCaminho) {
  TWizardDll wizard(pCaminho);
  const TSetupGlobal& setup = wizard.DllWizard->Setup;
  if (setup.GetTotalItens() == 0) return TVetorStr{pArquivo, "", ""};
  return TVetorStr{pArquivo, setup.GetPropriedadeValorItem(0, "Nome", 0),
                   setup.GetPropriedadeValorItem(0, "Descricao", 0)};
}

}  // namespace

std::string PastaWizards() { return platform::ProgramFolder() + "Wizard/"; }

TMatrizStr ListarWizards() {
  const std::string pasta = PastaWizards();
  TMatrizStr linhas;
  for (const platform::FolderEntry& entrada : platform::ListFolder(pasta, "*.dll")) {
    const std::string caminho = pasta + entrada.name;
    // A folder, a device or a link that leads out of the program folder is not read at all.
    if (entrada.isFolder || !platform::FileExists(caminho) || platform::ResolveLibraryPath(caminho).empty()) continue;
    try {
      linhas.Append(LinhaWizard(entrada.name, caminho));
    } catch (const EDllLoadError&) {
      // No wizard, or a library the loader could not read and has reported already.
    } catch (const std::exception& e) {
      platform::ShowMessage(e.what());
    }
  }
  return linhas;
}

}  // namespace StartSheet
