/*
 * Turns the current process, group and iteration numbers into folder and file paths, and prepares
 * those folders as a run advances. SetFileBase comes first, since it supplies the root folder and
 * the parts of the file name. The Iniciar methods then store a number and call ForcarPasta where a
 * new folder is due, going from process to group to iteration. Paths are not cached: they are
 * composed from the fields on each call, so a changed setting moves the next path at once.
 */
#include "solvers/batch/clFoldersSaida.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "framework/unitFolders.h"
#include "platform/Paths.h"

TClass TFoldersSaida::ClassInfo() {
  using C = TFoldersSaida;
  // Setting FileBase by name goes through SetFileBase, which also overwrites FolderBase. The split
  // name and extension are not published, so a copy made by name gets them only this way.
  static const TClassInfo info = rtti::Classe<C, TObject>("TFoldersSaida")
                                     .Publicar("Instancia", &C::Instancia)
                                     .Publicar("Processo", &C::Processo)
                                     .Publicar("Grupo", &C::Grupo)
                                     .Publicar("Iteracao", &C::Iteracao)
                                     .Publicar("PrefixoIteracao", &C::PrefixoIteracao)
                                     .Publicar("PrefixoGrupo", &C::PrefixoGrupo)
                                     .Publicar("PrefixoProcesso", &C::PrefixoProcesso)
                                     .Publicar("FormatIteracao", &C::FormatIteracao)
                                     .Publicar("FormatGrupo", &C::FormatGrupo)
                                     .Publicar("FormatProcesso", &C::FormatProcesso)
                                     .Publicar("FolderBase", &C::FolderBase)
                                     .Publicar("FolderLabelGrupo", &C::FolderLabelGrupo)
                                     .Publicar("FolderLabelProcesso", &C::FolderLabelProcesso)
                                     .Publicar("ApagarProcessosAnteriores", &C::ApagarProcessosAnteriores)
                                     .Publicar("ApagarIteracoesAnteriores", &C::ApagarIteracoesAnteriores)
                                     .Publicar("UmFilePorIteracao", &C::UmFilePorIteracao)
                                     .Publicar("UmFolderPorProcesso", &C::UmFolderPorProcesso)
                                     .Publicar("UmFolderPorIteracao", &C::UmFolderPorIteracao)
                                     .Publicar("DadosAgrupados", &C::DadosAgrupados)
                                     .Publicar("FileBase", &C::FileBase, &C::SetFileBase)
                                     .Montar();
  return &info;
}

// Counts the zeros wherever they stand in the format and never cuts digits: 123 with "00" stays
// "123". The sign is added after the padding, so -7 with "000" gives "-007".
std::string FormatarNumero(int pNumero, std::string_view pFormato) {
  std::size_t digitos = static_cast<std::size_t>(std::count(pFormato.begin(), pFormato.end(), '0'));
  std::string texto = std::to_string(pNumero < 0 ? -pNumero : pNumero);
  if (texto.size() < digitos) texto.insert(0, digitos - texto.size(), '0');
  return pNumero < 0 ? "-" + texto : texto;
}

