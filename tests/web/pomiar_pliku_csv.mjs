// Measures "Oblicz plik CSV" in headless Chromium on two generated units of 100 000 rows each,
// chosen in the page, from the file input's change to the download link shown; three runs in
// fresh tabs, the median:
//   mix         the comparison tests' officers (results, warnings, unreadable texts, extremes),
//               every field quoted, CRLF
//   awkward     the same kind of officers with a byte order mark, CRLF and LF, and after every
//               thousand rows a quoted line break, a row too short and empty lines, text after a
//               closing quote and bytes that are not UTF-8 (plik_jednostki.mjs)
// Beside it: the longest task the page ran meanwhile (how long a key press could wait) and how
// many times the progress bar changed. With ZORVAN_CALC set, each run's downloaded file is
// compared byte for byte with zorvan-calc --csv's on the same file (--decimal=,).
//
//   [ZORVAN_CALC=build/cli/zorvan-calc] node tests/web/pomiar_pliku_csv.mjs build-web/zorvan.html [ROWS]
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir, loadavg } from "node:os";
import { join, resolve } from "node:path";
import { generujOficerow } from "./generator_oficerow.mjs";
import { plikJednostki } from "./plik_jednostki.mjs";
import { NAZWY_WEJSC, otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";
import { zorvanCalcCsv } from "./zorvan_calc.mjs";
import { PRZECINEK_BEZ_GRUP } from "./formaty_liczb.mjs";

const [strona, wierszeArg] = process.argv.slice(2);
if (strona === undefined) {
    console.error("usage: [ZORVAN_CALC=zorvan-calc] node pomiar_pliku_csv.mjs ZORVAN_HTML [ROWS]");
    process.exit(2);
}
process.env.ZORVAN_STRONA = resolve(strona);
const WIERSZE = Number(wierszeArg ?? 100000);
const porownaj = process.env.ZORVAN_CALC !== undefined;

const katalog = mkdtempSync(join(tmpdir(), "zorvan-pomiar-csv-"));
const oficerowie = generujOficerow(100, WIERSZE, PRZECINEK_BEZ_GRUP);
const pole = (t) => `"${t.replaceAll('"', '""')}"`;
const PLIKI = [
    ["mix", [NAZWY_WEJSC.join(";"), ...oficerowie.map((o) => NAZWY_WEJSC.map((n) => pole(o[n])).join(";"))].join("\r\n")],
    ["awkward", plikJednostki(WIERSZE, ",", ";", 1000)],
].map(([nazwa, tresc]) => {
    const plik = join(katalog, `${nazwa}.csv`);
    writeFileSync(plik, tresc);
    return { nazwa, plik };
});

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

// The page's result, downloaded by its link into `pobrane`.
async function pobierz(karta, pobrane) {
    const nazwa = await karta.$eval("#plik_csv_pobierz", (l) => l.download);
    await karta.click("#plik_csv_pobierz");
    const sciezka = join(pobrane, nazwa);
    for (let i = 0; i < 2400 && (!existsSync(sciezka) || readdirSync(pobrane).some((n) => n.endsWith(".crdownload"))); ++i)
        await new Promise((r) => setTimeout(r, 25));
    const bajty = readFileSync(sciezka);
    rmSync(sciezka);
    return bajty;
}

const mediana = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
const przegladarka = await uruchomPrzegladarke();
let rozne = 0;
try {
    console.log(`chromium: ${await przegladarka.version()}; load average ${loadavg().map((l) => l.toFixed(1)).join(" ")}`);
    for (const { nazwa, plik } of PLIKI) {
        const oczekiwane = porownaj ? zorvanCalcCsv(plik, ",", false).wyjscie : null;
        const przebiegi = [];
        let rozneTu = 0;
        for (let i = 0; i < 3; ++i) {
            const karta = await otworzStrone(przegladarka, { przedZaladowaniem: (k) => k.evaluateOnNewDocument(sledz) });
            const pobrane = mkdtempSync(join(katalog, "pobrane-"));
            await (await karta.createCDPSession()).send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: pobrane });
            await (await karta.$("#plik_csv_wybor")).uploadFile(plik);
            await karta.waitForFunction(() => window.pomiar.koniec !== undefined, { timeout: 600000, polling: 100 });
            przebiegi.push(await karta.evaluate(() => ({ ms: window.pomiar.koniec - window.pomiar.start, zadanie: window.pomiar.najdluzszeZadanie, postepy: window.pomiar.postepy })));
            if (porownaj && !(await pobierz(karta, pobrane)).equals(oczekiwane)) {
                ++rozneTu;
                console.log(`${nazwa}, run ${i + 1}: the page's file differs from zorvan-calc --csv's`);
            }
            await karta.close();
        }
        rozne += rozneTu;
        const ms = mediana(przebiegi.map((p) => p.ms));
        console.log(`| ${nazwa}: ${WIERSZE} rows, change → download link | ${(ms / 1000).toFixed(2)} s (runs: ${przebiegi.map((p) => (p.ms / 1000).toFixed(2)).join(", ")}) | ${Math.round(WIERSZE / (ms / 1000))} rows/s (target ≥ 50 000) |`);
        console.log(`| ${nazwa}: longest task meanwhile | ${Math.round(mediana(przebiegi.map((p) => p.zadanie)))} ms |  |`);
        console.log(`| ${nazwa}: progress bar changes | ${mediana(przebiegi.map((p) => p.postepy))} |  |`);
        console.log(`| ${nazwa}: equal to zorvan-calc --csv, byte for byte | ${porownaj ? (rozne === 0 ? "yes, all three runs" : "NO") : "not compared (ZORVAN_CALC not set)"} |  |`);
    }
    console.log(`load average at the end ${loadavg().map((l) => l.toFixed(1)).join(" ")}`);
} finally {
    await przegladarka.close();
    rmSync(katalog, { recursive: true, force: true });
}
process.exitCode = rozne === 0 ? 0 : 1;
