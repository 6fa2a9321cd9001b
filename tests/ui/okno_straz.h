// Shared by the window tests: the window under test, shown and active, and a watch for modal
// dialogs. The window has no dialogs of its own, so any modal window that turns up is a fault;
// the watch closes it at once (so the test does not hang) and remembers its title.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include "Program1.h"

#include <memory>

namespace zorvan::testy {

class TStrazDialogow : public QObject {
public:
    TStrazDialogow();
    // The titles of the modal windows met since the last call; empties the list.
    QStringList zabierz_napotkane();

private:
    void sprawdz();

    QTimer zegar_;
    QStringList napotkane_;
};

// A new window, shown and activated, as the user first sees it.
std::unique_ptr<TForm1> nowe_okno();

// Base of the tests that want a fresh window for every test function, set to a decimal comma
// and a blank between thousands whatever this machine's settings say, and no modal dialog.
class TTestOkna : public QObject {
    Q_OBJECT

protected:
    TStrazDialogow straz_;
    std::unique_ptr<TForm1> okno_;

private slots:
    void init();
    void cleanup();
};

} // namespace zorvan::testy
