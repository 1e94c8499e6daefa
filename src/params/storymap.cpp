/*
 * Turns one scenario, or a folder of them, into a graph of nodes and edges. For one file the tree
 * is walked first: each section becomes a node, as does a sub-event opened by a test, while jumps,
 * exits and variable uses are just collected. They become edges once the walk has settled which
 * node every record lies in, and exits add nodes for the files they start. For a folder, files are
 * the nodes and their records are read in a flat pass, without a tree. Edges name their ends by
 * index into the node list, so nodes cannot be moved or dropped without renumbering the edges.
 */
#include "storymap.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "codeline.h"
#include "codetable.h"
#include "gamedata.h"
#include "gametext.h"
#include "paramformat.h"
#include "scenario.h"
#include "scenariodocument.h"
#include "valueuses.h"
#include "varuses.h"

namespace {

constexpr int LINES_KEPT = 6;        // a node's first lines, for a closer look
// A sub-event's opening test counts as the first of these, which leaves room for five more.
constexpr int CONDITIONS_KEPT = 6;
constexpr qsizetype TEXT_LENGTH = 48;   // a node's text on the map
constexpr uint32_t CODE_TALK = 20;      // "14:대화"

// A text on one line, cut to what a node has room for.
QString Shortened(QString text)
{
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    text = text.simplified();
    // The ellipsis counts towards the limit: a text of 60 characters becomes its first 47 plus the
    // ellipsis, 48 in all.
    if (text.size() > TEXT_LENGTH)
        text = text.left(TEXT_LENGTH - 1) + QChar(0x2026);
    return text;
}

// The text of a code's first parameter when it is a text, on one line.
QString FirstText(const GameData &game, const Scenario &scn, int record)
{
    QByteArrayView bytes;
    ParamReader reader;
    if (!scn.ReaderAt(record, 0, reader) || !reader.ReadStringView(bytes))
        return QString();
    QString text;
    // Bytes that do not decode in the game's code page give an empty string, not a garbled one, so
    // the caller can go on to another line for the node's text.
    if (!DecodeCodePageStrict(game.CodePage(), bytes, text))
        return QString();
    return Shortened(text);
}

// Does the work of one map and is meant for a single Build: its lists and counters are not reset
// between runs. It keeps references to all it is given, the options and the graph included, so
// these must outlive it.
class FileMapBuilder
{
public:
    FileMapBuilder(const GameData &game, const ScenarioTree &tree, Scenario &scn, const StoryMapOptions &options,
                   StoryGraph &graph)
        : m_game(game), m_tree(tree), m_scn(scn), m_options(options), m_graph(graph),
          m_nodeOfRecord(size_t(std::max(0, scn.GetCount())), -1)
    {
    }

    // The order of the steps matters. A jump may lead forward to a section not yet walked, so its
    // target's node is known for certain only after the whole walk; Link therefore comes last,
    // with the variables after it.
    void Build()
    {
        const TreeItem root = m_tree.Root();
        int sceneNo = 0;
        for (TreeItem scene : m_tree.Children(root)) {
            ++sceneNo;
            int sectionNo = 0;
            for (TreeItem section : m_tree.Children(scene)) {
                ++sectionNo;
                StoryNode node;
                node.kind = StoryNode::Kind::Section;
                node.id = QStringLiteral("%1/%2").arg(sceneNo).arg(sectionNo);
                node.scene = sceneNo;
                node.item = section;
                const int at = Add(std::move(node));
                // The section's own record is noted too, so that a jump straight to the section
                // finds its node.
                Note(section, at);
                m_subEvents = 0;
                WalkBlock(section, at);
            }
        }
        m_graph.scenes = sceneNo;
        // Nodes without a text of their own take their first line. The list can be shorter than
        // the nodes, since it grows only when a code is visited and closing sections may hold
        // none, so its own size bounds the loop.
        for (size_t i = 0; i < m_firstLine.size(); ++i)
            if (m_graph.nodes[i].text.isEmpty())
                m_graph.nodes[i].text = m_firstLine[i];
        Link();
        if (m_options.variables)
            LinkVariables();
    }

private:
    // Gives back an index because adding a node may move the others in memory: a reference to a
    // node does not outlive the next Add.
    int Add(StoryNode &&node)
    {
        m_graph.nodes.push_back(std::move(node));
        return int(m_graph.nodes.size()) - 1;
    }

