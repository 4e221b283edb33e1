// TMegaTMemo: its colour painting. With colours on, the memo's text area is painted here instead
// of by the platform: background, the caret's line, then every line in view, either whole in the
// colour of the first line mark that matches it, or piece by piece with word marks and sections
// between limits marks; a locked memo is shaded.
#include <cctype>

#include "framework/Rounding.h"
#include "platform/MemoWindow.h"
#include "splash/controls/clMegaTMemo.h"

using namespace platform;

namespace {

bool ComecaCom(const std::string& texto, const std::string& prefixo) { return texto.starts_with(prefixo); }
bool TerminaCom(const std::string& texto, const std::string& sufixo) { return texto.ends_with(sufixo); }

// Letter case folded for the ASCII letters, so byte lengths stay the same.
std::string Minusculas(std::string texto) {
  for (char& c : texto) c = char(std::tolower(static_cast<unsigned char>(c)));
  return texto;
}

// The bytes of the code point that starts at position i.
std::size_t TamanhoCaractere(const std::string& texto, std::size_t i) {
  std::size_t n = 1;
  while (i + n < texto.size() && (static_cast<unsigned char>(texto[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

void TMegaTMemo::Repintar() { Invalidate(); }

void TMegaTMemo::RepintarSemSelecao() {
  if (!TemSelecao()) Repintar();
}

void TMegaTMemo::AplicarPintura() {
  if (Setup.UsarCores) SetMemoPainter(*this, [this](TCanvas& cv) { PintarCores(cv); });
  else SetMemoPainter(*this, nullptr);
}

// The first line mark that matches the line (comparisons case-sensitive), or null.
const TMegaTMemo::TMarcaLinha* TMegaTMemo::MarcaDaLinha(const std::string& linha) const {
  for (const TMarcaLinha& m : Dados.MarcasLinha) {
    bool casa = false;
    switch (m.Tipo) {
      case tmInicio: casa = ComecaCom(linha, m.TextoI); break;
      case tmFim: casa = TerminaCom(linha, m.TextoI); break;
      case tmExtremos: casa = ComecaCom(linha, m.TextoI) && TerminaCom(linha, m.TextoF); break;
      case tmInternos: {
        std::size_t i = linha.find(m.TextoI), f = linha.find(m.TextoF);
        casa = i != std::string::npos && f != std::string::npos && i < f;
        break;
      }
    }
    if (casa) return &m;
  }
  return nullptr;
}

void TMegaTMemo::PintarCores(TCanvas& cv) {
  if (!Showing()) return;
  struct Pintando {
    TCanvas*& atual;
    ~Pintando() { atual = nullptr; }
  } pintando{cvPintura = &cv};
  const int largura = cv.SurfaceWidth(), altura = cv.SurfaceHeight();
  cv.Pen.SetStyle(psSolid);
  cv.Pen.SetColor(fCorBorda);
  cv.Brush.SetStyle(bsSolid);
  cv.Brush.SetColor(fCorFundoTexto);
  cv.Rectangle(0, 0, largura, altura);

  const int primeira = GetPrimeiraLinhaVisivel();
  const int ms = Setup.MargemMemoSuperior, ah = AlturaLinha;
  if (!TemSelecao()) {
    const int k = GetLinhaCursor() - primeira;
    cv.Brush.SetColor(fCorHighLight);
    cv.FillRect(Rect(1, ms + k * ah + 1, largura - 1, ms + (k + 1) * ah + 1));
  }

  cv.Font.Assign(Setup.FontePadrao);
  DadosTemp.FonteEmUso.Assign(cv.Font);
  cv.Brush.SetStyle(bsClear);
  DadosTemp.PlotandoSecao = false;
  DadosTemp.PosY = ms;
  const int total = Lines()->Count(), ultima = GetUltimaLinhaVisivel();
  for (int p = primeira; p <= ultima; ++p) {
    const std::string linha = p < total ? Lines()->Get(p) : std::string();
    DadosTemp.PosX = Setup.MargemMemoEsquerda - MemoHorizontalPosition(*this);
    if (const TMarcaLinha* m = MarcaDaLinha(linha)) {
      cv.Font.Assign(Setup.FontePadrao);
      cv.Font.SetStyle(fsBold);
      cv.Font.SetColor(m->Cor);
      cv.TextOut(DadosTemp.PosX, DadosTemp.PosY, linha);
      cv.Font.SetStyle(0);
    } else {
      PintarLinha(cv, linha);
    }
    DadosTemp.PosY += ah;
  }
  if (fTravado) Sombrear(0.3, 0, 0, largura, altura, clBlack);
}

void TMegaTMemo::Escrever(TCanvas& cv, const std::string& texto) {
  cv.TextOut(DadosTemp.PosX, DadosTemp.PosY, texto);
  DadosTemp.PosX += cv.TextWidth(texto);
}

// The line grows character by character in an accumulator; a closing limits text ends the open
// section, a word mark's text colours that word, an opening limits text opens a section. What
// is left is drawn in the font in use, so an open section goes on in the next line.
void TMegaTMemo::PintarLinha(TCanvas& cv, const std::string& linha) {
  TDadosTemp& t = DadosTemp;
  std::string a;
  auto escreverComCauda = [&](std::size_t cauda, TColor cor, bool corDaSecao) {
    cv.Font.Assign(t.FonteEmUso);
    Escrever(cv, a.substr(0, a.size() - cauda));
    cv.Font.SetColor(cor);
    if (corDaSecao) t.FonteEmUso.SetColor(cor);
    Escrever(cv, a.substr(a.size() - cauda));
    a.clear();
  };
  for (std::size_t i = 0; i < linha.size();) {
    const std::size_t n = TamanhoCaractere(linha, i);
    a += linha.substr(i, n);
    i += n;
    if (t.PlotandoSecao) {
      if (a.find(Dados.MarcasLimites[t.NumMarcaAtiva].TextoF) != std::string::npos) {
        cv.Font.Assign(t.FonteEmUso);
        Escrever(cv, a);
        cv.Font.Assign(Setup.FontePadrao);
        t.FonteEmUso.Assign(cv.Font);
        t.PlotandoSecao = false;
        a.clear();
      }
      continue;
    }
    const TMarcaPalavra* palavra = nullptr;
    for (const TMarcaPalavra& m : Dados.MarcasPalavra) {
      bool casa = m.Tipo == emGeral ? Minusculas(a).find(Minusculas(m.Texto)) != std::string::npos
                                    : a.find(m.Texto) != std::string::npos;
      if (casa) {
        palavra = &m;
        break;
      }
    }
    if (palavra) {
      escreverComCauda(std::min(palavra->Texto.size(), a.size()), palavra->Cor, false);
      continue;
    }
    for (std::size_t k = 0; k < Dados.MarcasLimites.size(); ++k) {
      const TMarcaLimites& m = Dados.MarcasLimites[k];
      if (a.find(m.TextoI) == std::string::npos) continue;
      t.PlotandoSecao = true;
      t.NumMarcaAtiva = int(k);
      escreverComCauda(std::min(m.TextoI.size(), a.size()), m.Cor, true);
      break;
    }
  }
  cv.Font.Assign(t.FonteEmUso);
  Escrever(cv, a);
}

void TMegaTMemo::Sombrear(double Alfa, int, int, int, int, TColor CorSombra) {
  TCanvas* cv = cvPintura ? cvPintura : imgBuffer->Canvas();
  TBitmap sombra(cv->SurfaceWidth(), cv->SurfaceHeight());
  TCanvas& s = *sombra.Canvas();
  s.Pen.SetStyle(psSolid);
  s.Pen.SetColor(CorSombra);
  s.Brush.SetStyle(bsSolid);
  s.Brush.SetColor(CorSombra);
  s.Rectangle(0, 0, sombra.Width(), sombra.Height());
  cv->Draw(0, 0, sombra, std::uint8_t(Round((1 - Alfa) * 255)));
}
