#include "zorvan/pokaz_bledu/pokaz_blad.h"

#include "zorvan/bledy.h"
#include "zorvan/pokaz_bledu/powrot_fokusu.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace zorvan {

std::optional<QString> tekst_bledu(const std::exception_ptr& blad) {
    try {
        std::rethrow_exception(blad);
    } catch (const EAbort&) {
        return std::nullopt;
    } catch (const Exception& e) {
        return QString::fromStdString(komunikat_do_wyswietlenia(e.Message()));
    } catch (...) {
        return QString();
    }
}

namespace {

void pokaz_okno_bledu(const QString& tekst) {
    // Who had the activation and the focus gets them back when the box closes.
    const TPowrotFokusu powrot;
    QMessageBox okno(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), tekst,
                     QMessageBox::Ok, powrot.aktywne_okno());
    // The message quotes what the user typed: "<b>" in a field must show as typed, not as markup.
    okno.setTextFormat(Qt::PlainText);
    okno.exec();
}

} // namespace

void ShowException(const std::exception_ptr& blad) noexcept {
    try {
        // A widget that grabbed the mouse would keep every click away from the box.
        if (QWidget* chwytajacy = QWidget::mouseGrabber())
            chwytajacy->releaseMouse();

        if (const std::optional<QString> tekst = tekst_bledu(blad))
            pokaz_okno_bledu(*tekst);
    } catch (...) {
        // Showing the error failed itself (out of memory, say): there is nowhere left to report
        // it, and the event loop must go on.
    }
}

} // namespace zorvan
