// Shared by the window tests: the window under test, shown and active, and a watch for modal
// dialogs. The window opens modal windows only when asked to: the print and save dialogs, the
// boxes that refuse an action without results or say a file could not be written, the error box
// of a run that fails. A test that provokes one takes it out of the record; any other that turns
// up fails the test at cleanup.
#pragma once

#include "straz_dialogow.h"

#include "zorvan/okno/Program1.h"

#include <QObject>

#include <memory>
#include <vector>

namespace zorvan::testy {

// A new window, shown and activated, as the user first sees it.
std::unique_ptr<TForm1> nowe_okno();

// Base of the tests that want a fresh window for every test function, set to a decimal comma
// and a blank between thousands whatever this machine's settings say, and no modal window left
// in the record at the end of each.
class TTestOkna : public QObject {
    Q_OBJECT

protected:
    std::vector<TObrazDialogu> dialogi_;
    TStrazDialogow straz_{dialogi_};
    std::unique_ptr<TForm1> okno_;

private slots:
    void init();
    void cleanup();
};

} // namespace zorvan::testy
