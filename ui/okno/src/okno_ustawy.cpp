/*
 * Runs the modal dialog that turns a typed date into the law view. The constructor builds the
 * fixed controls; pokaz_widok, called there for a given date and later by the button, asks widok_
 * for the view, keeps a copy in pokazana_ and has zbuduj_tresc build the tabs under the labels.
 * Those tabs may hold references into pokazana_, so they are deleted before it changes and built
 * again after. data_ follows the last view shown and is what pokaz_ustawe returns.
 */
#include "okno_ustawy.h"

#include "okno_decyzji.h"

#include "zorvan/bledy.h"
#include "zorvan/raport_qt/tabela_decyzji.h"
#include "zorvan/raport_qt/tabela_ustawy.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace zorvan {

namespace {

QLabel* etykieta(const char* nazwa, QWidget* rodzic) {
    auto* e = new QLabel(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setWordWrap(true);
    e->setTextFormat(Qt::PlainText);
    return e;
}

class TOknoUstawy : public QDialog {
public:
    TOknoUstawy(QWidget& rodzic, const std::string& data, const TWidokUstawy& widok,
                const TSeparatory& separatory)
        : QDialog(&rodzic), widok_(widok), separatory_(separatory), data_(data) {
        setObjectName(QStringLiteral("ustawa"));
        setWindowTitle(tytul_ustawy());
        auto* uklad = new QVBoxLayout(this);

        auto* wiersz_daty = new QHBoxLayout;
        auto* opis_daty =
            new QLabel(QStringLiteral("&Data przyjęcia do służby (DD.MM.RRRR):"), this);
        pole_daty_ = new QLineEdit(QString::fromStdString(data), this);
        pole_daty_->setObjectName(QStringLiteral("data_przyjecia"));
        pole_daty_->setAccessibleName(QStringLiteral("Data przyjęcia do służby"));
        pole_daty_->setPlaceholderText(QStringLiteral("DD.MM.RRRR"));
        pole_daty_->setMaxLength(40);
        // Room for eleven characters, one more than DD.MM.RRRR has, plus 24 pixels; a longer text,
        // up to the limit of 40, scrolls within the box.
        pole_daty_->setMaximumWidth(
            pole_daty_->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 24);
        opis_daty->setBuddy(pole_daty_);
        auto* pokaz = new QPushButton(QStringLiteral("&Pokaż"), this);
        pokaz->setObjectName(QStringLiteral("pokaz_ustawe"));
        // Enter in the date box shows its view.
        pokaz->setDefault(true);
        connect(pokaz, &QPushButton::clicked, this, [this] { pokaz_widok(); });
        wiersz_daty->addWidget(opis_daty);
        wiersz_daty->addWidget(pole_daty_);
        wiersz_daty->addWidget(pokaz);
        wiersz_daty->addStretch();
        uklad->addLayout(wiersz_daty);

        blad_ = etykieta("blad_daty", this);
        blad_->setAccessibleName(QStringLiteral("Błąd daty"));
        QPalette czerwona = blad_->palette();
        czerwona.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
        blad_->setPalette(czerwona);
        blad_->hide();
        uklad->addWidget(blad_);

        przepis_ = etykieta("przepis_ustawy", this);
        przepis_->setAccessibleName(QStringLiteral("Przepis ustawy"));
        QFont gruba = przepis_->font();
        gruba.setBold(true);
        przepis_->setFont(gruba);
        uklad->addWidget(przepis_);
        objasnienie_ = etykieta("objasnienie_przepisu", this);
        objasnienie_->setAccessibleName(QStringLiteral("Co liczy przepis"));
        uklad->addWidget(objasnienie_);

        miejsce_ = new QVBoxLayout;
        uklad->addLayout(miejsce_, 1);

        auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Close, this);
        auto* zamknij = przyciski->button(QDialogButtonBox::Close);
        zamknij->setText(QStringLiteral("Zamknij"));
        // Turned off so that Enter stays with the default button, Pokaż: an auto-default button
        // takes Enter over while it has the focus.
        zamknij->setAutoDefault(false);
        connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
        uklad->addWidget(przyciski);

        przepis_->hide();
        objasnienie_->hide();
        // pokaz_widok uses both labels, blad_ and miejsce_, so it can run only now that they
        // exist. An empty date leaves the box alone, with no error and no view.
        if (!data.empty())
            pokaz_widok();
        pole_daty_->setFocus(Qt::OtherFocusReason);
        pole_daty_->selectAll();
    }

    const std::string& data() const { return data_; }

private:
    // The view of the date in the box, or what is wrong with it.
    void pokaz_widok() {
        const std::string tekst = pole_daty_->text().toStdString();
        // The widgets of the view shown read it: they go before it does.
        delete tresc_;
        // Cleared at once because the returns below can leave no new content, and the next call
        // deletes this pointer again.
        tresc_ = nullptr;
        pokazana_.reset();
        try {
            // The copy makes the dialog independent of the view's owner: TOstatniPrzebieg::ustawa,
            // for one, drops its view as soon as another text is asked for. A throw leaves
            // pokazana_ empty and data_ as it was, so a mistyped date does not replace the
            // remembered one.
            const TUstawa* ustawa = widok_(tekst);
            if (ustawa != nullptr)
                pokazana_ = *ustawa;
        } catch (const Exception& e) {
            blad_->setText(QString::fromStdString(komunikat_do_wyswietlenia(e.what())));
            blad_->show();
            przepis_->hide();
            objasnienie_->hide();
            return;
        }
        blad_->clear();
        blad_->hide();
        if (!pokazana_)
            return;
        // Blanks alone are no date: nothing to remember.
        data_ = pokazana_->data ? tekst : std::string();
        przepis_->setText(przepis_ustawy(*pokazana_));
        objasnienie_->setText(objasnienie_ustawy(*pokazana_));
        przepis_->show();
        objasnienie_->show();
        // A view without an article has its sentences to show but no tabs.
        if (!pokazana_->przepis)
            return;
        // Built from the member, not from the pointer widok_ gave: the decision's charts go on
        // reading this object.
        tresc_ = zbuduj_tresc(*pokazana_);
        miejsce_->addWidget(tresc_, 1);
    }

    // The table of the years and the decision, a tab each.
    QWidget* zbuduj_tresc(const TUstawa& ustawa) {
        auto* karty = new QTabWidget(this);
        karty->setObjectName(QStringLiteral("widok_ustawy"));
        auto* karta = new QWidget(karty);
        auto* uklad = new QVBoxLayout(karta);
        QTableWidget* tabela =
            tabela_tekstow(naglowki_ustawy(), wiersze_ustawy(ustawa), liczby_ustawy(), {}, karta);
        tabela->setObjectName(QStringLiteral("tabela_ustawy"));
        // Seven short columns share the width: no figure stands far from its neighbours.
        tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // Reads the label, so pokaz_widok has to set przepis_ before it calls zbuduj_tresc.
        tabela->setAccessibleName(tytul_ustawy() + QStringLiteral(": ") + przepis_->text());
        uklad->addWidget(tabela, 1);
        QLabel* wybor = etykieta("objasnienie_wyboru", karta);
        wybor->setText(objasnienie_wyboru());
        uklad->addWidget(wybor);
        karty->addTab(karta, QStringLiteral("Emerytura według ustawy"));
        if (ustawa.decyzja)
            karty->addTab(widok_decyzji(*ustawa.decyzja, separatory_, karty), tytul_decyzji());
        return karty;
    }

    // Both references must hold for the dialog's whole life; they come from the caller of
    // pokaz_ustawe, which waits until the dialog is closed.
    const TWidokUstawy& widok_;
    const TSeparatory& separatory_;
    // Starts as the caller's date and changes when a view is shown; errors and a missing view
    // leave it alone.
    std::string data_;
    QLineEdit* pole_daty_;
    QLabel* blad_;
    QLabel* przepis_;
    QLabel* objasnienie_;
    QVBoxLayout* miejsce_;
    QWidget* tresc_ = nullptr;
    // The view the dialog shows, its own copy: the widgets read it while they live.
    std::optional<TUstawa> pokazana_;
};

} // namespace

std::string pokaz_ustawe(QWidget& rodzic, const std::string& data, const TWidokUstawy& widok,
                         const TSeparatory& separatory) {
    TOknoUstawy dialog(rodzic, data, widok, separatory);
    // The table of the years and the decision's chart want room; on a small screen the dialog
    // takes what there is and the tables scroll.
    QSize rozmiar(1000, 760);
    if (const QScreen* ekran = rodzic.screen())
        rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size());
    dialog.resize(rozmiar);
    dialog.exec();
    // A copy, made before the dialog and its data_ are destroyed.
    return dialog.data();
}

} // namespace zorvan
