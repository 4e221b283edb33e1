/*
 * Runs a slot's side of a framed message exchange with the host. The first frame must be 'I', from
 * which the study is loaded into the chain, answered by 'R', or by 'F' with the reason when
 * loading throws. Each later 'D' frame carries one design and gets one 'A' back. Log lines travel
 * on the same socket as 'L' frames, so the host may meet them before 'R' or 'F'.
 */
#include "host/hostcore/TrabalhadorSlot.h"

#include <unistd.h>

#include <exception>
#include <memory>

#include "host/hostcore/CadeiaEtapas.h"
#include "host/hostcore/ProtocoloSlot.h"
#include "platform/Paths.h"

namespace hostcore {

namespace {

class TTrabalhador {
 public:
  explicit TTrabalhador(int pFd) : fd_(pFd) {}

  int Executar() {
    char tipo = 0;
    std::string dados;
    if (!LerQuadro(fd_, quadros_, tipo, dados) || tipo != 'I') return 2;
    if (!Iniciar(dados)) return 3;
    while (LerQuadro(fd_, quadros_, tipo, dados)) {
      // Only a malformed frame or a failed send ends the loop with 4; a design that fails to
      // evaluate does not.
      if (tipo != 'D' || !Avaliar(dados)) return 4;
    }
    return 0;  // the host closed its end: the solvers finish with the chain
  }

 private:
  bool Enviar(const TMensagemSlot& m) { return EscreverQuadro(fd_, m.Quadro()); }

  bool Iniciar(const std::string& dados) {
    TLeituraSlot leitura(dados);
    const int slot = leitura.Inteiro();
    const std::string pastaPrograma = leitura.Texto();
    const TVetorStr estudo = leitura.Textos();
    // One check covers the three reads above, before their values are used.
    if (!leitura.Valido()) return false;
    try {
      if (!pastaPrograma.empty()) platform::SetProgramFolder(pastaPrograma);
      TSetupGlobal setup;
      setup.ImportFromVetorStr(estudo, -1);
      disciplina_.AdicionarDisciplina(setup);
      CarregarSolvers(disciplina_, cadeia_, [this](const std::string& linha) { Enviar(TMensagemSlot('L').Texto(linha)); }, slot);
    } catch (const std::exception& erro) {
      Enviar(TMensagemSlot('F').Texto(erro.what()));
      return false;
    }
    return Enviar(TMensagemSlot('R'));
  }

  bool Avaliar(const std::string& dados) {
    TLeituraSlot leitura(dados);
    TSolucaoItem s;
    s.ID = leitura.Inteiro();
    s.X = leitura.Vetor();
    s.V = leitura.Vetor();
    s.W = leitura.Vetor();
    s.K = leitura.Vetor();
    TSolucaoSolver& modelo = s.Modelo();
    modelo.Y = leitura.Vetor();
    modelo.M = leitura.Vetor();
    if (!leitura.Valido()) return false;
    std::string motivo;
    bool avaliado = false;
    try {
      avaliado = cadeia_.Avaliar(s, motivo);
    } catch (const std::exception& erro) {
      // A throw leaves avaliado false, so the host still gets its 'A', with 0 and this reason.
      motivo = erro.what();
    }
    return Enviar(TMensagemSlot('A').Inteiro(avaliado ? 1 : 0).Texto(motivo).Vetor(modelo.Y).Vetor(modelo.M));
  }

  int fd_;
  TQuadrosSlot quadros_;
  // Declared before cadeia_, which is loaded from it, and so destroyed after it.
  TDisciplina disciplina_;
  TCadeiaEtapas cadeia_;
};

}  // namespace

int ExecutarTrabalhadorSlot(int pFd) {
  // The protocol has the socket to itself: whatever a solver prints goes to standard error.
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  return TTrabalhador(pFd).Executar();
}

}  // namespace hostcore
