// Printing gives the window's page, one A4 page with the inputs and every result, without the
// banner and the button; after a run with results "Jak to policzono?" follows on a page of its
// own. The PDF's text is read back with pdftotext (poppler-utils).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { NAZWY_WEJSC, NAZWY_WYNIKOW, otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";

const przegladarka = await uruchomPrzegladarke();
const katalog = mkdtempSync(join(tmpdir(), "zorvan-druk-"));
after(async () => {
    await przegladarka.close();
    rmSync(katalog, { recursive: true, force: true });
});

// The text of each page of a PDF, blanks of every kind made one space.
function tekstyStron(pdf) {
    const plik = join(katalog, "druk.pdf");
    writeFileSync(plik, pdf);
    const tekst = execFileSync("pdftotext", ["-enc", "UTF-8", plik, "-"], { encoding: "utf8" });
    return tekst.split("\f").slice(0, -1).map((s) => s.replace(/\s+/gu, " ").trim());
}

const NAGLOWEK_RAPORTU = "Jak to policzono?";

for (const { opis, pola, strony } of [
    { opis: "results", pola: { dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "22", lata_wiek: "47" }, strony: 2 },
    { opis: "a warning", pola: { dochod_brutto: "4000", miesiace_szkola: "12", lata_wiek: "50" }, strony: 1 },
]) {
    test(`printing ${opis}: the window's page with every field, no banner, no button, then ${strony - 1} page(s) of the report`, async () => {
        // A phone's width: the printout must not depend on the screen it is printed from.
        for (const szerokosc of [1280, 390]) {
            const karta = await otworzStrone(przegladarka, { szerokosc, telefon: szerokosc < 960 });
            await karta.evaluate((pola) => {
                for (const [id, tekst] of Object.entries(pola))
                    document.getElementById(id).value = tekst;
                document.getElementById("start").click();
            }, pola);
            const naStronie = await karta.evaluate(() => ({
                netto: document.getElementById("emerytura_netto").textContent,
                naglowki: [...document.querySelectorAll("#raport h3")].map((h) => h.textContent),
                zastrzezenie: document.getElementById("raport_zastrzezenie").textContent,
            }));
            const teksty = tekstyStron(await karta.pdf({ preferCSSPageSize: true }));
            assert.equal(teksty.length, strony, `${szerokosc} px: pages`);
            assert.ok(!teksty[0].includes(NAGLOWEK_RAPORTU), `${szerokosc} px: the report on the window's page`);
            if (strony > 1) {
                const raport = teksty.slice(1).join(" ");
                const zwykly = (t) => t.replace(/\s+/gu, " ");
                for (const tekst of [NAGLOWEK_RAPORTU, ...naStronie.naglowki, naStronie.netto, naStronie.zastrzezenie])
                    assert.ok(raport.includes(zwykly(tekst)), `${szerokosc} px: ${JSON.stringify(tekst)} not printed`);
            }

            await karta.emulateMediaType("print");
            const druk = await karta.evaluate(
                (pola) => ({
                    ukryte: ["fotka", "start"].filter((id) => document.getElementById(id).getClientRects().length === 0),
                    brakujace: pola.filter((id) => {
                        const r = document.getElementById(id).getBoundingClientRect();
                        return r.width === 0 || r.height === 0;
                    }),
                }),
                [...NAZWY_WEJSC, ...NAZWY_WYNIKOW]
            );
            assert.deepEqual(druk, { ukryte: ["fotka", "start"], brakujace: [] }, `${szerokosc} px`);
            await karta.close();
        }
    });
}
