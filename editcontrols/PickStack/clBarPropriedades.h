#pragma once
// TBarPropriedades: a tool bar of chart items. Each tool carries one chart record (an axis, a
// formatting or a data series); choosing the tool opens the record in the property editor
// (TraitBench, through its contract) inside an option window that the bar's owner supplies, and
// an edit the user confirms is read back and reported through the bar's events.
//
// The bar lays its tools out as a list that it measures and draws itself (TBar's
// VerticalEspecial). Only one editor is open at a time: opening another record closes the open
// one first, keeping its split position, which the next editor starts with.

#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clBar.h"
#include "framework/tpGrafico.h"
#include "propertyeditor/contract/intEditorPropriedade.h"

namespace PickStack {

// The kind of record a tool carries; the bar gives prNulo, prEixo, prFormatacao and prSerie.
enum TPropriedadeTipo : std::uint8_t {
  prNulo, prAtivo, prTexto, prMarca, prLinha, prEixo, prFormatacao, prLegenda, prSerie, prParte
};

class TBarPropriedades : public TBar {
  ORV_CLASSE(TBarPropriedades)

  // One per tool, in the tools' order.
  struct TPropriedade {
    TPropriedadeTipo Tipo = prNulo;
    TGraficoAcao SubTipo = acPlotar;  // the code of the last ModificarPropriedade, reported back
    std::string Valor;
    TArray<TLegenda> Legenda;
    TArray<TMarca> Marca;
    TArray<TLinha> Linha;
    TVetorEixo Eixo;
    TVetorFormatacao Formatacao;
    TVetorSerie Serie;
    TVetorParte Parte;
    TFonte Fonte;
  };

  using EOnPropriedadeExibida = TEvento<void()>;
  using EOnMarcarBoxSelecionado = TEvento<void(int Yi, int Yf, bool pValor)>;
  using EOnSelecionarFerramenta = TEvento<void(const std::string& pID, const std::string& pIDFerramenta)>;
  using EOnMudouPropriedade = TEvento<void(const std::string& pID, const std::string& pIDFerramenta,
                                           TGraficoAcao pParametro, void* pValor)>;
  using EOnMudouPropriedades =
      TEvento<void(const std::string& pID, const std::string& pIDFerramenta, const TSetupData& pSetupData)>;
  using EOnCancelar = TEvento<void()>;
  using EOnEditarEspecial = TEvento<std::string(const std::string& pID, const std::string& pValorAtual)>;
  using EOnClicado = TEvento<void()>;

  TBarPropriedades(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TBarPropriedades() override;

  // The events (published as the names without the "f"); a missing handler is skipped.
  EOnPropriedadeExibida fOnPropriedadeExibida;      // an editor was opened and shown
  EOnMarcarBoxSelecionado fOnMarcarBoxSelecionado;  // while painting a selected tool (bar coordinates)
  EOnSelecionarFerramenta fOnSelecionarFerramenta;  // a tool was chosen (bar ID, tool ID)
  EOnMudouPropriedade fOnMudouPropriedade;          // an edit was confirmed: the tool's record
  EOnMudouPropriedades fOnMudouPropriedades;        // then the records of all tools
  EOnCancelar fOnCancelar;                          // the editor cancelled
  EOnEditarEspecial fOnEditarEspecial;              // the editor asks for a special value
  EOnClicado fOnClicado;                            // a mouse press on the bar, before TBar's handling

  void LimparConteudo();
  // Keeps the address of the caller's variable that holds the option window (a TControleBase).
  void AdicionarJanela(void* poControle);
  // A tool with that ID already present: nothing.
  void AdicionarFerramenta(const std::string& pIDFerramenta, const std::string& pTexto, int pLargura, int pAltura);
  // stEixo, stSerie, stFormatacao give the tool a copy of the record at pValor; every code is
  // kept as the tool's SubTipo. Unknown tools, and a record code without a record, change nothing.
  void ModificarPropriedade(const std::string& pIDFerramenta, TGraficoAcao pParametro, const void* pValor);
  void RePosicionarEditorPropriedade();
  // Closes the open editor, remembering its split position.
  void OcultarJanelaEdicao();
  // The records of all tools by kind, in tool order.
  TSetupData GetSetupData() const;

  const std::vector<TPropriedade>& Propriedades() const { return Propriedades_; }
  TintEditorPropriedade* Editor() const { return EditorPropriedade ? EditorPropriedade->DllEditorPropriedade : nullptr; }
  double EditorLastSplitPosition = -1.0;
  platform::TColor CorTexto = platform::clBlack;

  // The tools as laid out, for the keyboard's walk over the list.
  int TotalFerramentas() const { return int(Ferramentas.size()); }
  const TFerramenta& Ferramenta(int n) const { return Ferramentas[n]; }
  // The keyboard's tool (drawn with a focus frame), -1 for none.
  int FerramentaFocada() const { return fFerramentaFocada; }
  void SetFerramentaFocada(int n);

 private:
  void AntesDeSelecionar(const std::string& pID, const std::string& pIDItem);
  void ExibirPropriedade(int n);
  bool CriarEditorPropriedade(TControleBase& pJanela);
  void EdicaoRealizada();
  int CalcularLarguraItem(int n);
  void DesenharItem(int n);
  void DesenharFoco();
  TControleBase* JanelaOpcao() const;

  std::vector<TPropriedade> Propriedades_;
  int nItemEditado = -1;
  std::unique_ptr<TEditorPropriedadeDll> EditorPropriedade;
  void* poControleBase = nullptr;
  TControleBase* JanelaConectada = nullptr;  // the window whose size and hiding events lead here
  int fFerramentaFocada = -1;
};

}  // namespace PickStack
