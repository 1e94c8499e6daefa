/*
 * Turns a scenario into an indented UTF-8 text, one line per record, and reads such a text back
 * into records and a tree. Writing collects pairs of record and level from the tree or from the
 * stored depths; WriteLines then labels jump targets and passes each code's parameters through
 * PutTyped, falling back to raw hex where the bytes do not fit the kinds. Reading takes lines from
 * a LineSource, parses each with LineReader into one Block, fills in jump targets after the last
 * line and hands the block to the scenario. PutTyped and ReadTyped must agree on the byte layout.
 */
#include "textform.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>

#include "bigarray.h"
#include "codetable.h"
#include "shownwords.h"
#include "gametext.h"
#include "paramkinds.h"
#include "scenario.h"
#include "scenariowriter.h"

namespace {

// Shared by both directions: WriteLines multiplies by it and ReadText divides by it. The reader's
// messages say "two for each level" in words, so they have to change along with it.
constexpr int INDENT = 2;   // spaces per level below the scenes

// ---- writing ----

// The text under way, in UTF-8: most of it is ASCII put as it is. It is
// made in a buffer of its own and handed on in pieces of about a megabyte
// at the ends of lines, so that a large text never lies in memory whole and
// a line can still be taken back while it is written.
class TextOut
{
public:
    // The 4096 bytes above PIECE leave room for the line that crosses the megabyte mark, since a
    // piece is handed on at the end of a line and not in its middle.
    TextOut(ByteSink &sink, int codePage) : m_sink(sink), m_codePage(codePage) { Grow(PIECE + 4096); }
    int CodePage() const { return m_codePage; }
    void Put(char c)
    {
        Room(1);
        *m_p++ = c;
    }
    void Put(const char *s) { Put(s, qsizetype(std::strlen(s))); }
    void Put(const QByteArray &s) { Put(s.constData(), s.size()); }
    void Put(const char *s, qsizetype n)
    {
        Room(n);
        std::memcpy(m_p, s, size_t(n));
        m_p += n;
    }
    void Number(int64_t v)
    {
        // 24 characters hold any int64_t: the longest, -9223372036854775808, takes 20. So to_chars
        // cannot run out of room, and its error code need not be looked at.
        Room(24);
        m_p = std::to_chars(m_p, m_p + 24, v).ptr;
    }
    void Hex(uint8_t b)
    {
        static const char digits[] = "0123456789abcdef";
        Room(2);
        m_p[0] = digits[b >> 4];
        m_p[1] = digits[b & 15];
        m_p += 2;
    }
    // Bytes of the current piece: a place to come back to within a line.
    qsizetype Size() const { return m_p - m_buf.get(); }
    // n must be a Size() taken within the same line: LineDone may hand the piece on and start
    // again at zero, after which an older offset means nothing.
    void Truncate(qsizetype n) { m_p = m_buf.get() + n; }
    // At the end of a line: hands the piece on once it is large enough.
    bool LineDone() { return Size() < PIECE || Flush(); }
    bool Flush()
    {
        // The buffer is emptied whether or not the sink takes the piece. Once the sink has refused
        // one, m_ok stays false, later pieces are dropped and the sink is not called again.
        const qsizetype n = Size();
        m_p = m_buf.get();
        m_ok = m_ok && (n == 0 || m_sink.Put(m_buf.get(), n));
        return m_ok;
    }
    bool Ok() const { return m_ok; }

private:
    static constexpr qsizetype PIECE = qsizetype(1) << 20;
    void Room(qsizetype n)
    {
        if (m_end - m_p < n)
            Grow(n);
    }
    void Grow(qsizetype n)
    {
        // The bytes move to a new buffer, so a position kept across a Put must be an offset from
        // Size(), not a pointer. The size at least doubles, which keeps the copying in proportion
        // to the text.
        const qsizetype used = m_buf ? Size() : 0;
        const qsizetype size = std::max<qsizetype>(2 * (m_end - m_buf.get()), used + n + 4096);
        std::unique_ptr<char[]> bigger(new char[size_t(size)]);
        if (used)
            std::memcpy(bigger.get(), m_buf.get(), size_t(used));
        m_buf = std::move(bigger);
        m_p = m_buf.get() + used;
        m_end = m_buf.get() + size;
    }

    ByteSink &m_sink;
    const int m_codePage;   // of the texts in the records
    std::unique_ptr<char[]> m_buf;
    // The next free byte; m_end is one past the buffer, and what lies between them is what Room
    // may give out.
    char *m_p = nullptr;
    char *m_end = nullptr;
    bool m_ok = true;
};

// Bytes the typed form cannot say: "<0a 00 ff>".
void PutRaw(TextOut &out, QByteArrayView bytes)
{
    // An empty view gives "<>", which LineReader::Raw reads back as no bytes.
    out.Put('<');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out.Put(' ');
        out.Hex(uint8_t(bytes[i]));
    }
    out.Put('>');
}

// One character of a text, escaped where it must be.
void PutTextChar(TextOut &out, char16_t c, QString &wide)
{
    // A line feed must not appear as itself, because the reader splits the text into lines before
    // it looks at quotes. Characters from 0x80 up are gathered in wide: one outside the basic
    // plane arrives as two UTF-16 halves, which give correct UTF-8 only when converted together.
    // The caller has to put wide out before the next ASCII character, or the order would change.
    switch (c) {
    case u'\\': out.Put("\\\\"); return;
    case u'"': out.Put("\\\""); return;
    case u'\n': out.Put("\\n"); return;
    case u'\r': out.Put("\\r"); return;
    case u'\t': out.Put("\\t"); return;
    default:
        if (c < 0x20 || c == 0x7F) {
            out.Put("\\x");
            out.Hex(uint8_t(c));
        } else if (c < 0x80) {
            out.Put(char(c));
        } else {
            wide += QChar(c);
        }
    }
}

