#pragma once
// Conversion of game text (string parameters, names in the game's files)
// between the game's code page and Unicode.

#include <QByteArray>
#include <QString>

// The code page of all game text: 949 for the first edition setting,
// 950 for the second. The configuration sets it at start-up; 949 until then.
int GameCodePage();
void SetGameCodePage(int codePage);

// Bytes in the game's code page to text; never fails (undecodable bytes
// become replacement characters).
QString DecodeGameText(const QByteArray &bytes);
// Text to the game's code page. Returns false, and leaves out untouched,
// when a character has no representation in that code page.
bool EncodeGameText(const QString &text, QByteArray &out);
