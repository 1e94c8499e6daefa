#pragma once
// The words of the game's vocabulary (code names, parameter captions, the
// texts of choices) are kept in their source language; the parameter layer
// shows them translated (shownwords.h). Listings keep the source texts.

// Marks a word of the vocabulary: the build's lupdate reads it as
// QT_TRANSLATE_NOOP(context, text), the compiler sees a UTF-16 literal. The
// words are looked up in the context "Words".
#define SHOWN_WORD(context, text) u"" text

// Which texts a line or value is written in.
enum class Wording {
    Source,   // the source texts, whatever the language (listings, files)
    Shown,    // the installed translation where there is one (the window)
};
