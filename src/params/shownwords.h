#pragma once
// The game's vocabulary as the editor shows it: code names, parameter
// captions and the texts of choices are translated for display, while
// listings (the text export, the command-line tool's dump, export and grep)
// keep the source texts, which are data.

#include <cstdint>
#include <string>
#include <unordered_map>

#include <QString>

#include "wording.h"

// The translation of a marked word in the installed language, or the word
// itself. word must be a marked literal: results are kept by its address and
// forgotten when the application's translators change. Any thread may ask
// (the problems' warnings are worded on several); the translators change on
// the application's while no other thread words.
const char16_t *ShownWord(const char16_t *word);

// QCoreApplication::translate(context, source) for a text worded millions of
// times from several threads: kept per thread by the address of source (a
// literal, marked with QT_TRANSLATE_NOOP), forgotten when the translators
// change, as ShownWord's words are.
QString ShownText(const char *context, const char *source);

inline const char16_t *WordIn(Wording wording, const char16_t *word)
{
    return wording == Wording::Shown ? ShownWord(word) : word;
}

class QTranslator;

// The vocabulary of one translation, whatever the window's language: a
// listing written in a code page that its source words do not fit takes the
// words of the language of that code page. Each word is looked up once, by
// its address (a marked literal); a word without a translation is itself.
class WordBook
{
public:
    explicit WordBook(const QTranslator &translator) : m_translator(translator) {}
    const char16_t *Word(const char16_t *word) const;

private:
    const QTranslator &m_translator;
    mutable std::unordered_map<const char16_t *, std::u16string> m_words;
};

// A code's name ("Scene"/"Section" for the pseudo-codes) in the wording asked
// for; a null QString where there is no name.
QString CodeNameString(int64_t code, Wording wording);