    void Note(TreeItem item, int node)
    {
        const int r = m_tree.GetRecordIndex(item);
        if (r >= 0 && size_t(r) < m_nodeOfRecord.size())
            m_nodeOfRecord[size_t(r)] = node;
    }

    // The codes below parent, in tree order, each in the node it lies in: a
    // sub-event whose head is a test opens a node of its own.
    void WalkBlock(TreeItem parent, int node)
    {
        const std::span<const TreeItem> kids = m_tree.Children(parent);
        for (size_t k = 0; k < kids.size(); ++k) {
            const TreeItem item = kids[k];
            const int r = m_tree.GetRecordIndex(item);
            const int64_t code = r >= 0 && r < m_scn.GetCount() ? m_scn.GetCode(r) : -1;
            int here = node;
            // The sub-event code and its test are siblings, so the one before has to be looked at.
            // The new node starts at the test; the sub-event code itself stays in the node around
            // it, and a jump to that code leads there.
            if (k > 0 && IsHeadWithCondition(kids[k - 1], code)) {
                StoryNode sub;
                sub.kind = StoryNode::Kind::SubEvent;
                // Numbers run through the whole section, nested or not: a sub-event inside "2/1/1"
                // becomes "2/1/2", not "2/1/1/1", because the id is built on the section's.
                sub.id = QStringLiteral("%1/%2").arg(m_graph.nodes[size_t(SectionOf(node))].id).arg(++m_subEvents);
                sub.scene = m_graph.nodes[size_t(node)].scene;
                sub.item = item;
                sub.conditions << Line(r);
                here = Add(std::move(sub));
                // Sections are added without an entry here, so the list may lag behind the nodes;
                // growing it fills the gap with -1, which marks a node that lies in no other.
                m_parentNode.resize(m_graph.nodes.size(), -1);
                m_parentNode[size_t(here)] = node;
            } else if (parent == m_graph.nodes[size_t(node)].item && code >= 0 && IsTestCode(code) &&
                       m_graph.nodes[size_t(node)].conditions.size() < CONDITIONS_KEPT) {
                // Tests directly below the node's own item are listed as its conditions; tests
                // deeper down, inside other codes, are not.
                m_graph.nodes[size_t(node)].conditions << Line(r);
            }
            // The node chosen for this item also holds for everything below it, while the next
            // sibling starts again from the enclosing node.
            Note(item, here);
            Visit(item, r, code, here);
            if (m_tree.HasChildren(item))
                WalkBlock(item, here);
        }
    }

    bool IsHeadWithCondition(TreeItem before, int64_t code) const
    {
        const int r = m_tree.GetRecordIndex(before);
        return r >= 0 && r < m_scn.GetCount() && m_scn.GetCode(r) == CODE_SUBEVENT && code >= 0 && IsTestCode(code);
    }

    int SectionOf(int node) const
    {
        while (size_t(node) < m_parentNode.size() && m_parentNode[size_t(node)] >= 0)
            node = m_parentNode[size_t(node)];
        return node;
    }

    QString Line(int record) const
    {
        return record >= 0 ? CodeLineText(m_game, record, m_scn, m_options.wording) : QString();
    }

    void Visit(TreeItem item, int record, int64_t code, int node)
    {
        if (record < 0 || code < 0)
            return;
        // This reference holds to the end of the method because nothing called here adds a node;
        // file nodes wait for Link.
        StoryNode &n = m_graph.nodes[size_t(node)];
        if (n.first == NO_ITEM)
            n.first = item;
        if (code != CODE_EVENT_END && code != CODE_SUBEVENT && n.lines.size() < LINES_KEPT)
            n.lines << Line(record);
        // The first meaningful line: the section's own text, or its first talk;
        // else the first code that is more than structure.
        if (n.text.isEmpty() && ((code == CODE_INNER_INFO && n.kind == StoryNode::Kind::Section) || code == CODE_TALK))
            n.text = FirstText(m_game, m_scn, record);
        // New nodes may have come since the last visit, so the list is brought to their number
        // before it is indexed.
        m_firstLine.resize(m_graph.nodes.size());
        if (m_firstLine[size_t(node)].isEmpty() && code != CODE_EVENT_END && code != CODE_SUBEVENT &&
            code != CODE_INNER_INFO)
            m_firstLine[size_t(node)] = Shortened(Line(record));
        if (code == CODE_JUMP) {
            int32_t target = -1;
            // A jump whose target cannot be read is left out. The order number is shared with the
            // exits, so that Link can merge both lists back into tree order.
            if (m_scn.GetJumpTarget(record, target))
                m_jumps.push_back({node, record, target, item, m_order++});
        } else if (code == CODE_SCENARIO_EXIT) {
            const QString file = ExitTargetOf(m_game, m_scn, record);
            if (!file.isEmpty())
                m_exits.push_back({node, record, file, item, m_order++});
        }
        if (m_options.variables)
            ForEachVariableTouch(m_scn, record, [&](int variable, bool sets) {
                (sets ? m_sets : m_tests)[variable].push_back({node, item});
            });
    }

