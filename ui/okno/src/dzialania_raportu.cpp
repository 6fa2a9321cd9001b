#include "dzialania_raportu.h"

#include "okno_decyzji.h"
#include "okno_ustawy.h"

#include "zorvan/pokaz_bledu/pokaz_blad.h"
#include "zorvan/pokaz_bledu/powrot_fokusu.h"
#include "zorvan/raport_qt/zapisz_raport.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace zorvan {

namespace {

const QString TYTUL = QStringLiteral("Zorvan");

// An action's handler runs inside Qt's shortcut and menu dispatch, whose frames are not written
// for exceptions to pass through: an error is shown right here, as START shows its own. Whatever
// boxes and dialogs the action showed, the window and the control the user was in get the
// activation and the focus back.
template <typename F> void chronione(F&& dzialanie) {
    const TPowrotFokusu powrot;
    try {
        dzialanie();
    } catch (...) {
        ShowException(std::current_exception());
    }
}

QAction* nowa_akcja(QWidget& okno, QObject* rodzic, const char* nazwa, const QString& tekst,
                    const QKeySequence& skrot) {
    auto* akcja = new QAction(tekst, rodzic);
    akcja->setObjectName(QString::fromLatin1(nazwa));
    akcja->setShortcut(skrot);
    // Whichever control of the window has the focus.
    akcja->setShortcutContext(Qt::WindowShortcut);
    okno.addAction(akcja);
    return akcja;
}

// The folder the save dialog opens in: the user's documents, or the home folder without one.
QString katalog_zapisu() {
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumenty.isEmpty() && QDir(dokumenty).exists())
        return dokumenty;
    return QDir::homePath();
}

} // namespace

