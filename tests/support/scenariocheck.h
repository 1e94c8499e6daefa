#pragma once
// Checks of what a load may leave behind, whether it succeeded or not.
// Shared by the fuzz harnesses and the regression replay test.

#include <string>

class Scenario;

namespace qmtest {

// Empty when the record list has a sound shape: it begins with a scene,
// depths only step down or one level up, scenes sit at 0, sections at 1,
// codes at 2 or deeper with a real code number, nesting stays within the
// loader's limit, and every translated jump names a record index (or the
// position just past the end, for a jump that is the last record).
// Otherwise a description of the first problem.
std::string CheckScenarioShape(const Scenario &scn);

// Walks every parameter of every record with the cursor, as the value
// display does; returns how many reads succeeded (for the harness to use).
int ReadEveryParam(Scenario &scn);

} // namespace qmtest
