#include "shownwords.h"

#include <string>
#include <unordered_map>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTranslator>

#include "codetable.h"

namespace {

// The translations looked up so far, by the address of the word. Emptied
// when a translator is installed or removed: the application object gets a
// LanguageChange event then.
class WordCache : public QObject
{
public:
    WordCache() { QCoreApplication::instance()->installEventFilter(this); }

    const char16_t *Look(const char16_t *word)
    {
        auto it = m_words.find(word);
        if (it == m_words.end()) {
            const QString source = QString::fromUtf16(word);
            const QString shown = QCoreApplication::translate("Words", source.toUtf8().constData());
            it = m_words.emplace(word, shown == source ? std::u16string() : shown.toStdU16String()).first;
        }
        return it->second.empty() ? word : it->second.c_str();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_words.clear();
        return QObject::eventFilter(watched, event);
    }

private:
    std::unordered_map<const char16_t *, std::u16string> m_words;
};

} // namespace

const char16_t *WordBook::Word(const char16_t *word) const
{
    auto it = m_words.find(word);
    if (it == m_words.end()) {
        const QByteArray source = QString::fromUtf16(word).toUtf8();
        const QString t = m_translator.translate("Words", source.constData());
        it = m_words.emplace(word, t.isEmpty() ? std::u16string() : t.toStdU16String()).first;
    }
    return it->second.empty() ? word : it->second.c_str();
}

const char16_t *ShownWord(const char16_t *word)
{
    // Without an application there are no translators: every word is its own.
    if (!QCoreApplication::instance())
        return word;
    // Made with the application and kept for its life: the cache is the
    // application's child, deleted with it.
    static QPointer<WordCache> cache;
    if (!cache) {
        cache = new WordCache;
        cache->setParent(QCoreApplication::instance());
    }
    return cache->Look(word);
}

QString CodeNameString(int64_t code, Wording wording)
{
    const char16_t *name = GetCodeName(code);
    return name ? QString::fromUtf16(WordIn(wording, name)) : QString();
}
