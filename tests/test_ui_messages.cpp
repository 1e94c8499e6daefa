// The message boxes can be answered by a test hook, which sees what the user would.
#include <gtest/gtest.h>

#include <QApplication>

#include "messages.h"

TEST(Messages, HookSeesTheBoxAndAnswersIt)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    MessageSeen seen{};
    SetMessageHook([&](const MessageSeen &m) {
        seen = m;
        return QMessageBox::No;
    });
    EXPECT_EQ(ShowMessage(nullptr, QMessageBox::Warning, QStringLiteral("저장?"), QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.text, QStringLiteral("저장?"));
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_FALSE(SetMessageHook({}) == nullptr);
}
