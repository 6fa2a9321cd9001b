// The reading of the date of joining on arbitrary texts, against the law view's reference
// (ustawa_wzorcowa.h): a text of blanks alone is no date; a text that is, between blanks,
// four-two-two digits with hyphens or two-two-four with full stops, and names a day the C++
// calendar knows in 1900 … 2099, is that day, under the reference's article; anything else is
// the conversion error quoting the whole text.

#include "../ustawa_wzorcowa.h"
#include "niezmienniki.h"
#include "zorvan/bledy.h"
#include "zorvan/data_przyjecia.h"

#include <cstdint>
#include <optional>
#include <string>

using namespace zorvan;
using namespace zorvan::weryfikacja;

namespace {

bool ta_sama(const TData& d, const TDataWzorca& w) {
    return d.rok == w.rok && d.miesiac == w.miesiac && d.dzien == w.dzien;
}

bool ten_sam(TPrzepisUstawy p, TPrzepisWzorca w) {
    switch (p) {
    case TPrzepisUstawy::art_15:
        return w == TPrzepisWzorca::art_15;
    case TPrzepisUstawy::art_15a:
        return w == TPrzepisWzorca::art_15a;
    case TPrzepisUstawy::art_18e:
        return w == TPrzepisWzorca::art_18e;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
    bool same_odstepy = false;
    const std::optional<TDataWzorca> oczekiwana = data_wzorcowa(tekst, same_odstepy);
    try {
        const std::optional<TData> data = odczytaj_date_przyjecia(tekst);
        if (!data) {
            if (!same_odstepy)
                naruszenie("no date for a text that is not blank", tekst);
            return 0;
        }
        if (!oczekiwana || !ta_sama(*data, *oczekiwana))
            naruszenie("a date the rules do not give", tekst);
        if (!ten_sam(przepis_dla_daty(*data), przepis_wzorcowy(*oczekiwana)))
            naruszenie("the article of the date", tekst);
    } catch (const EConvertError& e) {
        if (same_odstepy || oczekiwana)
            naruszenie("a date by the rules is refused", tekst);
        if (e.Message() != "'" + tekst + "' nie jest poprawną datą (RRRR-MM-DD lub DD.MM.RRRR).")
            naruszenie("the date's message", e.Message());
    }
    return 0;
}
