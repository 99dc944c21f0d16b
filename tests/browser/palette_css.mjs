// SPDX-License-Identifier: GPL-3.0-or-later
// The CSS custom properties of File > Export Palette, used by a page in headless Chromium: each
// property, set as an element's colour through var(), must give the palette's colour, the light
// scheme's by default and the dark scheme's where the reader's system asks for dark.
//
//   node palette_css.mjs HELPER OUT_DIR

import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.error('playwright-core is not installed in tests/browser: run ./scripts/test');
  process.exit(1);
}

const [helper, outDir] = process.argv.slice(2);
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
const written = spawnSync(helper, [outDir], { stdio: 'inherit' });
if (written.status !== 0) {
  console.error('the palette helper failed');
  process.exit(1);
}
const expected = JSON.parse(readFileSync(join(outDir, 'expected.json'), 'utf8'));
const names = Object.keys(expected.light);
const page = join(outDir, 'page.html');
writeFileSync(page, '<!DOCTYPE html><html><head><link rel="stylesheet" href="palette.css">'
  + '</head><body>'
  + names.map((name) => `<p id="${name}" style="color: var(--${name}, rgb(1, 2, 3))">x</p>`).join('')
  + '</body></html>\n');

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
let failures = 0;
try {
  for (const scheme of ['light', 'dark']) {
    const context = await browser.newContext({ colorScheme: scheme });
    const tab = await context.newPage();
    await tab.goto(pathToFileURL(page).href);
    for (const name of names) {
      const seen = await tab.$eval(`#${name}`, (element) => getComputedStyle(element).color);
      const [r, g, b] = expected[scheme][name];
      const want = `rgb(${r}, ${g}, ${b})`;
      if (seen !== want) {
        console.error(`FAIL ${scheme} --${name}: Chromium shows ${seen}, the palette has ${want}`);
        failures += 1;
      }
    }
    await context.close();
  }
} finally {
  await browser.close();
}
if (failures > 0) {
  process.exit(1);
}
console.log(`PASS: ${names.length} properties in 2 schemes`);
