/*
 * Shows a fresh window before a test function and destroys it afterwards, while a 20 ms timer
 * closes a modal dialog it finds and notes its title; cleanup() then fails the function if a title
 * was noted.
 */
#include "okno_straz.h"

#include "Program1.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zorvan::testy {

TStrazDialogow::TStrazDialogow() {
    zegar_.setInterval(20);
    connect(&zegar_, &QTimer::timeout, this, &TStrazDialogow::sprawdz);
    zegar_.start();
}

QStringList TStrazDialogow::zabierz_napotkane() {
    // Looks once more itself, so a dialog opened since the last tick is counted too.
    sprawdz();
    return std::exchange(napotkane_, {});
}

void TStrazDialogow::sprawdz() {
    if (QWidget* modalne = QApplication::activeModalWidget()) {
        napotkane_ << modalne->windowTitle();
        modalne->close();
    }
}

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
    QCOMPARE(straz_.zabierz_napotkane(), QStringList());
}

} // namespace zorvan::testy
