#pragma once
// Picking a jump's target in the tree ("도전 대상 지정"): once started on a
// jump, the arrows move to the target, Enter or a click on a line takes it
// (one undo step, refused as the save would refuse it) and Esc gives up.
// It watches the view's keys and clicks while it picks; the view only
// starts it.

#include <QObject>
#include <QString>

#include "scenariotree.h"

class ScenarioView;

class JumpAimer : public QObject
{
    Q_OBJECT
public:
    explicit JumpAimer(ScenarioView *view);

    void Start(TreeItem jump);
    void Stop();
    bool IsAiming() const { return m_jump != NO_ITEM; }
    TreeItem Jump() const { return m_jump; }

signals:
    // The status bar's prompt while picking; empty when it ended.
    void prompt(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AimAt(TreeItem target);
    // The jump leaves the tree (with item's subtree): the picking ends.
    void ItemLeaving(TreeItem item);

    ScenarioView *m_view;
    TreeItem m_jump = NO_ITEM;
};
