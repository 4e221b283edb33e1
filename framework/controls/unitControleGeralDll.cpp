#include "framework/controls/unitControleGeralDll.h"

#include <memory>
#include <string>

#include "framework/unitCarregarDll.h"
#include "framework/unitSistema.h"
#include "platform/Alerts.h"

TControleGeral* IniciarControleGeralDll(TClasseInsideDLL& pCarregador, const char* pArquivo, TClass pContrato,
                                        platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                        int pAltura) {
  TClass classe = CarregarClasseDll(pCarregador, pArquivo, pContrato);
  std::unique_ptr<TObject> objeto(classe->Create());
  auto* controle = dynamic_cast<TControleGeral*>(objeto.get());
  if (!controle) {
    std::string mensagem = ResolverCaminho(pArquivo) + kMsgDllNaoLida;
    platform::ShowMessage(mensagem);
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
