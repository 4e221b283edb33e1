#include "host/hostcore/PluginHost.h"

#include <cstdio>

namespace hostcore {

TPlugin::TPlugin(const std::string& caminhoBiblioteca) {
  auto dllfunc = reinterpret_cast<TDllfunc>(CarregarDll(caminhoBiblioteca));
  if (!dllfunc) throw EDllLoadError(caminhoBiblioteca + kMsgDllNaoLida);
  TClass classe = dllfunc();
  TObject* objeto = classe ? classe->Create() : nullptr;
  objeto_ = dynamic_cast<TClasseBaseDLL*>(objeto);
  if (!objeto_) {
    delete objeto;
    throw EDllLoadError(caminhoBiblioteca + ": Dllfunc gives no plug-in class");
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
