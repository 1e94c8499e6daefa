#pragma once
// How the editor shows things that several widgets show alike, so that the
// tree, the panes and the dialogs agree.

#include <QIcon>

#include "problemchecker.h"

// The icon of an error or a warning: in the problems pane and on a tree row.
QIcon SeverityIcon(ProblemSeverity severity);
