/*
 * Gives each test function a new window with fixed separators, then destroys it and checks the
 * dialog record.
 */
#include "test_okna.h"

#include <QTest>

#include <utility>

namespace zorvan::testy {

std::unique_ptr<TForm1> nowe_okno() {
    auto okno = std::make_unique<TForm1>();
    okno->show();
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno.get()))
        qWarning("the window did not become active");
    return okno;
}

void TTestOkna::init() {
    okno_ = nowe_okno();
    okno_->ustaw_separatory({",", " "});
}

void TTestOkna::cleanup() {
    okno_.reset();
    straz_.sprawdz();
    // The record is emptied before the comparison, so one failure does not spill into the next
    // function.
    QCOMPARE(tytuly(std::exchange(dialogi_, {})), QStringList());
}

} // namespace zorvan::testy
