/*
 * Lays out a dialog's controls as rows and columns in units taken from the font and style, then
 * puts real widgets on the resulting rectangles. A dialog resets the layout, adds controls while a
 * cursor moves right, breaks rows with NewLine and finishes with AlignButtons, which fixes the
 * window's size. The geometry half never touches a widget. The dialog half passes rectangles to
 * Adopt, which records each widget in the list that the Tab order and DestroyCreated work from.
 */
#include "aligneddialog.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

AlignUnits AlignUnits::FromFont(const QFont &font, const QStyle *style)
{
    AlignUnits u;
    const QFontMetrics fm(font);
    // A character unit must hold a digit and half of a Hangul or Han glyph,
    // which the layout counts as two units.
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    // Half the glyph is rounded up: a 13-pixel Hangul glyph gives (13 + 1) / 2 = 7, so two units
    // hold it.
    const int wide = (fm.horizontalAdvance(QChar(0xD55C)) + 1) / 2;
    u.charWidth = std::max({u.charWidth, digit, wide, fm.averageCharWidth()});
    u.rowHeight = std::max(u.rowHeight, fm.height() + 8);
    u.lineHeight = std::max(u.lineHeight, fm.lineSpacing());
    // Has to follow rowHeight, whose slack it halves: a font 16 pixels high gives a row of 24 and
    // a shift of 4.
    u.labelShift = std::max(0, (u.rowHeight - fm.height()) / 2);
    if (style) {
        const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth)
                              + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 4;
        u.checkExtra = std::max(u.checkExtra, indicator);
        const int arrow = style->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
        u.comboExtra = std::max(u.comboExtra, arrow);
    }
    u.buttonExtra = std::max(u.buttonExtra, 2 * u.charWidth);
    return u;
}

// A character stored as a surrogate pair counts 4, since each half counts 2. "확인" also counts 4,
// and "-HP" counts 3.
int TextUnits(const QString &text)
{
    int n = 0;
    for (QChar c : text)
        n += c.unicode() < 0x80 ? 1 : 2;
    return n;
}

int DigitCount(unsigned maxValue)
{
    int d = 1;
    // Needs 64 bits, because p reaches 10000000000 for a ten-digit number. 65535 stops at p =
    // 100000 with 5 digits.
    uint64_t p = 10;
    while (maxValue >= p && d < 10) {
        ++d;
        p *= 10;
    }
    return d;
}

// The units must be set before this call, since the row height and the default combo width are
// copied from them.
void AlignLayout::ResetLayout()
{
    m_rowHeight = m_units.rowHeight;
    m_bottom = m_units.rowHeight;
    m_cursorX = m_lastX = m_marginX;
    m_cursorY = m_rowTop = m_marginY;
    // 80 pixels in the design units, of which six characters scale: 8-pixel characters give 80 -
    // 36 + 48 = 92.
    m_comboWidth = 80 - 6 * 6 + 6 * m_units.charWidth;
    m_right = 180;
    m_lastWidth = 0;
    m_rowExtent = 0;
}

// m_lastX keeps the left edge of the control just placed, so a caller can set the cursor back to
// it and put an alternative in the same place. Without the gap the next control touches this one,
// which is how a label joins its box.
void AlignLayout::Step(int w, int h, bool gap)
{
    m_lastWidth = w;
    m_lastX = m_cursorX;
    m_cursorX += gap ? m_gapX + w : w;
    m_right = std::max(m_right, m_cursorX);
    m_rowExtent = std::max(m_rowExtent, h);
}

QRect AlignLayout::AddLabel(const QString &text)
{
    const int w = TextUnits(text) * m_units.charWidth + m_units.textPad;
    const QRect r(m_cursorX, m_cursorY + m_units.labelShift, w, m_rowHeight);
    Step(w, m_rowHeight, false);
    return r;
}

QRect AlignLayout::AddCheckBox(const QString &text)
{
    const int w = TextUnits(text) * m_units.charWidth + m_units.textPad + m_units.checkExtra;
    const QRect r(m_cursorX, m_cursorY, w, m_rowHeight);
    Step(w, m_rowHeight, true);
    return r;
}

QRect AlignLayout::AddNumberEdit(unsigned maxValue)
{
    const int w = DigitCount(maxValue) * m_units.charWidth + 2 * m_units.textPad;
    const QRect r(m_cursorX, m_cursorY, w, m_rowHeight);
    Step(w, m_rowHeight, true);
    return r;
}

