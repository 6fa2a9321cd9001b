#include "ciemny_motyw.h"

namespace zorvan {

QPalette ciemny_motyw() {
    QPalette p;
    const auto ustaw = [&p](QPalette::ColorRole rola, QColor kolor) {
        for (const auto grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(grupa, rola, kolor);
    };
    ustaw(QPalette::Window, QColor(45, 45, 48));
    ustaw(QPalette::WindowText, QColor(230, 230, 230));
    ustaw(QPalette::Base, QColor(25, 25, 28));
    ustaw(QPalette::AlternateBase, QColor(38, 38, 42));
    ustaw(QPalette::Text, QColor(235, 235, 235));
    ustaw(QPalette::PlaceholderText, QColor(140, 140, 140));
    ustaw(QPalette::Button, QColor(60, 60, 64));
    ustaw(QPalette::ButtonText, QColor(230, 230, 230));
    ustaw(QPalette::BrightText, QColor(255, 80, 80));
    ustaw(QPalette::Light, QColor(90, 90, 96));
    ustaw(QPalette::Midlight, QColor(72, 72, 78));
    ustaw(QPalette::Mid, QColor(40, 40, 44));
    ustaw(QPalette::Dark, QColor(20, 20, 22));
    ustaw(QPalette::Shadow, QColor(0, 0, 0));
    ustaw(QPalette::Highlight, QColor(42, 130, 218));
    ustaw(QPalette::HighlightedText, QColor(0, 0, 0));
    ustaw(QPalette::ToolTipBase, QColor(60, 60, 64));
    ustaw(QPalette::ToolTipText, QColor(230, 230, 230));
    ustaw(QPalette::Link, QColor(90, 170, 255));
    ustaw(QPalette::LinkVisited, QColor(200, 120, 255));
    for (const auto rola : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rola, QColor(110, 110, 110));
    return p;
}

} // namespace zorvan
