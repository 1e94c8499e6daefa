#include "scenariowriter.h"
#include "treerules.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <span>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include "codetable.h"
#include "platform.h"
#include "scenario.h"
#include "scenariobytes.h"

namespace {

constexpr uint64_t MAX_BLOCK_BYTES = 0xFFFF;   // 16-bit section and block lengths
constexpr uint32_t HEADER_SIZE = 10;
constexpr char HEADER[HEADER_SIZE] = {'E', 'E', 'X', '\0', 0x01, 0x02, 0x00, 0x00, 0x00, 0x00};

// Walks the tree the way the loader will read the file written from it.
class StructureChecker
{
public:
    StructureChecker(const ScenarioTree &tree, const Scenario &scn)
        : m_tree(tree), m_scn(scn), m_used(size_t(scn.GetCount()), false)
    {
    }

    TreeFault Run(uint64_t &fileSize);
    // After a Run without a fault, which walked every item once: the jump
    // items in tree order, and per record whether an item shows it.
    const std::vector<TreeItem> &Jumps() const { return m_jumps; }
    const std::vector<bool> &Shown() const { return m_used; }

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
    uint32_t CodeOf(TreeItem item) const { return m_scn.CodeAt(m_tree.GetRecordIndex(item)); }

    // What a block's walk does at each code: checks it and adds up the bytes
    // the block takes, nested blocks with their lengths included.
    struct SizeVisit {
        StructureChecker &c;
        int nesting;   // the walked block's
        uint64_t &size;
        bool ok = true;
        bool Code(TreeItem item)
        {
            uint64_t s = 0;
            ok = c.CheckCode(item, s);
            size += s;
            return ok;
        }
        bool Block(TreeItem carrier)
        {
            uint64_t nested = 0;
            ok = c.CheckNested(carrier, nesting + 1, nested);
            size += 2 + nested;
            return ok;
        }
        // Past the limit the caller names the block that is too long.
        bool UnitDone() { return size <= MAX_BLOCK_BYTES; }
        // The first break refuses the save: what follows cannot be sized.
        bool Break(RuleBreak) { return false; }
    };

    const ScenarioTree &m_tree;
    const Scenario &m_scn;
    std::vector<bool> m_used;
    std::vector<TreeItem> m_jumps;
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
            return {scene, TreeRuleText(TreeRule::FileTooLarge)};
    }
    return {};
}

bool StructureChecker::UseRecord(TreeItem item)
{
    const int i = m_tree.GetRecordIndex(item);
    if (i < 0 || i >= m_scn.GetCount())
        return Fail(item, TreeRuleText(TreeRule::NoRecord));
    if (m_used[size_t(i)])
        return Fail(item, TreeRuleText(TreeRule::SharedRecord));
    m_used[size_t(i)] = true;
    return true;
}

bool StructureChecker::CheckScene(TreeItem scene, uint64_t &size)
{
    if (!UseRecord(scene))
        return false;
    if (CodeOf(scene) != CODE_SCENE)
        return Fail(scene, TreeRuleText(TreeRule::NotScene));
    const std::span<const TreeItem> sections = m_tree.Children(scene);
    if (sections.empty())
        return Fail(scene, TreeRuleText(TreeRule::SceneWithoutSection));
    if (sections.size() > 0xFFFF)
        return Fail(scene, TreeRuleText(TreeRule::TooManySections));
    size = 2;
    for (TreeItem section : sections) {
        if (!UseRecord(section))
            return false;
        if (CodeOf(section) != CODE_SECTION)
            return Fail(section, TreeRuleText(TreeRule::NotSection));
        uint64_t body = 0;
        if (sections.size() == 1 ? !CheckSingleSection(section, body) : !CheckBlock(section, 1, body))
            return false;
        if (body > MAX_BLOCK_BYTES)
            return Fail(section, TreeRuleText(TreeRule::SectionTooLong));
        size += 2 + body;
    }
    return true;
}

