// "Kopiuj link": the page's address with the inputs in its fragment, and the reverse, the inputs
// from the fragment of the address the page was opened with.
//
// A browser never sends a fragment to a server: the numbers stay with whoever holds the link.
// The fragment is NAME=TEXT pairs joined by "&" (#dochod_brutto=4000&lata_policja=15…), each
// name and text percent-encoded UTF-8 (encodeURIComponent, so "+" stays a plus). Opening it:
//   - an unknown name is ignored (a link from a later page may carry more);
//   - a malformed fragment (bad percent-encoding, longer than NAJDLUZSZY_FRAGMENT, a name given
//     twice, a pair without "=", a choice the list does not offer) fills nothing, and the note
//     under START says why;
//   - a fragment with no "=" at all is a plain anchor, not a link of inputs: left alone;
//   - a named box gets its text, every other box its starting value, and START is pressed.
// Texts go into the boxes' values and the note's textContent only: never into markup.

// The longest fragment that is taken: far more than sixteen numbers need, far less than what
// would make a page hang.
export const NAJDLUZSZY_FRAGMENT = 4096;

// The controls a link carries besides the calculation's sixteen inputs (the date of joining of
// "Według ustawy", the tax rules), by their element ids,
// which are also their names in the link (a <select> works as an <input> does): one more name
// is one more entry here.
const INNE_PARAMETRY = ["data_przyjecia", "podatek"];

// The link's parameters: [{ nazwa, element }], the calculation's inputs in its order, then the
// page's own.
export function parametryLinku(wejscia) {
    const inne = INNE_PARAMETRY.map((id) => document.getElementById(id));
    return [...wejscia, ...inne].map((element) => ({ nazwa: element.id, element }));
}

// The fragment (without "#") of the controls' present texts.
export function fragmentLinku(parametry) {
    return parametry.map(({ nazwa, element }) => `${encodeURIComponent(nazwa)}=${encodeURIComponent(element.value)}`).join("&");
}

// The page's address without its fragment, followed by `fragment`.
export function adresZFragmentem(fragment) {
    const bez = location.href.split("#")[0];
    return fragment === "" ? bez : `${bez}#${fragment}`;
}

// A name quoted in a note, shortened: the note stays one short line.
function pokazNazwe(nazwa) {
    return nazwa.length > 30 ? `„${nazwa.slice(0, 30)}…”` : `„${nazwa}”`;
}

// Reads `fragment` (location.hash without "#"): { teksty: Map name → text } for a link of
// inputs, { blad: why } for a malformed one, or null for none.
export function czytajFragment(fragment, parametry) {
    if (fragment.length > NAJDLUZSZY_FRAGMENT)
        return { blad: `Link jest za długi (ponad ${NAJDLUZSZY_FRAGMENT} znaków): niczego nie wpisano.` };
    const pary = fragment.split("&").filter((para) => para !== "");
    if (!pary.some((para) => para.includes("=")))
        return null;
    const znane = new Map(parametry.map(({ nazwa, element }) => [nazwa, element]));
    const widziane = new Set();
    const teksty = new Map();
    for (const para of pary) {
        const rownosc = para.indexOf("=");
        if (rownosc < 0)
            return { blad: "Link jest uszkodzony (część bez znaku =): niczego nie wpisano." };
        let nazwa;
        let tekst;
        try {
            nazwa = decodeURIComponent(para.slice(0, rownosc));
            tekst = decodeURIComponent(para.slice(rownosc + 1));
        } catch {
            return { blad: "Link jest uszkodzony (błędne kodowanie znaków): niczego nie wpisano." };
        }
        if (widziane.has(nazwa))
            return { blad: `Link jest uszkodzony (pole ${pokazNazwe(nazwa)} podano dwa razy): niczego nie wpisano.` };
        widziane.add(nazwa);
        const element = znane.get(nazwa);
        if (element instanceof HTMLSelectElement && ![...element.options].some((o) => o.value === tekst))
            return { blad: `Link jest uszkodzony (${pokazNazwe(nazwa)} nie ma wartości ${pokazNazwe(tekst)}): niczego nie wpisano.` };
        if (element !== undefined)
            teksty.set(nazwa, tekst);
    }
    return { teksty };
}

// The value a control starts with: an input's value attribute, a select's option so marked.
function wartoscPoczatkowa(element) {
    if (element instanceof HTMLSelectElement)
        return [...element.options].find((o) => o.defaultSelected)?.value ?? element.options[0]?.value ?? "";
    return element.defaultValue;
}

// Puts the texts of a read link into the controls.
export function wpiszTeksty(parametry, teksty) {
    for (const { nazwa, element } of parametry)
        element.value = teksty.has(nazwa) ? teksty.get(nazwa) : wartoscPoczatkowa(element);
}
