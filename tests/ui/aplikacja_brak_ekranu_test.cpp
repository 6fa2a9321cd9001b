// Whether the program finds a display before it asks Qt for one: which platforms Qt would try,
// and for each whether its display is there.
#include "zorvan/aplikacja/brak_ekranu.h"

#include <QTest>

#include <set>

using zorvan::TOtoczenieEkranu;

// Feeds made-up display environments to zorvan::brak_ekranu and compares the reason it returns
// with the expected text, where no reason means that a display may be there. The lookups for
// sockets and X servers are passed in as lambdas over two fixed sets, so the table's answers do
// not depend on the machine. A separate test fills the same struct through otoczenie_ekranu from
// an argument list and the process environment. The metatype declaration lets the struct be a
// column of the test table.
Q_DECLARE_METATYPE(TOtoczenieEkranu)

namespace {

// The Wayland sockets and the X displays that answer in this test's world.
const std::set<std::string> GNIAZDA = {"/run/user/1000/wayland-0", "/tmp/kompozytor"};
const std::set<std::string> SERWERY_X = {":0", ":1", "localhost:10.0"};

// The values are given by position, so their order must match the struct's. The default directory
// is the one that holds wayland-0 in GNIAZDA.
TOtoczenieEkranu otoczenie(const char* platformy, const char* display, const char* wayland,
                           const char* typ_sesji = "", const char* katalog = "/run/user/1000") {
    return {platformy, display, wayland, typ_sesji, katalog};
}

} // namespace

class TestBrakuEkranu : public QObject {
    Q_OBJECT

private slots:
    void display_data() {
        QTest::addColumn<TOtoczenieEkranu>("o");
        QTest::addColumn<QString>("brak"); // empty: a display may be there

        // Qt's own choice.
        QTest::newRow("X11 session") << otoczenie("", ":0", "") << "";
        QTest::newRow("Wayland session") << otoczenie("", "", "wayland-0", "wayland") << "";
        // The session type alone brings in the default name: wayland-0 under the runtime
        // directory, which is in GNIAZDA.
        QTest::newRow("Wayland session, default socket") << otoczenie("", "", "", "wayland") << "";
        // An absolute path is used as it stands, not joined to the runtime directory.
        QTest::newRow("Wayland socket by its path") << otoczenie("", "", "/tmp/kompozytor") << "";
        QTest::newRow("X11 over ssh") << otoczenie("", "localhost:10.0", "") << "";
        QTest::newRow("X11 display gone")
            << otoczenie("", ":7", "") << "no X server answers at :7, WAYLAND_DISPLAY is not set";
        QTest::newRow("X11 display gone, Wayland there") << otoczenie("", ":7", "wayland-0") << "";
        QTest::newRow("text console")
            << otoczenie("", "", "") << "DISPLAY is not set, WAYLAND_DISPLAY is not set";
        QTest::newRow("ssh without X forwarding, a stale WAYLAND_DISPLAY")
            << otoczenie("", "", "wayland-1")
            << "DISPLAY is not set, no Wayland socket at /run/user/1000/wayland-1";
        QTest::newRow("Wayland session type, no compositor for this user")
            << otoczenie("", "", "", "wayland", "/run/user/1001")
            << "DISPLAY is not set, no Wayland socket at /run/user/1001/wayland-0";
        // A relative socket name has no path without the directory, so the reason names the
        // variable instead.
        QTest::newRow("no runtime directory") << otoczenie("", "", "wayland-0", "", "")
                                              << "DISPLAY is not set, XDG_RUNTIME_DIR is not set";

        // Asked for by name.
        QTest::newRow("xcb without DISPLAY")
            << otoczenie("xcb", "", "wayland-0") << "DISPLAY is not set";
        QTest::newRow("xcb with DISPLAY") << otoczenie("xcb", ":1", "") << "";
        // Naming xcb rules out Wayland: wayland-0 would answer, yet only the X server is reported.
        QTest::newRow("xcb, display gone")
            << otoczenie("xcb", ":3", "wayland-0") << "no X server answers at :3";
        QTest::newRow("xcb gone, then wayland")
            << otoczenie("xcb;wayland", ":3", "wayland-0") << "";
        // Asking for wayland implies the default socket even with no session type, unlike the text
        // console row.
        QTest::newRow("wayland, default socket") << otoczenie("wayland", "", "") << "";
        // The options after the colon do not hide the platform's name, and the answering :0 does
        // not count.
        QTest::newRow("wayland-egl with options, no socket")
            << otoczenie("wayland-egl:foo=1", ":0", "wayland-9")
            << "no Wayland socket at /run/user/1000/wayland-9";
        QTest::newRow("wayland, then xcb as a fallback")
            << otoczenie("wayland;xcb", ":0", "wayland-9") << "";
        QTest::newRow("both missing, each named once")
            << otoczenie("xcb;wayland;xcb", "", "wayland-9")
            << "DISPLAY is not set, no Wayland socket at /run/user/1000/wayland-9";
        QTest::newRow("offscreen needs no display") << otoczenie("offscreen", "", "") << "";
        QTest::newRow("VNC after a failing xcb") << otoczenie("xcb;vnc", "", "") << "";
        // The blanks around xcb do not stand for Qt's own choice, which would add WAYLAND_DISPLAY
        // to the reason.
        QTest::newRow("empty entries ignored")
            << otoczenie(";xcb;", "", "") << "DISPLAY is not set";
    }

    void display() {
        QFETCH(TOtoczenieEkranu, o);
        QFETCH(QString, brak);
        const auto wynik = zorvan::brak_ekranu(
            o, {[](const std::string& sciezka) { return GNIAZDA.count(sciezka) != 0; },
                [](const std::string& display) { return SERWERY_X.count(display) != 0; }});
        // A null QString equals an empty one, so no result matches the "" rows.
        QCOMPARE(wynik ? QString::fromStdString(*wynik) : QString(), brak);
    }

    // The arguments come before the environment, as Qt takes them.
    void argumentsBeforeEnvironment() {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", ":5");
        qputenv("XDG_RUNTIME_DIR", "/run/user/7");
        char program[] = "zorvan", platform[] = "--platform", offscreen[] = "offscreen",
             display[] = "-display", drugi[] = ":9";
        char* argumenty[] = {program, platform, offscreen, display, drugi, nullptr};
        TOtoczenieEkranu o = zorvan::otoczenie_ekranu(5, argumenty);
        QCOMPARE(o.platformy, std::string("offscreen"));
        QCOMPARE(o.display, std::string(":9"));
        QCOMPARE(o.katalog_wykonawczy, std::string("/run/user/7"));
        // With a count of 1 the same array offers only the program name, so the environment's
        // values show through.
        o = zorvan::otoczenie_ekranu(1, argumenty);
        QCOMPARE(o.platformy, std::string("xcb"));
        QCOMPARE(o.display, std::string(":5"));
    }
};

// No application object is created, so the test itself needs no display.
QTEST_APPLESS_MAIN(TestBrakuEkranu)
#include "aplikacja_brak_ekranu_test.moc"
