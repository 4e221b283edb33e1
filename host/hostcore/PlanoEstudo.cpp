/*
 * Finds a study's plan item and runs its plug-in from loading to points; the plug-in lives for one
 * call, so its points are taken out before it is released.
 */
#include "host/hostcore/PlanoEstudo.h"

#include "host/hostcore/PluginHost.h"
#include "plans/base/intDoe.h"

namespace hostcore {

int IndicePlano(const TSetupGlobal& pEstudo) {
  for (int i = 0; i < pEstudo.GetTotalItens(); ++i) {
    const TSetupItem& item = pEstudo.Item[i];
    if (item.ExistePropriedade("Grupo") && item.GetPropriedadeValorItem("Grupo", 0) == "DOE") return i;
  }
  return -1;
}

TPontosPlano GerarPlano(const TSetupGlobal& pEstudo, int nItem, const std::function<void(const std::string&)>& pLog,
                        TPontosPlano pFeitos) {
  const TSetupItem& item = pEstudo.Item[nItem];
  // With no answers set, the plug-in gets an empty parameter matrix and its special texts come
  // back unchanged.
  std::unique_ptr<TPlugin> plugin = CriarPlugin(item, TRespostasHost());
  auto* plano = dynamic_cast<TintDoe*>(&plugin->Objeto());
  if (!plano) throw EDllLoadError(CaminhoBiblioteca(item) + " is not a plan library");
  // Capturing pLog by reference is enough, since the plug-in holding this handler is destroyed as
  // GerarPlano returns.
  plano->fOnAtualizarLog = [&pLog](const std::string& linha) {
    if (pLog) pLog(linha);
  };
  plano->Iniciar(item);
  if (pFeitos.Quantidade > 0) plano->SetProjetosFeitos(std::move(pFeitos));
  plano->GerarPontos(nItem, pEstudo);
  return plano->TomarPontos();
}

}  // namespace hostcore
