#pragma once
// A test fixture that runs each test with the built-in configuration, the
// built-in name tables and code page 949, and puts them back afterwards.

#include <gtest/gtest.h>

#include "editorconfig.h"
#include "gamenames.h"
#include "gametext.h"

namespace qmtest {

class DefaultParamsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetParamState(); }
    void TearDown() override { ResetParamState(); }

    static void ResetParamState()
    {
        Config() = EditorConfig();
        Names() = GameNames();
        SetGameCodePage(949);
    }
};

} // namespace qmtest
