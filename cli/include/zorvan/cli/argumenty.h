// The command line of zorvan-calc, read into what the program is asked to do. Nothing here
// touches a file or the environment: the result only names them.
#pragma once

#include "zorvan/przepisy_podatkowe.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zorvan::cli {

enum class TTryb { jeden_oficer, wsad_csv, pomoc, wersja };

struct TPolecenie {
    TTryb tryb = TTryb::jeden_oficer;
    std::optional<std::string> separator_dziesietny; // --decimal=C
    std::optional<std::string> separator_tysiecy;    // --thousands=C, "" for none
    std::optional<std::string> separator_csv;        // --delimiter=C
    std::optional<std::string> plik_csv;             // --csv's FILE; stdin when absent
    bool szczegoly = false;                          // --szczegoly
    bool decyzja = false;                            // --decyzja
    bool ustawa = false;                             // --ustawa
    // data_przyjecia=TEXT, the date of joining: accepted always, read only with --ustawa.
    std::optional<std::string> data_przyjecia;
    std::optional<TPrzepisyPodatkowe> przepisy; // --podatek=2009 or 2026
    // FIELD=TEXT in the order given: the input field's position and its text.
    std::vector<std::pair<std::size_t, std::string>> teksty;
};

// What is wrong with the command line, for the usage message.
struct TBladUzycia {
    std::string opis;
};

// Reads the arguments after the program name. --help and --version end the reading where they
// stand; everything before them must already be right.
std::variant<TPolecenie, TBladUzycia> czytaj_argumenty(std::span<const std::string_view> argumenty);

} // namespace zorvan::cli
