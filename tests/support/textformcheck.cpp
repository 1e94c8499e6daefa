/*
 * Sends arbitrary bytes from text to scenario to file, then through a second load and a second
 * text to another file, and demands that both files match. The first step that breaks its promise
 * ends the run with a reason.
 */
#include "textformcheck.h"

#include "scenariodocument.h"
#include "scenariowriter.h"
#include "textform.h"

namespace qmtest {

std::string CheckTextFormInput(const QByteArray &bytes)
{
    ScenarioDocument doc;
    TextFormError error;
    if (!FromText(bytes, doc.GetScenario(), doc.Tree(), error, 949)) {
        if (error.line < 1 || error.column < 1 || error.message.isEmpty())
            return "a refusal without its line, column or reason";
        if (doc.GetScenario().GetCount() != 0)
            return "a refused text left records behind";
        return {};
    }
    QByteArray image;
    if (!SaveScenarioToBytes(doc.Tree(), doc.GetScenario(), image).ok)
        return {};   // a tree the file cannot hold: the save says why
    ScenarioDocument back;
    if (!back.GetScenario().LoadFromBytes(image))
        return "the saved file does not load";
    // LoadFromBytes fills the records alone; the tree has to be built from them before ToText can
    // walk it.
    back.Tree().BuildTree(back.GetScenario());
    const QByteArray text = ToText(back.Tree(), back.GetScenario(), 949);
    ScenarioDocument again;
    if (!FromText(text, again.GetScenario(), again.Tree(), error, 949))
        return "the text of the saved file does not read: " + error.ToString().toStdString();
    QByteArray image2;
    if (!SaveScenarioToBytes(again.Tree(), again.GetScenario(), image2).ok)
        return "the text of the saved file does not save";
    // The files are compared, not the texts, because the input may be laid out differently from
    // what ToText writes.
    if (image2 != image)
        return "the text of the saved file saves to other bytes";
    return {};
}

} // namespace qmtest
