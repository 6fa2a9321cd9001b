// Regression: a run's error from the START click used to unwind through Qt's signal and event
// frames to the guard in TAplikacja::notify. Qt does not support that path (it leaked the event
// copies it held, and other Qt builds abort there). The window now shows the error at the START
// slot itself. This test has a plain QApplication, without any guard: the click must still end
// in exactly one error box, and nothing may escape from it.

#include "straz_dialogow.h"
#include "zorvan/okno/Program1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using zorvan::testy::TObrazDialogu;
using zorvan::testy::TStrazDialogow;

class TestBleduWSlocie : public QObject {
    Q_OBJECT

private slots:
    void startErrorDoesNotUnwindThroughEventLoop() {
        TForm1 okno;
        okno.ustaw_separatory(zorvan::TSeparatory{",", " "});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.dochod_brutto->setText(QStringLiteral("abc"));

        std::vector<TObrazDialogu> okna_bledow;
        TStrazDialogow straz(okna_bledow);
        bool uciekl = false;
        try {
            QTest::mouseClick(okno.obliczenia, Qt::LeftButton);
        } catch (...) {
            uciekl = true;
        }
        QVERIFY2(!uciekl, "the error left the START click");
        QCOMPARE(okna_bledow.size(), std::size_t{1});
        QCOMPARE(okna_bledow[0].tekst,
                 QStringLiteral("'abc' is not a valid floating point value."));
    }
};

QTEST_MAIN(TestBleduWSlocie)
#include "aplikacja_blad_w_slocie_test.moc"
