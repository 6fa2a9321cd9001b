// The page's own script: binds the boxes to the calculation compiled to WebAssembly.
//
// A press of START (a click, Space or Enter on the button, or Enter in an input box, as in any
// web form) sends the sixteen input texts and the browser's separators to the module's
// `zorvan_start`, and writes the forty-seven texts it returns into the result boxes. When the run
// ended with an error, the error box opens with its text. A run that shows results offers its
// report, "Jak to policzono?", and its decision, "Odejść czy zostać?", each built when the user
// opens it (raport_na_zadanie.js, decyzja_na_zadanie.js), and its law view, "Według ustawy", for
// the date of joining typed under it (ustawa.js), which also follows that date. The tax rules
// chosen in "podatek" travel with the press; choosing others reruns the last press that showed
// results, so that the boxes never show one rule's figures under the other's name. Each press
// puts the inputs, the date of joining and the tax rules into the address's fragment, and a link with them opens the
// page filled in (link.js); "Oblicz plik CSV" runs zorvan-calc's batch on a file (plik_csv.js),
// under the chosen tax rules. The page computes nothing itself.
//
// The build puts the page's scripts into one, each file in a scope of its own, in the order of
// their imports, and writes "./zorvan_modul.js" itself: the module factory and the module's
// bytes in base64.

import { zorvanModul, ZORVAN_WASM } from "./zorvan_modul.js";
import { odbierzPakiet, wywolaj } from "./pakiet.js";
import { zapamietajPrzebieg, zapomnijPrzebieg } from "./raport_na_zadanie.js";
import { zapamietajDecyzje, zapomnijDecyzje } from "./decyzja_na_zadanie.js";
import { sledzDate, zapamietajUstawe, zapomnijUstawe } from "./ustawa.js";
import { SZEROKI_UKLAD_OD } from "./stale.js";
import { NAJDLUZSZY_FRAGMENT, adresZFragmentem, czytajFragment, fragmentLinku, parametryLinku, wpiszTeksty } from "./link.js";
import { obslugujPlikCsv } from "./plik_csv.js";

const formularz = document.getElementById("formularz");
const oknoBledu = document.getElementById("okno_bledu");
const tekstBledu = document.getElementById("okno_bledu_tekst");
const uwagaLinku = document.getElementById("uwaga_linku");
const wyborPodatku = document.getElementById("podatek");

// The separators of the browser's language as Intl writes them in a large number, the decimal
// character and the group character, "" where it writes none (a language that does not group
// digits). The module applies the desktop's one-character rule to them (separatory_z_ustawien):
// a text longer than one character is not a separator. A language Intl cannot read at all gives
// what a system's unreadable settings give, "." and ",".
function separatoryJezyka(jezyk) {
    let czesci;
    try {
        czesci = new Intl.NumberFormat(jezyk).formatToParts(1234567.5);
    } catch {
        return { dziesietny: ".", tysiecy: "," };
    }
    const czesc = (rodzaj) => czesci.find((c) => c.type === rodzaj)?.value ?? "";
    return { dziesietny: czesc("decimal"), tysiecy: czesc("group") };
}

// The boxes bound to the field set, in the order of the module's packets.
function powiazPola(modul) {
    // First the number of inputs, then the inputs' names and the results'.
    const [liczba, ...nazwy] = odbierzPakiet(modul, modul._zorvan_nazwy_pol());
    const liczbaWejsc = Number(liczba);
    const pole = (nazwa) => {
        const element = document.getElementById(nazwa);
        if (element === null)
            throw new Error(`no box for the field ${nazwa}`);
        return element;
    };
    return {
        wejscia: nazwy.slice(0, liczbaWejsc).map(pole),
        wyniki: nazwy.slice(liczbaWejsc).map(pole),
    };
}

function pokazBlad(tekst) {
    // The control that had the focus gets it back when the box closes, however it is closed.
    const przedtem = document.activeElement;
    tekstBledu.textContent = tekst;
    oknoBledu.addEventListener("close", () => przedtem?.focus(), { once: true });
    oknoBledu.showModal();
    document.getElementById("okno_bledu_ok").focus();
}

