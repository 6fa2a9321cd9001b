// Test helper: a popup menu opened by the code under test waits inside its own event loop; this
// watch polls for it there, notes its entries and hands it to an answer, which must close it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

namespace zorvan::testy {

class TObslugaMenu : public QObject {
public:
    explicit TObslugaMenu(std::function<void(QMenu*)> odpowiedz)
        : odpowiedz_(std::move(odpowiedz)) {
        zegar_.setInterval(5);
        connect(&zegar_, &QTimer::timeout, this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || !menu->isVisible())
                return;
            for (QAction* akcja : menu->actions())
                if (!akcja->isSeparator()) {
                    wpisy << akcja->text() + '\t' + akcja->shortcut().toString();
                    if (akcja->isChecked())
                        zaznaczone << akcja->text();
                }
            ++ile;
            odpowiedz_(menu);
        });
        zegar_.start();
    }

    // Each entry of every menu met as "text<TAB>shortcut", and the texts of the checked ones.
    QStringList wpisy;
    QStringList zaznaczone;
    int ile = 0;

private:
    std::function<void(QMenu*)> odpowiedz_;
    QTimer zegar_;
};

} // namespace zorvan::testy
