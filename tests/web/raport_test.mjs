// "Jak to policzono?": after each press, for a table of officers in browsers of two languages,
// the section, once opened, shows the report model's texts as zorvan-calc --szczegoly prints them
// for the same inputs and separators (today's breakdown of both systems, the twenty years,
// today's date), and after a warning or an error it is hidden and emptied, never left showing the
// run before. The report is built only when the section is opened, from the inputs of the last
// press with results: a press of START does not call the module's zorvan_raport.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { liczWywolaniaModulu, otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";
import { obliczZeSzczegolami } from "./zorvan_calc.mjs";

const JEZYKI = [
    { jezyk: "pl-PL", dziesietny: ",", tysiecy: "\u00a0" },
    { jezyk: "en-US", dziesietny: ".", tysiecy: "," },
];

// In the order pressed: each kind of report, one after another (a table of one system goes from
// its full breakdown to the one line of a withheld result and back), and presses without one.
const OFICEROWIE = [
    {
        opis: "both systems, special service, civilian work and school",
        pola: { dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "26", miesiace_policja: "4", lata_at: "3", lata_lotnik: "2", miesiace_lotnik: "6", lata_cywil: "4", lata_szkola: "5", lata_wiek: "47" },
        raport: true,
    },
    { opis: "the new system withheld", pola: { dochod_brutto: "4000", lata_policja: "15", lata_wiek: "40" }, raport: true },
    { opis: "both systems withheld today", pola: { dochod_brutto: "3000", lata_policja: "14", miesiace_policja: "11", lata_wiek: "35" }, raport: true },
    {
        opis: "the caps, health and the age rule",
        pola: { dochod_brutto: "12000", procenty_zdrowie: "20", lata_policja: "33", lata_szkodliwe: "10", lata_wiek: "58" },
        raport: true,
    },
    { opis: "a warning", pola: { dochod_brutto: "4000", miesiace_policja: "12", lata_wiek: "50" }, raport: false },
    { opis: "the new system withheld, after a warning", pola: { dochod_brutto: "4500", lata_policja: "20", lata_wiek: "45" }, raport: true },
    { opis: "an error", pola: { dochod_brutto: "abc" }, raport: false },
];

// The breakdown's months of special service, civilian work and school stand in the rules of
// the lines of their percentages, not in lines of their own.
const MIESIACE_W_ZASADACH = ["miesiace_at", "miesiace_lotnik", "miesiace_szkodliwe", "miesiace_cywil", "miesiace_szkola"];

// The day on this machine's clock in the report's words, by Intl's Polish month names.
function dzisiaj() {
    return `${new Intl.DateTimeFormat("pl-PL", { day: "numeric", month: "long", year: "numeric" }).format(new Date())} r.`;
}

// In the page: does what `krok` says, in order, and returns what the section shows.
//   ["start", pola]  types the officer's texts (every other input "0") and presses START
//   ["wpisz", pola]  types them without pressing START
//   "otworz"         opens the shown section by a click on its heading, as a user does
//   "rozwin"         opens it by setting its `open`, as the browser's find in page does
//   "zamknij"        closes it by a click on its heading
async function wykonajNaStronie(karta, kroki) {
    return karta.evaluate(async (kroki) => {
        const sekcja = document.getElementById("raport");
        const rozwijany = document.getElementById("raport_rozwin");
        const naglowek = rozwijany.querySelector("summary");
        const wpisz = (pola) => {
            for (const input of document.querySelectorAll("#formularz input"))
                input.value = pola[input.id] ?? "0";
        };
        for (const krok of kroki) {
            const [akcja, pola] = Array.isArray(krok) ? krok : [krok];
            if (akcja === "start" || akcja === "wpisz")
                wpisz(pola);
            if (akcja === "start") {
                document.getElementById("start").click();
                if (document.getElementById("okno_bledu").open)
                    document.getElementById("okno_bledu_ok").click();
            } else if (akcja === "otworz" && !sekcja.hidden && !rozwijany.open) {
                naglowek.click();
            } else if (akcja === "zamknij" && rozwijany.open) {
                naglowek.click();
            } else if (akcja === "rozwin" && !rozwijany.open) {
                const przelaczony = new Promise((gotowe) => rozwijany.addEventListener("toggle", gotowe, { once: true }));
                rozwijany.open = true;
                await przelaczony;
            }
        }
        const tekst = (id) => document.getElementById(id).textContent;
        const komorki = (tr) => [...tr.cells].map((c) => c.textContent);
        const system = (nazwa) => ({
            tytul: tekst(`raport_${nazwa}_tytul`),
            wiersze: [...document.getElementById(`raport_${nazwa}`).tBodies[0].rows].map((tr) => {
                const [etykieta, wartosc, zasada] = komorki(tr);
                return { nazwa: tr.dataset.nazwa ?? "", etykieta, wartosc, zasada };
            }),
        });
        const tresc = document.querySelector(".raport_tresc");
        return {
            widoczny: !sekcja.hidden && sekcja.getClientRects().length > 0,
            otwarty: rozwijany.open && tresc.checkVisibility(),
            wywolania: { ...window.wywolaniaModulu },
            data: tekst("raport_data"),
            przepisy: tekst("raport_przepisy"),
            zastrzezenie: tekst("raport_zastrzezenie"),
            tytulPrognozy: tekst("raport_tytul_prognozy"),
            // Every system's table, under the system's name.
            systemy: Object.fromEntries(
                [...document.querySelectorAll(".raport_system table")].map((t) => {
                    const nazwa = t.id.slice("raport_".length);
                    return [nazwa, system(nazwa)];
                })
            ),
            prognoza: [...document.getElementById("raport_prognoza").tBodies[0].rows].map(komorki),
            podpisySiatki: [...document.querySelectorAll("#prognozy tbody th")].map((th) => th.textContent),
        };
    }, kroki);
}

