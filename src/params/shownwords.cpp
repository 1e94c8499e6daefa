#include "shownwords.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTranslator>

#include "codetable.h"

namespace {

// The translations looked up so far, by the address of the word, for every
// thread: many threads look at once, one adds at a time. The elements of an
// unordered map stay where they are when others are added, so a word handed
// out stays valid until the store is emptied.
struct WordStore {
    std::shared_mutex mutex;
    std::unordered_map<const char16_t *, std::u16string> words;
    // Counts the times the store was emptied: what each thread keeps of it
    // is good while this is what it was.
    std::atomic<uint64_t> generation{0};

    const char16_t *Look(const char16_t *word)
    {
        {
            const std::shared_lock lock(mutex);
            if (const auto it = words.find(word); it != words.end())
                return it->second.empty() ? word : it->second.c_str();
        }
        const QString source = QString::fromUtf16(word);
        const QString shown = QCoreApplication::translate("Words", source.toUtf8().constData());
        const std::unique_lock lock(mutex);
        const auto it = words.try_emplace(word, shown == source ? std::u16string() : shown.toStdU16String()).first;
        return it->second.empty() ? word : it->second.c_str();
    }

    void Forget()
    {
        const std::unique_lock lock(mutex);
        words.clear();
        generation.fetch_add(1, std::memory_order_release);
    }
};

WordStore &Store()
{
    static WordStore store;
    return store;
}

// What one thread looked up, so that threads wording at once do not take
// turns at the store's lock: emptied when the store was.
template <class Key, class Value> struct ThreadKept {
    uint64_t generation = 0;
    std::unordered_map<Key, Value> kept;

    std::unordered_map<Key, Value> &Now()
    {
        const uint64_t now = Store().generation.load(std::memory_order_acquire);
        if (now != generation) {
            kept.clear();
            generation = now;
        }
        return kept;
    }
};

// Empties the store when a translator is installed or removed: the
// application object gets a LanguageChange event then (on its own thread,
// while no other thread is wording).
class LanguageWatch : public QObject
{
public:
    LanguageWatch() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            Store().Forget();
        return QObject::eventFilter(watched, event);
    }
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

namespace {

// Makes sure the store is emptied when the language changes; false without
// an application (no translators: every word is its own). The watch is made
// on the application's thread and kept for its life (its child, deleted
// with it). What other threads looked up before it was made is forgotten
// then: a language may have changed unwatched.
bool WatchLanguage()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread()) {
        static QPointer<LanguageWatch> watch;
        if (!watch) {
            watch = new LanguageWatch;
            watch->setParent(app);
            Store().Forget();
        }
    }
    return true;
}

} // namespace

const char16_t *ShownWord(const char16_t *word)
{
    if (!WatchLanguage())
        return word;
    thread_local ThreadKept<const char16_t *, const char16_t *> mine;
    auto &kept = mine.Now();
    if (const auto it = kept.find(word); it != kept.end())
        return it->second;
    const char16_t *shown = Store().Look(word);
    kept.emplace(word, shown);
    return shown;
}

QString ShownText(const char *context, const char *source)
{
    if (!WatchLanguage())
        return QString::fromUtf8(source);
    thread_local ThreadKept<const char *, QString> mine;
    auto &kept = mine.Now();
    auto it = kept.find(source);
    if (it == kept.end())
        it = kept.emplace(source, QCoreApplication::translate(context, source)).first;
    return it->second;
}

QString CodeNameString(int64_t code, Wording wording)
{
    const char16_t *name = GetCodeName(code);
    return name ? QString::fromUtf16(WordIn(wording, name)) : QString();
}
