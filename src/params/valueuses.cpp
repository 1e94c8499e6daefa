/*
 * Tells what a stored number means from its kind, its code and the parameter before it, and turns
 * number families into names and words and back.
 */
#include "valueuses.h"

#include <QCoreApplication>

namespace {
// Code 120 names its integer variable with its first parameter.
constexpr int64_t CODE_VAR_ASSIGN = 120;
} // namespace

bool IsCharacterKind(int kind)
{
    return kind == 2 || kind == 56 || kind == 57;
}

bool NumberIsVariable(int64_t code, int p, int prevKind, int64_t prevValue)
{
    // After a kind 82 selector of 0 the number is a constant, after one of 3 it names a variable.
    // At a first parameter ForEachVariableUse passes prevKind -1, so only the code 120 test can
    // hold there.
    return (code == CODE_VAR_ASSIGN && p == 0) || prevKind == 81 || (prevKind == 82 && prevValue != 0);
}

bool KindInFamily(int kind, int64_t value, NumberFamily family)
{
    switch (family) {
    case NumberFamily::All:
        return true;
    case NumberFamily::Character:
        // Values from 0xEFFF up are kept out: 61438 still counts as a character, while 61439 is
        // 0xFFFE - 4095, the character held in variable 4095.
        return IsCharacterKind(kind) && value < VAR_CHARACTER_LOW;
    case NumberFamily::Item:
        return kind == 23;
    case NumberFamily::Troop:
        return kind == 259;
    case NumberFamily::Coordinate:
        return kind == KIND_POINT || kind == KIND_RECT;
    case NumberFamily::Variable:
        return false;   // the variable scope's own walk
    }
    return false;
}

QString NumberFamilyName(NumberFamily family)
{
    switch (family) {
    case NumberFamily::All: return QCoreApplication::translate("Core", "모든 수");
    case NumberFamily::Character: return QCoreApplication::translate("Core", "인물");
    case NumberFamily::Item: return QCoreApplication::translate("Core", "물품");
    case NumberFamily::Troop: return QCoreApplication::translate("Core", "병종");
    case NumberFamily::Coordinate: return QCoreApplication::translate("Core", "좌표");
    case NumberFamily::Variable: return QCoreApplication::translate("Core", "변량");
    }
    return QString();
}

const char *NumberFamilyWord(NumberFamily family)
{
    switch (family) {
    case NumberFamily::All: return "all";
    case NumberFamily::Character: return "character";
    case NumberFamily::Item: return "item";
    case NumberFamily::Troop: return "troop";
    case NumberFamily::Coordinate: return "coordinate";
    case NumberFamily::Variable: return "variable";
    }
    return "";
}

bool NumberFamilyFromWord(const QString &word, NumberFamily &family)
{
    // Needs the enum to run from 0 without gaps and NUMBER_FAMILY_COUNT to match it. The case of
    // the word counts, and an unknown word leaves family untouched.
    for (int f = 0; f < NUMBER_FAMILY_COUNT; ++f)
        if (word == QLatin1String(NumberFamilyWord(NumberFamily(f)))) {
            family = NumberFamily(f);
            return true;
        }
    return false;
}
