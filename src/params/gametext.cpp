#include "gametext.h"

#include "scenario.h"

#include <optional>

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
int g_codePage = 949;
} // namespace

const char *CodePageCodecName(int codePage)
{
    return codePage == 950 ? "windows-950" : "windows-949";
}

int GameCodePage()
{
    return g_codePage;
}

void SetGameCodePage(int codePage)
{
    g_codePage = codePage == 950 ? 950 : 949;
}

QString DecodeGameText(const QByteArray &bytes)
{
    QStringDecoder decoder(CodePageCodecName(g_codePage));
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

bool DecodeCodePageStrict(int codePage, QByteArrayView bytes, QString &text)
{
    // Stateless: a double-byte character cut off at the end is an error too,
    // not held back for a next call that never comes. One decoder per code
    // page is kept (making one by name costs more than decoding a line), and
    // made anew after an error, which it would keep reporting.
    thread_local std::optional<QStringDecoder> decoders[2];
    std::optional<QStringDecoder> &decoder = decoders[codePage == 950 ? 1 : 0];
    if (!decoder || decoder->hasError())
        decoder.emplace(CodePageCodecName(codePage), QStringConverter::Flag::Stateless);
    if (!decoder->isValid())
        return false;
    QString s = decoder->decode(bytes);
    if (decoder->hasError())
        return false;
    text = s;
    return true;
}

bool DecodeGameTextStrict(QByteArrayView bytes, QString &text)
{
    return DecodeCodePageStrict(g_codePage, bytes, text);
}

bool EncodeGameText(const QString &text, QByteArray &out)
{
    // One encoder per code page, kept as the decoders are.
    thread_local std::optional<QStringEncoder> encoders[2];
    std::optional<QStringEncoder> &encoder = encoders[g_codePage == 950 ? 1 : 0];
    if (!encoder || encoder->hasError())
        encoder.emplace(CodePageCodecName(g_codePage), QStringConverter::Flag::Stateless);
    if (!encoder->isValid())
        return false;
    QByteArray bytes = encoder->encode(text);
    if (encoder->hasError())
        return false;
    // A round trip catches characters the converter silently substituted.
    QString back;
    if (!DecodeCodePageStrict(g_codePage, bytes, back) || back != text)
        return false;
    out = bytes;
    return true;
}

bool WriteGameString(Scenario &scn, int i, const QString &text)
{
    QByteArray bytes;
    return EncodeGameText(text, bytes) && scn.WriteStringBytes(i, bytes);
}
