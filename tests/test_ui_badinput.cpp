// Files that are no scenario reaching the window (File > Open, the command
// line, a recent-file entry): each is refused with a message that says what
// it is and what to do, nothing hangs, and the window goes on working.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "documentframe.h"
#include "editorconfig.h"
#include "mainwindow.h"
#include "messages.h"
#include "application.h"
#include "scenariodocument.h"
#include "recentfilelist.h"
#include "scenariobuilder.h"
#include "testfiles.h"
#include "uiapp.h"
#include "windowtest.h"

using namespace qmtest;

namespace {

const QByteArray NEW_FILE =
    QByteArray::fromHex("45455800 01020000 0000 0e000000 0100 0b00 0200 050000 0000 0200 0000");

class BadInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiApp();
        ASSERT_TRUE(dir.isValid());
        env.Install(dir.filePath(QStringLiteral("Quillmark.ini")));
    }
    void TearDown() override
    {
        ::unlink(RawName().constData());
        env.Uninstall();
    }
    QString Path(const QString &name) const { return dir.filePath(name); }
    QString Write(const QString &name, const QByteArray &bytes)
    {
        EXPECT_TRUE(WriteAll(Path(name), bytes));
        return Path(name);
    }

    // A file name whose bytes are not UTF-8: Qt cannot name it, so it is
    // made and removed here.
    QByteArray RawName() const { return QFile::encodeName(dir.path()) + "/\xff\xfe-scene.eex"; }

    QTemporaryDir dir;
    WindowTestEnv env;
    std::vector<MessageSeen> &boxes = env.boxes;
};

struct BadCase {
    const char *name;
    std::function<QString()> make;   // the path to open
    const char *says;                          // part of the message
};

TEST_F(BadInput, EachIsRefusedWithAMessageSayingWhatItIs)
{
    const QString notShown = QStringLiteral("나타낼 수 없는 문자");
    const std::vector<BadCase> cases = {
        {"image", [this] {
             return Write(QStringLiteral("picture.eex"),
                            QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(300, '\xa7'));
         }, "파일 첫머리에 극본 파일 표시(EEX)가 없습니다"},
        {"text", [this] { return Write(QStringLiteral("notes.txt"), "EEX is not here\n"); },
         "극본 파일이 아닙니다"},
        {"three bytes of the magic", [this] { return Write(QStringLiteral("short.eex"), "EEX"); },
         "극본 파일이 아닙니다"},
        {"empty", [this] { return Write(QStringLiteral("empty.eex"), {}); }, "빈 파일"},
        {"folder", [this] {
             QDir(dir.path()).mkdir(QStringLiteral("scenes.eex"));
             return Path(QStringLiteral("scenes.eex"));
         }, "폴더는 열 수 없습니다"},
        {"missing", [this] { return Path(QStringLiteral("gone.eex")); }, "이 이름의 파일이 없습니다"},
        {"dangling link", [this] {
             QFile::link(Path(QStringLiteral("nowhere.eex")), Path(QStringLiteral("link.eex")));
             return Path(QStringLiteral("link.eex"));
         }, "이 이름의 파일이 없습니다"},
        // Reading these would block or never end.
        {"pipe", [this] {
             const QString p = Path(QStringLiteral("pipe.eex"));
             EXPECT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
             return p;
         }, "장치나 파이프"},
        {"device", [] { return QStringLiteral("/dev/zero"); }, "장치나 파이프"},
        // A name whose bytes are not valid in the system's encoding: it cannot
        // be named again once decoded, so the message says so.
        {"undecodable name", [this] {
             const QByteArray raw = RawName();
             const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0600);
             EXPECT_GE(fd, 0);
             EXPECT_EQ(::write(fd, NEW_FILE.constData(), size_t(NEW_FILE.size())), NEW_FILE.size());
             ::close(fd);
             const QString decoded = QFile::decodeName(raw);
             EXPECT_TRUE(decoded.contains(QChar(QChar::ReplacementCharacter)));
             return decoded;
         }, "나타낼 수 없는 문자"},
    };

    MainWindow frame;
    frame.show();
    for (const BadCase &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        const QString path = c.make();
        EXPECT_EQ(frame.Documents()->OpenDocumentFile(path), nullptr);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
        // The file named as given, then what it is and what to do.
        EXPECT_TRUE(boxes[0].text.startsWith(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())))
            << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8(c.says))) << boxes[0].text.toStdString();
        EXPECT_EQ(boxes[0].text.contains(notShown), QByteArray(c.name) == "undecodable name");
        EXPECT_TRUE(frame.Documents()->Children().isEmpty());
    }

    // The window goes on: a good file with a name in several scripts opens.
    boxes.clear();
    const QString good = Write(QStringLiteral("극본 シナリオ 🎲.eex"), NEW_FILE);
    DocumentFrame *child = frame.Documents()->OpenDocumentFile(good);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(frame.Documents()->TabBar()->tabText(0), QStringLiteral("극본 シナリオ 🎲.eex"));
    child->CloseWithoutPrompt();
}

TEST_F(BadInput, UnreadableFileSaysSo)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file whatever its permissions";
    const QString path = Write(QStringLiteral("locked.eex"), NEW_FILE);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    MainWindow frame;
    EXPECT_EQ(frame.Documents()->OpenDocumentFile(path), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(path));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("읽을 권한이 없습니다"))) << boxes[0].text.toStdString();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The same refusals from the command line and from the recent-file list.
TEST_F(BadInput, CommandLineAndRecentFilesReportAndGoOn)
{
    const QString image = Write(QStringLiteral("image.eex"), QByteArray("\x89PNG\r\n\x1a\n", 8) + "junk");
    const QString good = Write(QStringLiteral("good.eex"), NEW_FILE);
    const QString settingsFile = Path(QStringLiteral("settings.ini"));
    {
        QuillmarkApplication app(settingsFile);
        ASSERT_TRUE(app.InitInstance({image, QStringLiteral("/dev/zero"), dir.path(), good}));
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("극본 파일이 아닙니다")));
        EXPECT_TRUE(boxes[1].text.contains(QStringLiteral("장치나 파이프")));
        EXPECT_TRUE(boxes[2].text.contains(QStringLiteral("폴더는 열 수 없습니다")));
        EXPECT_EQ(app.FailedFiles(), (QStringList{image, QStringLiteral("/dev/zero"), dir.path()}));
        ASSERT_EQ(app.Window()->Documents()->Children().size(), 1);
        EXPECT_EQ(app.RecentFiles()->Files(), QStringList{good});

        // The remembered file became something else: reported and dropped from the list.
        ASSERT_TRUE(app.Window()->Documents()->CloseAllDocuments());
        ASSERT_TRUE(WriteAll(good, {}));
        boxes.clear();
        QAction *entry = nullptr;
        for (QAction *a : app.Window()->MenuBarMenus()[0]->actions())
            if (a->text().startsWith(QStringLiteral("&1 ")))
                entry = a;
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(good));
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("빈 파일")));
        EXPECT_TRUE(app.RecentFiles()->Files().isEmpty());
        app.ExitInstance();
    }
}

}   // namespace
