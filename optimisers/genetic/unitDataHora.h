#pragma once
// The current date and time as the user's regional settings write them (the short date and the
// long time of the environment's time locale; the C locale's forms when it names none).

#include <string>

std::string DataAtualTexto();
std::string HoraAtualTexto();
