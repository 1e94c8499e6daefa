/*
 * Implements the boxes that each show one parameter of a scenario record: a check box, a list, a
 * text box and a number box. A box is bound and given its value first, then loaded, then edited by
 * the user, and CommitValue writes the result back through the scenario. Each CommitValue clears
 * its own sign of a user change, and the check, list and number boxes skip the write when the
 * value equals the loaded one. SetInvalidMark is shared by the list, text and number boxes, which
 * call it both on loading and on later changes.
 */
#include "editcontrols.h"

#include <algorithm>
#include <limits>

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpressionValidator>

#include "charlistflags.h"
#include "gametext.h"
#include "paramformat.h"
#include "paramkinds.h"
#include "scenario.h"

namespace {
const char *const INVALID_PROPERTY = "quillmarkInvalid";
}

// The state is kept in a dynamic property of the widget, so HasInvalidMark can read it back
// without a member in each class. The style names the Qt base class, QLineEdit for a
// CodeEditTextBox, so that the red frame is not inherited by child widgets of other types or by
// the tool tip.
void SetInvalidMark(QWidget *box, const QString &reason)
{
    const bool invalid = !reason.isEmpty();
    // Both the flag and the text are compared: a new reason on a box already marked must still get
    // through, while an unchanged one skips the costly restyling on every keystroke.
    if (box->property(INVALID_PROPERTY).toBool() == invalid && box->toolTip() == reason)
        return;
    box->setProperty(INVALID_PROPERTY, invalid);
    box->setToolTip(reason);
    box->setAccessibleDescription(reason);
    if (invalid)
        box->setStyleSheet(QStringLiteral("%1 { border: 2px solid #d00000; }")
                               .arg(QString::fromLatin1(box->metaObject()->superClass()->className())));
    else
        box->setStyleSheet(QString());
}

bool HasInvalidMark(const QWidget *box)
{
    return box->property(INVALID_PROPERTY).toBool();
}

// ---- check box ----

CodeEditCheckBox::CodeEditCheckBox(QWidget *parent) : QCheckBox(parent)
{
    // clicked comes from the user (mouse or space), never from setChecked.
    connect(this, &QCheckBox::clicked, this, [this] { m_touched = true; });
}

void CodeEditCheckBox::Load()
{
    setChecked(m_value == 1);
    m_created = true;
}

bool CodeEditCheckBox::CommitValue()
{
    m_touched = false;
    const Qt::CheckState state = checkState();
    // A half-checked box stands for neither 0 nor 1, so nothing is written.
    if (state == Qt::PartiallyChecked)
        return false;
    const int s = state == Qt::Checked ? 1 : 0;
    if (s == m_value)
        return true;
    return m_scenario->WriteParamU16(m_record, m_param, uint16_t(s));
}

// ---- combo box ----

CodeEditComboBox::CodeEditComboBox(const GameData &game, QWidget *parent) : QComboBox(parent), m_game(game)
{
    // Any entry chosen replaces a stored value the list lacks.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 comes from clear() or from having no match, not from a choice, so it must leave
        // the mark alone.
        if (index >= 0)
            SetInvalidMark(this, QString());
    });
}

