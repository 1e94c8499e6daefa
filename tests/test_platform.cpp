// Work run apart from the program: its answer comes back, and a crash or a
// hang in it costs the program nothing but a refusal.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QByteArray>
#include <QString>

#include "platform.h"

TEST(RunApart, AnswersCrashesAndHangs)
{
    QByteArray out;
    QString why;
    // An answer larger than a pipe holds at once.
    const QByteArray big(300000, 'x');
    ASSERT_TRUE(platform::RunApart([&big] { return big + "end"; }, 10000, out, why)) << why.toStdString();
    EXPECT_EQ(out, big + "end");
    if (!platform::RUNS_APART)
        GTEST_SKIP() << "work runs in the program itself here";

    EXPECT_FALSE(platform::RunApart([]() -> QByteArray { std::abort(); }, 10000, out, why));
    EXPECT_TRUE(why.contains(QStringLiteral("signal 6"))) << why.toStdString();

    volatile bool spin = true;
    EXPECT_FALSE(platform::RunApart(
        [&spin] {
            while (spin) {
            }
            return QByteArray();
        },
        300, out, why));
    EXPECT_TRUE(why.contains(QStringLiteral("no answer"))) << why.toStdString();
}