// The separators are looked up again only when the browser's language has changed.
let ostatniJezyk = null;
let ostatnieSeparatory = null;
function separatoryPrzegladarki() {
    const jezyk = navigator.languages?.[0] ?? navigator.language;
    if (ostatnieSeparatory === null || jezyk !== ostatniJezyk) {
        ostatniJezyk = jezyk;
        ostatnieSeparatory = separatoryJezyka(jezyk);
    }
    return ostatnieSeparatory;
}

// Puts `tekst` into a result box. A box whose text stays the same is left alone (nothing to lay
// out again); a changed one gets the new text in its text node, the cheapest change the page
// can make.
function wpiszTekst(pole, tekst) {
    const wezel = pole.firstChild;
    if (wezel !== null && wezel.nodeType === Node.TEXT_NODE && wezel.nextSibling === null) {
        if (wezel.data !== tekst)
            wezel.data = tekst;
    } else if (pole.textContent !== tekst) {
        pole.textContent = tekst;
    }
}

// Each press puts its inputs into the address, in place of the page's history entry, so that
// the address bar, a bookmark or a reload keep them; a text too long for a link leaves none.
// WebKit refuses more than a hundred history changes in a few seconds (a SecurityError): a press
// then still shows its results, and the next press after the pause puts its inputs there.
function zapiszWAdresie(parametry) {
    const fragment = fragmentLinku(parametry);
    try {
        history.replaceState(history.state, "", adresZFragmentem(fragment.length <= NAJDLUZSZY_FRAGMENT ? fragment : ""));
    } catch (blad) {
        if (!(blad instanceof DOMException && blad.name === "SecurityError"))
            throw blad;
    }
}

// START's packet of the last press that showed results, or null.
let ostatnieWyniki = null;

function start(modul, pola, parametry) {
    uwagaLinku.textContent = "";
    zapiszWAdresie(parametry);
    const separatory = separatoryPrzegladarki();
    const wejscie = [...pola.wejscia.map((pole) => pole.value), separatory.dziesietny, separatory.tysiecy, wyborPodatku.value];
    oblicz(modul, pola, wejscie);
}

// Runs START's packet and shows what it gives.
function oblicz(modul, pola, wejscie) {
    const teksty = wywolaj(modul, modul._zorvan_start, wejscie);
    pola.wyniki.forEach((pole, i) => wpiszTekst(pole, teksty[i]));
    // After the 47 texts, how the run ended: "wyniki", "ostrzezenie", or "blad" and its text.
    const [koniec, blad] = teksty.slice(pola.wyniki.length);
    ostatnieWyniki = koniec === "wyniki" ? wejscie : null;
    if (koniec === "wyniki") {
        zapamietajPrzebieg(modul, wejscie);
        zapamietajDecyzje(modul, wejscie);
        zapamietajUstawe(modul, wejscie);
    } else {
        zapomnijPrzebieg();
        zapomnijDecyzje();
        zapomnijUstawe();
    }
    if (koniec === "blad")
        pokazBlad(blad);
    else
        pokazWyniki();
}

// On a phone START stands at the foot of the inputs and today's results below it, out of sight:
// they are brought into view, so that a press visibly answers. (Only in the one-column layout:
// asking where the results stand costs a layout.)
const jednaKolumna = window.matchMedia(`not all and (min-width: ${SZEROKI_UKLAD_OD}px)`);
function pokazWyniki() {
    const wyniki = document.getElementById("wyniki");
    if (jednaKolumna.matches && wyniki.getBoundingClientRect().top >= window.innerHeight)
        wyniki.scrollIntoView({ block: "start" });
}

// The module's bytes, from the base64 text the build wrote into the page.
function zBase64(tekst) {
    if (typeof Uint8Array.fromBase64 === "function")
        return Uint8Array.fromBase64(tekst);
    const znaki = atob(tekst);
    const bajty = new Uint8Array(znaki.length);
    for (let i = 0; i < znaki.length; ++i)
        bajty[i] = znaki.charCodeAt(i);
    return bajty;
}

