#pragma once
// The fixture of the box list plug-in's tests: a scratch program folder that mirrors build/dist
// but whose "Objetos\TraitBench.dll" is the recording stand-in (Testes\EditorGravador.dll); the
// list loaded through TMixBoxListDll on a form off screen, with an option window beside it; the
// list's events written to the log.

#include <memory>
#include <string>
#include <vector>

#include "editcontrols/boxlist/intMixBoxList.h"
#include "framework/controls/clControleBase.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/TestEnvironment.h"

// A vector of texts as a standard vector, for comparisons.
inline std::vector<std::string> Textos(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

class PickStackTeste : public FormularioTeste {
 protected:
  void SetUp() override;
  void TearDown() override;

  TintMixBoxList& Lista() { return *wrapper->DllMixBoxList; }
  // An action with a path given as a list of IDs.
  void Acao(std::vector<std::string> pCaminho, TMixBoxListAcao pAcao, void* pValor = nullptr);
  // The calls the stand-in editor has received since the last call (one line each).
  std::vector<std::string> Editor();
  // The list's top-left corner on the form: the frame's useful area.
  int X0() { return Lista().getEsquerda() + Lista().getXUtil(); }
  int Y0() { return Lista().getSuperior() + Lista().getYUtil(); }
  void Tecla(std::uint16_t pTecla, int vezes = 1);

  std::unique_ptr<testsupport::ScratchFolder> pasta;
  testsupport::RecorderLogs logs;
  std::unique_ptr<TMixBoxListDll> wrapper;
  TControleBase* janelaOpcao = nullptr;  // the option window, held in a variable as clients do
};
