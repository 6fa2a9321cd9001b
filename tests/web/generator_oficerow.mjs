// Generated officers for comparing the page with zorvan-calc: the sixteen input texts of each,
// from the generator the native tests use (tests/wspolne/oficerowie.h, the mix do_wpisania:
// realistic officers, one input past its limit, an input that cannot be read, extreme values),
// so that the check limits and the kinds of wrong text are written down once. The generator is
// ZORVAN_GENERATOR, or zorvan_generuj_oficerow of the native build that ZORVAN_CALC comes from
// (build/ when neither is set, as for script/web zrzuty).
// The same seed gives the same officers. Texts never hold a line break: an input box cannot. A
// byte sequence that is not UTF-8 reaches the page as the replacement character, as it would
// through the clipboard, and zorvan-calc gets the same text.
import { spawnSync } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { czytajCsv } from "./zorvan_calc.mjs";

function generator() {
    if (process.env.ZORVAN_GENERATOR)
        return process.env.ZORVAN_GENERATOR;
    if (process.env.ZORVAN_CALC)
        return join(dirname(process.env.ZORVAN_CALC), "..", "tests", "przenosnosc", "zorvan_generuj_oficerow");
    return fileURLToPath(new URL("../../build/tests/przenosnosc/zorvan_generuj_oficerow", import.meta.url));
}

// `ile` officers {field: text} written with the decimal separator of `sep` ({dziesietny, …}).
export function generujOficerow(ziarno, ile, { dziesietny }) {
    const wynik = spawnSync(generator(), [String(ile), String(ziarno), dziesietny, "do_wpisania"], {
        encoding: "utf8",
        maxBuffer: 256 * 1024 * 1024,
    });
    if (wynik.error)
        throw wynik.error;
    if (wynik.status !== 0)
        throw new Error(`zorvan_generuj_oficerow ended with ${wynik.status}: ${wynik.stderr}`);
    const [naglowek, ...wiersze] = czytajCsv(wynik.stdout, dziesietny === "," ? ";" : ",");
    if (wiersze.length !== ile)
        throw new Error(`zorvan_generuj_oficerow gave ${wiersze.length} officers for ${ile}`);
    return wiersze.map((w) => Object.fromEntries(naglowek.map((nazwa, i) => [nazwa, w[i]])));
}
