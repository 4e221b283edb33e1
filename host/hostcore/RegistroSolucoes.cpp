/*
 * Turns designs, their model results and an optimiser's whole status into lines of tagged text and
 * back. A status is one general-data block followed by five named vectors of designs; each design
 * is a Solucao block holding its own record, then a Modelos block with its results. Writing nests
 * these from the inside out, and reading peels them off in the same order, with Blocos splitting
 * consecutive blocks by counting tag depth. Both directions go through the two type descriptions
 * registered at the top, and both must ask for exact numbers.
 */
#include "host/hostcore/RegistroSolucoes.h"

#include "framework/RttiRegistro.h"
#include "framework/clFileVetorStr.h"
#include "framework/clPropriedades.h"

// The record descriptions of a design and of a model's results.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSolucaoSolver>) {
  // Built once, on the first call, and kept for the life of the program, so the returned pointer
  // stays valid.
  static const rtti::TTypeInfo tipo = rtti::Registro<TSolucaoSolver>("tpOtimizacao.TSolucaoSolver")
                                          .Campo("ID_Label", &TSolucaoSolver::ID_Label)
                                          .Campo("Y", &TSolucaoSolver::Y)
                                          .Campo("M", &TSolucaoSolver::M)
                                          .Campo("R", &TSolucaoSolver::R)
                                          .Campo("G", &TSolucaoSolver::G)
                                          .Campo("OcorreuErro", &TSolucaoSolver::OcorreuErro)
                                          .Campo("Descartada", &TSolucaoSolver::Descartada)
                                          .Campo("Viavel", &TSolucaoSolver::Viavel)
                                          .Campo("Otimo", &TSolucaoSolver::Otimo)
                                          .Campo("NivelInviabilidade", &TSolucaoSolver::NivelInviabilidade)
                                          .Campo("TagSolver", &TSolucaoSolver::TagSolver)
                                          .Montar();
  return &tipo;
}

// Models is left out of the description: ExportarSolucao writes it as a separate block after the
// record, and ImportarSolucoes fills it from there.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSolucaoItem>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TSolucaoItem>("tpOtimizacao.TSolucaoItem")
                                          .Campo("ID", &TSolucaoItem::ID)
                                          .Campo("Tag", &TSolucaoItem::Tag)
                                          .Campo("Atual", &TSolucaoItem::Atual)
                                          .Campo("X", &TSolucaoItem::X)
                                          .Campo("V", &TSolucaoItem::V)
                                          .Campo("W", &TSolucaoItem::W)
                                          .Campo("K", &TSolucaoItem::K)
                                          .Montar();
  return &tipo;
}

namespace hostcore {

namespace {

// Constructed during static initialisation. The descriptions are function-local statics, so each
// is complete when its pointer is taken here, whatever the order of the other files' globals.
const rtti::TRegistroTipo registros[] = {rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TSolucaoSolver>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TSolucaoItem>{}))};

const char* const kSolucao = "Solucao";
const char* const kModelos = "Modelos";

void Acrescentar(TVetorStr& destino, const TVetorStr& linhas) { AdicionarVetorStrToVetorStr(destino, linhas); }

// The lines of the consecutive blocks of a tag, each without its tag lines, in one pass over the
// lines (a block may hold blocks of the same tag).
std::vector<TVetorStr> Blocos(const TVetorStr& linhas, const char* tag) {
  std::vector<TVetorStr> blocos;
  const std::string abertura = std::string("<") + tag + ">", fechamento = std::string("</") + tag + ">";
  for (int i = 0; i < linhas.Length(); ++i) {
    if (linhas[i] != abertura) continue;
    int profundidade = 1, j = i + 1;
    for (; j < linhas.Length(); ++j) {
      if (linhas[j] == abertura) ++profundidade;
      else if (linhas[j] == fechamento && --profundidade == 0) break;
    }
    // This ends the whole scan: blocks found earlier are returned, but complete ones after the
    // unclosed start tag were counted as nested in it and are not.
    if (j >= linhas.Length()) break;  // a block without its end is not read
    TVetorStr bloco;
    bloco.SetLength(j - i - 1);
    for (int k = i + 1; k < j; ++k) bloco[k - i - 1] = linhas[k];
    blocos.push_back(std::move(bloco));
    // Resumes at the end tag, so nested blocks are not returned a second time as blocks of their
    // own.
    i = j;
  }
  return blocos;
}

TVetorStr ExportarVetor(const TVetorSolucaoItem& solucoes) {
  TVetorStr linhas;
  for (const TSolucaoItem& s : solucoes) Acrescentar(linhas, ExportarSolucao(s));
  return linhas;
}

}  // namespace

