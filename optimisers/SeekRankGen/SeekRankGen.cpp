#include "optimisers/SeekRankGen/SeekRankGen.h"

#include "framework/RttiRegistro.h"

namespace SeekRankGen {

TClass TCustomDllOpt::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllOpt, TDllOptGenetico>("TCustomDllOpt").Montar();
  return &info;
}

void TCustomDllOpt::Padrao() {
  AdicionarFerramenta("SeekRankGen", "SeekRankGen.dll", "Otimizador", "Estrutura", "Otimizador", "Otimizador",
                      "NSGA2", "Sim");
  ConfigurarOtimizadorGenetico("SeekRankGen", "icon", "Genético NSGA2", "Edição do Otimizador");
}

void TCustomDllOpt::Iniciar(const TSetupItem& pConfiguracao) {
  PrepararItem(pConfiguracao);
  NSGA2 = std::make_unique<TNSGA2>();
}

void TCustomDllOpt::Finalizar() { NSGA2.reset(); }

TCuboStr TCustomDllOpt::GetRegrasEdicaoEspecial() {
  TCuboStr regras = GetRegrasOtimizadorGenetico();
  regras.Append(TMatrizStr{TVetorStr{"Ocultar"}, TVetorStr{"ManterFilhoPreMutacao"}});
  return regras;
}

void TCustomDllOpt::Otimizar(const TDisciplina& pDisciplina, bool pResume) {
  // A run asked before Iniciar gets its engine here, with the settings as registered.
  if (!NSGA2) NSGA2 = std::make_unique<TNSGA2>();
  // A failure inside the run ends it with a log line; it never reaches the caller.
  ExecutarMotorProtegido(NSGA2.get(), "Algoritmo NSGA2", pDisciplina, pResume);
}

}  // namespace SeekRankGen

ORV_DLLFUNC(SeekRankGen::TCustomDllOpt)
