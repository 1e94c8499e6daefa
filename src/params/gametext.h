#pragma once
// Conversion of game text (string parameters, names in the game's files)
// between the game's code page and Unicode.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The converter name of a code page (949 or 950). ICU's plain "CP949" is
// IBM's table: it lacks the extended hangul of the Windows code page and
// reads 0x5C as a won sign, so the Windows tables are used.
const char *CodePageCodecName(int codePage);

// Bytes in code page 949 or 950 to text; false when some bytes do not decode
// (text is then left alone). Every text read from the game goes through here,
// and a text that does not decode counts as no text.
bool DecodeCodePageStrict(int codePage, QByteArrayView bytes, QString &text);
// Text to code page 949 or 950. Returns false, and leaves out untouched,
// when a character has no representation in that code page.
bool EncodeCodePage(int codePage, const QString &text, QByteArray &out);

class Scenario;
// Replaces the string at the cursor of record i of scn with text in
// codePage. False when the tag is not the string tag or the text
// cannot be stored (a character outside the code page, or a zero character,
// which would end the string).
bool WriteGameString(Scenario &scn, int i, const QString &text, int codePage);
