/*
 * Builds scenario files as bytes, either piece by piece from small helpers that nest into each
 * other, or at random. The random path has two phases: Gen draws a tree of nodes and holds its
 * blocks to a byte budget, then Writer lays the nodes out and records where each written code
 * starts and ends. Block lengths, scene offsets and jump distances depend on that layout, so they
 * are patched in after the bytes around them exist. The bench functions take the same path with a
 * seed of their own, and one helper edits a finished scenario by loading and saving it.
 */
#include "scenariobuilder.h"

#include <functional>

#include <QDir>

#include "codetable.h"
#include "scenario.h"
#include "scenariodocument.h"
#include "scenariotree.h"
#include "scenariowriter.h"
#include "testfiles.h"

namespace qmtest {

// Low byte first. Bits above the sixteenth are dropped (0x12345 gives the bytes 45 23), so a
// length or count passed here must not exceed 65535.
QByteArray U16(uint32_t v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}

QByteArray U32(uint32_t v)
{
    QByteArray b(4, '\0');
    for (int k = 0; k < 4; ++k)
        b[k] = char((v >> (8 * k)) & 0xFF);
    return b;
}

QByteArray P16(uint16_t kind, uint16_t value) { return U16(kind) + U16(value); }
QByteArray P32(int32_t value, uint16_t tag) { return U16(tag) + U32(uint32_t(value)); }
// The added zero byte ends the text, so the text must hold none itself.
QByteArray PStr(const QByteArray &text, uint16_t tag) { return U16(tag) + text + QByteArray(1, '\0'); }
QByteArray PPoint(int32_t x, int32_t y) { return P32(x) + P32(y); }
QByteArray PRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return P32(x1) + P32(y1) + P32(x2) + P32(y2); }
QByteArray PTroop(uint16_t value) { return U16(3) + U16(value); }

// Each list is the number 53, a count and the values, so an empty list still takes four bytes: a =
// {7} with b = {} gives 53, 1, 7, 53, 0, ten bytes in all.
QByteArray VarLists(const std::vector<uint16_t> &a, const std::vector<uint16_t> &b)
{
    QByteArray out = U16(53) + U16(uint32_t(a.size()));
    for (uint16_t v : a)
        out += U16(v);
    out += U16(53) + U16(uint32_t(b.size()));
    for (uint16_t v : b)
        out += U16(v);
    return out;
}

QByteArray Code(uint16_t code, const QByteArray &params) { return U16(code) + params; }
// The length leaves out its own two bytes: a block of 6 bytes becomes 8, the first two holding 6.
QByteArray Nested(const QByteArray &block) { return U16(uint32_t(block.size())) + block; }
QByteArray MultiSection(const QByteArray &block) { return U16(uint32_t(block.size())) + block; }

QByteArray SingleSection(const QByteArray &body, const QByteArray &text)
{
    // The body hangs on the code 0, not on the section itself. With the text "ab" and a body of 4
    // bytes, code 2 takes 7 bytes, code 0 takes 2 and the nested body 6, so the section's length
    // is 15.
    const QByteArray inner = Code(2, PStr(text)) + Code(0) + Nested(body);
    return U16(uint32_t(inner.size())) + inner;
}

QByteArray Scene(const std::vector<QByteArray> &sections)
{
    QByteArray out = U16(uint32_t(sections.size()));
    for (const QByteArray &s : sections)
        out += s;
    return out;
}

QByteArray File(const std::vector<QByteArray> &scenes)
{
    // The size is given because the zero byte in the literal would otherwise end it.
    QByteArray out("EEX\0", 4);
    out += U32(0x201) + U16(0);
    // Offsets count from the start of the file, past the 10 header bytes and the table itself. Two
    // scenes, the first of 30 bytes, start at 18 and 48.
    uint32_t off = 10 + 4 * uint32_t(scenes.size());
    for (const QByteArray &s : scenes) {
        out += U32(off);
        off += uint32_t(s.size());
    }
    for (const QByteArray &s : scenes)
        out += s;
    return out;
}

