#pragma once
// What the tests of the tabbed property grid and the node editor share: a form off screen, the
// rows a tab's grid shows (read through the grid library's published common tab, as a tool
// library's tests read them), and vectors as lists.

#include <string>
#include <vector>

#include "framework/tpMatrix.h"
#include "propertyeditor/contract/intTraitPanel.h"
#include "propertyeditor/grid/clGridCaixas.h"

inline std::vector<std::string> Lista(const TVetorStr& v) { return {v.begin(), v.end()}; }

inline std::vector<std::vector<std::string>> Linhas(const TMatrizStr& m) {
  std::vector<std::vector<std::string>> r;
  for (const TVetorStr& v : m) r.push_back(Lista(v));
  return r;
}

// The edit boxes of a grid's common tab (the panel publishes the tab as "AbaComum").
inline TArrayGlobalEdit& CaixasDaGrade(TintTraitPanel& pGrade) {
  TObject* aba = nullptr;
  const TObject& painel = *pGrade.ControleAtual();
  painel.ClassType()->Propriedade("AbaComum")->Ler(painel).CopiarPara(&aba);
  return *dynamic_cast<TGridCaixas&>(*aba).Controles;
}
