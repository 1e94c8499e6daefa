#pragma once
// A test fixture with the built-in configuration and name tables (code page
// 949): each test gets a GameData of its own to show values with and to
// change.

#include <gtest/gtest.h>

#include "gamedata.h"

namespace qmtest {

class DefaultParamsTest : public ::testing::Test {
protected:
    GameData game;
};

} // namespace qmtest
