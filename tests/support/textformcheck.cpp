#include "textformcheck.h"

#include "scenariodocument.h"
#include "scenariowriter.h"
#include "textform.h"

namespace qmtest {

std::string CheckTextFormInput(const QByteArray &bytes)
{
    CPlotwrightDoc doc;
    TextFormError error;
    if (!FromText(bytes, doc.Scenario(), doc.Tree(), error)) {
        if (error.line < 1 || error.column < 1 || error.message.isEmpty())
            return "a refusal without its line, column or reason";
        if (doc.Scenario().GetCount() != 0)
            return "a refused text left records behind";
        return {};
    }
    QByteArray image;
    if (!SaveScenarioToBytes(doc.Tree(), doc.Scenario(), image).ok)
        return {};   // a tree the file cannot hold: the save says why
    CPlotwrightDoc back;
    if (!back.Scenario().LoadFromBytes(image))
        return "the saved file does not load";
    back.Tree().BuildTree(back.Scenario());
    const QByteArray text = ToText(back.Tree(), back.Scenario());
    CPlotwrightDoc again;
    if (!FromText(text, again.Scenario(), again.Tree(), error))
        return "the text of the saved file does not read: " + error.ToString().toStdString();
    QByteArray image2;
    if (!SaveScenarioToBytes(again.Tree(), again.Scenario(), image2).ok)
        return "the text of the saved file does not save";
    if (image2 != image)
        return "the text of the saved file saves to other bytes";
    return {};
}

} // namespace qmtest
