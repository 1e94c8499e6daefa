/*
 * Reads the input as a journal, writes what was read into memory, reads that and compares the two
 * results. Input that is not whole leaves before the comparison, so the later failures all concern
 * journals the reader had accepted.
 */
#include "journalcheck.h"

#include "recoveryjournal.h"
#include "scenariowriter.h"

namespace qmtest {

std::string CheckJournalInput(const QByteArray &bytes)
{
    const JournalContents c = ReadJournal(bytes);
    if (c.state != JournalContents::Whole)
        return {};   // read without harm is all a damaged journal owes
    if (!c.infoRead)
        return "a whole journal without its information";
    QByteArray again;
    ArraySink sink(again);
    if (!WriteJournal(sink, c.info, [&](ByteSink &out) { return out.Put(c.text.constData(), c.text.size()); }))
        return "the journal could not be written again";
    const JournalContents d = ReadJournal(again);
    if (d.state != JournalContents::Whole)
        return "written again, the journal is no longer whole";
    // Of stat only the size is compared; the text must match byte for byte.
    if (d.text != c.text || d.info.path != c.info.path || d.info.steps != c.info.steps || d.info.hash != c.info.hash ||
        d.info.stat.size != c.info.stat.size || d.info.textForm != c.info.textForm)
        return "written again, the journal says something else";
    return {};
}

} // namespace qmtest
