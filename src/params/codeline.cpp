#include "codeline.h"

#include <string>
#include <vector>

#include "codetable.h"
#include "gamedata.h"
#include "paramformat.h"
#include "scenario.h"

namespace {

const char16_t *const NONE_WORD = SHOWN_WORD("Words", "無");

// Codes 70 and 71 carry hundreds of parameters: their lines show the name only.
constexpr uint32_t CODE_ALLY_SETUP = 70;
constexpr uint32_t CODE_ENEMY_SETUP = 71;

// A line is put together here and handed to the caller's text in one piece: a
// listing has millions of pieces, and appending each to a QString costs far
// more than the characters themselves.
class LineBuilder : public TextOut
{
public:
    LineBuilder(std::u16string &buffer, Wording wording, const GameData &game, const WordBook *book = nullptr)
        : TextOut(buffer, wording, book), m_game(game)
    {
        m_b.clear();
    }

    const GameData &Game() const { return m_game; }

    using TextOut::Put;
    void PutVar(int64_t n)
    {
        Put(u"Var");
        PutNumber(n);
    }
    size_t Size() const { return m_b.size(); }
    void Truncate(size_t n) { m_b.resize(n); }
    QStringView View() const { return QStringView(m_b.data(), qsizetype(m_b.size())); }

private:
    const GameData &m_game;
};

// Code 5: the two lists of variable numbers, "Var3 Var7;無".
void PutVarLists(LineBuilder &line, const Scenario &scn, int recordIndex)
{
    std::vector<uint16_t> first, second;
    if (!scn.ReadVarLists(recordIndex, first, second))
        return;   // not a list pair the game could read either: name only
    for (uint16_t v : first) {
        line.Put(u' ');
        line.PutVar(v);
    }
    if (first.empty()) {
        line.Put(u' ');
        line.PutWord(NONE_WORD);
    }
    line.Put(u';');
    for (uint16_t v : second) {
        line.PutVar(v);
        line.Put(u' ');
    }
    if (second.empty())
        line.PutWord(NONE_WORD);
}

// Puts the text of the parameter at the reader, moving the reader past it.
// False when the bytes do not hold a parameter of this kind; what can be shown
// for it (the general fallback for a tag that does not match) is put then.
bool PutParamText(LineBuilder &line, ParamReader &in, int p, int code, int kind)
{
    int32_t a = 0, b = 0, c = 0, d = 0;
    switch (kind) {
    case KIND_POINT:
        if (!in.ReadPoint(a, b))
            return false;
        line.Put(u'(');
        line.PutNumber(a);
        line.Put(u',');
        line.PutNumber(b);
        line.Put(u')');
        return true;
    case KIND_RECT:
        if (!in.ReadRect(a, b, c, d))
            return false;
        line.Put(u'(');
        line.PutNumber(a);
        line.Put(u',');
        line.PutNumber(b);
        line.Put(u")-(");
        line.PutNumber(c);
        line.Put(u',');
        line.PutNumber(d);
        line.Put(u')');
        return true;
    case KIND_VAR_INT32:
        if (!in.ReadS32(a))
            return false;
        line.PutVar(a);
        return true;
    case KIND_INT32:
        if (!in.ReadS32(a))
            return false;
        if (a == 65535)
            line.PutWord(NONE_WORD);
        else
            line.PutNumber(a);
        return true;
    case KIND_STRING: {
        QByteArrayView bytes;
        if (!in.ReadStringView(bytes))
            return false;
        // Bytes that do not decode show as an empty text; a line break inside
        // a text as the two characters \n.
        QString text;
        if (DecodeCodePageStrict(line.Game().CodePage(), bytes, text)) {
            for (const QChar ch : std::as_const(text)) {
                if (ch == u'\n')
                    line.Put(u"\\n");
                else
                    line.Put(ch.unicode());
            }
        }
        return true;
    }
    default: {
        const int pos = in.Pos();
        const int value = in.ReadU16(kind);
        if (value >= 0) {
            PutParamValue(line.Game(), line, p, code, uint32_t(kind), uint32_t(value));
            return true;
        }
        // The tag does not match the kind: the game would refuse this record.
        // Show the stored number as a value the kind does not know.
        const QByteArrayView bytes = in.Bytes();
        if (pos >= 0 && pos + 4 <= bytes.size()) {
            const uint32_t raw = uint8_t(bytes[pos + 2]) | uint32_t(uint8_t(bytes[pos + 3])) << 8;
            PutGeneralFallback(line, uint32_t(kind), raw);
        }
        return false;
    }
    }
}

void PutParams(LineBuilder &line, const Scenario &scenario, int recordIndex, uint32_t code)
{
    if (code == CODE_VAR_CHECK) {
        PutVarLists(line, scenario, recordIndex);
        return;
    }
    ParamReader in;
    if (!scenario.ReaderAt(recordIndex, 0, in))
        return;
    const int count = CodeParamCount(code);
    const int32_t *kinds = CodeParamKinds(code);
    for (int p = 0; p < count; ++p) {
        const size_t before = line.Size();
        line.Put(u' ');
        if (!PutParamText(line, in, p, int(code), kinds[p])) {
            // Nothing to show for it: no separator either.
            if (line.Size() == before + 1)
                line.Truncate(before);
            // After a parameter that could not be read the reader's place is
            // unknown; what follows would be guesswork.
            return;
        }
    }
}

// The code's name and its parameters; false (nothing put) where the record
// has no line.
bool PutCodeLine(LineBuilder &line, int recordIndex, const Scenario &scenario)
{
    if (recordIndex < 0 || recordIndex >= scenario.GetCount())
        return false;
    const uint32_t code = scenario.CodeAt(recordIndex);
    const char16_t *name = GetCodeName(code);
    if (!name)
        return false;
    line.PutWord(name);
    if (code >= uint32_t(CODE_COUNT) || scenario.ParamsAt(recordIndex).isEmpty() || code == CODE_ALLY_SETUP ||
        code == CODE_ENEMY_SETUP)
        return true;
    PutParams(line, scenario, recordIndex, code);
    return true;
}

thread_local std::u16string t_lineBuffer;

} // namespace

bool AppendCodeLineText(const GameData &game, QString &line, int recordIndex, const Scenario &scenario, Wording wording)
{
    LineBuilder builder(t_lineBuffer, wording, game);
    if (!PutCodeLine(builder, recordIndex, scenario))
        return false;
    line.append(builder.View());
    return true;
}

void AppendListingLine(const GameData &game, QString &text, QStringView prefix, int recordIndex, const Scenario &scenario,
                       QStringView suffix, const WordBook *book)
{
    LineBuilder builder(t_lineBuffer, Wording::Source, game, book);
    builder.Put(prefix);
    PutCodeLine(builder, recordIndex, scenario);
    builder.Put(suffix);
    text.append(builder.View());
}

QString CodeLineText(const GameData &game, int recordIndex, const Scenario &scenario, Wording wording)
{
    QString line;
    if (!AppendCodeLineText(game, line, recordIndex, scenario, wording))
        return QString();
    return line;
}
