#pragma once
// The game's vocabulary as the editor shows it: code names, parameter
// captions and the texts of choices are translated for display, while
// listings (the text export, the command-line tool's dump, export and grep)
// keep the source texts, which are data.

#include <QString>

// Marks a word of the vocabulary: the build's lupdate reads it as
// QT_TRANSLATE_NOOP(context, text), the compiler sees a UTF-16 literal. The
// words are looked up in the context "Words".
#define SHOWN_WORD(context, text) u"" text

// Which texts a line or value is written in.
enum class Wording {
    Source,   // the source texts, whatever the language (listings, files)
    Shown,    // the installed translation where there is one (the window)
};

// The translation of a marked word in the installed language, or the word
// itself. word must be a marked literal: results are kept by its address and
// forgotten when the application's translators change. The main thread only.
const char16_t *ShownWord(const char16_t *word);

inline const char16_t *WordIn(Wording wording, const char16_t *word)
{
    return wording == Wording::Shown ? ShownWord(word) : word;
}
