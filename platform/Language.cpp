#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <map>

#include "platform/Alerts.h"
#include "platform/QtBridge.h"

namespace platform {

namespace {

int language = kLanguagePortuguese;
// The translation of the current language, loaded on first need; null for English (Qt's texts
// are written in it) or when the file is missing. Never parented: it is read without an
// application object too (the message boxes of the command line).
QTranslator* translator = nullptr;
bool loaded = false;
bool installed = false;
std::map<int, std::function<void()>> handlers;
int lastHandle = 0;

// Qt's translation file of its base module for the language.
QString TranslationFile(int pLanguage) {
  switch (pLanguage) {
    case kLanguagePortuguese: return QStringLiteral("qtbase_pt_BR");
    case kLanguageFrench: return QStringLiteral("qtbase_fr");
    default: return {};
  }
}

QTranslator* Translator() {
  if (loaded) return translator;
  loaded = true;
  const QString file = TranslationFile(language);
  if (file.isEmpty()) return nullptr;
  auto* t = new QTranslator;
  if (t->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) translator = t;
  else delete t;
  return translator;
}

void Unload() {
  if (translator && installed) QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
  loaded = installed = false;
}

}  // namespace

namespace bridge {

// Puts the current language's translation in the application's; called when the application
// object is made and at each change of language.
void InstallTranslations() {
  if (!QCoreApplication::instance() || installed) return;
  if (QTranslator* t = Translator()) installed = QCoreApplication::installTranslator(t);
}

}  // namespace bridge

void SetInterfaceLanguage(int pLanguage) {
  const int chosen = pLanguage == kLanguagePortuguese || pLanguage == kLanguageFrench ? pLanguage : kLanguageEnglish;
  if (chosen == language) return;
  Unload();
  language = chosen;
  bridge::InstallTranslations();
  // A copy: a handler may remove itself or another.
  const auto called = handlers;
  for (const auto& [handle, handler] : called)
    if (handlers.count(handle)) handler();
}

int InterfaceLanguage() { return language; }

int AddLanguageChangeHandler(std::function<void()> pHandler) {
  handlers.emplace(++lastHandle, std::move(pHandler));
  return lastHandle;
}

void RemoveLanguageChangeHandler(int pHandle) { handlers.erase(pHandle); }

std::string StandardButtonCaption(int result) {
  // Qt's own texts of the standard buttons (its platform theme's), as its translations hold them.
  const char* text = "OK";
  switch (result) {
    case mrCancel: text = "Cancel"; break;
    case mrYes: text = "&Yes"; break;
    case mrNo: text = "&No"; break;
    case mrAbort: text = "Abort"; break;
    case mrRetry: text = "Retry"; break;
    case mrIgnore: text = "Ignore"; break;
    default: break;
  }
  const QTranslator* t = Translator();
  const QString translated = t ? t->translate("QPlatformTheme", text) : QString();
  return translated.isEmpty() ? std::string(text) : translated.toStdString();
}

}  // namespace platform
