// The decision's example worked by hand, from the table the calculation's, the command line's and
// the window's tests read too (tests/wspolne/przyklad_decyzji.inc): its rows' texts are C string
// literals without escapes, so JSON. The page shows the amounts in its language, Polish, which
// groups thousands with U+00A0.
import { readFileSync } from "node:fs";

const TABELA = new URL("../wspolne/przyklad_decyzji.inc", import.meta.url);
const wiersze = (makro) =>
    readFileSync(TABELA, "utf8")
        .split("\n")
        .filter((linia) => linia.startsWith(`${makro}(`))
        .map((linia) => JSON.parse(`[${linia.slice(makro.length + 1, linia.lastIndexOf(")"))}]`));

export const WEJSCIA_PRZYKLADU = Object.fromEntries(wiersze("WEJSCIE_PRZYKLADU"));
export const TEKSTY_PRZYKLADU = Object.fromEntries(
    wiersze("TEKST_PRZYKLADU").map(([nazwa, tekst]) => [nazwa, tekst.replaceAll(" ", "\u00a0")])
);
if (Object.keys(WEJSCIA_PRZYKLADU).length === 0 || Object.keys(TEKSTY_PRZYKLADU).length === 0)
    throw new Error(`${TABELA.pathname}: no example`);
