#include "platform/DateTime.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace platform {

namespace {

const QDate kOrigem(1899, 12, 30);
constexpr double kMsPorDia = 86400000.0;

QDateTime ParaQt(TDateTime pValor) {
  const double dias = std::floor(pValor);
  const qint64 ms = std::llround((pValor - dias) * kMsPorDia);
  return QDateTime(kOrigem.addDays(static_cast<qint64>(dias)), QTime(0, 0)).addMSecs(ms);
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
  return QLocale::system().toString(ParaQt(pValor).date(), QLocale::ShortFormat).toStdString();
}

std::string TimeToStr(TDateTime pValor) {
  return QLocale::system().toString(ParaQt(pValor).time(), QLocale::ShortFormat).toStdString();
}

}  // namespace platform
