#include "textexport.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QStringEncoder>

#include "codeline.h"
#include "piecesinorder.h"
#include "shownwords.h"
#include "scenario.h"
#include "scenariotree.h"
#include "platform.h"
#include "scenariowriter.h"

namespace {

// The lines of a listing, each appended to a buffer the caller keeps.
class ListingLines
{
public:
    ListingLines(const GameData &game, const Scenario &scn, int count, const WordBook *book = nullptr)
        : m_game(game), m_scn(scn), m_count(count < 0 ? scn.GetCount() : std::min(count, scn.GetCount())), m_book(book)
    {
    }

    int Count() const { return m_count; }

    // The indent follows the depth one step per line, except that scenes and
    // sections set it outright: what it is after the line of record j when
    // it was indent before.
    static uint32_t IndentAfter(uint32_t indent, uint32_t depth)
    {
        if (depth > indent)
            return indent + 1;
        if (depth == 0 || depth == 1)
            return depth;
        return depth < indent ? indent - 1 : indent;
    }
    uint32_t IndentAfter(uint32_t indent, int j) const { return IndentAfter(indent, uint32_t(m_scn.GetDepth(j))); }
    // Where the lines start from: the indent before record j's line.
    void StartAt(uint32_t indent) { m_indent = indent; }

    void Append(QString &text, int j)
    {
        m_indent = IndentAfter(m_indent, j);
        static const QString tabs(64, u'\t');
        uint32_t left = m_indent;
        for (; left > 64; left -= 64)
            text.append(tabs);
        AppendListingLine(m_game, text, QStringView(tabs).first(qsizetype(left)), j, m_scn, u"\r\n", m_book);
    }

private:
    const GameData &m_game;
    const Scenario &m_scn;
    const int m_count;
    const WordBook *m_book;
    uint32_t m_indent = 0;
};

} // namespace

QString ItemsListing(const GameData &game, const ScenarioTree &tree, Scenario &scn, const std::vector<TreeItem> &items)
{
    QString text;
    for (TreeItem top : items) {
        if (!tree.IsValid(top))
            continue;
        const int base = tree.Level(top);
        std::vector<TreeItem> pending{top};
        while (!pending.empty()) {
            const TreeItem it = pending.back();
            pending.pop_back();
            const QString tabs(qsizetype(tree.Level(it) - base), u'\t');
            AppendListingLine(game, text, tabs, tree.GetRecordIndex(it), scn, u"\n");
            const std::span<const TreeItem> kids = tree.Children(it);
            for (auto k = kids.rbegin(); k != kids.rend(); ++k)
                pending.push_back(*k);
        }
    }
    return text;
}

QString ListingText(const GameData &game, const Scenario &scn, int count)
{
    QString text;
    ListingLines lines(game, scn, count);
    for (int j = 0; j < lines.Count(); ++j)
        lines.Append(text, j);
    return text;
}

namespace {

// Where a piece of a listing first has a character the encoding cannot
// write, and which one. lineBefore: the lines written before the piece.
QString UnwritableAt(const QString &piece, int64_t lineBefore, const QString &encoding)
{
    const QString name = encoding.isEmpty() ? QCoreApplication::translate("Core", "시스템의 인코딩") : encoding;
    int64_t line = lineBefore + 1;
    for (qsizetype i = 0; i < piece.size();) {
        const qsizetype n = piece.at(i).isHighSurrogate() && i + 1 < piece.size() ? 2 : 1;
        const QStringView c = QStringView(piece).sliced(i, n);
        if (c.front() == u'\n') {
            ++line;
        } else {
            // A converter of its own for each: one that failed keeps failing.
            QStringEncoder probe = encoding.isEmpty() ? QStringEncoder(QStringConverter::System)
                                                      : QStringEncoder(encoding.toUtf8().constData());
            const QByteArray bytes = probe.encode(c);   // the result is made when it is converted
            if (probe.hasError())
                return QCoreApplication::translate("Core", "%1번째 줄의 문자 %2 (U+%3)은(는) %4(으)로 쓸 수 없음")
                    .arg(line)
                    .arg(c.toString())
                    .arg(QString::number(n == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode(), 16)
                             .toUpper()
                             .rightJustified(4, u'0'))
                    .arg(name);
        }
        i += n;
    }
    return QCoreApplication::translate("Core", "목록에 %1(으)로 쓸 수 없는 문자가 있음").arg(name);
}

// A piece of a listing: its lines, and their bytes once encoded.
struct ListingPiece {
    QString text;
    QByteArray bytes;
    int64_t lines = 0;
    bool unwritable = false;   // a character the encoding cannot write

