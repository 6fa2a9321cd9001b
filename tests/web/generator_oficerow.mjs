// Generated officers for comparing the page with zorvan-calc: the sixteen input texts of each,
// written with a given set of separators. Four kinds, mixed in a fixed order:
//   realistic    pay, service, special service, school and age as an officer would type them
//   warnings     one field at, just past or far past its limit, or an age too low for the service
//   unreadable   a text that is not a number under these separators, in a random field
//   extreme      huge, tiny, negative and very long numbers that pass the checks and can
//                overflow the formula or the tax's rounding
// The same seed gives the same officers. Texts never hold a line break: an input box cannot.
import { NAZWY_WEJSC } from "./przegladarka.mjs";

// A small seeded generator (mulberry32): the same officers on every run and machine.
function losowy(ziarno) {
    let stan = ziarno >>> 0;
    const nastepna = () => {
        stan = (stan + 0x6d2b79f5) >>> 0;
        let t = stan;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        ulamek: nastepna,
        calkowita: (od, do_) => od + Math.floor(nastepna() * (do_ - od + 1)),
        wybierz: (lista) => lista[Math.floor(nastepna() * lista.length)],
        czy: (p) => nastepna() < p,
    };
}

// A decimal text with the given separator: "4321,07" for 4321.07 and ",".
function liczba(wartosc, miejsca, dziesietny) {
    return wartosc.toFixed(miejsca).replace(".", dziesietny);
}

function zera() {
    return Object.fromEntries(NAZWY_WEJSC.map((n) => [n, "0"]));
}

function realistyczny(los, sep) {
    const o = zera();
    const lata = los.calkowita(0, 40);
    o.dochod_brutto = liczba(1000 + los.ulamek() * 19000, los.wybierz([0, 2, 2, 1]), sep.dziesietny);
    o.podwyzka_brutto = los.czy(0.5) ? "0" : String(los.calkowita(0, 2000));
    o.procenty_zdrowie = los.czy(0.7) ? "0" : String(los.calkowita(1, 30));
    o.lata_policja = String(lata);
    o.miesiace_policja = String(los.calkowita(0, 11));
    for (const [l, m] of [["lata_at", "miesiace_at"], ["lata_lotnik", "miesiace_lotnik"], ["lata_szkodliwe", "miesiace_szkodliwe"]]) {
        if (los.czy(0.25)) {
            o[l] = String(los.calkowita(0, Math.min(lata, 15)));
            o[m] = String(los.calkowita(0, 11));
        }
    }
    if (los.czy(0.3)) {
        o.lata_cywil = String(los.calkowita(0, 12));
        o.miesiace_cywil = String(los.calkowita(0, 11));
    }
    if (los.czy(0.4)) {
        o.lata_szkola = String(los.calkowita(0, 6));
        o.miesiace_szkola = String(los.calkowita(0, 11));
    }
    o.lata_wiek = String(lata + los.calkowita(18, 30));
    // Now and then a blank around a number, or a fraction of a year, as people type them.
    if (los.czy(0.1))
        o.dochod_brutto = ` ${o.dochod_brutto} `;
    if (los.czy(0.1))
        o.lata_policja = liczba(lata + 0.5, 1, sep.dziesietny);
    return o;
}

