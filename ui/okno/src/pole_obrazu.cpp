#include "zorvan/okno/pole_obrazu.h"

#include <QPainter>

namespace zorvan {

TPoleObrazu::TPoleObrazu(QWidget* rodzic) : QWidget(rodzic) {
    setFocusPolicy(Qt::NoFocus);
}

void TPoleObrazu::ustaw_obraz(QImage obraz) {
    obraz_ = std::move(obraz);
    update();
}

void TPoleObrazu::paintEvent(QPaintEvent*) {
    if (obraz_.isNull())
        return;
    QPainter malarz(this);
    malarz.drawImage(QPoint(0, 0), obraz_);
}

} // namespace zorvan
