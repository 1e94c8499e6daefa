#include "textform.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include <QCoreApplication>

#include "codetable.h"
#include "gametext.h"
#include "paramkinds.h"
#include "scenario.h"

namespace {

constexpr int INDENT = 2;   // spaces per level below the scenes

// ---- writing ----

void PutHex(QString &out, uint8_t b)
{
    static const char digits[] = "0123456789abcdef";
    out += QLatin1Char(digits[b >> 4]);
    out += QLatin1Char(digits[b & 15]);
}

// Bytes the typed form cannot say: "<0a 00 ff>".
void PutRaw(QString &out, QByteArrayView bytes)
{
    out += QLatin1Char('<');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        PutHex(out, uint8_t(bytes[i]));
    }
    out += QLatin1Char('>');
}

// A text in double quotes. Bytes the game's code page cannot read back as
// they are (or control characters) are written as \xHH.
void PutQuoted(QString &out, QByteArrayView bytes)
{
    out += QLatin1Char('"');
    QString text;
    QByteArray back;
    const bool exact = DecodeGameTextStrict(bytes, text) && EncodeGameText(text, back) && back == bytes;
    const auto put = [&out](char16_t c) {
        switch (c) {
        case u'\\': out += QStringLiteral("\\\\"); return;
        case u'"': out += QStringLiteral("\\\""); return;
        case u'\n': out += QStringLiteral("\\n"); return;
        case u'\r': out += QStringLiteral("\\r"); return;
        case u'\t': out += QStringLiteral("\\t"); return;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += QStringLiteral("\\x");
                PutHex(out, uint8_t(c));
            } else {
                out += QChar(c);
            }
        }
    };
    if (exact) {
        for (const QChar ch : std::as_const(text))
            put(ch.unicode());
    } else {
        for (const char b : bytes) {
            const uint8_t u = uint8_t(b);
            if (u >= 0x20 && u < 0x7F) {
                put(char16_t(u));
            } else {
                out += QStringLiteral("\\x");
                PutHex(out, u);
            }
        }
    }
    out += QLatin1Char('"');
}

// Reads parameter bytes in the layout the typed form writes.
class ParamReader
{
public:
    explicit ParamReader(QByteArrayView b) : m_b(b) {}
    bool AtEnd() const { return m_at == m_b.size(); }
    bool U16(uint16_t &v)
    {
        if (m_b.size() - m_at < 2)
            return false;
        v = uint16_t(uint8_t(m_b[m_at]) | uint8_t(m_b[m_at + 1]) << 8);
        m_at += 2;
        return true;
    }
    bool S32(int32_t &v)
    {
        if (m_b.size() - m_at < 4)
            return false;
        uint32_t u = 0;
        for (int k = 0; k < 4; ++k)
            u |= uint32_t(uint8_t(m_b[m_at + k])) << (8 * k);
        v = int32_t(u);
        m_at += 4;
        return true;
    }
    bool Tag(uint16_t want)
    {
        uint16_t t = 0;
        return U16(t) && t == want;
    }
    bool Text(QByteArrayView &text)
    {
        for (qsizetype i = m_at; i < m_b.size(); ++i)
            if (m_b[i] == '\0') {
                text = m_b.sliced(m_at, i - m_at);
                m_at = i + 1;
                return true;
            }
        return false;
    }

private:
    QByteArrayView m_b;
    qsizetype m_at = 0;
};

