// What the window remembers of its last press of START: how the run ended and, after results,
// the sixteen input texts, the number format it read them with and the tax rules it applied. The
// report, the printout and the copied table show that run, even after the user has typed new
// numbers into the boxes; a change of the tax rules runs those inputs again. The decision
// "Odejść czy zostać?" is made from the texts that run showed, the law view "Według ustawy" from
// its inputs and the date of joining the user gave.
#pragma once

#include "zorvan/decyzja.h"
#include "zorvan/pola_formularza.h"
#include "zorvan/przepisy_podatkowe.h"
#include "zorvan/raport.h"
#include "zorvan/separatory.h"
#include "zorvan/ustawa.h"

#include <optional>
#include <string>

namespace zorvan {

enum class TStanOstatniegoPrzebiegu { zaden, ostrzezenie, blad, wyniki };

class TOstatniPrzebieg {
public:
    TStanOstatniegoPrzebiegu koniec() const { return koniec_; }

    // A run that showed results over the inputs of `pola`, read with `separatory`, taxed under
    // `przepisy`. Returns true when the last run was the same: results over the same inputs, read
    // the same way, under the same rules. Its report then stays.
    bool wyniki(const TPolaFormularza& pola, const TSeparatory& separatory,
                TPrzepisyPodatkowe przepisy);
    void ostrzezenie();
    void blad();

    // The report of the run with results, dated `dzien`: built on first need, kept while the
    // inputs and the day stay the same. Nullptr when the last run showed no results. Throws the
    // run's errors, as zbuduj_raport does.
    const TRaport* raport(const TDataObliczen& dzien);

    // The decision over the texts the run with results showed: built on first need, kept while
    // that run stays the last. Nullptr when the last run showed no results.
    const TDecyzja* decyzja();

    // The law view of the run with results for the date of joining typed as `data`: built on
    // first need, kept while that run and that text stay. Nullptr when the last run showed no
    // results. Throws EConvertError for a text that is not a date, as zbuduj_ustawe does.
    const TUstawa* ustawa(const std::string& data);

    // The spreadsheet table of the run with results, followed, when `data` is a date of joining,
    // by the law view for it. Empty when the run showed none. Throws for a bad date.
    std::string tabela(const std::string& data = {}) const;

    // The inputs of the run with results (their result fields blank); nullptr when the last run
    // showed none.
    const TPolaFormularza* wejscie() const {
        return koniec_ == TStanOstatniegoPrzebiegu::wyniki ? &wejscie_ : nullptr;
    }
    const TSeparatory& separatory() const { return separatory_; }

private:
    void zapomnij();

    TStanOstatniegoPrzebiegu koniec_ = TStanOstatniegoPrzebiegu::zaden;
    TPolaFormularza wejscie_;
    // The same run with its results, which the decision reads.
    TPolaFormularza wyniki_;
    TSeparatory separatory_;
    TPrzepisyPodatkowe przepisy_ = DOMYSLNE_PRZEPISY_PODATKOWE;
    std::optional<TRaport> raport_;
    std::optional<TDecyzja> decyzja_;
    std::optional<TUstawa> ustawa_;
    std::string data_ustawy_;
    TDataObliczen dzien_raportu_;
};

// The day of the user's clock, for the report's date and the proposed file name.
TDataObliczen dzisiaj();

} // namespace zorvan
