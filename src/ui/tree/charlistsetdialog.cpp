/*
 * Lets the user pick characters from a list and hands the choice back as a table of flags. The
 * scenario and the flags have to be set before DoModal, which fills the list from them; accept
 * writes the selection into the dialog's own copy. EditCharacterTable runs the whole course and
 * touches the game's flags only after OK.
 */
#include "charlistsetdialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QListWidget>

#include "gamedata.h"
#include "paramformat.h"

CharListSetDialog::CharListSetDialog(QWidget *parent) : AlignedDialog(QStringLiteral("OK"), QStringLiteral("Cancel"), parent)
{
    setWindowTitle(QCoreApplication::translate("CharListSetDialog", "인물도표설정"));
    m_listChars = new QListWidget(this);
    m_listChars->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listChars->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_listChars->setUniformItemSizes(true);
    m_listChars->setAccessibleName(QCoreApplication::translate("CharListSetDialog", "인물도표"));
}

int CharListSetDialog::DoModal(QWidget *owner)
{
    InitDialog();
    SetOwnerWindow(owner);
    return exec();
}

void CharListSetDialog::InitDialog()
{
    ResetLayout();
    PlaceControl(m_listChars, 200, 200);
    NewLine();
    m_listChars->clear();
    if (m_scenario && m_game) {
        for (uint32_t v : CharacterTableEntries(*m_game)) {
            // The first number out of range ends the list, not just its own entry, so the entries
            // after it are not offered either.
            if (v >= m_flagCount || v >= CHAR_FLAG_COUNT)
                break;
            auto *item = new QListWidgetItem(FormatParamValue(*m_game, -1, -1, 2, v), m_listChars);
            // The row need not equal the character's number, so accept reads the number from here.
            item->setData(Qt::UserRole, v);
            // Works only because the item was created inside the list; an item outside a list has
            // no selection to set.
            item->setSelected(m_flags[v] != 0);
        }
        m_listChars->scrollToTop();
        // NoUpdate gives the keyboard a starting row without touching the selection, which a plain
        // setCurrentRow would replace with row 0.
        if (m_listChars->count())
            m_listChars->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    AlignButtons();
    m_listChars->setFocus();
}

// Flags of characters not in the list keep the value they were set with; those of listed ones
// become exactly 1 or 0.
void CharListSetDialog::accept()
{
    for (int i = 0; i < m_listChars->count(); ++i) {
        const QListWidgetItem *item = m_listChars->item(i);
        const uint32_t v = item->data(Qt::UserRole).toUInt();
        if (v < CHAR_FLAG_COUNT)
            m_flags[v] = item->isSelected() ? 1 : 0;
    }
    AlignedDialog::accept();
}

bool EditCharacterTable(QWidget *parent, Scenario *scenario, GameData &game)
{
    CharListSetDialog dlg;   // a window of its own, over parent's while open
    if (parent)
        dlg.SetLayoutFont(parent->font());   // the tree's
    dlg.SetScenario(scenario, &game);
    dlg.SetFlags(game.charFlags, CHAR_FLAG_COUNT);
    if (dlg.DoModal(parent) != QDialog::Accepted)
        return false;
    const unsigned n = std::min<unsigned>(dlg.FlagCount(), CHAR_FLAG_COUNT);
    // True tells that OK was pressed, even if the selection is the same as before.
    std::copy_n(dlg.Flags().begin(), n, game.charFlags.begin());
    return true;
}
