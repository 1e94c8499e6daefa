#pragma once
// The dialog in which one code's parameters are edited (edit mode), or in
// which a code number is chosen (code choice mode). It builds one group of
// controls per parameter at each opening, bound to a copy of the record that
// it keeps itself: the controls commit into the copy on OK (and before a unit
// list moves to another unit), and the caller takes the edited bytes from
// there into the document through one command. The document's record is
// never written here, so Cancel has nothing to put back.

#include <functional>
#include <vector>

#include <QByteArray>

#include "aligneddialog.h"
#include "editcontrols.h"
#include "jumptargetdialog.h"
#include "scenario.h"

struct GameData;
class QLabel;
class QListWidget;
class QPushButton;

class CodeEditDialog : public AlignedDialog
{
    Q_OBJECT
public:
    // game: what names and sizes the lists, and the code page of the texts;
    // it outlives the dialog.
    explicit CodeEditDialog(const GameData &game, QWidget *parent = nullptr);
    ~CodeEditDialog() override;

    // The mode of the dialog that chooses a code number instead of editing one.
    static constexpr int CODE_CHOICE = 256;

    // Before each opening. Edit mode: the parameters of record in scn, read
    // into the dialog's copy (a null scn or a record it lacks: the empty
    // dialog). Code choice mode: a code number is chosen.
    void SetRecord(const Scenario *scn, int record);
    // What the dialog of a jump knows of the scenario the record belongs to:
    // why its target box refuses a number (none: any number of its range),
    // the line a target reads, and every code it may go to (the "고르기..."
    // list). Unset parts leave the box a plain number.
    struct JumpTargets {
        std::function<QString(int64_t)> refusal;
        std::function<QString(int64_t)> line;
        std::function<std::vector<int>()> choices;   // the records, in tree order
        std::function<QString(int)> place;           // where a record sits
    };
    void SetJumpTargets(JumpTargets targets) { m_jump = std::move(targets); }
    // What a code is chosen for: the title says it. offer, when set, keeps
    // in the list only the codes it accepts (Insert Sub-event offers only
    // the codes that can head one).
    enum class Choice { Insert, Find };
    void SetCodeChoice(Choice purpose = Choice::Insert, std::function<bool(int)> offer = {});
    // After OK. Edit mode: whether the parameters changed, and their bytes
    // now. Code choice mode: the code chosen (kept as the next preselection).
    bool Changed() const;
    QByteArray EditedParams() const;
    int ChosenCode() const { return m_chosenCode; }
    // What is edited (the copy) and its code (CODE_CHOICE in code choice mode).
    const Scenario &Edited() const { return m_copy; }
    int Code() const { return m_code; }

    // Builds, runs modally over owner's window, and removes the controls again.
    int DoModal(QWidget *owner = nullptr);
    // The steps of DoModal, for callers that drive the dialog themselves.
    void InitDialog();
    void DestroyControls();

    void CommitAll();

    // What the opening built, for the callers' tests and screen readers.
    struct LabelledBox {
        QLabel *label = nullptr;
    };
    struct ComboGroup : LabelledBox {
        CodeEditComboBox *box = nullptr;
    };
    struct NumberGroup : LabelledBox {
        CodeEditTextBox *box = nullptr;
    };
    struct StringGroup : LabelledBox {
        CodeEditStringBox *box = nullptr;
    };
    struct PointGroup : LabelledBox {
        int param = -1;
        CodeEditTextBox *box[2] = {};
    };
    struct AreaGroup : LabelledBox {
        int param = -1;
        CodeEditTextBox *box[4] = {};
        QLabel *separator = nullptr;
    };
    struct VarListGroup {
        QLabel *label[2] = {};
        CodeEditStringBox *box[2] = {};
    };
    const std::vector<ComboGroup> &Combos() const { return m_combos; }
    const std::vector<NumberGroup> &Numbers() const { return m_numbers; }
    const std::vector<CodeEditCheckBox *> &Checks() const { return m_checks; }
    const std::vector<StringGroup> &Strings() const { return m_strings; }
    const std::vector<PointGroup> &Points() const { return m_points; }
    const std::vector<AreaGroup> &Areas() const { return m_areas; }
    const std::vector<VarListGroup> &VarLists() const { return m_varLists; }
    QListWidget *UnitList() const { return m_unitList; }
    // The code choice's line that shows what was typed and what it found.
    QLabel *TypedLine() const { return m_typedLine; }
    // A jump's: the line its target reads (or why it is refused), and the
    // button that opens the list of targets.
    QLabel *JumpTargetLine() const { return m_jumpLine; }
    QPushButton *JumpTargetButton() const { return m_jumpPick; }
    void PickJumpTarget();

