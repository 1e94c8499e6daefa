#include "codeline.h"

#include <vector>

#include "codetable.h"
#include "paramformat.h"
#include "scenario.h"

namespace {

// Codes 70 and 71 carry hundreds of parameters: their lines show the name only.
constexpr uint32_t CODE_ALLY_SETUP = 70;
constexpr uint32_t CODE_ENEMY_SETUP = 71;

void AppendVar(QString &line, int64_t n)
{
    line.append(QLatin1StringView("Var"));
    AppendNumber(line, n);
}

// Code 5: the two lists of variable numbers, "Var3 Var7;無".
void AppendVarLists(QString &line, const CScenario &scn, int recordIndex)
{
    std::vector<uint16_t> first, second;
    if (!scn.ReadVarLists(recordIndex, first, second))
        return;   // not a list pair the game could read either: name only
    for (uint16_t v : first) {
        line += u' ';
        AppendVar(line, v);
    }
    if (first.empty())
        line += QStringLiteral(" 無");
    line += u';';
    for (uint16_t v : second) {
        AppendVar(line, v);
        line += u' ';
    }
    if (second.empty())
        line += QStringLiteral("無");
}

// Appends the text of the parameter at the cursor, moving the cursor past it.
// False when the bytes do not hold a parameter of this kind; what can be shown
// for it (the general fallback for a tag that does not match) is appended then.
bool AppendParamText(QString &line, CScenario &scn, int recordIndex, int p, int code, int kind)
{
    int32_t a = 0, b = 0, c = 0, d = 0;
    switch (kind) {
    case KIND_POINT:
        if (!scn.ReadPointAtCursor(a, b))
            return false;
        line += u'(';
        AppendNumber(line, a);
        line += u',';
        AppendNumber(line, b);
        line += u')';
        return true;
    case KIND_RECT:
        if (!scn.ReadRectAtCursor(a, b, c, d))
            return false;
        line += u'(';
        AppendNumber(line, a);
        line += u',';
        AppendNumber(line, b);
        line.append(QLatin1StringView(")-("));
        AppendNumber(line, c);
        line += u',';
        AppendNumber(line, d);
        line += u')';
        return true;
    case KIND_VAR_INT32:
        if (!scn.ReadS32AtCursor(a))
            return false;
        AppendVar(line, a);
        return true;
    case KIND_INT32:
        if (!scn.ReadS32AtCursor(a))
            return false;
        if (a == 65535)
            line += u'無';
        else
            AppendNumber(line, a);
        return true;
    case KIND_STRING: {
        QByteArrayView bytes;
        if (!scn.ReadStringViewAtCursor(bytes))
            return false;
        // Bytes that do not decode show as an empty text; a line break inside
        // a text as the two characters \n.
        QString text;
        if (DecodeGameTextStrict(bytes, text))
            line += text.replace(u'\n', QLatin1StringView("\\n"));
        return true;
    }
    default: {
        const int pos = scn.CursorPos();
        const int value = scn.ReadU16AtCursor(kind);
        if (value >= 0) {
            line += FormatParamValue(p, code, uint32_t(kind), uint32_t(value));
            return true;
        }
        // The tag does not match the kind: the game would refuse this record.
        // Show the stored number as a value the kind does not know.
        const QByteArrayView bytes = scn.ParamsAt(recordIndex);
        if (pos >= 0 && pos + 4 <= bytes.size()) {
            const uint32_t raw = uint8_t(bytes[pos + 2]) | uint32_t(uint8_t(bytes[pos + 3])) << 8;
            line += GeneralFallback(uint32_t(kind), raw);
        }
        return false;
    }
    }
}

} // namespace

bool AppendCodeLineText(QString &line, int recordIndex, CScenario &scenario)
{
    if (recordIndex < 0 || recordIndex >= scenario.GetCount())
        return false;
    const uint32_t code = scenario.CodeAt(recordIndex);
    const char16_t *name = GetCodeName(code);
    if (!name)
        return false;
    line.append(QStringView(name));
    if (code >= uint32_t(CODE_COUNT) || scenario.ParamsAt(recordIndex).isEmpty() || code == CODE_ALLY_SETUP ||
        code == CODE_ENEMY_SETUP)
        return true;
    if (code == CODE_VAR_CHECK) {
        AppendVarLists(line, scenario, recordIndex);
        return true;
    }
    if (!scenario.SeekParam(recordIndex, 0))
        return true;
    const int count = CodeParamCount(code);
    const int32_t *kinds = CodeParamKinds(code);
    for (int p = 0; p < count; ++p) {
        const qsizetype before = line.size();
        line += u' ';
        if (!AppendParamText(line, scenario, recordIndex, p, int(code), kinds[p])) {
            // Nothing to show for it: no separator either.
            if (line.size() == before + 1)
                line.truncate(before);
            // After a parameter that could not be read the cursor's place is
            // unknown; what follows would be guesswork.
            break;
        }
    }
    return true;
}

QString CodeLineText(int recordIndex, CScenario &scenario)
{
    QString line;
    if (!AppendCodeLineText(line, recordIndex, scenario))
        return QString();
    return line;
}
