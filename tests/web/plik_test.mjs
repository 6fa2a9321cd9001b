// The page is one file that needs nothing else: at most 320 KB, and every address in it points
// into the file itself (a data: URI or a fragment), so it works from a disk, a mail attachment
// or any static host.
import assert from "node:assert/strict";
import { readFileSync, statSync } from "node:fs";
import { test } from "node:test";
import { sciezkaStrony } from "./przegladarka.mjs";

test("the file is at most 320 KB", () => {
    const rozmiar = statSync(sciezkaStrony()).size;
    console.log(`zorvan.html: ${rozmiar} bytes`);
    assert.ok(rozmiar <= 320 * 1024, `${rozmiar} bytes`);
});

test("every src, href and url() points into the file itself", () => {
    const strona = readFileSync(sciezkaStrony(), "utf8");
    const adresy = [
        ...[...strona.matchAll(/\b(?:src|href|xlink:href|action|poster)\s*=\s*["']([^"']*)["']/gi)].map((m) => m[1]),
        // url( as a word of its own: the script's URL.createObjectURL( names no address.
        ...[...strona.matchAll(/\burl\(\s*["']?([^"')]*)/gi)].map((m) => m[1]),
    ];
    assert.ok(adresy.length > 0, "no address found at all: the pattern is broken");
    assert.deepEqual(adresy.filter((a) => !a.startsWith("data:") && !a.startsWith("#")), []);
});