    // The reactions, as the controls' signals run them.
    void OnComboSelChange(int n);
    void OnUnitListSelChange();
    void OnUnitListDelete();

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const GameData &m_game;
    JumpTargets m_jump;
    Scenario m_copy;                  // the record being edited, alone
    Scenario *m_scenario = nullptr;   // &m_copy in edit mode, else null
    int m_code = -1;                  // the record's code, or CODE_CHOICE
    int m_record = -1;                // 0 in edit mode, -1 otherwise
    QByteArray m_original;            // its parameters as opened
    int m_chosenCode = -1;            // kept across openings: the next preselection
    Choice m_choice = Choice::Insert;
    std::function<bool(int)> m_offer;
    bool m_changed = false;

    // Group operations; p is the parameter index, a null label takes the
    // parameter's own label.
    void AddNumberGroup(int p, const QString &label);
    void AddComboGroup(int p, const QString &label, int width);
    void AddCheck(int p, const QString &caption);
    void AddStringGroup(int p, const QString &label);
    CodeEditTextBox *AddCoordinateBox(int p, int value, QLabel *buddy, const QString &name);
    void AddPointGroup(int p, const QString &label);
    void AddAreaGroup(int p, const QString &label);
    void AddVarListGroup();
    int AddParamControl(const QString &label, int kind, int p);
    void AddUnitList(int chars);

    void BuildGeneral(int paramCount);
    bool RowRule(int p);
    void BuildCodeChoice();
    void ShowTyped();
    void BuildUnitTable();
    void BuildSelectorCode();
    void BuildCode70();
    void BuildCode75();
    void BuildCode77();

    void ShowComboGroup(int n, bool show);
    void ShowNumberGroup(int n, bool show);
    void ShowPointGroup(int n, bool show);
    void ShowAreaGroup(int n, bool show);
    int ComboSelection(int n) const;
    // Shows the groups the selections of the layout table's selectors call
    // for (selector -1: every selector).
    void ApplyShowRules(int selector);

    void RebindCombo(int n, int p);
    void RebindCheck(int n, int p);
    void RebindPoint(int n, int p);
    void ReadPoint(int p, int32_t &x, int32_t &y, bool &ok);
    QString StoreRefusal() const;

    QString ParamLabel(const QString &label, int p) const;

    std::vector<ComboGroup> m_combos;
    std::vector<NumberGroup> m_numbers;
    std::vector<CodeEditCheckBox *> m_checks;
    std::vector<StringGroup> m_strings;
    std::vector<PointGroup> m_points;
    std::vector<AreaGroup> m_areas;
    std::vector<VarListGroup> m_varLists;
    QListWidget *m_unitList = nullptr;
    QLabel *m_typedLine = nullptr;
    QLabel *m_jumpLine = nullptr;
    QPushButton *m_jumpPick = nullptr;
    CodeEditTextBox *m_jumpBox = nullptr;
    void AddJumpTargetControls(CodeEditTextBox *box);
    void ShowJumpTargetLine();
    int m_unitListWidth = 0;
};

// The one code edit dialog of the program, made on first use.
