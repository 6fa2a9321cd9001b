// "Odejść czy zostać?": the decision of the last press of START with results, as the
// calculation's decision model gives it (zorvan_decyzja, texts in the order of
// web/src/decyzja_strony.h). For each system the page lays out the short answer, the table of
// leaving after k further years, the horizons and the chart of the pension drawn in total. Every
// figure is a text of the model's; the chart only places the model's sums on its axes. Each of
// the named texts carries its name (data-nazwa) and zorvan-calc's text (data-tekst), whatever the
// page shows for it. After a warning or an error there is no decision: the section is emptied
// and hidden. When it is built is decyzja_na_zadanie.js's business.

const sekcja = document.getElementById("decyzja");
const zastrzezenie = document.getElementById("decyzja_zastrzezenie");
const systemy = document.getElementById("decyzja_systemy");
const wzor = document.getElementById("decyzja_wzor");

const SVG = "http://www.w3.org/2000/svg";
// The chart's drawing area in its own units: the axes' room on the left and below.
const WYKRES = { szerokosc: 640, wysokosc: 300, lewo: 44, prawo: 628, gora: 26, dol: 264 };

// The texts of the packet read in order.
export function czytnik(teksty) {
    let i = 0;
    const nastepny = () => teksty[i++];
    const nastepne = (ile) => teksty.slice(i, (i += ile));
    return { nastepny, nastepne, koniec: () => i >= teksty.length };
}

// A named text of the model: its name, zorvan-calc's text, what the page shows.
export function nazwany(czyt) {
    const [nazwa, tekst, pokazany] = czyt.nastepne(3);
    return { nazwa, tekst, pokazany };
}

function czytajSystem(czyt) {
    const [nazwa, tytul, odpowiedz] = czyt.nastepne(3);
    const od = nazwany(czyt);
    const najwyzsza = nazwany(czyt);
    const lata = [];
    for (let n = Number(czyt.nastepny()); n > 0; --n) {
        const [podpis, wiek, sluzba, netto, zyskRok, zyskOd, zwrot, nazwaZwrotu, tekstZwrotu] = czyt.nastepne(9);
        lata.push({ podpis, wiek, sluzba, netto, zyskRok, zyskOd, zwrot: { nazwa: nazwaZwrotu, tekst: tekstZwrotu, pokazany: zwrot } });
    }
    const horyzonty = [];
    for (let n = Number(czyt.nastepny()); n > 0; --n) {
        const podpis = czyt.nastepny();
        const najlepiej = nazwany(czyt);
        const [nazwaSumy, tekstSumy, lataNajlepsze] = czyt.nastepne(3);
        horyzonty.push({ podpis, najlepiej, suma: { nazwa: nazwaSumy, tekst: tekstSumy, pokazany: tekstSumy }, lataNajlepsze });
    }
    const [koniecOsi, najwieksza, najwiekszaTekst, liczbaLinii] = czyt.nastepne(4);
    const linie = [];
    for (let n = Number(liczbaLinii); n > 0; --n) {
        // Its k, the second text, is for readers of the packet; the line needs its start.
        const [opis, , od_, odSlownie, suma, sumaTekst] = czyt.nastepne(6);
        linie.push({ opis, od: Number(od_), odSlownie, suma: Number(suma), sumaTekst });
    }
    const wykres = { koniecOsi: Number(koniecOsi), najwieksza: Number(najwieksza), najwiekszaTekst, linie };
    return { nazwa, tytul, odpowiedz, od, najwyzsza, lata, horyzonty, wykres };
}

// An element showing a named text: its name and zorvan-calc's text in its data.
export function oznacz(element, { nazwa, tekst, pokazany }) {
    element.dataset.nazwa = nazwa;
    element.dataset.tekst = tekst;
    element.textContent = pokazany;
    return element;
}

function komorka(wiersz, tekst, naglowek = false) {
    const c = document.createElement(naglowek ? "th" : "td");
    if (naglowek)
        c.scope = "row";
    c.textContent = tekst;
    wiersz.append(c);
    return c;
}

function element(nazwa, atrybuty = {}, tekst = "") {
    const e = document.createElementNS(SVG, nazwa);
    for (const [a, w] of Object.entries(atrybuty))
        e.setAttribute(a, String(w));
    if (tekst !== "")
        e.textContent = tekst;
    return e;
}

