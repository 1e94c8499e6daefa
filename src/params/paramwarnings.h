#pragma once
// Warnings about a code's parameters, which never refuse a save: a value
// the code edit dialog cannot show, since its kind's list has no such entry
// and no default to fall back on (the box would be empty).

#include <vector>

#include <QString>

class CScenario;

// The warnings of record's parameters, as the current configuration and
// game tables size the kinds' lists.
void ParamRangeWarnings(CScenario &scn, int record, std::vector<QString> &out);
