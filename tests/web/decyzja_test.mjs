// "Odejść czy zostać?": once opened, the section shows the decision model's sixty named texts,
// each element carrying its name (data-nazwa) and zorvan-calc --decyzja's text (data-tekst) for
// the same inputs, separators and tax rules: for the officer worked by hand, and for generated
// officers of every kind under both tax rules in browsers of two languages. After a warning or an
// error the section is hidden and holds nothing. It is built when opened, not at a press. In
// Firefox and WebKit, whose browser holds one language, the Polish officers only; WebKit cannot
// count the module's calls (no script runs there before the page's own).
import assert from "node:assert/strict";
import { after } from "node:test";
import { generujOficerow } from "./generator_oficerow.mjs";
import { liczWywolaniaModulu, NAZWY_WEJSC, otworzStrone, SILNIK, test, uruchomPrzegladarke } from "./przegladarka.mjs";
import { decyzjaJednego, decyzjeWsadem } from "./zorvan_calc.mjs";
import { KROPKA_PRZECINEK, PRZECINEK_NBSP } from "./formaty_liczb.mjs";
import { TEKSTY_PRZYKLADU, WEJSCIA_PRZYKLADU } from "./przyklad_decyzji.mjs";

const PL_PL = { jezyk: "pl-PL", ...PRZECINEK_NBSP };
const JEZYKI = [PL_PL, { jezyk: "en-US", ...KROPKA_PRZECINEK }];

// The example worked by hand, from the table every front end's tests read: 22 years 4 months of
// service, 3 of them AT, 5 years of school, age 47, pay 6200 + 300.
const PRZYKLAD = WEJSCIA_PRZYKLADU;
const zZerami = (pola) => ({ ...Object.fromEntries(NAZWY_WEJSC.map((n) => [n, "0"])), ...pola });

// In the page, for each officer in turn: chooses the tax rules, types the texts, presses START,
// closes the error box if it opened, opens the section if it is shown closed, and reads what the
// section holds.
function naStronie(karta, oficerowie, podatek) {
    return karta.evaluate(
        (oficerowie, podatek) => {
            const wybor = document.getElementById("podatek");
            if (wybor.value !== podatek) {
                wybor.value = podatek;
                wybor.dispatchEvent(new Event("change"));
            }
            const sekcja = document.getElementById("decyzja");
            const rozwijany = document.getElementById("decyzja_rozwin");
            return oficerowie.map((oficer) => {
                for (const [pole, tekst] of Object.entries(oficer))
                    document.getElementById(pole).value = tekst;
                document.getElementById("start").click();
                if (document.getElementById("okno_bledu").open)
                    document.getElementById("okno_bledu_ok").click();
                if (!sekcja.hidden && !rozwijany.open)
                    rozwijany.querySelector("summary").click();
                const nazwane = [...sekcja.querySelectorAll("[data-nazwa]")];
                return {
                    widoczna: !sekcja.hidden && sekcja.getClientRects().length > 0,
                    teksty: Object.fromEntries(nazwane.map((e) => [e.dataset.nazwa, e.dataset.tekst])),
                    nazwanych: nazwane.length,
                    systemy: [...sekcja.querySelectorAll(".decyzja_system")].map((s) => ({
                        tytul: s.querySelector("h3").textContent,
                        odpowiedz: s.querySelector(".decyzja_odpowiedz").textContent,
                        wiersze: [...s.querySelector(".decyzja_lata").tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent)),
                        linie: s.querySelectorAll(".decyzja_wykres > svg > polyline.linia").length,
                        najlepsze: [...s.querySelector(".decyzja_lata").tBodies[0].rows].flatMap((tr, k) => (tr.classList.contains("najlepszy") ? [k] : [])),
                        // The age axis: where it starts (the lines' first corner), its captions
                        // and where they stand, and the rings of the break-evens.
                        osWieku: Number(s.querySelector(".decyzja_wykres polyline")?.points[0].x),
                        wieki: [...s.querySelectorAll(".decyzja_wykres text.wiek")].map((t) => ({ lata: t.textContent, x: Number(t.getAttribute("x")) })),
                        zwroty: s.querySelectorAll(".decyzja_wykres circle.zwrot").length,
                        nazwaWykresu: s.querySelector(".decyzja_wykres svg")?.getAttribute("aria-labelledby") ?? null,
                    })),
                    zastrzezenie: document.getElementById("decyzja_zastrzezenie").textContent,
                };
            });
        },
        oficerowie,
        podatek
    );
}

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());

