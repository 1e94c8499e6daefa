/*
 * Edits the parameters of one record, or lets the user choose a code, in a dialog whose controls
 * are built anew for each opening. SetRecord copies the record into a scenario of its own, and the
 * controls are bound to that copy, so the document is only read. DoModal builds the controls, runs
 * the dialog and destroys them; accept first looks for input that cannot be stored, then commits
 * the edited controls to the copy, from which the caller takes EditedParams. Groups are kept in
 * vectors in the order they are created, and the show rules and the rebinding of units address
 * them by that position, so the order of the Add calls matters.
 */
#include "codeeditdialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QAbstractItemView>
#include <QScrollBar>

#include "codelayout.h"
#include "codetable.h"
#include "shownwords.h"
#include "gamedata.h"
#include "gametext.h"
#include "messages.h"
#include "paramformat.h"
#include "paramkinds.h"
#include "scenario.h"

namespace {

// The first character of text that the game's code page cannot hold (or a
// zero character, which would end the string); empty when all can be stored.
QString UnstorableCharacter(const QString &text, int codePage)
{
    QByteArray bytes;
    // The whole text is tried first; the search by character below runs only when that fails, to
    // find which one to name.
    if (EncodeCodePage(codePage, text, bytes) && !bytes.contains('\0'))
        return QString();
    for (int i = 0; i < text.size();) {
        // A surrogate pair is tested as one character, since neither half could be encoded alone.
        // A high surrogate at the very end is tested by itself.
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString c = text.mid(i, len);
        QByteArray one;
        if (c.at(0).isNull() || !EncodeCodePage(codePage, c, one) || one.contains('\0'))
            return c;
        i += len;
    }
    return QString();
}

// A coordinate of a point or an area: any signed 32-bit number.
NumberRange CoordinateRange()
{
    return NumberRange{INT32_MIN, INT32_MAX, true, false};
}

QString UnstorableReason(const QString &text, int codePage)
{
    // An empty result means there is nothing to object to, which is how both the box's validator
    // and StoreRefusal read it.
    const QString c = UnstorableCharacter(text, codePage);
    if (c.isEmpty())
        return QString();
    // A zero character has nothing to show, so only its number is given. toUcs4 joins a surrogate
    // pair into one code point, which makes U+1F600 appear as such and not as two halves; shorter
    // numbers are padded to four digits.
    const QString shown = c.at(0).isNull() ? QStringLiteral("U+0000")
                                           : QStringLiteral("'%1' (U+%2)").arg(c).arg(c.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate("CodeEditDialog", "게임의 코드 페이지에 없는 문자 %1 때문에 이 글은 저장되지 않습니다.").arg(shown);
}

QString VarListReason(const QString &text, bool lenient)
{
    std::vector<uint16_t> list;
    std::vector<qint64> dropped;
    if (!ParseVarList(text, lenient, list, &dropped))
        return lenient ? QCoreApplication::translate("CodeEditDialog", "변량 목록이 아니어서 저장되지 않습니다. 쉼표로 나눈 수만 쓰십시오 (예: 1,,2).")
                       : QCoreApplication::translate("CodeEditDialog", "변량 목록이 아니어서 저장되지 않습니다. 쉼표 하나로 나눈 수만 쓰십시오 (예: 1,2,3).");
    // A list can parse and still lose values that do not fit in 16 bits. They are reported as a
    // reason too, so with "1,70000" the OK button is refused instead of storing a shorter list.
    if (!dropped.empty()) {
        QStringList values;
        for (qint64 v : dropped)
            values << QString::number(v);
        return QCoreApplication::translate("CodeEditDialog", "범위 0 ~ 65535 밖의 값은 빠집니다: %1").arg(values.join(QLatin1Char(',')));
    }
    return QString();
}

// The accessible name also serves as the field's name in the messages of StoreRefusal. It is
// trimmed because some captions carry a trailing blank for alignment. Only the first box of a
// point or area gets the label as its buddy; the others pass null.
void Name(QLabel *label, QWidget *box, const QString &text)
{
    if (label)
        label->setBuddy(box);
    box->setAccessibleName(text.trimmed());
}

}   // namespace

CodeEditDialog::CodeEditDialog(const GameData &game, QWidget *parent)
    : AlignedDialog(QCoreApplication::translate("CodeEditDialog", "확인"), QCoreApplication::translate("CodeEditDialog", "취소"), parent),
      m_game(game)
{
}

CodeEditDialog::~CodeEditDialog() = default;

void CodeEditDialog::SetRecord(const Scenario *scn, int record)
{
    // Everything is cleared before the index is checked, so a null scenario or an index out of
    // range gives an empty dialog rather than the previous record.
    m_copy = Scenario();
    m_original.clear();
    m_scenario = nullptr;
    m_code = -1;
    m_record = -1;
    if (!scn || record < 0 || record >= scn->GetCount())
        return;
    const CodeRecord rec = scn->GetRecord(record);
    m_copy.AppendRecord(rec);
    m_original = rec.params;
    // From here on the record is number 0 of the copy, whatever its index was in the document.
    m_scenario = &m_copy;
    m_code = int(rec.code);
    m_record = 0;
}

// Leaves m_scenario null, so CommitAll has nothing to write in this mode and the result is
// m_chosenCode alone. An empty offer lets every code into the list.
void CodeEditDialog::SetCodeChoice(Choice purpose, std::function<bool(int)> offer)
{
    m_choice = purpose;
    m_offer = std::move(offer);
    m_copy = Scenario();
    m_original.clear();
    m_scenario = nullptr;
    m_code = CODE_CHOICE;
    m_record = -1;
}

// m_changed alone would also report an edit that was later taken back, such as 5 to 6 to 5, so the
// bytes are compared as well. Moving between units commits to the copy too, so this can be true
// after Cancel: look at the result of DoModal first.
bool CodeEditDialog::Changed() const
{
    return m_changed && m_scenario && EditedParams() != m_original;
}

QByteArray CodeEditDialog::EditedParams() const
{
    return m_scenario ? m_copy.RecordAt(0).params : QByteArray();
}

int CodeEditDialog::DoModal(QWidget *owner)
{
    // The order is fixed: InitDialog gives the dialog its size, which SetOwnerWindow needs for
    // centring. The controls are gone once this returns, so whatever is wanted from them has to be
    // read in accept.
    InitDialog();
    SetOwnerWindow(owner);
    const int r = exec();
    DestroyControls();
    return r;
}

void CodeEditDialog::DestroyControls()
{
    // The groups only point to the widgets; DestroyCreated deletes them. The pointers go first so
    // that a handler called during the deletion finds no list and no group instead of a dying
    // widget.
    m_combos.clear();
    m_numbers.clear();
    m_checks.clear();
    m_strings.clear();
    m_points.clear();
    m_areas.clear();
    m_varLists.clear();
    m_unitList = nullptr;
    m_typedLine = nullptr;
    m_jumpLine = nullptr;
    m_jumpPick = nullptr;
    m_jumpBox = nullptr;
    DestroyCreated();
}

void CodeEditDialog::InitDialog()
{
    DestroyControls();
    ResetLayout();
    m_changed = false;
    int paramCount = 0;
    if (m_scenario && m_record >= 0 && m_record < m_scenario->GetCount()) {
        const int64_t c = m_scenario->GetCode(m_record);
        // A code outside the table gets no parameters, hence a dialog with only its buttons if its
        // layout is the general one.
        if (c >= 0 && c < CODE_COUNT)
            paramCount = CodeParamCount(c);
    }
    // Without a record only the code choice has something to show.
    if (m_code == CODE_CHOICE) {
        BuildCodeChoice();
    } else if (!m_scenario) {
        // With a count of 0 the builder never reaches the missing scenario.
        BuildGeneral(0);
    } else {
        switch (CodeLayout::Of(m_code).build) {
        case CodeLayout::Build::VarLists:
            AddVarListGroup();
            break;
        case CodeLayout::Build::UnitTable:
            BuildUnitTable();
            break;
        case CodeLayout::Build::Selector:
            BuildSelectorCode();
            break;
        case CodeLayout::Build::Units70:
            BuildCode70();
            break;
        case CodeLayout::Build::Code75:
            BuildCode75();
            break;
        case CodeLayout::Build::Code77:
            BuildCode77();
            break;
        case CodeLayout::Build::General:
            BuildGeneral(paramCount);
            break;
        }
        // What the stored selections show, as a new selection would.
        ApplyShowRules(-1);
    }
    // Closes the last row. AlignButtons places the buttons under m_bottom, which does not yet
    // include a row still open.
    NewLine();
    AlignButtons();
    if (m_code < CODE_CHOICE)
        setWindowTitle(QCoreApplication::translate("CodeEditDialog", "수정-") + CodeNameString(m_code, Wording::Shown));
    else if (m_choice == Choice::Find)
        setWindowTitle(QCoreApplication::translate("CodeEditDialog", "코드 찾기"));
    else
        setWindowTitle(QCoreApplication::translate("CodeEditDialog", "대입선택"));
    for (QWidget *w : Created()) {
        // The show rules may have hidden the first control. isHidden is asked rather than
        // isVisible, because the dialog itself is not shown yet and nothing in it counts as
        // visible.
        if (w->focusPolicy() != Qt::NoFocus && !w->isHidden()) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

QString CodeEditDialog::ParamLabel(const QString &label, int p) const
{
    // Null and empty differ here: a null label asks for the parameter's usual one, while an empty
    // one is used as it is.
    if (!label.isNull())
        return label;
    const int kind = m_scenario ? m_scenario->GetParamKind(m_record, p) : -1;
    return GetParamLabel(uint32_t(kind), m_code, p);
}

// ---- groups ----

void CodeEditDialog::AddNumberGroup(int p, const QString &label)
{
    auto *box = new CodeEditTextBox;
    box->Bind(m_scenario, m_record, p);
    // Parameters without a range of their own are treated as 16-bit numbers from 0 to 65535.
    const NumberRange range = NumberRangeOf(m_code, p).value_or(NumberRange{0, 0xFFFF, false, true});
    if (!range.wide) {
        box->SetValue(m_scenario->ReadParamU16(m_record, p));
    } else {
        // Wide values are read through the scenario's cursor, which has to be placed on the
        // parameter first. If either step fails the box starts with -1.
        int32_t v = -1;
        if (!m_scenario->SeekParam(m_record, p) || !m_scenario->ReadS32AtCursor(v))
            v = -1;
        box->SetValue(v);
    }
    box->SetRange(range);
    const bool jumpTarget = m_code == int(CODE_JUMP) && p == 0;
    if (jumpTarget)
        box->SetCheck(m_jump.refusal);
    const QString text = ParamLabel(label, p);
    QLabel *l = AlignedDialog::AddLabel(text);
    // After the label m_lastX is the left edge of the whole group. Adding the box moves it to the
    // box, so it is put back below; then setting the cursor to m_lastX stacks the next group over
    // label and box together. With a label at 6 that is 30 wide, the box sits at 36, but m_lastX
    // ends as 6.
    const int lastX = Layout().m_lastX;
    // The number only decides the width, 10 or 5 digits; what may be entered is set by SetRange.
    AlignedDialog::AddNumberEdit(range.wide ? 1000000000u : 65535u, box);
    box->Load();
    Layout().m_lastX = lastX;
    Name(l, box, text);
    m_numbers.push_back({{l}, box});
    if (jumpTarget)
        AddJumpTargetControls(box);
}

void CodeEditDialog::AddJumpTargetControls(CodeEditTextBox *box)
{
    m_jumpBox = box;
    if (m_jump.line) {
        m_jumpLine = new QLabel;
        // The line's text comes from the document, so it is shown as it is, even where it looks
        // like markup.
        m_jumpLine->setTextFormat(Qt::PlainText);
        m_jumpLine->setAccessibleName(QCoreApplication::translate("CodeEditDialog", "대상의 줄"));
        AddWidget(m_jumpLine, Layout().Units().charWidth * 40);
        connect(box, &QLineEdit::textChanged, this, &CodeEditDialog::ShowJumpTargetLine);
        // The box already holds its text by now, so textChanged will not fire for it and the first
        // line has to be filled in here.
        ShowJumpTargetLine();
    }
    if (m_jump.choices) {
        m_jumpPick = new QPushButton(QCoreApplication::translate("CodeEditDialog", "고르기..."));
        // Otherwise Enter, pressed while this button has the focus, would open the list instead of
        // confirming the dialog.
        m_jumpPick->setAutoDefault(false);
        m_jumpPick->setFocusPolicy(Qt::StrongFocus);
        AddWidget(m_jumpPick, m_jumpPick->fontMetrics().horizontalAdvance(m_jumpPick->text()) + 4 * Layout().Units().charWidth);
        connect(m_jumpPick, &QPushButton::clicked, this, &CodeEditDialog::PickJumpTarget);
    }
}

void CodeEditDialog::ShowJumpTargetLine()
{
    if (!m_jumpLine || !m_jumpBox)
        return;
    // Shows the line that the typed number leads to, or greyed the reason why the number would be
    // dropped. The full text is in the tool tip as well, since the label has a fixed width.
    const int64_t v = m_jumpBox->ParseText();
    const bool takes = m_jumpBox->Accepts(v);
    const QString text = takes ? m_jump.line(v) : m_jumpBox->DroppedText();
    m_jumpLine->setText(text);
    m_jumpLine->setToolTip(text);
    m_jumpLine->setAccessibleDescription(text);
    m_jumpLine->setEnabled(takes);
}

void CodeEditDialog::PickJumpTarget()
{
    if (!m_jumpBox || !m_jump.choices)
        return;
    const int64_t now = m_jumpBox->ParseText();
    // The list opens at the number now in the box; one that is negative or does not fit an int is
    // passed as -1. The line callback is optional even when choices are given.
    JumpTargetDialog list(m_jump.choices(), [this](int record) { return m_jump.line ? m_jump.line(record) : QString(); },
                          m_jump.place, now >= 0 && now <= INT32_MAX ? int(now) : -1, this);
    if (list.exec() != QDialog::Accepted)
        return;
    m_jumpBox->setText(QString::number(list.Chosen()));
    // setText clears the line edit's modified flag. Without setting it again CommitAll would skip
    // the box and the picked target would be lost.
    m_jumpBox->setModified(true);
    m_jumpBox->Revalidate();
    m_jumpBox->setFocus();
}

void CodeEditDialog::AddComboGroup(int p, const QString &label, int width)
{
    auto *box = new CodeEditComboBox(m_game);
    // The box's index in m_combos, taken before it is added; the two connections below pass it on
    // to OnComboSelChange.
    const int n = int(m_combos.size());
    QString text = label;
    // With p -1 the box stands for no parameter, as in the code choice, and keeps the label and
    // width given. Otherwise the width comes from the parameter's kind and the argument is
    // ignored.
    if (p != -1) {
        box->Bind(m_scenario, m_record, p);
        box->SetValue(m_scenario->ReadParamU16(m_record, p));
        width = DescribeKind(m_game, uint32_t(m_scenario->GetParamKind(m_record, p))).width;
        text = ParamLabel(label, p);
    } else {
        box->Unbind();
    }
    width = std::max(width, 4);
    QLabel *l = AlignedDialog::AddLabel(text);
    const int lastX = Layout().m_lastX;
    AlignedDialog::AddComboBox(width, box);
    box->Load();
    Layout().m_lastX = lastX;
    Name(l, box, text);
    // activated fires for the user's selections only, not for setCurrentIndex, so filling or
    // rebinding a box does not mark it as touched.
    connect(box, &QComboBox::activated, this, [this, n] { OnComboSelChange(n); });
    connect(box, &CodeEditComboBox::typedSelection, this, [this, n] { OnComboSelChange(n); });
    m_combos.push_back({{l}, box});
}

void CodeEditDialog::AddCheck(int p, const QString &caption)
{
    auto *box = new CodeEditCheckBox;
    box->Bind(m_scenario, m_record, p);
    box->SetValue(m_scenario->ReadParamU16(m_record, p));
    AlignedDialog::AddCheckBox(caption, box);
    box->Load();
    box->setAccessibleName(caption);
    m_checks.push_back(box);
}

void CodeEditDialog::AddStringGroup(int p, const QString &label)
{
    const QString text = ParamLabel(label, p);
    QLabel *l = AlignedDialog::AddLabel(text);
    auto *box = new CodeEditStringBox(true, m_game.CodePage());
    bool ok = false;
    if (m_scenario->SeekParam(m_record, p))
        box->SetInitialText(ReadParamText(*m_scenario, m_game.CodePage(), &ok));
    // Covers both a failed seek and a text that could not be read: the box then starts empty.
    if (!ok)
        box->SetInitialText(QString());
    box->Bind(m_scenario, m_record, p);
    // The code page is captured by value because the box keeps the validator after this method
    // returns.
    box->SetValidator([codePage = m_game.CodePage()](const QString &t) { return UnstorableReason(t, codePage); });
    AlignedDialog::AddTextEdit(8, 40, box);
    box->Load();
    Name(l, box, text);
    m_strings.push_back({{l}, box});
}

void CodeEditDialog::ReadPoint(int p, int32_t &x, int32_t &y, bool &ok)
{
    x = y = -1;
    ok = m_scenario->SeekParam(m_record, p) && m_scenario->ReadPointAtCursor(x, y);
    // A failed read may already have set one of the two, so both go back to -1.
    if (!ok)
        x = y = -1;
}

// One 32-bit coordinate box of a point or area group: no upper bound, no none.
CodeEditTextBox *CodeEditDialog::AddCoordinateBox(int p, int value, QLabel *buddy, const QString &name)
{
    auto *box = new CodeEditTextBox;
    // All boxes of a point or area bind to the same parameter, each showing one part of it. That
    // is why CommitAll writes such a group as a whole instead of asking each box to commit.
    box->Bind(m_scenario, m_record, p);
    box->SetValue(value);
    box->SetRange(CoordinateRange());
    AlignedDialog::AddNumberEdit(1000000000u, box);
    box->Load();
    Name(buddy, box, name);
    return box;
}

void CodeEditDialog::AddPointGroup(int p, const QString &label)
{
    int32_t xy[2];
    bool ok = false;
    ReadPoint(p, xy[0], xy[1], ok);
    const QString text = ParamLabel(label, p);
    QLabel *l = AlignedDialog::AddLabel(text);
    const int lastX = Layout().m_lastX;
    PointGroup g;
    g.label = l;
    g.param = p;
    for (int i = 0; i < 2; ++i)
        g.box[i] = AddCoordinateBox(p, xy[i], i == 0 ? l : nullptr, text + (i == 0 ? QStringLiteral(" x") : QStringLiteral(" y")));
    Layout().m_lastX = lastX;
    m_points.push_back(g);
}

void CodeEditDialog::AddAreaGroup(int p, const QString &label)
{
    int32_t v[4] = {-1, -1, -1, -1};
    // As with points, a partial read is discarded and all four coordinates start at -1.
    if (!m_scenario->SeekParam(m_record, p) || !m_scenario->ReadRectAtCursor(v[0], v[1], v[2], v[3]))
        std::fill(std::begin(v), std::end(v), -1);
    const QString text = ParamLabel(label, p);
    QLabel *l = AlignedDialog::AddLabel(text);
    const int lastX = Layout().m_lastX;
    AreaGroup g;
    g.label = l;
    g.param = p;
    static const char *const parts[4] = {" x1", " y1", " x2", " y2"};
    for (int i = 0; i < 4; ++i) {
        // The dash separates the two corners. It is kept in the group because it has to be hidden
        // and shown with the boxes.
        if (i == 2)
            g.separator = AlignedDialog::AddLabel(QStringLiteral("-"));
        g.box[i] = AddCoordinateBox(p, v[i], i == 0 ? l : nullptr, text + QString::fromLatin1(parts[i]));
    }
    Layout().m_lastX = lastX;
    m_areas.push_back(g);
}

void CodeEditDialog::AddVarListGroup()
{
    std::vector<uint16_t> a, b;
    m_scenario->ReadVarLists(m_record, a, b);
    VarListGroup g;
    const QString labels[2] = {QCoreApplication::translate("CodeEditDialog", "true변량 "), QCoreApplication::translate("CodeEditDialog", "false변량")};
    const QString texts[2] = {VarListText(a), VarListText(b)};
    for (int i = 0; i < 2; ++i) {
        g.label[i] = AlignedDialog::AddLabel(labels[i]);
        auto *box = new CodeEditStringBox(false, m_game.CodePage());
        // Both lists belong to the one record and are stored together by WriteVarLists, so neither
        // box has a parameter of its own.
        box->Bind(m_scenario, m_record, 0);
        box->SetInitialText(texts[i]);
        // Only the second list, the false one, may have empty places such as "1,,2". CommitAll and
        // StoreRefusal make the same distinction, and the three have to agree.
        const bool lenient = i == 1;
        box->SetValidator([lenient](const QString &t) { return VarListReason(t, lenient); });
        AlignedDialog::AddTextEdit(1, 52, box);
        box->Load();
        Name(g.label[i], box, labels[i]);
        g.box[i] = box;
        NewLine();
    }
    m_varLists.push_back(g);
}

// Returns how much of a row the control takes up: 1 for a single box, 2 for a point, 4 for an
// area. A text counts 0 because it has rows of its own. BuildGeneral adds these up to decide where
// to break.
int CodeEditDialog::AddParamControl(const QString &label, int kind, int p)
{
    switch (kind) {
    case 4:
    case 258:
        AddNumberGroup(p, label);
        return 1;
    case 5:
        NewLine();
        AddStringGroup(p, label);
        NewLine();
        return 0;
    case 38:
        // Without a label the caption is the text of value 1, that is, what the parameter says
        // when the box is checked.
        AddCheck(p, !label.isNull() ? label : FormatParamValue(m_game, p, m_code, 38, 1));
        return 1;
    case 256:
        AddPointGroup(p, label);
        return 2;
    case 257:
        AddAreaGroup(p, label);
        return 4;
    default:
        break;
    }
    // Kinds without a case above become a combo box if they have a list of values, and otherwise a
    // plain number box.
    if (DescribeKind(m_game, uint32_t(kind)).isList) {
        AddComboGroup(p, label, 0);
        return 1;
    }
    AddNumberGroup(p, label);
    return 1;
}

void CodeEditDialog::AddUnitList(int chars)
{
    m_unitList = new QListWidget;
    m_unitList->setAccessibleName(QCoreApplication::translate("CodeEditDialog", "무장 목록"));
    m_unitList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AlignedDialog::AddUnitList(chars, m_unitList);
    // Kept because later rows beside the list start at the margin again and have to skip over it.
    m_unitListWidth = m_unitList->width();
    m_unitList->installEventFilter(this);
}

// ---- layouts ----

void CodeEditDialog::BuildGeneral(int paramCount)
{
    // Has to name the same codes as RowRule. A code only in RowRule never gets there, and one only
    // here gets no row breaks at all.
    static const int RULED[] = {39, 49, 61, 62, 65, 69, 72, 78, 79, 80, 83, 88, 89, 103, 115};
    const bool ruled = std::find(std::begin(RULED), std::end(RULED), m_code) != std::end(RULED);
    int weight = 0;
    for (int p = 0; p < paramCount; ++p) {
        weight += AddParamControl(QString(), m_scenario->GetParamKind(m_record, p), p);
        if (ruled) {
            RowRule(p);
        } else if (weight >= 5) {
            NewLine();
            weight = 0;
        }
    }
}

// The row rules of the codes that break their rows at fixed parameters and
// put a selector's alternatives in one place (which of them shows is the
// layout table's).
bool CodeEditDialog::RowRule(int p)
{
    // Setting the cursor back to m_lastX places the next group on top of the one just added. This
    // works because the group methods leave m_lastX at the group's label, not at its last box.
    AlignLayout &l = Layout();
    switch (m_code) {
    case 39:
        if (p == 0)
            NewLine();
        else
            l.m_cursorX = l.m_lastX;
        return true;
    case 49:
    case 78:
    case 83:
        // Parameters 1 and 2 share a place, and in code 78 so do 5, 6 and 7: going back after 5
        // and again after 6 puts three groups on one spot.
        if (p == 0 || p == 3)
            NewLine();
        else if (p == 1 || (m_code == 78 && (p == 5 || p == 6)))
            l.m_cursorX = l.m_lastX;
        return true;
    case 65:
        if (p == 2)
            NewLine();
        return true;
    default:
        break;
    }
    // Codes that only break their rows after fixed parameters.
    static const struct {
        int code;
        std::initializer_list<int> after;
    } BREAKS[] = {{61, {2}}, {79, {2}}, {115, {2}}, {62, {0, 2, 4}}, {72, {0, 2, 4}}, {69, {1, 3, 7}},
                  {80, {1}}, {88, {3}}, {89, {0, 2, 4, 6}}, {103, {0}}};
    // The numbers are parameters after which a row ends. Code 62 therefore has 0 alone, then 1 and
    // 2, then 3 and 4, then the rest.
    for (const auto &b : BREAKS) {
        if (b.code != m_code)
            continue;
        if (std::find(b.after.begin(), b.after.end(), p) != b.after.end())
            NewLine();
        return true;
    }
    return false;
}

void CodeEditDialog::BuildCodeChoice()
{
    // Kind 256 supplies the list of codes here, whereas AddParamControl takes a parameter of kind
    // 256 for a point.
    const KindInfo info = DescribeKind(m_game, 256);
    AddComboGroup(-1, QCoreApplication::translate("CodeEditDialog", "대입"), info.width);
    CodeEditComboBox *box = m_combos.back().box;
    // A code is found by any part of its entry: its number in hex as the
    // tree shows it, its name, or its number in decimal after it.
    box->SetMatchInside(true);
    box->setAttribute(Qt::WA_InputMethodEnabled);
    int select = -1;
    int fallback = -1;
    for (uint32_t i = 0; i < info.count; ++i) {
        // Entry i and the code's value are different numbers, and the position in the box differs
        // again once offer leaves entries out. The value is stored as the item's data, which
        // accept reads back.
        const uint32_t v = ChoiceToValue(m_game, i, 256);
        if (m_offer && !m_offer(int(v)))
            continue;
        box->addItem(QStringLiteral("%1 (%2)").arg(FormatParamValue(m_game, -1, -1, 256, v)).arg(v), v);
        if (int(v) == m_chosenCode)
            select = box->count() - 1;
        else if (v == 5)
            fallback = box->count() - 1;
    }
    // The order of preference is the code chosen last time, then code 5, then the first entry; -1
    // remains only when nothing is offered.
    if (select < 0)
        select = fallback >= 0 ? fallback : (box->count() > 0 ? 0 : -1);
    box->setCurrentIndex(select);
    // The box keeps its width; its list is as wide as its longest entry.
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + box->view()->verticalScrollBar()->sizeHint().width());
    NewLine();
    const QString hint = QCoreApplication::translate("CodeEditDialog", "16진 번호, 10진 번호나 이름의 일부를 입력하십시오");
    m_typedLine = AddLabel(hint);
    m_typedLine->setAccessibleName(QCoreApplication::translate("CodeEditDialog", "입력한 내용"));
    m_typedLine->setTextFormat(Qt::PlainText);
    // What is typed can be longer than the hint: the line keeps to the dialog.
    m_typedLine->setMinimumWidth(m_typedLine->width());
    connect(box, &CodeEditComboBox::typedChanged, this, &CodeEditDialog::ShowTyped);
}

void CodeEditDialog::ShowTyped()
{
    if (!m_typedLine || m_combos.empty())
        return;
    const CodeEditComboBox *box = m_combos.front().box;
    QString text;
    // Missed holds input that matched no entry, Typed what is in effect. Both can be set, when
    // further typing no longer matches, and the line then names the two; with neither it returns
    // to the hint.
    if (!box->Missed().isEmpty() && box->Typed().isEmpty())
        text = QCoreApplication::translate("CodeEditDialog", "입력: %1 (맞는 코드 없음)").arg(box->Missed());
    else if (!box->Missed().isEmpty())
        text = QCoreApplication::translate("CodeEditDialog", "입력: %1 (%2에 맞는 코드 없음)").arg(box->Typed(), box->Missed());
    else if (!box->Typed().isEmpty())
        text = QCoreApplication::translate("CodeEditDialog", "입력: %1").arg(box->Typed());
    else
        text = QCoreApplication::translate("CodeEditDialog", "16진 번호, 10진 번호나 이름의 일부를 입력하십시오");
    m_typedLine->setText(text);
    m_typedLine->setToolTip(text);
}

void CodeEditDialog::BuildUnitTable()
{
    const CodeLayout::Units units = CodeLayout::Of(m_code).units;
    // Code 6 starts with its check; the limit comes before the first unit.
    const int q = units.first - 1;
    if (q > 0)
        AddCheck(0, QCoreApplication::translate("CodeEditDialog", "출전제한"));
    AddNumberGroup(q, QCoreApplication::translate("CodeEditDialog", "인물제한"));
    NewLine();
    AddUnitList(10);
    // Takes the cursor back up to the top of the list. The row's extent is then 0, so the NewLine
    // further down moves only by the gap, and the unit's control ends up beside the list instead
    // of under it.
    EndColumn();
    SkipRight(Layout().m_lastWidth);
    for (int i = 0; i < units.count; ++i) {
        // The rows name the two halves of the table, not the units: with 20 units, rows 0 to 9 are
        // the first kind and 10 to 19 the second. The item's data holds the unit's index.
        auto *item = new QListWidgetItem(i < units.count / 2 ? QCoreApplication::translate("CodeEditDialog", "강제출전") : QCoreApplication::translate("CodeEditDialog", "출전불가능"));
        item->setData(Qt::UserRole, i);
        m_unitList->addItem(item);
    }
    // Selected before the signal is connected, so no rebinding runs during the build; the control
    // below is bound to the first unit directly.
    m_unitList->setCurrentRow(0);
    NewLine();
    SkipRight(m_unitListWidth);
    AddParamControl(QCoreApplication::translate("CodeEditDialog", "무장"), m_scenario->GetParamKind(m_record, q + 1), q + 1);
    connect(m_unitList, &QListWidget::currentRowChanged, this, &CodeEditDialog::OnUnitListSelChange);
}

void CodeEditDialog::BuildSelectorCode()
{
    AlignLayout &l = Layout();
    AddParamControl(QString(), m_scenario->GetParamKind(m_record, 0), 0);
    AddParamControl(QString(), m_scenario->GetParamKind(m_record, 1), 1);
    // The number group for parameter 2 goes over parameter 1, so the two are alternatives in one
    // place.
    l.m_cursorX = l.m_lastX;
    AddNumberGroup(2, QStringLiteral("BFIndex"));
    l.m_cursorX = l.m_lastX;
    if (m_code == 50 || m_code == 85) {
        NewLine();
        AddPointGroup(3, QString());
        AddParamControl(QString(), m_scenario->GetParamKind(m_record, 4), 4);
    } else if (m_code == 109) {
        NewLine();
        for (int p = 3; p <= 6; ++p) {
            if (p == 5)
                NewLine();
            AddParamControl(QString(), m_scenario->GetParamKind(m_record, p), p);
        }
    }
}

void CodeEditDialog::BuildCode70()
{
    const bool code70 = m_code == 70;
    const CodeLayout::Units units = CodeLayout::Of(m_code).units;
    const int k = units.stride;
    AlignLayout &l = Layout();
    AddUnitList(DescribeKind(m_game, 2).width);
    EndColumn();
    SkipRight(l.m_lastWidth);
    for (int u = 0; u < units.count; ++u) {
        // The list shows each unit by the value of its first parameter; the units follow one
        // another, k parameters each.
        const int v = m_scenario->ReadParamU16(m_record, units.first + k * u);
        auto *item = new QListWidgetItem(FormatParamValue(m_game, -1, -1, 2, uint32_t(v)));
        item->setData(Qt::UserRole, u);
        m_unitList->addItem(item);
    }
    m_unitList->setCurrentRow(0);
    NewLine();
    const int ai = code70 ? 6 : 7;   // the selector, then its two alternatives in one place
    // Only one unit's controls exist, built for parameters 0 to k - 1; OnUnitListSelChange rebinds
    // them to the others. In code 70 parameter 7 ends without a new row and 8 without a skip, so 8
    // lies over 7. In code 71 the same happens with 8 and 9, and 1 and 2 stand side by side.
    for (int i = 0; i < k; ++i) {
        const bool noSkip = code70 ? i == 8 : (i == 2 || i == 9);
        const bool noNewLine = code70 ? i == 7 : (i == 1 || i == 8);
        if (!noSkip)
            SkipRight(m_unitListWidth);
        AddParamControl(QString(), m_scenario->GetParamKind(m_record, i), i);
        if (i == ai + 1)
            l.m_cursorX = l.m_lastX;
        if (!noNewLine)
            NewLine();
    }
    connect(m_unitList, &QListWidget::currentRowChanged, this, &CodeEditDialog::OnUnitListSelChange);
}

void CodeEditDialog::BuildCode75()
{
    AddNumberGroup(0, QStringLiteral("BFIndex"));
    for (int p = 1; p <= 3; ++p)
        AddParamControl(QString(), m_scenario->GetParamKind(m_record, p), p);
}

void CodeEditDialog::BuildCode77()
{
    AlignLayout &l = Layout();
    auto byKind = [this](int p) { AddParamControl(QString(), m_scenario->GetParamKind(m_record, p), p); };
    byKind(0);
    NewLine();
    byKind(1);
    // Parameters 1, 2 and 3 (a control by kind, a number and an area) all start at this x.
    // Parameter 4 then follows to the right of the area.
    l.m_cursorX = l.m_lastX;
    AddNumberGroup(2, QStringLiteral("BFIndex"));
    l.m_cursorX = l.m_lastX;
    AddAreaGroup(3, QString());
    byKind(4);
    l.m_cursorX = l.m_lastX;
    NewLine();
    byKind(5);
    byKind(6);
    byKind(7);
    NewLine();
    // The kind is given as 4 here, so these two are number boxes whatever kind the record reports.
    AddParamControl(QStringLiteral("-HP"), 4, 8);
    AddParamControl(QStringLiteral("-MP"), 4, 9);
}

// ---- show and hide ----

namespace {

template <typename Group> bool HasGroup(const std::vector<Group> &groups, int n)
{
    // A position without a group is allowed, so a rule or handler naming one simply has no effect.
    return n >= 0 && n < int(groups.size());
}

void SetShown(std::initializer_list<QWidget *> widgets, bool show)
{
    // Hiding changes neither the layout nor the data: the space stays reserved, and an edited
    // control that is hidden afterwards is still committed.
    for (QWidget *w : widgets)
        w->setVisible(show);
}

}   // namespace

void CodeEditDialog::ShowComboGroup(int n, bool show)
{
    if (HasGroup(m_combos, n))
        SetShown({m_combos[size_t(n)].box, m_combos[size_t(n)].label}, show);
}

void CodeEditDialog::ShowNumberGroup(int n, bool show)
{
    if (HasGroup(m_numbers, n))
        SetShown({m_numbers[size_t(n)].box, m_numbers[size_t(n)].label}, show);
}

void CodeEditDialog::ShowPointGroup(int n, bool show)
{
    if (!HasGroup(m_points, n))
        return;
    const PointGroup &g = m_points[size_t(n)];
    SetShown({g.box[0], g.box[1], g.label}, show);
}

void CodeEditDialog::ShowAreaGroup(int n, bool show)
{
    if (!HasGroup(m_areas, n))
        return;
    const AreaGroup &g = m_areas[size_t(n)];
    SetShown({g.box[0], g.box[1], g.box[2], g.box[3], g.label, g.separator}, show);
}

int CodeEditDialog::ComboSelection(int n) const
{
    if (!HasGroup(m_combos, n))
        return -1;
    return m_combos[size_t(n)].box->currentIndex();
}

// ---- reactions ----

void CodeEditDialog::ApplyShowRules(int selector)
{
    // A selector of -1 applies every rule, as after building. A rule whose selector has nothing
    // selected is skipped, which leaves its group as it was.
    for (const CodeLayout::ShowRule &r : CodeLayout::Of(m_code).rules) {
        if (selector >= 0 && r.selector != selector)
            continue;
        const int s = ComboSelection(r.selector);
        if (s < 0)
            continue;
        // The rule's values are compared with the position in the list, not with the stored
        // parameter value.
        const bool shown = std::find(r.values.begin(), r.values.end(), s) != r.values.end();
        switch (r.group) {
        case CodeLayout::Group::Combo:
            ShowComboGroup(r.index, shown);
            break;
        case CodeLayout::Group::Number:
            ShowNumberGroup(r.index, shown);
            break;
        case CodeLayout::Group::Area:
            ShowAreaGroup(r.index, shown);
            break;
        case CodeLayout::Group::Point:
            ShowPointGroup(r.index, shown);
            break;
        case CodeLayout::Group::ComboOfSelection:
            // Each entry of the selector has a combo of its own, in order after it. With selector
            // 0 and entry 2 selected, combo 3 is shown and all others after the selector are
            // hidden.
            for (int j = r.selector + 1; j < int(m_combos.size()); ++j)
                ShowComboGroup(j, j == r.selector + s + 1);
            break;
        }
    }
}

void CodeEditDialog::OnComboSelChange(int n)
{
    const int s = ComboSelection(n);
    if (s < 0)
        return;
    ApplyShowRules(n);
    // A unit's name in the list follows its character.
    if (CodeLayout::Of(m_code).build == CodeLayout::Build::Units70 && n == 0 && m_unitList) {
        if (QListWidgetItem *item = m_unitList->currentItem())
            item->setText(FormatParamValue(m_game, -1, -1, 2, m_combos[0].box->itemData(s).toUInt()));
    }
    // CommitAll passes over combos that are not touched, so a selection without this mark would
    // never be written.
    m_combos[size_t(n)].box->SetTouched(true);
}

void CodeEditDialog::RebindCombo(int n, int p)
{
    if (n >= int(m_combos.size()))
        return;
    CodeEditComboBox *box = m_combos[size_t(n)].box;
    // Points the existing box at another parameter. Pending edits must be committed before, or
    // they would count for the new parameter.
    box->Bind(m_scenario, m_record, p);
    box->SetValue(m_scenario->ReadParamU16(m_record, p));
    box->FillList();
}

void CodeEditDialog::RebindCheck(int n, int p)
{
    if (n >= int(m_checks.size()))
        return;
    CodeEditCheckBox *box = m_checks[size_t(n)];
    box->Bind(m_scenario, m_record, p);
    box->SetValue(m_scenario->ReadParamU16(m_record, p));
    // Only a stored 1 counts as checked; any other value shows as unchecked.
    box->setChecked(box->Value() == 1);
}

void CodeEditDialog::RebindPoint(int n, int p)
{
    if (n >= int(m_points.size()))
        return;
    int32_t xy[2];
    bool ok = false;
    ReadPoint(p, xy[0], xy[1], ok);
    // CommitAll writes a point to the group's param, not to the one its boxes are bound to. Left
    // unchanged, the next edit would go to the previous unit.
    m_points[size_t(n)].param = p;
    for (int i = 0; i < 2; ++i) {
        CodeEditTextBox *box = m_points[size_t(n)].box[i];
        box->Bind(m_scenario, m_record, p);
        box->SetValue(xy[i]);
        box->SetRange(CoordinateRange());
        box->ShowValue();
    }
}

void CodeEditDialog::OnUnitListSelChange()
{
    if (!m_unitList)
        return;
    QListWidgetItem *item = m_unitList->currentItem();
    if (!item)
        return;
    const int u = item->data(Qt::UserRole).toInt();
    const CodeLayout &layout = CodeLayout::Of(m_code);
    // With units starting at 0 and a stride of 10, unit 2 begins at parameter 20.
    int p = layout.units.first + u * layout.units.stride;
    if (layout.build == CodeLayout::Build::UnitTable) {
        CommitAll();
        RebindCombo(0, p);
    } else if (layout.build == CodeLayout::Build::Units70) {
        // Saves the unit being left while the controls are still bound to it.
        CommitAll();
        // The calls follow the order of a unit's parameters, since p moves on with each. In code
        // 71 these are combo 0, checks 1 and 2, point 3, combos 4 to 8 and point 9; code 70 has
        // one check, so the rest comes one earlier.
        RebindCombo(0, p++);
        RebindCheck(0, p++);
        if (m_code == 71)
            RebindCheck(1, p++);
        RebindPoint(0, p++);
        for (int n = 1; n <= 5; ++n)
            RebindCombo(n, p++);
        RebindPoint(1, p++);
        // Combo 4 chooses between the last combo and the last point. Its value now comes from
        // another unit, so what is shown has to be decided again.
        ApplyShowRules(4);
    }
}

// Empties the current unit without removing its row: the controls are set to fixed entries and
// marked as edited, and the next CommitAll writes them to the copy.
void CodeEditDialog::OnUnitListDelete()
{
    // Selects item i of combo group n (-1: its last item) as the user would.
    auto select = [this](int n, int i) {
        if (n < int(m_combos.size())) {
            CodeEditComboBox *box = m_combos[size_t(n)].box;
            box->setCurrentIndex(i < 0 ? box->count() - 1 : i);
            box->SetTouched(true);
        }
    };
    const CodeLayout::Build build = CodeLayout::Of(m_code).build;
    if (build == CodeLayout::Build::UnitTable) {
        select(0, -1);
    } else if (build == CodeLayout::Build::Units70) {
        select(0, -1);
        for (CodeEditCheckBox *c : m_checks) {
            c->setChecked(false);
            c->SetTouched(true);
        }
        select(1, -1);
        select(2, 0);
        select(3, 2);
        select(4, 1);
        select(5, -1);
        for (const PointGroup &g : m_points) {
            for (CodeEditTextBox *b : g.box) {
                b->setText(QStringLiteral("0"));
                // Has to follow setText, which clears the flag; otherwise the zeros would not be
                // committed.
                b->setModified(true);
                SetInvalidMark(b, QString());
            }
        }
        // setCurrentIndex does not emit activated, so the reactions are called by hand: combo 0
        // renames the list's row and combo 4 updates what is shown.
        OnComboSelChange(0);
        OnComboSelChange(4);
    }
}

bool CodeEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_unitList && m_unitList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        OnUnitListDelete();
    }
    // The key is passed on, not consumed, so the list still handles it in its own way.
    return AlignedDialog::eventFilter(watched, event);
}