    int FileNode(const QString &file)
    {
        // Names that differ only in capitals share one node, which keeps the spelling met first.
        const QString key = file.toUpper();
        const auto found = m_fileNodes.find(key);
        if (found != m_fileNodes.end())
            return found->second;
        StoryNode node;
        node.kind = StoryNode::Kind::File;
        node.id = file;
        node.text = file;
        // Without a folder to look in, no file is reported as missing.
        node.missing = !m_options.folder.isEmpty() && FindScenarioFile(m_options.folder, file).isEmpty();
        const int at = Add(std::move(node));
        m_fileNodes.emplace(key, at);
        return at;
    }

    void Link()
    {
        // Jumps and exits in the tree order of their codes.
        size_t j = 0, x = 0;
        while (j < m_jumps.size() || x < m_exits.size()) {
            // Takes the earlier of the two list heads. With jumps numbered 0 and 3 and exits 1 and
            // 2, the edges come out as 0, 1, 2, 3; once one list is used up, the other is simply
            // emptied.
            const bool jumpFirst = x == m_exits.size() || (j < m_jumps.size() && m_jumps[j].order < m_exits[x].order);
            if (jumpFirst) {
                const Jump &jump = m_jumps[j++];
                const int to = jump.target >= 0 && size_t(jump.target) < m_nodeOfRecord.size()
                                   ? m_nodeOfRecord[size_t(jump.target)]
                                   : -1;
                // Dropped are jumps within one node and jumps to a record that lies in no node.
                // Repeated jumps between the same two nodes each keep their edge.
                if (to >= 0 && to != jump.node)
                    m_graph.edges.push_back({StoryEdge::Kind::Jump, jump.node, to, jump.record, -1, jump.item, {}});
            } else {
                const Exit &exit = m_exits[x++];
                const int to = FileNode(exit.file);
                m_graph.edges.push_back({StoryEdge::Kind::Exit, exit.node, to, exit.record, -1, exit.item, {}});
            }
        }
    }

    void LinkVariables()
    {
        for (const auto &[variable, tests] : m_tests) {
            const auto set = m_sets.find(variable);
            if (set == m_sets.end()) {
                // Touches were collected in tree order, so the front one is the first place that
                // tests the variable.
                m_graph.unset.push_back({variable, tests.front().item});
                continue;
            }
            // One edge from each node that sets the variable to each other
            // node that tests it, however often either does.
            std::set<std::pair<int, int>> seen;
            for (const Touch &s : set->second)
                for (const Touch &t : tests)
                    if (s.node != t.node && seen.emplace(s.node, t.node).second)
                        m_graph.edges.push_back({StoryEdge::Kind::Variable, s.node, t.node, -1, variable, s.item, {}});
        }
        std::stable_sort(m_graph.unset.begin(), m_graph.unset.end(),
                         [](const StoryGraph::UnsetVariable &a, const StoryGraph::UnsetVariable &b) {
                             return a.variable < b.variable;
                         });
    }

    struct Jump {
        int node;
        int record;
        int32_t target;
        TreeItem item;
        size_t order = 0;
    };
    struct Exit {
        int node;
        int record;
        QString file;
        TreeItem item;
        size_t order = 0;
    };
    struct Touch {
        int node;
        TreeItem item;
    };

