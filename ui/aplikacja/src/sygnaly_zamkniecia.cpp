#include "sygnaly_zamkniecia.h"

#include <QApplication>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace zorvan {

namespace {

sigset_t sygnaly() {
    sigset_t zbior;
    sigemptyset(&zbior);
    sigaddset(&zbior, SIGTERM);
    sigaddset(&zbior, SIGINT);
    sigaddset(&zbior, SIGHUP);
    return zbior;
}

} // namespace

TSygnalyZamkniecia::TSygnalyZamkniecia() {
    const sigset_t zbior = sygnaly();
    pthread_sigmask(SIG_BLOCK, &zbior, nullptr);
    deskryptor_ = signalfd(-1, &zbior, SFD_NONBLOCK | SFD_CLOEXEC);
    if (deskryptor_ < 0) // nothing would ever read them: give the signals their default back
        pthread_sigmask(SIG_UNBLOCK, &zbior, nullptr);
}

// The signals stay blocked: the program is on its way out, and a second signal during the
// clean-up must not cut it short.
TSygnalyZamkniecia::~TSygnalyZamkniecia() {
    powiadamiacz_.reset();
    if (deskryptor_ >= 0)
        close(deskryptor_);
}

void TSygnalyZamkniecia::zamykaj_okna() {
    if (deskryptor_ < 0)
        return;
    powiadamiacz_ = std::make_unique<QSocketNotifier>(deskryptor_, QSocketNotifier::Read);
    QObject::connect(powiadamiacz_.get(), &QSocketNotifier::activated, [this] {
        signalfd_siginfo informacja;
        const auto rozmiar = static_cast<ssize_t>(sizeof informacja);
        while (read(deskryptor_, &informacja, sizeof informacja) == rozmiar) {
        }
        QApplication::closeAllWindows();
    });
}

} // namespace zorvan
