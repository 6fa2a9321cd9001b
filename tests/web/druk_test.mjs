// Printing gives one A4 page with the inputs and every result, without the banner and the
// button.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { NAZWY_WEJSC, NAZWY_WYNIKOW, otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());

// The pages of a PDF that Chromium wrote: each page is an object of type /Page.
function stronyPdf(pdf) {
    return (Buffer.from(pdf).toString("latin1").match(/\/Type\s*\/Page(?![a-z])/g) ?? []).length;
}

for (const { opis, pola } of [
    { opis: "results", pola: { dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "22", lata_wiek: "47" } },
    { opis: "a warning", pola: { dochod_brutto: "4000", miesiace_szkola: "12", lata_wiek: "50" } },
]) {
    test(`printing ${opis}: one A4 page, every field, no banner, no button`, async () => {
        // A phone's width: the printout must not depend on the screen it is printed from.
        for (const szerokosc of [1280, 390]) {
            const karta = await otworzStrone(przegladarka, { szerokosc, telefon: szerokosc < 960 });
            await karta.evaluate((pola) => {
                for (const [id, tekst] of Object.entries(pola))
                    document.getElementById(id).value = tekst;
                document.getElementById("start").click();
            }, pola);
            const pdf = await karta.pdf({ preferCSSPageSize: true });
            assert.equal(stronyPdf(pdf), 1, `${szerokosc} px: pages`);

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
