// SPDX-License-Identifier: GPL-3.0-or-later
// Random pages against Chromium: a seeded generator writes pages that mix what decides a page's
// colours (selectors and their specificity, !important, inheritance, custom properties and
// var() fallbacks, @media, @supports, @layer and revert-layer, nesting, @import, the body's
// legacy attributes, quirks mode, and links a visitor does not read placed before the one that
// is read), Tintory opens each in its real window (through the helper tintory_open_page), and
// the six colours the window shows must be what headless Chromium shows for the same elements.
// Chromium is asked at test time; no value of its is written down here.
//
//   node random_pages_test.mjs HELPER OUT_DIR [COUNT] [SEED]
//
// A page that differs is printed with its text and the constructs it uses, so that a failure
// names its cause; OUT_DIR keeps the pages and results.json. A page whose colours at rest, under
// the pointer or pressed differ from Chromium's by one step of a channel at most is printed as
// NEAR and does not fail the run: those colours are read from Chromium's computed values, which
// it rounds on its own where a colour function comes to half a step (hsl(305 80% 46%) has a
// blue of 195.5, computed as 196 but painted as 195, as Tintory reads it); the colour reader's
// own oracle, which reads what Chromium paints, answers for those. The visited colour is read
// from what Chromium paints and must agree exactly.
//
// Chromium's side is lean, for a few hundred pages a minute: the computed styles at rest, under
// the pointer and pressed with the pointer dragged off, "off" being outside the page (where the
// pointer is anywhere over the page, its root element is :hover); the visited colour from the link's paint,
// the page having been reached by a link to it before (every link that the reader may choose
// leads to target.html, which is visited once at the start).

import { spawnSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launchOracleChromium } from '../browser/chromium.mjs';
import { chooseLink } from './choose_link.mjs';

const here = dirname(fileURLToPath(import.meta.url));

const [helper, outDir, countText, seedText] = process.argv.slice(2);
if (!helper || !outDir) {
  console.error('usage: node random_pages_test.mjs HELPER OUT_DIR [COUNT] [SEED]');
  process.exit(2);
}
const count = Number(countText || 250);
let seed = Number(seedText || 20261217) >>> 0;

