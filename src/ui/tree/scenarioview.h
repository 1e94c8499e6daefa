#pragma once
// The view of one scenario document: its tree, with the line colours, the
// selection that the Edit and Search commands act on, and those commands.
// The rules live in the core's TreeCommands and find functions; this class
// asks them, shows their refusals and selects what they return.

#include <functional>
#include <memory>
#include <utility>
#include <unordered_set>
#include <vector>

#include <QTreeView>

#include "navhistory.h"
#include "scenariotree.h"
#include "treefind.h"

class ScenarioDocument;
class QMimeData;
class ScenarioModel;

class CodeEditDialog;
class JumpAimer;
struct GameData;

class ScenarioView : public QTreeView
{
    Q_OBJECT

public:
    // game: the configuration and names the lines and dialogs show, and the
    // character table the view's command edits; it outlives the view.
    ScenarioView(ScenarioDocument *doc, GameData &game, QWidget *parent = nullptr);
    ~ScenarioView() override;

    ScenarioDocument *GetDocument() const;
    ScenarioModel *GetScenarioModel() const { return m_model; }
    GameData &Game() const { return m_game; }

    TreeItem SelectedItem() const;   // NO_ITEM when none
    // The selected items in row order: siblings of the current item, which
    // is among them; none when the current item is not selected.
    std::vector<TreeItem> SelectedItems() const;
    // Selects the items (siblings), the first of them current.
    void SelectItems(const std::vector<TreeItem> &items);
    // The status pane's text: the current item's record number, and how many
    // are selected when several are.
    QString CommandIdText() const;

    // Dragging: what a drag of the selected lines carries (the items' bytes,
    // their lines as text, and which view they come from).
    QMimeData *DragData() const;
    // Runs this view's drags instead of the system's (for tests); returns the
    // action the drop took. A null hook restores the system's.
    using DragHook = std::function<Qt::DropAction(QMimeData *data, Qt::DropActions actions)>;
    void SetDragHook(DragHook hook) { m_dragHook = std::move(hook); }

    // The code edit dialog of this view's Edit and Insert (made when first
    // needed, kept with the view).
    CodeEditDialog &EditDialog();
    // Selects the item, expands its ancestors and scrolls it into view; the
    // keyboard focus stays where it is.
    void SelectItem(TreeItem item);
    // Selects the item as a jump (Goto, Find, a search result, the variable
    // table): Back and Forward remember where the selection came from.
    void JumpTo(TreeItem item);
    // Go to a record: selects the item of that 명령ID as a jump, or shows
    // why there is none (false).
    bool GoToRecord(int64_t record);

    // Aiming a jump: after "도전 대상 지정" the next line taken (Enter, a
    // click) becomes the selected jump's target, as one undo step.
    bool IsAimingJump() const;
    JumpAimer *Aimer() const { return m_aimer; }

    // Draws every line again, for names that changed outside the document.
    void RefreshLines();

    bool HandlesCommand(unsigned id) const;
    bool IsCommandEnabled(unsigned id) const;
    void OnCommand(unsigned id);

signals:
    void commandStateChanged();
    void statusTextChanged(const QString &text);
    // A passing word for the status bar's prompt; empty when its cause
    // ended (the prompt goes back to idle).
    void promptRequested(const QString &text);
    void contextMenuRequested(const QPoint &globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void updateGeometries() override;
    void changeEvent(QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Scenes and their sections open, every nested block closed.
    void ExpandAfterOpening();
    void OnSelectionMoved();
    // Where a drag over the view would drop and what it would do; the
    // refusal where it cannot.
    struct DropPlan {
        TreeItem target = NO_ITEM;
        Qt::DropAction action = Qt::IgnoreAction;
        QString refusal;
    };
    DropPlan PlanDrop(const QMimeData *data, const QPoint &pos, Qt::KeyboardModifiers modifiers);
    // Keeps the selection to the siblings of the current item.
    void KeepSelectionAmongSiblings();
    void OnItemAboutToBeRemoved(TreeItem item);
    void OnRowsInserted(const QModelIndex &parent, int first, int last);
    void FitColumn();
    // Shows a refusal or error of a command in an error box.
    void ShowRefusal(const QString &text);
    // The item to select after item leaves the tree: its next sibling, else
    // its previous one, else its parent.
    TreeItem NeighbourAfterRemoval(TreeItem item) const;

    void EditSelected();
    void GoToRecordFromDialog();
    // The code choice of the code edit dialog, for Find or for an insert
    // (offering only the codes offer accepts); -1 when cancelled or none chosen.
    int ChooseCode(bool forFind, std::function<bool(int)> offer = {});
    void InsertOnSelected(bool subEvent);
    void FindFromChosenCode();
    void RemoveSelected(bool cut);   // Delete, or Cut
    void MoveSelected(bool down);
    void CopySelected();
    void PasteOnSelected();
    void ExpandAllUnderSelected();
    void FindNextFromSelected();
    void GotoFromSelected();

    ScenarioDocument *m_doc;
    GameData &m_game;
    ScenarioModel *m_model;
    int m_widestLine = 0;   // the widest line shown since the tree was built
    TreeItem m_reselect = NO_ITEM;   // to select once the removal in progress ends
    bool m_trimming = false;          // the selection is being kept to siblings
    bool m_siblingPromptShown = false;   // the prompt about it is shown
    bool m_trimPending = false;       // and will be, once the event in hand is done
    QPersistentModelIndex m_dropLine;  // the line a drag would drop before
    JumpAimer *m_aimer = nullptr;      // picks a jump's target in the tree
    std::unordered_set<TreeItem> m_removedOpen;   // open lines of removed subtrees

protected:
    FindState m_find;   // each window searches on its own; Find sets it
    NavigationHistory m_nav;   // the jumps of this document, for Back and Forward
    DragHook m_dragHook;
    // A window of its own (no parent: it only stands over the window while
    // open), deleted with the view.
    std::unique_ptr<CodeEditDialog> m_editDialog;
};
