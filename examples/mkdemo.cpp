// Writes the demo scenario examples/demo.eex with the editor's own core:
// records appended through Scenario, every parameter set through the
// parameter cursor, and the file written by the document's Save. The demo
// holds every code of the instruction set (so every parameter kind), one- and
// multi-section scenes, sub-events, test chains, jumps forward and back, and
// texts with line breaks in code page 949.
//
// usage: quillmark-mkdemo OUT.eex        (the build target "demo" runs it)

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "codetable.h"
#include "gamedata.h"
#include "gametext.h"
#include "paramkinds.h"
#include "scenariodocument.h"

namespace {

const char16_t *const kTexts[] = {
    u"유비: 드디어 탁현에 도착했군.\n모두 잠시 쉬어 가자.",
    u"관우: 형님, 성문 앞에\n수상한 무리가 모여 있습니다.",
    u"장비: 하하, 걱정 마시오!\n이 장비가 모두 쫓아내겠소.",
    u"제갈량: 서두르지 마십시오.\n먼저 적의 수를 살펴야 합니다.",
    u"조운: 주군, 남쪽 길은\n안전합니다.",
    u"마을 사람: 황건적이 또 쳐들어온대요!\n어서 피하세요!",
    u"도원결의",
    u"탁현 전투",
    u"승리 조건:\n적장을 모두 물리친다.",
    u"패배 조건:\n유비가 퇴각한다.",
};
constexpr int kTextCount = int(sizeof kTexts / sizeof kTexts[0]);

class DemoBuilder
{
public:
    using Body = std::function<void(int depth)>;

    explicit DemoBuilder(Scenario &scn) : m_scn(scn) {}

    bool Failed() const { return !m_error.empty(); }
    const std::string &Error() const { return m_error; }
    const std::set<int> &UsedCodes() const { return m_used; }

    // A scene with one section: its code 2 with the title, then code 0
    // carrying the scene's block.
    void OneSectionScene(const char16_t *title, const Body &body)
    {
        m_scn.AppendNewCode(CODE_SCENE, 0);
        m_scn.AppendNewCode(CODE_SECTION, 1);
        const int info = Code(CODE_INNER_INFO, 2);
        SetText(info, 0, title);
        Code(CODE_EVENT_END, 2);
        Block(3, body);
    }

    void MultiSectionScene(const std::vector<Body> &sections)
    {
        m_scn.AppendNewCode(CODE_SCENE, 0);
        for (const Body &body : sections) {
            m_scn.AppendNewCode(CODE_SECTION, 1);
            Block(2, body);
        }
    }

    // The codes of body, then the code 0 that ends every block.
    void Block(int depth, const Body &body)
    {
        if (body)
            body(depth);
        Code(CODE_EVENT_END, depth);
    }

    // Code 1, the code that carries the sub-event, and its block.
    void SubEvent(int head, int depth, const Body &body)
    {
        Code(CODE_SUBEVENT, depth);
        Code(head, depth);
        Block(depth + 1, body);
    }

    // Test codes, the code 0 that ends the chain, and the block it guards.
    void Chain(const std::vector<int> &tests, int depth, const Body &body)
    {
        for (int t : tests)
            Code(t, depth);
        Code(CODE_EVENT_END, depth);
        Block(depth + 1, body);
    }

    // A code with a value for every parameter.
    int Code(int code, int depth)
    {
        const int i = m_scn.AppendNewCode(code, uint32_t(depth));
        if (i < 0)
            return Fail("cannot append code " + std::to_string(code)), -1;
        m_used.insert(code);
        if (code == int(CODE_VAR_CHECK)) {
            if (!m_scn.WriteVarLists(i, {1, 7, 12}, {3}))
                Fail("variable lists of code 5");
            return i;
        }
        for (int p = 0; p < m_scn.GetParamCount(i); ++p)
            FillParam(i, p, m_salt++);
        return i;
    }

    int Plain(std::vector<int> &pool, int depth, int count)
    {
        int first = -1;
        for (int k = 0; k < count && !pool.empty(); ++k) {
            const int i = Code(pool.front(), depth);
            pool.erase(pool.begin());
            if (first < 0)
                first = i;
        }
        return first;
    }

    // A jump holds the record index of its target while the scenario is in
    // memory; the save turns it into a distance.
    void Link(int jump, int target)
    {
        if (!m_scn.SeekParam(jump, 0) || !m_scn.WriteU32AtCursor(uint32_t(target)))
            Fail("jump target");
    }

    void SetText(int i, int p, const char16_t *text)
    {
        if (!m_scn.SeekParam(i, p) || !WriteGameString(m_scn, i, QString::fromUtf16(text), CODE_PAGE))
            Fail("text of code " + std::to_string(m_scn.GetCode(i)));
    }

private:
    // Texts in code page 949 and lists as long as the built-in configuration
    // makes them, whatever the configuration of this machine says.
    static constexpr int CODE_PAGE = 949;
    const GameData m_game;
    void Fail(const std::string &what)
    {
        if (m_error.empty())
            m_error = what;
    }

    void FillParam(int i, int p, int salt)
    {
        const int kind = m_scn.GetParamKind(i, p);
        bool ok = m_scn.SeekParam(i, p);
        switch (kind) {
        case KIND_STRING:
            ok = ok && WriteGameString(m_scn, i, QString::fromUtf16(kTexts[salt % kTextCount]), CODE_PAGE);
            break;
        case KIND_INT32:
        case KIND_VAR_INT32:
            ok = ok && m_scn.WriteU32AtCursor(uint32_t(10 + salt % 90));
            break;
        case KIND_POINT:
            ok = ok && m_scn.WriteU32AtCursor(uint32_t(salt % 30)) && m_scn.WriteU32AtCursor(uint32_t(salt % 20));
            break;
        case KIND_RECT:
            ok = ok && m_scn.WriteRectAtCursor(salt % 10, salt % 8, 10 + salt % 10, 8 + salt % 8);
            break;
        default:
            ok = ok && m_scn.WriteParamU16(i, p, uint16_t(ListValue(uint32_t(kind), salt)));
            break;
        }
        if (!ok)
            Fail("parameter " + std::to_string(p) + " of code " + std::to_string(m_scn.GetCode(i)));
    }

