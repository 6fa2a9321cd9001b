// The breakdown behind today's results, where the user meets them: the rate box and the money
// boxes of the group `wyniki` get, after a run with results, a tooltip and an accessible
// description with the report's lines that explain them, so that a screen reader reads how a
// figure came about when it reaches the box.
#pragma once

#include <array>
#include <string_view>

class QWidget;

namespace zorvan {

struct TRaport;

// The result fields that carry a breakdown.
inline constexpr std::array<std::string_view, 7> POLA_Z_OBJASNIENIEM = {
    "wysluga",           "podstawa",        "emerytura_brutto",    "kasa_chorych",
    "podatek_dochodowy", "emerytura_netto", "emerytura_netto_nowa"};

// Those boxes among `okno`'s children, in that order.
using TPolaZObjasnieniem = std::array<QWidget*, POLA_Z_OBJASNIENIEM.size()>;
TPolaZObjasnieniem pola_z_objasnieniem(QWidget& okno);

// Gives each of the boxes its breakdown from `raport`, or takes it away when `raport` is null. A
// box whose text stays the same is left alone, so a screen reader hears of a change only when
// there is one.
void ustaw_objasnienia(const TPolaZObjasnieniem& pola, const TRaport* raport);

} // namespace zorvan