// The typed parameters of a record, with the names of chosen entries; false
// where the bytes are not in the layout the kinds give (written raw then).
bool PutTyped(QString &out, QString &names, uint32_t code, QByteArrayView params, const std::vector<int> &label)
{
    ParamReader in(params);
    if (code == CODE_VAR_CHECK) {
        for (int list = 0; list < 2; ++list) {
            uint16_t n = 0;
            if (!in.Tag(53) || !in.U16(n))
                return false;
            out += QStringLiteral(" {");
            for (uint16_t k = 0; k < n; ++k) {
                uint16_t v = 0;
                if (!in.U16(v))
                    return false;
                if (k)
                    out += QLatin1Char(' ');
                out += QString::number(v);
            }
            out += QLatin1Char('}');
        }
        return in.AtEnd();
    }
    const int count = CodeParamCount(code);
    const int32_t *kinds = CodeParamKinds(code);
    for (int p = 0; p < count; ++p) {
        const int kind = kinds[p];
        out += QLatin1Char(' ');
        int32_t a = 0, b = 0, c = 0, d = 0;
        switch (kind) {
        case KIND_INT32:
            if (!in.Tag(4) || !in.S32(a))
                return false;
            if (code == CODE_JUMP) {
                // A jump names its target's line by its label.
                if (a < 0 || size_t(a) >= label.size() || label[size_t(a)] == 0)
                    return false;
                out += QStringLiteral("@L") + QString::number(label[size_t(a)]);
            } else {
                out += QString::number(a);
            }
            break;
        case KIND_VAR_INT32:
            if (!in.Tag(4) || !in.S32(a))
                return false;
            out += QLatin1Char('v') + QString::number(a);
            break;
        case KIND_POINT:
            if (!in.Tag(4) || !in.S32(a) || !in.Tag(4) || !in.S32(b))
                return false;
            out += QStringLiteral("(%1,%2)").arg(a).arg(b);
            break;
        case KIND_RECT:
            if (!in.Tag(4) || !in.S32(a) || !in.Tag(4) || !in.S32(b) || !in.Tag(4) || !in.S32(c) || !in.Tag(4) ||
                !in.S32(d))
                return false;
            out += QStringLiteral("(%1,%2,%3,%4)").arg(a).arg(b).arg(c).arg(d);
            break;
        case KIND_STRING: {
            QByteArrayView text;
            if (!in.Tag(5) || !in.Text(text))
                return false;
            PutQuoted(out, text);
            break;
        }
        default: {
            uint16_t v = 0;
            if (!in.Tag(KindTag(kind)) || !in.U16(v))
                return false;
            out += QString::number(v);
            const ChoiceList list = ChoiceTexts(uint32_t(kind));
            if (v < list.count) {
                if (!names.isEmpty())
                    names += QStringLiteral(", ");
                names += QString::fromUtf16(list.texts[v]);
            }
            break;
        }
        }
    }
    return in.AtEnd();
}

// The name shown after a code's number, without the number the tree shows.
QString NameOf(uint32_t code)
{
    const QString name = CodeNameString(code, Wording::Source);
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon >= 0 ? name.mid(colon + 1) : name;
}

} // namespace

QString TextFormError::ToString() const
{
    return QCoreApplication::translate("Core", "%1행 %2열: %3").arg(line).arg(column).arg(message);
}

QByteArray ToText(const ScenarioTree &tree, CScenario &scn)
{
    InitCodeTables();
    const int count = scn.GetCount();
    // The codes jumped to, labelled in tree order.
    std::vector<char> shown(size_t(count), 0), target(size_t(count), 0);
    tree.ForEachInTreeOrder([&](TreeItem item) {
        const int r = tree.GetRecordIndex(item);
        if (r >= 0 && r < count)
            shown[size_t(r)] = 1;
    });
    tree.ForEachInTreeOrder([&](TreeItem item) {
        const int r = tree.GetRecordIndex(item);
        int32_t to = -1;
        if (r >= 0 && r < count && scn.CodeAt(r) == CODE_JUMP && scn.GetJumpTarget(r, to) && to >= 0 && to < count &&
            shown[size_t(to)])
            target[size_t(to)] = 1;
    });
    std::vector<int> label(size_t(count), 0);
    int next = 1;
    tree.ForEachInTreeOrder([&](TreeItem item) {
        const int r = tree.GetRecordIndex(item);
        if (r >= 0 && r < count && target[size_t(r)])
            label[size_t(r)] = next++;
    });

    QString out = QString::fromLatin1(TEXT_FORM_MAGIC) + QLatin1Char('\n');
    QString names;
    tree.ForEachInTreeOrder([&](TreeItem item) {
        const int r = tree.GetRecordIndex(item);
        if (r < 0 || r >= count)
            return;
        out += QString(qsizetype(INDENT * (tree.Level(item) - 1)), QLatin1Char(' '));
        if (label[size_t(r)])
            out += QStringLiteral("@L%1 ").arg(label[size_t(r)]);
        const uint32_t code = scn.CodeAt(r);
        const QByteArrayView params = scn.ParamsAt(r);
        if (code == CODE_SCENE || code == CODE_SECTION) {
            out += code == CODE_SCENE ? QStringLiteral("scene") : QStringLiteral("section");
            if (!params.isEmpty()) {
                out += QLatin1Char(' ');
                PutRaw(out, params);
            }
            out += QLatin1Char('\n');
            return;
        }
        out += QString::number(code) + QStringLiteral(" [") + NameOf(code) + QLatin1Char(']');
        const qsizetype before = out.size();
        names.clear();
        if (!PutTyped(out, names, code, params, label)) {
            out.truncate(before);
            names.clear();
            out += QLatin1Char(' ');
            PutRaw(out, params);
        }
        if (!names.isEmpty())
            out += QStringLiteral("  # ") + names;
        out += QLatin1Char('\n');
    });
    return out.toUtf8();
}

