/*
 * Loads a plug-in library, obtains the class reference from its Dllfunc and supplies the default
 * operations of plug-in classes. CarregarClasseDll calls CarregarDll, runs the function found and
 * accepts the class if it descends from the contract asked for; otherwise RecusarDll throws.
 * RelancarFalhaDll replaces an exception being handled with one that does not depend on the
 * library. On the plug-in's side, AdicionarFerramenta and PrepararItem fill Setup, and
 * TransferirConfiguracaoToObjeto reads it to set an object's properties.
 */
#include "framework/clClasseBaseDLL.h"

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "framework/unitCarregarDll.h"
#include "framework/unitSistema.h"
#include "platform/Alerts.h"
#include "platform/Library.h"

// The loader.

TClass TClasseInsideDLL::ClassInfo() {
  // The class reference is this object's address, so it is static: built at the first call and
  // kept for the later ones.
  static const TClassInfo info = rtti::Classe<TClasseInsideDLL, TObject>("TClasseInsideDLL").Montar();
  return &info;
}

TClasseInsideDLL::~TClasseInsideDLL() {
  // Objects of the library's classes must be destroyed before this, since the code of their
  // destructors lies in the library.
  if (ArquivoDLL) platform::FreeLibrary(reinterpret_cast<platform::LibraryHandle>(ArquivoDLL));
}

void* TClasseInsideDLL::CarregarDll(std::string_view pArquivo) {
  // Once a library is loaded pArquivo is no longer looked at: a call with another name still gives
  // the first library's Dllfunc.
  if (!ArquivoDLL) {
    // The loader resolves the name as ResolverCaminho does; a library already loaded is a look-up.
    platform::LibraryHandle biblioteca = platform::LoadLibrary(pArquivo);
    if (!biblioteca) {
      platform::ShowMessage(ResolverCaminho(pArquivo) + kMsgDllNaoLida);
      return nullptr;
    }
    ArquivoDLL = reinterpret_cast<std::uintptr_t>(biblioteca);
  }
  // Looked up at each call, as only the handle is kept. A null result with ArquivoDLL set means
  // that the library loaded but has no Dllfunc; RecusarDll relies on that difference.
  return platform::GetProcAddress(reinterpret_cast<platform::LibraryHandle>(ArquivoDLL), "Dllfunc");
}

TClass CarregarClasseDll(TClasseInsideDLL& pCarregador, std::string_view pArquivo, TClass pContrato) {
  auto dllfunc = reinterpret_cast<TDllfunc>(pCarregador.CarregarDll(pArquivo));
  TClass classe = dllfunc ? dllfunc() : nullptr;
  if (classe && classe->InheritsFrom(pContrato)) return classe;
  // Reached when the library, its Dllfunc or the class is missing, or when the class does not
  // descend from pContrato. RecusarDll always throws, so no value is returned here.
  RecusarDll(pCarregador, pArquivo);
}

void RelancarFalhaDll(std::string_view pArquivo) {
  std::string mensagem;
  bool carga = false;
  try {
    // Rethrows the exception being handled in order to sort it by type, so this function must be
    // called from inside a catch handler; with no exception in flight a bare throw ends the
    // program.
    throw;
  } catch (const EDllLoadError& e) {
    mensagem = e.what();
    carga = true;
  } catch (const std::exception& e) {
    mensagem = e.what();
  } catch (...) {
    // An exception of an unknown type has no text to keep, so it is reported as a failed load.
    mensagem = ResolverCaminho(pArquivo) + kMsgDllNaoLida;
    carga = true;
  }
  // The plug-in's exception object is destroyed when the caller's handler is left, while its
  // library is still loaded; this one outlives the library.
  if (carga) throw EDllLoadError(mensagem);
  throw Exception(mensagem);
}

void RecusarDll(const TClasseInsideDLL& pCarregador, std::string_view pArquivo) {
  std::string mensagem = ResolverCaminho(pArquivo) + kMsgDllNaoLida;
  // The loader has already said so when the library itself could not be read.
  if (pCarregador.ArquivoDLL) platform::ShowMessage(mensagem);
  // Thrown whether or not the box was shown, so that no caller goes on without a class.
  throw EDllLoadError(mensagem);
}

// The plug-in base.

TClass TClasseBaseDLL::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TClasseBaseDLL, TClasseInsideDLL>("TClasseBaseDLL")
                                     .Publicar("OnGetParametrosModelo", &TClasseBaseDLL::fOnGetParametrosModelo)
                                     .Publicar("OnExisteErro", &TClasseBaseDLL::fOnExisteErro)
                                     .Publicar("OnEditarEspecial", &TClasseBaseDLL::fOnEditarEspecial)
                                     .Publicar("OnBloquearInteracaoUser", &TClasseBaseDLL::fOnBloquearInteracaoUser)
                                     .Montar();
  return &info;
}

[[noreturn]] void Abstrata(const TObject& pObjeto, std::string_view pOperacao) {
  throw EAbstractError("Abstract error: " + pObjeto.ClassName() + "." + std::string(pOperacao));
}