// A fixed sequence of numbers in [0, 1) from the seed (mulberry32, in 32-bit integer steps).
const random = () => {
  seed = (seed + 0x6D2B79F5) >>> 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
const pick = (list) => list[Math.floor(random() * list.length)];
const chance = (p) => random() < p;
const between = (low, high) => low + Math.floor(random() * (high - low + 1));

// ---- The generator. Each piece notes the constructs it used in `used`.

const named = ['red', 'green', 'blue', 'teal', 'navy', 'maroon', 'olive', 'purple', 'orange',
  'crimson', 'gold', 'white', 'black', 'silver', 'tomato', 'steelblue', 'darkgreen', 'ivory'];
const hexDigit = () => pick('0123456789abcdef'.split(''));
function plainColour(used) {
  switch (between(0, 5)) {
  case 0: return pick(named);
  case 1: return `#${hexDigit()}${hexDigit()}${hexDigit()}`;
  case 2: return `#${Array.from({ length: 6 }, hexDigit).join('')}`;
  case 3: return `rgb(${between(0, 255)}, ${between(0, 255)}, ${between(0, 255)})`;
  case 4: return `hsl(${between(0, 359)} ${between(10, 100)}% ${between(10, 90)}%)`;
  default:
    used.add('color-mix()');
    return `color-mix(in srgb, ${pick(named)} ${between(10, 90)}%, ${pick(named)})`;
  }
}

// A value for color or background-color.
function colourValue(ctx, used) {
  const r = random();
  if (r < 0.45) return plainColour(used);
  if (r < 0.55) {
    used.add('relative colour');
    return pick([`rgb(from ${pick(named)} r g ${between(0, 255)})`,
      `hsl(from ${pick(named)} h s ${between(10, 90)}%)`,
      `rgb(from ${plainColour(used)} b r g)`]);
  }
  if (r < 0.72 && ctx.customs.length > 0) {
    used.add('var()');
    const name = pick(ctx.customs);
    if (chance(0.3)) return `var(${name})`;
    if (chance(0.4)) {
      used.add('nested var() fallbacks');
      return `var(${name}, var(${pick(ctx.customs)}, var(--never-set, ${plainColour(used)})))`;
    }
    return `var(${name}, ${plainColour(used)})`;
  }
  if (r < 0.78) {
    used.add('CSS-wide keyword');
    const keyword = pick(['inherit', 'initial', 'unset', 'revert', 'revert-layer']);
    if (keyword === 'revert-layer') used.add('revert-layer');
    return keyword;
  }
  if (r < 0.84) {
    used.add('value the browser drops');
    return pick(['#12345', 'notacolour', 'rgb(1, 2)', 'var()', '12px']);
  }
  if (r < 0.9) {
    used.add('\\9 hack');
    return `${plainColour(used)}\\9`;
  }
  if (r < 0.95) {
    used.add('hashless colour');
    return pick([`${hexDigit()}${hexDigit()}${hexDigit()}`.replace(/^[a-f]/, '1'),
      Array.from({ length: 6 }, hexDigit).join('').replace(/^[a-f]/, '2')]);
  }
  used.add('currentcolor');
  return 'currentcolor';
}

const linkSelectors = [
  'a', 'a.x', '#lnk', 'p a', 'div > p > a', '.wrap a', 'a[href]', 'a[href$=".html"]',
  ':is(p, li) a', ':where(#main) a', 'a:not(.y)', 'body a', 'html a', ':root a', '*', 'p > *',
  'a:link', 'a:visited', 'a:hover', 'a:active', 'a:any-link', 'a:link:hover', 'a:visited:hover',
  '.intro a', 'p.intro > a.x', '#main .intro a', 'a:first-child', 'a:nth-child(odd)',
  // Not ":hover a": over any part of the page the pointer makes the root :hover, a state of the
  // page at rest that the reader does not take.
  'a:focus', 'p:hover a', 'div:active a', '*:active > a', '.intro:hover a', ':hover > :hover',
];
const hasSelectors = ['p:has(> a.x) a', 'div:has(.intro) a', 'a:has(+ span)', 'p:has(a) > a',
  'body:has(nav) a', 'main:has(p) a', ':has(> #lnk)', '.intro:has(em) a', 'a:not(:has(*))',
  'div:has(> p > a:hover) a'];
const nthOfSelectors = ['a:nth-child(1 of .x)', 'a:nth-child(2 of a)', 'a:nth-last-child(1 of .x)',
  'p:nth-child(1 of .intro) a', 'a:nth-child(n of :not(.x))'];
const bodySelectors = ['body', 'html', ':root', 'body.b', 'html > body', '#top', 'body:has(p)',
  'body:has(table)', ':where(body)', 'body:not(.b)', 'html body', '.wrap', 'p', 'div'];
const invalidSelectors = ['a::bogus', ':unknown-state', 'a[', '::-moz-selection', 'a:hover(',
  '@x'];

function selector(ctx, used, subjects) {
  const r = random();
  let chosen;
  if (subjects === 'link') {
    if (r < 0.1) {
      used.add(':has()');
      chosen = pick(hasSelectors);
    } else if (r < 0.16) {
      used.add(':nth-child(of)');
      chosen = pick(nthOfSelectors);
    } else {
      chosen = pick(linkSelectors);
    }
  } else {
    chosen = pick(bodySelectors);
    if (chosen.includes(':has(')) used.add(':has()');
  }
  if (chosen.includes(':visited')) used.add(':visited');
  if (chance(0.12)) {
    used.add('selector list with an invalid selector');
    return `${chosen}, ${pick(invalidSelectors)}`;
  }
  if (chance(0.12)) return `${chosen}, ${pick(linkSelectors)}`;
  return chosen;
}

function declaration(ctx, used, subjects) {
  const important = chance(0.12) ? ' !important' : '';
  if (important) used.add('!important');
  const r = random();
  if (r < 0.12) {
    const name = `--c${between(1, 4)}`;
    if (!ctx.customs.includes(name)) ctx.customs.push(name);
    used.add('custom property');
    return `${name}: ${chance(0.2) && ctx.customs.length > 1 ? `var(${pick(ctx.customs)})`
      : plainColour(used)}${important}`;
  }
  if (r < 0.17) {
    used.add('all shorthand');
    return `all: ${pick(['initial', 'unset', 'revert', 'inherit'])}${important}`;
  }
  if (subjects === 'body' && r < 0.45) {
    const property = pick(['background-color', 'background']);
    return `${property}: ${colourValue(ctx, used)}${important}`;
  }
  return `color: ${colourValue(ctx, used)}${important}`;
}

function rule(ctx, used, depth = 0) {
  const subjects = chance(0.6) ? 'link' : 'body';
  const declarations = Array.from({ length: between(1, 3) }, () => declaration(ctx, used,
    subjects));
  if (depth === 0 && chance(0.1)) {
    used.add('nesting');
    const outer = pick(['.wrap', 'p', '#main', 'div', 'body']);
    const inner = pick(['& a', '& > p > a', 'a', '&:hover a', '.intro &', '& .x']);
    return `${outer} { ${inner} { ${declarations.join('; ')} } }`;
  }
  return `${selector(ctx, used, subjects)} { ${declarations.join('; ')} }`;
}

const mediaConditions = [
  ['screen', true], ['print', false], ['(min-width: 600px)', true], ['(max-width: 500px)', false],
  ['(min-width: calc(400px + 200px))', true], ['(max-width: calc(100px * 3))', false],
  ['(-webkit-min-device-pixel-ratio: 1)', true], ['(-webkit-min-device-pixel-ratio: 2)', false],
  ['(orientation: landscape)', true], ['not all and (monochrome)', true],
  ['screen and (min-resolution: 2dppx)', false], ['(width >= 700px)', true],
];
const supportsConditions = [
  '(color: var(--x))', '(color: rgb(from red r g b))', 'font-tech(color-COLRv1)',
  'font-format(woff2)', 'selector(:has(a))', '(display: grid)', 'not (display: foo)',
  '(color: color-mix(in srgb, red, blue))', '(color: notacolour)', 'selector(a::bogus)',
  '(background: var(--y, red))', 'font-tech(features-opentype)', 'not selector(:has(a))',
  'font-tech(color-SVG)', 'font-tech(incremental)', 'font-format(svg)', 'font-format(collection)',
  'selector(:nth-child(1 of .x))', '(color: red\\9)', '(color: hsl(from red h s l))',
];

function block(ctx, used, depth) {
  const rules = Array.from({ length: between(1, 3) }, () => ruleOrAtRule(ctx, used, depth + 1));
  return rules.join('\n');
}

function ruleOrAtRule(ctx, used, depth = 0) {
  const r = random();
  if (depth < 2 && r < 0.12) {
    used.add('@media');
    const [condition] = pick(mediaConditions);
    if (condition.includes('calc(')) used.add('@media with calc()');
    if (condition.includes('-webkit-')) used.add('-webkit-min-device-pixel-ratio');
    return `@media ${condition} {\n${block(ctx, used, depth)}\n}`;
  }
  if (depth < 2 && r < 0.22) {
    used.add('@supports');
    return `@supports ${pick(supportsConditions)} {\n${block(ctx, used, depth)}\n}`;
  }
  if (depth < 2 && r < 0.34) {
    used.add('@layer');
    const name = chance(0.2) ? '' : pick(ctx.layers);
    return `@layer ${name}${name ? ' ' : ''}{\n${block(ctx, used, depth)}\n}`;
  }
  return rule(ctx, used);
}

// The markup around the link that is read, and links before it that a visitor does not read.
function body(ctx, used) {
  const attributes = [];
  if (chance(0.4)) {
    used.add('legacy attributes');
    for (const name of ['bgcolor', 'text', 'link', 'vlink', 'alink']) {
      if (chance(0.5)) {
        attributes.push(`${name}="${pick([pick(named), `#${Array.from({ length: 6 }, hexDigit)
          .join('')}`, Array.from({ length: 6 }, hexDigit).join('')])}"`);
      }
    }
  }
  const decoys = [];
  if (chance(0.5)) {
    used.add('links a visitor does not read');
    const kinds = [
      '<nav><a href="other.html">Home</a></nav>',
      '<header><p><a href="other.html">Top</a></p></header>',
      '<aside><p><a href="other.html">Aside</a></p></aside>',
      '<div role="complementary"><p><a href="other.html">Related</a></p></div>',
      '<div role="navigation"><p><a href="other.html">Menu</a></p></div>',
      '<p><a href="#part">In this page</a></p>',
      '<p><a href="mailto:someone@example.org">Mail</a></p>',
      '<h2><a href="other.html">Heading</a></h2>',
    ];
    for (let i = between(1, 3); i > 0; --i) decoys.push(pick(kinds));
  }
  const em = chance(0.5) ? ' with <em>weight</em>' : '';
  const span = chance(0.3) ? '<span>after</span>' : '';
  return `<body class="b" id="top"${attributes.length ? ` ${attributes.join(' ')}` : ''}>
${decoys.join('\n')}
<div class="wrap" id="main"><p class="intro">Read${em} <a class="x" id="lnk" href="target.html">the
next page</a>${span} now.</p></div>
<p id="part">The end.</p>
</body>`;
}

