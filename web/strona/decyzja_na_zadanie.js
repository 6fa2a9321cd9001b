// "Odejść czy zostać?" is built only when someone asks for it (na_zadanie.js): the decision runs
// the calculation again and lays out two tables and a chart for each system, which a press of
// START need not pay for.

import { wywolaj } from "./pakiet.js";
import { odslonDecyzje, ukryjDecyzje, wpiszDecyzje } from "./decyzja.js";
import { sekcjaNaZadanie } from "./na_zadanie.js";

const sekcja = sekcjaNaZadanie({
    rozwijany: document.getElementById("decyzja_rozwin"),
    zbuduj: (modul, teksty) => wpiszDecyzje(wywolaj(modul, modul._zorvan_decyzja, teksty)),
    odslon: odslonDecyzje,
    ukryj: ukryjDecyzje,
});

// A press of START with results, `wejscie` its packet.
export function zapamietajDecyzje(modul, wejscie) {
    sekcja.zapamietaj(modul, wejscie);
}

// A press that ended with a warning or an error: there is no decision.
export function zapomnijDecyzje() {
    sekcja.zapomnij();
}
