// Printing gives the window's page, one A4 page with the inputs and every result, without the
// banner and the button; after a run with results "Jak to policzono?" follows on a page of its
// own, then "Odejść czy zostać?" on one more, and with a date of joining "Według ustawy" on one
// more again, each built and opened for the printout even when
// the user left it closed, and closed again afterwards. The PDF's text is read back with
// pdftotext (poppler-utils).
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
const NAGLOWEK_DECYZJI = "Odejść czy zostać?";
const NAGLOWEK_USTAWY = "Według ustawy";

// In the page: whether "Odejść czy zostać?" is open, and the texts its printout must carry.
function stanDecyzji() {
    return {
        otwarta: document.getElementById("decyzja_rozwin").open,
        teksty: [...document.querySelectorAll("#decyzja h3, .decyzja_odpowiedz, #decyzja_zastrzezenie")].map((e) => e.textContent),
    };
}

// In the page: the section's state and the texts of its report that the printout must carry.
function stanRaportu() {
    const rozwijany = document.getElementById("raport_rozwin");
    return {
        otwarty: rozwijany.open && document.querySelector(".raport_tresc").checkVisibility(),
        netto: document.getElementById("emerytura_netto").textContent,
        naglowki: [...document.querySelectorAll("#raport h3")].map((h) => h.textContent),
        zastrzezenie: document.getElementById("raport_zastrzezenie").textContent,
        // The report's today under the old system: the press's, not an earlier one's.
        nettoRaportu: document.querySelector("#raport_prognoza tbody td")?.textContent ?? "",
    };
}

const wcisnijStart = (pola) => {
    for (const input of document.querySelectorAll("#formularz input"))
        input.value = pola[input.id] ?? "0";
    document.getElementById("start").click();
};
const poKlatce = () => new Promise((gotowe) => requestAnimationFrame(() => gotowe()));

// `potem`: a second press, printed by the print events alone; then `pola` again, in print media.
for (const { opis, pola, potem, strony, data = "" } of [
    {
        opis: "results",
        pola: { dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "22", lata_wiek: "47" },
        potem: { dochod_brutto: "7400", lata_policja: "25", lata_wiek: "50" },
        strony: 3,
    },
    { opis: "a warning", pola: { dochod_brutto: "4000", miesiace_szkola: "12", lata_wiek: "50" }, potem: {}, strony: 1 },
    // With a date of joining "Według ustawy" follows on a page of its own.
    {
        opis: "results and a date of joining",
        pola: { dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "22", lata_wiek: "47" },
        potem: { dochod_brutto: "7400", lata_policja: "25", lata_wiek: "50" },
        data: "01.09.2005",
        strony: 4,
    },
]) {
    test(`printing ${opis}: the window's page with every field, no banner, no button, then ${strony - 1} page(s) of the report and the decision`, async () => {
        const zRaportem = strony > 1;
        // A phone's width: the printout must not depend on the screen it is printed from.
        for (const szerokosc of [1280, 390]) {
            const karta = await otworzStrone(przegladarka, { szerokosc, telefon: szerokosc < 960 });
            await karta.$eval("#data_przyjecia", (p, data) => (p.value = data), data);
            await karta.evaluate(wcisnijStart, pola);
            // Printed with the section closed, as it is after a press.
            const teksty = tekstyStron(await karta.pdf({ preferCSSPageSize: true }));
            assert.equal(teksty.length, strony, `${szerokosc} px: pages`);
            assert.ok(!teksty[0].includes(NAGLOWEK_RAPORTU), `${szerokosc} px: the report on the window's page`);
            const wydrukowany = await karta.evaluate(stanRaportu);
            assert.equal(wydrukowany.otwarty, false, `${szerokosc} px: the section left open after printing`);
            if (zRaportem) {
                assert.equal(wydrukowany.nettoRaportu, wydrukowany.netto, `${szerokosc} px: the report of another press`);
                const [raport, decyzja] = teksty.slice(1);
                const zwykly = (t) => t.replace(/\s+/gu, " ");
                for (const tekst of [NAGLOWEK_RAPORTU, ...wydrukowany.naglowki, wydrukowany.netto, wydrukowany.zastrzezenie])
                    assert.ok(raport.includes(zwykly(tekst)), `${szerokosc} px: ${JSON.stringify(tekst)} not printed`);
                // The decision of both systems on the last page, its own.
                const wydrukowana = await karta.evaluate(stanDecyzji);
                assert.equal(wydrukowana.otwarta, false, `${szerokosc} px: the decision left open after printing`);
                assert.ok(!raport.includes(NAGLOWEK_DECYZJI), `${szerokosc} px: the decision on the report's page`);
                assert.ok(wydrukowana.teksty.length >= 5, `${szerokosc} px: the decision's texts`);
                for (const tekst of [NAGLOWEK_DECYZJI, ...wydrukowana.teksty])
                    assert.ok(decyzja.includes(zwykly(tekst)), `${szerokosc} px: ${JSON.stringify(tekst)} not printed`);
            }
            if (data !== "") {
                const ustawa = teksty[3];
                assert.ok(!teksty[2].includes(NAGLOWEK_USTAWY), `${szerokosc} px: the law on the decision's page`);
                const dzis = await karta.$eval('#ustawa [data-nazwa="ustawa0"]', (e) => e.textContent);
                for (const tekst of [NAGLOWEK_USTAWY, "Emerytura według: art. 15a", dzis])
                    assert.ok(ustawa.includes(tekst.replace(/\s+/gu, " ")), `${szerokosc} px: ${JSON.stringify(tekst)} not printed`);
            }

            // The print events alone, as a browser's print dialog sends them: the section of a
            // new press is built and opened before, and closed again after.
            await karta.evaluate(wcisnijStart, potem);
            const wyslij = (nazwa) => karta.evaluate((nazwa) => window.dispatchEvent(new Event(nazwa)), nazwa);
            await wyslij("beforeprint");
            const przed = await karta.evaluate(stanRaportu);
            await wyslij("afterprint");
            assert.equal(przed.otwarty, zRaportem, `${szerokosc} px: opened for printing`);
            assert.equal(przed.nettoRaportu, zRaportem ? przed.netto : "", `${szerokosc} px: the report printed`);
            assert.equal((await karta.evaluate(stanRaportu)).otwarty, false, `${szerokosc} px: the section left open after printing`);

            // Print media without the print events, as some browsers print: the section of the
            // new press is built and opened all the same, and closed again on the screen.
            await karta.evaluate(wcisnijStart, pola);
            await karta.emulateMediaType("print");
            await karta.evaluate(poKlatce);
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
            const naPapierze = await karta.evaluate(stanRaportu);
            assert.equal(naPapierze.otwarty, zRaportem, `${szerokosc} px: the report on paper`);
            if (zRaportem)
                assert.equal(naPapierze.nettoRaportu, naPapierze.netto, `${szerokosc} px: the report of another press on paper`);
            await karta.emulateMediaType(null);
            await karta.evaluate(poKlatce);
            assert.equal((await karta.evaluate(stanRaportu)).otwarty, false, `${szerokosc} px: the section left open on the screen`);
            await karta.close();
        }
    });
}
