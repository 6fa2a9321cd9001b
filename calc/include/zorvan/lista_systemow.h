// The pension systems a run knows, and which of them it shows. What each system is stands in one
// row of the calculation's table (calc/src/parametry_systemu.h); this header only names them, so
// that the field set can count its fields.
#pragma once

#include <array>
#include <cstddef>

namespace zorvan {

// Every system of the table, in the order of its rows: the calculation's two, then the articles of
// the pension law that the view "Według ustawy" computes (zorvan/ustawa.h).
enum class TSystem { stary, nowy, art_15, art_15a, art_18e };

// How many rows the table has: every TSystem value, shown or not.
inline constexpr std::size_t LICZBA_SYSTEMOW = 5;

// The systems a run shows, in the order the front ends show them: each has its 21 fields. They
// are the table's first rows; rows after them are computed only by a view of their own.
inline constexpr std::array<TSystem, 2> SYSTEMY = {TSystem::stary, TSystem::nowy};
static_assert(SYSTEMY.size() <= LICZBA_SYSTEMOW);

// The system's row in the table and its place in SYSTEMY, the index of its entry in every
// per-system array.
constexpr std::size_t indeks_systemu(TSystem system) {
    return static_cast<std::size_t>(system);
}

// The further years of service each system projects: k = 1 … LATA_PROGNOZY.
inline constexpr int LATA_PROGNOZY = 20;

} // namespace zorvan
