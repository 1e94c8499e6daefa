#include "inifile.h"

#include <QStringDecoder>

#include "gametext.h"

namespace {

bool IsSectionLine(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1Char('['));
}

QString SectionName(const QString &trimmed)
{
    int close = trimmed.indexOf(QLatin1Char(']'));
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// A value in a pair of double or single quotes, which reading takes off.
bool IsQuoted(const QString &v)
{
    return v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front();
}

bool IsComment(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1Char(';'));
}

} // namespace

QString IniFile::DecodeBytes(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Windows' own table, as that version wrote it: ICU's plain "CP949" would
    // read the backslashes of a folder as won signs.
    QStringDecoder cp949(CodePageCodecName(949));
    if (cp949.isValid())
        return cp949.decode(bytes);
    return QString::fromLatin1(bytes);
}

IniFile::IniFile(const QByteArray &bytes)
{
    const QString text = DecodeBytes(bytes);
    int firstLf = text.indexOf(QLatin1Char('\n'));
    if (firstLf >= 0)
        m_eol = (firstLf > 0 && text.at(firstLf - 1) == QLatin1Char('\r')) ? QStringLiteral("\r\n")
                                                                         : QStringLiteral("\n");
    m_lines = text.split(QLatin1Char('\n'));
    // The line end after the last line is written again by ToBytes.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    for (QString &line : m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
}

int IniFile::FindSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString t = m_lines.at(i).trimmed();
        if (IsSectionLine(t) && SectionName(t).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::SectionEnd(int header) const
{
    int i = header + 1;
    while (i < m_lines.size() && !IsSectionLine(m_lines.at(i).trimmed()))
        ++i;
    return i;
}

int IniFile::FindKey(int header, const QString &key) const
{
    const int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const QString &line = m_lines.at(i);
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || IsComment(line.trimmed()))
            continue;
        if (QStringView(line).left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool IniFile::Value(const QString &section, const QString &key, QString &value) const
{
    const int header = FindSection(section);
    if (header < 0)
        return false;
    const int line = FindKey(header, key);
    if (line < 0)
        return false;
    const QString &text = m_lines.at(line);
    QString v = text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (IsQuoted(v))
        v = v.mid(1, v.size() - 2);
    value = v;
    return true;
}

// Value() trims spaces and takes off one pair of quotes around a value; a
// value it would change that way is written in quotes.
static QString StoredValue(const QString &value)
{
    if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace() || IsQuoted(value)))
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

void IniFile::SetValue(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + QLatin1Char('=') + StoredValue(value);
    int header = FindSection(section);
    if (header < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(line);
        return;
    }
    const int existing = FindKey(header, key);
    if (existing >= 0) {
        m_lines[existing] = line;
        return;
    }
    // After the section's last non-blank line, so a blank line before the
    // next section stays where it is.
    int at = SectionEnd(header);
    while (at > header + 1 && m_lines.at(at - 1).trimmed().isEmpty())
        --at;
    m_lines.insert(at, line);
}

QByteArray IniFile::ToBytes() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + m_eol;
    return text.toUtf8();
}