std::vector<TWpisPodatku> wpisy_przepisow(QObject& wlasciciel,
                                          std::span<const TOpisPrzepisowPodatkowych> tabela) {
    // One checkable entry holds two states; more sets of rules take a group of entries.
    QActionGroup* grupa = nullptr;
    if (tabela.size() > 2) {
        grupa = new QActionGroup(&wlasciciel);
        grupa->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    std::vector<TWpisPodatku> wpisy;
    for (const TOpisPrzepisowPodatkowych& p : tabela) {
        if (grupa == nullptr && p.przepisy == DOMYSLNE_PRZEPISY_PODATKOWE)
            continue;
        const QString nazwa =
            QString::fromUtf8(p.nazwa.data(), static_cast<qsizetype>(p.nazwa.size()));
        auto* akcja =
            new QAction(QStringLiteral("Podatek według przepisów z %1 r.").arg(nazwa), &wlasciciel);
        akcja->setObjectName(QStringLiteral("podatek_") + nazwa);
        akcja->setCheckable(true);
        if (grupa != nullptr)
            grupa->addAction(akcja);
        wpisy.push_back({akcja, p.przepisy});
    }
    return wpisy;
}

TDzialaniaRaportu::TDzialaniaRaportu(QWidget& okno)
    : QObject(&okno), okno_(okno), pola_(pola_z_objasnieniem(okno)),
      czytnik_ekranu_(QAccessible::isActive()) {
    QAccessible::installActivationObserver(this);
    ustaw_uwagi_systemow(okno);
    // A box's tooltip event reaches the part of it under the mouse, its viewport, first.
    for (QWidget* pole : pola_) {
        pole->installEventFilter(this);
        if (auto* przewijane = qobject_cast<QAbstractScrollArea*>(pole))
            przewijane->viewport()->installEventFilter(this);
    }
    drukuj_ = nowa_akcja(okno, this, "drukuj", QStringLiteral("Drukuj wyliczenie…"),
                         QKeySequence(Qt::CTRL | Qt::Key_P));
    zapisz_ = nowa_akcja(okno, this, "zapisz_pdf", QStringLiteral("Zapisz wyliczenie jako PDF…"),
                         QKeySequence(Qt::CTRL | Qt::Key_S));
    kopiuj_ = nowa_akcja(okno, this, "kopiuj_tabele",
                         QStringLiteral("Kopiuj tabelę do arkusza kalkulacyjnego"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    decyzja_ = new QAction(QStringLiteral("Odejść czy zostać?"), this);
    decyzja_->setObjectName(QStringLiteral("decyzja"));
    ustawa_ = new QAction(QStringLiteral("Według ustawy…"), this);
    ustawa_->setObjectName(QStringLiteral("ustawa"));
    wpisy_podatku_ = wpisy_przepisow(*this, PRZEPISY_PODATKOWE);
    zaznacz_przepisy(DOMYSLNE_PRZEPISY_PODATKOWE);
    connect(drukuj_, &QAction::triggered, this, [this] { chronione([this] { drukuj(); }); });
    connect(zapisz_, &QAction::triggered, this, [this] { chronione([this] { zapisz(); }); });
    connect(kopiuj_, &QAction::triggered, this, [this] { chronione([this] { kopiuj(); }); });
    connect(decyzja_, &QAction::triggered, this,
            [this] { chronione([this] { pokaz_decyzje(); }); });
    connect(ustawa_, &QAction::triggered, this, [this] { chronione([this] { pokaz_ustawe(); }); });
}

TDzialaniaRaportu::~TDzialaniaRaportu() {
    QAccessible::removeActivationObserver(this);
}

void TDzialaniaRaportu::po_wynikach(const TPolaFormularza& pola, const TSeparatory& separatory,
                                    TPrzepisyPodatkowe przepisy) {
    if (przebieg_.wyniki(pola, separatory, przepisy))
        return;
    objasnienia_aktualne_ = false;
    if (czytnik_ekranu_)
        uaktualnij_objasnienia();
    else
        ustaw_objasnienia(pola_, nullptr); // nothing of an earlier run stays
}

void TDzialaniaRaportu::zaznacz_przepisy(TPrzepisyPodatkowe przepisy) {
    for (const TWpisPodatku& wpis : wpisy_podatku_)
        wpis.akcja->setChecked(wpis.przepisy == przepisy);
}

void TDzialaniaRaportu::po_ostrzezeniu() {
    przebieg_.ostrzezenie();
    ustaw_objasnienia(pola_, nullptr);
    objasnienia_aktualne_ = true;
}

void TDzialaniaRaportu::po_bledzie() {
    przebieg_.blad();
    ustaw_objasnienia(pola_, nullptr);
    objasnienia_aktualne_ = true;
}

void TDzialaniaRaportu::uaktualnij_objasnienia() {
    if (objasnienia_aktualne_)
        return;
    ustaw_objasnienia(pola_, przebieg_.raport(dzisiaj()));
    objasnienia_aktualne_ = true;
}

bool TDzialaniaRaportu::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::ToolTip && !objasnienia_aktualne_) {
        // Called from Qt's event dispatch: an error is shown here, the tooltip goes on.
        try {
            uaktualnij_objasnienia();
        } catch (...) {
            ShowException(std::current_exception());
        }
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

void TDzialaniaRaportu::accessibilityActiveChanged(bool aktywny) {
    czytnik_ekranu_ = aktywny;
    if (!aktywny)
        return;
    try {
        uaktualnij_objasnienia();
    } catch (...) {
        ShowException(std::current_exception());
    }
}

void TDzialaniaRaportu::pokaz_menu(QPoint gdzie) {
    QMenu menu(&okno_);
    menu.addAction(drukuj_);
    menu.addAction(zapisz_);
    menu.addSeparator();
    menu.addAction(kopiuj_);
    menu.addSeparator();
    for (const TWpisPodatku& wpis : wpisy_podatku_)
        menu.addAction(wpis.akcja);
    menu.addSeparator();
    menu.addAction(decyzja_);
    menu.addAction(ustawa_);
    menu.exec(gdzie);
}

void TDzialaniaRaportu::odmow(TCzynnosc czynnosc) {
    QString co;
    switch (czynnosc) {
    case TCzynnosc::drukowanie:
        co = QStringLiteral("wydrukowania");
        break;
    case TCzynnosc::zapis:
        co = QStringLiteral("zapisania");
        break;
    case TCzynnosc::kopiowanie:
        co = QStringLiteral("skopiowania");
        break;
    case TCzynnosc::porownanie:
        co = QStringLiteral("porównania");
        break;
    case TCzynnosc::ustawa:
        co = QStringLiteral("porównania z ustawą");
        break;
    }
    QString tekst;
    switch (przebieg_.koniec()) {
    case TStanOstatniegoPrzebiegu::zaden:
    case TStanOstatniegoPrzebiegu::wyniki:
        tekst =
            QStringLiteral("Nie ma jeszcze wyników do %1: wpisz dane i naciśnij START.").arg(co);
        break;
    case TStanOstatniegoPrzebiegu::ostrzezenie:
        tekst = QStringLiteral("Ostatnie obliczenie zakończyło się ostrzeżeniem, więc nie ma "
                               "wyników do %1. Popraw dane i naciśnij START.")
                    .arg(co);
        break;
    case TStanOstatniegoPrzebiegu::blad:
        tekst = QStringLiteral("Ostatnie obliczenie zakończyło się błędem, więc nie ma wyników "
                               "do %1. Popraw dane i naciśnij START.")
                    .arg(co);
        break;
    }
    QMessageBox okno(QMessageBox::Information, TYTUL, tekst, QMessageBox::Ok, &okno_);
    okno.setTextFormat(Qt::PlainText);
    okno.exec();
}

void TDzialaniaRaportu::ostrzez(const QString& tekst) {
    QMessageBox okno(QMessageBox::Warning, TYTUL, tekst, QMessageBox::Ok, &okno_);
    okno.setTextFormat(Qt::PlainText);
    okno.exec();
}

const TRaport* TDzialaniaRaportu::raport_do(TCzynnosc czynnosc) {
    const TRaport* raport = przebieg_.raport(dzisiaj());
    if (raport == nullptr)
        odmow(czynnosc);
    return raport;
}

void TDzialaniaRaportu::drukuj() {
    const TRaport* raport = raport_do(TCzynnosc::drukowanie);
    if (raport == nullptr)
        return;
    QPrinter drukarka(QPrinter::HighResolution);
    przygotuj_drukarke(drukarka, *raport);
    QPrintDialog dialog(&drukarka, &okno_);
    dialog.setWindowTitle(QStringLiteral("Drukuj wyliczenie"));
    // The report and the decision, printed together: no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!drukuj_raport(*raport, przebieg_.separatory(), drukarka, przebieg_.decyzja(),
                       ustawa_do_druku()))
        ostrzez(QStringLiteral("Nie udało się wydrukować wyliczenia: drukarka nie przyjęła "
                               "wydruku."));
}

void TDzialaniaRaportu::zapisz() {
    const TRaport* raport = raport_do(TCzynnosc::zapis);
    if (raport == nullptr)
        return;
    const QString nazwa = QString::fromStdString(nazwa_pliku_raportu(dzisiaj()));
    QFileDialog dialog(&okno_, QStringLiteral("Zapisz wyliczenie jako PDF"),
                       QDir(katalog_zapisu()).filePath(nazwa),
                       QStringLiteral("Dokument PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString sciezka = dialog.selectedFiles().constFirst();
    // Written beside the target and renamed over it at the end: a failed save leaves an older
    // file of the same name whole.
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) ||
        !zapisz_raport_pdf(*raport, przebieg_.separatory(), plik, przebieg_.decyzja(),
                           ustawa_do_druku()) ||
        !plik.commit()) {
        ostrzez(QStringLiteral("Nie udało się zapisać pliku %1: %2.")
                    .arg(QDir::toNativeSeparators(sciezka), plik.errorString()));
    }
}

void TDzialaniaRaportu::kopiuj() {
    if (przebieg_.koniec() != TStanOstatniegoPrzebiegu::wyniki) {
        odmow(TCzynnosc::kopiowanie);
        return;
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(przebieg_.tabela(data_przyjecia_)));
}

void TDzialaniaRaportu::pokaz_decyzje() {
    const TDecyzja* decyzja = przebieg_.decyzja();
    if (decyzja == nullptr) {
        odmow(TCzynnosc::porownanie);
        return;
    }
    zorvan::pokaz_decyzje(okno_, *decyzja, przebieg_.separatory());
}

void TDzialaniaRaportu::pokaz_ustawe() {
    if (przebieg_.koniec() != TStanOstatniegoPrzebiegu::wyniki) {
        odmow(TCzynnosc::ustawa);
        return;
    }
    data_przyjecia_ = zorvan::pokaz_ustawe(
        okno_, data_przyjecia_, [this](const std::string& data) { return przebieg_.ustawa(data); },
        przebieg_.separatory());
}

const TUstawa* TDzialaniaRaportu::ustawa_do_druku() {
    if (data_przyjecia_.empty())
        return nullptr;
    return przebieg_.ustawa(data_przyjecia_);
}

QString podpowiedz_startu() {
    return QStringLiteral("Oblicza emeryturę. Potem: Ctrl+P – drukuj, Ctrl+S – zapisz PDF, "
                          "Ctrl+Shift+C – kopiuj tabelę");
}

} // namespace zorvan
