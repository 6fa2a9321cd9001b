// Generated officers for the tests and the benchmarks: the sixteen input texts of one officer,
// drawn from TLosowe, so that a seed gives the same officers on every machine and with every
// standard library. Realistic officers, officers at the edges of the checks and of the single
// range, and the kinds of wrong text a user types; each user of the generator mixes them as it
// needs.
#pragma once

#include "losowe.h"
#include "zorvan/pola_formularza.h"

#include <cfloat>
#include <cstddef>
#include <string>

namespace zorvan::testy {

// The sixteen input texts of one officer; the result texts stay empty.
using TOficer = TPolaFormularza;

// `dziesietny` is always the decimal separator the texts are written with.

// An officer as a unit would type one in: pay with cents, whole years and months, most of the
// special service empty, an age that fits the service. Passes every check and computes.
TOficer realistyczny(TLosowe& los, char dziesietny);

// A realistic officer with one to four inputs replaced by texts at the edges (negative and
// fractional values where only the upper limit is checked, exponents, long digit strings,
// values that overflow or cannot be read), or with the limits met exactly.
TOficer skrajny(TLosowe& los, char dziesietny);

// A pay exactly halfway between two neighbouring floats, written out in full, or nudged just
// above or below the midpoint.
std::string polowa_miedzy_floatami(TLosowe& los, char dziesietny);

// A whole number in [od, do_wlacznie] written one of the ways a user writes numbers: plain,
// with decimals that keep it in the range, with blanks around it, with a plus sign, or with an
// exponent ("1234" as "1,234E3").
std::string liczba_uzytkownika(TLosowe& los, int od, int do_wlacznie, char dziesietny);

// A value within the limits of input `pole` (its position in NAZWY_POL_WEJSCIOWYCH), written as
// liczba_uzytkownika writes it. For the age only its own limits: the service it must exceed by
// 18 years is the caller's.
std::string w_granicach(TLosowe& los, std::size_t pole, char dziesietny);

// A value beyond the limit of input `pole` (its position in NAZWY_POL_WEJSCIOWYCH), or for the
// age one that the service leaves too young or that is past the limit.
std::string ponad_limit(TLosowe& los, std::size_t pole, char dziesietny);

// A text that never passes the checks: one the reading refuses (empty or blank, letters, the
// other decimal separator, grouping, control characters, bytes that are not UTF-8, a character
// after a number), one that overflows, or a run of digits far beyond every limit.
std::string nieczytelny(TLosowe& los, char dziesietny);

// A value at the edges of the single range or of the checks: beyond the largest float (an
// overflow when read), the largest and smallest floats, values whose steps overflow or leave the
// tax beyond its rounding's range, the limits exactly, and a form the reading takes though a
// user would not expect it to ("1e+").
std::string skrajna_wartosc(TLosowe& los, char dziesietny);

// The mix of a front end where the texts are typed into boxes (the page's comparisons with
// zorvan-calc): two in six realistic, one with an input past its limit (ponad_limit), one with
// an input that cannot be read (nieczytelny), one extreme (skrajny), and one realistic but for
// one value at the edge (skrajna_wartosc), which the checks let through to the formula's own
// errors. A box holds no line break, so an unreadable text with one is drawn again.
TOficer do_wpisania(TLosowe& los, char dziesietny);

// One CSV line (ending in CR LF) of the officer's sixteen inputs, or of their names, with
// `rozdzielacz` between the fields; a text is quoted when it holds the delimiter or starts or
// ends with a blank.
std::string wiersz_csv(const TOficer& o, char rozdzielacz);
std::string naglowek_csv(char rozdzielacz);

#if LDBL_MANT_DIG == 64
// A realistic officer whose pay, at the rate of whole years of service, lands where the width of
// the extended steps decides a stored float: found by comparing x87 steps with binary64 steps,
// so only where long double is the x87 format.
TOficer na_granicy_zaokraglenia(TLosowe& los, char dziesietny);

// The mix of the batch that must come out byte for byte the same on every machine: half
// realistic, a fifth at the rounding's edge, a tenth with a halfway pay, a fifth extreme.
TOficer oficer(TLosowe& los, char dziesietny);
#endif

} // namespace zorvan::testy
