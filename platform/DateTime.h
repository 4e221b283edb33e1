#pragma once
// Dates and times as the components take them: a TDateTime counts days (and fractions of a day)
// since 30 December 1899, local time; the texts use the user's short date and time formats.

#include <string>

namespace platform {

using TDateTime = double;

TDateTime Now();
// A date and a time of day put together (local time); the month and day count from 1.
TDateTime EncodeDateTime(int pAno, int pMes, int pDia, int pHora, int pMinuto, int pSegundo);
// The date part in the user's short date format, and the time part in the user's short time
// format.
std::string DateToStr(TDateTime pValor);
std::string TimeToStr(TDateTime pValor);

}  // namespace platform
