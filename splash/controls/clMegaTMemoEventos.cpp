// TMegaTMemo: what the keys, the mouse and the focus do. Key handlers run before the memo applies
// the key (line and column are those before the edit), key-up handlers after it. Nothing here
// acts while the memo is locked.
#include "platform/Forms.h"
#include "splash/controls/clMegaTMemo.h"

using namespace platform;

namespace {

constexpr int kTimerHint = 1;
constexpr unsigned kAtrasoHint = 500;  // ms the mouse rests before a hint shows

bool IsSeta(std::uint16_t key) { return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN; }

// The keys that cut or paste: the memo refuses them, as it refuses the clipboard's messages.
bool IsRecortarOuColar(std::uint16_t key, TShiftState shift) {
  const bool ctrl = shift & ssCtrl, maiuscula = shift & ssShift;
  return (ctrl && (key == 'V' || key == 'X')) || (maiuscula && (key == VK_INSERT || key == VK_DELETE));
}

// The code point as UTF-8.
std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += char(c);
  } else if (c < 0x800) {
    s += char(0xC0 | (c >> 6));
    s += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += char(0xE0 | (c >> 12));
    s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
  } else {
    s += char(0xF0 | (c >> 18));
    s += char(0x80 | ((c >> 12) & 0x3F));
    s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
  }
  return s;
}

// The code point that ends before byte `fim`, and the one that starts at byte `inicio`.
std::string CaractereAntes(const std::string& texto, std::size_t fim) {
  std::size_t i = fim;
  while (i > 0 && (static_cast<unsigned char>(texto[i - 1]) & 0xC0) == 0x80) --i;
  return i > 0 ? texto.substr(i - 1, fim - i + 1) : std::string();
}
std::string CaractereEm(const std::string& texto, std::size_t inicio) {
  std::size_t n = 1;
  while (inicio + n < texto.size() && (static_cast<unsigned char>(texto[inicio + n]) & 0xC0) == 0x80) ++n;
  return texto.substr(inicio, n);
}

// The byte offset of code point `coluna` of the line.
std::size_t Deslocamento(const std::string& texto, int coluna) {
  std::size_t i = 0;
  for (int c = 0; c < coluna && i < texto.size(); ++c) i += CaractereEm(texto, i).size();
  return i;
}

}  // namespace

void TMegaTMemo::KeyDown(std::uint16_t& key, TShiftState shift) {
  TMemo::KeyDown(key, shift);
  if (fTravado || key == 0) return;
  OcultarHintEspecial();
  RepintarSemSelecao();
  DadosTemp.AfetaBlocos = false;
  DadosTemp.TeclaBloqueada = TemSelecao();
  if (IsSeta(key)) return;
  if (fOnTextoModificado) fOnTextoModificado();
  const bool refusada = IsRecortarOuColar(key, shift);
  if (Setup.UsarBlocos && !DadosTemp.TeclaBloqueada) {
    const int linhaCursor = GetLinhaCursor();
    if (linhaCursor == Lines()->Count() && fOnEditarFimDoTexto) fOnEditarFimDoTexto();
    const std::string linha = LinhaDoCursor();
    const std::size_t pos = Deslocamento(linha, GetColunaCursor());
    const TMarcaBloco& marca = Dados.MarcaBloco;
    auto ehMarca = [&](const std::string& c) { return !c.empty() && (c == marca.MarcaI || c == marca.MarcaF); };
    if (key == VK_BACK) {
      if (linha.empty() || pos == 0 || ehMarca(CaractereAntes(linha, pos))) DadosTemp.AfetaBlocos = true;
    } else if (key == VK_RETURN) {
      if (fOnEnterPressionado) fOnEnterPressionado(LinhaDoCursor(), GetLinhaCursor(), GetColunaCursor());
    } else if (key == VK_DELETE && !refusada) {
      if (linha.empty() || pos >= linha.size() || ehMarca(CaractereEm(linha, pos))) DadosTemp.AfetaBlocos = true;
    }
  }
  if (refusada) key = 0;
}