namespace {

// An empty folder yields the bare name, so the path stays relative.
std::string Juntar(const std::string& pasta, const std::string& nome) {
  return pasta.empty() ? nome : platform::IncludeTrailingSlash(pasta) + nome;
}

// "/a/b//" becomes "/a/b"; the last character is kept, so the root "/" survives.
std::string SemBarraFinal(std::string pasta) {
  while (pasta.size() > 1 && (pasta.back() == '/' || pasta.back() == '\\')) pasta.pop_back();
  return pasta;
}

// The folders of the base folder that are real folders (not links) and whose name contains
// the label.
template <class Acao>
void ParaCadaPastaComRotulo(const std::string& base, const std::string& rotulo, Acao acao) {
  for (const platform::FolderEntry& entrada : platform::ListFolder(base, "*")) {
    std::string caminho = Juntar(base, entrada.name);
    struct stat st {};
    // lstat looks at the entry itself, so a link to a folder is skipped and a deletion cannot
    // follow it out of the tree. An entry that vanished since the listing is skipped too.
    if (::lstat(platform::NativePath(caminho).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    // This match respects letter case, and an empty label matches every folder.
    if (entrada.name.find(rotulo) == std::string::npos) continue;
    acao(entrada.name, caminho);
  }
}

// Removes every occurrence of `parte`, ignoring letter case.
std::string RemoverSemCaixa(std::string texto, const std::string& parte) {
  // An empty part would match at each position and erase nothing, so the loop below would never
  // end.
  if (parte.empty()) return texto;
  // The index stays put after a removal, so adjacent occurrences go too: "Processo-processo-03"
  // without "Processo-" leaves "03".
  for (std::size_t i = 0; i + parte.size() <= texto.size();) {
    if (::strncasecmp(texto.c_str() + i, parte.c_str(), parte.size()) == 0) texto.erase(i, parte.size());
    else ++i;
  }
  return texto;
}

}  // namespace

void TFoldersSaida::SetFileBase(std::string_view pArquivo) {
  fFilenameP3D = pArquivo;
  FolderBase = SemBarraFinal(platform::ExtractFilePath(pArquivo));
  std::string nome = platform::ExtractFileName(pArquivo);
  // Splits at the last dot, and the extension keeps it: "model.v2.mac" gives "model.v2" and
  // ".mac". Without a dot the whole name is the base and the extension is empty.
  std::size_t ponto = nome.rfind('.');
  fNameFileBase = ponto == std::string::npos ? nome : nome.substr(0, ponto);
  fExtFileBase = ponto == std::string::npos ? std::string() : nome.substr(ponto);
}

// With base "/d", number 3 gives "/d/Processo-03", or "/d/Processo" when all processes share one
// folder. An empty label removes this level from the tree.
std::string TFoldersSaida::PastaProcesso(int numero) const {
  if (FolderLabelProcesso.empty()) return FolderBase;
  std::string nome = FolderLabelProcesso;
  if (UmFolderPorProcesso) nome += PrefixoProcesso + FormatarNumero(numero, FormatProcesso);
  return Juntar(FolderBase, nome);
}

// Process 3 and group 1 give "/d/Processo-03/Grupo-001"; ungrouped data stays directly in the
// process folder.
std::string TFoldersSaida::PastaGrupo() const {
  if (!DadosAgrupados) return PastaProcesso(Processo);
  return Juntar(PastaProcesso(Processo), GetActualGrupoWithoutPath());
}

std::string TFoldersSaida::PastaIteracao() const {
  if (!UmFolderPorIteracao) return PastaGrupo();
  return Juntar(PastaGrupo(), FormatarNumero(Iteracao, FormatIteracao));
}

// With neither a file nor a folder per iteration, the iterations of a group resolve to one and the
// same path.
std::string TFoldersSaida::NomeArquivoIteracao() const {
  if (!UmFilePorIteracao) return fNameFileBase + fExtFileBase;
  return fNameFileBase + PrefixoIteracao + FormatarNumero(Iteracao, FormatIteracao) + fExtFileBase;
}

std::string TFoldersSaida::GetActualGrupoWithoutPath() const {
  return FolderLabelGrupo + PrefixoGrupo + FormatarNumero(Grupo, FormatGrupo);
}

std::string TFoldersSaida::GetActualProcessoPath(bool) const { return platform::IncludeTrailingSlash(PastaProcesso(Processo)); }

// The number comes from the folders on disk, not from Processo.
std::string TFoldersSaida::GetNextProcessoPath(bool) const {
  return platform::IncludeTrailingSlash(PastaProcesso(GetNextNumFolderProcesso(true)));
}

std::string TFoldersSaida::GetActualGrupoPath(bool) const { return platform::IncludeTrailingSlash(PastaGrupo()); }

std::string TFoldersSaida::GetFilePathIteracao(bool) const { return platform::IncludeTrailingSlash(PastaIteracao()); }

std::string TFoldersSaida::GetFileWithPathIteracao(bool pCurto) const {
  return GetFilePathIteracao(pCurto) + NomeArquivoIteracao();
}

// Only the file name changes, not its folders: "my model-00007.mac" becomes "my_model-00007.mac".
// For such a name the result is a different path from that of GetFileWithPathIteracao.
std::string TFoldersSaida::GetFileWithPathIteracaoFiltered(bool pCurto) const {
  std::string nome = NomeArquivoIteracao();
  std::replace(nome.begin(), nome.end(), ' ', '_');
  return GetFilePathIteracao(pCurto) + nome;
}

// Also numbered from the disk. With no process folder there yet, the number is 0 and the name ends
// in "-00".
std::string TFoldersSaida::GetActualFolderProcesso() const { return PastaProcesso(GetNextNumFolderProcesso(false)); }

int TFoldersSaida::GetNextNumFolderProcesso(bool pIncreasedFolder) const {
  int maior = 0;
  ParaCadaPastaComRotulo(FolderBase, FolderLabelProcesso, [&](const std::string& nome, const std::string&) {
    // Compares numbers, not names: with Processo-02 and Processo-10 the highest is 10, so instance
    // 1 asking for the next gets 11 and other instances get 10.
    maior = std::max(maior, TextoToInt(RemoverSemCaixa(nome, FolderLabelProcesso + PrefixoProcesso)));
  });
  if (pIncreasedFolder && Instancia == 1) ++maior;
  return maior;
}

void TFoldersSaida::DeletarFoldersProcessosAnteriores() const {
  std::string padrao = FolderLabelProcesso + PrefixoProcesso;
  // "Processo-03" and "Processo-7" go, while "Processo-03b" and "old Processo-03" stay. The length
  // test is needed because all_of is true for an empty range, which would let the bare "Processo-"
  // through.
  ParaCadaPastaComRotulo(FolderBase, FolderLabelProcesso, [&](const std::string& nome, const std::string& caminho) {
    // Only a folder named exactly like a numbered process folder goes: a folder that merely
    // mentions the label keeps whatever the user put in it.
    bool numerada = nome.size() > padrao.size() && nome.compare(0, padrao.size(), padrao) == 0 &&
                    std::all_of(nome.begin() + static_cast<long>(padrao.size()), nome.end(),
                                [](unsigned char c) { return std::isdigit(c); });
    if (numerada) ApagarPasta(caminho);
  });
}

// Counts on from the field without looking at the disk, so the first process after ResetarProcesso
// is 1 whatever folders exist.
void TFoldersSaida::IniciarProcesso() { IniciarProcesso(Processo + 1); }

void TFoldersSaida::IniciarProcesso(int pNumProcesso) {
  Processo = pNumProcesso;
  // Runs after the number is stored, because the folder path is built from it; the group and
  // iteration versions follow the same order.
  AoIniciarProcesso();
}

void TFoldersSaida::IniciarGrupo() { IniciarGrupo(Grupo + 1); }

void TFoldersSaida::IniciarGrupo(int pnGrupo) {
  Grupo = pnGrupo;
  AoIniciarGrupo();
}

void TFoldersSaida::IniciarGrupo(int pnGrupo, std::string_view pPrefixoGrupo) {
  // Stored before the group starts, since its folder name uses it, and kept for later groups.
  PrefixoGrupo = pPrefixoGrupo;
  IniciarGrupo(pnGrupo);
}

void TFoldersSaida::IniciarIteracao() { IniciarIteracao(Iteracao + 1); }

void TFoldersSaida::IniciarIteracao(int pnIteracao) {
  Iteracao = pnIteracao;
  AoIniciarIteracao();
}

void TFoldersSaida::AoIniciarProcesso() {
  Iteracao = 0;
  Grupo = 0;
  // A folder shared by all processes is prepared only by process 1, so the deletion flag is not
  // applied again to what earlier processes left there.
  if (Processo == 1 || UmFolderPorProcesso) ForcarPasta(PastaProcesso(Processo), ApagarProcessosAnteriores);
}

// Iteracao is not reset here, so numbering runs on from group to group unless ResetarIteracoes is
// called. Without DadosAgrupados this is the process folder itself.
void TFoldersSaida::AoIniciarGrupo() { ForcarPasta(PastaGrupo(), ApagarIteracoesAnteriores); }

void TFoldersSaida::AoIniciarIteracao() {
  // Without a folder per iteration the path is the shared group or process folder, so the deletion
  // flag is held back and only iteration 1 asks for the folder.
  if (Iteracao == 1 || UmFolderPorIteracao) ForcarPasta(PastaIteracao(), UmFolderPorIteracao && ApagarIteracoesAnteriores);
}