// Fills the list in one of three ways: a filtered character list is rebuilt on every call, another
// list is rebuilt when its kind or length differs from what the box holds, and otherwise the items
// are kept and only searched. Returns without touching the box when it is unbound or the kind is
// not a list.
void CodeEditComboBox::FillList()
{
    if (!m_scenario || m_record == -1 || m_param == -1)
        return;
    const int code = int(m_scenario->GetCode(m_record));
    const int kind = m_scenario->GetParamKind(m_record, m_param);
    if (kind < 0)
        return;
    const KindInfo info = DescribeKind(m_game, uint32_t(kind));
    if (!info.isList)
        return;
    int found = -1;
    if (UsesCharacterFilter(code, uint32_t(kind))) {
        if (m_created)
            clear();
        const std::vector<uint32_t> values = ListValuesFor(m_game, code, uint32_t(kind), uint32_t(m_value));
        for (uint32_t v : values) {
            addItem(FormatParamValue(m_game, -1, -1, uint32_t(kind), v), v);
            // Compared in 64 bits, so an entry of 4294967295 does not pass for a stored -1, as it
            // would after narrowing to int.
            if (int64_t(v) == m_value)
                found = count() - 1;
        }
    } else if (!m_created || m_listKind != kind || count() != int(info.count)) {
        clear();
        for (uint32_t i = 0; i < info.count; ++i) {
            const uint32_t v = ChoiceToValue(m_game, i, uint32_t(kind));
            addItem(FormatParamValue(m_game, -1, -1, uint32_t(kind), v), v);
            if (int64_t(v) == m_value)
                found = int(i);
        }
    } else {
        // Rebinding to another parameter of the same kind: the items stay.
        for (int i = 0; i < count(); ++i)
            if (itemData(i).toLongLong() == m_value)
                found = i;
    }
    // A kind with a default entry falls back to it instead of being marked. The index is checked
    // against count() because a filtered list can be shorter than the kind's full list.
    if (found < 0 && info.defaultIndex != NO_DEFAULT && int(info.defaultIndex) < count())
        found = int(info.defaultIndex);
    // Needed even for -1, since adding the first item to an empty combo box can select it by
    // itself.
    setCurrentIndex(found);
    // A stored value the list lacks: shown as it reads, and why; it stays
    // unless another entry is chosen.
    const bool lacking = found < 0 && m_value >= 0;
    // A combo box shows its placeholder only while no entry is current, so this text gives way as
    // soon as one is chosen.
    setPlaceholderText(lacking ? FormatParamValue(m_game, -1, -1, uint32_t(kind), uint32_t(m_value)) : QString());
    // Must come after setCurrentIndex, whose change signal clears the mark for any index from 0
    // up.
    SetInvalidMark(this, lacking ? tr("저장된 값 %1은(는) 이 목록에 없습니다. 다른 항목을 고르지 않으면 그대로 남습니다.").arg(m_value)
                                 : QString());
    m_listKind = kind;
    m_created = true;
}

bool CodeEditComboBox::CommitValue()
{
    m_touched = false;
    const int s = currentIndex();
    // Nothing selected means the stored value is not in the list or there is no list, and the
    // record keeps what it has.
    if (s < 0)
        return false;
    const int64_t v = itemData(s).toLongLong();
    if (v == m_value)
        return true;
    return m_scenario->WriteParamU16(m_record, m_param, uint16_t(v));
}

// All entries are tried by their beginning before any is searched inside, so with "0:A1" and "1:B"
// typing 1 finds the second. An empty m_typed would match the first entry, so callers must not
// search with it.
int CodeEditComboBox::FindTyped() const
{
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(m_typed, Qt::CaseInsensitive))
            return i;
    // A list that allows it also finds what was typed inside an entry
    // ("내부" finds "2:내부정보").
    if (m_matchInside)
        for (int i = 0; i < count(); ++i)
            if (itemText(i).contains(m_typed, Qt::CaseInsensitive))
                return i;
    return -1;
}

// Adds one character to the search and, if that finds nothing, starts again from this character
// alone. With "1:A" and "2:B", typing 1 selects the first; typing 2 then looks for "12", records
// it as missed, and selects the second through "2". If the restart fails too, the search is
// emptied and the selection stays.
void CodeEditComboBox::TypeAhead(QChar c)
{
    m_missed.clear();
    m_typed.append(c);
    int found = FindTyped();
    if (found < 0) {
        m_missed = m_typed;
        m_typed = QString(c);
        found = FindTyped();
        if (found < 0) {
            m_typed.clear();
            emit typedChanged();
            return;
        }
    }
    setCurrentIndex(found);
    // Selecting from code emits neither clicked nor activated signals, so the change is noted here
    // and announced by typedSelection.
    m_touched = true;
    emit typedChanged();
    emit typedSelection(found);
}