// Each entry: the field and texts around its limit. The age rows test the service check.
function ostrzezenie(los, sep) {
    const o = realistyczny(los, sep);
    const d = sep.dziesietny;
    const przypadki = [
        ["dochod_brutto", ["999", `999${d}9999`, `999${d}99999`, "1000", "20000", `20000${d}001`, `20000${d}0001`, "0", "-5000", "500000"]],
        ["podwyzka_brutto", ["10000", `10000${d}001`, "10001", "-3000"]],
        ["procenty_zdrowie", ["100", `100${d}5`, "101", "-20"]],
        ["lata_policja", ["60", `60${d}000001`, `60${d}5`, "61", "70", "-20"]],
        ["miesiace_policja", ["11", `11${d}5`, `11${d}000001`, "12", "15"]],
        ["lata_at", ["60", "61"]],
        ["miesiace_at", ["11", "12"]],
        ["lata_lotnik", ["60", `60${d}5`]],
        ["miesiace_lotnik", ["11", `11${d}5`]],
        ["lata_szkodliwe", ["60", "61"]],
        ["miesiace_szkodliwe", ["11", "12"]],
        ["lata_cywil", ["60", "61"]],
        ["miesiace_cywil", ["11", "12"]],
        ["lata_szkola", ["60", "61", "70"]],
        ["miesiace_szkola", ["11", "12"]],
        ["lata_wiek", ["98", `98${d}5`, "99", "0", `32${d}5`]],
        ["lata_policja", ["14", `14${d}9`, "8", "3", "0", "25", "24"]],
    ];
    const [pole, teksty] = los.wybierz(przypadki);
    o[pole] = los.wybierz(teksty);
    if (pole === "lata_wiek" && los.czy(0.5)) {
        // The age exactly 18 years above the service passes; a little less fails.
        o.lata_policja = "15";
        o.lata_wiek = los.wybierz(["33", `32${d}5`, `33${d}0`]);
    }
    return o;
}

function nieczytelny(los, sep) {
    const o = realistyczny(los, sep);
    const obcy = sep.dziesietny === "," ? "." : ",";
    const grupa = sep.tysiecy === "" ? " " : sep.tysiecy;
    const teksty = [
        "abc", "", " ", "  ", `1${obcy}5`, `1${grupa}234`, "12zł", "- 5", "\t5", "5\t", "--5", "+-5",
        "E5", "1E5000", `1${sep.dziesietny}2${sep.dziesietny}3`, "0x10", "1e", "1E-", sep.dziesietny,
        `${sep.dziesietny}5`, `5${sep.dziesietny}`, "+5", "-0", "\u00a05", "５", "1_000", "'", "\"7\"",
        "1;2", "Ż", "1 E3", "1E+", "1e-2", "7\u{1f600}", "\u{1f600}",
    ];
    const pole = los.wybierz(NAZWY_WEJSC);
    o[pole] = los.wybierz(teksty);
    // Sometimes two unreadable fields: only the first in the order of the checks is reported.
    if (los.czy(0.2))
        o[los.wybierz(NAZWY_WEJSC)] = los.wybierz(["xyz", "", `2${obcy}5`]);
    return o;
}

function skrajny(los, sep) {
    const o = realistyczny(los, sep);
    const d = sep.dziesietny;
    const teksty = [
        "1E39", "-1E39", "3E38", "-3E38", "1E38", "-1E38", "1E30", "-1E30", "-1E20", "-1E19",
        "-9E18", "1E-45", "1E-50", "-1E-40", `3${d}4028235E38`, `3${d}4028236E38`,
        "123456789012345678901234567890", `0${d}000000000000000000000000000001`,
        "99999999999999999999", `1${d}00000000000000000000000001`, "1E499", "1E500", "-0",
        `-0${d}0`, "0E400",
    ];
    // Fields without a lower limit take any of them; the pay only numbers within its range.
    const pole = los.wybierz(NAZWY_WEJSC.filter((n) => n !== "dochod_brutto"));
    o[pole] = los.wybierz(teksty);
    if (los.czy(0.3))
        o.dochod_brutto = los.wybierz(["1E39", "20000", `1000${d}0000000000000000000001`]);
    return o;
}

// `ile` officers written with `sep` ({dziesietny, tysiecy}).
export function generujOficerow(ziarno, ile, sep) {
    const los = losowy(ziarno);
    const rodzaje = [realistyczny, realistyczny, ostrzezenie, nieczytelny, skrajny];
    return Array.from({ length: ile }, (_, i) => rodzaje[i % rodzaje.length](los, sep));
}
