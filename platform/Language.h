#pragma once
// The interface language of what the platform itself draws: the standard buttons of the message
// boxes (OK, Cancel, Yes, No, ...) and the texts of the file, colour and font dialogs. They follow
// the language the workbench is set to, through the window system's own translations (Qt's, from
// the Debian package qt6-translations-l10n); without those files they stay in English.

#include <functional>
#include <string>

namespace platform {

// The workbench's language numbers.
inline constexpr int kLanguagePortuguese = 1;  // Brazil; the language until another is set
inline constexpr int kLanguageFrench = 2;
inline constexpr int kLanguageEnglish = 3;

// Sets the interface language (any number other than 1 and 2 is English). The platform's texts
// drawn from then on are in it; a dialog already open keeps its texts.
void SetInterfaceLanguage(int language);
int InterfaceLanguage();

// Calls pHandler after each change of the interface language, so that a window the workbench's
// own parts do not reach (one of the host's) retitles itself. The number returned removes it.
int AddLanguageChangeHandler(std::function<void()> pHandler);
void RemoveLanguageChangeHandler(int pHandle);

// The caption of a standard button (mrOk, mrCancel, mrYes, mrNo, mrAbort, mrRetry, mrIgnore) in
// the interface language, with its "&" mnemonic where it has one ("&Sim", "Cancelar").
std::string StandardButtonCaption(int result);

}  // namespace platform