// The module is made when the browser is idle after showing the page, so that the inputs take
// keys at once, or at the first press of START if that comes sooner; a press waits for it.
let gotowe = null;
let ladowanie = null;
function zaladujModul() {
    ladowanie ??= zorvanModul({ wasmBinary: zBase64(ZORVAN_WASM) }).then((modul) => {
        // Intl's first use loads its locale data, which takes long enough to be felt on the
        // first press; it is done here instead.
        separatoryPrzegladarki();
        const pola = powiazPola(modul);
        gotowe = { modul, pola, parametry: parametryLinku(pola.wejscia) };
        formularz.dataset.gotowy = "";
        return gotowe;
    });
    return ladowanie;
}
if (typeof requestIdleCallback === "function")
    requestIdleCallback(zaladujModul, { timeout: 1000 });
else
    setTimeout(zaladujModul, 100);

formularz.addEventListener("submit", (zdarzenie) => {
    zdarzenie.preventDefault();
    if (gotowe !== null)
        start(gotowe.modul, gotowe.pola, gotowe.parametry);
    else
        zaladujModul().then(({ modul, pola, parametry }) => start(modul, pola, parametry));
});

// A link with inputs (link.js): fills the boxes and presses START, or says under START why it
// filled nothing. Also when only the fragment changes in an open page.
function zastosujFragment(fragment, parametry) {
    const odczyt = czytajFragment(fragment, parametry);
    if (odczyt === null)
        return;
    if (odczyt.blad !== undefined) {
        uwagaLinku.textContent = odczyt.blad;
        return;
    }
    wpiszTeksty(parametry, odczyt.teksty);
    formularz.requestSubmit();
}

// The form counts the fragments the page has acted on (data-fragmenty), whatever they held: the
// mark that a link has had its effect, for whoever waits on one, as data-gotowy marks the module.
let fragmenty = 0;
function otworzLink() {
    const fragment = location.hash.slice(1);
    if (fragment === "")
        return;
    zaladujModul().then(({ parametry }) => {
        zastosujFragment(fragment, parametry);
        formularz.dataset.fragmenty = String(++fragmenty);
    });
}
otworzLink();
window.addEventListener("hashchange", otworzLink);

const stanLinku = document.getElementById("stan_linku");
const poleLinku = document.getElementById("link_do_skopiowania");
document.getElementById("kopiuj_link").addEventListener("click", async () => {
    const { parametry } = await zaladujModul();
    const fragment = fragmentLinku(parametry);
    if (fragment.length > NAJDLUZSZY_FRAGMENT) {
        poleLinku.hidden = true;
        stanLinku.textContent = "Wpisane teksty są za długie na link.";
        return;
    }
    const link = adresZFragmentem(fragment);
    try {
        await navigator.clipboard.writeText(link);
        poleLinku.hidden = true;
        stanLinku.textContent = "Skopiowano link do schowka.";
    } catch {
        // Without the clipboard (a browser's setting, an old browser) the link is shown to copy.
        poleLinku.value = link;
        poleLinku.hidden = false;
        poleLinku.focus();
        poleLinku.select();
        stanLinku.textContent = "Przeglądarka nie dała dostępu do schowka: skopiuj link z pola poniżej.";
    }
});

obslugujPlikCsv({
    modul: () => zaladujModul().then(({ modul }) => modul),
    separatory: separatoryPrzegladarki,
    podatek: () => wyborPodatku.value,
    pokazBlad,
});

document.getElementById("okno_bledu_ok").addEventListener("click", () => oknoBledu.close());

// Other tax rules: the last press with results again, with its own inputs and separators.
// The address follows the choice too, as the link would carry it.
wyborPodatku.addEventListener("change", () => {
    if (gotowe !== null && ostatnieWyniki !== null) {
        oblicz(gotowe.modul, gotowe.pola, [...ostatnieWyniki.slice(0, -1), wyborPodatku.value]);
        zapiszWAdresie(gotowe.parametry);
    }
});

// A new date of joining shows the law view of the last press at once (ustawa.js); the address
// follows it, as the link would carry it.
sledzDate(() => {
    if (gotowe !== null)
        zapiszWAdresie(gotowe.parametry);
});

// The first input takes the focus with its "0" selected, so typing replaces it; unless the user
// has already put the focus somewhere.
const pierwsze = document.getElementById("dochod_brutto");
if (document.activeElement === document.body) {
    pierwsze.focus();
    pierwsze.select();
}