    const GameData &m_game;
    const ScenarioTree &m_tree;
    Scenario &m_scn;
    const StoryMapOptions &m_options;
    StoryGraph &m_graph;
    // Indexed by record; -1 marks a record that the walk did not meet.
    std::vector<int> m_nodeOfRecord;
    std::vector<int> m_parentNode;   // a sub-event's node: the node it lies in
    std::vector<QString> m_firstLine;   // each node's first line that is more than structure
    int m_subEvents = 0;             // sub-event nodes of the section being walked
    size_t m_order = 0;              // jumps and exits met so far
    std::vector<Jump> m_jumps;
    std::vector<Exit> m_exits;
    std::unordered_map<QString, int> m_fileNodes;   // by the name in capitals
    std::map<int, std::vector<Touch>> m_sets, m_tests;
};

} // namespace

bool StoryGraph::HasMissing() const
{
    return std::any_of(nodes.begin(), nodes.end(), [](const StoryNode &n) { return n.missing; });
}

// Climbs from the item to the nearest ancestor that starts a node, so a sub-event is found before
// the section around it. A folder's nodes have no items, hence the early -1. The lookup table is
// built anew on each call.
int StoryGraph::NodeOfItem(const ScenarioTree &tree, TreeItem item) const
{
    if (folder)
        return -1;
    std::unordered_map<TreeItem, int> of;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].item != NO_ITEM)
            of.emplace(nodes[i].item, int(i));
    for (TreeItem x = item; tree.IsValid(x); x = tree.Parent(x)) {
        const auto found = of.find(x);
        if (found != of.end())
            return found->second;
    }
    return -1;
}

// Cuts one scene out of a whole file's map, with the nodes at the other end of its edges, and
// renumbers the edges to fit. The unset variables are copied whole, as they concern the file and
// not the scene.
StoryGraph SceneOfStoryMap(const StoryGraph &graph, int scene)
{
    StoryGraph part;
    part.title = graph.title;
    part.folder = graph.folder;
    part.scenes = graph.scenes;
    part.unset = graph.unset;
    // A file node counts as outside every scene, whatever its scene number; it comes in only as
    // the far end of an exit, without bringing other scenes' exits to the same file along.
    const auto inScene = [&](int n) {
        const StoryNode &node = graph.nodes[size_t(n)];
        return node.scene == scene && node.kind != StoryNode::Kind::File;
    };
    // The scene's nodes and the far ends of its edges, in the whole map's
    // order, so that each scene's nodes stay together.
    std::vector<int> kept(graph.nodes.size(), -1);
    for (size_t n = 0; n < graph.nodes.size(); ++n)
        if (inScene(int(n)))
            kept[n] = 0;
    for (const StoryEdge &e : graph.edges)
        if (inScene(e.from) || inScene(e.to))
            kept[size_t(e.from)] = kept[size_t(e.to)] = 0;
    for (size_t n = 0; n < graph.nodes.size(); ++n)
        if (kept[n] == 0) {
            // The mark 0 is replaced by the node's new index. If nodes 0, 2 and 3 are kept, they
            // become 0, 1 and 2, and an edge from 3 to 0 becomes one from 2 to 0.
            kept[n] = int(part.nodes.size());
            part.nodes.push_back(graph.nodes[n]);
        }
    for (const StoryEdge &e : graph.edges)
        if (inScene(e.from) || inScene(e.to)) {
            StoryEdge edge = e;
            edge.from = kept[size_t(e.from)];
            edge.to = kept[size_t(e.to)];
            part.edges.push_back(std::move(edge));
        }
    return part;
}

// The code is checked here, so a caller may pass any record and take an empty name to mean that it
// is no exit or has no readable target.
QString ExitTargetOf(const GameData &game, Scenario &scn, int record)
{
    if (record < 0 || record >= scn.GetCount() || scn.GetCode(record) != CODE_SCENARIO_EXIT)
        return QString();
    const int value = scn.ReadParamU16(record, 0);
    return value < 0 ? QString() : ScenarioFileName(game.config, uint32_t(value));
}

QString FindScenarioFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty() || name.contains(u'/'))
        return QString();
    // Asking for the exact name first spares listing the folder in the common case. Where the file
    // system ignores case, this already finds a file spelled otherwise and gives back the name as
    // asked.
    if (QFileInfo(QDir(folder).filePath(name)).isFile())
        return name;
    return FolderFiles(folder).Find(name);
}

FolderFiles::FolderFiles(const QString &folder)
{
    // In the order of their names: of files that differ only in case, the
    // first is found.
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // Every file can be found by its exact name, but only .eex files regardless of case.
        m_names.insert(entry);
        if (!entry.endsWith(QLatin1String(".eex"), Qt::CaseInsensitive))
            continue;
        const QString folded = entry.toCaseFolded();
        if (!m_folded.contains(folded))
            m_folded.insert(folded, entry);
    }
}