// ---- reading ----

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("Core", text);
}

// One line, read from left to right.
class LineReader
{
public:
    LineReader(const QString &line, int lineNumber, TextFormError &error)
        : m_s(line), m_line(lineNumber), m_error(error)
    {
    }

    qsizetype Pos() const { return m_at; }
    bool AtEnd() const { return m_at >= m_s.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : m_s[m_at]; }
    void SkipSpaces()
    {
        while (!AtEnd() && m_s[m_at] == QLatin1Char(' '))
            ++m_at;
    }
    bool Take(QChar c)
    {
        if (Peek() != c)
            return false;
        ++m_at;
        return true;
    }
    bool Fail(const QString &message, qsizetype at = -1)
    {
        m_error.line = m_line;
        m_error.column = int((at < 0 ? m_at : at) + 1);
        m_error.message = message;
        return false;
    }
    bool Word(const QString &w)
    {
        if (QStringView(m_s).mid(m_at).startsWith(w) &&
            (m_at + w.size() == m_s.size() || m_s[m_at + w.size()] == QLatin1Char(' '))) {
            m_at += w.size();
            return true;
        }
        return false;
    }
    // A decimal number in [lo, hi].
    bool Number(int64_t lo, int64_t hi, int64_t &v, const QString &what)
    {
        const qsizetype start = m_at;
        bool negative = Take(QLatin1Char('-'));
        const qsizetype digits = m_at;
        int64_t n = 0;
        while (!AtEnd() && Peek().isDigit() && Peek().unicode() < 128) {
            n = n * 10 + (Peek().unicode() - '0');
            if (n > (int64_t(1) << 40))
                return Fail(Tr("%1: the number is out of range").arg(what), start);
            ++m_at;
        }
        if (m_at == digits)
            return Fail(Tr("expected %1").arg(what), start);
        v = negative ? -n : n;
        if (v < lo || v > hi)
            return Fail(Tr("%1: %2 is outside %3 to %4").arg(what).arg(v).arg(lo).arg(hi), start);
        return true;
    }
    // "<hh hh ...>".
    bool Raw(QByteArray &bytes)
    {
        if (!Take(QLatin1Char('<')))
            return Fail(Tr("expected '<'"));
        while (true) {
            SkipSpaces();
            if (Take(QLatin1Char('>')))
                return true;
            int hi = 0, lo = 0;
            if (!HexDigit(hi) || !HexDigit(lo))
                return Fail(Tr("expected two hexadecimal digits or '>'"));
            bytes.append(char(hi << 4 | lo));
        }
    }
    // A text in double quotes, in the game's code page.
    bool Quoted(QByteArray &bytes)
    {
        if (!Take(QLatin1Char('"')))
            return Fail(Tr("expected a text in double quotes"));
        QString run;
        const auto flush = [&]() {
            if (run.isEmpty())
                return true;
            QByteArray encoded;
            if (!EncodeGameText(run, encoded))
                return false;
            bytes += encoded;
            run.clear();
            return true;
        };
        const qsizetype opening = m_at - 1;
        while (true) {
            if (AtEnd())
                return Fail(Tr("the text has no closing double quote"), opening);
            const qsizetype at = m_at;
            const QChar c = m_s[m_at++];
            if (c == QLatin1Char('"'))
                break;
            if (c != QLatin1Char('\\')) {
                // One character, a surrogate pair included.
                QString one(c);
                if (c.isHighSurrogate() && !AtEnd() && Peek().isLowSurrogate())
                    one += m_s[m_at++];
                QByteArray probe;
                if (!EncodeGameText(one, probe))
                    return Fail(Tr("the character %1 is not in the game's code page").arg(one), at);
                run += one;
                continue;
            }
            const QChar e = Peek();
            ++m_at;
            switch (e.unicode()) {
            case '\\': run += QLatin1Char('\\'); break;
            case '"': run += QLatin1Char('"'); break;
            case 'n': run += QLatin1Char('\n'); break;
            case 'r': run += QLatin1Char('\r'); break;
            case 't': run += QLatin1Char('\t'); break;
            case 'x': {
                int hi = 0, lo = 0;
                if (!HexDigit(hi) || !HexDigit(lo))
                    return Fail(Tr("expected two hexadecimal digits after \\x"), at);
                if (hi == 0 && lo == 0)
                    return Fail(Tr("a text cannot hold \\x00: it ends the text in the file"), at);
                if (!flush())
                    return Fail(Tr("the text is not in the game's code page"), at);
                bytes.append(char(hi << 4 | lo));
                break;
            }
            default:
                return Fail(Tr("unknown escape: use \\\\, \\\", \\n, \\r, \\t or \\xHH"), at);
            }
        }
        if (!flush())
            return Fail(Tr("the text is not in the game's code page"));
        return true;
    }
    // The rest of the line: nothing, or a comment.
    bool End()
    {
        SkipSpaces();
        if (AtEnd() || Peek() == QLatin1Char('#'))
            return true;
        return Fail(Tr("unexpected text at the end of the line"));
    }

private:
    bool HexDigit(int &v)
    {
        const QChar c = Peek();
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            v = u - '0';
        else if (u >= 'a' && u <= 'f')
            v = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            v = u - 'A' + 10;
        else
            return false;
        ++m_at;
        return true;
    }

