#pragma once
// The editor's main window driven by a seeded random stream of what a user
// does: the editor's keys, typed text (Hangul and characters no code page
// holds among it), clicks, menu commands, dialogs answered or cancelled, the
// clipboard emptied or filled with what no text box takes, files changed on
// disk behind the editor's back. The inputs are the demo, a generated
// scenario and damaged copies of them. After every step each scenario file
// that changed on disk must load cleanly (a save never leaves a file that
// does not load); at the end every open document either refuses to save
// with a reason or saves to bytes that load. A crash, a sanitizer report or
// a hang (no step for a while) is the other way to fail.

#include <cstdint>

#include <QString>

struct ChaosOutcome {
    bool ok = true;
    QString failure;   // what went wrong, when not ok
    int steps = 0;     // steps taken
    int saves = 0;     // scenario files written by the editor and checked
};

// Runs steps steps of the stream of seed in workDir (an empty folder that
// the run fills). Needs a QApplication. The hang guard aborts the process
// after watchdogSeconds without a step, printing the seed first.
ChaosOutcome RunWindowChaos(uint64_t seed, int steps, const QString &workDir, int watchdogSeconds = 60);
