#pragma once
// Reading a PO file with gettext's own parser: its messages, their
// contexts, fuzzy and obsolete marks, and where each stands in the file.

#include <vector>

#include <QByteArrayView>
#include <QString>

#include "potranslation.h"

// False with why (naming the file's line where there is one) when the file
// cannot be read or parsed, or holds plural forms (a scenario's texts have none).
bool ReadPoFile(const QString &path, std::vector<PoEntry> &entries, QString &why, int &whyLine);

// Where the first byte stands that does not begin a well-formed UTF-8
// sequence (no overlong forms, surrogates or code points past U+10FFFF, as
// iconv takes them), or -1 when there is none.
qsizetype FirstInvalidUtf8(QByteArrayView bytes);