// Searches again after Backspace. Unlike TypeAhead it never restarts, and with nothing left to
// look for, or no match, the selection stays as it is.
void CodeEditComboBox::SelectTyped()
{
    m_missed.clear();
    const int found = m_typed.isEmpty() ? -1 : FindTyped();
    if (found >= 0) {
        setCurrentIndex(found);
        m_touched = true;
    }
    emit typedChanged();
    if (found >= 0)
        emit typedSelection(found);
}

void CodeEditComboBox::inputMethodEvent(QInputMethodEvent *event)
{
    // Hangul typed through an input method arrives composed, not as keys.
    for (QChar c : event->commitString())
        if (c.isPrint())
            TypeAhead(c);
    event->accept();
}

void CodeEditComboBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Space is printable too, so it joins the search instead of opening the list. Ctrl and Alt
    // combinations are left to the base class.
    if (text.size() == 1 && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        TypeAhead(text.at(0));
        event->accept();
        return;
    }
    if (m_matchInside && event->key() == Qt::Key_Backspace && !m_typed.isEmpty()) {
        m_typed.chop(1);
        SelectTyped();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// ---- string box ----

CodeEditStringBox::CodeEditStringBox(bool multiLine, int codePage, QWidget *parent)
    : QPlainTextEdit(parent), m_multiLine(multiLine), m_codePage(codePage)
{
    // Otherwise Tab would put a tab character into the text instead of moving to the next control.
    setTabChangesFocus(true);
    if (!multiLine) {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(1);
    }
    // textChanged also fires for text set by the program, so loaded text is checked as well.
    // SetValidator itself checks nothing: a rule set after loading shows only at the next change
    // or Revalidate.
    connect(this, &QPlainTextEdit::textChanged, this, &CodeEditStringBox::Revalidate);
}

void CodeEditStringBox::Load()
{
    SetWindowText(m_initialText);
    m_created = true;
}

QString CodeEditStringBox::WindowText() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void CodeEditStringBox::SetWindowText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(t);
    document()->setModified(false);
}

bool CodeEditStringBox::IsModified() const
{
    return document()->isModified();
}

void CodeEditStringBox::SetModified(bool modified)
{
    document()->setModified(modified);
}

// Writes whether or not the text was modified, so the caller decides if a write is wanted. The
// modified flag is cleared even when the write then fails.
bool CodeEditStringBox::CommitValue()
{
    SetModified(false);
    if (!m_scenario || m_record == -1)
        return false;
    // WriteGameString is told the record but not the parameter, so this seek has to come right
    // before it.
    if (!m_scenario->SeekParam(m_record, m_param))
        return false;
    return WriteGameString(*m_scenario, m_record, WindowText(), m_codePage);
}

void CodeEditStringBox::Revalidate()
{
    SetInvalidMark(this, m_validate ? m_validate(WindowText()) : QString());
}

