// The real program: started offscreen, asked to end the way a desktop session ends programs,
// it closes its window through its event loop and exits with 0.

#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

// Whether process `pid` has `sygnal` blocked, i.e. has reached the point where the signal
// closes its window instead of killing it.
bool sygnal_zablokowany(qint64 pid, int sygnal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& wiersz : status.readAll().split('\n')) {
        if (wiersz.startsWith("SigBlk:")) {
            bool ok = false;
            const qulonglong maska = wiersz.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (maska >> (sygnal - 1) & 1u) != 0;
        }
    }
    return false;
}

} // namespace

class TestProgramu : public QObject {
    Q_OBJECT

private slots:
    void exitsWithZero_data() {
        QTest::addColumn<int>("sygnal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void exitsWithZero() {
        QFETCH(int, sygnal);
        QProcess program;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(srodowisko);
        program.start(QStringLiteral(ZORVAN_PROGRAM), {});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));

        QTRY_VERIFY_WITH_TIMEOUT(sygnal_zablokowany(program.processId(), sygnal), 10000);
        // Up and running, not ended by anything of its own.
        QVERIFY(!program.waitForFinished(300));

        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), sygnal), 0);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProgramu)

#include "aplikacja_program_test.moc"