function generatePage(index) {
  const used = new Set();
  const ctx = { customs: [], layers: ['base', 'theme', 'site.parts'] };
  const quirks = chance(0.15);
  if (quirks) used.add('quirks mode');
  const sheets = [];
  const head = [];
  const rules = [];
  if (chance(0.3)) {
    used.add('@layer order');
    rules.push(`@layer ${[...ctx.layers].sort(() => random() - 0.5).join(', ')};`);
  }
  if (chance(0.3)) {
    used.add('@import');
    const name = `p${index}-s${sheets.length}.css`;
    const sheetUsed = new Set();
    const text = Array.from({ length: between(1, 4) }, () => ruleOrAtRule(ctx, sheetUsed))
      .join('\n');
    sheetUsed.forEach((u) => used.add(u));
    sheets.push({ name, text });
    const how = pick(['', ' screen', ' print', ` layer(${pick(ctx.layers)})`, ' layer',
      ' supports(display: grid)', ' supports(display: nonsense)']);
    rules.unshift(`@import url("${name}")${how};`);
  }
  if (chance(0.3)) {
    used.add('linked sheet');
    const name = `p${index}-s${sheets.length}.css`;
    const text = Array.from({ length: between(1, 4) }, () => ruleOrAtRule(ctx, used)).join('\n');
    sheets.push({ name, text });
    head.push(`<link rel="stylesheet" href="${name}"${chance(0.2) ? ' media="print"' : ''}>`);
  }
  // Custom properties declared first, so that the rules after can use them.
  if (chance(0.6)) {
    const declared = [];
    for (let i = between(1, 3); i > 0; --i) {
      const name = `--c${between(1, 4)}`;
      if (!ctx.customs.includes(name)) ctx.customs.push(name);
      declared.push(`${name}: ${chance(0.25) && ctx.customs.length > 1
        ? `var(${pick(ctx.customs)}, ${plainColour(used)})` : plainColour(used)}`);
    }
    used.add('custom property');
    const where = pick([':root', 'body', 'p', 'a', '.wrap', 'a:visited', 'a:hover']);
    if (where === 'a:visited') used.add('custom property under :visited');
    rules.push(`${where} { ${declared.join('; ')} }`);
  }
  for (let i = between(2, 8); i > 0; --i) rules.push(ruleOrAtRule(ctx, used));
  const style = rules.join('\n');
  const attribute = chance(0.15) ? ` style="color: ${colourValue(ctx, used)}"` : '';
  if (attribute) used.add('style attribute');
  let markup = body(ctx, used);
  if (attribute) markup = markup.replace('id="lnk"', `id="lnk"${attribute}`);
  const html = `${quirks ? '' : '<!DOCTYPE html>\n'}<html><head><title>Page ${index}</title>
${head.join('\n')}
<style>
${style}
</style>
</head>
${markup}
</html>
`;
  return { name: `page-${String(index).padStart(4, '0')}.html`, html, sheets, used: [...used] };
}

