#pragma once
// The item model of a scenario view: shows the document's ScenarioTree as it
// is, without a copy. Each index carries its TreeItem; line texts and colours
// are made when a view asks for them, so opening a big file costs nothing
// here beyond the rows on screen. The tree's change notices become the
// model's begin/end calls, so views keep their selection and expansion.

#include <vector>

#include <QAbstractItemModel>
#include <QColor>
#include <QPointer>

#include "scenariodocument.h"
#include "scenariotree.h"

struct GameData;

class ScenarioModel : public QAbstractItemModel, public TreeObserver
{
    Q_OBJECT

public:
    // The lines' names and texts come from game, which outlives the model.
    ScenarioModel(ScenarioDocument *doc, const GameData &game, QObject *parent = nullptr);
    ~ScenarioModel() override;

    ScenarioDocument *Document() const { return m_doc; }

    // Between items and indexes; an invalid index for NO_ITEM or a removed item.
    QModelIndex IndexOf(TreeItem item) const;
    TreeItem ItemAt(const QModelIndex &index) const;

    // A jump's line is followed by where it goes: the line of its target
    // (empty for any other line, and for a jump that goes nowhere shown).
    static constexpr int JumpTargetRole = Qt::UserRole + 1;
    QString JumpTargetLine(TreeItem item) const;

private:
    // The problems of a file just read are checked once the paint that asked
    // for its marks is done; then the marks are painted.
    void CheckProblemsSoon() const;
    mutable bool m_checkQueued = false;
    // Whether an item shows record (for the jumps' targets).
    bool RecordShown(int record) const;
    void MarkShown(TreeItem item, bool shown);
    mutable std::vector<bool> m_shownRecords;
    mutable bool m_shownValid = false;

public:

    // The colours of a line: the text colour is invalid when the line has
    // the normal one, the background invalid when it has none.
    struct LineColours {
        QColor text;
        QColor background;
    };
    LineColours ColoursOf(TreeItem item) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // Records were renumbered: any line on screen may read differently. Views
    // repaint what they show instead of being told about every row.
    void linesRenumbered();
    // Around the removal of an item with its subtree, before and after the
    // model's own signals, so that a view can choose where its selection goes.
    void itemAboutToBeRemoved(TreeItem item);
    void itemRemoved();

private:
    // TreeObserver
    void OnBeginInsert(TreeItem parent, int row) override;
    void OnEndInsert(TreeItem item) override;
    void OnBeginRemove(TreeItem item) override;
    void OnEndRemove(TreeItem parent, int row) override;
    void OnBeginMove(TreeItem item, TreeItem newParent, int row) override;
    void OnEndMove(TreeItem item) override;
    void OnBeginReset() override;
    void OnEndReset() override;
    void OnItemChanged(TreeItem item) override;
    void OnRecordsRenumbered() override;

    const ScenarioTree *Tree() const;
    int64_t CodeOf(TreeItem item) const;
    // A line's colours depend on its previous sibling and its parent's: after
    // a change at row of parent, repaint the item now there and its children.
    void RefreshFollower(TreeItem parent, int row);
    void RefreshItemAndChildren(TreeItem item);
    void OnTitleChanged();
    void OnDocumentGone();

    QPointer<ScenarioDocument> m_doc;
    const GameData &m_game;
    bool m_moving = false;   // beginMoveRows accepted the move in progress
    TreeItem m_moveFromParent = NO_ITEM;
    int m_moveFromRow = -1;
    // The row of the item whose index was made last: the view asks for the
    // parent of each of its rows many times, and the tree finds a row by
    // looking. Forgotten whenever the shape changes.
    mutable TreeItem m_rowOfItem = NO_ITEM;
    mutable int m_rowOf = -1;
};
