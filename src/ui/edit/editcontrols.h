#pragma once
// The controls of the code edit dialog, each bound to one parameter of one
// record. A control loads its value when it is made and writes it back only
// when the dialog commits; text the program puts into a box never counts as
// the user's change. A text that would not be stored is marked on the box
// (red frame and a tool tip that says why) for as long as it stands.

#include <functional>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include "paramformat.h"
#include "paramkinds.h"

class Scenario;
struct GameData;

// Which parameter of which record a control edits, and whether the user
// changed it since it was loaded.
class ParamBinding
{
public:
    void Bind(Scenario *scenario, int record, int param)
    {
        m_scenario = scenario;
        m_record = record;
        m_param = param;
    }
    // No parameter: the control shows a value of the dialog's own.
    void Unbind() { m_param = -1; }
    bool CanCommit() const { return m_scenario && m_record != -1 && m_param >= 0; }
    int Param() const { return m_param; }
    bool Touched() const { return m_touched; }
    void SetTouched(bool touched) { m_touched = touched; }

protected:
    Scenario *m_scenario = nullptr;
    int m_record = -1;   // -1: not bound
    int m_param = 0;
    bool m_created = false;
    bool m_touched = false;
};

// Marks a box whose text will not be taken (an empty reason clears the mark).
void SetInvalidMark(QWidget *box, const QString &reason);
bool HasInvalidMark(const QWidget *box);

class CodeEditCheckBox : public QCheckBox, public ParamBinding
{
    Q_OBJECT
public:
    explicit CodeEditCheckBox(QWidget *parent = nullptr);
    int Value() const { return m_value; }
    void SetValue(int value) { m_value = value; }

    // Shows the value: checked for 1, unchecked for anything else.
    void Load();
    bool CommitValue();

private:
    int m_value = 0;
};

class CodeEditComboBox : public QComboBox, public ParamBinding
{
    Q_OBJECT
public:
    // The entries are named and counted as game says; it outlives the box.
    explicit CodeEditComboBox(const GameData &game, QWidget *parent = nullptr);
    int Value() const { return m_value; }
    void SetValue(int value) { m_value = value; }
    // What was typed so far for the type-ahead.
    const QString &Typed() const { return m_typed; }
    // Forgets it: the next key starts the type-ahead again.
    void ClearTyped() { m_typed.clear(); }
    // Type-ahead also finds the typed text inside an entry, not only at its
    // start, and takes text composed by an input method; Backspace then
    // takes back the last typed character.
    void SetMatchInside(bool inside) { m_matchInside = inside; }
    // What the type-ahead looked for last and found nothing for (it then
    // started again from the last character); empty after a match.
    const QString &Missed() const { return m_missed; }

    void Load() { FillList(); }
    // Fills the list for the bound parameter (the character kinds filtered
    // by the character list flags) and selects the bound value.
    void FillList();
    bool CommitValue();
    // Selects the first item beginning with what was typed so far.
    void TypeAhead(QChar c);

signals:
    // The user chose an item by typing; the dialog reacts as to any choice.
    void typedSelection(int index);
    // What was typed (or missed) changed, whether or not an item was found.
    void typedChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    const GameData &m_game;
    int m_value = 0;
    QString m_typed;
    int m_listKind = -1;   // the kind whose entries the list holds
    bool m_matchInside = false;
    QString m_missed;

    int FindTyped() const;
    void SelectTyped();
};

// A text parameter, or one of the variable lists of code 5. The window text
// uses CR LF for line breaks; the record stores LF.
class CodeEditStringBox : public QPlainTextEdit, public ParamBinding
{
    Q_OBJECT
public:
    // codePage: the game's, in which the text is stored.
    CodeEditStringBox(bool multiLine, int codePage, QWidget *parent = nullptr);
    // The text Load puts into the box.
    const QString &InitialText() const { return m_initialText; }
    void SetInitialText(const QString &text) { m_initialText = text; }

    void Load();
    QString WindowText() const;
    // Text put in by the program: leaves the modified flag clear.
    void SetWindowText(const QString &text);
    bool IsModified() const;
    void SetModified(bool modified);
    // Writes the text into the string parameter; false when it cannot be
    // stored (then the box keeps its mark and the record is untouched).
    bool CommitValue();

    // Says why a text would not be taken, or nothing; checked on each change.
    void SetValidator(std::function<QString(const QString &)> validate) { m_validate = std::move(validate); }
    void Revalidate();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    // Paste and drop take plain text only. Qt's own handling reads the first
    // format of the data and crashes on an empty clipboard.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QString m_initialText;
    std::function<QString(const QString &)> m_validate;
    bool m_multiLine;
    int m_codePage;
};

// A number, 16-bit or 32-bit, taking the values of its range. A stored
// value the range does not take is shown as it is, marked with the reason,
// and left as it is unless the user changes it.
class CodeEditTextBox : public QLineEdit, public ParamBinding
{
    Q_OBJECT
public:
    explicit CodeEditTextBox(QWidget *parent = nullptr);
    int Value() const { return m_value; }
    void SetValue(int value) { m_value = value; }
    const NumberRange &Range() const { return m_range; }
    void SetRange(const NumberRange &range);
    // A further rule for the values of the range: the reason a value is
    // refused, or nothing (a jump's target must be a code the tree shows).
    void SetCheck(std::function<QString(int64_t)> check) { m_check = std::move(check); }

    void Load() { ShowValue(); }
    void ShowValue();
    // The value of the text: VALUE_NONE when empty or "無", else the number
    // it reads as, never wrapped (a number past 32 bits stays too big to
    // accept; a lone minus sign is no number and taken by no range).
    int64_t ParseText() const;
    bool Accepts(int64_t v) const { return m_range.Takes(v) && (!m_check || m_check(v).isEmpty()); }
    // The text is one the box would store (what the red mark says).
    bool AcceptsText() const { return Accepts(ParseText()); }
    bool CommitValue();
    // The accepted values in words, and the mark of a value that is dropped.
    QString RangeText() const { return NumberRangeText(m_range); }
    QString DroppedText() const;
    void Revalidate();

private:
    int m_value = 0;
    NumberRange m_range{0, 0xFFFF, false, false};
    std::function<QString(int64_t)> m_check;
};

