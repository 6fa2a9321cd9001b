// "Jak to policzono?": after each press, for a table of officers in browsers of two languages,
// the section shows the report model's texts as zorvan-calc --szczegoly prints them for the same
// inputs and separators (today's breakdown of both systems, the twenty years, today's date), and
// after a warning or an error it is hidden and emptied, never left showing the run before.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";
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
// the lines of their percentages, not in lines of their own; the percentage with health before
// the 80 % cap has no line in the report model.
const MIESIACE_W_ZASADACH = ["miesiace_at", "miesiace_lotnik", "miesiace_szkodliwe", "miesiace_cywil", "miesiace_szkola"];
const BEZ_WIERSZA = [...MIESIACE_W_ZASADACH, "wysluga_ze_zdrowiem"];

// The day on this machine's clock in the report's words, by Intl's Polish month names.
function dzisiaj() {
    return `${new Intl.DateTimeFormat("pl-PL", { day: "numeric", month: "long", year: "numeric" }).format(new Date())} r.`;
}

// Presses START with the officer's texts (every other input "0") and reads the section.
async function raportNaStronie(karta, pola) {
    return karta.evaluate((pola) => {
        for (const input of document.querySelectorAll("#formularz input"))
            input.value = pola[input.id] ?? "0";
        document.getElementById("start").click();
        const okno = document.getElementById("okno_bledu");
        if (okno.open)
            document.getElementById("okno_bledu_ok").click();
        const tekst = (id) => document.getElementById(id).textContent;
        const komorki = (tr) => [...tr.cells].map((c) => c.textContent);
        const system = (nazwa) => ({
            tytul: tekst(`raport_${nazwa}_tytul`),
            wiersze: [...document.getElementById(`raport_${nazwa}`).tBodies[0].rows].map((tr) => {
                const [etykieta, wartosc, zasada] = komorki(tr);
                return { nazwa: tr.dataset.nazwa ?? "", etykieta, wartosc, zasada };
            }),
        });
        return {
            widoczny: !document.getElementById("raport").hidden && document.getElementById("raport").getClientRects().length > 0,
            data: tekst("raport_data"),
            przepisy: tekst("raport_przepisy"),
            zastrzezenie: tekst("raport_zastrzezenie"),
            tytulPrognozy: tekst("raport_tytul_prognozy"),
            stary: system("stary"),
            nowy: system("nowy"),
            prognoza: [...document.getElementById("raport_prognoza").tBodies[0].rows].map(komorki),
        };
    }, pola);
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
    const oczekiwane = nazwy.map((n) => n.slice(nazwa.length + 1)).filter((n) => !BEZ_WIERSZA.includes(n));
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

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());

for (const { jezyk, dziesietny, tysiecy } of JEZYKI) {
    test(`${jezyk}: the report after each press equals zorvan-calc --szczegoly`, async () => {
        const karta = await otworzStrone(przegladarka, { jezyk });
        for (const { opis, pola, raport } of OFICEROWIE) {
            const calc = obliczZeSzczegolami(pola, { dziesietny, tysiecy });
            const strona = await raportNaStronie(karta, pola);
            if (!raport) {
                assert.deepEqual(
                    { ...strona, stary: strona.stary.wiersze, nowy: strona.nowy.wiersze },
                    { widoczny: false, data: "", przepisy: "", zastrzezenie: "", tytulPrognozy: "", stary: [], nowy: [], prognoza: [] },
                    opis
                );
                continue;
            }
            assert.equal(strona.widoczny, true, opis);
            assert.equal(strona.data, dzisiaj(), opis);
            for (const tekst of [strona.przepisy, strona.zastrzezenie, strona.tytulPrognozy])
                assert.ok(tekst !== "", `${opis}: an empty text`);
            sprawdzSystem("stary", strona.stary, calc);
            sprawdzSystem("nowy", strona.nowy, calc);
            // The twenty years are the result boxes' texts: today's net pensions, then stary1..20, nowy1..20.
            assert.equal(strona.prognoza.length, 21, opis);
            strona.prognoza.forEach(([, stary, nowy], k) => {
                assert.equal(stary, k === 0 ? calc.emerytura_netto : calc[`stary${k}`], `${opis}: old system, ${k} years`);
                assert.equal(nowy, k === 0 ? calc.emerytura_netto_nowa : calc[`nowy${k}`], `${opis}: new system, ${k} years`);
            });
        }
        await karta.close();
    });
}