// The record comes before the Modelos block because ImportarSolucoes reads the record from the
// block's start and looks for the models only in what follows it.
TVetorStr ExportarSolucao(const TSolucaoItem& pSolucao) {
  // A design's numbers are written so that they read back exactly: an optimiser resumed from
  // its saved state goes on from the very values it held, and builds the designs it would have.
  TMegaValue projeto("tpOtimizacao.TSolucaoItem");
  projeto.NumerosExatos = true;
  TVetorStr linhas = projeto.ExportarRecord(&pSolucao, "tpOtimizacao.TSolucaoItem");
  TMegaValue modelos("tpOtimizacao.TSolucaoSolver");
  modelos.NumerosExatos = true;
  Acrescentar(linhas, EnvolverTag(modelos.ExportarArray(pSolucao.Models), kModelos));
  return EnvolverTag(std::move(linhas), kSolucao);
}

TVetorSolucaoItem ImportarSolucoes(const TVetorStr& pLinhas) {
  TVetorSolucaoItem solucoes;
  for (const TVetorStr& bloco : Blocos(pLinhas, kSolucao)) {
    TSolucaoItem s;
    // Read as ExportarSolucao writes: exact numbers, NaN kept.
    TMegaValue projeto("tpOtimizacao.TSolucaoItem");
    projeto.NumerosExatos = true;
    // Positions name the line before the one to read, hence -1 for the start; the rest begins at
    // fim + 1.
    int fim = projeto.ImportarRecord(&s, "tpOtimizacao.TSolucaoItem", bloco, -1);
    TVetorStr resto;
    for (int i = fim + 1; i < bloco.Length(); ++i) resto.Append(bloco[i]);
    std::vector<TVetorStr> modelos = Blocos(resto, kModelos);
    if (!modelos.empty()) {
      TMegaValue leitor("tpOtimizacao.TSolucaoSolver");
      leitor.NumerosExatos = true;
      leitor.ImportarArray(s.Models, modelos.front());
    }
    // A design always leaves here with at least one model, so index 0, the fallback for Atual
    // below, exists. With two models, a stored Atual of 3 becomes 0.
    if (s.Models.Empty()) s.Models = TVetorSolucaoSolver{TSolucaoSolver{}};
    if (s.Atual < 0 || s.Atual >= s.Models.Length()) s.Atual = 0;
    solucoes.Append(std::move(s));
  }
  return solucoes;
}

// Reads one design from the lines after nLinha; pSolucao keeps its value when none is found. For a
// block starting right after nLinha, the result is its last line: nLinha 4 and ten lines give 14.
int ImportarSolucao(TSolucaoItem& pSolucao, const TVetorStr& pLinhas, int nLinha) {
  TVetorStr resto;
  for (int i = nLinha + 1; i < pLinhas.Length(); ++i) resto.Append(pLinhas[i]);
  TVetorStr bloco = GetBlocoTag(resto, kSolucao);
  TVetorSolucaoItem lidas = ImportarSolucoes(bloco);
  if (!lidas.Empty()) pSolucao = lidas[0];
  return nLinha + bloco.Length();
}

TVetorStr ExportarOptStatus(const TOptStatus& pStatus) {
  TVetorStr linhas = CriarBloco("DadosGerais", pStatus.DadosGerais);
  // These tags are repeated in ImportarOptStatus, and the two lists must stay alike for a saved
  // vector to be found again.
  const std::pair<const char*, const TVetorSolucaoItem*> vetores[] = {
      {"tbDOE", &pStatus.tbDOE},
      {"tbHistorico", &pStatus.tbHistorico},
      {"tbOtimo", &pStatus.tbOtimo},
      {"PontosGerais", &pStatus.PontosGerais},
      {"PontosEspeciais", &pStatus.PontosEspeciais}};
  for (const auto& [nome, vetor] : vetores) linhas = AdicionarBloco(nome, linhas, ExportarVetor(*vetor));
  return linhas;
}

TOptStatus ImportarOptStatus(const TVetorStr& pLinhas) {
  TOptStatus status;
  status.DadosGerais = GetConteudoBloco("DadosGerais", pLinhas);
  const std::pair<const char*, TVetorSolucaoItem*> vetores[] = {
      {"tbDOE", &status.tbDOE},
      {"tbHistorico", &status.tbHistorico},
      {"tbOtimo", &status.tbOtimo},
      {"PontosGerais", &status.PontosGerais},
      {"PontosEspeciais", &status.PontosEspeciais}};
  // Writes through the pointers into status; a block without designs gives an empty vector.
  for (const auto& [nome, vetor] : vetores) *vetor = ImportarSolucoes(GetConteudoBloco(nome, pLinhas));
  return status;
}

}  // namespace hostcore
