// The application object: the program's identity and the guard around every event.
#pragma once

#include <QApplication>

namespace zorvan {

// Every event the program handles passes through `notify`. An error that escapes the handling
// of one event (a click on START that meets an unreadable number, say) must not end the
// program: Qt aborts when an exception leaves its event loop, so the guard catches every
// exception, hands it to `ShowException`, and the loop goes on with the next event.
class TAplikacja : public QApplication {
public:
    // Also titles the application "Zorvan" (the caption of every error box) and gives it its
    // icon and desktop entry name.
    TAplikacja(int& argc, char** argv);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

} // namespace zorvan
