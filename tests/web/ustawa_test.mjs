// "Według ustawy": after a press with results the section shows the law view for the date typed
// in it, each of its named texts carrying its name (data-nazwa) and zorvan-calc --ustawa's text
// (data-tekst) for the same inputs, date, separators and tax rules: for the three officers worked
// by hand (docs/ustawa.md), and for generated officers and dates under both tax rules. The section
// follows every change of the date without a press; a date that is not one is said as the
// calculation words it, as text, from the box and from a link alike, and leaves the results as
// they were. After a warning or an error it holds nothing.
import assert from "node:assert/strict";
import { after } from "node:test";
import { generujDaty } from "./daty_przyjecia.mjs";
import { generujOficerow } from "./generator_oficerow.mjs";
import { liczWywolaniaModulu, NAZWY_WEJSC, NAZWY_WYNIKOW, otworzStrone, SILNIK, test, uruchomPrzegladarke } from "./przegladarka.mjs";
import { ustawaJednego, ustawyWsadem } from "./zorvan_calc.mjs";
import { KROPKA_PRZECINEK, PRZECINEK_NBSP } from "./formaty_liczb.mjs";

const PL_PL = { jezyk: "pl-PL", ...PRZECINEK_NBSP };
const JEZYKI = [PL_PL, { jezyk: "en-US", ...KROPKA_PRZECINEK }];
const zZerami = (pola) => ({ ...Object.fromEntries(NAZWY_WEJSC.map((n) => [n, "0"])), ...pola });
// An amount as a Polish browser's page writes it: its thousands grouped by a no-break space.
const nbsp = (tekst) => tekst.replace(/(\d) (\d)/g, "$1\u00a0$2");

// The three officers of docs/ustawa.md under 2026's tax rules, with what was worked by hand.
const OFICER_2005 = { dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "22", miesiace_policja: "4", lata_at: "3", lata_szkola: "5", lata_wiek: "47" };
const PRZYKLADY = [
    {
        opis: "joined 01.09.2005: art. 15a, school left to the ZUS pension",
        oficer: OFICER_2005,
        data: "01.09.2005",
        reka: { ustawa_przepis: "art. 15a", ustawa0: "3 919,42", ustawa_wysluga0: "65,07", wybor3: "3 693,83", wybor_prog3: "19,5", wybor2: "", wybor_prog2: "" },
    },
    {
        opis: "joined 1995-09-01: art. 15, the old system itself",
        oficer: OFICER_2005,
        data: "1995-09-01",
        reka: { ustawa_przepis: "art. 15", ustawa0: "4 114,69", wybor_prog3: "23,0" },
        rownyPolu: { ustawa0: "emerytura_netto" },
    },
    {
        opis: "joined 2013-09-01: art. 18e, from 25 years of service",
        oficer: { dochod_brutto: "5800", podwyzka_brutto: "200", lata_policja: "13", miesiace_policja: "4", lata_szkola: "5", lata_lotnik: "2", lata_wiek: "36" },
        data: "2013-09-01",
        reka: {
            ustawa_przepis: "art. 18e", ustawa11: "BRAK", ustawa12: "3 432,15", ustawa_wysluga12: "61,00", ustawa17: "4 151,25", ustawa_wysluga17: "75,00",
            ustawa_decyzja_od: "12", ustawa_najwyzsza_od: "17", ustawa_najlepiej_do_80: "16",
        },
    },
];

// In the page, for each officer {inputs…, data_przyjecia} in turn: chooses the tax rules, types
// the texts and the date, presses START, closes the error box if it opened, and reads what the
// section holds.
function naStronie(karta, oficerowie, podatek) {
    return karta.evaluate(
        (oficerowie, podatek, wejscia, wyniki) => {
            const wybor = document.getElementById("podatek");
            if (wybor.value !== podatek) {
                wybor.value = podatek;
                wybor.dispatchEvent(new Event("change"));
            }
            const sekcja = document.getElementById("ustawa");
            return oficerowie.map((oficer) => {
                for (const pole of wejscia)
                    document.getElementById(pole).value = oficer[pole];
                document.getElementById("data_przyjecia").value = oficer.data_przyjecia;
                document.getElementById("start").click();
                if (document.getElementById("okno_bledu").open)
                    document.getElementById("okno_bledu_ok").click();
                const nazwane = [...sekcja.querySelectorAll("[data-nazwa]")];
                const tabela = document.getElementById("ustawa_tabela");
                return {
                    teksty: Object.fromEntries(nazwane.map((e) => [e.dataset.nazwa, e.dataset.tekst])),
                    pokazane: Object.fromEntries(nazwane.map((e) => [e.dataset.nazwa, e.textContent])),
                    nazwanych: nazwane.length,
                    tresc: !document.getElementById("ustawa_tresc").hidden,
                    zdanie: document.getElementById("ustawa_zdanie").textContent,
                    naglowki: [...tabela.tHead.rows[0].cells].map((c) => c.textContent),
                    wiersze: [...tabela.tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent)),
                    decyzje: sekcja.querySelectorAll(".decyzja_system").length,
                    blad: document.getElementById("ustawa_blad").textContent,
                    wyniki: wyniki.map((n) => document.getElementById(n).textContent),
                };
            });
        },
        oficerowie,
        podatek,
        NAZWY_WEJSC,
        NAZWY_WYNIKOW
    );
}

