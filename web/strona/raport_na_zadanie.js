// "Jak to policzono?" is built only when someone asks for it. Building the report runs the whole
// formula again step by step and writes some seventy lines: about twice what a press of START
// costs. So a press with results only remembers its inputs and separators and shows the section
// closed; the report is built from what the press remembered (the user may have typed new
// numbers since: the report explains the results in the boxes, as they do) when the section is
// opened, or before the page is printed. It is kept until the next press with results, or until
// the device's clock reaches another day, whose date the report would then carry.

import { wywolaj } from "./pakiet.js";
import { odslonRaport, ukryjRaport, wpiszRaport } from "./raport.js";

const rozwijany = document.getElementById("raport_rozwin");

// The module and START's packet of the last press with results, or null.
let zamowienie = null;
// The day the section's report was built for, or null when it is still to be built.
let dzienRaportu = null;

// The day on the device's clock, as the report's date: year, month 1 to 12, day.
function dzisiejszaData() {
    const dzis = new Date();
    return [dzis.getFullYear(), dzis.getMonth() + 1, dzis.getDate()].map(String);
}

// A press of START with results; `wejscie` is its packet, the boxes' texts as they were at the
// press. An opened section is being read: it gets the new report at once.
export function zapamietajPrzebieg(modul, wejscie) {
    zamowienie = { modul, wejscie };
    dzienRaportu = null;
    odslonRaport();
    if (rozwijany.open)
        zbudujRaport();
}

// A press that ended with a warning or an error: there is nothing to explain.
export function zapomnijPrzebieg() {
    zamowienie = null;
    dzienRaportu = null;
    ukryjRaport();
}

// Builds the report of the remembered press unless the section holds it already.
function zbudujRaport() {
    if (zamowienie === null)
        return;
    const dzien = dzisiejszaData();
    const klucz = dzien.join("-");
    if (klucz === dzienRaportu)
        return;
    const { modul, wejscie } = zamowienie;
    wpiszRaport(wywolaj(modul, modul._zorvan_raport, [...wejscie, ...dzien]));
    dzienRaportu = klucz;
}

// The section's "toggle" event comes after the opened section has been shown once, empty or with
// the report of an earlier press: a click on its heading (Enter and Space on it click too) builds
// the report before it opens. The event still catches every other way of opening it.
rozwijany.querySelector("summary").addEventListener("click", () => {
    if (!rozwijany.open)
        zbudujRaport();
});
rozwijany.addEventListener("toggle", () => {
    if (rozwijany.open)
        zbudujRaport();
});

// The printout carries the report on a page of its own: before printing it is built if need be
// and the section opened; one that the user had left closed is closed again afterwards.
let zamknijPoDruku = false;
function przedDrukiem() {
    if (zamowienie === null)
        return;
    zbudujRaport();
    if (!rozwijany.open) {
        rozwijany.open = true;
        zamknijPoDruku = true;
    }
}
function poDruku() {
    if (zamknijPoDruku) {
        zamknijPoDruku = false;
        rozwijany.open = false;
    }
}
window.addEventListener("beforeprint", przedDrukiem);
window.addEventListener("afterprint", poDruku);
// A browser that prints without those events still switches the page to print media first.
window.matchMedia("print").addEventListener("change", (zmiana) => (zmiana.matches ? przedDrukiem() : poDruku()));
