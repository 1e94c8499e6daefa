#include "scenariowriter.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include <QSaveFile>

#include "codetable.h"
#include "scenario.h"

namespace {

constexpr uint32_t NO_OFFSET = 0xFFFFFFFFu;
constexpr uint64_t MAX_BLOCK_BYTES = 0xFFFF;   // 16-bit section and block lengths
constexpr uint32_t HEADER_SIZE = 10;
constexpr char HEADER[HEADER_SIZE] = {'E', 'E', 'X', '\0', 0x01, 0x02, 0x00, 0x00, 0x00, 0x00};
constexpr uint16_t VAR_LIST_TAG = 53;

inline uint16_t GetU16(const char *p)
{
    return uint16_t(uint8_t(p[0]) | (uint8_t(p[1]) << 8));
}

// How many parameter bytes the loader takes for this code from these bytes,
// or -1 when it would refuse them. The writer copies parameter bytes as they
// are, so bytes the loader reads differently would not come back the same.
qsizetype LoaderParamSize(uint32_t code, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    const auto have = [&](qsizetype k) { return n - pos >= k; };
    for (int i = 0; i < CodeParamCount(code); ++i) {
        const int kind = CodeParamKind(code, i);
        switch (kind) {
        case KIND_INT32:
        case KIND_VAR_INT32:
        case KIND_POINT:
        case KIND_RECT: {
            const int w = ParamWidth(kind);
            if (!have(w))
                return -1;
            pos += w;
            break;
        }
        case KIND_STRING: {
            if (!have(2))
                return -1;
            const void *zero = std::memchr(p + pos + 2, 0, size_t(n - pos - 2));
            if (!zero)
                return -1;
            pos = static_cast<const char *>(zero) - p + 1;
            break;
        }
        default:
            if (!have(4) || GetU16(p + pos) != KindTag(kind))
                return -1;
            pos += 4;
            break;
        }
    }
    if (code == CODE_VAR_CHECK) {
        for (int list = 0; list < 2; ++list) {
            if (!have(4) || GetU16(p + pos) != VAR_LIST_TAG)
                return -1;
            const qsizetype entries = GetU16(p + pos + 2);
            if (!have(4 + 2 * entries))
                return -1;
            pos += 4 + 2 * entries;
        }
    }
    return pos;
}

// Walks the tree the way the loader will read the file written from it.
class StructureChecker
{
public:
    StructureChecker(const ScenarioTree &tree, const CScenario &scn)
        : m_tree(tree), m_scn(scn), m_used(size_t(scn.GetCount()), false)
    {
    }

    TreeFault Run(uint64_t &fileSize);

private:
    bool Fail(TreeItem item, const QString &message)
    {
        m_fault = {item, message};
        return false;
    }
    bool UseRecord(TreeItem item);
    bool CheckCode(TreeItem item, uint64_t &size);
    bool CheckScene(TreeItem scene, uint64_t &size);
    bool CheckSingleSection(TreeItem section, uint64_t &body);
    bool CheckBlock(TreeItem parent, int nesting, uint64_t &size);
    bool CheckNested(TreeItem carrier, int nesting, uint64_t &size);
    uint32_t CodeOf(TreeItem item) const { return m_scn.RecordAt(m_tree.GetRecordIndex(item)).code; }

