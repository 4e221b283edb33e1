/*
 * Replays a TDesenho as commands. The nodes come first with their settings, then the links, and
 * only after that are the items read back, because the solver lines to be named exist once the
 * links do. A node's number is its position in nos, so the numbering holds only on a flowchart
 * that starts empty.
 */
#include "examples/Desenho.h"

#include <stdexcept>

#include "framework/unitStrings.h"

void Desenhar(const TDesenho& pDesenho, const std::function<TVetorStr(const TMatrizStr&)>& pComando,
              const std::function<TSetupGlobal()>& pDados) {
  auto editar = [&](std::size_t n, const std::string& id, const TVetorStr& valor) {
    TMatrizStr c{{"EditarPropriedade"}, {std::to_string(n)}, {id}};
    c.Append(valor);
    pComando(c);
  };
  for (std::size_t n = 0; n < pDesenho.nos.size(); ++n) {
    const TNoDesenho& no = pDesenho.nos[n];
    pComando(TMatrizStr{{"AdicionarControle"}, {no.ferramenta}, {std::to_string(no.x)}, {std::to_string(no.y)}});
    for (const auto& [id, valor] : no.propriedades) editar(n, id, SepararCampos(valor, "\n"));
  }
  for (const TLigacaoDesenho& l : pDesenho.ligacoes)
    pComando(TMatrizStr{{"AdicionarLigacao"}, {std::to_string(l.origem)}, {std::to_string(l.destino)},
                        {std::to_string(l.saida)}, {std::to_string(l.entrada)}});
  // The links give each solver its input and output lines; the user names them.
  const TSetupGlobal dados = pDados();
  for (std::size_t n = 0; n < pDesenho.nos.size(); ++n) {
    // Reads item n as node n, relying on the items coming back in the order the nodes were added.
    const TSetupItem solver = dados.GetItem(static_cast<int>(n));
    if (!solver.ExistePropriedade("Grupo") || solver.GetPropriedadeValorItem("Grupo", 0) != "Solver") continue;
    for (const char* id : {"Entrada", "Saida"}) {
      TVetorStr linhas;
      for (const std::string& linha : solver.GetPropriedadeValor(id)) {
        const std::string chave = ExtrairCampo(linha, ">", 0);
        // With X1 named x1, a line whose key is "X1" becomes "X1>x1". A symbol missing from nomes
        // makes at() throw std::out_of_range.
        linhas.Append(chave + ">" + pDesenho.nomes.at(Trim(ExtrairCampo(chave, "(", 0))));
      }
      editar(n, id, linhas);
    }
  }
  pComando(TMatrizStr{{"AtivarChecagemErro"}});
  const TVetorStr erros = pComando(TMatrizStr{{"GetErrosModelo"}});
  if (erros.Length() > 0) throw std::runtime_error("the drawing fails the model check: " + erros[0]);
}
