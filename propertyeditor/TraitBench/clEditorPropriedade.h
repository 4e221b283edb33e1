#pragma once
// TEditorPropriedade: the editor of a list of records of one type (a chart's axes, series or
// formatting). It keeps its own copies of the records (Valores), shows one index entry per record
// (nested entries for record-typed fields), shows the selected record, or a nested record inside
// it, in the record editor, validates every record after each change and marks the wrong ones in
// the index, and offers an edit bar ("optAdicionar" adds a copy of the default record,
// "optDeletar" removes the selected one). A TileBoard mosaic arranges the index and the titled
// frame of the record editor in one of three styles. Edited records leave as record text.
//
// Malformed requests do nothing: an entry path without "#" or naming no entry, and a change
// stored while no entry is selected, touch no record; nothing raises except an unknown type name
// handed to AdicionarPropriedade, AdicionarPropriedadePadrao or EditarPropriedade (ETypeNotFound).

#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "propertyeditor/contract/tpEditorPropriedade.h"

class TMosaicoDll;
class TWithTituloDll;

namespace TraitBench {

class TBarraEdicao;
class TChecaPropriedade;
class TEditOpcao;
class TIndicePropriedade;

class TEditorPropriedade : public TControleBase {
  ORV_CLASSE(TEditorPropriedade)
  using EOnAdicionarItem = TEvento<void()>;
  using EOnRemoverItem = TEvento<void(int nItem)>;
  using EOnEdicaoRealizada = TEvento<void()>;
  using EOnEdicaoCancelada = TEvento<void()>;
  using EOnExisteErro = TEvento<void(bool pValor)>;
  using EOnEditarEspecial = TEvento<std::string(const std::string& pID, const std::string& pValorAtual)>;
  using EOnGetRegrasEdicao = TEvento<TCuboStr(const std::string& pClasse)>;

