// The iteration log's workbook export: sheet 1 "Informações" (the information lines), sheet 2
// "Pontos" (the points table's header and the points rows), sheet 3 "Estatisticas" (the
// statistics header and four rows per iteration), each written in one block from A1.
#include <algorithm>
#include <cmath>

#include "framework/clRegional.h"
#include "monitors/RunMonitor/clLogIteracao.h"
#include "spreadsheet/clExcelOle.h"

namespace RunMonitor {

namespace {

constexpr const char* kRotulos[] = {"Máximo", "Mínimo", "Média", "Desvio Padrão"};

void Anexar(TMatrizStr& pDestino, const TMatrizStr& pLinhas) {
  for (const TVetorStr& l : pLinhas) pDestino.Append(l);
}

std::string Celula(const TVetorStr& pLinha, int i) { return i >= 0 && i < pLinha.Length() ? pLinha[i] : std::string(); }

// The rows, each filled with empty cells up to the widest. The spreadsheet wrapper writes a sheet
// in blocks of about 3000 cells, each as wide as its first row, and refuses a block with a longer
// row: a block that began with the empty row after an iteration, or a short row, made the whole
// export fail.
TMatrizStr Retangular(const TMatrizStr& pLinhas) {
  int largura = 0;
  for (const TVetorStr& l : pLinhas) largura = std::max(largura, l.Length());
  TMatrizStr linhas;
  linhas.SetLength(pLinhas.Length());
  for (int i = 0; i < pLinhas.Length(); ++i) {
    TVetorStr linha;
    CopiarVetorStr(linha, pLinhas[i]);
    linha.SetLength(largura);
    linhas[i] = linha;
  }
  return linhas;
}

}  // namespace

TMatrizStr TLogIteracao::LinhasEstatistica(const TMatrizStr& pLinhasPontos) {
  auto coluna = [&](int n) {
    TVetorStr celulas;
    if (n >= 0)
      for (const TVetorStr& l : pLinhasPontos) celulas.Append(Celula(l, n));
    return celulas;
  };
  const TVetorStr viavel = coluna(GetIndiceNoVetorStr("Viável", IDsPontos));
  TMatrizStr linhas;
  for (const char* r : kRotulos) linhas.Append(TVetorStr{r});
  for (const tpGridSheet::TColuna& c : Colunas) {
    if (c.Tipo != tpGridSheet::tpTab_Numero) continue;
    AnalisarColuna(coluna(GetIndiceNoVetorStr(c.ID, IDsPontos)), viavel);
    linhas[0].Append(FloatToTexto(Estatistica.Maximo));
    linhas[1].Append(FloatToTexto(Estatistica.Minimo));
    linhas[2].Append(FloatToTexto(Estatistica.Media));
    linhas[3].Append(FloatToTexto(Estatistica.Desvio));
  }
  return linhas;
}

bool TLogIteracao::ExportarIteracaoAtualExcel(const std::string& pFilename) {
  TMatrizStr informacoes, pontos, estatisticas;
  if (fIteracaoAtual >= 0 && fIteracaoAtual < DadosIteracao.Length()) {
    Anexar(informacoes, DadosIteracao[fIteracaoAtual].Informacoes);
    TVetorStr cabecalho;
    Pontos().ExportarColunasExcel(cabecalho, false);
    pontos.Append(cabecalho);
    const TMatrizStr linhas = LinhasPontos(fIteracaoAtual);
    Anexar(pontos, linhas);
    TVetorStr cabecalhoStats;
    Stats().ExportarColunasExcel(cabecalhoStats, false);
    estatisticas.Append(cabecalhoStats);
    Anexar(estatisticas, LinhasEstatistica(linhas));
  }
  return GravarWorkbook(pFilename, informacoes, pontos, estatisticas);
}

bool TLogIteracao::ExportarIteracaoAllExcel(const std::string& pFilename) {
  TMatrizStr informacoes, pontos, estatisticas;
  TVetorStr cabecalho, cabecalhoStats;
  Pontos().ExportarColunasExcel(cabecalho, false);
  Stats().ExportarColunasExcel(cabecalhoStats, false);
  pontos.Append(cabecalho);
  estatisticas.Append(cabecalhoStats);
  for (int k = 0; k < DadosIteracao.Length(); ++k) {
    Anexar(informacoes, DadosIteracao[k].Informacoes);
    informacoes.Append(TVetorStr());
    const TMatrizStr linhas = LinhasPontos(k);
    Anexar(pontos, linhas);
    pontos.Append(TVetorStr());
    Anexar(estatisticas, LinhasEstatistica(linhas));
    estatisticas.Append(TVetorStr());
  }
  return GravarWorkbook(pFilename, informacoes, pontos, estatisticas);
}

bool TLogIteracao::GravarWorkbook(const std::string& pFilename, const TMatrizStr& pInformacoes,
                                  const TMatrizStr& pPontos, const TMatrizStr& pEstatisticas) {
  // The wrapper reports its failures through OnOcorreuErro (and some let the automation error
  // through): either way the workbook was not saved.
  bool falhou = false;
  try {
    TExcelOle excel;
    excel.fOnOcorreuErro = [&falhou](const std::string&) { falhou = true; };
    excel.IniciarExcel(false, false);
    excel.NovoArquivo();
    excel.CriarOuNomearPlanilha(1, "Informações");
    excel.SetRange(1, 1, 1, Retangular(pInformacoes));
    excel.CriarOuNomearPlanilha(2, "Pontos");
    excel.SetRange(2, 1, 1, Retangular(pPontos));
    excel.CriarOuNomearPlanilha(3, "Estatisticas");
    excel.SetRange(3, 1, 1, Retangular(pEstatisticas));
    excel.Salvar(pFilename);
  } catch (const std::exception&) {
    falhou = true;
  }
  return !falhou;
}

}  // namespace RunMonitor