    const ScenarioTree &m_tree;
    const CScenario &m_scn;
    std::vector<bool> m_used;
    TreeFault m_fault;
};

TreeFault StructureChecker::Run(uint64_t &fileSize)
{
    fileSize = HEADER_SIZE;
    const TreeItem root = m_tree.Root();
    if (root == NO_ITEM)
        return {};
    for (TreeItem scene : m_tree.Children(root)) {
        uint64_t size = 0;
        if (!CheckScene(scene, size))
            return m_fault;
        fileSize += 4 + size;
        // Scene offsets are 32-bit and jump distances signed 32-bit.
        if (fileSize > uint64_t(std::numeric_limits<int32_t>::max()))
            return {scene, QStringLiteral("파일이 너무 커서 저장할 수 없음")};
    }
    return {};
}

bool StructureChecker::UseRecord(TreeItem item)
{
    const int i = m_tree.GetRecordIndex(item);
    if (i < 0 || i >= m_scn.GetCount())
        return Fail(item, QStringLiteral("항목이 가리키는 명령 기록이 없음"));
    if (m_used[size_t(i)])
        return Fail(item, QStringLiteral("두 항목이 같은 명령 기록을 가리킴"));
    m_used[size_t(i)] = true;
    return true;
}

bool StructureChecker::CheckScene(TreeItem scene, uint64_t &size)
{
    if (!UseRecord(scene))
        return false;
    if (CodeOf(scene) != CODE_SCENE)
        return Fail(scene, QStringLiteral("Scene 자리에 Scene이 아닌 항목이 있음"));
    const std::vector<TreeItem> &sections = m_tree.Children(scene);
    if (sections.empty())
        return Fail(scene, QStringLiteral("Scene에 Section이 없음: Section을 하나 이상 넣어야 함"));
    if (sections.size() > 0xFFFF)
        return Fail(scene, QStringLiteral("한 Scene의 Section이 65535개를 넘음"));
    size = 2;
    for (TreeItem section : sections) {
        if (!UseRecord(section))
            return false;
        if (CodeOf(section) != CODE_SECTION)
            return Fail(section, QStringLiteral("Section 자리에 Section이 아닌 항목이 있음"));
        uint64_t body = 0;
        if (sections.size() == 1 ? !CheckSingleSection(section, body) : !CheckBlock(section, 1, body))
            return false;
        if (body > MAX_BLOCK_BYTES)
            return Fail(section, QStringLiteral("Section의 내용이 65535바이트를 넘음: Section을 나누어야 함"));
        size += 2 + body;
    }
    return true;
}

// The only section of a scene holds code 2 and a code 0 that carries the
// section's block, and nothing else.
bool StructureChecker::CheckSingleSection(TreeItem section, uint64_t &body)
{
    const QString rule = QStringLiteral(
        "Section이 하나뿐인 Scene에서는 Section 아래에 Code2와, 그 다음에 하위 블록을 가진 Code0만 있어야 함");
    const std::vector<TreeItem> &codes = m_tree.Children(section);
    if (codes.size() < 2)
        return Fail(section, rule);
    uint64_t size2 = 0, size0 = 0;
    if (!CheckCode(codes[0], size2))
        return false;
    if (CodeOf(codes[0]) != CODE_INNER_INFO || m_tree.HasChildren(codes[0]))
        return Fail(codes[0], rule);
    if (!CheckCode(codes[1], size0))
        return false;
    if (CodeOf(codes[1]) != CODE_EVENT_END || !m_tree.HasChildren(codes[1]))
        return Fail(codes[1], rule);
    uint64_t block = 0;
    if (!CheckNested(codes[1], 1, block))
        return false;
    if (codes.size() > 2)
        return Fail(codes[2], rule);
    body = size2 + size0 + 2 + block;
    return true;
}

bool StructureChecker::CheckCode(TreeItem item, uint64_t &size)
{
    if (!UseRecord(item))
        return false;
    const CodeRecord &rec = m_scn.RecordAt(m_tree.GetRecordIndex(item));
    if (rec.code == CODE_SCENE || rec.code == CODE_SECTION)
        return Fail(item, QStringLiteral("코드 자리에 Scene이나 Section이 있음"));
    if (rec.code >= uint32_t(CODE_COUNT))
        return Fail(item, QStringLiteral("코드 번호가 잘못됨"));
    if (LoaderParamSize(rec.code, rec.params) != rec.params.size())
        return Fail(item, QStringLiteral("코드의 인자 데이터가 손상됨"));
    size = 2 + uint64_t(rec.params.size());
    return true;
}

// The block under a code that carries one: its codes, then the 16-bit length.
bool StructureChecker::CheckNested(TreeItem carrier, int nesting, uint64_t &size)
{
    if (!CheckBlock(carrier, nesting, size))
        return false;
    if (size > MAX_BLOCK_BYTES)
        return Fail(carrier, QStringLiteral("하위 블록이 65535바이트를 넘음: 블록을 나누어야 함"));
    return true;
}

// The same decisions as the loader's block parser, made on the items.
bool StructureChecker::CheckBlock(TreeItem parent, int nesting, uint64_t &size)
{
    if (nesting > CScenario::MAX_BLOCK_NESTING)
        return Fail(parent, QStringLiteral("블록이 너무 깊게 중첩됨"));
    const QString noBlock = QStringLiteral("이 코드는 하위 블록을 가질 수 없음");
    const QString chainEnd = QStringLiteral("조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함");
    const std::vector<TreeItem> &codes = m_tree.Children(parent);
    size = 0;
    uint32_t previous = CODE_EVENT_END;
    uint32_t last = CODE_EVENT_END;
    for (size_t k = 0; k < codes.size(); ++k) {
        const TreeItem item = codes[k];
        uint64_t s = 0, nested = 0;
        if (!CheckCode(item, s))
            return false;
        const uint32_t c = CodeOf(item);
        if (previous == CODE_SUBEVENT) {
            // The code after a sub-event carries the sub-event's block.
            if (!m_tree.HasChildren(item))
                return Fail(item, QStringLiteral("자사건(Code1) 다음 코드에는 하위 블록이 있어야 함"));
            if (!CheckNested(item, nesting + 1, nested))
                return false;
            size += s + 2 + nested;
            last = c;
        } else if (IsTestCode(c)) {
            // A test chain: test codes, then the code 0 that carries the block.
            TreeItem end = item;
            uint32_t endCode = c;
            while (IsTestCode(endCode)) {
                if (m_tree.HasChildren(end))
                    return Fail(end, noBlock);
                size += s;
                if (++k == codes.size())
                    return Fail(end, chainEnd);
                end = codes[k];
                if (!CheckCode(end, s))
                    return false;
                endCode = CodeOf(end);
            }
            if (endCode != CODE_EVENT_END || !m_tree.HasChildren(end))
                return Fail(end, chainEnd);
            if (!CheckNested(end, nesting + 1, nested))
                return false;
            size += s + 2 + nested;
            last = CODE_EVENT_END;
        } else {
            if (m_tree.HasChildren(item))
                return Fail(item, c == CODE_EVENT_END
                                      ? QStringLiteral("하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함")
                                      : noBlock);
            size += s;
            last = c;
        }
        previous = last;
        if (size > MAX_BLOCK_BYTES)
            return true;   // the caller names the block that is too long
    }
    if (!codes.empty() && last != CODE_EVENT_END)
        return Fail(codes.back(), QStringLiteral("블록의 마지막 코드는 Code0이어야 함"));
    return true;
}

} // namespace

