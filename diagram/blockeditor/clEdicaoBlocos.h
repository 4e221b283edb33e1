#pragma once
// TEdicaoBlocos: the model behind the block editor's foldable text. A text is an initial part
// followed by blocks; a block starts at a header line (a line that a block mark matches) and runs
// to the next header, and is either expanded (its lines shown) or folded (only its header shown).
// The model holds the complete text; the edit control shows the compact text. The model does not
// own the control: it reads the control's lines and writes new ones through two events. After
// every change of folding, and after every edit that can change which lines are headers, it reads
// the control's text back, brings its blocks in line with it, and shows the compact text again
// with the caret where it belongs.

#include <string>
#include <vector>

#include "framework/Evento.h"

class TEdicaoBlocos {
 public:
  enum TStatusBloco { sbMaximizado, sbMinimizado, sbInverso };  // expand, fold, toggle
  // How a block mark matches a header line (see IsCabecalhoBloco).
  enum TEstiloBloco { ebInicio, ebFim, ebExtremos, ebInternos };
  // etCompacto: folded blocks give their header only; etCompleto: every block all its lines.
  enum TEstiloTexto { etCompacto, etCompleto };

  using TLinhas = std::vector<std::string>;
  // The control's current lines.
  using EOnControleToTexto = TEvento<TLinhas()>;
  // Replace the control's lines, put the caret at (Linha, Coluna) and scroll by DeltaScrollV
  // lines from the first line that was in view.
  using EOnTextoToControle = TEvento<void(const TLinhas& pTextoBase, int Linha, int Coluna, int DeltaScrollV)>;

  struct TBloco {
    std::string Titulo;    // the header line, unchanged
    TLinhas Texto;         // the lines after the header
    bool Maximizado = true;
    int NLinhaInicial = 0;  // the header's line in the text generated last
  };
  struct TDados {
    std::vector<TBloco> Blocos;
    TLinhas TextoInicial;  // the lines before the first header
  };
  struct TMarcaBloco {
    std::string ID, MarcaI, MarcaF;
    TEstiloBloco Tipo = ebExtremos;
  };

  // Unassigned, each event shows "Erro de Programação: Função obrigatória  não definida no
  // objeto" whenever the model needs the control, and the model then leaves the text as it is.
  EOnControleToTexto fOnControleToTexto;
  EOnTextoToControle fOnTextoToControle;

  void LimparConteudo();
  // Frees every block's lines and empties the list of blocks.
  void DestruirBlocos();
  // Reads the control's lines back into the blocks without showing anything: edits typed since
  // the last change of folding or headers reach the complete text.
  void AtualizarDoControle();
  // The text split into blocks, every block expanded, shown with the caret at the top.
  void AbrirTexto(const TLinhas& pTextoBase);
  // The line appended to the complete text (read back from the control first); every block comes
  // out expanded.
  void AdicionarLinha(const std::string& pTextoLinha);
  TLinhas GeraTexto(TEstiloTexto pEstiloTexto);
  // A new mark, after which the whole text (read back from the control first) is split again,
  // every block expanded.
  void AddMarcaBloco(const std::string& pID, const std::string& pMarcaI, const std::string& pMarcaF,
                     TEstiloBloco pTipoMarca);

  // The caret went past the last line: a folded last block opens.
  void EditarFimDoTexto();
  // Enter on line nLinha (text Linha): a folded block with its header there opens first.
  void EnterPressionado(const std::string& Linha, int nLinha, int nColuna);
  // An edit that can have made or broken a header on LinhaEditada; the caret is at
  // (nLinha, nColuna).
  void ProcessaMudancaTexto(int LinhaEditada, int nLinha, int nColuna);
  // Every block expanded (sbMaximizado) or folded (otherwise); the caret (nLinha, nColuna) keeps
  // to its line.
  void ModificarAll(TStatusBloco StatusAll, int nLinha, int nColuna);
  // Block nBloco (from 0) expanded, folded or toggled; the caret goes to its header.
  void ModificarBloco(int nBloco, TStatusBloco Status);

  bool GetStatusBloco(int nBloco) const;
  int GetLinhaInicialBloco(int nBloco) const;
  int GetQuantidadeBlocos() const { return int(Dados.Blocos.size()); }
  // The line of the complete text shown on line nLinhaTela of the compact text; -1 for none.
  int GetLinhaReal(int nLinhaTela) const;
  // 0 for a line of the initial text, k for a line of the k-th block (k from 1).
  int GetBloco(int nLinha) const;

  bool IsCabecalhoBloco(const std::string& pLinha) const;

 private:
  void SepararBlocos(const TLinhas& pTextoBase);
  bool SincronizarControle(int pLinhaEditada, int pLinha2);
  void AjustarQuantidadeBlocos(TLinhas& pLinhas, int pLinhaEditada, int pLinha2);
  bool InserirBlocoDigitado(const TLinhas& pLinhas, int pLinhaEditada);
  bool RemoverBlocoApagado(TLinhas& pLinhas, int pLinhaEditada, int pLinha2);
  void AlinharBlocosPorTitulo(TLinhas& pLinhas, int pLinha2);
  bool BlocosFechadosNosSeusCabecalhos(const std::vector<TBloco>& pBlocos, const TLinhas& pLinhas) const;
  void RedividirMantendoEstado(const TLinhas& pLinhas);
  void Mostrar(int Linha, int Coluna, int DeltaScrollV);
  int ContarCabecalhos(const TLinhas& pLinhas, int nAte) const;

  std::vector<TMarcaBloco> MarcaBloco;
  TDados Dados;
  int Delta = 0;  // lines that the last block adjustment put back above the caret
};