// The names of the view itself, not of its decision.
const NAZWA_WIDOKU = /^(?:ustawa_przepis|ustawa\d+|ustawa_wysluga\d+|wybor\d+|wybor_prog\d+)$/;

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());

test("the three officers worked by hand, 2026's tax rules: the section's texts are zorvan-calc --ustawa's", async () => {
    const karta = await otworzStrone(przegladarka, { jezyk: PL_PL.jezyk });
    const pokazane = await naStronie(karta, PRZYKLADY.map(({ oficer, data }) => ({ ...zZerami(oficer), data_przyjecia: data })), "2026");
    await karta.close();
    PRZYKLADY.forEach(({ opis, oficer, data, reka, rownyPolu = {} }, n) => {
        const strona = pokazane[n];
        assert.equal(strona.nazwanych, 115, `${opis}: each of the 85 and 30 texts once`);
        assert.deepEqual(strona.teksty, ustawaJednego(oficer, data, PL_PL, "2026"), opis);
        for (const [nazwa, tekst] of Object.entries(reka))
            assert.equal(strona.teksty[nazwa], nbsp(tekst), `${opis}: ${nazwa}`);
        for (const [nazwa, pole] of Object.entries(rownyPolu))
            assert.equal(strona.teksty[nazwa], strona.wyniki[NAZWY_WYNIKOW.indexOf(pole)], `${opis}: ${nazwa} = ${pole}`);
        // The view's 85 shown as zorvan-calc writes them (the decision's leavings are in words).
        const widoku = (teksty) => Object.fromEntries(Object.entries(teksty).filter(([nazwa]) => NAZWA_WIDOKU.test(nazwa)));
        assert.equal(Object.keys(widoku(strona.teksty)).length, 85, opis);
        assert.deepEqual(widoku(strona.pokazane), widoku(strona.teksty), opis);
        assert.equal(strona.wiersze.length, 21, opis);
        assert.equal(strona.naglowki.length, strona.wiersze[0].length, `${opis}: a heading for each column`);
        assert.ok(strona.tresc && strona.zdanie !== "" && strona.decyzje === 1 && strona.blad === "", opis);
    });
    // The table's row of k = 12 for the officer who joined in 2013: leaving at 48 with 25 years 4
    // months, 61 % and 3 432,15, no choice under art. 18e itself.
    assert.deepEqual(pokazane[2].wiersze[12], ["12 lat", "48 lat", "25 lat i 4 miesiące", "61,00", nbsp("3 432,15"), "", ""]);
});