QRect AlignLayout::AddTextEdit(unsigned lines, int chars)
{
    const int w = chars * m_units.charWidth + 2 * m_units.textPad;
    // The cast to int keeps 0 lines from wrapping round. Eight lines in the design units take 20 +
    // 12 * 7 = 104 pixels.
    const int h = m_rowHeight + m_units.lineHeight * (int(lines) - 1);
    const QRect r(m_cursorX, m_cursorY, w, h);
    Step(w, h > 0 ? h : m_rowHeight, true);
    return r;
}

QRect AlignLayout::AddComboBox(int chars)
{
    const int w = chars != 0 ? chars * m_units.charWidth + m_units.comboExtra : m_comboWidth;
    const QRect r(m_cursorX, m_cursorY, w, m_rowHeight);
    Step(w, m_rowHeight, true);
    return r;
}

QRect AlignLayout::AddUnitList(int chars)
{
    const int w = std::max(chars, 4) * m_units.charWidth + m_units.comboExtra;
    const int h = 10 * m_rowHeight;
    const QRect r(m_cursorX, m_cursorY, w, h);
    Step(w, h, true);
    return r;
}

QRect AlignLayout::PlaceControl(int w, int h)
{
    const QRect r(m_cursorX, m_cursorY, w, h);
    Step(w, h > 0 ? h : m_rowHeight, true);
    return r;
}

// The tallest control of the row decides the step. On an empty row only the gap is added, so a
// second call moves down 3 pixels, not a whole row.
void AlignLayout::NewLine()
{
    m_cursorX = m_lastX = m_marginX;
    m_cursorY += m_gapY + m_rowExtent;
    m_bottom = std::max(m_bottom, m_cursorY);
    m_rowTop = m_cursorY;
    m_rowExtent = 0;
    m_lastWidth = 0;
}

// Returns to the top of the row and the left edge of the last control, so that
// SkipRight(m_lastWidth) can start a column beside it. The height goes into m_bottom first;
// otherwise the buttons could land on a tall list.
void AlignLayout::EndColumn()
{
    m_bottom = std::max(m_bottom, m_cursorY + m_rowExtent);
    m_cursorX = m_lastX;
    m_rowExtent = 0;
    m_cursorY = m_rowTop;
}

void AlignLayout::SkipRight(int w)
{
    m_lastWidth = w;
    m_lastX = m_cursorX;
    m_cursorX += m_gapX + w;
    m_right = std::max(m_right, m_cursorX);
}

// m_bottom covers finished rows only, so NewLine or EndColumn has to come first. With the design
// units, "확인" and "취소" need 6 + 24 + 12 = 42 pixels, so the minimum of 75 wins; in a window 186
// wide the buttons start at (186 - 150 - 15) / 2 = 10 and at 100.
AlignLayout::Buttons AlignLayout::AlignButtons(const QString &caption1, const QString &caption2) const
{
    const int t = std::max(TextUnits(caption1), TextUnits(caption2)) * m_units.charWidth;
    const int bw = std::max(m_units.textPad + t + m_units.buttonExtra, m_units.buttonMinWidth);
    const int bh = m_rowHeight + 3;
    const int y = m_bottom + m_gapY;
    const int W = m_right + m_marginX;
    const int H = m_marginY + y + bh;
    const int x = (W - 2 * bw - m_units.buttonGap) / 2;
    return Buttons{QRect(x, y, bw, bh), QRect(x + bw + m_units.buttonGap, y, bw, bh), QSize(W, H)};
}

