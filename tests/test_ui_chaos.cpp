// A short stream of the window's chaos run (tests/chaos/windowchaos.h) on a
// few seeds: random keys, text, clicks, commands, dialogs and clipboards on
// the demo, a generated scenario and damaged copies. fuzz/run.sh chaos runs
// the same for as long as asked, under the sanitizers.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "uiapp.h"
#include "windowchaos.h"

namespace {

TEST(WindowChaos, ShortStreamsOnAFewSeeds)
{
    qmtest::UiApp();
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const ChaosOutcome out = RunWindowChaos(seed, 2000, dir.path(), 60);
        EXPECT_TRUE(out.ok) << "seed " << seed << ": " << out.failure.toStdString();
        EXPECT_EQ(out.steps, 2000);
    }
}

}   // namespace
