#pragma once
// What a script may read and change of one document, as plain values: every
// question answered and every change made on the document's own thread,
// each change through the tree commands. The engine's side (scriptrunner)
// turns the answers into the script's values.

#include <span>
#include <vector>

#include <QString>
#include <QVariant>

#include "codeline.h"
#include "codetable.h"
#include "scenario.h"
#include "scenariodocument.h"
#include "scenariotree.h"

struct GameData;

class DocumentSide
{
public:
    DocumentSide(ScenarioDocument &doc, const GameData &game) : m_doc(doc), m_game(game) {}

    bool changed = false;

    std::vector<int> Scenes() { return Handles(m_doc.Tree().Children(m_doc.Tree().Root())); }
    std::vector<int> Children(int item)
    {
        return Handles(Shown(item) ? m_doc.Tree().Children(item) : std::span<const TreeItem>());
    }
    std::vector<int> AllCodes()
    {
        std::vector<int> all;
        m_doc.Tree().ForEachInTreeOrder([&](TreeItem it) {
            if (m_doc.Tree().Level(it) >= 3)
                all.push_back(int(it));
        });
        return all;
    }
    int Number(int item) { return Record(item) < 0 ? -1 : int(Scn().GetCode(Record(item))); }
    QString Name(int item)
    {
        const char16_t *n = Record(item) < 0 ? nullptr : GetCodeName(Scn().GetCode(Record(item)));
        return n ? QString::fromUtf16(n) : QString();
    }
    int RecordOf(int item) { return Record(item); }
    int Depth(int item) { return Record(item) < 0 ? -1 : int(Scn().GetDepth(Record(item))); }
    QString Line(int item) { return Record(item) < 0 ? QString() : CodeLineText(m_game, Record(item), Scn(), Wording::Source); }
    QVariant Params(int item);
    QVariant SetParam(int item, int index, const QVariant &value);
    QVariant Insert(int before, int number, bool subevent);
    QVariant Remove(int item);
    QVariant Move(int item, int before);
    QVariant Find(const QVariantMap &query);
    QVariant Problems();

private:
    Scenario &Scn() { return m_doc.GetScenario(); }
    // Whether item is in the tree now (a removed code's handle is not).
    bool Shown(int item) const
    {
        const ScenarioTree &t = m_doc.Tree();
        if (!t.IsValid(item) || item == t.Root())
            return false;
        TreeItem x = item;
        while (x != NO_ITEM && x != t.Root())
            x = t.Parent(x);
        return x == t.Root();
    }
    int Record(int item) const { return Shown(item) ? m_doc.Tree().GetRecordIndex(item) : -1; }
    bool IsCode(int item) { return Record(item) >= 0 && m_doc.Tree().Level(item) >= 3; }
    template <class List> static std::vector<int> Handles(const List &items)
    {
        return std::vector<int>(items.begin(), items.end());
    }

    ScenarioDocument &m_doc;
    const GameData &m_game;
};
