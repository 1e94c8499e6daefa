#pragma once
// Runs one of the project's programs (quillmark-cli, the demo generator) or a
// system tool from a test and collects what it wrote.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace qmtest {

struct ProgramRun {
    int exitCode = -1;   // -1 when it crashed or did not finish in time
    QByteArray out;
    QByteArray err;
};

// Starts program with args and waits for it (at most timeoutMs). env, when
// not empty, replaces the environment the program gets; otherwise it runs in
// the C.UTF-8 locale (source texts) with the rest of this one's environment.
ProgramRun RunProgram(const QString &program, const QStringList &args,
                      const QProcessEnvironment &env = QProcessEnvironment(), int timeoutMs = 60000);

// This process's environment with the messages' locale lang (LANG), the
// variables that would win over it taken out: a program run in it speaks
// that locale's language.
QProcessEnvironment WithLang(const QString &lang);

} // namespace qmtest