// A text in double quotes. Bytes the game's code page cannot read back as
// they are (or control characters) are written as \xHH.
void PutQuoted(TextOut &out, QByteArrayView bytes)
{
    out.Put('"');
    // Printable ASCII without a quote or backslash needs neither the code page nor escapes and is
    // copied in one go.
    bool plain = true;
    for (const char b : bytes) {
        const uint8_t u = uint8_t(b);
        plain = plain && u >= 0x20 && u < 0x7F && b != '"' && b != '\\';
    }
    if (plain) {
        out.Put(bytes.data(), bytes.size());
        out.Put('"');
        return;
    }
    QString text;
    QByteArray back;
    // Decoding alone would not do: two byte sequences may decode to the same character, and
    // encoding it gives back just one of them. Comparing the bytes shows that a reader using the
    // same code page gets exactly these bytes again. One misfit sends the whole text to the
    // byte-wise branch below.
    const bool exact = DecodeCodePageStrict(out.CodePage(), bytes, text) && EncodeCodePage(out.CodePage(), text, back)
                       && back == bytes;
    QString wide;
    const auto flushWide = [&] {
        if (!wide.isEmpty()) {
            out.Put(wide.toUtf8());
            wide.clear();
        }
    };
    if (exact) {
        for (const QChar ch : std::as_const(text)) {
            if (ch.unicode() < 0x80)
                flushWide();
            PutTextChar(out, ch.unicode(), wide);
        }
        flushWide();
    } else {
        // Byte by byte: 41 ff 22 becomes A\xff\" here. wide stays empty, since nothing but
        // printable ASCII reaches PutTextChar.
        for (const char b : bytes) {
            const uint8_t u = uint8_t(b);
            if (u >= 0x20 && u < 0x7F) {
                PutTextChar(out, char16_t(u), wide);
            } else {
                out.Put("\\x");
                out.Hex(u);
            }
        }
    }
    out.Put('"');
}

// Reads parameter bytes in the layout the typed form writes.
class ParamReader
{
public:
    explicit ParamReader(QByteArrayView b) : m_b(b) {}
    bool AtEnd() const { return m_at == m_b.size(); }
    bool U16(uint16_t &v)
    {
        // Numbers are stored low byte first, so 35 00 reads as 53. With too few bytes left the
        // position does not move.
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
        // The two bytes are consumed even when the tag differs, so there is no trying another tag
        // after a false result; PutTyped gives up the typed form instead.
        uint16_t t = 0;
        return U16(t) && t == want;
    }
    bool Text(QByteArrayView &text)
    {
        // The view leaves out the closing zero, while the position moves past it. It points into
        // the parameter bytes and is good no longer than they are. A text without a zero is
        // refused.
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

// The name of a fixed list's entry, in UTF-8, made once.
const QByteArray &ChoiceName(const char16_t *word)
{
    thread_local std::unordered_map<const char16_t *, QByteArray> names;   // journals are written on other threads
    auto it = names.find(word);
    if (it == names.end())
        it = names.emplace(word, QString::fromUtf16(word).toUtf8()).first;
    // The reference outlives later additions, because an unordered_map does not move its elements
    // when it grows.
    return it->second;
}

// The fixed list of a kind, looked up once per kind.
const ChoiceList &FixedChoices(int kind)
{
    // Filled for the kinds 0 to KIND_TROOP on the first call. A kind outside that range gets the
    // shared default list rather than an index past the vector.
    static const std::vector<ChoiceList> lists = [] {
        std::vector<ChoiceList> all(KIND_TROOP + 1);
        for (int k = 0; k <= KIND_TROOP; ++k)
            all[size_t(k)] = ChoiceTexts(uint32_t(k));
        return all;
    }();
    static const ChoiceList none;
    return kind >= 0 && kind <= KIND_TROOP ? lists[size_t(kind)] : none;
}

// The typed parameters of a record, with the names of chosen entries; false
// where the bytes are not in the layout the kinds give (written raw then).
bool PutTyped(TextOut &out, std::vector<const char16_t *> &names, uint32_t code, QByteArrayView params,
              const std::vector<int> &label)
{
    // Output goes out while the bytes are still being checked, so a false result can leave half a
    // parameter list in out and entries in names. The caller has to take both back, as WriteLines
    // does.
    ParamReader in(params);
    if (code == CODE_VAR_CHECK) {
        // Two lists follow one another, each with tag 53, a count and that many 16-bit numbers.
        // The bytes 35 00 02 00 03 00 07 00 35 00 00 00 are written " {3 7} {}".
        for (int list = 0; list < 2; ++list) {
            uint16_t n = 0;
            if (!in.Tag(53) || !in.U16(n))
                return false;
            out.Put(" {");
            for (uint16_t k = 0; k < n; ++k) {
                uint16_t v = 0;
                if (!in.U16(v))
                    return false;
                if (k)
                    out.Put(' ');
                out.Number(v);
            }
            out.Put('}');
        }
        return in.AtEnd();
    }
    const int count = CodeParamCount(code);
    const int32_t *kinds = CodeParamKinds(code);
    for (int p = 0; p < count; ++p) {
        const int kind = kinds[p];
        out.Put(' ');
        int32_t v[4] = {};
        switch (kind) {
        case KIND_INT32:
            if (!in.Tag(4) || !in.S32(v[0]))
                return false;
            // The stored number is the index of a record. A target outside the scenario, or one
            // that is not among the lines written, has no label; the jump then goes out raw and
            // keeps its index.
            if (code == CODE_JUMP) {
                // A jump names its target's line by its label.
                if (v[0] < 0 || size_t(v[0]) >= label.size() || label[size_t(v[0])] == 0)
                    return false;
                out.Put("@L");
                out.Number(label[size_t(v[0])]);
            } else {
                out.Number(v[0]);
            }
            break;
        case KIND_VAR_INT32:
            if (!in.Tag(4) || !in.S32(v[0]))
                return false;
            // The bytes are the same as for KIND_INT32; the kind comes from the code's table, and
            // the letter carries it into the text, where the reader insists on it.
            out.Put('v');
            out.Number(v[0]);
            break;
        case KIND_POINT:
        case KIND_RECT: {
            // Each coordinate carries its own tag 4, so a point takes twelve bytes: 04 00 03 00 00
            // 00 04 00 04 00 00 00 is written (3,4).
            const int n = kind == KIND_POINT ? 2 : 4;
            out.Put('(');
            for (int k = 0; k < n; ++k) {
                if (!in.Tag(4) || !in.S32(v[k]))
                    return false;
                if (k)
                    out.Put(',');
                out.Number(v[k]);
            }
            out.Put(')');
            break;
        }
        case KIND_STRING: {
            QByteArrayView text;
            if (!in.Tag(5) || !in.Text(text))
                return false;
            PutQuoted(out, text);
            break;
        }
        default: {
            // The number alone stands among the parameters. The entry's name is set aside for the
            // comment at the end of the line, and a number beyond the list is written without one.
            uint16_t u = 0;
            if (!in.Tag(KindTag(kind)) || !in.U16(u))
                return false;
            out.Number(u);
            const ChoiceList &list = FixedChoices(kind);
            if (u < list.count)
                names.push_back(list.texts[u]);
            break;
        }
        }
    }
    // Bytes left over after the last parameter count as a misfit too: the typed form has no place
    // for them and they would be lost.
    return in.AtEnd();
}

// " [name]" after a code's number, without the number the tree shows, in
// UTF-8, made once.
const QByteArray &NameOf(uint32_t code)
{
    // The part up to the first colon is cut off, so "12:Name" becomes " [Name]". The code indexes
    // the vector directly and must be below CODE_COUNT.
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> all;
        for (int c = 0; c < CODE_COUNT; ++c) {
            const QString name = CodeNameString(c, Wording::Source);
            const qsizetype colon = name.indexOf(QLatin1Char(':'));
            all.push_back(" [" + (colon >= 0 ? name.mid(colon + 1) : name).toUtf8() + "]");
        }
        return all;
    }();
    return names[code];
}

} // namespace

