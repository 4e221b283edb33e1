#include "optimisers/genetic/unitDataHora.h"

#include <locale.h>
#include <time.h>

namespace {

// strftime in the environment's time locale, read afresh at each call.
std::string Formatar(const char* formato) {
  time_t agora = time(nullptr);
  struct tm local {};
  localtime_r(&agora, &local);
  char texto[128] = {};
  locale_t regional = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (regional) {
    strftime_l(texto, sizeof texto, formato, &local, regional);
    freelocale(regional);
  } else {
    strftime(texto, sizeof texto, formato, &local);
  }
  return texto;
}

}  // namespace

std::string DataAtualTexto() { return Formatar("%x"); }
std::string HoraAtualTexto() { return Formatar("%X"); }