void CodeEditStringBox::keyPressEvent(QKeyEvent *event)
{
    // A one-line box takes no line breaks: Enter belongs to the dialog.
    if (!m_multiLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // An ignored key event travels on to the parent widget; accepting it would swallow Enter.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool CodeEditStringBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void CodeEditStringBox::insertFromMimeData(const QMimeData *source)
{
    if (!canInsertFromMimeData(source))
        return;
    const QString text = source->text();
    if (!text.isEmpty())
        insertPlainText(text);
}

void CodeEditStringBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // A one-line box reached by Tab has its text selected, as a line edit does.
    if (!m_multiLine && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        selectAll();
}

// ---- number box ----

CodeEditTextBox::CodeEditTextBox(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetRange(m_range);
    // textEdited fires only for the user's typing, not for setText, so ShowValue has to set the
    // mark itself.
    connect(this, &QLineEdit::textEdited, this, &CodeEditTextBox::Revalidate);
}

// The validator limits only which characters can be typed; whether the number is in range is
// judged by Accepts, so 99999 can be typed into a 16-bit box and is marked there. The mark is not
// renewed here, so show the value or revalidate after changing the range of a filled box.
void CodeEditTextBox::SetRange(const NumberRange &range)
{
    m_range = range;
    // Digits (after a minus sign where the range has negative numbers), or
    // the none mark that the box itself shows.
    const QString digits = range.min < 0 ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*");
    delete validator();
    setValidator(new QRegularExpressionValidator(QRegularExpression(digits + QStringLiteral("|\u7121")), this));
    // Room for the longest numbers: 65535 takes 5 characters, 4294967295 takes 10 and -2147483648
    // takes 11.
    setMaxLength(range.wide ? (range.min < 0 ? 11 : 10) : 5);
}

void CodeEditTextBox::ShowValue()
{
    const int v = m_value;
    if (v == int(VALUE_NONE) && m_range.allowNone)
        setText(QStringLiteral("\u7121"));
    else
        setText(QString::number(v));
    setModified(false);
    // A stored value the box does not take: shown as it is, and why.
    QString why;
    // The range is asked first, so m_check only ever sees values the range takes.
    if (!m_range.Takes(v))
        why = tr("저장된 값 %1은(는) 이 칸이 받는 값(%2)이 아닙니다. 고치지 않으면 그대로 남습니다.").arg(v).arg(RangeText());
    else if (const QString refused = m_check ? m_check(v) : QString(); !refused.isEmpty())
        why = tr("저장된 값 %1: %2. 고치지 않으면 그대로 남습니다.").arg(v).arg(refused);
    SetInvalidMark(this, why);
    m_created = true;
}

int64_t CodeEditTextBox::ParseText() const
{
    const QString t = text();
    if (t.isEmpty() || t.contains(QChar(0x7121)))
        return VALUE_NONE;
    const bool negative = t.startsWith(QLatin1Char('-'));
    // Past 32 bits the value only has to stay out of every range.
    constexpr int64_t TOO_BIG = int64_t(UINT32_MAX) + 1;
    int64_t v = 0;
    int digits = 0;
    for (QChar c : QStringView(t).sliced(negative ? 1 : 0)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Capping at every digit keeps the sum far from overflowing: 9999999999 reaches 999999999
        // after nine digits and ends as 4294967296.
        v = std::min(v * 10 + (c.unicode() - '0'), TOO_BIG);
        ++digits;
    }
    // A lone minus sign would otherwise read as 0 and be stored.
    if (digits == 0)
        return std::numeric_limits<int64_t>::min();
    return negative ? -v : v;
}

// Writes only text the user modified. A refused value also returns true: it counts as dealt with,
// and the record keeps its old value.
bool CodeEditTextBox::CommitValue()
{
    if (!m_scenario || m_record == -1 || !isModified())
        return false;
    setModified(false);
    const int64_t v = ParseText();
    if (!Accepts(v))
        return true;   // dropped, as the box's mark said
    if (v == m_value)
        return true;
    if (!m_range.wide)
        return m_scenario->WriteParamU16(m_record, m_param, uint16_t(v));
    if (!m_scenario->SeekParam(m_record, m_param))
        return false;
    // Keeps the low 32 bits, so -1 is written as 4294967295, and 4294967295 comes out unchanged.
    return m_scenario->WriteU32AtCursor(uint32_t(int32_t(v)));
}

// Meant for text that Accepts refuses. It gives the reason of m_check when the range itself takes
// the value, and the allowed range otherwise.
QString CodeEditTextBox::DroppedText() const
{
    const int64_t v = ParseText();
    if (m_range.Takes(v) && m_check)
        if (const QString refused = m_check(v); !refused.isEmpty())
            return tr("이 값은 저장되지 않습니다: %1").arg(refused);
    return tr("이 값은 저장되지 않습니다. 허용 범위: %1").arg(RangeText());
}

void CodeEditTextBox::Revalidate()
{
    SetInvalidMark(this, AcceptsText() ? QString() : DroppedText());
}