function sprawdzSystem(nazwa, pokazany, calc) {
    const nazwy = Object.keys(calc).filter((n) => n.startsWith(`${nazwa}_`));
    assert.ok(pokazany.tytul !== "", `${nazwa}: no title`);
    if (calc[`${nazwa}_netto`] === "BRAK") {
        // The rules withhold the result: every text of the breakdown is BRAK, the section says so.
        assert.deepEqual(new Set(nazwy.map((n) => calc[n])), new Set(["BRAK"]));
        assert.equal(pokazany.wiersze.filter((w) => w.nazwa !== "").length, 0, `${nazwa}: breakdown lines`);
        assert.ok(pokazany.wiersze.some((w) => w.wartosc === "BRAK"), `${nazwa}: no line saying BRAK`);
        return;
    }
    const oczekiwane = nazwy.map((n) => n.slice(nazwa.length + 1)).filter((n) => !MIESIACE_W_ZASADACH.includes(n));
    assert.deepEqual(pokazany.wiersze.map((w) => w.nazwa), oczekiwane, `${nazwa}: the lines and their order`);
    for (const w of pokazany.wiersze) {
        const tekst = calc[`${nazwa}_${w.nazwa}`];
        // The line shows the breakdown's text, with its unit where it has one.
        assert.ok([tekst, `${tekst} mies.`, `${tekst} %`].includes(w.wartosc), `${nazwa}_${w.nazwa}: page ${JSON.stringify(w.wartosc)}, zorvan-calc ${JSON.stringify(tekst)}`);
        assert.ok(w.etykieta !== "", `${nazwa}_${w.nazwa}: no label`);
    }
    for (const n of MIESIACE_W_ZASADACH) {
        const procent = pokazany.wiersze.find((w) => w.nazwa === n.replace("miesiace", "procent"));
        assert.ok(procent.zasada.includes(`${calc[`${nazwa}_${n}`]} mies.`), `${nazwa}_${n} in ${JSON.stringify(procent.zasada)}`);
    }
}

// The systems zorvan-calc shows, in its order, each with the field of today's net pension: its
// breakdown ends in <system>_netto, its further years are <system>1 ... <system>20, and its today
// stands after the group's five boxes, in the same order.
function systemyCalc(calc) {
    const nazwy = Object.keys(calc);
    const systemy = nazwy
        .filter((n) => n.endsWith("_netto") && `${n.slice(0, -"_netto".length)}1` in calc)
        .map((n) => n.slice(0, -"_netto".length));
    return systemy.map((nazwa, i) => ({ nazwa, dzis: nazwy[5 + i] }));
}

// The section shows the report of `calc`, zorvan-calc's texts for the officer.
function sprawdzRaport(strona, calc, opis) {
    assert.equal(strona.widoczny && strona.otwarty, true, `${opis}: not shown`);
    assert.equal(strona.data, dzisiaj(), opis);
    for (const tekst of [strona.przepisy, strona.zastrzezenie, strona.tytulPrognozy])
        assert.ok(tekst !== "", `${opis}: an empty text`);
    const systemy = systemyCalc(calc);
    assert.deepEqual(Object.keys(strona.systemy), systemy.map(({ nazwa }) => nazwa), `${opis}: the systems`);
    for (const { nazwa } of systemy)
        sprawdzSystem(nazwa, strona.systemy[nazwa], calc);
    // The twenty years are the result boxes' texts: each system's net pension today, then
    // stary1..20, nowy1..20 and so on, a column per system.
    assert.equal(strona.prognoza.length, 21, opis);
    strona.prognoza.forEach(([, ...kolumny], k) => {
        assert.equal(kolumny.length, systemy.length, `${opis}: the columns after ${k} years`);
        systemy.forEach(({ nazwa, dzis }, i) =>
            assert.equal(kolumny[i], calc[k === 0 ? dzis : `${nazwa}${k}`], `${opis}: ${nazwa}, ${k} years`)
        );
    });
    // Its rows after today are captioned as the rows of the grid above.
    assert.deepEqual(strona.prognoza.slice(1).map(([podpis]) => podpis), strona.podpisySiatki, `${opis}: the years' captions`);
}

