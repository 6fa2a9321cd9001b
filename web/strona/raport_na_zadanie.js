// "Jak to policzono?" is built only when someone asks for it (na_zadanie.js). Building the report
// runs the whole formula again step by step and writes some seventy lines: about twice what a
// press of START costs. The report carries the date on the device's clock, so a section opened on
// another day is built again.

import { wywolaj } from "./pakiet.js";
import { odslonRaport, ukryjRaport, wpiszRaport } from "./raport.js";
import { sekcjaNaZadanie } from "./na_zadanie.js";

// The day on the device's clock, as the report's date: year, month 1 to 12, day.
function dzisiejszaData() {
    const dzis = new Date();
    return [dzis.getFullYear(), dzis.getMonth() + 1, dzis.getDate()].map(String);
}

const sekcja = sekcjaNaZadanie({
    rozwijany: document.getElementById("raport_rozwin"),
    zbuduj: (modul, teksty) => wpiszRaport(wywolaj(modul, modul._zorvan_raport, teksty)),
    odslon: odslonRaport,
    ukryj: ukryjRaport,
    dodatki: dzisiejszaData,
});

// A press of START with results, `wejscie` its packet.
export function zapamietajPrzebieg(modul, wejscie) {
    sekcja.zapamietaj(modul, wejscie);
}

// A press that ended with a warning or an error: there is nothing to explain.
export function zapomnijPrzebieg() {
    sekcja.zapomnij();
}
