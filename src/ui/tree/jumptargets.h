#pragma once
// What the code edit dialog of a jump knows of its document: which targets
// its box takes (a code the tree shows, as the save wants it), the line a
// target reads, and every code a jump may go to for its list.

#include "codeeditdialog.h"

class ScenarioDocument;
struct GameData;

// doc and game outlive the dialog's opening.
CodeEditDialog::JumpTargets JumpTargetsOf(ScenarioDocument &doc, const GameData &game);