QString TextFormError::ToString() const
{
    // The message is put in last, so that a "%1" inside it is not taken for a place still to be
    // filled.
    return QCoreApplication::translate("Core", "%1행 %2열: %3").arg(line).arg(column).arg(message);
}

namespace {

// A shown record and its level in the tree (scenes 1).
struct Line {
    // Must lie within the scenario's count: WriteLines indexes its tables with it unchecked.
    int record;
    // Level 1 starts at the left margin; each further level adds INDENT spaces.
    int level;
};

bool WriteLines(const std::vector<Line> &lines, Scenario &scn, ByteSink &sink, int codePage);

// The text in one array, made about as large as it will be at once (a text
// is about one and a half times its file's bytes): regrowing an array of
// many megabytes costs more than writing it.
QByteArray InOneArray(const Scenario &scn, const std::function<bool(ByteSink &)> &write)
{
    QByteArray text;
    text.reserve(scn.Image().size() / 2 * 3 + 4096);
    ArraySink sink(text);
    write(sink);
    return text;
}

} // namespace

// codePage says how the texts inside the records are encoded; the result is UTF-8 whatever it is.
QByteArray ToText(const ScenarioTree &tree, Scenario &scn, int codePage)
{
    return InOneArray(scn, [&](ByteSink &sink) { return WriteText(tree, scn, sink, codePage); });
}

QByteArray ToTextAsRead(Scenario &scn, int codePage)
{
    return InOneArray(scn, [&](ByteSink &sink) { return WriteTextAsRead(scn, sink, codePage); });
}

bool WriteText(const ScenarioTree &tree, Scenario &scn, ByteSink &sink, int codePage)
{
    const int count = scn.GetCount();
    // The shown records in tree order, with their levels.
    std::vector<Line> lines;
    lines.reserve(size_t(count));
    if (tree.IsValid(tree.Root())) {
        // Pre-order with each item's level, without asking the tree for it.
        std::vector<std::pair<TreeItem, int>> stack{{tree.Root(), 0}};
        // The root has level 0 and gives no line. An item whose record index is out of range gives
        // none either, but its children are still visited, at their own levels.
        while (!stack.empty()) {
            const auto [item, level] = stack.back();
            stack.pop_back();
            const int r = tree.GetRecordIndex(item);
            if (level > 0 && r >= 0 && r < count)
                lines.push_back({r, level});
            const std::span<const TreeItem> kids = tree.Children(item);
            // Pushed last to first, so that the first child is popped next. With A holding B, and
            // C after A, the lines come out as A 1, B 2, C 1.
            for (auto k = kids.rbegin(); k != kids.rend(); ++k)
                stack.emplace_back(*k, level + 1);
        }
    }
    return WriteLines(lines, scn, sink, codePage);
}

bool WriteTextAsRead(Scenario &scn, ByteSink &sink, int codePage)
{
    // Every record in file order, at the level the tree built from the file
    // gives it: one below the record before at most, else its own depth's.
    const int count = scn.GetCount();
    std::vector<Line> lines(size_t(count), Line{0, 0});
    // Depths 0, 1, 2, 5, 2 give the levels 1, 2, 3, 4, 3: the 5 would be level 6 but may go just
    // one below the line before. This also keeps to the reader's rule that a line is at most one
    // level deeper than the previous one. The 64-bit sum keeps a very large depth from wrapping.
    int64_t level = 1;
    for (int i = 0; i < count; ++i) {
        const int64_t own = int64_t(scn.DepthAt(i)) + 1;
        level = own > level ? level + 1 : own;
        lines[size_t(i)] = {i, int(level)};
    }
    return WriteLines(lines, scn, sink, codePage);
}

