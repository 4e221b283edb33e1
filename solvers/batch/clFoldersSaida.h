#pragma once
// The numbered folder tree in which a batch solver keeps what each evaluation reads and writes:
// one folder per optimisation process (<base>/Processo-03), optionally one per group
// (Grupo-001), one per iteration (00007), and one input file per iteration (model-00007.mac).
// Folders returned end in "/".

#include <string>
#include <string_view>

#include "framework/Rtti.h"

// Its settings are published under the names of the fields below (FileBase through its setter),
// so they are copied and transferred by name.
class TFoldersSaida : public TObject {
  ORV_CLASSE(TFoldersSaida)
  TFoldersSaida() = default;

  void ResetarProcesso() { Processo = 0; }
  void ResetarGrupos() { Grupo = 0; }
  void ResetarIteracoes() { Iteracao = 0; }
  void IniciarProcesso();
  void IniciarProcesso(int pNumProcesso);
  void IniciarGrupo();
  void IniciarGrupo(int pnGrupo);
  void IniciarGrupo(int pnGrupo, std::string_view pPrefixoGrupo);
  void IniciarIteracao();
  void IniciarIteracao(int pnIteracao);

  // "Short names" do not exist here: pFolderWithShortName changes nothing.
  std::string GetActualProcessoPath(bool pFolderWithShortName) const;
  std::string GetNextProcessoPath(bool pFolderWithShortName) const;
  std::string GetActualGrupoPath(bool pFolderWithShortName) const;
  std::string GetActualGrupoWithoutPath() const;
  std::string GetFilePathIteracao(bool pFolderWithShortName) const;
  std::string GetFileWithPathIteracao(bool pFolderWithShortName) const;
  std::string GetFileWithPathIteracaoFiltered(bool pFolderWithShortName) const;
  // The folder of the highest existing process number (no trailing "/").
  std::string GetActualFolderProcesso() const;
  // The highest process number among the folders below FolderBase, plus one for the first
  // instance when pIncreasedFolder.
  int GetNextNumFolderProcesso(bool pIncreasedFolder) const;
  // Deletes the numbered process folders: only folders named exactly label, prefix and digits.
  void DeletarFoldersProcessosAnteriores() const;

  // Sets the base file: its folder is the root of the tree.
  void SetFileBase(std::string_view pArquivo);
  const std::string& FileBase() const { return fFilenameP3D; }
  const std::string& Filename() const { return fNameFileBase; }

  int Instancia = 1;
  int Processo = 0;
  int Grupo = 0;
  int Iteracao = 0;
  std::string PrefixoIteracao = "-";
  std::string PrefixoGrupo = "-";
  std::string PrefixoProcesso = "-";
  std::string FormatIteracao = "00000";
  std::string FormatGrupo = "000";
  std::string FormatProcesso = "00";
  std::string FolderBase;
  std::string FolderLabelGrupo = "Grupo";
  std::string FolderLabelProcesso = "Processo";
  bool ApagarProcessosAnteriores = false;
  bool ApagarIteracoesAnteriores = true;
  bool UmFilePorIteracao = true;
  bool UmFolderPorProcesso = true;
  bool UmFolderPorIteracao = true;
  bool DadosAgrupados = false;

 private:
  std::string PastaProcesso(int numero) const;
  std::string PastaGrupo() const;
  std::string PastaIteracao() const;
  std::string NomeArquivoIteracao() const;
  void AoIniciarProcesso();
  void AoIniciarGrupo();
  void AoIniciarIteracao();

  std::string fFilenameP3D;
  std::string fNameFileBase;
  std::string fExtFileBase;
};

// A number with at least as many digits as the format has zeros ("00000": 7 -> "00007").
std::string FormatarNumero(int pNumero, std::string_view pFormato);
