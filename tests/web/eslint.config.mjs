// ESLint's recommended rules over the page's scripts (modules that run in the browser) and over
// the scripts that build and test it (modules that run under node, some of whose functions run
// in the page through the browser's driver, so they know the browser's names too). script/lint
// runs it: tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs.
import js from "@eslint/js";
import globals from "globals";

export default [
    js.configs.recommended,
    {
        files: ["web/strona/**/*.js"],
        languageOptions: { sourceType: "module", globals: globals.browser },
    },
    {
        files: ["web/**/*.mjs", "tests/web/**/*.mjs"],
        languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
    },
];