namespace {

bool WriteLines(const std::vector<Line> &lines, Scenario &scn, ByteSink &sink, int codePage)
{
    const int count = scn.GetCount();
    // The codes jumped to, labelled in tree order.
    std::vector<char> shown(size_t(count), 0);
    for (const Line &l : lines)
        shown[size_t(l.record)] = 1;
    std::vector<int> label(size_t(count), 0);
    // Targets are marked -1 first and numbered in a second pass, because a jump may stand before
    // or after its target and the numbers are to follow the order of the lines. If record 7 is
    // jumped to first and record 3 later, but 3 stands higher in the tree, 3 gets @L1 and 7 gets
    // @L2.
    for (const Line &l : lines) {
        int32_t to = -1;
        if (scn.CodeAt(l.record) == CODE_JUMP && scn.GetJumpTarget(l.record, to) && to >= 0 && to < count &&
            shown[size_t(to)])
            label[size_t(to)] = -1;
    }
    int next = 1;
    for (const Line &l : lines)
        if (label[size_t(l.record)])
            label[size_t(l.record)] = next++;

    TextOut out(sink, codePage);
    out.Put(TEXT_FORM_MAGIC);
    out.Put('\n');
    static const QByteArray spaces(256, ' ');
    std::vector<const char16_t *> names;
    for (const Line &l : lines) {
        // Deep indents go out in pieces of 256 spaces: level 130 needs 258, written as 256 and 2.
        for (int left = INDENT * (l.level - 1); left > 0; left -= 256)
            out.Put(spaces.constData(), std::min(left, 256));
        const int r = l.record;
        if (label[size_t(r)]) {
            out.Put("@L");
            out.Number(label[size_t(r)]);
            out.Put(' ');
        }
        const uint32_t code = scn.CodeAt(r);
        const QByteArrayView params = scn.ParamsAt(r);
        // Scenes and sections are written by word instead of number and are not run through
        // PutTyped; bytes they carry are kept as raw hex.
        if (code == CODE_SCENE || code == CODE_SECTION) {
            out.Put(code == CODE_SCENE ? "scene" : "section");
            if (!params.isEmpty()) {
                out.Put(' ');
                PutRaw(out, params);
            }
            out.Put('\n');
            if (!out.LineDone())
                return false;
            continue;
        }
        out.Number(code);
        out.Put(NameOf(code));
        // An offset and not a pointer, because the buffer may move while PutTyped writes. It stays
        // good through the line, as pieces are handed on at line ends alone.
        const qsizetype before = out.Size();
        names.clear();
        if (!PutTyped(out, names, code, params, label)) {
            out.Truncate(before);
            names.clear();
            out.Put(' ');
            PutRaw(out, params);
        }
        // The names follow a '#', where LineReader::End stops looking, so changing them in the
        // text changes nothing in the scenario.
        for (size_t k = 0; k < names.size(); ++k) {
            out.Put(k == 0 ? "  # " : ", ");
            out.Put(ChoiceName(names[k]));
        }
        out.Put('\n');
        if (!out.LineDone())
            return false;
    }
    // Hands on the last, partly filled piece; the result is also false if an earlier piece was
    // refused.
    return out.Flush();
}

} // namespace

// ---- reading ----