// The chart: each line the pension drawn in total from its age of leaving, rising straight to the
// sum the model counts at the end of the age axis. False when there is nothing to draw.
function narysujWykres(svg, legenda, { koniecOsi, najwieksza, najwiekszaTekst, linie }, wiekDzis, koniecPodpis) {
    if (linie.length === 0 || najwieksza <= 0 || wiekDzis >= koniecOsi)
        return false;
    const { lewo, prawo, gora, dol } = WYKRES;
    const x = (miesiace) => lewo + ((prawo - lewo) * (Math.min(miesiace, koniecOsi) - wiekDzis)) / (koniecOsi - wiekDzis);
    // A negative pension (from absurd inputs) ends its line on the axis, not below the chart.
    const y = (grosze) => dol - ((dol - gora) * Math.max(grosze, 0)) / najwieksza;
    const rysunek = [];
    // The ages on the axis every five years, and a grid line at each.
    for (let lat = Math.ceil(wiekDzis / 60) * 5; lat * 12 <= koniecOsi; lat += 5) {
        const px = x(lat * 12).toFixed(1);
        rysunek.push(element("line", { x1: px, x2: px, y1: gora, y2: dol, class: "siatka" }));
        rysunek.push(element("text", { x: px, y: dol + 18, "text-anchor": "middle" }, String(lat)));
    }
    rysunek.push(element("line", { x1: lewo, x2: prawo, y1: gora, y2: gora, class: "siatka" }));
    rysunek.push(element("text", { x: lewo, y: gora - 8 }, `${najwiekszaTekst} zł`));
    rysunek.push(element("text", { x: lewo - 6, y: dol + 4, "text-anchor": "end" }, "0"));
    // The lines end high on the right: the axis is named below them, above its own end.
    rysunek.push(element("text", { x: prawo, y: dol - 8, "text-anchor": "end" }, "wiek (lata)"));
    rysunek.push(element("path", { d: `M${lewo} ${gora - 4}V${dol}H${prawo + 4}`, class: "os" }));
    legenda.replaceChildren();
    linie.forEach(({ opis, od, odSlownie, suma, sumaTekst }, n) => {
        const klasa = `linia linia_${n}`;
        if (od < koniecOsi)
            rysunek.push(element("line", { x1: x(od).toFixed(1), y1: dol, x2: x(koniecOsi).toFixed(1), y2: y(suma).toFixed(1), class: klasa }));
        const pozycja = document.createElement("li");
        const probka = element("svg", { viewBox: "0 0 24 8", width: 24, height: 8, "aria-hidden": "true", focusable: "false" });
        probka.append(element("line", { x1: 0, y1: 4, x2: 24, y2: 4, class: klasa }));
        pozycja.append(probka, ` ${opis}: od ${odSlownie}, ${koniecPodpis} łącznie ${sumaTekst} zł`);
        legenda.append(pozycja);
    });
    svg.replaceChildren(...rysunek);
    return true;
}

function zbudujSystem(s, wiekDzis) {
    const blok = wzor.content.firstElementChild.cloneNode(true);
    const id = (czesc) => `decyzja_${s.nazwa}_${czesc}`;
    const tytul = blok.querySelector(".decyzja_tytul");
    tytul.id = id("tytul");
    tytul.textContent = s.tytul;
    blok.querySelector(".decyzja_odpowiedz").textContent = s.odpowiedz;
    oznacz(blok.querySelector(".decyzja_od"), s.od);
    oznacz(blok.querySelector(".decyzja_najwyzsza"), s.najwyzsza);

    // A row best counted to some horizons says to which.
    const najlepszeDo = new Map();
    for (const { podpis, lataNajlepsze } of s.horyzonty) {
        if (lataNajlepsze !== "")
            najlepszeDo.set(lataNajlepsze, [...(najlepszeDo.get(lataNajlepsze) ?? []), podpis]);
    }
    const tabela = blok.querySelector(".decyzja_lata");
    const podpisTabeli = tabela.querySelector("caption");
    podpisTabeli.id = id("lata");
    const przewijana = blok.querySelector(".decyzja_przewijana");
    przewijana.setAttribute("aria-labelledby", `${tytul.id} ${podpisTabeli.id}`);
    const cialo = tabela.tBodies[0];
    s.lata.forEach((rok, k) => {
        const tr = cialo.insertRow();
        komorka(tr, rok.podpis, true);
        for (const tekst of [rok.wiek, rok.sluzba, rok.netto, rok.zyskRok, rok.zyskOd])
            komorka(tr, tekst);
        const zwrot = komorka(tr, rok.zwrot.pokazany);
        if (rok.zwrot.nazwa !== "")
            oznacz(zwrot, rok.zwrot);
        const najlepsze = najlepszeDo.get(String(k));
        komorka(tr, najlepsze?.join(", ") ?? "");
        if (najlepsze !== undefined)
            tr.classList.add("najlepszy");
    });

    const horyzonty = blok.querySelector(".decyzja_horyzonty").tBodies[0];
    for (const { podpis, najlepiej, suma } of s.horyzonty) {
        const tr = horyzonty.insertRow();
        komorka(tr, podpis, true);
        oznacz(komorka(tr, ""), najlepiej);
        oznacz(komorka(tr, ""), suma);
    }

    const rycina = blok.querySelector(".decyzja_wykres");
    const svg = rycina.querySelector("svg");
    svg.setAttribute("viewBox", `0 0 ${WYKRES.szerokosc} ${WYKRES.wysokosc}`);
    const opisWykresu = rycina.querySelector("figcaption");
    opisWykresu.id = id("wykres");
    svg.setAttribute("aria-labelledby", `${tytul.id} ${opisWykresu.id}`);
    const koniecPodpis = s.horyzonty.at(-1)?.podpis ?? "";
    if (!narysujWykres(svg, rycina.querySelector("ul"), s.wykres, wiekDzis, koniecPodpis))
        rycina.remove();
    return blok;
}

export function ukryjDecyzje() {
    if (sekcja.hidden)
        return;
    sekcja.hidden = true;
    zastrzezenie.textContent = "";
    systemy.replaceChildren();
}

// Shows the section, open or closed as the user left it, for a decision still to be written in.
export function odslonDecyzje() {
    sekcja.hidden = false;
}

// The decision of `teksty` (a decision's packet, of any number of series): the sentence of what
// it leaves out and a block for each series. The law's section lays out its series with it too.
export function blokiDecyzji(teksty) {
    const czyt = czytnik(teksty);
    const [tekstZastrzezenia, , wiekDzis] = czyt.nastepne(3);
    const bloki = [];
    while (!czyt.koniec())
        bloki.push(zbudujSystem(czytajSystem(czyt), Number(wiekDzis)));
    return { zastrzezenie: tekstZastrzezenia, bloki };
}

// Writes the decision of `teksty` into the section, or hides it when there is none.
export function wpiszDecyzje(teksty) {
    if (teksty.length === 0) {
        ukryjDecyzje();
        return;
    }
    const { zastrzezenie: tekst, bloki } = blokiDecyzji(teksty);
    zastrzezenie.textContent = tekst;
    systemy.replaceChildren(...bloki);
}