test("the officer worked by hand, 2026's tax rules: the section's texts are zorvan-calc --decyzja's", async () => {
    const karta = await otworzStrone(przegladarka, { jezyk: PL_PL.jezyk });
    const [strona] = await naStronie(karta, [zZerami(PRZYKLAD)], "2026");
    await karta.close();
    const calc = decyzjaJednego(PRZYKLAD, PL_PL, "2026");
    assert.equal(strona.widoczna, true);
    assert.equal(strona.nazwanych, 60, "each of the sixty texts once");
    assert.deepEqual(strona.teksty, calc);
    // Worked by hand (przyklad_decyzji.inc): k0 = 0 and A = 564; serving 2 more years pays back
    // 366 months from today; counted to 80 it is best, counted to 75 leaving now.
    for (const [nazwa, tekst] of Object.entries(TEKSTY_PRZYKLADU))
        assert.equal(strona.teksty[nazwa], tekst, nazwa);
    const [stary] = strona.systemy;
    // The row of k = 2: the break-even shown as the age it comes at, the gains as amounts.
    const [, wiek, , netto, zyskRok, zyskOd, zwrot] = stary.wiersze[2];
    assert.deepEqual({ wiek, netto, zyskRok, zyskOd, zwrot }, { wiek: "49 lat", netto: "4\u00a0403,91", zyskRok: "144,61", zyskOd: "289,22", zwrot: "77 lat i 6 miesięcy" });
    assert.equal(stary.wiersze.length, 21);
    // The best rows marked and saying to which horizons: leaving now counted to 75, after 2 years
    // to the rest.
    assert.deepEqual(stary.najlepsze, [0, 2]);
    assert.equal(stary.wiersze[0].at(-1), "75 lat");
    assert.equal(stary.wiersze[2].at(-1), "80, 85 i 90 lat");
    assert.equal(stary.wiersze[1].at(-1), "");
    // Leaving now, best counted to 80 (k = 2) and the highest pension (k = 3): three lines, the
    // two later ones paying back at 77 y 6 m and 84 y 7 m, both rings on the axis.
    assert.equal(stary.linie, 3);
    assert.equal(stary.zwroty, 2);
    // The age axis from today (47) to the last horizon, captioned every fifth year, none left of it.
    assert.deepEqual(stary.wieki.map((w) => w.lata), ["50", "55", "60", "65", "70", "75", "80", "85", "90"]);
    assert.ok(stary.wieki.every((w) => w.x >= stary.osWieku), JSON.stringify(stary.wieki));
    assert.ok(stary.nazwaWykresu !== null && stary.odpowiedz !== "" && strona.zastrzezenie !== "");
});