    // An entry of the kind's list, or a small number for the kinds edited as
    // numbers and check boxes.
    uint32_t ListValue(uint32_t kind, int salt) const
    {
        const KindInfo info = DescribeKind(m_game, kind);
        if (info.isList && info.count > 0)
            return ChoiceToValue(m_game, uint32_t(salt) % info.count, kind);
        return InitialKindValue(kind) == VALUE_NONE ? uint32_t(salt % 2) : InitialKindValue(kind) + uint32_t(salt % 2);
    }

    Scenario &m_scn;
    std::set<int> m_used;
    std::string m_error;
    int m_salt = 0;
};

// The demo: four scenes that between them use every code.
bool BuildDemo(Scenario &scn, std::string &error)
{
    std::vector<int> plain, tests;
    for (int c = 3; c < CODE_COUNT; ++c) {
        if (c == int(CODE_VAR_CHECK) || c == int(CODE_JUMP))
            continue;
        (IsTestCode(c) ? tests : plain).push_back(c);
    }
    const auto takeTest = [&tests] {
        const int t = tests.front();
        tests.erase(tests.begin());
        return t;
    };

    DemoBuilder b(scn);
    int jumpBack = -1, backTarget = -1;

    // One section: dialogue, a sub-event under code 2, a test chain, a jump
    // forward over a few codes, and a choice with its cases.
    b.OneSectionScene(kTexts[6], [&](int d) {
        b.SetText(b.Code(0x14, d), 0, kTexts[0]);
        b.SetText(b.Code(0x14, d), 0, kTexts[1]);
        b.SubEvent(CODE_INNER_INFO, d, [&](int d2) {
            b.SetText(b.Code(0x14, d2), 0, kTexts[2]);
            b.Plain(plain, d2, 4);
        });
        b.Chain({takeTest()}, d, [&](int d2) { b.Plain(plain, d2, 4); });
        const int jump = b.Code(CODE_JUMP, d);
        b.Plain(plain, d, 5);
        b.Link(jump, b.Plain(plain, d, 3));
        b.SubEvent(0x12, d, [&](int d2) {
            b.Chain({takeTest()}, d2, [&](int d3) { b.Plain(plain, d3, 2); });
            b.Chain({takeTest()}, d2, [&](int d3) { b.Plain(plain, d3, 2); });
        });
    });

    // Three sections: a chain with the variable check, a sub-event carried
    // by a test code with a jump back into the first section, and a section
    // with nothing but its code 0.
    b.MultiSectionScene({
        [&](int d) {
            b.Chain({takeTest(), int(CODE_VAR_CHECK)}, d, [&](int d2) {
                backTarget = b.Plain(plain, d2, 5);
                b.Chain({takeTest(), takeTest()}, d2, [&](int d3) { b.Plain(plain, d3, 3); });
            });
        },
        [&](int d) {
            b.SubEvent(takeTest(), d, [&](int d2) {
                b.Plain(plain, d2, 5);
                jumpBack = b.Code(CODE_JUMP, d2);
            });
            b.Plain(plain, d, 4);
        },
        nullptr,
    });
    b.Link(jumpBack, backTarget);

    // One section holding the battle set-up codes in nested sub-events.
    b.OneSectionScene(kTexts[7], [&](int d) {
        b.Plain(plain, d, 12);
        b.SubEvent(CODE_INNER_INFO, d, [&](int d2) {
            b.Plain(plain, d2, 12);
            b.SubEvent(takeTest(), d2, [&](int d3) { b.Plain(plain, d3, 6); });
        });
        b.Plain(plain, d, 12);
    });

    // Two sections with the remaining codes and tests.
    b.MultiSectionScene({
        [&](int d) {
            b.Plain(plain, d, int(plain.size()) / 2);
            while (tests.size() > 2)
                b.Chain({takeTest(), takeTest()}, d, [&](int d2) { b.Plain(plain, d2, 2); });
        },
        [&](int d) {
            while (!tests.empty())
                b.Chain({takeTest()}, d, [&](int d2) { b.Plain(plain, d2, 2); });
            b.Plain(plain, d, int(plain.size()));
        },
    });

    if (b.Failed()) {
        error = b.Error();
        return false;
    }
    if (int(b.UsedCodes().size()) != CODE_COUNT) {
        error = "only " + std::to_string(b.UsedCodes().size()) + " codes used";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillmark-mkdemo OUT.eex\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    ScenarioDocument doc;
    std::string error;
    if (!BuildDemo(doc.GetScenario(), error)) {
        std::fprintf(stderr, "quillmark-mkdemo: %s\n", error.c_str());
        return 1;
    }
    doc.Tree().BuildTree(doc.GetScenario());
    const SaveOutcome saved = doc.OnSaveDocument(out);
    if (!saved.ok) {
        std::fprintf(stderr, "quillmark-mkdemo: %s\n", qPrintable(saved.message));
        return 1;
    }
    Scenario back;
    if (!back.Load(out)) {
        std::fprintf(stderr, "quillmark-mkdemo: the written file does not load: %s\n", qPrintable(back.GetErrorText()));
        return 1;
    }
    std::printf("%s: %d records\n", qPrintable(out), back.GetCount());
    return 0;
}
