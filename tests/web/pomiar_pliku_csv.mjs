// Measures "Oblicz plik CSV" in headless Chromium: a generated unit of 100 000 rows (the mix of
// generator_oficerow.mjs: results, warnings, unreadable texts, extremes), chosen in the page,
// from the file input's change to the download link shown; three runs in fresh tabs, the median.
// Beside it: the longest task the page ran meanwhile (how long a key press could wait) and how
// many slices the progress bar was drawn in.
//
//   node tests/web/pomiar_pliku_csv.mjs build-web/zorvan.html [ROWS]
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir, loadavg } from "node:os";
import { join, resolve } from "node:path";
import { generujOficerow } from "./generator_oficerow.mjs";
import { NAZWY_WEJSC, otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";

const [strona, wierszeArg] = process.argv.slice(2);
if (strona === undefined) {
    console.error("usage: node pomiar_pliku_csv.mjs ZORVAN_HTML [ROWS]");
    process.exit(2);
}
process.env.ZORVAN_STRONA = resolve(strona);
const WIERSZE = Number(wierszeArg ?? 100000);

const katalog = mkdtempSync(join(tmpdir(), "zorvan-pomiar-csv-"));
const plik = join(katalog, "jednostka.csv");
const oficerowie = generujOficerow(100, WIERSZE, { dziesietny: ",", tysiecy: "" });
const pole = (t) => `"${t.replaceAll('"', '""')}"`;
writeFileSync(plik, [NAZWY_WEJSC.join(";"), ...oficerowie.map((o) => NAZWY_WEJSC.map((n) => pole(o[n])).join(";"))].join("\r\n"));

// In the page, before its script: the time of the file input's change, of the link shown, the
// longest task and the number of progress values drawn.
function sledz() {
    window.pomiar = { najdluzszeZadanie: 0, postepy: 0 };
    new PerformanceObserver((lista) => {
        for (const wpis of lista.getEntries())
            window.pomiar.najdluzszeZadanie = Math.max(window.pomiar.najdluzszeZadanie, wpis.duration);
    }).observe({ type: "longtask" });
    document.addEventListener("DOMContentLoaded", () => {
        document.getElementById("plik_csv_wybor").addEventListener("change", () => (window.pomiar.start = performance.now()));
        const link = document.getElementById("plik_csv_pobierz");
        new MutationObserver(() => {
            if (!link.hidden)
                window.pomiar.koniec ??= performance.now();
        }).observe(link, { attributes: true });
        new MutationObserver(() => ++window.pomiar.postepy).observe(document.getElementById("plik_csv_postep"), { attributes: true });
    });
}

const mediana = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
const przegladarka = await uruchomPrzegladarke();
try {
    const przebiegi = [];
    for (let i = 0; i < 3; ++i) {
        const karta = await otworzStrone(przegladarka, { przedZaladowaniem: (k) => k.evaluateOnNewDocument(sledz) });
        await (await karta.$("#plik_csv_wybor")).uploadFile(plik);
        await karta.waitForFunction(() => window.pomiar.koniec !== undefined, { timeout: 600000, polling: 100 });
        przebiegi.push(await karta.evaluate(() => ({ ms: window.pomiar.koniec - window.pomiar.start, zadanie: window.pomiar.najdluzszeZadanie, postepy: window.pomiar.postepy })));
        await karta.close();
    }
    const ms = mediana(przebiegi.map((p) => p.ms));
    console.log(`chromium: ${await przegladarka.version()}; load average ${loadavg().map((l) => l.toFixed(1)).join(" ")}`);
    console.log(`| ${WIERSZE} rows, change → download link | ${(ms / 1000).toFixed(2)} s (runs: ${przebiegi.map((p) => (p.ms / 1000).toFixed(2)).join(", ")}) | ${Math.round(WIERSZE / (ms / 1000))} rows/s (target ≥ 50 000) |`);
    console.log(`| longest task meanwhile | ${Math.round(mediana(przebiegi.map((p) => p.zadanie)))} ms |  |`);
    console.log(`| progress bar changes | ${mediana(przebiegi.map((p) => p.postepy))} |  |`);
} finally {
    await przegladarka.close();
    rmSync(katalog, { recursive: true, force: true });
}
