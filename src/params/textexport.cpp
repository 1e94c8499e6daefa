#include "textexport.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStringEncoder>

#include "codeline.h"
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

    void Append(QString &text, int j)
    {
        // The indent follows the depth one step per line, except that scenes
        // and sections set it outright.
        const uint32_t d = uint32_t(m_scn.GetDepth(j));
        if (d > m_indent)
            ++m_indent;
        else if (d == 0 || d == 1)
            m_indent = d;
        else if (d < m_indent)
            --m_indent;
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
    // Lines are gathered in one text buffer and encoded into one byte buffer,
    // a piece at a time, straight into the file: however long the listing,
    // memory stays at the size of a piece.
    const FileProducer produce = [&](ByteSink &sink, QString &why) {
        constexpr qsizetype PIECE = 1 << 17;   // characters
        QString text;
        text.reserve(PIECE + 4096);
        QByteArray bytes;
        ListingLines lines(game, scn, count, words);
        int64_t written = 0;   // lines handed on
        const auto flush = [&]() {
            const qsizetype room = encoder.requiredSpace(text.size());
            if (bytes.size() < room)
                bytes.resize(room);
            char *end = encoder.appendToBuffer(bytes.data(), text);
            if (encoder.hasError()) {
                why = UnwritableAt(text, written, encoding);
                return false;
            }
            written += text.count(u'\n');
            text.resize(0);
            return sink.Put(bytes.constData(), qsizetype(end - bytes.constData()));
        };
        for (int j = 0; j < lines.Count(); ++j) {
            lines.Append(text, j);
            if (text.size() >= PIECE && !flush())
                return false;
        }
        return text.isEmpty() || flush();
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