// ---- Writing the pages and reading them on both sides.

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
const target = join(outDir, 'target.html');
writeFileSync(target, '<!DOCTYPE html><title>Target</title><p>Arrived.</p>\n');
const pages = Array.from({ length: count }, (_, i) => generatePage(i + 1));
for (const page of pages) {
  writeFileSync(join(outDir, page.name), page.html);
  for (const sheet of page.sheets) writeFileSync(join(outDir, sheet.name), sheet.text);
}

const result = spawnSync(helper, pages.map((p) => join(outDir, p.name)), {
  env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8',
  maxBuffer: 64 * 1024 * 1024,
});
if (result.status !== 0) {
  console.error(`the helper failed: ${result.stderr}`);
  process.exit(1);
}
const shown = result.stdout.split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
if (shown.length !== pages.length) {
  console.error(`the helper answered for ${shown.length} of ${pages.length} pages`);
  process.exit(1);
}

// The screen the reader's media queries are answered for.
const { context, profile } = await launchOracleChromium('random', { width: 1280, height: 720 });

// What Chromium shows of one page, as #RRGGBB colours.
async function chromiumShows(page, name) {
  await page.goto(pathToFileURL(join(outDir, name)).href, { waitUntil: 'load' });
  await page.mouse.move(-5, -5);
  const link = await page.evaluateHandle(chooseLink);
  const colourOf = (element) => page.evaluate((e) => {
    // A computed colour in any notation, as 8-bit channels painted on a canvas.
    const c = new OffscreenCanvas(1, 1).getContext('2d');
    const paint = (colour) => {
      c.clearRect(0, 0, 1, 1);
      c.fillStyle = '#fff';
      c.fillRect(0, 0, 1, 1);
      c.fillStyle = colour;
      c.fillRect(0, 0, 1, 1);
      const d = c.getImageData(0, 0, 1, 1).data;
      return `#${[d[0], d[1], d[2]].map((v) => v.toString(16).padStart(2, '0')).join('')}`
        .toUpperCase();
    };
    const opaque = (colour) => !/^rgba\(.*,\s*0\)$|^transparent$/.test(colour);
    const body = getComputedStyle(document.body);
    const root = getComputedStyle(document.documentElement);
    const ground = opaque(body.backgroundColor) ? body.backgroundColor
      : opaque(root.backgroundColor) ? root.backgroundColor : '#fff';
    const chosen = e ? e.link : null;
    return {
      text: paint(body.color), background: paint(ground),
      link: chosen ? paint(getComputedStyle(chosen).color) : null,
      hovered: chosen ? chosen.matches(':hover') : false,
      active: chosen ? chosen.matches(':active') : false,
    };
  }, element);
  const rest = await colourOf(link);
  const a = await page.evaluateHandle((e) => e.link, link);
  await a.hover({ force: true, timeout: 5000 });
  const hovered = await colourOf(link);
  const box = await a.boundingBox();
  await page.mouse.down();
  await page.mouse.move(-5, -5);
  const pressed = await colourOf(link);
  await page.mouse.up();
  // A style under the pointer that moves the link from under it (all: inherit in a :hover rule
  // takes its display and font from its parent) leaves that state unmeasured.
  const notes = [];
  if (!hovered.hovered) notes.push('the link could not be hovered');
  if (!pressed.active || pressed.hovered) notes.push('the link could not be pressed and left');
  // The visited colour is seen only in what Chromium paints: the link is given a large box
  // filled with its own colour (currentcolor there paints the visited colour), so that most of
  // the clip is that colour painted as a fill. Glyphs alone would not do: where the link's ink is
  // drawn over its own colour, the edges of the glyphs are blended a step darker.
  await page.evaluate((e) => {
    // The press focused the link: a visitor's link at rest has no focus.
    if (document.activeElement) document.activeElement.blur();
    e.style.setProperty('font-size', '40px', 'important');
    e.style.setProperty('padding', '0 30px', 'important');
    e.style.setProperty('border', '0', 'important');
    e.style.setProperty('outline', '0', 'important');
    e.style.setProperty('box-shadow', 'none', 'important');
    e.style.setProperty('background', 'currentcolor', 'important');
    e.scrollIntoView();
  }, a);
  const big = await a.boundingBox();
  const png = await page.screenshot({ clip: big || box });
  const visited = await page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (ch) => ch.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const c = canvas.getContext('2d');
    c.drawImage(image, 0, 0);
    const data = c.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const key = [data[i], data[i + 1], data[i + 2]]
        .map((v) => v.toString(16).padStart(2, '0')).join('').toUpperCase();
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const ranked = [...counts].sort((x, y) => y[1] - x[1]);
    return ranked.length > 0 ? `#${ranked[0][0]}` : null;
  }, png.toString('base64'));
  return {
    colours: { text: rest.text, background: rest.background, link: rest.link, visited,
               active: pressed.active && !pressed.hovered ? pressed.link : null,
               hover: hovered.hovered ? hovered.link : null },
    notes,
  };
}

