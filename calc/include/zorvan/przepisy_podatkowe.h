// Which tax and health-contribution rules a run applies to the gross pension.
//
// The pension itself (the base, the rates, the caps, both systems, the age rule, the checks and
// their warnings) always follows the rules of 13 February 2009. Only the two money steps after
// the gross pension differ:
//
//   rok_2009  the default. Health contribution 9 % of gross, of which 7.75 % is deducted from
//             the tax; tax 18 % of gross less 46,34 less that deductible part, rounded to whole
//             units with halves to even; a negative tax stays negative.
//   rok_2026  the rules the pension payer applies in 2026. Health contribution 9 % of gross,
//             none of it deductible (since 1 January 2022). The taxable base is gross rounded to
//             whole złoty, 50 groszy and more going up. Tax 12 % of the base less 300 (1/12 of
//             the yearly 3 600 tax-reducing amount); above 10 000 a month, 900 plus 32 % of the
//             excess: the year's tax (10 800 plus 32 % above 120 000) averaged over twelve months.
//             Rounded to whole złoty the same way, and never below zero.
//
// For a gross pension of 1 733,33: 2009 gives a tax of 131,00, 2026 a tax of 0,00 (12 % of 1 733
// is 207,96, less 300); for 26 000,00: 2009 gives 2 619,00, 2026 gives 6 020,00.
#pragma once

#include <optional>
#include <string_view>

namespace zorvan {

enum class TPrzepisyPodatkowe { rok_2009, rok_2026 };

inline constexpr TPrzepisyPodatkowe DOMYSLNE_PRZEPISY_PODATKOWE = TPrzepisyPodatkowe::rok_2009;

// The rules' name as a user gives it on the command line or in a link: "2009" or "2026".
std::string_view nazwa_przepisow_podatkowych(TPrzepisyPodatkowe przepisy);

// The rules named "2009" or "2026"; nothing for any other text.
std::optional<TPrzepisyPodatkowe> przepisy_podatkowe_z_nazwy(std::string_view nazwa);

} // namespace zorvan