    const QString &m_s;
    qsizetype m_at = 0;
    int m_line;
    TextFormError &m_error;
};

void PutU16(QByteArray &b, uint32_t v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void PutS32(QByteArray &b, int64_t v)
{
    const uint32_t u = uint32_t(int32_t(v));
    for (int k = 0; k < 4; ++k)
        b.append(char((u >> (8 * k)) & 0xFF));
}

struct PendingJump {
    size_t record;
    int label;
    int line;
    int column;
};

// What a parameter of this kind is called in messages.
QString ParamWhat(int code, int p, int kind)
{
    QString caption = GetParamLabel(uint32_t(kind), code, p);
    return Tr("parameter %1 (%2)").arg(p + 1).arg(caption);
}

// The typed parameters of a code, after its number and name.
bool ReadTyped(LineReader &in, uint32_t code, QByteArray &params, std::vector<PendingJump> &jumps, size_t record,
               int lineNumber)
{
    int64_t v = 0;
    if (code == CODE_VAR_CHECK) {
        for (int list = 0; list < 2; ++list) {
            in.SkipSpaces();
            if (!in.Take(QLatin1Char('{')))
                return in.Fail(Tr("expected a list of variables in braces, such as {3 7}"));
            std::vector<uint16_t> vars;
            while (true) {
                in.SkipSpaces();
                if (in.Take(QLatin1Char('}')))
                    break;
                if (!in.Number(0, 0xFFFF, v, Tr("a variable number")))
                    return false;
                vars.push_back(uint16_t(v));
            }
            PutU16(params, 53);
            PutU16(params, uint32_t(vars.size()));
            for (uint16_t x : vars)
                PutU16(params, x);
        }
        return true;
    }
    const int count = CodeParamCount(code);
    const int32_t *kinds = CodeParamKinds(code);
    for (int p = 0; p < count; ++p) {
        const int kind = kinds[p];
        const QString what = ParamWhat(int(code), p, kind);
        in.SkipSpaces();
        if (in.AtEnd() || in.Peek() == QLatin1Char('#'))
            return in.Fail(Tr("expected %1").arg(what));
        switch (kind) {
        case KIND_INT32:
            PutU16(params, 4);
            if (code == CODE_JUMP) {
                const qsizetype at = in.Pos();
                if (!in.Take(QLatin1Char('@')) || !in.Take(QLatin1Char('L')))
                    return in.Fail(Tr("expected the label of the line jumped to, such as @L1"));
                if (!in.Number(1, INT32_MAX, v, Tr("a label number")))
                    return false;
                jumps.push_back({record, int(v), lineNumber, int(at + 1)});
                PutS32(params, 0);
            } else {
                if (!in.Number(INT32_MIN, INT32_MAX, v, what))
                    return false;
                PutS32(params, v);
            }
            break;
        case KIND_VAR_INT32:
            if (!in.Take(QLatin1Char('v')))
                return in.Fail(Tr("expected %1: a variable such as v12").arg(what));
            if (!in.Number(INT32_MIN, INT32_MAX, v, what))
                return false;
            PutU16(params, 4);
            PutS32(params, v);
            break;
        case KIND_POINT:
        case KIND_RECT: {
            const int n = kind == KIND_POINT ? 2 : 4;
            if (!in.Take(QLatin1Char('(')))
                return in.Fail(kind == KIND_POINT ? Tr("expected %1: a point such as (3,4)").arg(what)
                                                  : Tr("expected %1: an area such as (1,2,3,4)").arg(what));
            for (int k = 0; k < n; ++k) {
                if (k && !in.Take(QLatin1Char(',')))
                    return in.Fail(Tr("expected ','"));
                if (!in.Number(INT32_MIN, INT32_MAX, v, what))
                    return false;
                PutU16(params, 4);
                PutS32(params, v);
            }
            if (!in.Take(QLatin1Char(')')))
                return in.Fail(Tr("expected ')'"));
            break;
        }
        case KIND_STRING: {
            QByteArray text;
            if (!in.Quoted(text))
                return false;
            PutU16(params, 5);
            params += text;
            params.append('\0');
            break;
        }
        default:
            if (!in.Number(0, 0xFFFF, v, what))
                return false;
            PutU16(params, KindTag(kind));
            PutU16(params, uint32_t(v));
            break;
        }
    }
    return true;
}

} // namespace

