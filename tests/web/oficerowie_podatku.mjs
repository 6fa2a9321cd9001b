// The three officers of the tax rules with their figures under every set of rules, from the table
// the calculation's, the command line's and the window's tests read too
// (tests/wspolne/oficerowie_podatku.inc): its PRZEPISY_PODATKU(...) row names the sets, each
// OFICER_PODATKU(...) row's texts are C string literals without escapes, so a JSON array.
// The page shows the amounts in its language, Polish, which groups thousands with U+00A0.
import { readFileSync } from "node:fs";

const TABELA = new URL("../wspolne/oficerowie_podatku.inc", import.meta.url);
const w_jezyku_strony = (kwota) => kwota.replaceAll(" ", "\u00a0");
const wiersze = readFileSync(TABELA, "utf8").split("\n");
const argumenty = (linia, makro) => JSON.parse(`[${linia.slice(makro.length + 1, linia.lastIndexOf(")"))}]`);

// The names of the sets of rules, in the order of the columns: "2009", "2026".
export const PRZEPISY_PODATKU = argumenty(
    wiersze.find((linia) => linia.startsWith("PRZEPISY_PODATKU(")),
    "PRZEPISY_PODATKU"
);

// Each officer's inputs, gross pension, and under each set of rules (by its name) the health
// contribution, the tax and the net.
export const OFICEROWIE_PODATKU = wiersze
    .filter((linia) => linia.startsWith("OFICER_PODATKU("))
    .map((linia) => {
        const [nazwa, wejscia, brutto, ...kwoty] = argumenty(linia, "OFICER_PODATKU");
        if (kwoty.length !== 3 * PRZEPISY_PODATKU.length)
            throw new Error(`${TABELA.pathname}: ${nazwa} has ${kwoty.length} amounts for ${PRZEPISY_PODATKU.length} sets`);
        const pola = Object.fromEntries(wejscia.split(" ").map((w) => w.split("=")));
        const przepisy = Object.fromEntries(
            PRZEPISY_PODATKU.map((rok, i) => {
                const [kasaChorych, podatek, netto] = kwoty.slice(3 * i, 3 * i + 3).map(w_jezyku_strony);
                return [rok, { kasaChorych, podatek, netto }];
            })
        );
        return { nazwa, pola, brutto: w_jezyku_strony(brutto), przepisy };
    });
if (OFICEROWIE_PODATKU.length !== 3)
    throw new Error(`${TABELA.pathname}: ${OFICEROWIE_PODATKU.length} officers, not three`);