TreeFault CheckTreeStructure(const ScenarioTree &tree, const CScenario &scn, uint64_t *fileSize)
{
    uint64_t size = 0;
    StructureChecker checker(tree, scn);
    const TreeFault fault = checker.Run(size);
    if (fileSize)
        *fileSize = size;
    return fault;
}

void RenumberTreeItems(ScenarioTree &tree, std::vector<int> &order, TreeItem parent)
{
    // Pre-order over parent's subtree, without recursion.
    if (!tree.HasChildren(parent))
        return;
    const TreeItem stop = parent;
    TreeItem it = tree.FirstChild(parent);
    while (it != NO_ITEM) {
        order.push_back(tree.GetRecordIndex(it));
        tree.SetRecordIndex(it, int(order.size()) - 1);
        if (tree.HasChildren(it)) {
            it = tree.FirstChild(it);
            continue;
        }
        while (it != stop && tree.NextSibling(it) == NO_ITEM)
            it = tree.Parent(it);
        it = it == stop ? NO_ITEM : tree.NextSibling(it);
    }
}

bool ReorderToTree(ScenarioTree &tree, CScenario &scn)
{
    if (tree.ItemCount() == 0)
        return true;
    std::vector<int> order;
    order.reserve(size_t(tree.ItemCount()));
    RenumberTreeItems(tree, order, tree.Root());
    const size_t shown = order.size();
    // Records that only the edit history can bring back follow the shown
    // ones, so that undo finds them, and jumps into them, after the save.
    const int count = scn.GetCount();
    std::vector<int> newIndex(size_t(count), -1);
    for (size_t i = 0; i < shown; ++i)
        if (order[i] >= 0 && order[i] < count)
            newIndex[size_t(order[i])] = int(i);
    for (int r : tree.KeptRecords()) {
        if (r >= 0 && r < count && newIndex[size_t(r)] < 0) {
            newIndex[size_t(r)] = int(order.size());
            order.push_back(r);
        }
    }
    if (scn.ApplyOrder(order)) {
        tree.RecordsReordered(newIndex);
        tree.NotifyRecordsRenumbered();
        return true;
    }
    // The items did not name distinct records: give them their old indices back.
    tree.ForEachInTreeOrder([&](TreeItem it) { tree.SetRecordIndex(it, order[size_t(tree.GetRecordIndex(it))]); });
    return false;
}

