// almanix-cli run as a program, for the tests of its commands (ALMANIX_CLI names the binary).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace almanix::cli_test {

struct Result {
    int Code = -1;
    QString Out, Err;
};

// Env: NAME=VALUE settings added to the environment.
inline Result Cli(const QStringList& Args, const QStringList& Env = {}) {
    QProcess process;
    if (!Env.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& e : Env) environment.insert(e.section('=', 0, 0), e.section('=', 1));
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(ALMANIX_CLI), Args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The arguments of a case: words separated by blanks, "|" inside a word stands for a blank.
inline QStringList Split(const QString& Args) {
    QStringList words = Args.split(' ', Qt::SkipEmptyParts);
    for (QString& w : words) w.replace('|', ' ');
    return words;
}

}  // namespace almanix::cli_test
