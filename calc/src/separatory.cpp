/*
 * Starts from "." and "," and replaces each independently, only when its setting is present and
 * acceptable.
 */
#include "zorvan/separatory.h"

#include "zorvan/utf8.h"

namespace zorvan {

TSeparatory separatory_z_ustawien(const std::optional<std::string>& dziesietny,
                                  const std::optional<std::string>& tysiace) {
    TSeparatory wynik{".", ","};
    if (dziesietny && jeden_znak_utf8(*dziesietny))
        wynik.separator_dziesietny = *dziesietny;
    // Absent and empty differ: nullopt keeps the default ",", while a present "" clears it.
    if (tysiace && tysiace->empty())
        wynik.separator_tysiecy.clear(); // an empty grouping symbol: no grouping
    else if (tysiace && jeden_znak_utf8(*tysiace))
        wynik.separator_tysiecy = *tysiace;
    return wynik;
}

} // namespace zorvan