ScenarioWriter::ScenarioWriter(const ScenarioTree &tree, CScenario &scn)
    : m_tree(tree), m_scn(scn)
{
}

void ScenarioWriter::PutAt(uint32_t off, const char *data, uint32_t n)
{
    // Codes go at the end, placeholders are filled in behind it.
    if (off == uint32_t(m_file.size())) {
        m_file.append(data, qsizetype(n));
        return;
    }
    if (qsizetype(off) + qsizetype(n) > m_file.size())
        m_file.resize(qsizetype(off) + qsizetype(n), '\0');
    std::memcpy(m_file.data() + off, data, n);
}

void ScenarioWriter::PutU16At(uint32_t off, uint16_t v)
{
    const char b[2] = {char(v & 0xFF), char(v >> 8)};
    PutAt(off, b, 2);
}

void ScenarioWriter::PutU32At(uint32_t off, uint32_t v)
{
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    PutAt(off, b, 4);
}

uint32_t ScenarioWriter::WriteBlock(uint32_t base, TreeItem parent)
{
    uint32_t written = 0;
    const int count = m_scn.GetCount();
    for (TreeItem c : m_tree.Children(parent)) {
        const int i = m_tree.GetRecordIndex(c);
        if (i < 0 || i >= count)
            continue;
        const CodeRecord &rec = m_scn.RecordAt(i);
        m_start[size_t(i)] = base + written;
        PutU16At(base + written, uint16_t(rec.code));
        PutAt(base + written + 2, rec.params.constData(), uint32_t(rec.params.size()));
        written += 2 + uint32_t(rec.params.size());
        m_end[size_t(i)] = base + written;
        if (m_tree.HasChildren(c)) {
            PutU16At(base + written, 0);
            written += 2;
            const uint32_t length = WriteBlock(base + written, c);
            PutU16At(base + written - 2, uint16_t(length));
            written += length;
        }
    }
    return written;
}

