#include "host/hostcore/PluginHost.h"

#include <cstdio>

#include "framework/TextoIdiomas.h"
#include "platform/Library.h"
#include "platform/Paths.h"

namespace hostcore {

namespace {

// Loads the library and leaves it loaded when it can serve as a plug-in; otherwise null, and
// pMotivo says why (see MotivoFalhaCarga).
platform::LibraryHandle CarregarComMotivo(const std::string& caminhoBiblioteca, int pIdioma, std::string& pMotivo) {
  std::string erro;
  std::string completo = platform::ResolveLibraryPath(caminhoBiblioteca, &erro);
  if (completo.empty()) {
    pMotivo = erro;
    return nullptr;
  }
  if (!platform::FileExists(completo)) {
    pMotivo = Traduzir({"não há esse arquivo na pasta do programa (%1)", "ce fichier n'existe pas dans le dossier du programme (%1)",
                        "no such file in the program folder (%1)"},
                       pIdioma, {completo});
    return nullptr;
  }
  platform::LibraryHandle biblioteca = platform::LoadLibrary(caminhoBiblioteca, &erro);
  if (!biblioteca) {
    pMotivo = Traduzir({"não pode ser carregada: %1", "ne peut pas être chargée : %1", "cannot be loaded: %1"}, pIdioma, {erro});
    return nullptr;
  }
  if (platform::GetProcAddress(biblioteca, "Dllfunc") != nullptr) return biblioteca;
  platform::FreeLibrary(biblioteca);
  pMotivo = Traduzir({"não é uma biblioteca de plug-in (não tem Dllfunc)", "ce n'est pas une bibliothèque de plug-in (elle n'a pas de Dllfunc)",
                      "not a plug-in library (it has no Dllfunc)"},
                     pIdioma);
  return nullptr;
}

}  // namespace

std::string MotivoFalhaCarga(const std::string& caminhoBiblioteca, int pIdioma) {
  std::string motivo;
  if (platform::LibraryHandle biblioteca = CarregarComMotivo(caminhoBiblioteca, pIdioma, motivo))
    platform::FreeLibrary(biblioteca);
  return motivo;
}

TPlugin::TPlugin(const std::string& caminhoBiblioteca) {
  // The reason is found first, so that a library that cannot be loaded is reported once, with
  // why, instead of through the loader's bare message. The library loaded to find it stays
  // loaded until the plug-in's own load has taken it: unloaded between the two, it would be
  // loaded, relocated and initialised twice.
  std::string motivo;
  platform::LibraryHandle sonda = CarregarComMotivo(caminhoBiblioteca, kIdiomaMotivo, motivo);
  if (!sonda) throw EDllLoadError(caminhoBiblioteca + ": " + motivo);
  auto dllfunc = reinterpret_cast<TDllfunc>(CarregarDll(caminhoBiblioteca));
  platform::FreeLibrary(sonda);
  if (!dllfunc) throw EDllLoadError(caminhoBiblioteca + kMsgDllNaoLida);
  TClass classe = dllfunc();
  TObject* objeto = classe ? classe->Create() : nullptr;
  objeto_ = dynamic_cast<TClasseBaseDLL*>(objeto);
  if (!objeto_) {
    delete objeto;
    throw EDllLoadError(caminhoBiblioteca + ": not a plug-in library (Dllfunc gives no plug-in class)");
  }
}

TPlugin::~TPlugin() {
  if (!objeto_) return;
  try {
    objeto_->Finalizar();
  } catch (const std::exception& erro) {
    // A plug-in that cannot release itself must not stop the host from releasing the rest.
    std::fprintf(stderr, "%s.Finalizar: %s\n", objeto_->ClassName().c_str(), erro.what());
  }
  delete objeto_;
  objeto_ = nullptr;
  // The library is freed by the loader's own destructor, after the object.
}

void TPlugin::Responder(const TRespostasHost& r) {
  objeto_->fOnGetParametrosModelo = [r]() { return r.ParametrosModelo ? r.ParametrosModelo() : TMatrizStr(); };
  objeto_->fOnEditarEspecial = [r](const std::string& id, const std::string& atual) {
    return r.EditarEspecial ? r.EditarEspecial(id, atual) : atual;
  };
  objeto_->fOnExisteErro = [r](bool existe) {
    if (r.ExisteErro) r.ExisteErro(existe);
  };
  objeto_->fOnBloquearInteracaoUser = [r](bool bloquear) {
    if (r.BloquearInteracao) r.BloquearInteracao(bloquear);
  };
}

std::string CaminhoBiblioteca(const TSetupItem& ferramenta) {
  return ferramenta.GetPropriedadeValorItem("FolderDLL", 0) + "\\" + ferramenta.GetPropriedadeValorItem("NomeDLL", 0);
}

std::unique_ptr<TPlugin> CriarPlugin(const std::string& caminhoBiblioteca, const TRespostasHost& respostas) {
  auto plugin = std::make_unique<TPlugin>(caminhoBiblioteca);
  plugin->Responder(respostas);
  plugin->Objeto().Padrao();
  return plugin;
}

std::unique_ptr<TPlugin> CriarPlugin(const TSetupItem& ferramenta, const TRespostasHost& respostas) {
  return CriarPlugin(CaminhoBiblioteca(ferramenta), respostas);
}

}  // namespace hostcore
