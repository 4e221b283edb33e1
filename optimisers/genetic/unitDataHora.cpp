#include "optimisers/genetic/unitDataHora.h"

#include <locale.h>
#include <time.h>

namespace {

// The environment's time locale, opened once (null when it names none that exists).
locale_t LocaleRegional() {
  static const locale_t regional = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  return regional;
}

std::string Formatar(const char* formato) {
  time_t agora = time(nullptr);
  struct tm local {};
  localtime_r(&agora, &local);
  char texto[128] = {};
  if (locale_t regional = LocaleRegional()) strftime_l(texto, sizeof texto, formato, &local, regional);
  else strftime(texto, sizeof texto, formato, &local);
  return texto;
}

}  // namespace

std::string DataAtualTexto() { return Formatar("%x"); }
std::string HoraAtualTexto() { return Formatar("%X"); }
