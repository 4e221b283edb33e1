/*
 * Runs a genetic optimiser from the tool record its derived class supplies. Registration, hidden
 * settings and failure handling all read that record, while the derived class's hooks create, free
 * and choose the engines.
 */
#include "optimisers/genetic/clDllOptGeneticoBase.h"

#include "framework/RttiRegistro.h"

TClass TDllOptGeneticoBase::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TDllOptGeneticoBase, TDllOptGenetico>("TDllOptGeneticoBase").Montar();
  return &info;
}

void TDllOptGeneticoBase::Padrao() {
  const std::string& id = ferramenta_.ID;
  AdicionarFerramenta(id, id + ".dll", "Otimizador", "Estrutura", "Otimizador", "Otimizador", ferramenta_.Descricao,
                      "Sim");
  ConfigurarOtimizadorGenetico(id, "icon", "Genético " + ferramenta_.Descricao, "Edição do Otimizador");
}

void TDllOptGeneticoBase::Iniciar(const TSetupItem& pConfiguracao) {
  PrepararItem(pConfiguracao);
  CriarMotores();
}

void TDllOptGeneticoBase::Finalizar() { LiberarMotores(); }

TCuboStr TDllOptGeneticoBase::GetRegrasEdicaoEspecial() {
  TCuboStr regras = GetRegrasOtimizadorGenetico();
  // Each hidden setting becomes its own rule after the shared genetic ones: an "Ocultar" row, then
  // a row with the setting's name.
  for (const std::string& oculto : ferramenta_.Ocultos)
    regras.Append(TMatrizStr{TVetorStr{"Ocultar"}, TVetorStr{oculto}});
  return regras;
}

void TDllOptGeneticoBase::Otimizar(const TDisciplina& pDisciplina, bool pResume) {
  // Comes before Motor, which returns a reference and so needs an existing engine.
  if (!MotoresCriados()) CriarMotores();
  TOptBaseGenetico& motor = Motor(pDisciplina);
  if (ferramenta_.Algoritmo.empty()) ExecutarMotor(motor, pDisciplina, pResume);
  else ExecutarMotorProtegido(&motor, ferramenta_.Algoritmo, pDisciplina, pResume);
}