// The only section of a scene holds code 2 and a code 0 that carries the
// section's block, and nothing else.
bool StructureChecker::CheckSingleSection(TreeItem section, uint64_t &body)
{
    body = 0;
    SizeVisit visit{*this, 0, body};
    const RuleBreak broken =
        CheckSingleSectionRules(m_tree, section, [this](TreeItem item) { return CodeOf(item); }, visit);
    if (broken.Broken())
        return Fail(broken.item, TreeRuleText(broken.rule));
    return visit.ok;
}

bool StructureChecker::CheckCode(TreeItem item, uint64_t &size)
{
    if (!UseRecord(item))
        return false;
    const int i = m_tree.GetRecordIndex(item);
    const uint32_t code = m_scn.CodeAt(i);
    const QByteArrayView params = m_scn.ParamsAt(i);
    if (code == CODE_SCENE || code == CODE_SECTION)
        return Fail(item, TreeRuleText(TreeRule::SceneOrSectionAsCode));
    if (code >= uint32_t(CODE_COUNT))
        return Fail(item, TreeRuleText(TreeRule::BadCodeNumber));
    if (!m_scn.ParamsAsLoaded(i) && LoaderParamSize(code, params) != params.size())
        return Fail(item, TreeRuleText(TreeRule::BrokenParams));
    if (code == CODE_JUMP)
        m_jumps.push_back(item);
    size = 2 + uint64_t(params.size());
    return true;
}

// The block under a code that carries one: its codes, then the 16-bit length.
bool StructureChecker::CheckNested(TreeItem carrier, int nesting, uint64_t &size)
{
    if (!CheckBlock(carrier, nesting, size))
        return false;
    if (size > MAX_BLOCK_BYTES)
        return Fail(carrier, TreeRuleText(TreeRule::BlockTooLong));
    return true;
}

// The same decisions as the loader's block parser, made on the items.
bool StructureChecker::CheckBlock(TreeItem parent, int nesting, uint64_t &size)
{
    size = 0;
    SizeVisit visit{*this, nesting, size};
    const RuleBreak broken = CheckBlockRules(m_tree, parent, nesting, Scenario::MAX_BLOCK_NESTING,
                                             [this](TreeItem item) { return CodeOf(item); }, visit);
    if (broken.Broken())
        return Fail(broken.item, TreeRuleText(broken.rule));
    return visit.ok;
}

} // namespace