    void resize(int)
    {
        text.resize(0);
        bytes.resize(0);
        lines = 0;
        unwritable = false;
    }
};

} // namespace

ExportOutcome WriteListing(const GameData &game, Scenario &scn, const QString &path, const QString &encoding, int count,
                           const WordBook *words)
{
    ExportOutcome out;
    QStringEncoder encoder = encoding.isEmpty() ? QStringEncoder(QStringConverter::System)
                                                : QStringEncoder(encoding.toUtf8().constData());
    if (!encoder.isValid()) {
        out.message = QStringLiteral("unknown encoding '%1'").arg(encoding);
        return out;
    }
    platform::StartEarlyDiskFlush(path);
    // The lines are made a piece of records at a time on every core, each
    // piece from the indent the lines before it leave (found first: a walk
    // of the depths alone), and written in order here: however long the
    // listing, memory stays at a few pieces. Qt's own encodings keep no state
    // from one line to the next, so each piece is encoded where it was made;
    // any other is encoded here, by one encoder, as one text would be.
    const bool encodeApart = encoding.isEmpty() || QStringConverter::encodingForName(encoding.toUtf8().constData());
    const FileProducer produce = [&](ByteSink &sink, QString &why) {
        constexpr int RECORDS = 4096;   // a piece
        const ListingLines all(game, scn, count, words);
        const int records = all.Count();
        const size_t pieces = size_t((records + RECORDS - 1) / RECORDS);
        std::vector<uint32_t> startIndent(pieces, 0);
        for (int j = 0, indent = 0; j < records; ++j) {
            if (j % RECORDS == 0)
                startIndent[size_t(j / RECORDS)] = uint32_t(indent);
            indent = int(all.IndentAfter(uint32_t(indent), j));
        }
        const auto encode = [&encoding](QStringEncoder &with, ListingPiece &piece) {
            piece.bytes.resize(with.requiredSpace(piece.text.size()));
            char *end = with.appendToBuffer(piece.bytes.data(), piece.text);
            piece.unwritable = with.hasError();
            piece.bytes.resize(qsizetype(end - piece.bytes.constData()));
        };
        int64_t written = 0;   // lines handed on
        return MakePiecesInOrder<ListingPiece>(
            pieces,
            [&](size_t i, ListingPiece &piece) {
                // A word book keeps what it looked up: one for each piece.
                std::optional<WordBook> own;
                if (words)
                    own.emplace(words->Translator());
                ListingLines lines(game, scn, count, own ? &*own : nullptr);
                lines.StartAt(startIndent[i]);
                const int end = std::min(records, int(i + 1) * RECORDS);
                for (int j = int(i) * RECORDS; j < end; ++j)
                    lines.Append(piece.text, j);
                piece.lines = piece.text.count(u'\n');
                if (encodeApart) {
                    QStringEncoder mine = encoding.isEmpty() ? QStringEncoder(QStringConverter::System)
                                                             : QStringEncoder(encoding.toUtf8().constData());
                    encode(mine, piece);
                }
            },
            [&](ListingPiece &piece) {
                if (!encodeApart)
                    encode(encoder, piece);
                if (piece.unwritable) {
                    why = UnwritableAt(piece.text, written, encoding);
                    return false;
                }
                written += piece.lines;
                return sink.Put(piece.bytes.constData(), piece.bytes.size());
            });
    };
    out.ok = WriteFileAtomically(path, produce, -1, out.message, &out.couldNotCreate);
    return out;
}

ExportOutcome ExportText(const GameData &game, ScenarioTree &tree, Scenario &scn, const QString &path, const QString &encoding,
                         const WordBook *words)
{
    if (!ReorderToTree(tree, scn)) {
        ExportOutcome out;
        out.message = QStringLiteral("the tree does not name distinct records");
        return out;
    }
    // Records kept for undo follow the shown ones; they are not part of the listing.
    const int shown = tree.Root() == NO_ITEM ? -1 : tree.ItemCount() - 1;
    ExportOutcome out = WriteListing(game, scn, path, encoding, shown, words);
    out.renumbered = true;
    return out;
}