// Each tax rule's officers: warnings, errors, withheld results and overflowing amounts among them.
for (const [i, { jezyk, dziesietny, tysiecy }] of JEZYKI.entries()) {
    for (const podatek of ["2009", "2026"]) {
        const pominiete = jezyk !== PL_PL.jezyk && SILNIK !== "chromium" && `not run in ${SILNIK}: its browser holds one language, Polish`;
        test(`${jezyk}, ${podatek}: 150 generated officers, the sixty data-tekst equal zorvan-calc --decyzja`, { skip: pominiete }, async () => {
            const sep = { dziesietny, tysiecy };
            const oficerowie = generujOficerow(2800 + 2 * i + (podatek === "2026" ? 1 : 0), 150, sep);
            const oczekiwane = decyzjeWsadem(oficerowie, sep, podatek);
            const karta = await otworzStrone(przegladarka, { jezyk });
            const pokazane = await naStronie(karta, oficerowie, podatek);
            await karta.close();
            const rozne = [];
            const stany = { decyzja: 0, brak: 0, nigdy: 0, poza: 0 };
            oficerowie.forEach((oficer, n) => {
                const calc = oczekiwane[n];
                const strona = pokazane[n];
                assert.equal(Object.keys(calc).length, 60, "zorvan-calc's columns");
                if (Object.values(calc).every((t) => t === "")) {
                    // A warning or an error: no decision, and the page keeps none of an earlier one.
                    if (strona.widoczna || strona.nazwanych > 0)
                        rozne.push({ n, co: "a section after a warning or an error" });
                    return;
                }
                ++stany.decyzja;
                const wartosci = Object.values(calc);
                stany.brak += wartosci.includes("BRAK");
                stany.nigdy += wartosci.includes("NIGDY");
                stany.poza += wartosci.includes("POZA ZAKRESEM");
                if (strona.nazwanych !== 60)
                    rozne.push({ n, co: `${strona.nazwanych} named texts` });
                for (const [nazwa, tekst] of Object.entries(calc)) {
                    if (strona.teksty[nazwa] !== tekst)
                        rozne.push({ n, co: `${nazwa}: page ${JSON.stringify(strona.teksty[nazwa])}, zorvan-calc ${JSON.stringify(tekst)}` });
                }
            });
            for (const r of rozne.slice(0, 10)) {
                const wejscia = NAZWY_WEJSC.map((p) => `${p}=${JSON.stringify(oficerowie[r.n][p])}`).join(" ");
                console.log(`officer ${r.n} (${wejscia}): ${r.co}`);
            }
            assert.equal(rozne.length, 0, `${rozne.length} differences`);
            // The officers reach decisions of every kind, so equal texts mean something.
            console.log(`${jezyk}, ${podatek}: ${JSON.stringify(stany)}`);
            assert.ok(stany.decyzja >= 50 && stany.brak >= 1 && stany.nigdy >= 1, JSON.stringify(stany));
            assert.ok(stany.decyzja < oficerowie.length, "no officer ended with a warning or an error");
        });
    }
}

// In order, on one page: the steps, then how many decisions have been built so far. A press
// builds none while the section is closed; opening builds the last press's; a press with the
// section open builds its own at once; a warning hides it.
const OTWIERANIE = [
    { opis: "a press of START builds no decision", kroki: ["start"], decyzje: 0, widoczna: true },
    { opis: "opening builds it", kroki: ["otworz"], decyzje: 1, widoczna: true },
    { opis: "closing and opening again builds nothing", kroki: ["zamknij", "otworz"], decyzje: 1, widoczna: true },
    { opis: "a press with the section open builds at once", kroki: ["start"], decyzje: 2, widoczna: true },
    { opis: "a warning hides it and builds nothing", kroki: ["ostrzezenie"], decyzje: 2, widoczna: false },
    { opis: "results again: shown, opened as it was, built", kroki: ["start"], decyzje: 3, widoczna: true },
];

const bezLiczenia = SILNIK === "webkit" && "not run in webkit: classic WebDriver runs no script before the page's own";
test("the decision is built when the section is opened, of the last press, and a press alone builds none", { skip: bezLiczenia }, async () => {
    const karta = await otworzStrone(przegladarka, { przedZaladowaniem: (k) => liczWywolaniaModulu(k, ["_zorvan_start", "_zorvan_decyzja"]) });
    let starty = 0;
    for (const { opis, kroki, decyzje, widoczna } of OTWIERANIE) {
        const stan = await karta.evaluate(
            (kroki, przyklad) => {
                const rozwijany = document.getElementById("decyzja_rozwin");
                const naglowek = rozwijany.querySelector("summary");
                for (const krok of kroki) {
                    if (krok === "start" || krok === "ostrzezenie") {
                        for (const input of document.querySelectorAll("#formularz input"))
                            input.value = przyklad[input.id] ?? "0";
                        if (krok === "ostrzezenie")
                            document.getElementById("miesiace_policja").value = "12";
                        document.getElementById("start").click();
                    } else if ((krok === "otworz") !== rozwijany.open) {
                        naglowek.click();
                    }
                }
                return { wywolania: { ...window.wywolaniaModulu }, widoczna: !document.getElementById("decyzja").hidden, nazwanych: document.querySelectorAll("#decyzja [data-nazwa]").length };
            },
            kroki,
            PRZYKLAD
        );
        starty += kroki.filter((k) => k === "start" || k === "ostrzezenie").length;
        assert.deepEqual(stan.wywolania, { _zorvan_start: starty, _zorvan_decyzja: decyzje }, opis);
        assert.equal(stan.widoczna, widoczna, opis);
        if (!widoczna)
            assert.equal(stan.nazwanych, 0, `${opis}: texts left behind`);
    }
    await karta.close();
});