QByteArray DefaultParams(int code)
{
    // A throwaway scenario makes the record, so the parameters are the ones a newly inserted code
    // gets. A code it refuses gives an empty array.
    Scenario scn;
    const int i = scn.AppendNewCode(code, 2);
    return i < 0 ? QByteArray() : scn.GetRecord(i).params;
}

// ---- random scenarios ----

namespace {

// A code that has no place in the file yet. The block is written only when carries is set; an
// empty block then still gets its length, 0.
struct Node {
    uint16_t code = 0;
    QByteArray params;
    bool carries = false;              // followed by a nested block
    std::vector<Node> block;           // the nested block
    int id = -1;
    int jumpTo = -1;                   // node id of a jump's target
};

// Every draw goes through Rand on the caller's generator, so adding, removing or reordering draws
// changes what a given seed produces.
struct Gen {
    std::mt19937 &rng;
    const GenOptions &opt;
    int nextId = 0;
    std::vector<int> ids;

    int Rand(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(int percent) { return Rand(0, 99) < percent; }

    QByteArray Text()
    {
        QByteArray t;
        // One text in four is empty. The others have 1 to 24 pieces, and a Hangul piece adds two
        // bytes, so a text can reach 48 bytes.
        const int n = Rand(0, 3) == 0 ? 0 : Rand(1, 24);
        for (int k = 0; k < n; ++k) {
            switch (Rand(0, 5)) {
            case 0:
                t += char(0xB0 + Rand(0, 0x10));   // a Hangul syllable in code page 949
                t += char(0xA1 + Rand(0, 0x5D));
                break;
            case 1:
                t += '\n';
                break;
            case 2:
                t += char(Rand(1, 255));            // any byte but zero survives untouched
                break;
            default:
                t += char(Rand('a', 'z'));
                break;
            }
        }
        return t;
    }

    QByteArray Params(int code)
    {
        if (code == int(CODE_VAR_CHECK)) {
            std::vector<uint16_t> a(size_t(Rand(0, 4))), b(size_t(Rand(0, 4)));
            for (auto &v : a) v = uint16_t(Rand(0, 0xFFFF));
            for (auto &v : b) v = uint16_t(Rand(0, 0xFFFF));
            return VarLists(a, b);
        }
        QByteArray out;
        for (int i = 0; i < CodeParamCount(code); ++i) {
            const int k = CodeParamKind(code, i);
            switch (k) {
            case KIND_INT32:
            case KIND_VAR_INT32:
                out += P32(Rand(-100000, 100000));
                break;
            case KIND_STRING:
                out += PStr(Text());
                break;
            case KIND_POINT:
                out += PPoint(Rand(-5, 200), Rand(-5, 200));
                break;
            case KIND_RECT:
                out += PRect(Rand(0, 60), Rand(0, 60), Rand(0, 60), Rand(0, 60));
                break;
            case KIND_TROOP:
                out += PTroop(uint16_t(Rand(0, 0xFFFF)));
                break;
            default:
                // The kind itself is written as the tag before the value. One value in five is
                // 0xFFFF, so that this extreme turns up often.
                out += P16(uint16_t(k), uint16_t(Chance(20) ? 0xFFFF : Rand(0, 300)));
                break;
            }
        }
        return out;
    }

    // Draws again until a code fits. Subevents and test codes are turned away because Block and
    // AppendChain place them together with the codes that must follow. Code 0 passes only one time
    // in ten, which keeps it rare inside a block.
    int PlainCode()
    {
        for (;;) {
            int c = opt.allCodes ? Rand(0, CODE_COUNT - 1) : Rand(0, 60);
            if (!opt.allCodes && (c == 70 || c == 71))
                continue;
            if (c == int(CODE_SUBEVENT) || IsTestCode(c))
                continue;
            if (c == int(CODE_EVENT_END) && !Chance(10))
                continue;
            if (c == int(CODE_JUMP) && !opt.jumps)
                continue;
            return c;
        }
    }

    int TestCode()
    {
        for (;;) {
            const int c = Rand(3, 121);
            if (IsTestCode(c))
                return c;
        }
    }

    Node Make(int code)
    {
        Node n;
        n.code = uint16_t(code);
        n.params = Params(code);
        n.id = nextId++;
        ids.push_back(n.id);
        return n;
    }

    // Must count exactly what Writer::Block writes, since the budgets rest on it. A code with 6
    // parameter bytes that carries a block of one code without parameters takes 8 + 2 + 2 = 12.
    static int Size(const Node &n)
    {
        int s = 2 + int(n.params.size());
        if (n.carries) {
            s += 2;
            for (const Node &c : n.block)
                s += Size(c);
        }
        return s;
    }

    static int Size(const std::vector<Node> &block)
    {
        int s = 0;
        for (const Node &n : block)
            s += Size(n);
        return s;
    }

    // A block that ends with code 0 and stays below budget bytes.
    std::vector<Node> Block(int nesting, int budget, int maxItems)
    {
        // An item is a group of codes kept or dropped as a whole, so a subevent never loses its
        // head and tests never lose the code 0 after them.
        std::vector<Node> out;
        int used = 0;
        const int items = Rand(0, maxItems);
        for (int k = 0; k < items; ++k) {
            std::vector<Node> item;
            const int what = Rand(0, 9);
            if (what == 0 && nesting < opt.maxNesting) {
                item.push_back(Make(CODE_SUBEVENT));
                int head = Rand(0, 9) == 0 ? TestCode() : PlainCode();
                if (head == int(CODE_SUBEVENT))
                    head = 0;
                Node h = Make(head);
                h.carries = true;
                // The 200 bytes held back leave room for the codes around the nested block, and
                // 60000 keeps its length within 16 bits. A budget that comes out negative does no
                // harm: the nested block drops its first item and holds only its end.
                h.block = Block(nesting + 1, std::min(budget - used - 200, 60000), maxItems / 2 + 1);
                item.push_back(std::move(h));
            } else if (what == 1 && nesting < opt.maxNesting) {
                AppendChain(item, nesting, budget - used - 200, maxItems);
            } else {
                item.push_back(Make(PlainCode()));
            }
            const int s = Size(item);
            // The 64 spare bytes are for the end of the block. With a budget of 300 and 200 used,
            // an item of 40 makes 304, so it is dropped and the block ends there.
            if (used + s + 64 > budget)
                break;   // the ids of a dropped item simply go unused
            used += s;
            for (Node &n : item)
                out.push_back(std::move(n));
        }
        // The block's own end: a plain code 0, or a final test chain.
        if (nesting < opt.maxNesting && Chance(15) && budget - used > 400) {
            std::vector<Node> chain;
            AppendChain(chain, nesting, std::min(budget - used - 100, 300), 1);
            for (Node &n : chain)
                out.push_back(std::move(n));
        } else {
            out.push_back(Make(CODE_EVENT_END));
        }
        return out;
    }

    void AppendChain(std::vector<Node> &item, int nesting, int budget, int maxItems)
    {
        // One to three tests in a row share the block carried by the code 0 after them. Block and
        // AppendChain call each other, and the recursion stops because each round raises nesting
        // towards opt.maxNesting.
        const int tests = Rand(1, 3);
        for (int t = 0; t < tests; ++t)
            item.push_back(Make(TestCode()));
        Node end = Make(CODE_EVENT_END);
        end.carries = true;
        end.block = Block(nesting + 1, std::max(64, std::min(budget, 60000)), maxItems / 2 + 1);
        item.push_back(std::move(end));
    }
};

// Positions are kept by node id in start and end. An id that was never written stays at -1 or lies
// past the end of both.
struct Writer {
    QByteArray out;
    std::vector<int> start, end;
    std::vector<std::pair<int, int>> jumpSites;   // node id of a jump, its offset

