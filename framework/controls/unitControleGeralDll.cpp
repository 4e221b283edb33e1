#include "framework/controls/unitControleGeralDll.h"

#include <memory>
#include <string>

#include "framework/unitSistema.h"
#include "platform/Alerts.h"

TControleGeral* IniciarControleGeralDll(TClasseInsideDLL& pCarregador, const char* pArquivo, TClass pContrato,
                                        platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                        int pAltura) {
  auto dllfunc = reinterpret_cast<TDllfunc>(pCarregador.CarregarDll(pArquivo));
  bool carregada = pCarregador.ArquivoDLL != 0;
  TClass classe = dllfunc ? dllfunc() : nullptr;
  std::unique_ptr<TObject> objeto(classe && classe->InheritsFrom(pContrato) ? classe->Create() : nullptr);
  auto* controle = dynamic_cast<TControleGeral*>(objeto.get());
  if (!controle) {
    std::string mensagem = ResolverCaminho(pArquivo) + kMsgDllNaoLida;
    // The loader has already said so when the library itself could not be read.
    if (carregada) platform::ShowMessage(mensagem);
    throw EDllLoadError(mensagem);
  }
  controle->Iniciar(pParente, pLeft, pTop, pLargura, pAltura);
  objeto.release();
  return controle;
}

void FinalizarControleGeralDll(TControleGeral*& pObjeto) {
  if (!pObjeto) return;
  pObjeto->Finalizar();
  delete pObjeto;
  pObjeto = nullptr;
}
