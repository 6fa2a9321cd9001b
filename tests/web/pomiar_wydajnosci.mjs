// Measures the page side by side in one headless Chromium, and prints one table:
//   START → all 47 texts    median time of a press that changes every box, in the page, to the
//                            texts in the boxes and to the boxes laid out again
//   floor                    the same 47 texts put into the bare page's 47 boxes and laid out:
//                            what showing them costs at least, on the same machine at that moment
//   opening the report       median time from a click on "Jak to policzono?" after a press to
//                            the press's report in the section, and to the section laid out
//   opening the decision     the same for "Odejść czy zostać?", with the slowest batch's mean;
//                            and a press of START while that section is open, which builds it
//   the file                 its size in bytes
//   load → usable input      from navigation to the first input shown and the page free to take
//                            a key, for the page and for a bare page with the same 63 fields
//                            and no script, loads interleaved
//
//   node tests/web/pomiar_wydajnosci.mjs build-web/zorvan.html [LOADS]
import { mkdtempSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { NAZWY_WEJSC, NAZWY_WYNIKOW, otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";

const [strona, ladowaniaArg] = process.argv.slice(2);
if (strona === undefined) {
    console.error("usage: node pomiar_wydajnosci.mjs ZORVAN_HTML [LOADS]");
    process.exit(2);
}
process.env.ZORVAN_STRONA = resolve(strona);
const LADOWANIA = Number(ladowaniaArg ?? 21);

const mediana = (liczby) => {
    const s = [...liczby].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Two officers whose 47 texts all differ from each other's: each press rewrites every box.
const OFICEROWIE = [
    { dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "26", miesiace_policja: "4", lata_at: "3", lata_wiek: "50" },
    { dochod_brutto: "7400", podwyzka_brutto: "150", lata_policja: "21", miesiace_policja: "9", lata_szkola: "5", lata_wiek: "52" },
].map((o) => ({ ...Object.fromEntries(NAZWY_WEJSC.map((n) => [n, "0"])), ...o }));

// In the page: one batch of `naPartie` presses, alternating the officers. The time of one press
// from the click to its 47 texts in the boxes, and to the boxes laid out again; or with
// `otwieraj`, the id of a section ("raport", "decyzja"), of its opening after each press (the
// click on its heading builds it), which is closed again; or with `otwarta`, the id of a section
// left open through the batch, of each press, which then builds that section at once.
function partiaStartow(oficerowie, naPartie, otwieraj, otwarta) {
    const start = document.getElementById("start");
    const naglowek = otwieraj && document.querySelector(`#${otwieraj} summary`);
    const mierzony = otwieraj ? naglowek : start;
    const stale = otwarta && document.querySelector(`#${otwarta} details`);
    if (stale) {
        start.click();
        stale.open = true;
    }
    let czas = 0;
    let czasUkladu = 0;
    for (let i = 0; i < naPartie; ++i) {
        for (const [id, tekst] of Object.entries(oficerowie[i % 2]))
            document.getElementById(id).value = tekst;
        if (otwieraj)
            start.click();
        document.body.offsetHeight; // the typed texts laid out before the clock starts
        const t0 = performance.now();
        mierzony.click();
        const t1 = performance.now();
        document.body.offsetHeight;
        const t2 = performance.now();
        if (otwieraj)
            naglowek.click();
        czas += t1 - t0;
        czasUkladu += t2 - t0;
    }
    if (stale)
        stale.open = false;
    return { teksty: czas / naPartie, zUkladem: czasUkladu / naPartie };
}

// The 47 texts each officer gets on the page.
function wynikiOficerow(oficerowie, wyniki) {
    return oficerowie.map((o) => {
        for (const [id, tekst] of Object.entries(o))
            document.getElementById(id).value = tekst;
        document.getElementById("start").click();
        return wyniki.map((id) => document.getElementById(id).textContent);
    });
}

// In the bare page: one batch of the officers' texts put into its 47 boxes in turn, laid out.
function partiaPodlogi(teksty, naPartie, wyniki) {
    const pola = wyniki.map((id) => document.getElementById(id));
    const t0 = performance.now();
    for (let i = 0; i < naPartie; ++i) {
        pola.forEach((pole, k) => (pole.textContent = teksty[i % 2][k]));
        document.body.offsetHeight;
    }
    return (performance.now() - t0) / naPartie;
}

// Runs in every loaded document before its own script: the moment the first input has been
// shown and a task queued after that frame runs, i.e. the page would take a key.
function sondaUzywalnosci() {
    const sprawdz = () => {
        const pole = document.getElementById("dochod_brutto");
        if (pole !== null && pole.getClientRects().length > 0)
            requestAnimationFrame(() => setTimeout(() => (window.zorvanUzywalne = performance.now()), 0));
        else
            requestAnimationFrame(sprawdz);
    };
    requestAnimationFrame(sprawdz);
}

function golaStrona() {
    const katalog = mkdtempSync(join(tmpdir(), "zorvan-gola-"));
    const pola = [
        ...NAZWY_WEJSC.map((n) => `<label>${n} <input id="${n}" value="0"></label>`),
        ...NAZWY_WYNIKOW.map((n) => `<output id="${n}"></output>`),
    ];
    process.once("exit", () => rmSync(katalog, { recursive: true, force: true }));
    const sciezka = join(katalog, "gola.html");
    writeFileSync(sciezka, `<!DOCTYPE html>\n<html lang="pl">\n<head><meta charset="utf-8"><title>Zorvan</title></head>\n<body>\n${pola.join("\n")}\n</body>\n</html>\n`);
    return sciezka;
}

async function czasUzywalnosci(przegladarka, sciezka) {
    const karta = await przegladarka.newPage();
    await karta.setViewport({ width: 1280, height: 800 });
    await karta.evaluateOnNewDocument(sondaUzywalnosci);
    await karta.goto(pathToFileURL(sciezka).href, { waitUntil: "load" });
    await karta.waitForFunction(() => window.zorvanUzywalne !== undefined, { polling: 10 });
    const czas = await karta.evaluate(() => window.zorvanUzywalne);
    await karta.close();
    return czas;
}

const przegladarka = await uruchomPrzegladarke();
try {
    // The page's presses and the floor in turns, batch by batch, so that both see the same
    // machine.
    const karta = await otworzStrone(przegladarka);
    const gola = golaStrona();
    const kartaGola = await przegladarka.newPage();
    await kartaGola.setViewport({ width: 1280, height: 800 });
    await kartaGola.goto(pathToFileURL(gola).href);
    const teksty = await karta.evaluate(wynikiOficerow, OFICEROWIE, NAZWY_WYNIKOW);
    const zmienione = NAZWY_WYNIKOW.filter((_, k) => teksty[0][k] !== teksty[1][k]).length;
    const start = { teksty: [], zUkladem: [] };
    const podloga = [];
    for (let p = 0; p < 41; ++p) {
        const partia = await karta.evaluate(partiaStartow, OFICEROWIE, 25, false);
        start.teksty.push(partia.teksty);
        start.zUkladem.push(partia.zUkladem);
        podloga.push(await kartaGola.evaluate(partiaPodlogi, teksty, 25, NAZWY_WYNIKOW));
    }
    const otwarcia = Object.fromEntries(["raport", "decyzja", "start_decyzja"].map((s) => [s, { teksty: [], zUkladem: [] }]));
    for (let p = 0; p < 21; ++p) {
        for (const [sekcja, czasy] of Object.entries(otwarcia)) {
            const partia =
                sekcja === "start_decyzja"
                    ? await karta.evaluate(partiaStartow, OFICEROWIE, 25, null, "decyzja")
                    : await karta.evaluate(partiaStartow, OFICEROWIE, 25, sekcja, null);
            czasy.teksty.push(partia.teksty);
            czasy.zUkladem.push(partia.zUkladem);
        }
    }
    await karta.close();
    await kartaGola.close();

    const czasy = { strona: [], gola: [] };
    await czasUzywalnosci(przegladarka, process.env.ZORVAN_STRONA); // the first load warms the disk cache
    for (let i = 0; i < LADOWANIA; ++i) {
        czasy.strona.push(await czasUzywalnosci(przegladarka, process.env.ZORVAN_STRONA));
        czasy.gola.push(await czasUzywalnosci(przegladarka, gola));
    }

    const rozmiar = statSync(process.env.ZORVAN_STRONA).size;
    const ms = (x) => `${x.toFixed(3)} ms`;
    const [st, sg] = [mediana(czasy.strona), mediana(czasy.gola)];
    console.log(`chromium: ${await przegladarka.version()}`);
    console.log("| measurement | median | ratio / target |");
    console.log("|---|---|---|");
    console.log(`| START → 47 texts in the boxes (${zmienione} of 47 change) | ${ms(mediana(start.teksty))} | target ≤ 2 ms |`);
    const [zUkladem, podl] = [mediana(start.zUkladem), mediana(podloga)];
    console.log(`| START → 47 texts, boxes laid out again | ${ms(zUkladem)} | target ≤ 2 ms; / floor = ${(zUkladem / podl).toFixed(2)} |`);
    console.log(`| floor: the same 47 texts into the bare page's boxes, laid out | ${ms(podl)} |  |`);
    console.log(`| opening "Jak to policzono?" after a press → the report in the section | ${ms(mediana(otwarcia.raport.teksty))} |  |`);
    console.log(`| opening "Jak to policzono?" → the section laid out | ${ms(mediana(otwarcia.raport.zUkladem))} |  |`);
    const najdluzej = Math.max(...otwarcia.decyzja.zUkladem);
    console.log(`| opening "Odejść czy zostać?" after a press → the decision in the section | ${ms(mediana(otwarcia.decyzja.teksty))} |  |`);
    console.log(`| opening "Odejść czy zostać?" → the section laid out | ${ms(mediana(otwarcia.decyzja.zUkladem))} (slowest batch ${ms(najdluzej)}) | target ≤ 50 ms |`);
    const { teksty: zOtwarta, zUkladem: zOtwartaUklad } = otwarcia.start_decyzja;
    console.log(`| START with "Odejść czy zostać?" open → the 47 texts and the decision | ${ms(mediana(zOtwarta))} |  |`);
    console.log(`| START with "Odejść czy zostać?" open → all laid out | ${ms(mediana(zOtwartaUklad))} (slowest batch ${ms(Math.max(...zOtwartaUklad))}) | target ≤ 50 ms |`);
    console.log(`| the file zorvan.html | ${rozmiar} bytes (${(rozmiar / 1024).toFixed(1)} KiB) | target ≤ 320 KB |`);
    console.log(`| load → usable input, the page | ${ms(st)} | / bare = ${(st / sg).toFixed(2)} (target ≤ 1.5) |`);
    console.log(`| load → usable input, bare page with the 63 fields | ${ms(sg)} |  |`);
} finally {
    await przegladarka.close();
}
