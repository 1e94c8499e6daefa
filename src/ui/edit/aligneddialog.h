#pragma once
// The base of the dialogs whose controls are made at run time: a flow
// layout in client pixels that sizes every control from the character
// count of its text, never by measuring, and sizes the dialog around them.
// The geometry (AlignLayout) is kept apart from the widgets so it can be
// checked to the pixel; AlignedDialog creates the widgets and applies it.

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStyle;

// The base units every width and height derives from. The defaults are the
// units the layout was designed in (a 6-pixel character, 20-pixel rows);
// FromFont scales them to the font and style the controls really use.
struct AlignUnits {
    int charWidth = 6;      // pixels per character unit
    int rowHeight = 20;     // height of one row of ordinary controls
    int textPad = 6;        // padding added to every width derived from text
    int lineHeight = 12;    // each further line of a multi-line box
    int labelShift = 3;     // a label sits this far down to line up with the boxes
    int comboExtra = 27;    // a combo box's arrow and frame
    int checkExtra = 12;    // a check box's indicator
    int buttonExtra = 12;   // a button's frame around its caption
    int buttonMinWidth = 75;
    int buttonGap = 15;

    static AlignUnits FromFont(const QFont &font, const QStyle *style);
};

// Character units of a text: below 0x80 counts 1, every other UTF-16 unit 2.
int TextUnits(const QString &text);
// Decimal digits of maxValue, 1 to 10.
int DigitCount(unsigned maxValue);

class AlignLayout
{
public:
    explicit AlignLayout(const AlignUnits &units = AlignUnits()) : m_units(units) {}

    const AlignUnits &Units() const { return m_units; }
    void SetUnits(const AlignUnits &units) { m_units = units; }

    void ResetLayout();

    // Each returns the control's rectangle and steps the layout on.
    QRect AddLabel(const QString &text);
    QRect AddCheckBox(const QString &text);
    QRect AddNumberEdit(unsigned maxValue);
    QRect AddTextEdit(unsigned lines, int chars);
    // The rectangle of the closed box (one row high).
    QRect AddComboBox(int chars);
    QRect AddUnitList(int chars);
    QRect PlaceControl(int w, int h);

    void NewLine();
    void EndColumn();
    void SkipRight(int w);

    struct Buttons {
        QRect first;
        QRect second;
        QSize client;
    };
    Buttons AlignButtons(const QString &caption1, const QString &caption2) const;

    // Layout state, public for the dialogs that place groups by hand.
    int m_marginX = 6;
    int m_marginY = 6;
    int m_cursorX = 0;
    int m_cursorY = 0;
    int m_lastX = 0;
    int m_rowTop = 0;
    int m_comboWidth = 0;
    int m_rowHeight = 0;
    int m_lastWidth = 0;
    int m_rowExtent = 0;
    int m_bottom = 0;
    int m_right = 0;
    int m_gapY = 3;
    int m_gapX = 6;

private:
    void Step(int w, int h, bool gap);

    AlignUnits m_units;
};

class AlignedDialog : public QDialog
{
    Q_OBJECT
public:
    // The two buttons are made here; the layout places them last.
    AlignedDialog(const QString &okText, const QString &cancelText, QWidget *parent = nullptr);

    // The first font given is kept for the whole run; later calls do nothing.
    void SetLayoutFont(const QFont &font);
    bool HasLayoutFont() const { return m_fontSet; }
    QFont LayoutFont() const { return m_font; }
    // Lays out in these units instead of the font's (tests check the pixels
    // in the units the layout was designed in).
    void SetFixedUnits(const AlignUnits &units)
    {
        m_fixedUnits = units;
        m_hasFixedUnits = true;
    }

    // The one dialog object outlives every window, so it has no parent; while
    // open it stays above this window and centred on it.
    void SetOwnerWindow(QWidget *owner);

    AlignLayout &Layout() { return m_layout; }
    QPushButton *OkButton() const { return m_ok; }
    QPushButton *CancelButton() const { return m_cancel; }

protected:
    // Units from the layout font, then the layout's starting state.
    void ResetLayout();
    QLabel *AddLabel(const QString &text);
    void AddCheckBox(const QString &text, QCheckBox *box);
    void AddNumberEdit(unsigned maxValue, QWidget *box);
    void AddTextEdit(unsigned lines, int chars, QWidget *box);
    void AddComboBox(int chars, QComboBox *box);
    void AddUnitList(int chars, QWidget *list);
    void PlaceControl(QWidget *w, int width, int height);
    // A widget of the row's height and this width in pixels, kept with the
    // created ones (the Tab order and DestroyCreated take it).
    void AddWidget(QWidget *w, int width);
    void NewLine() { m_layout.NewLine(); }
    void EndColumn() { m_layout.EndColumn(); }
    void SkipRight(int w) { m_layout.SkipRight(w); }
    // Places OK and Cancel under the content and sizes the dialog to fit.
    void AlignButtons();

    // The widgets this layout created since ResetLayout, in creation order
    // (the Tab order follows it).
    const QList<QWidget *> &Created() const { return m_created; }
    // Removes every widget the layout created.
    void DestroyCreated();

private:
    void Adopt(QWidget *w, const QRect &r);

    AlignLayout m_layout;
    QFont m_font;
    bool m_fontSet = false;
    AlignUnits m_fixedUnits;
    bool m_hasFixedUnits = false;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QList<QWidget *> m_created;
};
