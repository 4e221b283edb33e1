/*
 * Runs a chart plug-in from two values fixed at construction: a description of the tool and a
 * function that makes its plot area. One pointer links the later steps: preparation fills it, and
 * both finishing and destruction free and empty it, so a later preparation makes a new area.
 */
#include "charts/plugin/clGraficoTipo.h"

#include <utility>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

TClass TCustomDLLGraficoTipo::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLGraficoTipo, TCustomDLLGraficoGenerico>("TCustomDLLGraficoTipo").Montar();
  return &info;
}

TCustomDLLGraficoTipo::TCustomDLLGraficoTipo(TTipoGrafico pTipo, TCriarArea pCriarArea)
    : Tipo(std::move(pTipo)), CriarArea(pCriarArea) {}

TCustomDLLGraficoTipo::~TCustomDLLGraficoTipo() { LiberarArea(); }

void TCustomDLLGraficoTipo::Padrao() {
  const std::string& id = Tipo.ID;
  AdicionarFerramenta(id, id + ".dll", "Grafico", "Saida", "Grafico", "Grafico", Tipo.Descricao, "Não");
  Setup.AdicionarPropriedade(id, "Formatacao", "Formatacao", GerarFormatacaoPadrao(Tipo.Descricao), itEspecial);
  Setup.AdicionarPropriedade(id, "Eixos", "Eixos", GerarEixosPadroes(Tipo.Eixos), Tipo.TipoEixos);
  Setup.AdicionarPropriedade(id, "Series", "Series", GerarSeriesPadroes(1, Tipo.Regressao), itEspecialPlus);
  AdicionarPropriedadesTipo();
  AdicionarComandosFerramenta(id, "icon", Tipo.Descricao, "Edição do Gráfico");
}

void TCustomDLLGraficoTipo::PrepararGrafico() {
  // A second call keeps the existing area, so the handlers are not copied again.
  if (Area) return;
  Area = CriarArea(Parente());
  ConfigurarArea(*Area);
  CopiarEventos(*this, *Area);
  PrepararGraficoInterno(Tipo.ID, &Area);
}

void TCustomDLLGraficoTipo::Finalizar() {
  LiberarArea();
  FinalizaGraficoGenerico();
}

void TCustomDLLGraficoTipo::LiberarArea() {
  delete Area;
  // Null makes another call harmless, as when the destructor runs after Finalizar.
  Area = nullptr;
}
