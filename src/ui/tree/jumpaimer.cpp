/*
 * Turns the tree view's keys and clicks into the choice of a jump's target. The jump held in
 * m_jump is the whole state: while it is NO_ITEM the event filter lets everything through. A pick
 * goes through TreeCommands; success ends the picking and selects the jump again, while a refusal
 * leaves it on for another try as long as the jump is still in the tree.
 */
#include "jumpaimer.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>

#include "messages.h"
#include "scenariodocument.h"
#include "scenariomodel.h"
#include "scenarioview.h"
#include "treecommands.h"

JumpAimer::JumpAimer(ScenarioView *view) : QObject(view), m_view(view)
{
    view->installEventFilter(this);
    // Key presses reach the view itself but mouse presses reach its viewport, so both are watched.
    view->viewport()->installEventFilter(this);
    connect(view->GetScenarioModel(), &ScenarioModel::itemAboutToBeRemoved, this, &JumpAimer::ItemLeaving);
}

void JumpAimer::Start(TreeItem jump)
{
    m_jump = jump;
    m_view->viewport()->setCursor(Qt::CrossCursor);
    emit prompt(tr("도전 대상으로 삼을 코드를 고르십시오 (Esc: 취소)"));
}

void JumpAimer::Stop()
{
    // Without this, a call while nothing is being picked would send an empty prompt and clear the
    // viewport's cursor.
    if (m_jump == NO_ITEM)
        return;
    m_jump = NO_ITEM;
    m_view->viewport()->unsetCursor();
    emit prompt(QString());
}

void JumpAimer::AimAt(TreeItem target)
{
    ScenarioDocument *doc = m_view->GetDocument();
    // Kept apart because Stop() resets m_jump before the jump is selected below.
    const TreeItem jump = m_jump;
    const CommandResult r = TreeCommands(*doc).SetJumpTarget(jump, target);
    if (r.Refused()) {
        // A target the save would refuse: say why and let another be picked;
        // a jump gone meanwhile ends the picking.
        if (!doc->Tree().IsValid(jump))
            Stop();
        ShowMessage(m_view, QMessageBox::Critical, r.refusal);
        return;
    }
    Stop();
    m_view->SelectItem(jump);
}

void JumpAimer::ItemLeaving(TreeItem item)
{
    const ScenarioTree &tree = m_view->GetDocument()->Tree();
    // The model signals before the rows go, so the parents can still be climbed. Removing a block
    // two levels above the jump is found at the third step; with no jump the loop never starts.
    for (TreeItem x = m_jump; x != NO_ITEM; x = tree.Parent(x))
        if (x == item) {
            Stop();
            return;
        }
}

bool JumpAimer::eventFilter(QObject *watched, QEvent *event)
{
    if (!IsAiming())
        return false;
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            Stop();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AimAt(m_view->GetScenarioModel()->ItemAt(m_view->currentIndex()));
            return true;
        }
    }
    // The line clicked is the target; neither the selection nor a drag starts.
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QModelIndex at = m_view->indexAt(mouse->position().toPoint());
        if (at.isValid())
            AimAt(m_view->GetScenarioModel()->ItemAt(at));
        return true;
    }
    // Other keys go on to the view, which is how the arrows still move the current line that Enter
    // takes.
    return false;
}
