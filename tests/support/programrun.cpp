/*
 * Runs a child process until it ends or its time is up, then gathers its output and exit code.
 * WithLang builds an environment to pass as env, which RunProgram hands on unchanged.
 */
#include "programrun.h"

#include <QProcess>

namespace qmtest {

ProgramRun RunProgram(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                      int timeoutMs)
{
    QProcess p;
    if (!env.isEmpty()) {
        p.setProcessEnvironment(env);
    } else {
        // The programs' messages follow the locale; the tests read the
        // source texts, whatever the machine's language.
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("LANGUAGE"));
        e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(e);
    }
    p.start(program, args);
    ProgramRun r;
    const bool finished = p.waitForFinished(timeoutMs);
    if (!finished) {
        // Also reached when the program could not start. After a kill, the second wait lets the
        // process end before its output is read.
        p.kill();
        p.waitForFinished(5000);
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    r.exitCode = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

QProcessEnvironment WithLang(const QString &lang)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char *var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        e.remove(QLatin1String(var));
    e.insert(QStringLiteral("LANG"), lang);
    return e;
}

} // namespace qmtest