// The character of the key: typed over a selection it is dropped; equal to a block mark, the
// key can change a block header. The control characters of shortcuts (Ctrl+C, Ctrl+A, ...) are
// not typing and pass.
void TMegaTMemo::KeyPress(char32_t& key) {
  TMemo::KeyPress(key);
  if (fTravado || key == 0) return;
  const bool digitacao = key >= 0x20 || key == U'\r' || key == U'\n' || key == U'\b' || key == U'\t';
  if (DadosTemp.TeclaBloqueada && digitacao) {
    key = 0;
    return;
  }
  const std::string c = Utf8(key);
  const TMarcaBloco& marca = Dados.MarcaBloco;
  if (c == marca.MarcaI || c == marca.MarcaF) DadosTemp.AfetaBlocos = true;
}

void TMegaTMemo::KeyUp(std::uint16_t& key, TShiftState shift) {
  TMemo::KeyUp(key, shift);
  if (fTravado) return;
  RepintarSemSelecao();
  if (!Setup.UsarBlocos || DadosTemp.TeclaBloqueada || !fOnProcessaMudancaTexto) return;
  if (key == VK_RETURN) {
    fOnProcessaMudancaTexto(GetLinhaCursor() - 1, GetLinhaCursor(), 0);
  } else if (DadosTemp.AfetaBlocos) {
    DadosTemp.AfetaBlocos = false;
    fOnProcessaMudancaTexto(GetLinhaCursor(), GetLinhaCursor(), GetColunaCursor());
  }
}

void TMegaTMemo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TMemo::MouseDown(button, shift, x, y);
  OcultarHintEspecial();
  if (!fTravado && button == mbLeft) Repintar();
}

void TMegaTMemo::Click() {
  TMemo::Click();
  if (!fTravado) RepintarSemSelecao();
}

void TMegaTMemo::MouseMove(TShiftState shift, int x, int y) {
  TMemo::MouseMove(shift, x, y);
  if (fTravado || !fOnGeraHint || AlturaLinha <= 0) return;
  const std::string anterior = Hint();
  SetHint(fOnGeraHint(GetPrimeiraLinhaVisivel() + y / AlturaLinha));
  if (UsaHintEspecial() && (Hint() != anterior || !janelaHint)) AgendarHint();
}

void TMegaTMemo::MouseEnter() {
  TMemo::MouseEnter();
  SetShowHint(Setup.UsarAjuda && !UsaHintEspecial());
}

void TMegaTMemo::MouseLeave() {
  TMemo::MouseLeave();
  OcultarHintEspecial();
}

// With the caret hidden the platform's own handling of the focus is skipped.
void TMegaTMemo::DoEnter() {
  if (!fOcultarCaret) TMemo::DoEnter();
  if (fOnGotFocus) fOnGotFocus();
}

void TMegaTMemo::WMTimer(int id) {
  TMemo::WMTimer(id);
  if (id != kTimerHint) return;
  KillTimer(kTimerHint);
  MostrarHintEspecial();
}

void TMegaTMemo::AgendarHint() {
  OcultarHintEspecial();
  SetTimer(kTimerHint, kAtrasoHint);
}

// The hint text goes unchanged to a window of the client's class, below the mouse.
void TMegaTMemo::MostrarHintEspecial() {
  if (!UsaHintEspecial() || Hint().empty() || !Showing()) return;
  if (!janelaHint) janelaHint.reset(HintEspecial(nullptr));
  TRect r = janelaHint->CalcHintRect(400, Hint());
  TPoint p = Mouse->CursorPos();
  janelaHint->ActivateHint(Rect(p.X, p.Y + 20, p.X + r.Width(), p.Y + 20 + r.Height()), Hint());
}

void TMegaTMemo::OcultarHintEspecial() {
  KillTimer(kTimerHint);
  if (janelaHint) janelaHint->ReleaseHandle();
}
