// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the pages that Tintory writes in headless Chromium and checks what a visitor sees: the
// title, the page colours, the links at rest, under the pointer and once visited, and where the
// preview page's links go. The pages come from the program's own window and page writer, through
// the helper tintory_write_pages. For some states the helper also writes a page that uses the
// style sheet of Edit > Copy Modern CSS (and checks that File > Open reads it back to the same
// palette); there the links are checked as well focused by keyboard and pressed.
//
//   node browser_test.mjs HELPER OUT_DIR VERSION
//
// VERSION is the build's version text ("1.2.3"), which the page titles carry.

import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// playwright-core comes from package-lock.json by `npm ci`, which ./scripts/test runs.
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.error('playwright-core is not installed in tests/browser: run ./scripts/test '
                + '(or npm ci --prefix tests/browser)');
  process.exit(1);
}

const [helper, outDir, version] = process.argv.slice(2);
if (!helper || !outDir || !version) {
  console.error('usage: node browser_test.mjs HELPER OUT_DIR VERSION');
  process.exit(2);
}

// A home page of our own, so the links can be followed without a network.
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
const homePath = join(outDir, 'home.html');
writeFileSync(homePath, '<html><head><title>Home</title></head><body>Home</body></html>\n');
const home = pathToFileURL(homePath).href;

const rgb = (r, g, b) => `rgb(${r}, ${g}, ${b})`;
const DEFAULTS = {
  background: rgb(0, 0, 0), text: rgb(255, 255, 255), link: rgb(255, 0, 255),
  visited: [0, 0, 255], hover: rgb(255, 255, 0), hoverLines: 'underline', hoverWeight: '400',
  active: rgb(255, 0, 0),
};

// Each case: the user's actions in the window, then what a visitor must see; modern: the page of
// Copy Modern CSS too.
const cases = [
  { name: 'defaults', ops: [], expect: {}, modern: true },
  {
    name: 'every-target',
    ops: ['target=tc', 'rgb=20,30,40', 'target=lc', 'rgb=200,10,10', 'target=vlc', 'rgb=10,150,10',
          'target=alc', 'rgb=5,5,5', 'target=bgc', 'rgb=250,250,240', 'target=hc', 'rgb=0,0,200'],
    expect: { background: rgb(250, 250, 240), text: rgb(20, 30, 40), link: rgb(200, 10, 10),
              visited: [10, 150, 10], hover: rgb(0, 0, 200) },
  },
  { name: 'underline', ops: ['box=ul'], expect: { hoverLines: 'underline' } },
  { name: 'line-through', ops: ['box=lt'], expect: { hoverLines: 'line-through' } },
  { name: 'overline', ops: ['box=ol'], expect: { hoverLines: 'overline' } },
  // Chromium keeps blink as a keyword but draws nothing for it, so the link loses the underline.
  { name: 'blink', ops: ['box=b'], expect: { hoverLines: 'blink' } },
  { name: 'none', ops: ['box=ul', 'box=n'], expect: { hoverLines: 'none' }, modern: true },
  {
    name: 'all-four', ops: ['box=b', 'box=ol', 'box=lt', 'box=ul'],
    expect: { hoverLines: 'underline overline line-through blink' },
  },
  { name: 'weight-alone', ops: ['weight=bold'], expect: { hoverWeight: '700' } },
  {
    name: 'weight-and-overline', ops: ['box=ol', 'weight=900'],
    expect: { hoverLines: 'overline', hoverWeight: '900' },
  },
  { name: 'weight-lighter', ops: ['weight=lighter'], expect: { hoverWeight: '100' } },
  {
    name: 'colours-lines-weight',
    ops: ['target=tc', 'rgb=240,230,200', 'target=lc', 'rgb=120,200,255', 'target=vlc',
          'rgb=200,120,255', 'target=alc', 'rgb=255,90,60', 'target=bgc', 'rgb=20,24,40',
          'target=hc', 'rgb=255,210,0', 'box=lt', 'box=ul', 'weight=bold'],
    expect: { background: rgb(20, 24, 40), text: rgb(240, 230, 200), link: rgb(120, 200, 255),
              visited: [200, 120, 255], hover: rgb(255, 210, 0), active: rgb(255, 90, 60),
              hoverLines: 'underline line-through', hoverWeight: '700' },
    modern: true,
  },
];

