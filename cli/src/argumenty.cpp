#include "zorvan/cli/argumenty.h"
#include "zorvan/cli/pomoc.h"

#include "zorvan/pola_formularza.h"
#include "zorvan/ustawa.h"
#include "zorvan/utf8.h"

namespace zorvan::cli {

namespace {

// An argument as it may be quoted in a message: never bytes that are not UTF-8.
std::string pokaz(std::string_view tekst) {
    return poprawny_utf8(tekst) ? "'" + std::string(tekst) + "'" : "an argument (not UTF-8)";
}

// Whether `arg` has the form FIELD=TEXT with an input field's name or the date's.
bool ma_postac_tekstu_pola(std::string_view arg) {
    const std::size_t rownosc = arg.find('=');
    return rownosc != std::string_view::npos &&
           (pozycja_pola_wejsciowego(arg.substr(0, rownosc)).has_value() ||
            arg.substr(0, rownosc) == POLE_DATY_PRZYJECIA);
}

// Whether the command line asks for a batch, by --csv or --csv=FILE wherever it stands (up to a
// --help or --version, which end the reading): an operand is then FILE unless it is FIELD=TEXT.
bool prosi_o_wsad(std::span<const std::string_view> argumenty) {
    for (const std::string_view arg : argumenty) {
        if (arg == "--help" || arg == "--version")
            return false;
        if (arg == "--csv" || arg.starts_with("--csv="))
            return true;
    }
    return false;
}

// Stores the character of an option such as --decimal=C; returns the problem, or empty.
std::string ustaw_znak(std::optional<std::string>& cel, std::string_view opcja,
                       std::string_view wartosc, bool pusty_znaczy_brak) {
    if (cel)
        return std::string(opcja) + " given twice";
    std::string znak(wartosc);
    if (!(pusty_znaczy_brak && znak.empty()) && !jeden_znak_utf8(znak))
        return std::string(opcja) + " needs exactly one character";
    cel = std::move(znak);
    return {};
}

struct TCzytanie {
    TPolecenie polecenie;
    std::string blad;

    // Reads one option; false when `arg` is not one this program knows.
    bool opcja(std::string_view arg) {
        constexpr std::string_view opcje_znakow[] = {"--decimal", "--thousands", "--delimiter"};
        for (const std::string_view nazwa : opcje_znakow) {
            if (!arg.starts_with(nazwa) || arg.size() == nazwa.size() || arg[nazwa.size()] != '=')
                continue;
            const std::string_view wartosc = arg.substr(nazwa.size() + 1);
            if (nazwa == "--decimal")
                blad = ustaw_znak(polecenie.separator_dziesietny, nazwa, wartosc, false);
            else if (nazwa == "--thousands")
                blad = ustaw_znak(polecenie.separator_tysiecy, nazwa, wartosc, true);
            else
                blad = ustaw_znak(polecenie.separator_csv, nazwa, wartosc, false);
            return true;
        }
        return false;
    }

    // The switch an argument names (--szczegoly, --decyzja, --ustawa), or nullptr.
    bool* flaga(std::string_view arg) {
        constexpr std::pair<std::string_view, bool TPolecenie::*> FLAGI[] = {
            {"--szczegoly", &TPolecenie::szczegoly},
            {"--decyzja", &TPolecenie::decyzja},
            {"--ustawa", &TPolecenie::ustawa},
        };
        for (const auto& [nazwa, pole] : FLAGI)
            if (arg == nazwa)
                return &(polecenie.*pole);
        return nullptr;
    }

    // Stores the batch's FILE; a second one is a mistake, not a choice between them.
    void plik_csv(std::string_view plik) {
        if (polecenie.plik_csv)
            blad = "a second FILE " + pokaz(plik) + " after " + pokaz(*polecenie.plik_csv);
        else
            polecenie.plik_csv = std::string(plik);
    }

    void tekst_pola(std::string_view arg) {
        const std::size_t rownosc = arg.find('=');
        if (rownosc == std::string_view::npos) {
            blad = pokaz(arg) + " is not FIELD=TEXT";
            return;
        }
        const std::string_view nazwa = arg.substr(0, rownosc);
        if (nazwa == POLE_DATY_PRZYJECIA) {
            if (polecenie.data_przyjecia)
                blad = "field " + pokaz(nazwa) + " given twice";
            else
                polecenie.data_przyjecia = std::string(arg.substr(rownosc + 1));
            return;
        }
        const auto pozycja = pozycja_pola_wejsciowego(nazwa);
        if (!pozycja) {
            blad = pokaz(nazwa) + " is not an input field";
            return;
        }
        for (const auto& [p, t] : polecenie.teksty) {
            if (p == *pozycja) {
                blad = "field " + pokaz(nazwa) + " given twice";
                return;
            }
        }
        polecenie.teksty.emplace_back(*pozycja, std::string(arg.substr(rownosc + 1)));
    }
};

} // namespace

std::variant<TPolecenie, TBladUzycia>
czytaj_argumenty(std::span<const std::string_view> argumenty) {
    TCzytanie c;
    const bool wsad = prosi_o_wsad(argumenty);
    bool csv = false;
    for (std::size_t i = 0; i < argumenty.size() && c.blad.empty(); ++i) {
        const std::string_view arg = argumenty[i];
        if (arg == "--help" || arg == "--version") {
            TPolecenie p;
            p.tryb = arg == "--help" ? TTryb::pomoc : TTryb::wersja;
            return p;
        }
        if (arg == "--csv" || arg.starts_with("--csv=")) {
            if (csv) {
                c.blad = "--csv given twice";
                break;
            }
            csv = true;
            if (arg.starts_with("--csv=")) {
                const std::string_view plik = arg.substr(6);
                if (plik.empty())
                    c.blad = "--csv= needs a FILE";
                else
                    c.plik_csv(plik);
            }
        } else if (bool* flaga = c.flaga(arg)) {
            if (*flaga) {
                c.blad = std::string(arg) + " given twice";
                break;
            }
            *flaga = true;
        } else if (arg.starts_with("--podatek=")) {
            if (c.polecenie.przepisy) {
                c.blad = "--podatek given twice";
                break;
            }
            c.polecenie.przepisy = przepisy_podatkowe_z_nazwy(arg.substr(10));
            if (!c.polecenie.przepisy)
                c.blad = "--podatek needs " + lista_przepisow_podatkowych() + ", not " +
                         pokaz(arg.substr(10));
        } else if (arg.starts_with('-')) {
            if (!c.opcja(arg))
                c.blad = "unknown option " + pokaz(arg);
        } else if (wsad && !ma_postac_tekstu_pola(arg)) {
            // A file named like FIELD=TEXT is reached as ./NAME.
            c.plik_csv(arg);
        } else {
            c.tekst_pola(arg);
        }
    }
    if (c.blad.empty() && csv && (!c.polecenie.teksty.empty() || c.polecenie.data_przyjecia))
        c.blad = "FIELD=TEXT cannot be combined with --csv";
    if (c.blad.empty() && !csv && c.polecenie.separator_csv)
        c.blad = "--delimiter needs --csv";
    if (c.blad.empty() && c.polecenie.separator_csv) {
        const std::string& s = *c.polecenie.separator_csv;
        if (s == "\"" || s == "\r" || s == "\n")
            c.blad = "--delimiter cannot be a double quote, CR or LF";
    }
    if (!c.blad.empty())
        return TBladUzycia{std::move(c.blad)};
    c.polecenie.tryb = csv ? TTryb::wsad_csv : TTryb::jeden_oficer;
    return std::move(c.polecenie);
}

} // namespace zorvan::cli