// An exact match wins over a folded one: with "A.eex" and "a.eex" both present, each is found as
// itself. The names are those listed at construction; files added later are not seen.
QString FolderFiles::Find(const QString &name) const
{
    if (name.isEmpty() || name.contains(u'/'))
        return QString();
    if (m_names.contains(name))
        return name;
    return m_folded.value(name.toCaseFolded());
}

StoryGraph FileStoryMap(const GameData &game, const ScenarioTree &tree, Scenario &scn, const StoryMapOptions &options)
{
    StoryGraph graph;
    if (tree.Root() == NO_ITEM)
        return graph;
    FileMapBuilder(game, tree, scn, options, graph).Build();
    return graph;
}

StoryGraph FolderStoryMap(const GameData &game, const QString &folder, QStringList *errors)
{
    StoryGraph graph;
    graph.folder = true;
    const QDir dir(folder);
    graph.title = dir.dirName();
    const QStringList files = dir.entryList({QStringLiteral("*.eex")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::unordered_map<QString, int> byName;   // in capitals
    for (const QString &file : files) {
        StoryNode node;
        node.kind = StoryNode::Kind::File;
        node.id = file;
        node.text = file;
        // Of files that differ only in case, the first keeps the name and receives the exits to
        // it; the others still get their node. Node f is file f, which the loop below relies on.
        byName.emplace(file.toUpper(), int(graph.nodes.size()));
        graph.nodes.push_back(std::move(node));
    }
    for (qsizetype f = 0; f < files.size(); ++f) {
        Scenario scn;
        bool partial = false;
        const ScenarioDocument::OpenResult opened = ScenarioDocument::ReadScenario(dir.filePath(files[f]), scn, partial);
        if (!opened.opened || partial) {
            // A file read only in part counts as unreadable and gives no edges, but exits from
            // other files still lead to its node.
            graph.nodes[size_t(f)].unreadable = true;
            if (errors)
                *errors << files[f] + QStringLiteral(": ") + (opened.message.isEmpty() ? QStringLiteral("cannot open")
                                                                                         : opened.message);
            continue;
        }
        // A file as read has its records in tree order; the depths say
        // where the scenes and sections begin.
        int scene = 0, section = 0;
        std::set<std::pair<int, QString>> seen;   // one edge per target and place
        // Depths 0, 1, 2, 1, 2 put the last record at "1/2": the second record of depth 1 raises
        // the section, and a new scene would set it back to 0.
        for (int r = 0; r < scn.GetCount(); ++r) {
            const int64_t depth = scn.GetDepth(r);
            if (depth == 0) {
                ++scene;
                section = 0;
                continue;
            }
            if (depth == 1) {
                ++section;
                continue;
            }
            const QString target = ExitTargetOf(game, scn, r);
            if (target.isEmpty())
                continue;
            int to = -1;
            const auto found = byName.find(target.toUpper());
            if (found != byName.end()) {
                to = found->second;
            } else {
                StoryNode node;
                node.kind = StoryNode::Kind::File;
                node.id = target;
                node.text = target;
                node.missing = true;
                to = int(graph.nodes.size());
                // Entered under its name so that later exits to the same absent file share this
                // node. Such nodes come after those of the real files and leave their indexes
                // alone.
                byName.emplace(target.toUpper(), to);
                graph.nodes.push_back(std::move(node));
            }
            if (to == int(f))
                continue;   // a file that starts itself again links nothing
            const QString place = QStringLiteral("%1/%2").arg(scene).arg(section);
            // Several exits from one section to the same file make one edge, which keeps the
            // record of the first. It has no item, as no tree is built here.
            if (seen.emplace(to, place).second)
                graph.edges.push_back({StoryEdge::Kind::Exit, int(f), to, r, -1, NO_ITEM, place});
        }
    }
    return graph;
}

QString MissingScenarioText(const QString &file)
{
    // The name is put in after the lookup, since translations are found by the fixed source text
    // with its %1.
    return QCoreApplication::translate("Core", "a scenario jump to %1, which is not in the folder").arg(file);
}

QString UnsetVariableText(int variable)
{
    return QCoreApplication::translate("Core", "Var%1 is tested but never set in this file").arg(variable);
}
