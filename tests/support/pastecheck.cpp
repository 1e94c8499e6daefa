/*
 * Takes arbitrary bytes through the clipboard reader and, if they are accepted, through a drop at
 * each place of one fixed scenario. A single document serves all the drops: each accepted one is
 * undone and the scenario's text compared with the text taken at the start, so every drop begins
 * from the same state.
 */
#include "pastecheck.h"

#include "codeclipboard.h"
#include "codetable.h"
#include "problemchecker.h"
#include "scenariobuilder.h"
#include "scenariodocument.h"
#include "scenariowriter.h"
#include "textform.h"
#include "treecommands.h"

namespace qmtest {

namespace {

// A scene of two sections with a nested block, a test chain and a jump.
QByteArray Target()
{
    // The jump's distance of 0 leads to the code right after it, since distances count from the
    // jump's end.
    const QByteArray talk = Code(20, PStr("x"));
    return File({Scene({SingleSection(Code(9, P32(1)) + Code(1) + Code(9, P32(2)) + Nested(talk + Code(0)) + Code(0))}),
                 Scene({MultiSection(Code(4, DefaultParams(4)) + Code(0) + Nested(talk + Code(0)) + Code(0)),
                        MultiSection(Code(118, P32(0)) + talk + Code(0))})});
}

} // namespace

std::string CheckPasteInput(const QByteArray &bytes)
{
    CodeClipboard clip;
    QString why;
    if (!clip.FromBytes(bytes, &why)) {
        if (why.isEmpty())
            return "a copy refused without a reason";
        if (!clip.IsEmpty())
            return "a refused copy left records on the clipboard";
        return {};
    }
    for (const CodeRecord &r : clip.Records()) {
        // Scene and section records are exempt from the code table's checks. For the others the
        // number is tested first, so LoaderParamSize is only asked about numbers below CODE_COUNT.
        const bool pseudo = r.code == CODE_SCENE || r.code == CODE_SECTION;
        if (!pseudo && (r.code >= uint32_t(CODE_COUNT) || LoaderParamSize(r.code, r.params) != r.params.size()))
            return "a copy was taken with a record the loader would refuse";
    }
    ScenarioDocument doc;
    if (!doc.GetScenario().LoadFromBytes(Target()))
        return "the target scenario does not load";
    doc.Tree().BuildTree(doc.GetScenario());
    // The list is taken once and used after every undo, so it relies on undo bringing the same
    // items back.
    const std::vector<TreeItem> items = doc.Tree().PreOrder();
    // The scenario as a text: the tree, every code and its parameters.
    const auto state = [&doc] { return ToText(doc.Tree(), doc.GetScenario(), 949); };
    const QByteArray before = state();
    const QString damaged[] = {TreeRuleText(TreeRule::BadCodeNumber), TreeRuleText(TreeRule::BrokenParams),
                               TreeRuleText(TreeRule::SceneOrSectionAsCode)};
    for (size_t k = 0; k < items.size(); ++k) {
        TreeCommands cmds(doc);
        const CommandResult r = cmds.DropCopy(items[k], clip);
        if (r.Refused())
            continue;
        // Only the three damage messages fail the check; a drop may cause other problems.
        for (const Problem &p : doc.Problems().Errors())
            for (const QString &d : damaged)
                if (p.message == d)
                    return "a drop before item " + std::to_string(k) + " made a damaged record: " + d.toStdString();
        doc.History().Undo();
        if (state() != before)
            return "undoing the drop before item " + std::to_string(k) + " did not give the scenario back";
    }
    return {};
}

} // namespace qmtest