// Two #RRGGBB colours that differ by one step in a channel at most.
function oneStep(a, b) {
  if (!a || !b) return false;
  return [1, 3, 5].every((i) => Math.abs(parseInt(a.slice(i, i + 2), 16)
                                          - parseInt(b.slice(i, i + 2), 16)) <= 1);
}

const results = [];
let failed = 0;
let near = 0;
try {
  // Reached by a link, as a visitor reaches it, and given a moment to join the history.
  const visitor = await context.newPage();
  const start = join(outDir, 'start.html');
  writeFileSync(start, '<!DOCTYPE html><title>Start</title><p><a href="target.html">Go</a></p>\n');
  await visitor.goto(pathToFileURL(start).href);
  await Promise.all([visitor.waitForURL(/target\.html$/), visitor.click('a')]);
  await visitor.waitForTimeout(500);
  await visitor.close();
  const tabs = [await context.newPage()];
  await Promise.all(tabs.map(async (tab, first) => {
    for (let i = first; i < pages.length; i += tabs.length) {
      const page = pages[i];
      const ours = shown[i];
      const mismatches = [];
      let far = false;
      let theirs = null;
      try {
        theirs = await chromiumShows(tab, page.name);
      } catch (error) {
        mismatches.push(`Chromium could not be asked: ${error.message.split('\n')[0]}`);
      }
      if (ours.refused) {
        mismatches.push(`File > Open refused it: ${JSON.stringify(ours.refused)}`);
      } else if (theirs) {
        for (const [what, colour] of Object.entries(theirs.colours)) {
          if (colour === null) continue;
          const mine = ours.colours ? ours.colours[what] : undefined;
          if (mine !== colour) mismatches.push(`${what}: ours ${mine}, Chromium ${colour}`);
          if (mine !== colour && (what === 'visited' || !oneStep(mine, colour))) far = true;
        }
      }
      far = far || (mismatches.length > 0 && !theirs) || Boolean(ours.refused);
      results[i] = { name: page.name, used: page.used, ours, chromium: theirs, mismatches, far };
    }
  }));
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}

for (let i = 0; i < pages.length; ++i) {
  const { name, used, mismatches, far, chromium: theirs } = results[i];
  if (theirs && theirs.notes.length > 0) console.log(`NOTE ${name}: ${theirs.notes.join('; ')}`);
  if (mismatches.length === 0) continue;
  if (!far) {
    near += 1;
    console.log(`NEAR ${name}: ${mismatches.join('; ')} (one step: Chromium's computed value `
                + 'of a colour function at half a step)');
    continue;
  }
  failed += 1;
  console.log(`FAIL ${name}: ${mismatches.join('; ')}\n  uses: ${used.join(', ')}`);
  console.log(pages[i].html.replace(/^/gm, '  | '));
  for (const sheet of pages[i].sheets) {
    console.log(`  ${sheet.name}:\n${sheet.text.replace(/^/gm, '  | ')}`);
  }
}
writeFileSync(join(outDir, 'results.json'), JSON.stringify(results, null, 1));
console.log(`${pages.length - failed - near} of ${pages.length} random pages agree with Chromium, `
            + `${near} within one step, ${failed} differ`);
process.exit(failed === 0 ? 0 : 1);
