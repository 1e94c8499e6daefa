#include "gametext.h"

#include "scenario.h"

#include <optional>

#include <QStringDecoder>
#include <QStringEncoder>

const char *CodePageCodecName(int codePage)
{
    return codePage == 950 ? "windows-950" : "windows-949";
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

bool EncodeCodePage(int codePage, const QString &text, QByteArray &out)
{
    // One encoder per code page, kept as the decoders are.
    thread_local std::optional<QStringEncoder> encoders[2];
    std::optional<QStringEncoder> &encoder = encoders[codePage == 950 ? 1 : 0];
    if (!encoder || encoder->hasError())
        encoder.emplace(CodePageCodecName(codePage), QStringConverter::Flag::Stateless);
    if (!encoder->isValid())
        return false;
    QByteArray bytes = encoder->encode(text);
    if (encoder->hasError())
        return false;
    // A round trip catches characters the converter silently substituted.
    QString back;
    if (!DecodeCodePageStrict(codePage, bytes, back) || back != text)
        return false;
    out = bytes;
    return true;
}

bool WriteGameString(Scenario &scn, int i, const QString &text, int codePage)
{
    QByteArray bytes;
    return EncodeCodePage(codePage, text, bytes) && scn.WriteStringBytes(i, bytes);
}