    void Track(const Node &n, int s, int e)
    {
        if (size_t(n.id) >= start.size()) {
            start.resize(size_t(n.id) + 1, -1);
            end.resize(size_t(n.id) + 1, -1);
        }
        start[size_t(n.id)] = s;
        end[size_t(n.id)] = e;
    }

    void PutU16At(int off, uint32_t v)
    {
        out[off] = char(v & 0xFF);
        out[off + 1] = char((v >> 8) & 0xFF);
    }

    void Block(const std::vector<Node> &block)
    {
        for (const Node &n : block) {
            const int s = int(out.size());
            out += U16(n.code);
            out += n.params;
            // Tracked before the nested block goes out, so end is the offset just after the code's
            // own parameters. Jump distances are counted from there.
            Track(n, s, int(out.size()));
            if (n.code == CODE_JUMP)
                jumpSites.emplace_back(n.id, s);
            if (n.carries) {
                // The length is unknown until the block is written, so two zero bytes hold its
                // place. With lenAt at 40 and the output grown to 52, the length is 10.
                const int lenAt = int(out.size());
                out += U16(0);
                Block(n.block);
                PutU16At(lenAt, uint32_t(out.size() - lenAt - 2));
            }
        }
    }
};

} // namespace

QByteArray RandomScenario(std::mt19937 &rng, const GenOptions &opt)
{
    Gen g{rng, opt, 0, {}};
    // scenes -> sections -> (single?, block)
    struct Sec { std::vector<Node> block; };
    // A scene with one section uses code2 and code0, the layout SingleSection builds; one with
    // more uses sections and leaves those two unset.
    struct Scn { bool single; QByteArray text; Node code2; Node code0; std::vector<Sec> sections; };
    std::vector<Scn> scenes;

    int estimate = 0;
    const int sectionBudget = opt.sectionFill > 0 ? opt.sectionFill : 60000;
    const int maxItems = opt.sectionFill > 0 ? 1000000 : opt.maxCodesPerBlock;
    // With targetBytes set, scenes are added until the estimate reaches it, whatever opt.scenes
    // says. The estimate leaves out the file header and the offset table, so the file ends up
    // larger than the target.
    for (int s = 0; opt.targetBytes > 0 ? estimate < opt.targetBytes : s < opt.scenes; ++s) {
        Scn scn;
        const int sections = g.Rand(1, std::max(1, opt.maxSections));
        scn.single = sections == 1;
        if (scn.single) {
            scn.code2 = g.Make(CODE_INNER_INFO);
            scn.code0 = g.Make(CODE_EVENT_END);
            scn.code0.carries = true;
            // Code 2, its text, the code 0 and the lengths share the section with this block, so
            // their bytes come off its budget.
            scn.code0.block = g.Block(0, sectionBudget - scn.code2.params.size() - 10, maxItems);
            estimate += Gen::Size(scn.code2) + Gen::Size(scn.code0) + 4;
        } else {
            for (int k = 0; k < sections; ++k) {
                Sec sec;
                sec.block = g.Block(0, sectionBudget, maxItems);
                estimate += Gen::Size(sec.block) + 2;
                scn.sections.push_back(std::move(sec));
            }
        }
        scenes.push_back(std::move(scn));
    }

    Writer w;
    w.out = QByteArray("EEX\0", 4) + U32(0x201) + U16(0);
    for (size_t s = 0; s < scenes.size(); ++s)
        w.out += U32(0);
    for (size_t s = 0; s < scenes.size(); ++s) {
        const uint32_t off = uint32_t(w.out.size());
        // The scene's entry in the offset table was written as zero and is filled in now: the
        // third scene's lies at 10 + 4 * 2 = 18.
        const QByteArray o = U32(off);
        for (int k = 0; k < 4; ++k)
            w.out[int(10 + 4 * s) + k] = o[k];
        Scn &scn = scenes[s];
        if (scn.single) {
            w.out += U16(1);
            const int lenAt = int(w.out.size());
            w.out += U16(0);
            w.Block({scn.code2, scn.code0});
            w.PutU16At(lenAt, uint32_t(w.out.size() - lenAt - 2));
        } else {
            w.out += U16(uint32_t(scn.sections.size()));
            for (Sec &sec : scn.sections) {
                const int lenAt = int(w.out.size());
                w.out += U16(0);
                w.Block(sec.block);
                w.PutU16At(lenAt, uint32_t(w.out.size() - lenAt - 2));
            }
        }
    }
    // Jump distances, now that every code's offset is known.
    std::vector<int> written;
    // Nodes of dropped items have ids but no offset, so targets are drawn only from codes that
    // reached the file. The list cannot be empty when there is a jump, as the jump itself is in
    // it.
    for (int id = 0; id < int(w.start.size()); ++id)
        if (w.start[size_t(id)] >= 0)
            written.push_back(id);
    // (By id: Block() may have written copies of the nodes.)
    for (auto &[jumpId, site] : w.jumpSites) {
        const int target = written[size_t(g.Rand(0, int(written.size()) - 1))];
        // Backward jumps are negative: from a jump ending at 108 to a code starting at 60 it is
        // -48, stored as two's complement. The four bytes go past the jump's code and tag, two
        // bytes each.
        const int distance = w.start[size_t(target)] - w.end[size_t(jumpId)];
        const QByteArray d = U32(uint32_t(distance));
        for (int k = 0; k < 4; ++k)
            w.out[site + 4 + k] = d[k];
    }
    return w.out;
}

QByteArray BenchScenario(int megabytes)
{
    // The seed depends only on the size, so repeated runs measure the same scenario.
    std::mt19937 rng(20240611u + unsigned(megabytes));
    GenOptions opt;
    opt.targetBytes = megabytes * 1000000;
    opt.sectionFill = 60000;
    opt.maxSections = 4;
    opt.maxNesting = 4;
    opt.allCodes = true;
    opt.jumps = true;
    return RandomScenario(rng, opt);
}

QByteArray WithTextInEveryTenthCode(const QByteArray &scenario, const QByteArray &needle)
{
    Scenario scn;
    if (!scn.LoadFromBytes(scenario))
        return {};
    int codes = 0;
    bool wanted = false;
    for (int r = 0; r < scn.GetCount(); ++r) {
        const int64_t code = scn.GetCode(r);
        if (code < 0 || code >= CODE_COUNT)
            continue;
        // The flag stays up until a code with a text takes the needle. If codes 10 to 12 have no
        // text, code 13 gets it; if none has one before code 23, that one gets a single needle and
        // the next is due at 30.
        if (++codes % 10 == 0)
            wanted = true;
        if (!wanted)
            continue;
        for (int p = 0; p < CodeParamCount(code); ++p) {
            QByteArray text;
            if (CodeParamKind(code, p) != KIND_STRING || !scn.SeekParam(r, p) || !scn.ReadStringAtCursor(text))
                continue;
            // Seeks again because the read may have moved the cursor. When the write is refused
            // the flag stays up and a later code is tried; only the first readable text of a code
            // is used.
            if (scn.SeekParam(r, p) && scn.WriteStringBytes(r, needle + text))
                wanted = false;
            break;
        }
    }
    // Longer texts change block lengths and scene offsets, so the whole scenario is saved anew. A
    // refused save gives an empty array, as does input that does not load.
    ScenarioTree tree;
    tree.BuildTree(scn);
    QByteArray out;
    return SaveScenarioToBytes(tree, scn, out).ok ? out : QByteArray();
}

bool OpenBenchScenario(const QString &dir, int megabytes, ScenarioDocument &doc)
{
    const QString path = QDir(dir).filePath(QStringLiteral("bench%1.eex").arg(megabytes));
    return WriteAll(path, BenchScenario(megabytes)) && doc.OnOpenDocument(path).opened;
}

} // namespace qmtest
