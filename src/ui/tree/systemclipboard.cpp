#include "systemclipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "codeclipboard.h"

namespace SystemClipboard {

namespace {

// Whether someone else (another editor, any program) set the system
// clipboard since this editor last put its items there. Not every platform
// says who owns the clipboard; every one says when it changes.
bool g_foreign = false;
bool g_publishing = false;

QClipboard *Watched()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    static bool watching = false;
    if (clipboard && !watching) {
        watching = true;
        QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [] { g_foreign = !g_publishing; });
        g_foreign = true;   // whatever is there now came before this editor
    }
    return clipboard;
}

} // namespace

void Publish(const CodeClipboard &items, const QString &text)
{
    QClipboard *clipboard = Watched();
    if (!clipboard)
        return;
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(CODES_MIME), items.ToBytes());
    mime->setText(text);
    g_publishing = true;
    clipboard->setMimeData(mime);
    g_publishing = false;
    g_foreign = false;
}

bool HasCodes()
{
    QClipboard *clipboard = Watched();
    if (!clipboard || !g_foreign)
        return false;
    const QMimeData *mime = clipboard->mimeData();
    return mime && mime->hasFormat(QString::fromLatin1(CODES_MIME));
}

bool TakeForeign(CodeClipboard &into, QString *why)
{
    if (!HasCodes())
        return false;
    return into.FromBytes(Watched()->mimeData()->data(QString::fromLatin1(CODES_MIME)), why);
}

} // namespace SystemClipboard
