#pragma once
// A small INI file in the style of the Windows profile functions: sections in
// brackets, "key=value" lines, ';' comment lines, names compared without case.
// Edits keep every other line as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>

class IniFile {
public:
    IniFile() = default;
    // The file's bytes: UTF-8, or code page 949 when they are not valid UTF-8
    // (as an older file written on Windows would be); LF or CR LF.
    explicit IniFile(const QByteArray &bytes);

    // The value of the first such key in the section, blanks around it
    // removed and one pair of enclosing quotes dropped. False when absent.
    bool Value(const QString &section, const QString &key, QString &value) const;
    // Replaces the key's line in place, or adds it at the end of its section
    // (the section at the end of the file when missing).
    void SetValue(const QString &section, const QString &key, const QString &value);

    // UTF-8, with the line end the file had (CR LF for a new file).
    QByteArray ToBytes() const;

    static QString DecodeBytes(const QByteArray &bytes);

private:
    // Index of the section's header line, or -1.
    int FindSection(const QString &section) const;
    // One past the section's last line.
    int SectionEnd(int header) const;
    int FindKey(int header, const QString &key) const;

    QStringList m_lines;
    QString m_eol = QStringLiteral("\r\n");
};
