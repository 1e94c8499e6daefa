/*
 * Converts game text in both directions with the codec chosen by one process-wide code page. Each
 * call builds its own converter, so no state carries over between strings.
 */
#include "gametext.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
int g_codePage = 949;

const char *CodecName(int codePage)
{
    return codePage == 950 ? "CP950" : "CP949";
}
} // namespace

int GameCodePage()
{
    return g_codePage;
}

void SetGameCodePage(int codePage)
{
    // Anything but 950 becomes 949, so GameCodePage() agrees with CodecName().
    g_codePage = codePage == 950 ? 950 : 949;
}

QString DecodeGameText(const QByteArray &bytes)
{
    QStringDecoder decoder(CodecName(g_codePage));
    // Without the codec, Latin-1 still gives one character per byte.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

bool EncodeGameText(const QString &text, QByteArray &out)
{
    QStringEncoder encoder(CodecName(g_codePage));
    if (!encoder.isValid())
        return false;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    // A round trip catches characters the converter silently substituted.
    QStringDecoder decoder(CodecName(g_codePage));
    if (decoder.decode(bytes) != text)
        return false;
    // Assigned only after both checks, so a failure leaves out alone.
    out = bytes;
    return true;
}