QByteArray ScenarioWriter::Write(uint64_t sizeHint)
{
    m_file.clear();
    if (sizeHint > 0 && sizeHint <= uint64_t(std::numeric_limits<int32_t>::max()))
        m_file.reserve(qsizetype(sizeHint));
    m_file.append(HEADER, HEADER_SIZE);
    m_start.assign(size_t(m_scn.GetCount()), NO_OFFSET);
    m_end.assign(size_t(m_scn.GetCount()), NO_OFFSET);

    const TreeItem root = m_tree.Root();
    const std::vector<TreeItem> &scenes = m_tree.Children(root);
    m_file.append(qsizetype(4 * scenes.size()), '\0');
    uint32_t off = HEADER_SIZE + 4 * uint32_t(scenes.size());
    uint32_t slot = HEADER_SIZE;
    for (TreeItem scene : scenes) {
        PutU32At(slot, off);
        PutU16At(off, 0);
        off += 2;
        uint32_t sum = 0;
        uint16_t sectionCount = 0;
        for (TreeItem section : m_tree.Children(scene)) {
            ++sectionCount;
            PutU16At(off + sum, 0);
            sum += 2;
            const uint32_t length = WriteBlock(off + sum, section);
            PutU16At(off + sum - 2, uint16_t(length));
            sum += length;
        }
        PutU16At(off - 2, sectionCount);
        off += sum;
        slot += 4;
    }

    // Jump distances, from the offsets recorded while writing.
    const int count = m_scn.GetCount();
    for (int i = 0; i < count; ++i) {
        if (!m_scn.IsTranslatedJump(i) || m_start[size_t(i)] == NO_OFFSET)
            continue;
        int32_t target = -1;
        if (!m_scn.GetJumpTarget(i, target) || target < 0 || target >= count ||
            m_start[size_t(target)] == NO_OFFSET)
            continue;
        const uint32_t distance = m_start[size_t(target)] - m_end[size_t(i)];
        PutU32At(m_start[size_t(i)] + 4, distance);
    }
    m_start.clear();
    m_end.clear();
    return std::move(m_file);
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString &why, bool *couldNotCreate,
                         const SaveDeviceWrapper &wrap)
{
    if (couldNotCreate)
        *couldNotCreate = false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (couldNotCreate)
            *couldNotCreate = true;
        why = file.errorString();
        return false;
    }
    std::unique_ptr<QIODevice> wrapper;
    QIODevice *out = &file;
    if (wrap) {
        wrapper.reset(wrap(&file));
        out = wrapper.get();
    }
    // Written in pieces, each write checked; a short write goes on with the rest.
    constexpr qsizetype CHUNK = 1 << 20;
    for (qsizetype pos = 0; pos < bytes.size();) {
        const qint64 w = out->write(bytes.constData() + pos, std::min(CHUNK, bytes.size() - pos));
        if (w <= 0) {
            why = out->errorString();
            if (why.isEmpty() || why == QLatin1String("Unknown error"))
                why = file.errorString();
            file.cancelWriting();
            return false;
        }
        pos += qsizetype(w);
    }
    wrapper.reset();
    // What is still buffered is written here, while the reason of a failure
    // is known: commit() closes the file first, which forgets it.
    if (!file.flush()) {
        why = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        why = file.errorString();
        return false;
    }
    return true;
}

bool WriteFileSafely(const QString &path, const QByteArray &bytes, QString &error, const SaveDeviceWrapper &wrap)
{
    QString why;
    if (WriteFileAtomically(path, bytes, why, nullptr, wrap))
        return true;
    error = QStringLiteral("%1\n파일을 저장하지 못했습니다. 원래 파일은 바뀌지 않았습니다.\n(%2)").arg(path, why);
    return false;
}

SaveOutcome SaveScenarioToBytes(ScenarioTree &tree, CScenario &scn, QByteArray &image)
{
    SaveOutcome out;
    const ScenarioTree::JumpFault jump = tree.ValidateJumps(scn);
    if (!jump.Ok()) {
        out.message = jump.message;
        out.item = jump.item;
        return out;
    }
    // Refuse a tree the file cannot hold before anything is changed.
    uint64_t size = 0;
    const TreeFault fault = CheckTreeStructure(tree, scn, &size);
    if (!fault.Ok()) {
        out.message = fault.message;
        out.item = fault.item;
        return out;
    }
    if (!ReorderToTree(tree, scn)) {
        out.message = QStringLiteral("두 항목이 같은 명령 기록을 가리킴");
        return out;
    }
    out.renumbered = true;
    image = ScenarioWriter(tree, scn).Write(size);
    out.ok = true;
    return out;
}

SaveOutcome SaveScenario(ScenarioTree &tree, CScenario &scn, const QString &path, const SaveDeviceWrapper &wrap)
{
    QByteArray image;
    SaveOutcome out = SaveScenarioToBytes(tree, scn, image);
    if (out.ok)
        out.ok = WriteFileSafely(path, image, out.message, wrap);
    return out;
}
