#include "klasyczny_wyglad.h"

#include <QStyle>
#include <QStyleFactory>

namespace zorvan {

QPalette paleta_klasyczna() {
    const QColor czarny(0, 0, 0);
    const QColor bialy(255, 255, 255);
    const QColor szary_przycisku(212, 208, 200);
    const QColor szary_cienia(128, 128, 128);

    QPalette p;
    const auto ustaw = [&p](QPalette::ColorRole rola, QColor kolor) {
        for (const auto grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(grupa, rola, kolor);
    };
    ustaw(QPalette::Window, QColor(KOLOR_OKNA));
    ustaw(QPalette::WindowText, czarny);
    ustaw(QPalette::Base, bialy);
    ustaw(QPalette::AlternateBase, szary_przycisku);
    ustaw(QPalette::Text, czarny);
    ustaw(QPalette::PlaceholderText, szary_cienia);
    ustaw(QPalette::Button, szary_przycisku);
    ustaw(QPalette::ButtonText, czarny);
    ustaw(QPalette::BrightText, bialy);
    // The bevels: white and light grey on the lit side, grey and dark grey on the shadow side.
    ustaw(QPalette::Light, bialy);
    ustaw(QPalette::Midlight, szary_przycisku);
    ustaw(QPalette::Mid, QColor(170, 168, 164));
    ustaw(QPalette::Dark, szary_cienia);
    ustaw(QPalette::Shadow, QColor(64, 64, 64));
    ustaw(QPalette::Highlight, QColor(10, 36, 106));
    ustaw(QPalette::HighlightedText, bialy);
    ustaw(QPalette::Link, QColor(0, 0, 255));
    ustaw(QPalette::LinkVisited, QColor(128, 0, 128));
    ustaw(QPalette::ToolTipBase, QColor(255, 255, 225));
    ustaw(QPalette::ToolTipText, czarny);
    // Disabled: grey texts, and a box behind them in the button's grey.
    for (const auto rola : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rola, szary_cienia);
    p.setColor(QPalette::Disabled, QPalette::Base, szary_przycisku);
    return p;
}

std::unique_ptr<QStyle> styl_klasyczny() {
    // Part of Qt Widgets itself, not a plugin that may be missing.
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Windows")));
}

} // namespace zorvan
