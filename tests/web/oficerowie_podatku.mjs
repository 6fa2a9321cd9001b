// The three officers of the tax rules with their figures, from the table the calculation's, the
// command line's and the window's tests read too (tests/wspolne/oficerowie_podatku.inc): each
// OFICER_PODATKU(...) row's texts are C string literals without escapes, so a JSON array.
// The page shows the amounts in its language, Polish, which groups thousands with U+00A0.
import { readFileSync } from "node:fs";

const TABELA = new URL("../wspolne/oficerowie_podatku.inc", import.meta.url);
const w_jezyku_strony = (kwota) => kwota.replaceAll(" ", "\u00a0");

export const OFICEROWIE_PODATKU = readFileSync(TABELA, "utf8")
    .split("\n")
    .filter((linia) => linia.startsWith("OFICER_PODATKU("))
    .map((linia) => {
        const [nazwa, wejscia, brutto, kasaChorych, podatek2009, netto2009, podatek2026, netto2026] = JSON.parse(
            `[${linia.slice("OFICER_PODATKU(".length, linia.lastIndexOf(")"))}]`,
        );
        const pola = Object.fromEntries(wejscia.split(" ").map((w) => w.split("=")));
        return {
            nazwa,
            pola,
            brutto: w_jezyku_strony(brutto),
            kasaChorych: w_jezyku_strony(kasaChorych),
            r2009: [podatek2009, netto2009].map(w_jezyku_strony),
            r2026: [podatek2026, netto2026].map(w_jezyku_strony),
        };
    });
if (OFICEROWIE_PODATKU.length !== 3)
    throw new Error(`${TABELA.pathname}: ${OFICEROWIE_PODATKU.length} officers, not three`);