  // Raises EDllLoadError when a library it embeds cannot be loaded.
  TEditorPropriedade(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TEditorPropriedade() override;

  EOnAdicionarItem fOnAdicionarItem;      // "optAdicionar" while the bar is handled outside
  EOnRemoverItem fOnRemoverItem;          // "optDeletar" so: the selected entry's position
  EOnEdicaoRealizada fOnEdicaoRealizada;  // a change of a box has been stored into Valores
  EOnEdicaoCancelada fOnEdicaoCancelada;  // the index's frame was closed
  EOnExisteErro fOnExisteErro;            // after every validation: any record wrong
  EOnEditarEspecial fOnEditarEspecial;    // unassigned: the current value stays
  EOnGetRegrasEdicao fOnGetRegrasEdicao;  // the client's editing rules of a record type

  void SetaIdioma(int nIdioma);
  void LimparConteudo();
  void ConfiguraIndice(const std::string& pID, const std::string& pTexto, const std::string& pIDBaseItens,
                       const std::string& pTextoBaseItens);
  void AdicionarPropriedade(const void* pRecord, const std::string& pClasse);
  void AdicionarPropriedadePadrao(const void* pRecord, const std::string& pClasse);
  // Adds the record, makes it the default, selects the entry named by the first element of the
  // path ("<index ID>#<entry ID>") and opens that record at the nested path that follows.
  void EditarPropriedade(const void* pRecord, const std::string& pClasse, TVetorStr pVetorEdicao);
  void ModificarPropriedadeTexto(const std::string& pIDItem, const std::string& pTexto);
  void ConfigurarEstilo(TEditorEstilo pEstilo);
  void ExibirBarraEdicao(bool pExibir);
  void SelecionarItemByID(const std::string& pIDItem);
  void AtivarItem(const TVetorStr& pIDItem, bool pValor);
  void SetPosicaoSplitPropriedades(double pValor);
  double GetPosicaoSplitPropriedades();
  int GetAlturaTotalPropriedades();
  TVetorStr Exportar();
  TVetorStr ExportarItem(int nItem);  // empty for a position outside the records

  bool IncluirBarrasTitulos() const { return fIncluirBarrasTitulos; }
  void SetIncluirBarrasTitulos(bool pValor);
  bool IncluirBarraMenu() const { return fIncluirBarraMenu; }
  void SetIncluirBarraMenu(bool pValor);
  bool IncluirBarraEdicao() const { return fIncluirBarraEdicao; }
  void SetIncluirBarraEdicao(bool pValor);
  bool BordasJanelaEdicao() const { return fBordasJanelaEdicao; }
  void SetBordasJanelaEdicao(bool pValor);
  bool BordasJanelaPropriedade() const { return fBordasJanelaPropriedade; }
  void SetBordasJanelaPropriedade(bool pValor);
  bool ProcessarBarraEdicaoInterna() const { return fProcessarBarraEdicaoInterna; }
  void SetProcessarBarraEdicaoInterna(bool pValor);
  bool DelayChange() const { return fDelayChange; }
  void SetDelayChange(bool pValor);
  bool AutoNumerarItens = true;  // entries added by AdicionarPropriedade carry their number

  // The pieces, for the plug-in's keyboard and for tests.
  TIndicePropriedade& Indice() { return *fIndice; }
  TEditOpcao& EditOpcao() { return *fEditOpcao; }
  TBarraEdicao& BarraEdicao() { return *fBarraEdicao; }
  int TotalValores() const { return int(Valores.size()); }
  const rtti::TValue& Valor(int n) const { return Valores[n]; }
  // What the edit bar's tools do ("optAdicionar", "optDeletar"), as a click on them does.
  void AcionarBarraEdicao(const std::string& pIDFerramenta);

 private:
  void CriarBarraEdicao();
  void ConfigurarLayout();
  void PosicionarMosaico();
  void IndiceItemSelecionado(const std::string& pIDItem, bool pSelecionado);
  void OpcaoEditada();
  void VerificarErros();
  void ProcessarBarraInterna(const std::string& pIDFerramenta);
  void ProcessarBarraExterna(const std::string& pIDFerramenta);
  void RecarregarIndice();
  // The position of the record whose entry ID is the second part of "<index>#<entry>[#...]";
  // -1 when the path has no second part or it names no entry.
  int PosicaoDoCaminho(const TVetorStr& pPartes);
  std::string IDItem(int n) const { return IDBaseItens + std::to_string(n); }

  // Keyboard (clEditorPropriedadeTeclado.cpp): Tab runs index, rows, edit bar and round again.
  enum TParte { ptIndice, ptLinhas, ptBarra };
  void LigarTeclado();
  void Tecla(TParte pParte, int pTecla);
  void TeclaLinhas(int pTecla);
  void AtalhoBarra(int pTecla);
  void Tabular(TParte pDe, bool pVoltar);
  bool FocarParte(TParte pParte, bool pVoltar);
  bool BarraExibida() const;

  std::unique_ptr<TChecaPropriedade> ChecaPropriedadeTemp;
  TEditOpcao* fEditOpcao = nullptr;  // owned; held in a variable for the frame
  std::unique_ptr<TWithTituloDll> EditOpcaoWithTitulo;
  TIndicePropriedade* fIndice = nullptr;  // owned; held in a variable for the mosaic
  TBarraEdicao* fBarraEdicao = nullptr;   // owned; held in a variable for the index's frame
  std::unique_ptr<TMosaicoDll> Mosaico;
  std::vector<rtti::TValue> Valores;
  std::vector<int> Marcas;  // the error mark each entry shows: 1, 0, or -1 before the first
  std::string IDBaseItens;
  std::string TextoBaseItens;
  rtti::TValue ValorPadrao;
  TEditorEstilo Estilo = epHorizontal;
  bool IndiceNoMosaico = false;
  bool fIncluirBarrasTitulos = false;
  bool fIncluirBarraMenu = false;
  bool fIncluirBarraEdicao = false;
  bool fProcessarBarraEdicaoInterna = false;
  bool fBordasJanelaEdicao = true;
  bool fBordasJanelaPropriedade = true;
  bool fDelayChange = false;
};

}  // namespace TraitBench
