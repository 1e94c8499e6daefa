#pragma once
// Reading a PO file with gettext's own parser: its messages, their
// contexts, fuzzy and obsolete marks, and where each stands in the file.

#include <vector>

#include <QString>

#include "potranslation.h"

// False with why (naming the file's line where there is one) when the file
// cannot be read or parsed, or holds plural forms (a scenario's texts have none).
bool ReadPoFile(const QString &path, std::vector<PoEntry> &entries, QString &why, int &whyLine);
