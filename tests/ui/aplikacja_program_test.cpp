// The real program: started offscreen, asked to end the way a desktop session ends programs,
// it closes its window through its event loop and exits with 0. Started where there is no
// display at all, it says so in one line and exits with 0 as well.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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

    // No X11 display that answers and no Wayland socket: from a text console, over ssh without X
    // forwarding, in a container. The Wayland socket would be in XDG_RUNTIME_DIR.
    void withoutDisplayOneLineAndZero_data() {
        QTest::addColumn<QStringList>("zmienne");
        QTest::addColumn<QByteArray>("brak");
        QTest::newRow("nothing set")
            << QStringList{} << QByteArray("DISPLAY is not set, WAYLAND_DISPLAY is not set");
        QTest::newRow("X11 asked for") << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")}
                                       << QByteArray("DISPLAY is not set");
        QTest::newRow("Wayland socket gone")
            << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-7")}
            << QByteArray("DISPLAY is not set, no Wayland socket at RUNTIME/wayland-7");
        // A display no X server listens on: a stopped Xvfb, a closed ssh tunnel.
        QTest::newRow("X11 display gone") << QStringList{QStringLiteral("DISPLAY=:987")}
                                          << QByteArray("no X server answers at :987, "
                                                        "WAYLAND_DISPLAY is not set");
    }

    void withoutDisplayOneLineAndZero() {
        QFETCH(QStringList, zmienne);
        QFETCH(QByteArray, brak);
        QTemporaryDir katalog_wykonawczy;
        QVERIFY(katalog_wykonawczy.isValid());
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        for (const char* nazwa :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            srodowisko.remove(QString::fromLatin1(nazwa));
        srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), katalog_wykonawczy.path());
        for (const QString& zmienna : zmienne)
            srodowisko.insert(zmienna.section(u'=', 0, 0), zmienna.section(u'=', 1));

        QProcess program;
        program.setProcessEnvironment(srodowisko);
        program.start(QStringLiteral(ZORVAN_PROGRAM), {});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        brak.replace("RUNTIME", katalog_wykonawczy.path().toUtf8());
        QCOMPARE(program.readAllStandardError(),
                 "zorvan: no display to open the window on (" + brak +
                     "); zorvan-calc computes the same pension without a display\n");
    }
};

QTEST_GUILESS_MAIN(TestProgramu)

#include "aplikacja_program_test.moc"
