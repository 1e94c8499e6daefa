#pragma once
// The language of the window: the translations built into the program
// (English, Korean, Traditional Chinese) or the untranslated source texts,
// chosen by the system's languages or by the user (kept in the settings).

#include <memory>

#include <QMap>
#include <QString>
#include <QStringList>

class QSettings;
class QTranslator;

namespace Language {

// What the user can choose: "system" (follow the system), "source" (the
// texts as the program is written), or a translation's code.
inline const QString SYSTEM = QStringLiteral("system");
inline const QString SOURCE = QStringLiteral("source");
// The translations built in, in the order of the menu.
QStringList Translations();   // "ko", "en", "zh_TW"
// A translation's own name, as its speakers write it ("한국어", "English", ...).
QString NativeName(const QString &code);

// The translation a choice means: a translation's code, or empty for the
// source texts. For SYSTEM, the first of the system's languages that has
// one: LANGUAGE (a colon-separated list) and then the messages locale
// (LC_ALL, LC_MESSAGES, LANG); the C and POSIX locales (C.UTF-8 included)
// mean the source texts, whatever LANGUAGE says, as gettext has it.
QString Resolve(const QString &choice, const QMap<QString, QString> &environment);
// The same with this process's environment.
QString Resolve(const QString &choice);

// The choice kept in the settings (SYSTEM when none or unknown).
QString Saved(const QSettings *settings);
void Save(QSettings *settings, const QString &choice);

// Puts the program's and Qt's own translations for code (empty: none) in
// place of those installed before; every window gets a LanguageChange.
// False when the program's translation could not be loaded.
bool Apply(const QString &code);
// The translation in use; empty for the source texts.
QString Current();

// The program's translation for the language whose texts an encoding is
// made for (Korean for code page 949, Traditional Chinese for 950), to write
// the program's own words of a listing in characters that encoding has; null
// for any other encoding (the source texts then fit, or the listing says
// which character does not).
std::unique_ptr<QTranslator> TranslationForEncoding(const QString &encoding);

// While it lives, the texts are the source texts (what is data, such as a
// listing, is written the same in every language); the translation in use
// before comes back after.
class SourceTexts
{
public:
    SourceTexts();
    ~SourceTexts();
    SourceTexts(const SourceTexts &) = delete;
    SourceTexts &operator=(const SourceTexts &) = delete;

private:
    QString m_was;
};

} // namespace Language
