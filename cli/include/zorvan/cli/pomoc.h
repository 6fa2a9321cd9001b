// The texts zorvan-calc prints about itself.
#pragma once

#include <string>
#include <string_view>

namespace zorvan::cli {

// The one-line usage, for --help and after a usage error.
std::string_view linia_uzycia();

// The names of the tax rules --podatek takes, in the table's order: "2009 or 2026";
// `po_domyslnych` follows the default's name (" (default)" gives "2009 (default) or 2026"; both
// checked by tests/cli/przyklady_naglowkow_test.cpp).
std::string lista_przepisow_podatkowych(std::string_view po_domyslnych = "");

// The whole --help text.
std::string tekst_pomocy();

// The --version line: the program's name and the version the window shows.
std::string tekst_wersji();

} // namespace zorvan::cli
