// Start-up measurement: when the first top-level window receives its first paint, prints the
// monotonic clock and the peak resident memory, then ends the program. Linked into a copy of
// the program and into the bare comparison program; the harness compares the clock with the
// moment it started the process.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

class TPomiarStartu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (!zmierzono_ && zdarzenie->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(obiekt);
            if (widget != nullptr && widget->isWindow()) {
                zmierzono_ = true;
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                rusage zuzycie{};
                getrusage(RUSAGE_SELF, &zuzycie);
                std::printf("pokazane_ns=%lld rss_kb=%ld\n",
                            static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec,
                            zuzycie.ru_maxrss);
                std::fflush(stdout);
                QTimer::singleShot(0, widget, [widget] { widget->close(); });
            }
        }
        return false;
    }

private:
    bool zmierzono_ = false;
};

void zainstaluj_pomiar() {
    QCoreApplication::instance()->installEventFilter(
        new TPomiarStartu(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(zainstaluj_pomiar)