bool LooksLikeTextForm(const QByteArray &head)
{
    return head.startsWith(TEXT_FORM_MAGIC);
}

bool FromText(const QByteArray &text, CScenario &scn, ScenarioTree &tree, TextFormError &error)
{
    InitCodeTables();
    scn = CScenario();
    tree.BuildTree(scn);
    error = {};
    const auto fail = [&](int line, int column, const QString &message) {
        error.line = line;
        error.column = column;
        error.message = message;
        return false;
    };
    std::vector<CodeRecord> records;
    std::vector<PendingJump> jumps;
    std::unordered_map<int, size_t> labels;   // label -> record
    int lineNumber = 0;
    int lastLevel = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        QByteArrayView raw = QByteArrayView(text).sliced(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        if (line.toUtf8() != raw)
            return fail(lineNumber, 1, Tr("the line is not UTF-8 text"));
        if (lineNumber == 1) {
            if (line != QLatin1String(TEXT_FORM_MAGIC))
                return fail(1, 1, Tr("expected the first line '%1'").arg(QLatin1String(TEXT_FORM_MAGIC)));
            continue;
        }
        LineReader in(line, lineNumber, error);
        in.SkipSpaces();
        if (in.AtEnd() || in.Peek() == QLatin1Char('#'))
            continue;   // empty lines and comments
        const qsizetype spaces = in.Pos();
        if (in.Peek() == QLatin1Char('\t'))
            return in.Fail(Tr("indent with spaces, two for each level"));
        if (spaces % INDENT)
            return in.Fail(Tr("indent with spaces, two for each level"), 0);
        const int level = int(spaces / INDENT) + 1;
        if (level > lastLevel + 1)
            return in.Fail(Tr("indented more than one level below the line above"), 0);
        int label = 0;
        const qsizetype labelAt = in.Pos();
        if (in.Take(QLatin1Char('@'))) {
            int64_t n = 0;
            if (!in.Take(QLatin1Char('L')) || !in.Number(1, INT32_MAX, n, Tr("a label number")))
                return in.Fail(Tr("expected a label such as @L1"), labelAt);
            label = int(n);
            if (labels.count(label))
                return in.Fail(Tr("the label @L%1 is on an earlier line too").arg(label), labelAt);
            labels.emplace(label, records.size());
            in.SkipSpaces();
        }
        CodeRecord rec;
        const qsizetype what = in.Pos();
        if (in.Word(QStringLiteral("scene")) || in.Word(QStringLiteral("section"))) {
            const bool scene = line.mid(what).startsWith(QLatin1String("scene"));
            if (scene ? level != 1 : level != 2)
                return in.Fail(scene ? Tr("a scene stands at the left margin") : Tr("a section stands under a scene"),
                               what);
            rec.code = scene ? CODE_SCENE : CODE_SECTION;
            rec.depth = scene ? 0 : 1;
            in.SkipSpaces();
            if (in.Peek() == QLatin1Char('<') && !in.Raw(rec.params))
                return false;
        } else {
            int64_t code = 0;
            if (!in.Number(0, CODE_COUNT - 1, code, Tr("'scene', 'section' or a code number")))
                return false;
            if (level < 3)
                return in.Fail(Tr("a code stands under a section"), what);
            rec.code = uint32_t(code);
            rec.depth = uint32_t(level - 1);
            in.SkipSpaces();
            // The name in brackets is for the reader: the number decides.
            if (in.Take(QLatin1Char('['))) {
                while (!in.AtEnd() && in.Peek() != QLatin1Char(']'))
                    in.Take(in.Peek());
                if (!in.Take(QLatin1Char(']')))
                    return in.Fail(Tr("the code's name has no closing ']'"));
            }
            in.SkipSpaces();
            if (in.Peek() == QLatin1Char('<')) {
                if (!in.Raw(rec.params))
                    return false;
            } else if (!ReadTyped(in, rec.code, rec.params, jumps, records.size(), lineNumber)) {
                return false;
            }
        }
        if (!in.End())
            return false;
        lastLevel = level;
        records.push_back(std::move(rec));
    }
    if (lineNumber == 0)
        return fail(1, 1, Tr("expected the first line '%1'").arg(QLatin1String(TEXT_FORM_MAGIC)));
    if (records.empty() || records.front().code != CODE_SCENE)
        return fail(lineNumber + 1, 1, Tr("a scenario holds at least one scene"));
    for (const PendingJump &j : jumps) {
        const auto to = labels.find(j.label);
        if (to == labels.end())
            return fail(j.line, j.column, Tr("no line carries the label @L%1").arg(j.label));
        QByteArray &p = records[j.record].params;
        const uint32_t target = uint32_t(to->second);
        for (int k = 0; k < 4; ++k)
            p[2 + k] = char((target >> (8 * k)) & 0xFF);
    }
    CScenario made;
    for (const CodeRecord &r : records)
        if (made.AppendRecord(r) < 0)
            return fail(lineNumber, 1, Tr("the scenario is too large"));
    scn = std::move(made);
    tree.BuildTree(scn);
    return true;
}