// Generated officers (warnings, errors, withheld and overflowing results among them), each with
// a date of its own: every boundary on either side in both forms, blanks, no date at all.
for (const [i, { jezyk, dziesietny, tysiecy }] of JEZYKI.entries()) {
    for (const podatek of ["2009", "2026"]) {
        const pominiete = jezyk !== PL_PL.jezyk && SILNIK !== "chromium" && `not run in ${SILNIK}: its browser holds one language, Polish`;
        test(`${jezyk}, ${podatek}: 150 generated officers and dates, every data-tekst equals zorvan-calc --ustawa`, { skip: pominiete }, async () => {
            const sep = { dziesietny, tysiecy };
            const ziarno = 3300 + 2 * i + (podatek === "2026" ? 1 : 0);
            const daty = generujDaty(ziarno, 150);
            const oficerowie = generujOficerow(ziarno, 150, sep).map((o, n) => ({ ...o, data_przyjecia: daty[n] }));
            const oczekiwane = ustawyWsadem(oficerowie, sep, podatek);
            const karta = await otworzStrone(przegladarka, { jezyk });
            const pokazane = await naStronie(karta, oficerowie, podatek);
            await karta.close();
            const rozne = [];
            const stany = { "art. 15": 0, "art. 15a": 0, "art. 18e": 0, bez_daty: 0, brak: 0, wybor: 0 };
            oficerowie.forEach((oficer, n) => {
                const { teksty: calc } = oczekiwane[n];
                const strona = pokazane[n];
                const przepis = calc.ustawa_przepis;
                if (przepis === "") {
                    // A warning or an error: no view, and the page keeps none of an earlier one.
                    if (strona.nazwanych > 0 || strona.tresc)
                        rozne.push({ n, co: "a law view after a warning or an error" });
                    return;
                }
                // Without a date the view is its article's text alone: the rest is empty.
                const bezDaty = oficer.data_przyjecia.trim() === "";
                const oczekiwaneNazwy = Object.entries(calc).filter(([nazwa]) => !bezDaty || nazwa === "ustawa_przepis");
                stany[przepis] !== undefined ? ++stany[przepis] : ++stany.bez_daty;
                stany.brak += calc.ustawa0 === "BRAK";
                stany.wybor += Object.entries(calc).some(([nazwa, tekst]) => nazwa.startsWith("wybor_prog") && tekst !== "");
                if (strona.nazwanych !== oczekiwaneNazwy.length)
                    rozne.push({ n, co: `${strona.nazwanych} named texts for ${oczekiwaneNazwy.length}` });
                for (const [nazwa, tekst] of oczekiwaneNazwy) {
                    if (strona.teksty[nazwa] !== tekst)
                        rozne.push({ n, co: `${nazwa}: page ${JSON.stringify(strona.teksty[nazwa])}, zorvan-calc ${JSON.stringify(tekst)}` });
                }
            });
            for (const r of rozne.slice(0, 10)) {
                const wejscia = [...NAZWY_WEJSC, "data_przyjecia"].map((p) => `${p}=${JSON.stringify(oficerowie[r.n][p])}`).join(" ");
                console.log(`officer ${r.n} (${wejscia}): ${r.co}`);
            }
            assert.equal(rozne.length, 0, `${rozne.length} differences`);
            // Every article, no date, no pension and the choice among them, so equal texts mean something.
            console.log(`${jezyk}, ${podatek}: ${JSON.stringify(stany)}`);
            for (const [stan, ile] of Object.entries(stany))
                assert.ok(ile >= 1, `${stan}: ${JSON.stringify(stany)}`);
        });
    }
}

// A date the calculation cannot read, markup among them: said under the date in the
// calculation's words, as text; nothing of it runs; the press's results stay in the boxes.
const WROGIE = ["<img src=x onerror=window.wstrzykniete=1>", "1.9.2005", "2001-02-29", "31.12.2100"];
const komunikat = (data) => `'${data}' nie jest poprawną datą (RRRR-MM-DD lub DD.MM.RRRR).`;

function stanPoDacie() {
    return {
        blad: document.getElementById("ustawa_blad").textContent,
        nazwanych: document.querySelectorAll("#ustawa [data-nazwa]").length,
        obrazy: document.querySelectorAll("img").length,
        wstrzykniete: window.wstrzykniete === 1,
        netto: document.getElementById("emerytura_netto").textContent,
        oknoBledu: document.getElementById("okno_bledu").open,
    };
}

test(`${SILNIK}: a date that is not one, typed, is said as text and leaves the results`, async () => {
    const karta = await otworzStrone(przegladarka);
    await karta.evaluate((oficer) => {
        for (const [pole, tekst] of Object.entries(oficer))
            document.getElementById(pole).value = tekst;
        document.getElementById("start").click();
    }, OFICER_2005);
    const netto = await karta.$eval("#emerytura_netto", (e) => e.textContent);
    assert.notEqual(netto, "");
    for (const data of WROGIE) {
        await karta.evaluate((data) => {
            const pole = document.getElementById("data_przyjecia");
            pole.value = data;
            pole.dispatchEvent(new Event("input"));
        }, data);
        const stan = await karta.evaluate(stanPoDacie);
        assert.deepEqual(stan, { blad: komunikat(data), nazwanych: 0, obrazy: 0, wstrzykniete: false, netto, oknoBledu: false }, data);
    }
    await karta.close();
});

test(`${SILNIK}: a link's date that is not one is said as text, never run`, async () => {
    const data = WROGIE[0];
    const fragment = `dochod_brutto=6200&lata_policja=22&lata_wiek=47&data_przyjecia=${encodeURIComponent(data)}`;
    const karta = await otworzStrone(przegladarka, { fragment });
    await karta.waitForFunction(() => document.getElementById("ustawa_blad").textContent !== "");
    const stan = await karta.evaluate(stanPoDacie);
    assert.equal(await karta.$eval("#data_przyjecia", (p) => p.value), data);
    assert.deepEqual({ ...stan, netto: stan.netto !== "" }, { blad: komunikat(data), nazwanych: 0, obrazy: 0, wstrzykniete: false, netto: true, oknoBledu: false });
    await karta.close();
});

