// The languages: which translation the system's settings pick, and the
// translations kept whole.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "language.h"
#include "shownwords.h"
#include "textchecks.h"

using namespace qmtest;

namespace {

TEST(Language, TheSystemsSettingsPickTheTranslation)
{
    struct Case {
        const char *language, *lcAll, *lcMessages, *lang;
        const char *choice;
        const char *expected;
    };
    const Case cases[] = {
        {"", "", "", "ko_KR.UTF-8", "system", "ko"},
        {"", "", "", "en_US.UTF-8", "system", "en"},
        {"", "", "", "zh_TW.UTF-8", "system", "zh_TW"},
        {"", "", "", "zh_HK.UTF-8", "system", "zh_TW"},
        {"", "", "", "zh_CN.UTF-8", "system", ""},      // no Simplified Chinese translation
        {"", "", "", "de_DE.UTF-8", "system", ""},
        {"", "", "", "C.UTF-8", "system", ""},
        {"", "", "", "", "system", ""},
        {"en:ko", "", "", "C", "system", ""},            // the C locale wins over LANGUAGE
        {"fr:zh_TW:en", "", "", "fr_FR.UTF-8", "system", "zh_TW"},
        {"", "POSIX", "", "ko_KR.UTF-8", "system", ""},   // LC_ALL over LANG
        {"", "", "en_GB.UTF-8", "ko_KR.UTF-8", "system", "en"},
        {"", "", "", "ko_KR.UTF-8@euro", "system", "ko"},
        {"", "", "", "ko_KR.UTF-8", "en", "en"},          // chosen in the menu
        {"", "", "", "ko_KR.UTF-8", "source", ""},
        {"", "", "", "ko_KR.UTF-8", "klingon", ""},
    };
    for (const Case &c : cases) {
        const QMap<QString, QString> env{{QStringLiteral("LANGUAGE"), QString::fromUtf8(c.language)},
                                         {QStringLiteral("LC_ALL"), QString::fromUtf8(c.lcAll)},
                                         {QStringLiteral("LC_MESSAGES"), QString::fromUtf8(c.lcMessages)},
                                         {QStringLiteral("LANG"), QString::fromUtf8(c.lang)}};
        EXPECT_EQ(Language::Resolve(QString::fromUtf8(c.choice), env), QString::fromUtf8(c.expected))
            << c.language << " / " << c.lcAll << " / " << c.lang << " / " << c.choice;
    }
}

// The "%1" place markers and the key after a tab, sorted.
QStringList Markers(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%\\d+|\\t.*$"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Whether text has a mnemonic ("&&" is a plain ampersand).
bool HasMnemonic(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("(^|[^&])(&&)*&[^&]"));
    return re.match(text).hasMatch();
}

// Every entry of every translation is finished, none is left over from
// texts the program no longer has, and each keeps its source's place
// markers, mnemonic and key.
TEST(Language, TranslationsAreWhole)
{
    const QDir dir(QStringLiteral(QUILLMARK_SOURCE_DIR "/translations"));
    for (const QString &code : Language::Translations()) {
        SCOPED_TRACE(code.toStdString());
        QFile f(dir.filePath(QStringLiteral("quillmark_%1.ts").arg(code)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString source, context;
        int messages = 0, words = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("TS")) {
                EXPECT_EQ(xml.attributes().value(QLatin1String("language")).toString(), code);
            } else if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText();
                ++messages;
                EXPECT_TRUE(type.isEmpty()) << type.toStdString() << ": " << source.toStdString();
                EXPECT_FALSE(text.isEmpty()) << source.toStdString();
                EXPECT_EQ(Markers(text), Markers(source))
                    << context.toStdString() << ": " << source.toStdString() << " -> " << text.toStdString();
                if (context == QLatin1String("Words")) {
                    // The game's vocabulary in the language's own script; a
                    // code's name keeps its number.
                    ++words;
                    EXPECT_FALSE(code != QLatin1String("ko") && HasHangul(text)) << text.toStdString();
                    EXPECT_FALSE(code != QLatin1String("zh_TW") && HasHan(text)) << text.toStdString();
                    static const QRegularExpression codeName(QStringLiteral("^[0-9a-f]+:"));
                    const QRegularExpressionMatch number = codeName.match(source);
                    if (number.hasMatch()) {
                        EXPECT_TRUE(text.startsWith(number.captured())) << text.toStdString();
                    }
                }
                // A translation may add a mnemonic; it never drops one.
                if (HasMnemonic(source)) {
                    EXPECT_TRUE(HasMnemonic(text)) << source.toStdString() << " -> " << text.toStdString();
                }
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
        EXPECT_GT(words, 400) << "code names, captions and choices";
        EXPECT_GT(messages, 100);
    }
}

// The source files' string literals with Korean or Chinese characters that
// no translator sees: a literal counts as seen inside tr(), translate(ctx,
// ...), QT_TR_NOOP(), QT_TRANSLATE_NOOP(ctx, ...), SHOWN_WORD(ctx, ...) and
// the core's Refuse(), a literal joined to the one before it as part of it.
// Comments are skipped. Returns "file:line: text" for each one left out.
std::vector<std::string> UntranslatedLiterals(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {file.toStdString() + ": cannot be read"};
    const QString src = QString::fromUtf8(f.readAll());
    static const QRegularExpression hanOrHangul(QStringLiteral("[\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}\\x{3400}-\\x{9FFF}"
                                                               "\\x{AC00}-\\x{D7AF}\\x{F900}-\\x{FAFF}]"));
    static const QRegularExpression seen(QStringLiteral(
        "\\b(tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|SHOWN_WORD|Refuse)\\s*\\(\\s*(\"[^\"]*\"\\s*,\\s*)?$"));
    std::vector<std::string> out;
    bool groupSeen = false;   // the verdict of the literals joined so far
    qsizetype groupEnd = -1;  // where the last literal ended
    for (qsizetype i = 0; i < src.size();) {
        const QChar c = src[i];
        if (c == u'/' && i + 1 < src.size() && src[i + 1] == u'/') {
            i = src.indexOf(u'\n', i);
            if (i < 0)
                break;
            continue;
        }
        if (c == u'/' && i + 1 < src.size() && src[i + 1] == u'*') {
            const qsizetype end = src.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? src.size() : end + 2;
            continue;
        }
        if (c == u'\'') {   // a character literal ('"' among them)
            qsizetype j = i + 1;
            while (j < src.size() && src[j] != u'\'')
                j += src[j] == u'\\' ? 2 : 1;
            i = j + 1;
            continue;
        }
        if (c != u'"') {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < src.size() && src[j] != u'"' && src[j] != u'\n')
            j += src[j] == u'\\' ? 2 : 1;
        // A prefix (u, u8, L) belongs to the literal; what stands before it decides.
        qsizetype start = i;
        while (start > 0 && src[start - 1].isLetterOrNumber())
            --start;
        const bool joined = groupEnd >= 0 && src.mid(groupEnd, start - groupEnd).trimmed().isEmpty();
        if (!joined)
            groupSeen = seen.match(src.mid(std::max<qsizetype>(0, start - 160), start - std::max<qsizetype>(0, start - 160))
                                       .simplified()).hasMatch();
        const QString text = src.mid(i + 1, j - i - 1);
        if (!groupSeen && text.contains(hanOrHangul))
            out.push_back(QStringLiteral("%1:%2: %3").arg(file).arg(src.left(i).count(u'\n') + 1).arg(text.left(40)).toStdString());
        groupEnd = j + 1;
        i = j + 1;
    }
    return out;
}

// Every text a person reads goes through the translator: no literal of the
// window, the widgets, the parameter layer, the core or the command-line
// tool holds Korean or Chinese outside it, but for data written as it is.
TEST(Language, EveryTextOfTheProgramGoesThroughTheTranslator)
{
    const QString root = QStringLiteral(QUILLMARK_SOURCE_DIR "/src/");
    // Data, not texts of the program: the comments of the configuration
    // file (written into it, the same in every language) and the game's
    // built-in troop type names (the names of its first edition).
    const QStringList exceptions{QStringLiteral("params/editorconfig.cpp"), QStringLiteral("params/gamenames.cpp")};
    std::vector<std::string> found;
    int files = 0;
    for (const QString &dir : {QStringLiteral("app"), QStringLiteral("ui"), QStringLiteral("params"),
                              QStringLiteral("core"), QStringLiteral("cli")}) {
        QDirIterator it(root + dir, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            ++files;
            if (exceptions.contains(file.mid(root.size())))
                continue;
            for (std::string &f : UntranslatedLiterals(file))
                found.push_back(std::move(f));
        }
    }
    EXPECT_GT(files, 100);
    std::string list;
    for (const std::string &f : found)
        list += f + "\n";
    EXPECT_TRUE(found.empty()) << list;
}

// A text worded many times is kept once per thread: a change of language
// is seen even when no word of the game was looked up before it.
TEST(Language, TextsKeptForWordingFollowTheLanguage)
{
    int argc = 1;
    char name[] = "test_language";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    static const char *const text = QT_TRANSLATE_NOOP("Core", "%1: 값 %2은(는) 목록에 없음");
    ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
    EXPECT_EQ(ShownText("Core", text), QStringLiteral("%1: the value %2 is not in the list"));
    ASSERT_TRUE(Language::Apply(QStringLiteral("zh_TW")));
    EXPECT_EQ(ShownText("Core", text), QStringLiteral("%1: 值 %2 不在清單中"));
    ASSERT_TRUE(Language::Apply(QString()));
    EXPECT_EQ(ShownText("Core", text), QString::fromUtf8(text));
}

} // namespace