const failures = [];
let passed = 0;
function check(where, what, actual, expected) {
  if (actual === expected) {
    passed += 1;
  } else {
    failures.push(`${where}: ${what} is ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
  }
}

function writePages(testCase) {
  const ops = [`home=${home}`, ...(testCase.modern ? ['modern'] : []), ...testCase.ops];
  const result = spawnSync(helper, [outDir, testCase.name, ...ops], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    encoding: 'utf8',
  });
  if (result.status !== 0) {
    throw new Error(`helper failed for ${testCase.name}: ${result.stderr}`);
  }
  return {
    saved: pathToFileURL(join(outDir, `${testCase.name}.htm`)).href,
    preview: pathToFileURL(join(outDir, `${testCase.name}-preview`, 'preview.htm')).href,
  };
}

const channels = (colour) => colour.match(/\d+/g).map(Number);
const style = (locator) => locator.evaluate((a) => {
  const s = getComputedStyle(a);
  return { colour: s.color, lines: s.textDecorationLine, weight: s.fontWeight };
});

// The most frequent colour in a PNG region that is not the background: the glyphs' own colour.
async function inkColour(page, locator, background) {
  const box = await locator.boundingBox();
  const png = await page.screenshot({ clip: box });
  return page.evaluate(async ({ data, background }) => {
    const image = await createImageBitmap(new Blob([new Uint8Array(data)], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = `${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`;
      if (key !== background.join(',')) counts.set(key, (counts.get(key) || 0) + 1);
    }
    let best = null;
    for (const [key, count] of counts) if (!best || count > best[1]) best = [key, count];
    return best ? best[0].split(',').map(Number) : null;
  }, { data: [...png], background });
}

// The page that uses the modern style sheet: one link to follow, one never followed. Computed
// styles give what a script may see; the visited link's colour, at rest, hovered and focused,
// only its pixels do.
async function checkModernPage(page, name, expect) {
  const where = `${name} (modern page)`;
  const url = (file) => pathToFileURL(join(outDir, file)).href;
  await page.goto(url(`${name}-modern.htm`));
  const body = await page.evaluate(() => {
    const s = getComputedStyle(document.body);
    return { background: s.backgroundColor, text: s.color };
  });
  check(where, 'background', body.background, expect.background);
  check(where, 'text colour', body.text, expect.text);
  const toVisit = page.locator('#visited');
  const unvisited = page.locator('#unvisited');
  const away = () => page.mouse.move(790, 390);
  const checkHoverStyle = async (state, actual) => {
    check(where, `${state} colour`, actual.colour, expect.hover);
    check(where, `${state} decoration`, actual.lines, expect.hoverLines);
    check(where, `${state} weight`, actual.weight, expect.hoverWeight);
  };

  await away();
  check(where, 'link colour at rest', (await style(unvisited)).colour, expect.link);
  await unvisited.hover();
  await checkHoverStyle('hover', await style(unvisited));
  await away();
  // Tab from the top of the page, so :focus-visible matches as it does for a keyboard user.
  await page.keyboard.press('Tab');
  check(where, 'link focused by Tab', await page.evaluate(() => document.activeElement.id),
        'visited');
  await checkHoverStyle('keyboard focus', await style(toVisit));
  // Held down, and let go away from the link, which is then not followed.
  const box = await unvisited.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  check(where, 'pressed link colour', (await style(unvisited)).colour, expect.active);
  await away();
  await page.mouse.up();

  await toVisit.click();
  await page.waitForURL(url(`${name}-modern-visited.htm`));
  await page.goBack();
  await away();
  const bg = channels(expect.background);
  const ink = async (locator) => JSON.stringify(await inkColour(page, locator, bg));
  check(where, 'visited link colour', await ink(toVisit), JSON.stringify(expect.visited));
  check(where, 'unvisited link colour', await ink(unvisited),
        JSON.stringify(channels(expect.link)));
  await toVisit.hover();
  check(where, 'visited link hover colour', await ink(toVisit),
        JSON.stringify(channels(expect.hover)));
  await away();
  await page.reload();
  await page.keyboard.press('Tab');
  check(where, 'visited link keyboard focus colour', await ink(toVisit),
        JSON.stringify(channels(expect.hover)));
}

const profile = mkdtempSync(join(tmpdir(), 'tintory-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  viewport: { width: 800, height: 400 },
});

try {
  const page = context.pages()[0] || await context.newPage();
  for (const testCase of cases) {
    const expect = { ...DEFAULTS, ...testCase.expect };
    const pages = writePages(testCase);
    for (const [kind, url] of Object.entries(pages)) {
      const where = `${testCase.name} (${kind} page)`;
      await page.goto(url);
      check(where, 'title', await page.title(), `Generated by: Tintory ${version}`);
      const body = await page.evaluate(() => {
        const style = getComputedStyle(document.body);
        return { background: style.backgroundColor, text: style.color };
      });
      check(where, 'background', body.background, expect.background);
      check(where, 'text colour', body.text, expect.text);
      if (kind === 'saved') {
        check(where, 'links', await page.locator('a').count(), 0);
        continue;
      }

      const links = page.locator('a');
      check(where, 'links', await links.count(), 2);
      for (let i = 0; i < 2; ++i) {
        check(where, `link ${i + 1} address`, await links.nth(i).getAttribute('href'), home);
      }
      await page.mouse.move(790, 390);
      check(where, 'link colour at rest', (await style(links.first())).colour, expect.link);
      await links.first().hover();
      const hovered = await style(links.first());
      check(where, 'hover colour', hovered.colour, expect.hover);
      check(where, 'hover decoration', hovered.lines, expect.hoverLines);
      check(where, 'hover weight', hovered.weight, expect.hoverWeight);

      // A script never sees a visited link's colour; the rendered pixels do. Follow the link
      // and come back, as the page invites the visitor to do.
      await links.nth(1).click();
      await page.waitForURL(home);
      await page.goBack();
      await page.mouse.move(790, 390);
      const bg = channels(expect.background);
      check(where, 'visited link colour', JSON.stringify(await inkColour(page, links.first(), bg)),
            JSON.stringify(expect.visited));
      // The active colour is not checked: a pressed link is under the pointer, so the hover
      // rule's colour shows instead. The modern style sheet puts a:active last, and its page
      // checks it.
    }
    if (testCase.modern) await checkModernPage(page, testCase.name, expect);
  }
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}

for (const failure of failures) console.log(`FAIL ${failure}`);
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
