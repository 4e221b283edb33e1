#include "optimisers/SeekParetoGen/SeekParetoGen.h"

#include "framework/RttiRegistro.h"

namespace SeekParetoGen {

TClass TCustomDllOpt::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllOpt, TDllOptGenetico>("TCustomDllOpt").Montar();
  return &info;
}

void TCustomDllOpt::Padrao() {
  AdicionarFerramenta("SeekParetoGen", "SeekParetoGen.dll", "Otimizador", "Estrutura", "Otimizador", "Otimizador",
                      "MOGA", "Sim");
  ConfigurarOtimizadorGenetico("SeekParetoGen", "icon", "Genético MOGA", "Edição do Otimizador");
}

void TCustomDllOpt::Iniciar(const TSetupItem& pConfiguracao) {
  PrepararItem(pConfiguracao);
  MOGA = std::make_unique<TMOGA>();
}

void TCustomDllOpt::Finalizar() { MOGA.reset(); }

TCuboStr TCustomDllOpt::GetRegrasEdicaoEspecial() {
  TCuboStr regras = GetRegrasOtimizadorGenetico();
  regras.Append(TMatrizStr{TVetorStr{"Ocultar"}, TVetorStr{"IndiceDistribuicaoMutacao"}});
  regras.Append(TMatrizStr{TVetorStr{"Ocultar"}, TVetorStr{"ManterFilhoPreMutacao"}});
  return regras;
}

void TCustomDllOpt::Otimizar(const TDisciplina& pDisciplina, bool pResume) {
  // A run asked before Iniciar gets its engine here, with the settings as registered.
  if (!MOGA) MOGA = std::make_unique<TMOGA>();
  // A failure inside the run ends it with a log line; it never reaches the caller.
  ExecutarMotorProtegido(MOGA.get(), "Algoritmo MOGA", pDisciplina, pResume);
}

}  // namespace SeekParetoGen

ORV_DLLFUNC(SeekParetoGen::TCustomDllOpt)
