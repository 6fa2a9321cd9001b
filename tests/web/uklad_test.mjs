// The layout at the widths people use: nothing scrolls sideways, no two controls or captions
// overlap, no text is cut off; from 960 px on the window's arrangement (inputs, then START over
// today's results, then the 20 years, left to right), below it one column in that order, where
// a press brings today's results into view.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());

// Amounts in every box, with "Jak to policzono?" closed and opened and with "Odejść czy zostać?"
// opened (its wide table scrolls inside the section, not the page); the longest warning texts;
// long numbers typed into the inputs.
const WYNIKI = { dochod_brutto: "19999,99", podwyzka_brutto: "9999", lata_policja: "40", lata_at: "12", lata_wiek: "60" };
const STANY = [
    { stan: "results", pola: WYNIKI },
    { stan: "results, the report opened", pola: WYNIKI, otworz: "raport" },
    { stan: "results, Odejść czy zostać? opened", pola: WYNIKI, otworz: "decyzja" },
    { stan: "warning", pola: { dochod_brutto: "4000", miesiace_szkola: "12", lata_wiek: "50" } },
    { stan: "long inputs", pola: { dochod_brutto: "1234567890123456789012345", lata_wiek: "12345678901234" } },
];

// What the page shows, measured in the page: sideways scrolling, overlapping boxes, cut texts,
// and where the four parts stand.
function zmierz() {
    const prostokat = (e) => e.getBoundingClientRect();
    const widoczne = [...document.querySelectorAll("input, output, button, .opis, label, th, caption span, .przypis, #logo")]
        // A closed section's content keeps boxes where it stood when open; it is not shown.
        .filter((e) => e.getClientRects().length > 0 && !e.closest("dialog") && !e.closest("details:not([open]) > :not(summary)"));
    const nakladki = [];
    for (let i = 0; i < widoczne.length; ++i) {
        for (let j = i + 1; j < widoczne.length; ++j) {
            const [a, b] = [widoczne[i], widoczne[j]];
            if (a.contains(b) || b.contains(a))
                continue;
            const [p, q] = [prostokat(a), prostokat(b)];
            const x = Math.min(p.right, q.right) - Math.max(p.left, q.left);
            const y = Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top);
            // Neighbouring boxes of the table share a border; that is no overlap.
            if (x > 2 && y > 2)
                nakladki.push(`${a.id || a.textContent.trim()} / ${b.id || b.textContent.trim()}`);
        }
    }
    const uciete = widoczne
        .filter((e) => e.tagName === "OUTPUT" || e.tagName === "BUTTON" || e.classList.contains("opis"))
        .filter((e) => e.scrollWidth > e.clientWidth + 1)
        .map((e) => e.id || e.textContent);
    // A table wider than its section must scroll inside it, not stick out past its edge, where
    // the page would clip it.
    const przewija = (e) => ["auto", "scroll"].includes(getComputedStyle(e).overflowX);
    const wystajace = [...document.querySelectorAll(".raport table, .decyzja table")]
        .filter((t) => t.getClientRects().length > 0 && !t.closest("details:not([open]) > :not(summary)"))
        .filter((t) => prostokat(t).right > prostokat(t.closest("section")).right + 1 && !przewija(t.parentElement))
        .map((t) => t.id || t.className);
    const czesc = (s) => {
        const r = prostokat(document.querySelector(s));
        return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
    };
    return {
        naBok: document.documentElement.scrollWidth - window.innerWidth,
        nakladki,
        uciete,
        wystajace,
        dane: czesc(".dane"),
        wiek: czesc("#lata_wiek"),
        szkola: czesc("#miesiace_szkola"),
        start: czesc("#start"),
        wyniki: czesc("#wyniki"),
        prognozy: czesc("#prognozy"),
    };
}

for (const szerokosc of [360, 390, 430, 768, 960, 1280, 1920]) {
    test(`${szerokosc} px: no sideways scrolling, no overlap, nothing cut, the parts in order`, async () => {
        const karta = await otworzStrone(przegladarka, { szerokosc, wysokosc: 800, telefon: szerokosc < 960 });
        for (const { stan, pola, otworz = null } of STANY) {
            await karta.evaluate(
                (pola, otworz) => {
                    for (const [id, tekst] of Object.entries(pola))
                        document.getElementById(id).value = tekst;
                    document.getElementById("start").click();
                    for (const sekcja of ["raport", "decyzja"]) {
                        const rozwijany = document.getElementById(`${sekcja}_rozwin`);
                        if (rozwijany.open !== (otworz === sekcja))
                            rozwijany.querySelector("summary").click();
                    }
                },
                pola,
                otworz
            );
            const m = await karta.evaluate(zmierz);
            assert.ok(m.naBok <= 0, `${stan}: the page scrolls ${m.naBok} px sideways`);
            assert.deepEqual(m.nakladki, [], `${stan}: overlapping`);
            assert.deepEqual(m.uciete, [], `${stan}: cut off`);
            assert.deepEqual(m.wystajace, [], `${stan}: tables past their section's edge`);
            if (szerokosc >= 960) {
                assert.ok(m.dane.right <= m.start.left && m.dane.right <= m.wyniki.left, "inputs left of START and results");
                assert.ok(m.start.bottom <= m.wyniki.top, "START above the results");
                assert.ok(m.wyniki.right <= m.prognozy.left, "results left of the 20 years");
                assert.ok(m.wiek.top < m.szkola.top && m.wiek.left > m.szkola.left, "the age beside the first inputs");
            } else {
                assert.ok(m.szkola.bottom <= m.wiek.top && m.wiek.bottom <= m.start.top, "inputs, the age, START");
                assert.ok(m.start.bottom <= m.wyniki.top && m.wyniki.bottom <= m.prognozy.top, "START, results, 20 years");
            }
        }
        await karta.close();
    });
}

// A press brings today's results into view when they stand below the inputs (one column), and
// leaves the page where it is in the window's arrangement, where they stand beside the inputs:
// the script draws the line at the style's width. Each viewport is low enough that the results
// start below it.
for (const { szerokosc, wysokosc, telefon = false, przewija } of [
    { szerokosc: 390, wysokosc: 800, telefon: true, przewija: true },
    { szerokosc: 959, wysokosc: 140, przewija: true },
    { szerokosc: 960, wysokosc: 140, przewija: false },
]) {
    test(`${szerokosc} × ${wysokosc} px: a press ${przewija ? "brings the results into view" : "leaves the page where it is"}`, async () => {
        const karta = await otworzStrone(przegladarka, { szerokosc, wysokosc, telefon });
        const { przed, po, przewiniecie } = await karta.evaluate((pola) => {
            const wyniki = document.getElementById("wyniki");
            const przed = wyniki.getBoundingClientRect().top;
            for (const [id, tekst] of Object.entries(pola))
                document.getElementById(id).value = tekst;
            document.getElementById("start").click();
            const po = wyniki.getBoundingClientRect().top;
            return { przed, po, przewiniecie: przed - po };
        }, WYNIKI);
        assert.ok(przed >= wysokosc, `the results start at ${przed} px, within sight before the press`);
        assert.equal(przewiniecie !== 0, przewija, `scrolled by ${przewiniecie} px`);
        if (przewija)
            assert.ok(po >= 0 && po < wysokosc, `the results at ${po} px after the press`);
        await karta.close();
    });
}