// The writer copies parameter bytes as they are, so bytes the loader reads
// differently would not come back the same.
qsizetype LoaderParamSize(uint32_t code, QByteArrayView bytes)
{
    const char *p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    const auto have = [&](qsizetype k) { return n - pos >= k; };
    const int count = CodeParamCount(code);
    const int32_t *kinds = CodeParamKinds(code);
    for (int i = 0; i < count; ++i) {
        const int kind = kinds[i];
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

TreeFault CheckTreeStructure(const ScenarioTree &tree, const Scenario &scn, uint64_t *fileSize)
{
    uint64_t size = 0;
    StructureChecker checker(tree, scn);
    const TreeFault fault = checker.Run(size);
    if (fileSize)
        *fileSize = size;
    return fault;
}

namespace {

// The jump check and the structure check, the jump check's fault told first.
// A sound structure was walked whole, so its walk tells the jump check what
// it needs; otherwise the jump check walks the tree itself.
TreeFault CheckTreeForSave(const ScenarioTree &tree, Scenario &scn, uint64_t &fileSize)
{
    StructureChecker checker(tree, scn);
    const TreeFault fault = checker.Run(fileSize);
    const ScenarioTree::JumpFault jump =
        fault.Ok() ? tree.CheckJumpTargets(scn, checker.Jumps(), checker.Shown()) : tree.ValidateJumps(scn);
    if (!jump.Ok())
        return {jump.item, jump.message};
    return fault;
}

} // namespace

void RenumberTreeItems(ScenarioTree &tree, std::vector<int> &order)
{
    tree.ForEachInTreeOrder([&](TreeItem it) {
        order.push_back(tree.GetRecordIndex(it));
        tree.SetRecordIndex(it, int(order.size()) - 1);
    });
}

bool ReorderToTree(ScenarioTree &tree, Scenario &scn)
{
    if (tree.ItemCount() == 0)
        return true;
    if (tree.ShowsRecordsInOrder(scn.GetCount())) {
        // Nothing moves: no item, record or kept byte changes but a jump
        // that names no record.
        scn.KeepOrder();
        tree.NotifyRecordsKept();
        return true;
    }
    std::vector<int> order;
    order.reserve(size_t(tree.ItemCount()));
    RenumberTreeItems(tree, order);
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

ScenarioWriter::ScenarioWriter(const ScenarioTree &tree, const Scenario &scn)
    : m_tree(tree), m_scn(scn)
{
}

// Where the codes under parent go from offset base on; returns their size.
uint64_t ScenarioWriter::LayoutBlock(uint64_t base, TreeItem parent)
{
    uint64_t written = 0;
    const int count = m_scn.GetCount();
    for (TreeItem c : m_tree.Children(parent)) {
        const int i = m_tree.GetRecordIndex(c);
        if (i < 0 || i >= count)
            continue;
        if (m_isTarget[size_t(i)])
            m_targetStart[TargetSlot(i)] = uint32_t(base + written);
        written += 2 + uint64_t(m_scn.ParamsAt(i).size());
        if (m_tree.HasChildren(c)) {
            written += 2;
            // The slot is taken before the codes under c take theirs, so that
            // the lengths stand in the order Emit writes them.
            const size_t slot = m_blockLength.size();
            m_blockLength.push_back(0);
            const uint64_t length = LayoutBlock(base + written, c);
            m_blockLength[slot] = uint32_t(length);
            written += length;
        }
    }
    return written;
}

size_t ScenarioWriter::TargetSlot(int record) const
{
    return size_t(std::lower_bound(m_targets.begin(), m_targets.end(), record) - m_targets.begin());
}

uint64_t ScenarioWriter::Layout()
{
    // Only the starts of codes that some jump names are kept.
    const int count = m_scn.GetCount();
    m_targets.clear();
    for (int i = 0; i < count; ++i) {
        if (m_scn.CodeAt(i) != CODE_JUMP || !m_scn.IsTranslatedJump(i))
            continue;
        const int32_t target = int32_t(GetU32(m_scn.ParamsAt(i).data() + 2));
        if (target >= 0 && target < count)
            m_targets.push_back(target);
    }
    std::sort(m_targets.begin(), m_targets.end());
    m_targets.erase(std::unique(m_targets.begin(), m_targets.end()), m_targets.end());
    m_targetStart.assign(m_targets.size(), NO_OFFSET);
    m_isTarget.assign(size_t(count), false);
    for (int t : m_targets)
        m_isTarget[size_t(t)] = true;
    m_blockLength.clear();
    m_sceneStart.clear();
    m_sectionLength.clear();
    const std::span<const TreeItem> scenes = m_tree.Children(m_tree.Root());
    uint64_t off = HEADER_SIZE + 4 * uint64_t(scenes.size());
    for (TreeItem scene : scenes) {
        m_sceneStart.push_back(uint32_t(off));
        off += 2;
        for (TreeItem section : m_tree.Children(scene)) {
            off += 2;
            const uint64_t length = LayoutBlock(off, section);
            m_sectionLength.push_back(uint32_t(length));
            off += length;
        }
    }
    m_size = off;
    return m_size;
}

// The bytes on their way to the sink, gathered into pieces of a fixed size.
// Bytes that stay where they are until the output is flushed (records as
// they lay in the loaded file) are gathered as stretches instead: one record
// that follows the last in memory lengthens the stretch, and a stretch goes
// out in one copy, or without a copy when it is large.
class ScenarioWriter::Output
{
public:
    explicit Output(ByteSink &sink) : m_sink(sink), m_buf(new char[PIECE]) {}

    void Put(const char *data, size_t n)
    {
        EndStretch();
        m_position += n;
        Copy(data, n);
    }
    void PutU16(uint16_t v)
    {
        const char b[2] = {char(v & 0xFF), char(v >> 8)};
        Put(b, 2);
    }
    void PutU32(uint32_t v)
    {
        const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
        Put(b, 4);
    }
    // Bytes that must stay unchanged until the next Flush.
    void PutStretch(const char *data, size_t n)
    {
        if (m_stretchLength > 0 && data == m_stretch + m_stretchLength && m_stretchLength + n <= MAX_STRETCH) {
            m_stretchLength += n;
        } else {
            EndStretch();
            m_stretch = data;
            m_stretchLength = n;
        }
        m_position += n;
    }
    bool Flush()
    {
        EndStretch();
        FlushBuffer();
        return m_ok;
    }
    bool Ok() const { return m_ok; }
    // Bytes put so far: the file offset of the next one.
    uint64_t Position() const { return m_position; }

private:
    static constexpr size_t PIECE = 128 * 1024;
    // Longer stretches would reach the sink in pieces too large to start
    // writing the file out while the rest is made.
    static constexpr size_t MAX_STRETCH = 1024 * 1024;

    void Copy(const char *data, size_t n)
    {
        if (n > PIECE - m_used) {
            FlushBuffer();
            if (n >= PIECE / 2) {
                m_ok = m_ok && m_sink.Put(data, qsizetype(n));
                return;
            }
        }
        std::memcpy(m_buf.get() + m_used, data, n);
        m_used += n;
    }
    void EndStretch()
    {
        if (m_stretchLength > 0)
            Copy(m_stretch, m_stretchLength);
        m_stretchLength = 0;
    }
    void FlushBuffer()
    {
        if (m_used > 0)
            m_ok = m_ok && m_sink.Put(m_buf.get(), qsizetype(m_used));
        m_used = 0;
    }

    ByteSink &m_sink;
    std::unique_ptr<char[]> m_buf;
    size_t m_used = 0;
    const char *m_stretch = nullptr;
    size_t m_stretchLength = 0;
    uint64_t m_position = 0;
    bool m_ok = true;
};

bool ScenarioWriter::EmitBlock(Output &out, TreeItem parent)
{
    const int count = m_scn.GetCount();
    const char *const imageEnd = m_scn.Image().constData() + m_scn.Image().size();
    for (TreeItem c : m_tree.Children(parent)) {
        const int i = m_tree.GetRecordIndex(c);
        if (i < 0 || i >= count)
            continue;
        const uint32_t code = m_scn.CodeAt(i);
        const QByteArrayView params = m_scn.ParamsAt(i);
        const uint64_t start = out.Position();
        const char *p = params.data();
        const size_t n = size_t(params.size());
        // A jump holds its target's record index; the file holds the distance
        // from the jump's end to the target's start.
        const int32_t target = code == CODE_JUMP && m_scn.IsTranslatedJump(i) ? int32_t(GetU32(p + 2)) : -1;
        const uint32_t to = target >= 0 && target < count && m_isTarget[size_t(target)]
                                ? m_targetStart[TargetSlot(target)]
                                : NO_OFFSET;
        const bool hasChildren = m_tree.HasChildren(c);
        bool lengthPut = false;
        if (const char *loaded = to == NO_OFFSET ? m_scn.InImage(i) : nullptr) {
            // The record as the file had it, and its block's length after
            // it when that is still the same.
            size_t k = 2 + n;
            if (hasChildren && imageEnd - (loaded + k) >= 2 &&
                GetU16(loaded + k) == uint16_t(m_blockLength[m_nextBlock])) {
                k += 2;
                ++m_nextBlock;
                lengthPut = true;
            }
            out.PutStretch(loaded, k);
        } else if (to != NO_OFFSET) {
            const uint32_t end = uint32_t(start + 2 + n);
            out.PutU16(uint16_t(code));
            out.Put(p, 2);
            out.PutU32(to - end);
            out.Put(p + 6, n - 6);
        } else {
            out.PutU16(uint16_t(code));
            out.Put(p, n);
        }
        if (hasChildren) {
            if (!lengthPut)
                out.PutU16(uint16_t(m_blockLength[m_nextBlock++]));
            if (!EmitBlock(out, c))
                return false;
        }
    }
    return out.Ok();
}

bool ScenarioWriter::Emit(ByteSink &sink)
{
    Output out(sink);
    m_nextBlock = 0;
    out.Put(HEADER, HEADER_SIZE);
    for (uint32_t start : m_sceneStart)
        out.PutU32(start);
    // Each scene: its section count, then per section the length and the codes.
    size_t section = 0;
    for (TreeItem scene : m_tree.Children(m_tree.Root())) {
        const std::span<const TreeItem> sections = m_tree.Children(scene);
        out.PutU16(uint16_t(sections.size()));
        for (TreeItem s : sections) {
            out.PutU16(uint16_t(m_sectionLength[section++]));
            if (!EmitBlock(out, s))
                return false;
        }
    }
    return out.Flush();
}

QByteArray ScenarioWriter::Write()
{
    Layout();
    QByteArray file;
    if (m_size <= uint64_t(std::numeric_limits<int32_t>::max()))
        file.reserve(qsizetype(m_size));
    ArraySink sink(file);
    Emit(sink);
    return file;
}

SaveOutcome PrepareScenarioSave(ScenarioTree &tree, Scenario &scn, uint64_t *fileSize)
{
    SaveOutcome out;
    uint64_t size = 0;
    // Refuse a tree the file cannot hold before anything is changed.
    const TreeFault fault = CheckTreeForSave(tree, scn, size);
    if (!fault.Ok()) {
        out.message = fault.message;
        out.item = fault.item;
        return out;
    }
    if (!ReorderToTree(tree, scn)) {
        out.message = TreeRuleText(TreeRule::SharedRecord);
        return out;
    }
    out.renumbered = true;
    if (fileSize)
        *fileSize = size;
    out.ok = true;
    return out;
}

namespace {

// The writer and the structure check disagree: a fault of ours, and the file
// would not load back. Nothing is written.
QString SizeMismatch(uint64_t made, uint64_t planned)
{
    return QCoreApplication::translate("Core", "내부 오류: 파일 크기가 맞지 않아 저장하지 않았습니다 (%1 / %2 바이트)").arg(made).arg(planned);
}

// Everything a save does before the first byte: the jump check, the
// structure check, the reordering and the writer's layout, which must come
// to the size the check computed. ok tells whether the writer may write.
SaveOutcome PrepareSave(ScenarioTree &tree, Scenario &scn, ScenarioWriter &writer, uint64_t &size)
{
    SaveOutcome out = PrepareScenarioSave(tree, scn, &size);
    if (!out.ok)
        return out;
    out.ok = false;
    const uint64_t laidOut = writer.Layout();
    if (laidOut != size) {
        out.message = SizeMismatch(laidOut, size);
        return out;
    }
    out.ok = true;
    return out;
}

} // namespace

SaveOutcome SaveScenarioToBytes(ScenarioTree &tree, Scenario &scn, QByteArray &image)
{
    ScenarioWriter writer(tree, scn);
    uint64_t size = 0;
    SaveOutcome out = PrepareSave(tree, scn, writer, size);
    if (!out.ok)
        return out;
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    ArraySink sink(bytes);
    writer.Emit(sink);
    if (uint64_t(bytes.size()) != size) {
        out.ok = false;
        out.message = SizeMismatch(uint64_t(bytes.size()), size);
        return out;
    }
    image = std::move(bytes);
    return out;
}

SaveOutcome SaveScenario(ScenarioTree &tree, Scenario &scn, const QString &path, const SaveDeviceWrapper &wrap)
{
    platform::StartEarlyDiskFlush(path);
    ScenarioWriter writer(tree, scn);
    uint64_t size = 0;
    SaveOutcome out = PrepareSave(tree, scn, writer, size);
    if (!out.ok)
        return out;
    // Straight into the save file, a piece at a time; committed only when
    // exactly the laid-out size went out.
    const FileProducer produce = [&writer](ByteSink &sink, QString &) { return writer.Emit(sink); };
    out.ok = WriteFileSafely(path, produce, int64_t(size), out.message, wrap);
    return out;
}
