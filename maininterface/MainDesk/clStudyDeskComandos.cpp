// TStudyDesk: commands and command scripts. A command is a string matrix whose row 0 holds the
// verb and, for the verbs that take one, its argument; the desk runs its own project verbs and
// hands every other verb to the central area (the results area or the flowchart). A result
// holding the element "Cancel" means the user cancelled, and a script runs no command after it.
#include <algorithm>
#include <array>
#include <string_view>

#include "bars/contracts/intLowerBand.h"
#include "bars/contracts/intUpperBand.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"
#include "maininterface/MainDesk/clStudyDesk.h"

namespace MainDesk {

TVetorStr TStudyDesk::ProcessaComando(const TMatrizStr& pComando) {
  using Acao = TVetorStr (*)(TStudyDesk& d, const std::string& a);
  struct Verbo {
    std::string_view nome;
    Acao acao;
  };
  // The desk's own verbs: none of these reaches the central area.
  static const std::array<Verbo, 16> kVerbos{{
      {"NovoProjeto", [](TStudyDesk& d, const std::string&) { return d.NovoProjeto(); }},
      {"NovoForcedProjeto", [](TStudyDesk& d, const std::string&) { return d.FecharAndNovoProjetoForced(), TVetorStr(); }},
      {"AbrirAsProjeto", [](TStudyDesk& d, const std::string&) { return d.AbrirAsProjeto(), TVetorStr(); }},
      {"SalvarProjeto", [](TStudyDesk& d, const std::string&) { return d.SalvarProjetoAtual(); }},
      {"SalvarAsProjeto", [](TStudyDesk& d, const std::string&) { return d.SalvarAsProjeto(); }},
      {"Executar", [](TStudyDesk& d, const std::string&) { return d.ExecutarProjeto(), TVetorStr(); }},
      {"ForcedExecutar", [](TStudyDesk& d, const std::string&) { return d.ForcedExecutarProjeto(), TVetorStr(); }},
      {"Resume", [](TStudyDesk& d, const std::string&) { return d.ResumeProjeto(), TVetorStr(); }},
      {"ForcedResume", [](TStudyDesk& d, const std::string&) { return d.ForcedResumeProjeto(), TVetorStr(); }},
      {"EditarModelo", [](TStudyDesk& d, const std::string&) { return d.SetEditando(true), TVetorStr(); }},
      {"FinalizarModelo", [](TStudyDesk& d, const std::string&) { return d.FinalizarEdicaoProjeto(), TVetorStr(); }},
      {"Interromper",
       [](TStudyDesk& d, const std::string&) { return TVetorStr{d.InterromperProjeto() ? "True" : "False"}; }},
      {"DesativarMenuPrincipal",
       [](TStudyDesk& d, const std::string&) { return d.UpperBand->DllUpperBand->setDesativado(true), TVetorStr(); }},
      {"GetFileHistoryList",
       [](TStudyDesk& d, const std::string&) { return d.UpperBand->DllUpperBand->GetFileHistoryList(); }},
      {"ModeloModificado", [](TStudyDesk& d, const std::string&) { return d.ModeloModificado(), TVetorStr(); }},
      {"ShowAbaCentral",
       [](TStudyDesk& d, const std::string& a) {
         return d.LowerBand->DllLowerBand->SelecionarAbaCentral(a), TVetorStr();
       }},
  }};

  // A command without a verb, or a verb that needs its argument without one, is no command:
  // nothing happens and the answer is empty.
  if (pComando.Length() == 0 || pComando[0].Length() == 0) return TVetorStr();
  const TVetorStr& linha = pComando[0];
  const std::string& verbo = linha[0];
  if ((verbo == "AbrirProjeto" || verbo == "ShowAbaCentral") && linha.Length() < 2) return TVetorStr();
  const std::string argumento = linha.Length() > 1 ? linha[1] : std::string();

  // From a run's start to its end a command does only what the bars let the user do then: stop
  // the run, switch the central view, and read. Any other would start a second run inside the
  // first, close the project under it, or change the model it runs (a model edit's end empties
  // the results area the run writes to): it is refused, and a script stops there.
  if (fEmExecucao) {
    static const std::array<std::string_view, 8> kDuranteExecucao{
        "Interromper", "ShowAbaCentral", "DesativarMenuPrincipal", "GetFileHistoryList",
        "GetResultados", "GetLogGlobal", "GetErrosModelo", "IsModeloVazio"};
    if (std::find(kDuranteExecucao.begin(), kDuranteExecucao.end(), verbo) == kDuranteExecucao.end())
      return TVetorStr{kCancel};
  }

  SetTravado(false);
  for (const Verbo& v : kVerbos)
    if (v.nome == verbo) return v.acao(*this, argumento);
  // "AbrirProjeto" opens the project and is then handed on as well; the central area's answer
  // is the command's.
  if (verbo == "AbrirProjeto") AbrirProjeto(argumento);
  return InterfaceCentral->ProcessaComando(pComando);
}

TVetorStr TStudyDesk::ExecutarScript(const TCuboStr& pScript) {
  TVetorStr resultado;
  const bool editandoAntes = Editando();
  ComAnuncio([&] {
    for (const TMatrizStr& comando : pScript) {
      if (ExisteNoVetorStr(kCancel, resultado)) break;
      AdicionarVetorStrToVetorStr(resultado, ProcessaComando(comando));
    }
  });
  // A script stopped by a refusal (the user cancelled the question to save the open project)
  // never reaches its own "FinalizarModelo": the model editing it began ends here, without
  // marking the project modified, so the menu and the content do not stay in editing, where they
  // lay out and draw nothing.
  if (!editandoAntes && Editando() && ExisteNoVetorStr(kCancel, resultado)) SetEditando(false);
  return resultado;
}

TVetorStr TStudyDesk::ProcessarScript(const TCuboStr& pScript) {
  AtualizaStatusTexto("Iniciando rotina de automatização");
  TVetorStr resultado = ExecutarScript(pScript);
  AtualizaStatusTexto("Rotina de automatização finalizada");
  return resultado;
}

}  // namespace MainDesk
