#include "flowchart/types/tpDiagrama.h"

void CopiarPonto(TPonto& pDestino, const TPonto& pOrigem) { pDestino = pOrigem; }

void CopiarVetorPonto(TVetorPonto& pDestino, const TVetorPonto& pOrigem) { pDestino = pOrigem.Clone(); }

void CopiarLigacao(TLigacao& pDestino, const TLigacao& pOrigem) {
  pDestino.Origem = pOrigem.Origem;
  pDestino.Destino = pOrigem.Destino;
  pDestino.NoSaida = pOrigem.NoSaida;
  pDestino.NoEntrada = pOrigem.NoEntrada;
  pDestino.Marcado = pOrigem.Marcado;
  CopiarVetorPonto(pDestino.Po, pOrigem.Po);
}

void CopiarVetorLigacao(TVetorLigacao& pDestino, const TVetorLigacao& pOrigem) {
  TVetorLigacao copia;
  copia.SetLength(pOrigem.Length());
  for (int i = 0; i < pOrigem.Length(); ++i) CopiarLigacao(copia[i], pOrigem[i]);
  pDestino = std::move(copia);
}

// A node holds no array: a plain copy is already deep.
void CopiarControle(TControle& pDestino, const TControle& pOrigem) { pDestino = pOrigem; }

void CopiarVetorControle(TVetorControle& pDestino, const TVetorControle& pOrigem) { pDestino = pOrigem.Clone(); }

bool CompararPonto(const TPonto& a, const TPonto& b) { return a.x == b.x && a.y == b.y; }

bool CompararVetorPonto(const TVetorPonto& a, const TVetorPonto& b) {
  if (a.Length() != b.Length()) return false;
  for (int i = 0; i < a.Length(); ++i)
    if (!CompararPonto(a[i], b[i])) return false;
  return true;
}

bool CompararControle(const TControle& a, const TControle& b) {
  return a.x == b.x && a.y == b.y && a.Ferramenta == b.Ferramenta && a.Largura == b.Largura &&
         a.Altura == b.Altura && a.PosNome == b.PosNome && a.Nome == b.Nome && a.Marcado == b.Marcado &&
         a.Erro == b.Erro && a.NoEsquerdoIluminado == b.NoEsquerdoIluminado &&
         a.NoSuperiorIluminado == b.NoSuperiorIluminado && a.NoDireitoIluminado == b.NoDireitoIluminado &&
         a.NoInferiorIluminado == b.NoInferiorIluminado;
}

bool CompararVetorControle(const TVetorControle& a, const TVetorControle& b) {
  if (a.Length() != b.Length()) return false;
  for (int i = 0; i < a.Length(); ++i)
    if (!CompararControle(a[i], b[i])) return false;
  return true;
}

bool CompararLigacao(const TLigacao& a, const TLigacao& b) {
  return a.Origem == b.Origem && a.Destino == b.Destino && a.NoSaida == b.NoSaida && a.NoEntrada == b.NoEntrada &&
         a.Marcado == b.Marcado && CompararVetorPonto(a.Po, b.Po);
}

bool CompararVetorLigacao(const TVetorLigacao& a, const TVetorLigacao& b) {
  if (a.Length() != b.Length()) return false;
  for (int i = 0; i < a.Length(); ++i)
    if (!CompararLigacao(a[i], b[i])) return false;
  return true;
}

void LimparVetorLigacao(TVetorLigacao& pLista) { pLista = TVetorLigacao(); }

void LimparVetorControle(TVetorControle& pLista) { pLista = TVetorControle(); }

void AdicionarElementoVetorLigacao(TVetorLigacao& pLista, const TLigacao& pLigacao) {
  TLigacao copia;
  CopiarLigacao(copia, pLigacao);
  pLista.Append(std::move(copia));
}

void AdicionarElementoVetorControle(TVetorControle& pLista, const TControle& pControle) { pLista.Append(pControle); }

// The element goes in place: the list is made this handle's own first (other handles of it keep
// the old content, as a rebuilt list would leave them), and only the elements after it move. A
// rebuild copied every other element (each link's points too), so deleting the marked nodes of a
// large flowchart one by one took the square of its size.
void RemoverElementoVetorLigacao(TVetorLigacao& pLista, int nIndice) {
  if (nIndice < 0 || nIndice >= pLista.Length()) return;
  pLista.Delete(nIndice);
}

void RemoverElementoVetorControle(TVetorControle& pLista, int nIndice) {
  if (nIndice < 0 || nIndice >= pLista.Length()) return;
  pLista.Delete(nIndice);
}
