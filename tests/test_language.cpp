// The languages: which translation the system's settings pick, and the
// translations kept whole.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "language.h"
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

} // namespace