// ---- commit, OK, Cancel ----

void CodeEditDialog::CommitAll()
{
    // Runs on OK and each time another unit is selected. Only edited controls are written, so a
    // parameter nobody touched keeps its stored bytes, even if a control could not show them
    // exactly.
    if (!m_scenario || m_record == -1)
        return;
    // The results are collected with |=, which calls every CommitValue; a || would skip the
    // remaining ones after the first change.
    bool changed = false;
    for (const ComboGroup &g : m_combos)
        if (g.box->Touched() && g.box->CanCommit())
            changed |= g.box->CommitValue();
    for (CodeEditCheckBox *c : m_checks)
        if (c->Touched() && c->CanCommit())
            changed |= c->CommitValue();
    for (const NumberGroup &g : m_numbers)
        if (g.box->isModified())
            changed |= g.box->CommitValue();
    for (const StringGroup &g : m_strings)
        if (g.box->IsModified())
            changed |= g.box->CommitValue();
    for (const PointGroup &g : m_points) {
        if (!g.box[0]->isModified() && !g.box[1]->isModified())
            continue;
        // A coordinate the box would not store is never stored as another value.
        if (g.box[0]->AcceptsText() && g.box[1]->AcceptsText() && m_scenario->SeekParam(m_record, g.param)) {
            // The first write moves the cursor on to y, so the order matters. The cast keeps the
            // bits of a negative coordinate: -1 is stored as 0xFFFFFFFF.
            const bool wx = m_scenario->WriteU32AtCursor(uint32_t(g.box[0]->ParseText()));
            const bool wy = m_scenario->WriteU32AtCursor(uint32_t(g.box[1]->ParseText()));
            changed |= wx && wy;
        }
        g.box[0]->setModified(false);
        g.box[1]->setModified(false);
    }
    for (const AreaGroup &g : m_areas) {
        // One edited coordinate is enough to write the whole rectangle, so all four have to be
        // acceptable, including those not edited.
        if (std::none_of(std::begin(g.box), std::end(g.box), [](CodeEditTextBox *b) { return b->isModified(); }))
            continue;
        int64_t v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = g.box[i]->ParseText();
        const bool storable = std::all_of(std::begin(g.box), std::end(g.box),
                                          [](CodeEditTextBox *b) { return b->AcceptsText(); });
        if (storable && m_scenario->SeekParam(m_record, g.param))
            changed |= m_scenario->WriteRectAtCursor(int32_t(v[0]), int32_t(v[1]), int32_t(v[2]), int32_t(v[3]));
        for (CodeEditTextBox *b : g.box)
            b->setModified(false);
    }
    for (const VarListGroup &g : m_varLists) {
        if (!g.box[0]->IsModified() && !g.box[1]->IsModified())
            continue;
        g.box[0]->SetModified(false);
        g.box[1]->SetModified(false);
        std::vector<uint16_t> a, b;
        // The lists are written together or not at all, so an edit of one needs the other to parse
        // as well.
        if (ParseVarList(g.box[0]->WindowText(), false, a) && ParseVarList(g.box[1]->WindowText(), true, b))
            changed |= m_scenario->WriteVarLists(m_record, a, b);
    }
    // Only ever set here, so a commit without changes does not undo what an earlier unit reported;
    // InitDialog resets it.
    if (changed)
        m_changed = true;
}

