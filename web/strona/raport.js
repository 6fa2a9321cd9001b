// "Jak to policzono?": the report of the last press of START with results, as the calculation's
// report model gives it (zorvan_raport, texts in the order of web/src/raport_strony.h). The page
// lays the texts out and adds none of its own figures. After a warning or an error there is no
// report: the section is emptied and hidden. When the report is built is raport_na_zadanie.js's
// business.

const raport = document.getElementById("raport");
// Each system's title and table, by the system's name in the report's texts.
const tabeleSystemow = new Map();
function tabelaSystemu(nazwa) {
    if (!tabeleSystemow.has(nazwa))
        tabeleSystemow.set(nazwa, {
            tytul: document.getElementById(`raport_${nazwa}_tytul`),
            tabela: document.getElementById(`raport_${nazwa}`),
        });
    return tabeleSystemow.get(nazwa);
}
const tekstyRaportu = ["raport_data", "raport_przepisy", "raport_zastrzezenie", "raport_tytul_prognozy"].map((id) =>
    document.getElementById(id)
);
const tabelaPrognozy = document.getElementById("raport_prognoza");

// The rows of `tabela`'s body filled with `wiersze`, each [header cell, data cells...]. Rows
// that are there already are kept and only their changed texts rewritten: a press mostly gives
// the same lines with other amounts, and new elements would all have to be laid out again.
function wypelnijTabele(tabela, wiersze) {
    const cialo = tabela.tBodies[0];
    while (cialo.rows.length > wiersze.length)
        cialo.lastElementChild.remove();
    while (cialo.rows.length < wiersze.length) {
        const tr = cialo.insertRow();
        const th = document.createElement("th");
        th.scope = "row";
        tr.append(th);
        for (let k = 1; k < wiersze[0].length; ++k)
            tr.insertCell();
    }
    wiersze.forEach((teksty, n) => {
        const komorki = cialo.rows[n].cells;
        teksty.forEach((tekst, k) => {
            if (komorki[k].textContent !== tekst)
                komorki[k].textContent = tekst;
        });
    });
}

export function ukryjRaport() {
    if (raport.hidden)
        return;
    raport.hidden = true;
    for (const element of tekstyRaportu)
        element.textContent = "";
    for (const { tytul, tabela } of tabeleSystemow.values()) {
        tytul.textContent = "";
        tabela.tBodies[0].replaceChildren();
    }
    tabelaPrognozy.tBodies[0].replaceChildren();
}

// Shows the section, open or closed as the user left it, for a report still to be written in.
export function odslonRaport() {
    raport.hidden = false;
}

// Writes the report of `teksty` into the section, or hides it when there are none.
export function wpiszRaport(teksty) {
    if (teksty.length === 0) {
        ukryjRaport();
        return;
    }
    let i = 0;
    for (const element of tekstyRaportu)
        element.textContent = teksty[i++];
    const systemy = Number(teksty[i++]);
    for (let s = 0; s < systemy; ++s) {
        const { tytul, tabela } = tabelaSystemu(teksty[i++]);
        tytul.textContent = teksty[i++];
        const nazwy = [];
        const wiersze = [];
        for (let n = Number(teksty[i++]); n > 0; --n) {
            const [nazwaWiersza, ...komorki] = teksty.slice(i, (i += 4));
            nazwy.push(nazwaWiersza);
            wiersze.push(komorki);
        }
        wypelnijTabele(tabela, wiersze);
        // The line's fixed name from the model, for whoever reads the page as data.
        nazwy.forEach((n, k) => {
            const tr = tabela.tBodies[0].rows[k];
            if (n === "")
                delete tr.dataset.nazwa;
            else if (tr.dataset.nazwa !== n)
                tr.dataset.nazwa = n;
        });
    }
    const prognoza = [];
    while (i < teksty.length)
        prognoza.push(teksty.slice(i, (i += 1 + systemy)));
    wypelnijTabele(tabelaPrognozy, prognoza);
}
