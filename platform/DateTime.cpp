#include "platform/DateTime.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace platform {

namespace {

const QDate kOrigem(1899, 12, 30);
constexpr double kMsPorDia = 86400000.0;

// The value's day and time of day as they are written, without a date-time of the local zone:
// building one looked the zone up (a stat of /etc/localtime each time), and the run monitor
// writes the date and the time for each line of its log, a line per design of a long run.
struct TDataHora {
  QDate data;
  QTime hora;
};
TDataHora ParaQt(TDateTime pValor) {
  qint64 dias = static_cast<qint64>(std::floor(pValor));
  qint64 ms = std::llround((pValor - static_cast<double>(dias)) * kMsPorDia);
  if (ms >= static_cast<qint64>(kMsPorDia)) {  // rounded up to the next midnight
    ++dias;
    ms -= static_cast<qint64>(kMsPorDia);
  }
  return {kOrigem.addDays(dias), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms))};
}

}  // namespace

TDateTime EncodeDateTime(int pAno, int pMes, int pDia, int pHora, int pMinuto, int pSegundo) {
  const QDate data(pAno, pMes, pDia);
  return static_cast<double>(kOrigem.daysTo(data)) + (pHora * 3600.0 + pMinuto * 60.0 + pSegundo) / 86400.0;
}

TDateTime Now() {
  const QDateTime agora = QDateTime::currentDateTime();
  return static_cast<double>(kOrigem.daysTo(agora.date())) + agora.time().msecsSinceStartOfDay() / kMsPorDia;
}

std::string DateToStr(TDateTime pValor) {
  return QLocale::system().toString(ParaQt(pValor).data, QLocale::ShortFormat).toStdString();
}

std::string TimeToStr(TDateTime pValor) {
  return QLocale::system().toString(ParaQt(pValor).hora, QLocale::ShortFormat).toStdString();
}

}  // namespace platform
