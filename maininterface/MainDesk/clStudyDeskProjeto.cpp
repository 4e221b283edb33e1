// TStudyDesk: new, open, save, save as, close, the exit check and the recovery copy. The host
// reads and writes the project file inside OnAbrirProjeto and OnSalvarProjeto; the desk decides
// when, asks the questions, and keeps the bars' "Modificado" and "Protegido" fields in step.
#include <stdexcept>
#include <string>

#include "bars/contracts/intLowerBand.h"
#include "bars/contracts/intUpperBand.h"
#include "framework/clHookTeclado.h"
#include "framework/clUseResource.h"
#include "framework/unitFolders.h"
#include "framework/unitJanelas.h"
#include "maininterface/ArquivoProjeto.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"
#include "maininterface/MainDesk/clStudyDesk.h"
#include "platform/Forms.h"
#include "platform/Paths.h"

namespace MainDesk {

namespace {
constexpr const char* kErroAbrir = "Erro ao abrir o projeto";
constexpr const char* kErroSalvar = "Erro ao salvar o projeto";
constexpr const char* kFiltroProjeto = "Projeto Orvalis|*.orv";
}  // namespace

// New.

TVetorStr TStudyDesk::NovoProjeto() {
  if (!FecharProjeto()) return TVetorStr{kCancel};
  NovoProjetoForced();
  return TVetorStr();
}

void TStudyDesk::NovoProjetoForced() {
  InterfaceCentral->NovoProblema();
  if (fOnProblemaNovo) fOnProblemaNovo();
  AtualizarInterfaceProblema();
  AtualizaStatus("Modificado", true);
  AtualizaStatus("Protegido", false);
  AtualizaStatusTexto(Texto(11));
}

void TStudyDesk::FecharAndNovoProjetoForced() {
  const TProblema p = GetProblema();
  const std::string arquivoAnterior = p.Arquivo;
  if (!p.Fechado) FecharProjetoForced();
  NovoProjetoForced();
  if (fOnChangeProblemaFilename) fOnChangeProblemaFilename(arquivoAnterior);
}

// Close.

bool TStudyDesk::FecharProjeto() {
  if (GetProblema().Fechado) return true;
  if (!CanEncerrarPrograma()) return false;
  FecharProjetoForced();
  return true;
}

void TStudyDesk::FecharProjetoForced() {
  fRetomadaOferecida = false;  // the upper bar turns its whole menu "Executar" off
  if (fOnProblemaFechado) fOnProblemaFechado();
  InterfaceCentral->FecharProblema();
  UpperBand->DllUpperBand->DestruirInterfaceProblema();
  LowerBand->DllLowerBand->DestruirInterfaceProblema();
  AtualizaStatus("Modificado", false);
  AtualizaStatus("Protegido", false);
  AtualizaConsumoMemoria();
  AtualizaStatusTexto(Texto(12));
}

bool TStudyDesk::CanEncerrarPrograma() {
  InterfaceCentral->CanEncerrarPrograma();  // closes the results area's edit window
  const TProblema p = GetProblema();
  if (p.Fechado) return true;
  if (p.EmProcessamento) {
    // The program does not close during a run: the run is asked to stop instead.
    InterromperProjeto();
    return false;
  }
  if (!p.Modificado) return true;
  platform::Application->ModalStarted();
  const int resposta = platform::Application->MessageBox("Você gostaria de salvar o projeto antes?", "Arquivo modificado",
                                                         platform::MB_YESNOCANCEL | platform::MB_ICONWARNING);
  platform::Application->ModalFinished();
  if (resposta == platform::IDYES) {
    const TVetorStr salvo = SalvarProjeto(p.Arquivo, false);
    // A cancelled save dialog or a failed save leaves the changes unsaved: closing now would
    // lose them.
    if (ExisteNoVetorStr(kCancel, salvo) || fFalhaAoSalvar) return false;
    return !(fOnGetProblemaModificado && fOnGetProblemaModificado());
  }
  if (resposta == platform::IDNO) {
    if (fOnProblemaSalvo) fOnProblemaSalvo("");
    return true;
  }
  return false;
}

// Open.

void TStudyDesk::AbrirAsProjeto() {
  const std::string nome = GetArquivoAbrirProjeto(Janela(), kFiltroProjeto, "");
  if (!nome.empty()) AbrirProjeto(nome);
}

void TStudyDesk::AbrirProjeto(const std::string& pArquivo) {
  if (IsPastaNaoPermitida(pArquivo, true)) return;
  // A file that is not a whole project is refused before the open project is closed: the
  // workbench stays as it was, and nothing is tied to the file, so no save can go over it.
  try {
    ChecarArquivoProjeto(pArquivo, Idioma);
  } catch (const std::exception& erro) {
    RecusarAbertura(erro.what());
    return;
  }
  // The host's read takes the text the check kept; whatever becomes of the open, nothing of it
  // is kept after.
  struct TEsquecer {
    ~TEsquecer() { EsquecerArquivoProjetoChecado(); }
  } esquecer;
  if (!FecharProjeto()) return;
  ComAnuncio([&] {
    try {
      if (fOnAbrirProjeto) fOnAbrirProjeto(pArquivo);
      UpperBand->DllUpperBand->AdicionarArquivoNaListaRecentes(pArquivo);
      AtualizaStatusTexto(Texto(13));
    } catch (const std::exception& erro) {
      RecusarAbertura(erro.what());
    } catch (...) {
      RecusarAbertura("");
    }
    AtualizaStatus("Modificado", false);
    AtualizaStatus("Protegido", false);
  });
}

// The error box says what is wrong with the file, below its usual text.
void TStudyDesk::RecusarAbertura(const std::string& pMotivo) {
  Alertar(pMotivo.empty() ? std::string(kErroAbrir) : std::string(kErroAbrir) + "\n\n" + pMotivo, kErroAbrir);
  AtualizaStatusTexto(kErroAbrir);
}

// Save.

TVetorStr TStudyDesk::SalvarProjeto(const std::string& pArquivo, bool pNovo) {
  fFalhaAoSalvar = false;
  if (IsPastaNaoPermitida(pArquivo, true)) return TVetorStr();
  // The recovery copy is never a project file of its own, and a project whose file is gone is
  // saved where the user says.
  if (platform::ExtractFileName(pArquivo) == fRecoverySaveFilename) return SalvarAsProjeto();
  if (!platform::FileExists(pArquivo) && !pNovo) return SalvarAsProjeto();
  ComAnuncio([&] { SalvarDireto(pArquivo); });
  return TVetorStr();
}

// The host writes the file. A handler that fails, or a host that gave none, is reported and the
// project stays marked modified, so its changes are not taken for saved.
void TStudyDesk::SalvarDireto(const std::string& pArquivo) {
  try {
    if (!fOnSalvarProjeto) throw std::logic_error("OnSalvarProjeto");
    fOnSalvarProjeto(pArquivo);
  } catch (...) {
    fFalhaAoSalvar = true;
    Alertar(kErroSalvar, kErroSalvar);
    AtualizaStatusTexto(kErroSalvar);
    return;
  }
  AtualizaStatus("Modificado", false);
  AtualizaStatusTexto(Texto(14));
}

TVetorStr TStudyDesk::SalvarAsProjeto() {
  const std::string nome = GetArquivoSalvarProjeto(Janela(), "");
  if (nome.empty() || IsPastaNaoPermitida(nome, true)) return TVetorStr{kCancel};
  SalvarProjeto(nome, true);
  // A file that the failed save did not write is not offered among the recent ones (a failed
  // open is not either).
  if (!fFalhaAoSalvar) UpperBand->DllUpperBand->AdicionarArquivoNaListaRecentes(nome);
  return TVetorStr{nome};
}

// One key press asks for one save. Ctrl+S reaches both the menu's shortcut and the lower bar's
// "Modificado" field; after a save that failed or whose dialog was cancelled the field is still
// on, and its turn asked again: the error box twice, or the save dialog again at once.
TVetorStr TStudyDesk::SalvarProjetoAtual() {
  const std::uint64_t tecla = TeclaMonitoradaEmAviso();
  if (tecla != 0 && tecla == fTeclaDoSalvar) return TVetorStr();
  fTeclaDoSalvar = tecla;
  DeSelecionar();
  return SalvarProjeto(GetProblema().Arquivo, false);
}

// The recovery copy.

bool TStudyDesk::CanSaveOverProjeto() {
  // Without a recovery name the host keeps no recovery copy, so there is nothing to copy.
  if (fRecoverySaveFilename.empty()) return false;
  const std::string nome = GetProblemaFilename();
  return platform::ExtractFileName(nome) != fRecoverySaveFilename && platform::FileExists(nome);
}

// The copy goes to a temporary file beside the project file and is renamed into place, so a
// failure leaves the project file as it was; the failure is reported with both names.
void TStudyDesk::SalvarProjetoAtualFromRecoveryFile() {
  const std::string origem = GetPastaTemporariaPrograma("") + fRecoverySaveFilename;
  const std::string destino = GetProblema().Arquivo;
  std::string conteudo;
  if (platform::ReadFile(origem, conteudo) && platform::WriteFileAtomic(destino, conteudo)) return;
  Alertar("Não foi possível copiar o arquivo de recuperação \"" + origem + "\" sobre o projeto \"" + destino + "\"",
          "Arquivo de recuperação");
}

}  // namespace MainDesk
