#pragma once
// The character table setting "인물도표설정": every character by name, the
// ones the code edit dialog offers selected. OK makes the selection the new
// set of offered characters; Cancel keeps the old one.

#include "aligneddialog.h"
#include "charlistflags.h"

class Scenario;
struct GameData;
class QListWidget;

class CharListSetDialog : public AlignedDialog
{
    Q_OBJECT
public:
    explicit CharListSetDialog(QWidget *parent = nullptr);

    // Before each opening: the list is filled only for a scenario, its
    // characters named as game names them; the flags it starts from, of which
    // the first count are offered.
    void SetScenario(Scenario *scenario, const GameData *game)
    {
        m_scenario = scenario;
        m_game = game;
    }
    void SetFlags(const CharFlagTable &flags, unsigned count)
    {
        m_flags = flags;
        m_flagCount = count;
    }
    // After OK: the flags as the user left them.
    const CharFlagTable &Flags() const { return m_flags; }
    unsigned FlagCount() const { return m_flagCount; }

    int DoModal(QWidget *owner = nullptr);
    void InitDialog();
    QListWidget *List() const { return m_listChars; }

public slots:
    void accept() override;

private:
    Scenario *m_scenario = nullptr;
    const GameData *m_game = nullptr;
    CharFlagTable m_flags{};   // the working copy
    unsigned m_flagCount = 0;
    QListWidget *m_listChars;
};


// The character table command: edits game's character list flags. Returns
// whether they were changed (OK).
bool EditCharacterTable(QWidget *parent, Scenario *scenario, GameData &game);
