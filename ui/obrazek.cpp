#include "obrazek.h"

#include <QPainter>

namespace zorvan {

TObrazek::TObrazek(QWidget* rodzic) : QWidget(rodzic) {
    setFocusPolicy(Qt::NoFocus);
}

void TObrazek::ustaw_obraz(QImage obraz) {
    obraz_ = std::move(obraz);
    update();
}

void TObrazek::paintEvent(QPaintEvent*) {
    if (obraz_.isNull())
        return;
    QPainter malarz(this);
    malarz.drawImage(QPoint(0, 0), obraz_);
}

} // namespace zorvan
