// The weights file of the network: one number a line, each line ended by CR LF: the four counts
// (inputs, outputs, hidden layers, neurons per hidden layer), the scaling range of each input and
// then of each output (minimum, maximum), the weights from the last connection layer to the first
// (by destination, then by source), and the thresholds from the output layer down to layer 2.
#include <charconv>
#include <cmath>

#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "plans/surface/clObjetoRedeNeural.h"

namespace {

// The shortest invariant number text that reads back as the same double, so a network read from
// its file predicts exactly what it predicted when written.
std::string TextoExato(double x) {
  if (!std::isfinite(x)) return FloatToTexto(x);
  char buffer[32];
  auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, x);
  std::string texto(buffer, fim);
  for (char& c : texto)
    if (c == 'e') c = 'E';
  return texto;
}

int LinhasDoArquivo(int nEntradas, int nSaidas, int nOcultas, int nNeuronios) {
  int linhas = 4 + 2 * (nEntradas + nSaidas);
  int anterior = nEntradas;
  for (int L = 2; L <= nOcultas + 2; ++L) {
    const int neuronios = L == nOcultas + 2 ? nSaidas : nNeuronios;
    linhas += anterior * neuronios + neuronios;
    anterior = neuronios;
  }
  return linhas;
}

}  // namespace

void TObjetoRedeNeural::GravarPesos(std::string_view pArquivo) const {
  TVetorStr linhas;
  for (int n : {NTotalEntradas, NSaidas, NCamadas_Hiden, NNeuronios_Hidden}) linhas.Append(IntToTexto(n));
  for (int i = 0; i < NTotalEntradas + NSaidas; ++i) {
    linhas.Append(TextoExato(Minimo[i]));
    linhas.Append(TextoExato(Maximo[i]));
  }
  for (int L = NCamadas_Hiden + 1; L >= 1; --L)
    for (int k = 1; k <= Ligacoes[L + 1]; ++k)
      for (int j = 1; j <= Ligacoes[L]; ++j) linhas.Append(TextoExato(Pesos[L][j][k]));
  for (int L = NCamadas_Hiden + 2; L >= 2; --L)
    for (int k = 1; k <= Ligacoes[L]; ++k) linhas.Append(TextoExato(LimiarAtivacao[L][k]));
  SalvarVetorStr(linhas, pArquivo, false);
}

void TObjetoRedeNeural::LerPesos(std::string_view pArquivo) {
  const TVetorStr linhas = CarregarVetorStr(pArquivo, false);
  const std::string arquivo(pArquivo);
  int contagens[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (i >= linhas.Length() || !IsInteiro(linhas[i]))
      throw ERedeNeural("O arquivo de pesos " + arquivo + " não começa pelas quatro contagens da rede neural");
    contagens[i] = TextoToInt(linhas[i]);
  }
  // Sizes and length are checked before anything changes: a file that does not fit is refused
  // and the network stays as it was.
  VerificarCapacidadeRede(contagens[0], contagens[1], contagens[2], contagens[3]);
  if (linhas.Length() < LinhasDoArquivo(contagens[0], contagens[1], contagens[2], contagens[3]))
    throw ERedeNeural("O arquivo de pesos " + arquivo + " está incompleto");
  // Pairs kept for other sizes would be read past their values: they go with the old sizes.
  if (contagens[0] != NTotalEntradas || contagens[1] != NSaidas) LimparPontos();
  NTotalEntradas = contagens[0];
  NSaidas = contagens[1];
  NCamadas_Hiden = contagens[2];
  NNeuronios_Hidden = contagens[3];
  DimensionarVetores();
  int linha = 4;
  for (int i = 0; i < NTotalEntradas + NSaidas; ++i) {
    Minimo[i] = TextoToFloat(linhas[linha++]);
    Maximo[i] = TextoToFloat(linhas[linha++]);
  }
  IniciarLigacoes();
  for (int L = NCamadas_Hiden + 1; L >= 1; --L)
    for (int k = 1; k <= Ligacoes[L + 1]; ++k)
      for (int j = 1; j <= Ligacoes[L]; ++j) Pesos[L][j][k] = TextoToFloat(linhas[linha++]);
  for (int L = NCamadas_Hiden + 2; L >= 2; --L)
    for (int k = 1; k <= Ligacoes[L]; ++k) LimiarAtivacao[L][k] = TextoToFloat(linhas[linha++]);
  Gama = -1;
  PesosIniciados = true;
}
