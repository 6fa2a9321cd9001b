// "Odejść czy zostać?": the decision of the last press of START with results, as the
// calculation's decision model gives it (zorvan_decyzja, texts in the order of
// web/src/decyzja_strony.h). For each system the page lays out the short answer, the table of
// leaving after k further years, the horizons and the chart of how much more each leaving draws. Every
// figure and word is the model's, the chart's corners and marks too: the page only places them. Each of
// the named texts carries its name (data-nazwa) and zorvan-calc's text (data-tekst), whatever the
// page shows for it. After a warning or an error there is no decision: the section is emptied
// and hidden. When it is built is decyzja_na_zadanie.js's business.

const sekcja = document.getElementById("decyzja");
const zastrzezenie = document.getElementById("decyzja_zastrzezenie");
const systemy = document.getElementById("decyzja_systemy");
const wzor = document.getElementById("decyzja_wzor");

const SVG = "http://www.w3.org/2000/svg";
// The chart's drawing area in its own units: the axes' room on the left and below.
const WYKRES = { szerokosc: 640, wysokosc: 316, lewo: 104, prawo: 628, gora: 30, dol: 262 };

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

// A list of texts after its length.
const lista = (czyt) => czyt.nastepne(Number(czyt.nastepny()));

function czytajWykres(czyt) {
    const [od, do_, odGrosze, doGrosze] = czyt.nastepne(4).map(Number);
    const opisOsiKwot = czyt.nastepny();
    const kwoty = [];
    for (let n = Number(czyt.nastepny()); n > 0; --n) {
        const [grosze, tekst] = czyt.nastepne(2);
        kwoty.push({ grosze: Number(grosze), tekst });
    }
    const wieki = [];
    for (let n = Number(czyt.nastepny()); n > 0; --n) {
        const [lata, horyzont] = czyt.nastepne(2);
        wieki.push({ lata: Number(lata), horyzont: horyzont === "1" });
    }
    const linie = [];
    for (let n = Number(czyt.nastepny()); n > 0; --n) {
        const [legenda, styl, zwrot] = czyt.nastepne(3);
        const punkty = [];
        for (let p = Number(czyt.nastepny()); p > 0; --p) {
            const [wiek, roznica] = czyt.nastepne(2).map(Number);
            punkty.push({ wiek, roznica });
        }
        linie.push({ legenda, styl, zwrot: zwrot === "" ? null : Number(zwrot), punkty });
    }
    return { od, do_, odGrosze, doGrosze, opisOsiKwot, kwoty, wieki, linie };
}

