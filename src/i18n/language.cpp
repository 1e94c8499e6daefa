/*
 * Picks a translation, installs it and swaps it out again. A choice from the settings goes through
 * Saved and Resolve to a translation code, empty meaning the source texts, and Apply installs the
 * translators for that code. The installed pair and its code live in one static object that Apply
 * changes and Current reads. SourceTexts uses both to switch to the source texts for a scope,
 * while TranslationForEncoding loads a separate translator and leaves the installed ones alone.
 */
#include "language.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTranslator>

namespace Language {

namespace {

const QString SETTINGS_KEY = QStringLiteral("Window/Language");

// "ko_KR.UTF-8@euro" -> "ko_KR"; "zh-Hant-TW" -> "zh_Hant_TW".
QString Bare(QString name)
{
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    return name;
}

bool IsSourceLocale(const QString &locale)
{
    const QString bare = Bare(locale);
    return bare.isEmpty() || bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// The translation of one system language name, empty when there is none.
QString Match(const QString &name)
{
    const QString bare = Bare(name);
    const QString lang = bare.section(u'_', 0, 0).toLower();
    if (lang == QLatin1String("ko"))
        return QStringLiteral("ko");
    if (lang == QLatin1String("en"))
        return QStringLiteral("en");
    if (lang == QLatin1String("zh")) {
        // Traditional script: Taiwan, Hong Kong, Macau, or said outright.
        const QStringList parts = bare.split(u'_').mid(1);
        // zh_Hant_TW leaves Hant and TW here and matches; zh_CN leaves only CN, so the loop ends
        // without a match and there is no translation.
        for (const QString &p : parts)
            if (p.compare(QLatin1String("Hant"), Qt::CaseInsensitive) == 0 || p == QLatin1String("TW") ||
                p == QLatin1String("HK") || p == QLatin1String("MO"))
                return QStringLiteral("zh_TW");
    }
    return QString();
}

// What is installed now: the program's translation, Qt's own, and its code.
struct Installed {
    // installTranslator does not take ownership, so these must stay alive as long as they are
    // installed.
    std::unique_ptr<QTranslator> own, qt;
    QString code;
};

Installed &Now()
{
    static Installed installed;
    return installed;
}

} // namespace

QStringList Translations()
{
    // Resolve and Saved accept only these codes as translations. A new one also needs a branch in
    // Match, a name in NativeName and its .qm resource.
    return {QStringLiteral("ko"), QStringLiteral("en"), QStringLiteral("zh_TW")};
}

QString NativeName(const QString &code)
{
    if (code == QLatin1String("ko"))
        return QStringLiteral("한국어");
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    if (code == QLatin1String("zh_TW"))
        return QStringLiteral("中文(繁體)");
    return code;
}

QString Resolve(const QString &choice, const QMap<QString, QString> &environment)
{
    if (Translations().contains(choice))
        return choice;
    if (choice != SYSTEM)
        return QString();
    QString messages;
    // The first variable that is not empty wins, so an empty LC_ALL counts as unset.
    for (const char *var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (messages = environment.value(QLatin1String(var)); !messages.isEmpty())
            break;
    // Tested before LANGUAGE is looked at: with LANG=C.UTF-8 and LANGUAGE=en the result is still
    // the source texts.
    if (IsSourceLocale(messages))
        return QString();
    QStringList wanted = environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    wanted.append(messages);
    // With LANGUAGE=fr:zh_TW:en and LANG=ko_KR.UTF-8, fr has no match and zh_TW wins; the locale
    // itself is tried last.
    for (const QString &name : wanted)
        if (const QString code = Match(name); !code.isEmpty())
            return code;
    return QString();
}

QString Resolve(const QString &choice)
{
    QMap<QString, QString> env;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const char *var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.insert(QLatin1String(var), system.value(QLatin1String(var)));
    return Resolve(choice, env);
}

QString Saved(const QSettings *settings)
{
    const QString choice = settings ? settings->value(SETTINGS_KEY).toString() : QString();
    return choice == SOURCE || Translations().contains(choice) ? choice : SYSTEM;
}

void Save(QSettings *settings, const QString &choice)
{
    if (settings)
        settings->setValue(SETTINGS_KEY, choice);
}

bool Apply(const QString &code)
{
    Installed &now = Now();
    // The old translators go before the new one is loaded, so a failed load leaves the source
    // texts showing and Current() empty.
    for (std::unique_ptr<QTranslator> *t : {&now.own, &now.qt})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    now.code.clear();
    if (code.isEmpty())
        return true;   // removing a translator told the windows
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/quillmark_%1.qm").arg(code)))
        return false;
    // Qt's own dialogs and buttons; missing on a system without Qt's
    // translations, which leaves them in English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.qt = std::move(qt);
    }
    // Installed after Qt's because the translator installed last is searched first, which gives
    // the program's own texts precedence.
    QCoreApplication::installTranslator(own.get());
    now.own = std::move(own);
    now.code = code;
    return true;
}

QString Current()
{
    return Now().code;
}

std::unique_ptr<QTranslator> TranslationForEncoding(const QString &encoding)
{
    const QString e = encoding.toLower();
    // CP949 and windows-949 both contain 949; the names without a number must match whole.
    const QString code = e.contains(QLatin1String("949")) || e == QLatin1String("euc-kr") ? QStringLiteral("ko")
                         : e.contains(QLatin1String("950")) || e == QLatin1String("big5") ? QStringLiteral("zh_TW")
                                                                                           : QString();
    if (code.isEmpty())
        return nullptr;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral(":/i18n/quillmark_%1.qm").arg(code)))
        return nullptr;
    return t;
}

SourceTexts::SourceTexts() : m_was(Current())
{
    // Nested objects work: an inner one finds no translation in use, keeps m_was empty and does
    // nothing, leaving the outer one to restore it.
    if (!m_was.isEmpty())
        Apply(QString());
}

SourceTexts::~SourceTexts()
{
    if (!m_was.isEmpty())
        Apply(m_was);
}

} // namespace Language
