// "Według ustawy": the pension under the article of the pension law that the date of first
// joining gives (art. 15, 15a or 18e), for today and for 1 … 20 further years, as the
// calculation's law view gives it (zorvan_ustawa, texts in the order of web/src/ustawa_strony.h),
// and the decision "Odejść czy zostać?" over the law's series, laid out by decyzja.js as the
// decision's own section lays out a system.
//
// The section follows the last press of START with results and every change of the date: the
// date is not one of the calculation's sixteen inputs, so typing it changes no result box. Every
// figure and word is the model's; each of the law's named texts carries its name (data-nazwa)
// and zorvan-calc --ustawa's text (data-tekst). A date the calculation cannot read is said under
// the date as the calculation words it, and only as text.

import { wywolaj } from "./pakiet.js";
import { blokiDecyzji, czytnik, nazwany, oznacz } from "./decyzja.js";

const pole = document.getElementById("data_przyjecia");
const wskazowka = document.getElementById("ustawa_wskazowka");
const blad = document.getElementById("ustawa_blad");
const tresc = document.getElementById("ustawa_tresc");
const przepis = document.getElementById("ustawa_przepis");
const zdanie = document.getElementById("ustawa_zdanie");
const tabela = document.getElementById("ustawa_tabela");
const podpisTabeli = document.getElementById("ustawa_podpis_tabeli");
const uwaga = document.getElementById("ustawa_uwaga");
const decyzja = document.getElementById("ustawa_decyzja");
const sekcja = document.getElementById("ustawa");

function wyczysc() {
    // The section is printed only with a view: a table of the article's years (data-widok).
    delete sekcja.dataset.widok;
    tresc.hidden = true;
    przepis.textContent = "";
    delete przepis.dataset.nazwa;
    delete przepis.dataset.tekst;
    zdanie.textContent = "";
    uwaga.textContent = "";
    tabela.tHead.rows[0].replaceChildren();
    tabela.tBodies[0].replaceChildren();
    decyzja.replaceChildren();
}

function komorka(wiersz, tekst, rodzaj = "td") {
    const c = document.createElement(rodzaj);
    c.textContent = tekst;
    wiersz.append(c);
    return c;
}

// Writes the law view of `teksty` into the section.
function wpiszUstawe(teksty) {
    wyczysc();
    blad.textContent = "";
    if (teksty.length === 0)
        return;
    const czyt = czytnik(teksty);
    if (teksty[0] === "blad") {
        blad.textContent = teksty[1];
        return;
    }
    oznacz(przepis, nazwany(czyt));
    const [tekstZdania, podpis, tekstUwagi] = czyt.nastepne(3);
    zdanie.textContent = tekstZdania;
    podpisTabeli.textContent = podpis;
    uwaga.textContent = tekstUwagi;
    const naglowek = tabela.tHead.rows[0];
    for (const tekst of czyt.nastepne(Number(czyt.nastepny())))
        komorka(naglowek, tekst, "th").scope = "col";
    const cialo = tabela.tBodies[0];
    for (let n = Number(czyt.nastepny()); n > 0; --n) {
        const tr = cialo.insertRow();
        const [lata, wiek, sluzba] = czyt.nastepne(3);
        komorka(tr, lata, "th").scope = "row";
        komorka(tr, wiek);
        komorka(tr, sluzba);
        // The rate, the net, the art. 18e net and the threshold: named texts, shown as they are.
        for (let i = 0; i < 4; ++i)
            oznacz(komorka(tr, ""), nazwany(czyt));
    }
    tresc.hidden = false;
    // Without a date the view has its article's text alone: no table and no decision.
    if (cialo.rows.length === 0) {
        tabela.closest(".decyzja_przewijana").hidden = true;
        return;
    }
    tabela.closest(".decyzja_przewijana").hidden = false;
    sekcja.dataset.widok = "";
    if (czyt.koniec())
        return;
    const { zastrzezenie, bloki } = blokiDecyzji(czyt.nastepne(teksty.length));
    const p = document.createElement("p");
    p.className = "decyzja_zastrzezenie";
    p.textContent = zastrzezenie;
    decyzja.replaceChildren(p, ...bloki);
}

// The module and START's packet of the last press with results, or null.
let ostatni = null;

function zbuduj() {
    if (ostatni === null)
        return;
    const { modul, wejscie } = ostatni;
    wpiszUstawe(wywolaj(modul, modul._zorvan_ustawa, [...wejscie, pole.value]));
    wskazowka.hidden = true;
}

// A press of START with results, `wejscie` its packet: the section shows its law view.
export function zapamietajUstawe(modul, wejscie) {
    ostatni = { modul, wejscie };
    zbuduj();
}

// A press that ended with a warning or an error: there is no law view.
export function zapomnijUstawe() {
    ostatni = null;
    wyczysc();
    blad.textContent = "";
    wskazowka.hidden = false;
}

// Each change of the date shows the last press's law view for it at once. `poZmianie()` is told
// of it (the address then follows the date, as it follows a press).
export function sledzDate(poZmianie) {
    pole.addEventListener("input", () => {
        zbuduj();
        poZmianie();
    });
}