namespace {

// UTF-8 bytes to text; false for bytes that are not UTF-8.
bool FromUtf8(QByteArrayView bytes, QString &text)
{
    thread_local std::optional<QStringDecoder> decoder;
    // The decoder is kept per thread to save making one for every run of characters, but one that
    // has failed keeps its error and is replaced. Stateless makes a sequence cut off at the end an
    // error instead of something carried into the next call.
    if (!decoder || decoder->hasError())
        decoder.emplace(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The assignment is what runs the conversion, so the error can be asked for only after it.
    text = decoder->decode(bytes);
    return !decoder->hasError();
}

// The records' bytes as the reader makes them, one after another in one
// block taken as a file's bytes are (in large pages where the system has
// them); the scenario then keeps the block as it keeps a file it read.
class Block
{
public:
    explicit Block(qsizetype expected) { Grow(std::max<qsizetype>(expected, 4096)); }
    ~Block() { bigarray::Free(m_p, size_t(m_capacity)); }
    Block(const Block &) = delete;
    Block &operator=(const Block &) = delete;

    void append(char c)
    {
        Room(1);
        m_p[m_size++] = c;
    }
    void append(const char *s, qsizetype n)
    {
        Room(n);
        std::memcpy(m_p + m_size, s, size_t(n));
        m_size += n;
    }
    Block &operator+=(const QByteArray &bytes)
    {
        append(bytes.constData(), bytes.size());
        return *this;
    }
    qsizetype size() const { return m_size; }
    // Unchecked; ReadText uses it to fill in codes and jump targets in bytes already appended. It
    // works by offset, since growing moves the block.
    char &operator[](qsizetype i) { return m_p[i]; }
    // Hands the block over: the owner, and its bytes as an array that does
    // not copy them.
    std::shared_ptr<const char> Release(QByteArray &bytes)
    {
        // The array merely points at the block, so it is good only while the returned owner lives;
        // the two have to be handed on together.
        bytes = QByteArray::fromRawData(m_p, m_size);
        std::shared_ptr<const char> owner(m_p, [capacity = m_capacity](const char *p) {
            bigarray::Free(const_cast<char *>(p), size_t(capacity));
        });
        // Ownership is now with the shared pointer, so the fields are cleared to keep the
        // destructor from freeing the same memory again. The deleter has taken its own copy of the
        // capacity before this.
        m_p = nullptr;
        m_capacity = m_size = 0;
        return owner;
    }

private:
    void Room(qsizetype n)
    {
        if (m_capacity - m_size < n)
            Grow(std::max(2 * m_capacity, m_size + n));
    }
    void Grow(qsizetype capacity)
    {
        // The new block is obtained before the old one is given up, so a failed allocation leaves
        // the bytes as they were. Free is told the size, so m_capacity must stay exactly what was
        // allocated.
        char *bigger = static_cast<char *>(bigarray::Allocate(size_t(capacity)));
        if (!bigger)
            throw std::bad_alloc();
        if (m_size)
            std::memcpy(bigger, m_p, size_t(m_size));
        bigarray::Free(m_p, size_t(m_capacity));
        m_p = bigger;
        m_capacity = capacity;
    }

    char *m_p = nullptr;
    qsizetype m_capacity = 0;
    qsizetype m_size = 0;
};

// One line, read from left to right in its UTF-8 bytes; columns count
// characters.
class LineReader
{
public:
    LineReader(QByteArrayView line, int lineNumber, int codePage, TextFormError &error)
        : m_s(line), m_line(lineNumber), m_codePage(codePage), m_error(error)
    {
    }

    qsizetype Pos() const { return m_at; }
    bool AtEnd() const { return m_at >= m_s.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_s[m_at]; }
    void SkipSpaces()
    {
        while (!AtEnd() && m_s[m_at] == ' ')
            ++m_at;
    }
    bool Take(char c)
    {
        // Peek gives a zero both for a zero byte and at the end of the line; the second test tells
        // them apart.
        if (Peek() != c || AtEnd())
            return false;
        ++m_at;
        return true;
    }
    void Skip() { ++m_at; }
    // The column of a byte of the line, counting characters from 1.
    int Column(qsizetype at) const
    {
        // In a line that begins with a quote, a three-byte character and another quote, the second
        // quote is at byte 4 but in column 3. A position past the end counts as just after the
        // last character.
        const qsizetype upTo = std::min(at, m_s.size());
        int column = 1;
        for (qsizetype i = 0; i < upTo; ++i)
            column += (uint8_t(m_s[i]) & 0xC0) != 0x80;   // a character starts at each lead byte
        return column;
    }
    bool Fail(const QString &message, qsizetype at = -1)
    {
        // Returns false so that callers can write "return Fail(...)". A later call overwrites an
        // earlier one, which ReadText uses to give a broken label one message for all cases.
        m_error.line = m_line;
        m_error.column = Column(at < 0 ? m_at : at);
        m_error.message = message;
        return false;
    }
    bool Word(const char *w)
    {
        const qsizetype n = qsizetype(std::strlen(w));
        // The word must be followed by a space or the end, so "scenery" is not taken for "scene".
        // Nothing is consumed on a mismatch, and another word can be tried at the same place.
        if (m_s.sliced(m_at).startsWith(QByteArrayView(w, n)) && (m_at + n == m_s.size() || m_s[m_at + n] == ' ')) {
            m_at += n;
            return true;
        }
        return false;
    }
    // A decimal number in [lo, hi].
    bool Number(int64_t lo, int64_t hi, int64_t &v, const std::function<QString()> &what)
    {
        const qsizetype start = m_at;
        const bool negative = Take('-');
        const qsizetype digits = m_at;
        int64_t n = 0;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            n = n * 10 + (Peek() - '0');
            // Stopping just above 2^40 keeps n * 10 far from overflowing, however many digits
            // follow, and still lies beyond the ranges of labels, 16-bit and 32-bit numbers. Those
            // limits are checked below, once the sign is known: 70000 for a 16-bit number gets
            // here and is refused there.
            if (n > (int64_t(1) << 40))
                return Fail(QCoreApplication::translate("Core", "%1: the number is out of range").arg(what()), start);
            ++m_at;
        }
        if (m_at == digits)
            return Fail(QCoreApplication::translate("Core", "expected %1").arg(what()), start);
        v = negative ? -n : n;
        if (v < lo || v > hi)
            return Fail(QCoreApplication::translate("Core", "%1: %2 is outside %3 to %4").arg(what()).arg(v).arg(lo).arg(hi), start);
        return true;
    }
    // "<hh hh ...>".
    bool Raw(Block &bytes)
    {
        if (!Take('<'))
            return Fail(QCoreApplication::translate("Core", "expected '<'"));
        // Spaces between pairs are optional, so "<0a 00 ff>" and "<0a00ff>" give the same three
        // bytes, but the two digits of a pair must stand together.
        while (true) {
            SkipSpaces();
            if (Take('>'))
                return true;
            int hi = 0, lo = 0;
            if (!HexDigit(hi) || !HexDigit(lo))
                return Fail(QCoreApplication::translate("Core", "expected two hexadecimal digits or '>'"));
            bytes.append(char(hi << 4 | lo));
        }
    }
    // A text in double quotes, in the game's code page.
    bool Quoted(Block &bytes)
    {
        const qsizetype opening = m_at;
        if (!Take('"'))
            return Fail(QCoreApplication::translate("Core", "expected a text in double quotes"));
        qsizetype runStart = m_at;
        // Characters written as themselves, from runStart to here.
        const auto flush = [&](qsizetype end) {
            // Runs of characters go through the code page, while escapes are appended as bytes
            // without it; that is how \xHH can carry bytes the code page has no character for. The
            // whole run is tried first, and single characters are tried only to find which one to
            // report.
            if (end == runStart)
                return true;
            const QByteArrayView run = m_s.sliced(runStart, end - runStart);
            bool ascii = true;
            for (const char b : run)
                ascii = ascii && uint8_t(b) < 0x80;
            if (ascii) {
                bytes.append(run.data(), run.size());
                return true;
            }
            QString text;
            QByteArray encoded;
            if (FromUtf8(run, text) && EncodeCodePage(m_codePage, text, encoded)) {
                bytes += encoded;
                return true;
            }
            // Which character: the first one that does not go alone.
            for (qsizetype i = runStart; i < end;) {
                qsizetype j = i + 1;
                while (j < end && (uint8_t(m_s[j]) & 0xC0) == 0x80)
                    ++j;
                QString one;
                QByteArray probe;
                if (!FromUtf8(m_s.sliced(i, j - i), one))
                    return Fail(QCoreApplication::translate("Core", "the line is not UTF-8 text"), i);
                if (!EncodeCodePage(m_codePage, one, probe))
                    return Fail(QCoreApplication::translate("Core", "the character %1 is not in the game's code page").arg(one), i);
                i = j;
            }
            return Fail(QCoreApplication::translate("Core", "the text is not in the game's code page"), runStart);
        };
        while (true) {
            if (AtEnd())
                return Fail(QCoreApplication::translate("Core", "the text has no closing double quote"), opening);
            // Looking at single bytes is enough to find quotes and backslashes: the bytes of a
            // longer UTF-8 character are all 0x80 or above and cannot be mistaken for them.
            const char c = m_s[m_at];
            if (c == '"') {
                if (!flush(m_at))
                    return false;
                ++m_at;
                return true;
            }
            if (c != '\\') {
                ++m_at;
                continue;
            }
            if (!flush(m_at))
                return false;
            const qsizetype at = m_at;
            m_at += 1;
            // If the line ends right after the backslash, Peek gives zero and the default case
            // reports it at the backslash.
            const char e = Peek();
            m_at += 1;
            switch (e) {
            case '\\': bytes.append('\\'); break;
            case '"': bytes.append('"'); break;
            case 'n': bytes.append('\n'); break;
            case 'r': bytes.append('\r'); break;
            case 't': bytes.append('\t'); break;
            case 'x': {
                int hi = 0, lo = 0;
                if (!HexDigit(hi) || !HexDigit(lo))
                    return Fail(QCoreApplication::translate("Core", "expected two hexadecimal digits after \\x"), at);
                if (hi == 0 && lo == 0)
                    return Fail(QCoreApplication::translate("Core", "a text cannot hold \\x00: it ends the text in the file"), at);
                bytes.append(char(hi << 4 | lo));
                break;
            }
            default:
                return Fail(QCoreApplication::translate("Core", "unknown escape: use \\\\, \\\", \\n, \\r, \\t or \\xHH"), at);
            }
            // The next run starts after the escape, so its characters are not put in a second
            // time.
            runStart = m_at;
        }
    }
    // The rest of the line: nothing, or a comment.
    bool End()
    {
        SkipSpaces();
        if (AtEnd() || Peek() == '#')
            return true;
        return Fail(QCoreApplication::translate("Core", "unexpected text at the end of the line"));
    }

private:
    bool HexDigit(int &v)
    {
        if (AtEnd())
            return false;
        // Digits are accepted in either case, though the writer uses small letters. The position
        // moves only when a digit was found.
        const char u = Peek();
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

    QByteArrayView m_s;
    qsizetype m_at = 0;
    int m_line;
    int m_codePage;
    TextFormError &m_error;
};

void PutU16(Block &b, uint32_t v)
{
    // Low byte first, as ParamReader::U16 expects: 258 is stored as 02 01.
    const char bytes[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    b.append(bytes, 2);
}

void PutS32(Block &b, int64_t v)
{
    // The value must already fit in 32 bits; callers check the range through Number. -2 is stored
    // as fe ff ff ff.
    const uint32_t u = uint32_t(int32_t(v));
    const char bytes[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
    b.append(bytes, 4);
}

struct PendingJump {
    // An offset, since the block may still move. The target number is written two bytes further
    // on, behind its tag, which takes the jump's number to be its first parameter.
    qsizetype params;   // where the jump's parameters start in the block
    int label;
    // Line and column of the label are kept because a missing target comes to light only after the
    // last line has been read.
    int line;
    int column;
};

// The typed parameters of a code, after its number and name.
bool ReadTyped(LineReader &in, uint32_t code, Block &params, std::vector<PendingJump> &jumps, qsizetype start,
               int lineNumber)
{
    int64_t v = 0;
    if (code == CODE_VAR_CHECK) {
        // The numbers are collected first, because the count is stored ahead of them.
        for (int list = 0; list < 2; ++list) {
            in.SkipSpaces();
            if (!in.Take('{'))
                return in.Fail(QCoreApplication::translate("Core", "expected a list of variables in braces, such as {3 7}"));
            std::vector<uint16_t> vars;
            while (true) {
                in.SkipSpaces();
                if (in.Take('}'))
                    break;
                if (!in.Number(0, 0xFFFF, v, [] { return QCoreApplication::translate("Core", "a variable number"); }))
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
        // What the parameter is called in messages, made only for one.
        const auto what = [code, p, kind] {
            return QCoreApplication::translate("Core", "parameter %1 (%2)").arg(p + 1).arg(GetParamLabel(uint32_t(kind), int(code), p));
        };
        in.SkipSpaces();
        // Tested before the switch so that a missing parameter is reported by its name and number,
        // whatever its kind; a '#' here already begins the comment.
        if (in.AtEnd() || in.Peek() == '#')
            return in.Fail(QCoreApplication::translate("Core", "expected %1").arg(what()));
        switch (kind) {
        case KIND_INT32:
            // Bytes may go in before the parameter is known to be right: an error ends the whole
            // reading, and the block is discarded with it.
            PutU16(params, 4);
            if (code == CODE_JUMP) {
                const qsizetype at = in.Pos();
                if (!in.Take('@') || !in.Take('L'))
                    return in.Fail(QCoreApplication::translate("Core", "expected the label of the line jumped to, such as @L1"));
                if (!in.Number(1, INT32_MAX, v, [] { return QCoreApplication::translate("Core", "a label number"); }))
                    return false;
                jumps.push_back({start, int(v), lineNumber, in.Column(at)});
                // A zero holds the place, as the label may stand on a line not read yet; ReadText
                // writes the record index over it at the end.
                PutS32(params, 0);
            } else {
                if (!in.Number(INT32_MIN, INT32_MAX, v, what))
                    return false;
                PutS32(params, v);
            }
            break;
        case KIND_VAR_INT32:
            if (!in.Take('v'))
                return in.Fail(QCoreApplication::translate("Core", "expected %1: a variable such as v12").arg(what()));
            if (!in.Number(INT32_MIN, INT32_MAX, v, what))
                return false;
            PutU16(params, 4);
            PutS32(params, v);
            break;
        case KIND_POINT:
        case KIND_RECT: {
            const int n = kind == KIND_POINT ? 2 : 4;
            if (!in.Take('('))
                return in.Fail(kind == KIND_POINT ? QCoreApplication::translate("Core", "expected %1: a point such as (3,4)").arg(what())
                                                  : QCoreApplication::translate("Core", "expected %1: an area such as (1,2,3,4)").arg(what()));
            // No spaces are skipped inside the brackets: "(3,4)" is read, "(3, 4)" is refused.
            for (int k = 0; k < n; ++k) {
                if (k && !in.Take(','))
                    return in.Fail(QCoreApplication::translate("Core", "expected ','"));
                if (!in.Number(INT32_MIN, INT32_MAX, v, what))
                    return false;
                PutU16(params, 4);
                PutS32(params, v);
            }
            if (!in.Take(')'))
                return in.Fail(QCoreApplication::translate("Core", "expected ')'"));
            break;
        }
        case KIND_STRING: {
            PutU16(params, 5);
            if (!in.Quoted(params))
                return false;
            // Quoted adds the characters alone; the zero that ParamReader::Text searches for is
            // added here.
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

bool LooksLikeTextForm(QByteArrayView head)
{
    // Looks at the beginning of the bytes only; ReadText compares the complete first line later
    // and may still refuse the text.
    return head.startsWith(TEXT_FORM_SIGNATURE);
}

namespace {

// Where the reader takes its lines from, each without its '\n'; a line is
// valid until the next is taken.
class LineSource
{
public:
    virtual ~LineSource() = default;
    // False at the end.
    virtual bool Next(QByteArrayView &line) = 0;
    // About how many bytes there are, to make room for the records once.
    virtual qsizetype SizeHint() const = 0;
    // Why reading stopped early; null when it did not.
    virtual QString Failure() const { return {}; }
};

class ArrayLines : public LineSource
{
public:
    explicit ArrayLines(QByteArrayView all) : m_all(all) {}
    bool Next(QByteArrayView &line) override
    {
        if (m_at >= m_all.size())
            return false;
        const void *nl = std::memchr(m_all.data() + m_at, '\n', size_t(m_all.size() - m_at));
        const qsizetype end = nl ? static_cast<const char *>(nl) - m_all.data() : m_all.size();
        line = m_all.sliced(m_at, end - m_at);
        // Can end up one past the size when the last line has no line feed, hence the >= above.
        // "a\nb" and "a\nb\n" both give two lines, with no empty third one.
        m_at = end + 1;
        return true;
    }
    qsizetype SizeHint() const override { return m_all.size(); }

private:
    QByteArrayView m_all;
    qsizetype m_at = 0;
};

// A device read a megabyte at a time: a text of any size costs no more
// memory than its longest line.
class DeviceLines : public LineSource
{
public:
    explicit DeviceLines(QIODevice &device) : m_device(device) {}
    bool Next(QByteArrayView &line) override
    {
        while (true) {
            // The bytes from m_begin to m_end are read but not yet handed out. The line returned
            // points into this buffer, which the next call may shift or reallocate.
            const char *from = m_buf.constData() + m_begin;
            if (const void *nl = std::memchr(from, '\n', size_t(m_end - m_begin))) {
                const qsizetype n = static_cast<const char *>(nl) - from;
                line = QByteArrayView(from, n);
                m_begin += n + 1;
                return true;
            }
            // What remains without a line feed is the last line; the next call finds nothing left
            // and returns false.
            if (m_atEnd) {
                if (m_begin == m_end)
                    return false;
                line = QByteArrayView(from, m_end - m_begin);
                m_begin = m_end;
                return true;
            }
            // Keep the start of the line and read more after it.
            if (m_begin > 0) {
                std::memmove(m_buf.data(), m_buf.constData() + m_begin, size_t(m_end - m_begin));
                m_end -= m_begin;
                m_begin = 0;
            }
            // After the shift the buffer is full only if a single line fills it, so it doubles
            // then: a line of 3 MB takes it from 1 to 2 to 4 MB.
            if (m_end == m_buf.size())
                m_buf.resize(std::max<qsizetype>(PIECE, 2 * m_buf.size()));
            const qint64 got = m_device.read(m_buf.data() + m_end, m_buf.size() - m_end);
            if (got < 0) {
                // Kept for ReadText, which asks for it once the lines have run out, so that a
                // failed read is not mistaken for the end of the text.
                m_failure = m_device.errorString();
                m_atEnd = true;
            } else if (got == 0) {
                // Reading nothing need not mean the end: unless the device reports that it is at
                // its end, this waits without a time limit until more arrives or the wait fails.
                m_atEnd = m_device.atEnd() || !m_device.waitForReadyRead(-1);
            }
            m_end += qMax<qint64>(got, 0);
        }
    }
    // A sequential device does not know its size, so a megabyte is assumed; the block grows if
    // that is too little.
    qsizetype SizeHint() const override { return m_device.isSequential() ? PIECE : qsizetype(m_device.size()); }
    QString Failure() const override { return m_failure; }

private:
    static constexpr qsizetype PIECE = qsizetype(1) << 20;
    QIODevice &m_device;
    QByteArray m_buf;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    QString m_failure;
};

bool ReadText(LineSource &lines, Scenario &scn, ScenarioTree &tree, TextFormError &error, int codePage,
              std::vector<int> *lineOfRecord = nullptr);

} // namespace

bool FromText(const QByteArray &text, Scenario &scn, ScenarioTree &tree, TextFormError &error, int codePage)
{
    ArrayLines lines(text);
    return ReadText(lines, scn, tree, error, codePage);
}

bool FromText(QIODevice &device, Scenario &scn, ScenarioTree &tree, TextFormError &error, int codePage,
              std::vector<int> *lineOfRecord)
{
    // On success lineOfRecord holds one entry per record, in record order: the line, counted from
    // 1, on which it stands. Comments and empty lines make these differ from the record indices.
    DeviceLines lines(device);
    return ReadText(lines, scn, tree, error, codePage, lineOfRecord);
}

namespace {

bool ReadText(LineSource &source, Scenario &scn, ScenarioTree &tree, TextFormError &error, int codePage,
              std::vector<int> *lineOfRecord)
{
    if (lineOfRecord)
        lineOfRecord->clear();
    // Both are emptied before the first line is read, so an error in the text leaves an empty
    // scenario with a tree that matches it, not the previous contents.
    scn = Scenario();
    tree.BuildTree(scn);
    error = {};
    const auto fail = [&](int line, int column, const QString &message) {
        error.line = line;
        error.column = column;
        error.message = message;
        return false;
    };
    // The records' bytes go into one block, each after its code, as in a
    // file; the scenario then points into it instead of keeping the bytes of
    // every record apart.
    Block block(source.SizeHint() + 4096);
    std::vector<Scenario::RecordInBlock, BigArrayAllocator<Scenario::RecordInBlock>> records;
    std::vector<PendingJump> jumps;
    std::unordered_map<int, size_t> labels;   // label -> record
    int lineNumber = 0;
    // Starting from 0 forces the first record to the left margin. Empty lines and comments leave
    // it alone, so they may be indented in any way.
    int lastLevel = 0;
    QByteArrayView line;
    while (source.Next(line)) {
        ++lineNumber;
        // Files with CR LF line ends are read like those with LF, the first line included.
        if (line.endsWith('\r'))
            line.chop(1);
        if (lineNumber == 1) {
            if (line != QByteArrayView(TEXT_FORM_MAGIC))
                return fail(1, 1, QCoreApplication::translate("Core", "expected the first line '%1'").arg(QLatin1String(TEXT_FORM_MAGIC)));
            continue;
        }
        LineReader in(line, lineNumber, codePage, error);
        in.SkipSpaces();
        if (in.AtEnd() || in.Peek() == '#')
            continue;   // empty lines and comments
        const qsizetype spaces = in.Pos();
        if (in.Peek() == '\t')
            return in.Fail(QCoreApplication::translate("Core", "indent with spaces, two for each level"));
        if (spaces % INDENT)
            return in.Fail(QCoreApplication::translate("Core", "indent with spaces, two for each level"), 0);
        // Four spaces give level 3, which is depth 2 in the record: a code directly under a
        // section.
        const int level = int(spaces / INDENT) + 1;
        // Going deeper is limited to one level per line, as a record needs a parent; going back up
        // may skip any number of levels.
        if (level > lastLevel + 1)
            return in.Fail(QCoreApplication::translate("Core", "indented more than one level below the line above"), 0);
        const qsizetype labelAt = in.Pos();
        if (in.Take('@')) {
            int64_t n = 0;
            if (!in.Take('L') || !in.Number(1, INT32_MAX, n, [] { return QCoreApplication::translate("Core", "a label number"); }))
                return in.Fail(QCoreApplication::translate("Core", "expected a label such as @L1"), labelAt);
            if (labels.count(int(n)))
                return in.Fail(QCoreApplication::translate("Core", "the label @L%1 is on an earlier line too").arg(n), labelAt);
            // records.size() is the index this line's record is about to get, since each line that
            // comes this far adds exactly one.
            labels.emplace(int(n), records.size());
            in.SkipSpaces();
        }
        Scenario::RecordInBlock rec{};
        PutU16(block, 0);   // the code, once it is known
        const qsizetype start = block.size();
        const qsizetype what = in.Pos();
        // The order matters little to the matching, as Word leaves the position alone when it
        // fails, but scene is kept because the rules below differ for the two words.
        const bool scene = in.Word("scene");
        if (scene || in.Word("section")) {
            if (scene ? level != 1 : level != 2)
                return in.Fail(scene ? QCoreApplication::translate("Core", "a scene stands at the left margin") : QCoreApplication::translate("Core", "a section stands under a scene"),
                               what);
            rec.code = scene ? CODE_SCENE : CODE_SECTION;
            rec.depth = scene ? 0 : 1;
            in.SkipSpaces();
            if (in.Peek() == '<' && !in.Raw(block))
                return false;
        } else {
            int64_t code = 0;
            // The upper limit keeps the code within the table of names and the lists of kinds that
            // are indexed by it.
            if (!in.Number(0, CODE_COUNT - 1, code, [] { return QCoreApplication::translate("Core", "'scene', 'section' or a code number"); }))
                return false;
            if (level < 3)
                return in.Fail(QCoreApplication::translate("Core", "a code stands under a section"), what);
            rec.code = uint32_t(code);
            rec.depth = uint32_t(level - 1);
            in.SkipSpaces();
            // The name in brackets is for the reader: the number decides.
            if (in.Take('[')) {
                // The name is skipped without being compared, so a text with outdated or
                // translated names still reads the same.
                while (!in.AtEnd() && in.Peek() != ']')
                    in.Skip();
                if (!in.Take(']'))
                    return in.Fail(QCoreApplication::translate("Core", "the code's name has no closing ']'"));
            }
            in.SkipSpaces();
            // Raw bytes are taken as they stand, without a look at the code's kinds; this is how
            // records that PutTyped could not express come back unchanged. A jump written this way
            // keeps its stored record index and takes no part in the labels.
            if (in.Peek() == '<') {
                if (!in.Raw(block))
                    return false;
            } else {
                if (!ReadTyped(in, rec.code, block, jumps, start, lineNumber))
                    return false;
            }
        }
        if (!in.End())
            return false;
        lastLevel = level;
        // Offsets and sizes are stored in 32 bits and jump targets as signed 32-bit indices, so
        // the limits are tested before the casts below could cut anything off.
        if (block.size() > qsizetype(UINT32_MAX) || records.size() >= size_t(INT32_MAX))
            return fail(lineNumber, 1, QCoreApplication::translate("Core", "the scenario is too large"));
        // Fills the two bytes reserved before the parameters. where and size cover the parameters
        // alone, so the code lies just before where.
        block[start - 2] = char(rec.code & 0xFF);
        block[start - 1] = char(rec.code >> 8);
        rec.where = uint32_t(start);
        rec.size = uint32_t(block.size() - start);
        records.push_back(rec);
        if (lineOfRecord)
            lineOfRecord->push_back(lineNumber);
    }
    if (const QString why = source.Failure(); !why.isNull())
        return fail(lineNumber + 1, 1, QCoreApplication::translate("Core", "the text could not be read: %1").arg(why));
    if (lineNumber == 0)
        return fail(1, 1, QCoreApplication::translate("Core", "expected the first line '%1'").arg(QLatin1String(TEXT_FORM_MAGIC)));
    // A text with nothing but the first line, comments and empty lines ends here.
    if (records.empty() || records.front().code != CODE_SCENE)
        return fail(lineNumber + 1, 1, QCoreApplication::translate("Core", "a scenario holds at least one scene"));
    // Done after the last line because a jump may lead forward. The labels themselves are not
    // kept: the scenario holds record indices, and writing numbers the labels afresh.
    for (const PendingJump &j : jumps) {
        const auto to = labels.find(j.label);
        if (to == labels.end())
            return fail(j.line, j.column, QCoreApplication::translate("Core", "no line carries the label @L%1").arg(j.label));
        const uint32_t target = uint32_t(to->second);
        // With parameters at offset 10 and a label on record 5, the bytes 12 to 15 become 05 00 00
        // 00; 10 and 11 hold the tag.
        for (int b = 0; b < 4; ++b)
            block[j.params + 2 + b] = char(target >> (8 * b));
    }
    QByteArray bytes;
    // Has to follow the filling in of the jumps, since the block gives up its memory here and can
    // no longer be indexed.
    std::shared_ptr<const char> owner = block.Release(bytes);
    if (!scn.TakeRecords(bytes, records, std::move(owner)))
        return fail(lineNumber, 1, QCoreApplication::translate("Core", "the scenario is too large"));
    // The tree built at the start was that of the empty scenario, so it is built again from the
    // depths just taken over.
    tree.BuildTree(scn);
    return true;
}

} // namespace