function czytajSystem(czyt) {
    const [nazwa, tytul, odpowiedz] = czyt.nastepne(3);
    const od = nazwany(czyt);
    const najwyzsza = nazwany(czyt);
    const lata = [];
    for (let n = Number(czyt.nastepny()); n > 0; --n) {
        const [podpis, wiek, sluzba, netto, zyskRok, zyskOd] = czyt.nastepne(6);
        const zwrot = nazwany(czyt);
        const [najlepszyDo, najlepszy] = czyt.nastepne(2);
        lata.push({ podpis, wiek, sluzba, netto, zyskRok, zyskOd, zwrot, najlepszyDo, najlepszy: najlepszy === "1" });
    }
    const horyzonty = [];
    for (let n = Number(czyt.nastepny()); n > 0; --n) {
        const podpis = czyt.nastepny();
        horyzonty.push({ podpis, najlepiej: nazwany(czyt), suma: nazwany(czyt) });
    }
    return { nazwa, tytul, odpowiedz, od, najwyzsza, lata, horyzonty, wykres: czytajWykres(czyt) };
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

// The chart as the model lays it out: each line how much more the pension drawn in total is
// than by the earliest leaving, through the model's corners, a ring where it crosses zero (its
// break-even). False when there is nothing to draw.
function narysujWykres(svg, legenda, w, opisOsiWieku) {
    if (w.linie.length === 0 || w.do_ <= w.od || w.doGrosze <= w.odGrosze)
        return false;
    const { lewo, prawo, gora, dol } = WYKRES;
    const x = (miesiace) => (lewo + ((prawo - lewo) * (miesiace - w.od)) / (w.do_ - w.od)).toFixed(1);
    const y = (grosze) => (dol - ((dol - gora) * (grosze - w.odGrosze)) / (w.doGrosze - w.odGrosze)).toFixed(1);
    const rysunek = [];
    for (const { lata, horyzont } of w.wieki) {
        const px = x(lata * 12);
        rysunek.push(element("line", { x1: px, x2: px, y1: gora, y2: dol, class: horyzont ? "siatka horyzont" : "siatka" }));
        rysunek.push(element("text", { x: px, y: dol + 18, "text-anchor": "middle", class: "wiek" }, String(lata)));
    }
    for (const { grosze, tekst } of w.kwoty) {
        const py = y(grosze);
        rysunek.push(element("line", { x1: lewo, x2: prawo, y1: py, y2: py, class: grosze === 0 ? "zero" : "siatka" }));
        rysunek.push(element("text", { x: lewo - 6, y: Number(py) + 4, "text-anchor": "end" }, tekst));
    }
    rysunek.push(element("text", { x: lewo, y: gora - 10 }, w.opisOsiKwot));
    rysunek.push(element("text", { x: prawo, y: dol + 44, "text-anchor": "end" }, opisOsiWieku));
    rysunek.push(element("path", { d: `M${lewo} ${gora - 4}V${dol}H${prawo + 4}`, class: "os" }));
    legenda.replaceChildren();
    for (const { legenda: opis, styl, zwrot, punkty } of w.linie) {
        const klasa = `linia linia_${styl}`;
        rysunek.push(element("polyline", { points: punkty.map((p) => `${x(p.wiek)},${y(p.roznica)}`).join(" "), class: klasa }));
        if (zwrot !== null)
            rysunek.push(element("circle", { cx: x(zwrot), cy: y(0), r: 4, class: `zwrot linia_${styl}` }));
        const pozycja = document.createElement("li");
        const probka = element("svg", { viewBox: "0 0 24 8", width: 24, height: 8, "aria-hidden": "true", focusable: "false" });
        probka.append(element("line", { x1: 0, y1: 4, x2: 24, y2: 4, class: klasa }));
        pozycja.append(probka, ` ${opis}`);
        legenda.append(pozycja);
    }
    svg.replaceChildren(...rysunek);
    return true;
}

// A table's heading row from the model's words.
function naglowki(tabela, teksty) {
    const tr = tabela.tHead.rows[0];
    tr.replaceChildren(
        ...teksty.map((tekst) => {
            const th = document.createElement("th");
            th.scope = "col";
            th.textContent = tekst;
            return th;
        })
    );
}

function zbudujSystem(s, slowa) {
    const blok = wzor.content.firstElementChild.cloneNode(true);
    const id = (czesc) => `decyzja_${s.nazwa}_${czesc}`;
    const tytul = blok.querySelector(".decyzja_tytul");
    tytul.id = id("tytul");
    tytul.textContent = s.tytul;
    blok.querySelector(".decyzja_odpowiedz").textContent = s.odpowiedz;
    oznacz(blok.querySelector(".decyzja_od"), s.od);
    oznacz(blok.querySelector(".decyzja_najwyzsza"), s.najwyzsza);

    const tabela = blok.querySelector(".decyzja_lata");
    naglowki(tabela, slowa.naglowkiLat);
    const podpisTabeli = tabela.querySelector("caption");
    podpisTabeli.id = id("lata");
    const przewijana = blok.querySelector(".decyzja_przewijana");
    przewijana.setAttribute("aria-labelledby", `${tytul.id} ${podpisTabeli.id}`);
    const cialo = tabela.tBodies[0];
    for (const rok of s.lata) {
        const tr = cialo.insertRow();
        komorka(tr, rok.podpis, true);
        for (const tekst of [rok.wiek, rok.sluzba, rok.netto, rok.zyskRok, rok.zyskOd])
            komorka(tr, tekst);
        const zwrot = komorka(tr, rok.zwrot.pokazany);
        if (rok.zwrot.nazwa !== "")
            oznacz(zwrot, rok.zwrot);
        komorka(tr, rok.najlepszyDo);
        if (rok.najlepszy)
            tr.classList.add("najlepszy");
    }

    const horyzonty = blok.querySelector(".decyzja_horyzonty");
    naglowki(horyzonty, slowa.naglowkiHoryzontow);
    for (const { podpis, najlepiej, suma } of s.horyzonty) {
        const tr = horyzonty.tBodies[0].insertRow();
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
    opisWykresu.querySelector("span").textContent = `${s.wykres.opisOsiKwot} według wieku:`;
    if (!narysujWykres(svg, rycina.querySelector("ul"), s.wykres, slowa.opisOsiWieku))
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
    const [tekstZastrzezenia, opisOsiWieku] = czyt.nastepne(2);
    const slowa = { opisOsiWieku, naglowkiLat: lista(czyt), naglowkiHoryzontow: lista(czyt) };
    const bloki = [];
    while (!czyt.koniec())
        bloki.push(zbudujSystem(czytajSystem(czyt), slowa));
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
