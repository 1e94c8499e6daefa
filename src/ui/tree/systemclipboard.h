#pragma once
// The scenario clipboard on the system clipboard: Copy and Cut put the copied
// items there as well, in a private type another running editor reads, and
// as their line texts for any program; Paste takes items copied by another
// editor from there.

#include <QString>

class CodeClipboard;

namespace SystemClipboard {

// The private type: the byte form of the scenario clipboard.
inline constexpr char CODES_MIME[] = "application/x-quillmark-codes";

// Puts the scenario clipboard's items there, with their line texts.
void Publish(const CodeClipboard &items, const QString &text);
// Whether the system clipboard holds items of the private type that another
// editor put there (what this editor put there is on the scenario clipboard).
bool HasCodes();
// Items another editor put there become the scenario clipboard's (from no
// document here); what this editor put there itself is left as it is.
// False when there was nothing to take, or it did not read (why then says
// why; it stays empty when there was nothing).
bool TakeForeign(CodeClipboard &into, QString *why = nullptr);

} // namespace SystemClipboard
