#pragma once
// The text form of a scenario: plain UTF-8 text that says everything a save
// writes, one line per scene, section and code, so that a scenario can be
// kept in version control, reviewed and compared. docs/text-form.md
// describes it. Reading the text of a scenario back and saving it gives the
// bytes a save of the scenario gives.

#include <vector>

#include <QByteArray>
#include <QString>

#include "scenariotree.h"

class ByteSink;
class Scenario;
class QIODevice;

// The first line of every text form: the signature, a space and the version.
#define QUILLMARK_TEXT_SIGNATURE "#quillmark-text"
inline constexpr char TEXT_FORM_SIGNATURE[] = QUILLMARK_TEXT_SIGNATURE;
inline constexpr char TEXT_FORM_MAGIC[] = QUILLMARK_TEXT_SIGNATURE " 1";
#undef QUILLMARK_TEXT_SIGNATURE

// Where a text cannot be read, and what was expected there. Lines and
// columns count from 1; a column counts characters.
struct TextFormError {
    int line = 0;
    int column = 0;
    QString message;
    QString ToString() const;   // "line L, column C: message"
};

// The text form of what the tree shows, the records' texts read in codePage
// (949 or 950; a text that does not go there and back unchanged is written
// as its bytes). Moves the scenario's parameter cursor.
QByteArray ToText(const ScenarioTree &tree, Scenario &scn, int codePage);
// The same for a scenario as read from a file, whose tree (were it built)
// shows every record in file order: no tree is needed.
QByteArray ToTextAsRead(Scenario &scn, int codePage);
// The same two handed to a sink in pieces (a large text is never held
// whole); false when the sink refused a piece.
bool WriteText(const ScenarioTree &tree, Scenario &scn, ByteSink &sink, int codePage);
bool WriteTextAsRead(Scenario &scn, ByteSink &sink, int codePage);

// Reads a text form into scn and tree (made anew: the records in tree order,
// the tree built from them), its texts stored in codePage. False with the
// place and reason of the first fault; scn and tree are then left empty.
bool FromText(const QByteArray &text, Scenario &scn, ScenarioTree &tree, TextFormError &error, int codePage);
// The same from an open device, read in pieces to its end; lineOfRecord
// (when given) gets the text's line of each record, for messages about them.
bool FromText(QIODevice &device, Scenario &scn, ScenarioTree &tree, TextFormError &error, int codePage,
              std::vector<int> *lineOfRecord = nullptr);

// Whether bytes start as a text form of any version does (for Open, which
// takes both kinds; the reader then says whether it knows the version).
bool LooksLikeTextForm(QByteArrayView head);
