#pragma once
// TTiposAdvWithDll: the property template of every tool type of a diagram (one settings item per
// type, its ID the tool ID) and, beside each, the library that answers for the type: loaded from
// the template's "FolderDLL" and "NomeDLL" when "FolderDLL" is registered. The library questions
// of the node editor and of the checks are forwarded to it; a type without a library answers
// with defaults (no rules, no messages, its parameters not checked).

#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/tpSetup.h"
#include "maininterface/basedll/inBaseDLL.h"

namespace NodeCanvas {

class TTiposAdvWithDll {
 public:
  using EOnGetParametrosModelo = TEvento<TMatrizStr()>;

  TTiposAdvWithDll() = default;
  ~TTiposAdvWithDll();
  TTiposAdvWithDll(const TTiposAdvWithDll&) = delete;
  TTiposAdvWithDll& operator=(const TTiposAdvWithDll&) = delete;

  // Answers a library that asks for the model's parameter table.
  EOnGetParametrosModelo fOnGetParametrosModelo;

  // One item per tool type, in registration order.
  TSetupGlobal TiposAdv;
  // Parallel to TiposAdv.Item: the type's library, or null.
  std::vector<std::unique_ptr<TBaseDLL>> DllBase;

  // Removes every template and frees every library.
  void LimparConteudo();
  // A new empty template for the tool; a tool registered again gets its template emptied and
  // its library freed in place, so templates stay one per type, aligned with the diagram's types.
  void AdicionarTipoAdv(const std::string& pIDFerramenta);
  // Appends a property to the tool's template; "FolderDLL" then loads the tool's library.
  void AdicionarPropriedade(const std::string& pIDFerramenta, const std::string& pIDPropriedade,
                            const std::string& pDescricao, TInfoTipo pInfoTipo, const TVetorStr& pValorPadrao,
                            const TVetorStr& pOpcoes);
  void ModificarPropriedade(const std::string& pIDFerramenta, const std::string& pIDPropriedade,
                            const std::string& pDescricao);
  std::string GetValorTipo(const std::string& pIDFerramenta, const std::string& pIDPropriedade) const;
  std::string GetValorTipo(int nTipo, const std::string& pIDPropriedade) const;

  // The library questions; the defaults where the type or its library is missing.
  TCuboStr GetRegrasEdicaoEspecial(const std::string& pIDFerramenta) const;
  TVetorStr GetEntradaVetorial(const TSetupItem& pDados) const;
  bool ExibirAbaSaidaEspecial(int pNumItemEditado, int pnPropriedade, const TSetupGlobal& pDadosGlobais) const;
  bool ExibirAbaSaidaEspecialNaEdicao(const TMatrizStr& pValor, int pNumItemEditado, int pnPropriedade,
                                      const TSetupGlobal& pDadosGlobais) const;
  TVetorStr VerificarItemEspecial(const std::string& pIDFerramenta, int nItem, const TSetupGlobal& pDados) const;
  TVetorStr VerificarPropriedadeEspecial(const std::string& pIDFerramenta, int nItem, int nPropriedade,
                                         const TSetupGlobal& pDados) const;
  TVetorStr AutoCorrigirParametro(const std::string& pIDFerramenta, int nItem, int nPropriedade,
                                  const TSetupGlobal& pDados) const;
  bool IgnorarChecagemParametro(const std::string& pIDFerramenta, int nItem, int nPropriedade,
                                const TSetupGlobal& pDados) const;

 private:
  // Loads the library of type a from its template (FolderDLL + "\" + NomeDLL, below the program
  // folder); a file that is not there leaves the type without one.
  void CarregarBiblioteca(int a);
  // The plug-in object answering for the tool, or null.
  TDLLBase* Biblioteca(const std::string& pIDFerramenta) const;
  TDLLBase* BibliotecaDoItem(int nItem, const TSetupGlobal& pDados) const;
};

}  // namespace NodeCanvas