QString CodeEditDialog::StoreRefusal() const
{
    // Finds the first field whose input would not be stored and returns the message for it, or an
    // empty string. Only edited fields are checked, so a record that already held an odd value can
    // still be confirmed.
    for (const StringGroup &g : m_strings) {
        if (!g.box->IsModified())
            continue;
        const QString c = UnstorableCharacter(g.box->WindowText(), m_game.CodePage());
        if (!c.isEmpty())
            return QCoreApplication::translate("CodeEditDialog", "%1: %2\n그 문자를 지우거나 바꾼 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.")
                .arg(g.label->text(), UnstorableReason(g.box->WindowText(), m_game.CodePage()));
    }
    // Any other field holding input that commit would drop: the user fixes
    // it or cancels, nothing is left out behind their back.
    const auto refuse = [](const QWidget *box, const QString &reason) {
        return QCoreApplication::translate("CodeEditDialog", "%1: %2\n그 값을 고친 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.")
            .arg(box->accessibleName(), reason);
    };
    std::vector<CodeEditTextBox *> numbers;
    for (const NumberGroup &g : m_numbers)
        numbers.push_back(g.box);
    for (const PointGroup &g : m_points)
        numbers.insert(numbers.end(), std::begin(g.box), std::end(g.box));
    for (const AreaGroup &g : m_areas)
        numbers.insert(numbers.end(), std::begin(g.box), std::end(g.box));
    for (CodeEditTextBox *box : numbers)
        if (box->isModified() && !box->AcceptsText())
            return refuse(box, box->DroppedText());
    for (const VarListGroup &g : m_varLists) {
        // If either list was edited both are checked, because both are written.
        if (!g.box[0]->IsModified() && !g.box[1]->IsModified())
            continue;
        for (int i = 0; i < 2; ++i)
            if (const QString reason = VarListReason(g.box[i]->WindowText(), i == 1); !reason.isEmpty())
                return refuse(g.box[i], reason);
    }
    return QString();
}

void CodeEditDialog::accept()
{
    // A text that cannot be stored is not dropped behind the user's back.
    const QString refusal = StoreRefusal();
    if (!refusal.isEmpty()) {
        ShowMessage(this, QMessageBox::Warning, refusal);
        // Returning without the base class's accept keeps the dialog open with the input intact.
        // Nothing has been committed by this attempt, since the check comes before CommitAll.
        return;
    }
    CommitAll();
    if (m_code == CODE_CHOICE) {
        const CodeEditComboBox *box = m_combos.empty() ? nullptr : m_combos[0].box;
        // Read now, because DoModal deletes the box as soon as exec returns. -1 stands for no
        // selection.
        m_chosenCode = box && box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
    }
    AlignedDialog::accept();
}

void CodeEditDialog::reject()
{
    // The copy goes with the next opening; the document was never touched.
    AlignedDialog::reject();
}