// These five have no default: a class that leaves one out raises EAbstractError when it is called,
// not when the object is created.
void TClasseBaseDLL::Padrao() { Abstrata(*this, "Padrao"); }
void TClasseBaseDLL::Preparar() { Abstrata(*this, "Preparar"); }
void TClasseBaseDLL::Iniciar(const TSetupItem&) { Abstrata(*this, "Iniciar"); }
void TClasseBaseDLL::Finalizar() { Abstrata(*this, "Finalizar"); }
void TClasseBaseDLL::EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) {
  Abstrata(*this, "EditarPropriedadeEspecial");
}
void TClasseBaseDLL::UpdatePropriedadeEspecial(int, int, const TSetupGlobal&) {}
TVetorStr TClasseBaseDLL::GetResultadoAbaEspecial(const std::string&) { return {}; }
TCuboStr TClasseBaseDLL::GetResultadoScript(const std::string&) { return {}; }
TCuboStr TClasseBaseDLL::GetRegrasEdicaoEspecial() { return {}; }
TVetorStr TClasseBaseDLL::GetEntradaVetorial(const TSetupItem&) { return {}; }
bool TClasseBaseDLL::ExibirAbaSaidaEspecial(int, int, const TSetupGlobal&) { return false; }
bool TClasseBaseDLL::ExibirAbaSaidaEspecialNaEdicao(const TMatrizStr&, int, int, const TSetupGlobal&) { return false; }
TVetorStr TClasseBaseDLL::VerificarViabilidade(int, const TSetupGlobal&) { return {}; }
TVetorStr TClasseBaseDLL::VerificarPropriedadeViabilidade(int, int, const TSetupGlobal&) { return {}; }
// The default correction is the value pDados already holds, so a caller that stores the result
// changes nothing; an empty list would wipe the parameter.
TVetorStr TClasseBaseDLL::AutoCorrigirParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) {
  return pDados.GetPropriedadeValor(nItem, nPropriedade);
}
bool TClasseBaseDLL::IgnorarChecagemParametro(int, int, const TSetupGlobal&) { return false; }

void TClasseBaseDLL::PrepararItem(const TSetupItem& pConfiguracao) {
  // The item's own ID chooses the target in Setup. Values go by position, so both items must list
  // their properties in the same order.
  Setup.SetPropriedadeValores(pConfiguracao.ID, pConfiguracao);
}

void TClasseBaseDLL::TransferirConfiguracaoToObjeto(std::string_view pID, TObject& pObjeto) {
  int n = Setup.GetNumeroPropriedades(pID);
  for (int i = 0; i < n; ++i) {
    std::string nome = Setup.GetPropriedadeID(pID, i);
    const TPropInfo* propriedade = pObjeto.ClassType()->Propriedade(nome);
    // A setting with no published property of the same name is skipped, so an item may carry
    // settings that the object does not have.
    if (!propriedade) continue;
    std::string linha = Setup.GetPropriedadeValorItem(pID, nome, 0);
    rtti::TValue valor;
    // A boolean setting is read through IsPropriedadeTrue and handed on as "True" or "False",
    // however Setup spells it; other enumerations are converted from the text as it stands.
    if (propriedade->Kind() == rtti::TTypeKind::tkEnumeration && Setup.IsPropriedadeBoolean(pID, nome))
      valor = TextoToValor(propriedade->Tipo, Setup.IsPropriedadeTrue(pID, nome) ? "True" : "False");
    else
      valor = TextoToValor(propriedade->Tipo, linha);
    // Written one property at a time: if a later conversion throws, the properties before it keep
    // their new values.
    propriedade->Gravar(pObjeto, valor);
  }
}

void TClasseBaseDLL::AdicionarFerramenta(std::string_view pID, std::string_view pNomeDll, std::string_view pFolderDll,
                                         std::string_view pClasse, std::string_view pGrupo,
                                         std::string_view pAgrupamento, std::string_view pDescricao,
                                         std::string_view pIntercambiavel) {
  // Hides the method Padrao inside this function. valor is a view of the caller's argument, copied
  // into a string when the property is added.
  struct Padrao {
    const char* id;
    const char* descricao;
    TInfoTipo tipo;
    std::string_view valor;
  };
  // The order of the rows counts, since PrepararItem matches values by position.
  const Padrao propriedades[] = {
      {"ID", "ID", itReadOnly, pID},
      {"NomeDLL", "Nome da DLL", itReadOnly, pNomeDll},
      {"FolderDLL", "Folder da DLL", itReadOnly, pFolderDll},
      {"Classe", "Classe", itReadOnly, pClasse},
      {"Grupo", "Grupo do Objeto", itReadOnly, pGrupo},
      {"Agrupamento", "Agrupamento do Objeto", itReadOnly, pAgrupamento},
      {"Descricao", "Descrição", itTexto, pDescricao},
      {"Intercambiavel", "Intercambiável", itReadOnly, pIntercambiavel},
  };
  // The item comes first, because the properties are then added to it by its ID.
  Setup.AdicionarItem(pID);
  for (const Padrao& p : propriedades)
    Setup.AdicionarPropriedade(pID, p.id, p.descricao, TVetorStr{std::string(p.valor)}, p.tipo);
}
