// SPDX-License-Identifier: GPL-3.0-or-later
// The CSS custom properties of File > Export Palette, used by a page in headless Chromium: each
// property, set as an element's colour through var(), must give the palette's colour, the light
// scheme's by default and the dark scheme's where the reader's system asks for dark. The style
// sheet of Edit > Copy Modern CSS with the same two schemes, used by a page, must give each link
// state and the body the same colours.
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
const modernPage = join(outDir, 'modern.html');
// The copied text pasted into the page's style element, as a user puts it there.
writeFileSync(modernPage, '<!DOCTYPE html><html><head><style>\n'
  + readFileSync(join(outDir, 'modern.css'), 'utf8') + '\n</style></head><body><p><a id="link" href="never-visited.html">link</a></p>'
  + '<p><a id="visited" href="modern.html">visited</a></p></body></html>\n');

// What the modern page shows in one scheme, each against the palette's key: the body's two
// colours, the link at rest, under the pointer and pressed; the visited link's colour, which
// Chromium keeps from scripts, as the a:visited rule's own value gives it on this page.
async function modernColours(tab) {
  const style = (selector, property) => tab.$eval(
    selector, (element, name) => getComputedStyle(element)[name], property);
  const seen = {
    text: await style('body', 'color'),
    background: await style('body', 'backgroundColor'),
    link: await style('#link', 'color'),
  };
  seen.visited = await tab.evaluate(() => {
    const rule = [...document.styleSheets[0].cssRules]
      .find((each) => each.selectorText === 'a:visited');
    const probe = document.createElement('span');
    probe.style.color = rule.style.getPropertyValue('color');
    document.body.append(probe);
    const colour = getComputedStyle(probe).color;
    probe.remove();
    return colour;
  });
  await tab.hover('#link');
  seen.hover = await style('#link', 'color');
  await tab.mouse.down();
  seen.active = await style('#link', 'color');
  await tab.mouse.up();
  return seen;
}
const modernKeys = {
  text: 'text', background: 'background', link: 'link', visited: 'visited-link',
  hover: 'hover', active: 'active-link',
};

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
    const modernTab = await context.newPage();
    await modernTab.goto(pathToFileURL(modernPage).href);
    const modern = await modernColours(modernTab);
    for (const [shown, key] of Object.entries(modernKeys)) {
      const [r, g, b] = expected[scheme][key];
      const want = `rgb(${r}, ${g}, ${b})`;
      if (modern[shown] !== want) {
        console.error(`FAIL ${scheme} modern CSS ${shown}: Chromium shows ${modern[shown]}, `
          + `the palette has ${want}`);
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
console.log(`PASS: ${names.length} properties and the modern style sheet in 2 schemes`);