test(`${SILNIK}: a link carries the date: opened, the section shows its view, and a new date goes into the address`, async () => {
    const fragment = "dochod_brutto=6200&podwyzka_brutto=300&lata_policja=22&miesiace_policja=4&lata_at=3&lata_szkola=5&lata_wiek=47&data_przyjecia=01.09.2005&podatek=2026";
    const karta = await otworzStrone(przegladarka, { fragment });
    await karta.waitForFunction(() => document.getElementById("ustawa_przepis").textContent !== "");
    const teksty = await karta.evaluate(() => Object.fromEntries([...document.querySelectorAll("#ustawa [data-nazwa]")].map((x) => [x.dataset.nazwa, x.dataset.tekst])));
    assert.deepEqual(teksty, ustawaJednego(OFICER_2005, "01.09.2005", PL_PL, "2026"));
    await karta.evaluate(() => {
        const pole = document.getElementById("data_przyjecia");
        pole.value = "2013-01-01";
        pole.dispatchEvent(new Event("input"));
    });
    assert.match(await karta.evaluate(() => location.hash), /&data_przyjecia=2013-01-01&podatek=2026$/);
    assert.equal(await karta.$eval("#ustawa_przepis", (e) => e.textContent), "art. 18e");
    await karta.close();
});

// In order, on one page: the steps, then how many runs and law views the page has asked for,
// and the article shown. A date before any press asks for nothing; a press asks for its view;
// each change of the date asks for the last press's view at once, without a run; a warning
// empties the section, and a new date then asks for nothing.
const KROKI = [
    { opis: "a date before any press asks for nothing", kroki: [["data", "01.09.2005"]], wywolania: [0, 0], przepis: "" },
    { opis: "a press shows its view", kroki: [["start"]], wywolania: [1, 1], przepis: "art. 15a" },
    { opis: "a new date, the view at once, no run", kroki: [["data", "2013-01-01"]], wywolania: [1, 2], przepis: "art. 18e" },
    { opis: "the date emptied: no date, no table", kroki: [["data", ""]], wywolania: [1, 3], przepis: "BRAK DATY PRZYJĘCIA", wierszy: 0 },
    { opis: "a warning empties the section", kroki: [["data", "1995-09-01"], ["ostrzezenie"]], wywolania: [2, 4], przepis: "" },
    { opis: "after a warning a date asks for nothing", kroki: [["data", "2005-01-01"]], wywolania: [2, 4], przepis: "" },
];

const bezLiczenia = SILNIK === "webkit" && "not run in webkit: classic WebDriver runs no script before the page's own";
test("the section follows the last press and every change of the date", { skip: bezLiczenia }, async () => {
    const karta = await otworzStrone(przegladarka, { przedZaladowaniem: (k) => liczWywolaniaModulu(k, ["_zorvan_start", "_zorvan_ustawa"]) });
    for (const { opis, kroki, wywolania, przepis, wierszy = przepis === "" ? 0 : 21 } of KROKI) {
        const stan = await karta.evaluate(
            (kroki, przyklad) => {
                for (const [krok, tekst] of kroki) {
                    if (krok === "data") {
                        const pole = document.getElementById("data_przyjecia");
                        pole.value = tekst;
                        pole.dispatchEvent(new Event("input"));
                    } else {
                        for (const input of document.querySelectorAll("#formularz input"))
                            input.value = przyklad[input.id] ?? "0";
                        if (krok === "ostrzezenie")
                            document.getElementById("miesiace_policja").value = "12";
                        document.getElementById("start").click();
                    }
                }
                return {
                    wywolania: { ...window.wywolaniaModulu },
                    przepis: document.getElementById("ustawa_przepis").textContent,
                    wierszy: document.getElementById("ustawa_tabela").tBodies[0].rows.length,
                    widoczna: !document.getElementById("ustawa_tresc").hidden,
                };
            },
            kroki,
            OFICER_2005
        );
        assert.deepEqual(stan.wywolania, { _zorvan_start: wywolania[0], _zorvan_ustawa: wywolania[1] }, opis);
        assert.equal(stan.przepis, przepis, opis);
        assert.equal(stan.wierszy, wierszy, opis);
        assert.equal(stan.widoczna, przepis !== "", opis);
    }
    await karta.close();
});
