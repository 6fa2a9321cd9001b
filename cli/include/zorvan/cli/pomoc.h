// The texts zorvan-calc prints about itself.
#pragma once

#include <string>
#include <string_view>

namespace zorvan::cli {

// The one-line usage, for --help and after a usage error.
std::string_view linia_uzycia();

// The whole --help text.
std::string tekst_pomocy();

// The --version line: the program's name and the version the window shows.
std::string tekst_wersji();

} // namespace zorvan::cli
