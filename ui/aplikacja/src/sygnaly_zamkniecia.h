// Closing the program when the system asks it to: SIGTERM at the end of a session, SIGINT
// (Ctrl+C) or SIGHUP from a terminal. Instead of dying on the spot, the program closes its
// windows as if the user had, so the event loop ends normally and the exit code is 0.
#pragma once

#include <QSocketNotifier>

#include <memory>

namespace zorvan {

class TSygnalyZamkniecia {
public:
    // Blocks the three signals and opens a descriptor that reports them. Must run before the
    // application object exists: threads Qt starts (the X11 event reader among them) inherit
    // the blocked set, so no thread takes a signal's default action and ends the process.
    TSygnalyZamkniecia();
    ~TSygnalyZamkniecia();
    TSygnalyZamkniecia(const TSygnalyZamkniecia&) = delete;
    TSygnalyZamkniecia& operator=(const TSygnalyZamkniecia&) = delete;

    // Once the application object exists: from now on a signal closes every top-level window
    // within the event loop. A signal that came earlier is kept and acted on when the loop runs.
    void zamykaj_okna();

private:
    int deskryptor_ = -1;
    std::unique_ptr<QSocketNotifier> powiadamiacz_;
};

} // namespace zorvan
