#include "optimisers/SeekHybrid/SeekHybrid.h"

#include "framework/RttiRegistro.h"

namespace SeekHybrid {

TClass TCustomDllOpt::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllOpt, TDllOptGenetico>("TCustomDllOpt").Montar();
  return &info;
}

void TCustomDllOpt::Padrao() {
  AdicionarFerramenta("SeekHybrid", "SeekHybrid.dll", "Otimizador", "Estrutura", "Otimizador", "Otimizador", "HDGA",
                      "Sim");
  ConfigurarOtimizadorGenetico("SeekHybrid", "icon", "Genético HDGA", "Edição do Otimizador");
}

void TCustomDllOpt::Iniciar(const TSetupItem& pConfiguracao) {
  PrepararItem(pConfiguracao);
  HDGA_Mono = std::make_unique<THDGA_Mono>();
  HDGA_Multi = std::make_unique<THDGA_Multi>();
}

void TCustomDllOpt::Finalizar() {
  HDGA_Mono.reset();
  HDGA_Multi.reset();
}

TCuboStr TCustomDllOpt::GetRegrasEdicaoEspecial() {
  TCuboStr regras = GetRegrasOtimizadorGenetico();
  regras.Append(TMatrizStr{TVetorStr{"Ocultar"}, TVetorStr{"ProbCruzamento"}});
  return regras;
}

void TCustomDllOpt::Otimizar(const TDisciplina& pDisciplina, bool pResume) {
  // A run asked before Iniciar gets its engines here, with the settings as registered.
  if (!HDGA_Mono) HDGA_Mono = std::make_unique<THDGA_Mono>();
  if (!HDGA_Multi) HDGA_Multi = std::make_unique<THDGA_Multi>();
  THDGA& motor = pDisciplina.IsMonoObjetive() ? static_cast<THDGA&>(*HDGA_Mono) : *HDGA_Multi;
  ExecutarMotor(motor, pDisciplina, pResume);
}

}  // namespace SeekHybrid

ORV_DLLFUNC(SeekHybrid::TCustomDllOpt)
