/*
 * Turns a library path into a ready optimiser object and takes it down again. The loading
 * constructor ends either with DllOpt set, or with DllOpt null and Erro filled, so a caller needs
 * to test only that pointer. The look-ups read the optimiser's Setup and fall back to an empty one
 * when nothing was loaded. IsBibliotecaOtimizador stands apart: the constructor does not call it,
 * so a caller applies it to a project's names before building the path.
 */
#include "optimisers/RunImprove/clOptimization.h"

#include <cstdio>

#include "framework/RttiRegistro.h"
#include "framework/unitSistema.h"
#include "platform/Alerts.h"

namespace RunImprove {

TClass TOptimization::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TOptimization, TClasseInsideDLL>("TOptimization").Montar();
  return &info;
}

TOptimization::TOptimization(const std::string& pNomeArquivoDll) {
  // CarregarDll shows the failure of a library that does not load; the other failures are shown
  // here, so that every discipline that cannot run says why.
  fDllfunc = reinterpret_cast<TDllGetOpt>(CarregarDll(pNomeArquivoDll));
  // A non-zero ArquivoDLL here means the library loaded but gave no entry function, which
  // CarregarDll has not reported; with zero the message is only stored, so it is not shown twice.
  if (!fDllfunc) {
    Falhar(pNomeArquivoDll, ArquivoDLL != 0);
    return;
  }
  TClass classe = fDllfunc();
  TObject* objeto = classe ? classe->Create() : nullptr;
  // The cast gives null both for a missing object and for one of another class; objeto keeps the
  // pointer so that the second kind can still be deleted.
  DllOpt = dynamic_cast<TDllOpt*>(objeto);
  if (!DllOpt) {
    delete objeto;
    Falhar(pNomeArquivoDll, true);
    return;
  }
  try {
    DllOpt->Padrao();
  } catch (const std::exception&) {
    // Nulling the pointer after the delete makes the destructor return early, so Finalizar is not
    // called on an optimiser whose Padrao failed.
    delete DllOpt;
    DllOpt = nullptr;
    Falhar(pNomeArquivoDll, true);
  }
}

void TOptimization::Falhar(const std::string& pCaminho, bool pMostrar) {
  Erro = ResolverCaminho(pCaminho) + kMsgDllNaoLida;
  if (pMostrar) platform::ShowMessage(Erro);
}

TOptimization::~TOptimization() {
  if (!DllOpt) return;
  try {
    DllOpt->Finalizar();
  } catch (const std::exception& erro) {
    // An optimiser that cannot release itself must not keep its library from being freed.
    std::fprintf(stderr, "%s.Finalizar: %s\n", DllOpt->ClassName().c_str(), erro.what());
  }
  // The object's destructor is code of the library, so it has to run while the library is still
  // loaded.
  delete DllOpt;
  DllOpt = nullptr;
  // The library goes with the loader's own destructor, after the object.
}

namespace {
// Lives as long as the module because SetupDe returns it by reference.
const TSetupGlobal kVazio;
const TSetupGlobal& SetupDe(const TDllOpt* o) { return o ? o->Setup : kVazio; }
}  // namespace

int TOptimization::GetNumeroPropriedades(const std::string& pID) const {
  return SetupDe(DllOpt).GetNumeroPropriedades(pID);
}
std::string TOptimization::GetPropriedadeID(const std::string& pID, int nPropriedade) const {
  return SetupDe(DllOpt).GetPropriedadeID(pID, nPropriedade);
}
std::string TOptimization::GetPropriedadeDescricao(const std::string& pID, int nPropriedade) const {
  return SetupDe(DllOpt).GetPropriedadeDescricao(pID, nPropriedade);
}
TVetorStr TOptimization::GetPropriedadeValorPadrao(const std::string& pID, int nPropriedade) const {
  return SetupDe(DllOpt).GetPropriedadeValorPadrao(pID, nPropriedade);
}
int TOptimization::GetNumeroOrdens(const std::string& pID) const { return SetupDe(DllOpt).GetNumeroOrdens(pID); }
int TOptimization::GetOrdemNumeroParametros(const std::string& pID, int nConfiguracao) const {
  return SetupDe(DllOpt).GetOrdemNumeroParametros(pID, nConfiguracao);
}
std::string TOptimization::GetOrdemParametro(const std::string& pID, int nConfiguracao, int nParametro) const {
  return SetupDe(DllOpt).GetOrdemParametro(pID, nConfiguracao, nParametro);
}

bool IsBibliotecaOtimizador(const std::string& pFolder, const std::string& pNome) {
  // "SeekCorners.dll" passes, while "..\x.dll" is refused for its backslash; the folder must match
  // exactly, case included.
  bool nomeSimples = !pNome.empty() && pNome != "." && pNome != ".." &&
                     pNome.find_first_of("/\\") == std::string::npos;
  return pFolder == "Otimizador" && nomeSimples;
}

}  // namespace RunImprove
