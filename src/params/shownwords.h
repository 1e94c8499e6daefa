#pragma once
// The game's vocabulary as the editor shows it: code names, parameter
// captions and the texts of choices are translated for display, while
// listings (the text export, the command-line tool's dump, export and grep)
// keep the source texts, which are data.

#include <cstdint>

#include <QString>

#include "wording.h"

// The translation of a marked word in the installed language, or the word
// itself. word must be a marked literal: results are kept by its address and
// forgotten when the application's translators change. The main thread only.
const char16_t *ShownWord(const char16_t *word);

inline const char16_t *WordIn(Wording wording, const char16_t *word)
{
    return wording == Wording::Shown ? ShownWord(word) : word;
}

// A code's name ("Scene"/"Section" for the pseudo-codes) in the wording asked
// for; a null QString where there is no name.
QString CodeNameString(int64_t code, Wording wording);