const LICZONE = ["_zorvan_start", "_zorvan_raport"];
const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());

for (const { jezyk, dziesietny, tysiecy } of JEZYKI) {
    test(`${jezyk}: the report after each press equals zorvan-calc --szczegoly`, async () => {
        const karta = await otworzStrone(przegladarka, { jezyk, przedZaladowaniem: (k) => liczWywolaniaModulu(k, LICZONE) });
        let raporty = 0;
        for (const { opis, pola, raport } of OFICEROWIE) {
            const calc = obliczZeSzczegolami(pola, { dziesietny, tysiecy });
            // Closed before each press, so that each opening builds the press's report.
            const strona = await wykonajNaStronie(karta, ["zamknij", ["start", pola], "otworz"]);
            if (raport)
                ++raporty;
            assert.equal(strona.wywolania._zorvan_raport, raporty, `${opis}: reports built`);
            if (!raport) {
                const { widoczny, data, przepisy, zastrzezenie, tytulPrognozy, prognoza } = strona;
                const wiersze = (systemy) => Object.values(systemy).map((s) => s.wiersze);
                assert.deepEqual(
                    { widoczny, data, przepisy, zastrzezenie, tytulPrognozy, wiersze: wiersze(strona.systemy), prognoza },
                    {
                        widoczny: false,
                        data: "",
                        przepisy: "",
                        zastrzezenie: "",
                        tytulPrognozy: "",
                        wiersze: systemyCalc(calc).map(() => []),
                        prognoza: [],
                    },
                    opis
                );
                continue;
            }
            sprawdzRaport(strona, calc, opis);
        }
        await karta.close();
    });
}

// The report is built when the section is opened, from the last press with results, and only
// then. In the order done, on one page: the steps, then the number of reports built so far and
// the officer whose report the opened section shows (null: the section is closed).
const [A, B, C] = [OFICEROWIE[0].pola, OFICEROWIE[1].pola, OFICEROWIE[3].pola];
const OTWIERANIE = [
    { opis: "a press of START builds no report", kroki: [["start", A]], raporty: 0, pokazuje: null },
    { opis: "opening builds the report of the press", kroki: ["otworz"], raporty: 1, pokazuje: A },
    { opis: "opening it again builds nothing", kroki: ["zamknij", "otworz"], raporty: 1, pokazuje: A },
    { opis: "presses while it is closed build nothing", kroki: ["zamknij", ["start", C], ["start", B]], raporty: 1, pokazuje: null },
    { opis: "opening after two presses shows the second press's", kroki: ["otworz"], raporty: 2, pokazuje: B },
    { opis: "inputs typed after the press: the pressed inputs'", kroki: ["zamknij", ["start", A], ["wpisz", C], "otworz"], raporty: 3, pokazuje: A },
    { opis: "a press with the section open builds the new report at once", kroki: [["start", C]], raporty: 4, pokazuje: C },
    { opis: "opened otherwise than by a click", kroki: ["zamknij", ["start", B], "rozwin"], raporty: 5, pokazuje: B },
];

test("the report is built when the section is opened, of the last press, and a press alone builds none", async () => {
    const { jezyk, dziesietny, tysiecy } = JEZYKI[0];
    const karta = await otworzStrone(przegladarka, { jezyk, przedZaladowaniem: (k) => liczWywolaniaModulu(k, LICZONE) });
    let starty = 0;
    for (const { opis, kroki, raporty, pokazuje } of OTWIERANIE) {
        const strona = await wykonajNaStronie(karta, kroki);
        starty += kroki.filter((k) => k[0] === "start").length;
        // The presses were counted: the count of reports is not zero for want of counting.
        assert.deepEqual(strona.wywolania, { _zorvan_start: starty, _zorvan_raport: raporty }, opis);
        assert.equal(strona.widoczny, true, opis);
        assert.equal(strona.otwarty, pokazuje !== null, opis);
        if (pokazuje !== null)
            sprawdzRaport(strona, obliczZeSzczegolami(pokazuje, { dziesietny, tysiecy }), opis);
    }
    await karta.close();
});