AlignedDialog::AlignedDialog(const QString &okText, const QString &cancelText, QWidget *parent) : QDialog(parent)
{
    m_ok = new QPushButton(okText, this);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_cancel = new QPushButton(cancelText, this);
    // A focused autoDefault button would take over Enter; without it Enter keeps meaning OK.
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AlignedDialog::SetLayoutFont(const QFont &font)
{
    if (m_fontSet)
        return;
    m_font = font;
    m_fontSet = true;
}

void AlignedDialog::SetOwnerWindow(QWidget *owner)
{
    QWidget *top = owner ? owner->window() : nullptr;
    if (!top || !top->windowHandle())
        return;
    winId();   // makes the native window that takes the owner
    if (QWindow *w = windowHandle())
        w->setTransientParent(top->windowHandle());
    // Centres with the dialog's own size, so the layout has to be finished before this call.
    move(top->geometry().center() - QPoint(width() / 2, height() / 2));
}

void AlignedDialog::ResetLayout()
{
    const QFont f = m_fontSet ? m_font : QApplication::font();
    setFont(f);
    m_layout.SetUnits(m_hasFixedUnits ? m_fixedUnits : AlignUnits::FromFont(f, style()));
    m_layout.ResetLayout();
    // Only forgets the widgets: unless DestroyCreated ran before, they stay on the dialog.
    m_created.clear();
}

void AlignedDialog::DestroyCreated()
{
    // Deletes at once, so this must not run from a signal of one of these widgets, and pointers to
    // them kept elsewhere have to be dropped.
    for (QWidget *w : std::as_const(m_created))
        delete w;
    m_created.clear();
}

void AlignedDialog::Adopt(QWidget *w, const QRect &r)
{
    w->setParent(this);
    w->setFont(font());
    w->setGeometry(r);
    // setParent hides the widget, so it has to be shown again.
    w->show();
    m_created.append(w);
}

QLabel *AlignedDialog::AddLabel(const QString &text)
{
    auto *label = new QLabel(text);
    // The rectangle is already moved down by labelShift; centring the text in it would shift it
    // twice.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Adopt(label, m_layout.AddLabel(text));
    return label;
}

void AlignedDialog::AddCheckBox(const QString &text, QCheckBox *box)
{
    box->setText(text);
    box->setFocusPolicy(Qt::StrongFocus);
    Adopt(box, m_layout.AddCheckBox(text));
}

void AlignedDialog::AddNumberEdit(unsigned maxValue, QWidget *box)
{
    Adopt(box, m_layout.AddNumberEdit(maxValue));
}

void AlignedDialog::AddTextEdit(unsigned lines, int chars, QWidget *box)
{
    Adopt(box, m_layout.AddTextEdit(lines, chars));
}

namespace {
// Some styles (Fusion among them) open a list over its box as tall as the
// screen allows and ignore the number of visible items; this one keeps a
// drop-down list below its box, about ten rows high.
class DropDownListStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *SharedDropDownListStyle()
{
    // One for the program's life; the application owns it.
    static QPointer<DropDownListStyle> style;
    // The pointer turns null when the application deletes the style, so a later application object
    // gets a new one.
    if (!style) {
        style = new DropDownListStyle;
        style->setParent(qApp);
    }
    return style;
}
}   // namespace

void AlignedDialog::AddComboBox(int chars, QComboBox *box)
{
    box->setEditable(false);
    box->setStyle(SharedDropDownListStyle());
    box->setMaxVisibleItems(10);
    Adopt(box, m_layout.AddComboBox(chars));
}

void AlignedDialog::AddUnitList(int chars, QWidget *list)
{
    Adopt(list, m_layout.AddUnitList(chars));
}

void AlignedDialog::PlaceControl(QWidget *w, int width, int height)
{
    // Unlike AddWidget this does not adopt the widget: its parent, visibility, deletion and Tab
    // order stay with the caller.
    const QRect r = m_layout.PlaceControl(width, height);
    w->setFont(font());
    w->setGeometry(r);
}

void AlignedDialog::AddWidget(QWidget *w, int width)
{
    Adopt(w, m_layout.PlaceControl(width, m_layout.m_rowHeight));
}

void AlignedDialog::AlignButtons()
{
    const AlignLayout::Buttons b = m_layout.AlignButtons(m_ok->text(), m_cancel->text());
    m_ok->setFont(font());
    m_cancel->setFont(font());
    m_ok->setGeometry(b.first);
    m_cancel->setGeometry(b.second);
    // The buttons are older than the controls and would otherwise lie beneath any that overlap
    // them.
    m_ok->raise();
    m_cancel->raise();
    setFixedSize(b.client);
    // Tab order follows the layout: the created controls, then the buttons.
    QWidget *prev = nullptr;
    for (QWidget *w : std::as_const(m_created)) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (prev)
            setTabOrder(prev, w);
        prev = w;
    }
    if (prev)
        setTabOrder(prev, m_ok);
    setTabOrder(m_ok, m_cancel);
}
