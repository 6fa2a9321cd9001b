// A picture box: draws its image at the image's natural size from the box's top-left corner,
// clipped to the box and never stretched. An empty image leaves the box showing its parent's
// background.
#pragma once

#include <QImage>
#include <QWidget>

namespace zorvan {

class TPoleObrazu : public QWidget {
public:
    explicit TPoleObrazu(QWidget* rodzic = nullptr);

    void ustaw_obraz(QImage obraz);
    const QImage& obraz() const { return obraz_; }

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QImage obraz_;
};

} // namespace zorvan
