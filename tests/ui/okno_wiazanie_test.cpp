// Binding the window's boxes by name: a box the window does not have stops the binding with the
// box's name, in a Release build too, instead of leaving a null pointer for the first START.
#include "objasnienia_pol.h"

#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace {

// A window holding a widget for each box that carries a breakdown, except `bez`.
void dodaj_pola(QWidget& okno, std::string_view bez = {}) {
    for (const std::string_view nazwa : zorvan::POLA_Z_OBJASNIENIEM)
        if (nazwa != bez)
            (new QWidget(&okno))
                ->setObjectName(QString::fromLatin1(nazwa.data(), qsizetype(nazwa.size())));
}

} // namespace

class OknoWiazanieTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxFoundInOrder() {
        QWidget okno;
        dodaj_pola(okno);
        const zorvan::TPolaZObjasnieniem pola = zorvan::pola_z_objasnieniem(okno);
        for (std::size_t i = 0; i < pola.size(); ++i) {
            QVERIFY(pola[i] != nullptr);
            QCOMPARE(pola[i]->objectName().toStdString(), zorvan::POLA_Z_OBJASNIENIEM[i]);
        }
    }

    void missingBoxNamed_data() {
        QTest::addColumn<QString>("bez");
        for (const std::string_view nazwa : zorvan::POLA_Z_OBJASNIENIEM)
            QTest::newRow(nazwa.data())
                << QString::fromLatin1(nazwa.data(), qsizetype(nazwa.size()));
    }

    void missingBoxNamed() {
        QFETCH(QString, bez);
        QWidget okno;
        const std::string nazwa = bez.toStdString();
        dodaj_pola(okno, nazwa);
        try {
            zorvan::pola_z_objasnieniem(okno);
            QFAIL("bound without the box");
        } catch (const std::logic_error& blad) {
            QCOMPARE(QString::fromUtf8(blad.what()),
                     QStringLiteral("the window has no box named ") + bez);
        }
    }
};

QTEST_MAIN(OknoWiazanieTest)
#include "okno_wiazanie_test.moc"
