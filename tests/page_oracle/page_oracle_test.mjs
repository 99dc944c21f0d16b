// SPDX-License-Identifier: GPL-3.0-or-later
// The page oracle: every page of the corpus is opened by File > Open in Tintory's real window
// (through the helper tintory_open_page) and in headless Chromium, and each of the six colours,
// the hover decorations and the hover weight the window shows must be what Chromium shows for the
// same elements. Chromium is asked at test time; no value of its is written down here.
//
//   node page_oracle_test.mjs HELPER OUT_DIR [PAGE_NAME...] [references]
//
// With names, only those pages are run, and the pages of named character references (see the
// end of this file) only when "references" is among them.
//
// The corpus (pages/ beside this script) is copied into OUT_DIR/corpus, and pages that need an
// absolute path (file: URLs) or come from the program itself (File > Save, File > Preview, Edit >
// Copy Modern CSS) are written there too. A .css file of the corpus is opened directly by the
// program and, in Chromium, through a tiny page beside it that links it.
//
// Which elements: Text is the body's colour; Background the body's background, else the root's,
// as painted (a pixel of an empty place of the page must agree). Link, Visited Link, Active Link,
// Hover and the hover style are those of one link, chosen in chooseLink() (choose_link.mjs); a
// page with no link at all gets one in a paragraph at the end of its body, for the colours a link
// would take.
//
// Both schemes: a page that speaks of colour schemes (prefers-color-scheme, color-scheme,
// light-dark()), or whose reading has a dark scheme, is read by Chromium again with a dark scheme
// emulated, and its six colours must be the reading's dark ones (or its light ones, where the
// reading says the page has no dark scheme). Every other page is looked at in both schemes more
// cheaply (computed colours and the canvas, without visiting): Chromium must show it the same,
// as the reading says. The browser's own colours in each scheme are asked of Chromium on a page
// of its own and must be the reader's defaults.

import { spawnSync } from 'node:child_process';
import {
  cpSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync,
} from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launchOracleChromium } from '../browser/chromium.mjs';
import { chooseLink } from './choose_link.mjs';

const here = dirname(fileURLToPath(import.meta.url));

const [helper, outDir, ...only] = process.argv.slice(2);
if (!helper || !outDir) {
  console.error('usage: node page_oracle_test.mjs HELPER OUT_DIR [PAGE_NAME...]');
  process.exit(2);
}

const corpus = join(outDir, 'corpus');
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
cpSync(join(here, 'pages'), corpus, { recursive: true });
const target = join(corpus, 'linked', 'target.html');

// Pages that need this run's absolute paths: style sheets and imports by file: URL.
function writeFileUrlPages() {
  const sheets = pathToFileURL(join(corpus, 'sheets')).href;
  writeFileSync(join(corpus, 'file-url-link.html'), `<!DOCTYPE html>
<!-- A style sheet linked by a file: URL, and one imported by a file: URL. -->
<html><head><title>file: URLs</title>
<link rel="stylesheet" href="${sheets}/file-url.css">
<style>@import url("${sheets}/file-url-import.css");</style>
</head><body><p>Read <a href="linked/target.html">the next page</a> now.</p></body></html>
`);
}

// The program's own pages, from states set with its controls.
const ownStates = [
  { name: 'own-defaults', ops: [] },
  {
    name: 'own-every-target',
    ops: ['target=tc', 'rgb=20,30,40', 'target=lc', 'rgb=200,10,10', 'target=vlc', 'rgb=10,150,10',
          'target=alc', 'rgb=5,5,120', 'target=bgc', 'rgb=250,250,240', 'target=hc', 'rgb=0,0,200',
          'box=ul', 'box=ol', 'weight=bold'],
  },
  { name: 'own-none-900', ops: ['target=hc', 'rgb=255,128,0', 'box=ul', 'box=n', 'weight=900'] },
];
function writeOwnPages() {
  const home = pathToFileURL(target).href;
  const written = [];
  for (const state of ownStates) {
    const result = spawnSync(helper, ['--write', corpus, state.name, `home=${home}`, ...state.ops],
      { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8' });
    if (result.status !== 0) {
      throw new Error(`the helper could not write ${state.name}: ${result.stderr}`);
    }
    written.push(`${state.name}.htm`, join(`${state.name}-preview`, 'preview.htm'),
                 `${state.name}-modern.htm`);
  }
  return written;
}

writeFileUrlPages();
// Pages that set nothing, for the reader's defaults in each scheme.
writeFileSync(join(corpus, 'browser-defaults.html'), `<!DOCTYPE html>
<html><body><p><a href="linked/target.html">Link</a></p></body></html>
`);
writeFileSync(join(corpus, 'browser-defaults-dark.html'), `<!DOCTYPE html>
<html style="color-scheme: dark"><body><p><a href="linked/target.html">Link</a></p></body></html>
`);
const pageNames = [
  ...readdirSync(corpus).filter((f) => /\.(html?|css)$/i.test(f)).sort(),
  ...writeOwnPages(),
].filter((name) => only.length === 0 || only.includes(name));

// A .css file is opened in Chromium by a page beside it that links it, as if a page linked it.
function chromiumUrl(name) {
  if (!name.endsWith('.css')) return pathToFileURL(join(corpus, name)).href;
  const host = join(corpus, `${name}.host.html`);
  writeFileSync(host, `<!DOCTYPE html>
<html><head><title>${name}</title><link rel="stylesheet" href="${name}"></head>
<body><p>Some text with <a href="linked/target.html">a link</a> in it.</p></body></html>
`);
  return pathToFileURL(host).href;
}

// What the program shows, one JSON object a line.
function programShows(names) {
  if (names.length === 0) return [];
  const result = spawnSync(helper, names.map((n) => join(corpus, n)), {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8',
    maxBuffer: 64 * 1024 * 1024,
  });
  if (result.status !== 0) throw new Error(`the helper failed: ${result.stderr}`);
  const lines = result.stdout.split('\n').filter((l) => l.startsWith('{'));
  if (lines.length !== names.length) {
    throw new Error(`the helper answered for ${lines.length} of ${names.length} pages: `
                    + result.stderr);
  }
  return lines.map((l) => JSON.parse(l));
}

const { context, profile } = await launchOracleChromium('oracle', { width: 800, height: 600 });

// A blank page of our own for decoding screenshots and painting colours.
const workbench = await context.newPage();
await workbench.goto('about:blank');

// Channels of a CSS colour as painted over a background (itself [r, g, b]).
async function paint(colour, over) {
  return workbench.evaluate(({ colour, over }) => {
    const canvas = new OffscreenCanvas(1, 1);
    const c = canvas.getContext('2d');
    c.fillStyle = `rgb(${over.join(',')})`;
    c.fillRect(0, 0, 1, 1);
    c.fillStyle = colour;
    c.fillRect(0, 0, 1, 1);
    return [...c.getImageData(0, 0, 1, 1).data.slice(0, 3)];
  }, { colour, over });
}
const opaque = (colour) => !/^rgba\(.*,\s*0\)$|^transparent$/.test(colour);
// A computed colour that one sees through: what it shows depends on what lies behind it.
const seeThrough = (colour) => !/^rgb\([^,]*,[^,]*,[^,]*\)$/.test(colour);

// What a see-through colour shows where it is painted in the page, inside element: a small box
// of that colour as the element's own content, over whatever lies behind the element (its own
// background, those of the elements it stands in, the page's), read from a screenshot of the
// page at the box's middle, where the box covers the pixel whole. A box is painted over the
// same ground and in the same way as the element's text, and unlike glyphs it has solid pixels.
// Its grey frame keeps the place from being one colour alone, as a place with text never is:
// Chromium paints such a place otherwise, and a see-through background there can come out a
// step apart from where text stands.
async function seenIn(page, element, colour) {
  const probe = await page.evaluateHandle(({ element, colour }) => {
    const box = document.createElement('span');
    box.style.cssText = 'display:inline-block !important;width:12px !important;'
      + 'height:12px !important;margin:0 !important;padding:0 !important;'
      + 'border:2px solid #808080 !important;'
      + 'vertical-align:baseline !important;background:none !important;';
    box.style.setProperty('background-color', colour, 'important');
    element.prepend(box);
    box.scrollIntoView({ block: 'center' });
    return box;
  }, { element, colour });
  const where = await probe.boundingBox();
  const pixel = await withPixels(await page.screenshot(), (data, width, height, p) => {
    const i = (p.y * width + p.x) * 4;
    return [data[i], data[i + 1], data[i + 2]];
  }, { x: Math.floor(where.x + where.width / 2), y: Math.floor(where.y + where.height / 2) });
  await probe.evaluate((box) => box.remove());
  await page.evaluate(() => window.scrollTo(0, 0));
  return pixel;
}

// Runs fn(pixels, width, height, arg) in the workbench on a PNG's decoded RGBA pixels.
async function withPixels(png, fn, arg) {
  return workbench.evaluate(async ({ base64, source, arg }) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const c = canvas.getContext('2d');
    c.drawImage(image, 0, 0);
    const data = c.getImageData(0, 0, image.width, image.height).data;
    return new Function(`return (${source})`)()(data, image.width, image.height, arg);
  }, { base64: png.toString('base64'), source: fn.toString(), arg });
}

// The glyphs' colour in a region: the most frequent colour other than the region's most frequent
// one (its background).
async function inkColour(page, box) {
  return withPixels(await page.screenshot({ clip: box }), (data) => {
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const key = `${data[i]},${data[i + 1]},${data[i + 2]}`;
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const ranked = [...counts].sort((a, b) => b[1] - a[1]);
    return ranked.length > 1 ? ranked[1][0].split(',').map(Number) : null;
  });
}

const hex = (c) => (c ? `#${c.map((v) => v.toString(16).padStart(2, '0')).join('').toUpperCase()}`
                      : null);
const away = async (page) => {
  await page.mouse.move(799, 599);
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
};

// The decoration and weight of a link under the pointer in a page with no style of its own:
// what the program's hover rule leaves to the browser where it sets neither.
await workbench.setContent('<p><a href="about:blank">x</a></p>');
await workbench.hover('a');
const browserHover = await workbench.evaluate(() => {
  const s = getComputedStyle(document.querySelector('a'));
  return { lines: s.textDecorationLine, weight: s.fontWeight };
});
await workbench.goto('about:blank');

// What Chromium shows of a page.
async function chromiumShows(page, name, ourWeight) {
  const failedSheets = [];
  const onFailed = (request) => {
    if (request.resourceType() === 'stylesheet') failedSheets.push(request.url());
  };
  page.on('requestfailed', onFailed);
  await page.goto(chromiumUrl(name), { waitUntil: 'load' });
  page.off('requestfailed', onFailed);
  await away(page);
  const look = await lookAt(page);

  let chosen = await page.evaluateHandle(chooseLink);
  let how = await page.evaluate((c) => (c ? c.how : null), chosen);
  if (how === null) {
    // No link at all: the colours a link in the page's running text would take.
    await page.evaluate((href) => {
      const p = document.createElement('p');
      p.innerHTML = `<a href="${href}">a link the page did not have</a>`;
      document.body.append(p);
    }, pathToFileURL(target).href);
    chosen = await page.evaluateHandle(chooseLink);
    how = 'added to a page without links';
  }
  const link = await page.evaluateHandle((c) => c.link, chosen);
  how = `"${await page.evaluate((a) => a.textContent.trim(), link)}", ${how}`;
  const style = () => page.evaluate((a) => {
    const s = getComputedStyle(a);
    return { colour: s.color, lines: s.textDecorationLine, weight: s.fontWeight,
             hover: a.matches(':hover'), active: a.matches(':active') };
  }, link);

  const body = await page.evaluate(() => {
    const b = getComputedStyle(document.body);
    const r = getComputedStyle(document.documentElement);
    return { text: b.color, body: b.backgroundColor, root: r.backgroundColor };
  });

  // The background as painted, at a place where nothing but the body or the root shows.
  const usesBody = opaque(body.body);
  const spot = await page.evaluate((usesBody) => {
    const owners = usesBody && opaque(getComputedStyle(document.documentElement).backgroundColor)
      ? [document.body] : [document.body, document.documentElement];
    function opaque(c) { return !/^rgba\(.*,\s*0\)$|^transparent$/.test(c); }
    for (let y = innerHeight - 3; y > 0; y -= 17) {
      for (let x = 3; x < innerWidth; x += 23) {
        if (owners.includes(document.elementFromPoint(x, y))) return { x, y };
      }
    }
    return null;
  }, usesBody);
  const painted = spot ? await withPixels(await page.screenshot(), (data, width, height, p) => {
    const i = (p.y * width + p.x) * 4;
    return [data[i], data[i + 1], data[i + 2]];
  }, spot) : null;
  const computedBackground = usesBody ? body.body : opaque(body.root) ? body.root : null;
  // Painted over what shows at the empty place: it matters only for a colour one sees through,
  // and that one shows as it is painted there.
  // A see-through one is read behind the body's text, where the text is read against it.
  const bodyHandle = await page.evaluateHandle(() => document.body);
  const seeThroughGround = computedBackground !== null && seeThrough(computedBackground);
  const background = seeThroughGround ? await seenIn(page, bodyHandle, 'transparent')
    : computedBackground ? await paint(computedBackground, painted || [0, 0, 0]) : painted;
  const notes = [];
  // A see-through one is not read at the empty place: where a place holds nothing but the
  // background, Chromium may paint it a step apart from where text stands.
  if (!seeThroughGround && !painted && (!computedBackground || hex(background)
      !== hex(await paint(computedBackground, [255, 255, 255])))) {
    // A see-through background over a ground that no empty place shows.
    notes.push('no empty place of the page shows its background');
  }
  if (!seeThroughGround && painted && hex(painted) !== hex(background)) {
    notes.push(`Chromium paints ${hex(painted)} where its computed background is `
               + `${hex(background)}`);
  }
  // A see-through colour is read where it stands, over what lies behind it there.
  const colourOf = (value, where) => (seeThrough(value) ? seenIn(page, where, value)
    : paint(value, background));

  const rest = await style();
  await link.hover();
  const hovered = await style();
  if (!hovered.hover) notes.push('the link could not be hovered');
  await away(page);

  // Pressed, and the pointer moved off it: no click follows.
  const box = await link.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(799, 599);
  const pressed = await style();
  if (!pressed.active || pressed.hover) notes.push('the link could not be pressed and left');
  await page.mouse.up();
  await away(page);
  // Before the link is visited, which leaves this document.
  const seen = {
    text: hex(await colourOf(body.text, bodyHandle)),
    link: hex(await colourOf(rest.colour, link)),
    active: hex(await colourOf(pressed.colour, link)),
    hover: hex(await colourOf(hovered.colour, link)),
  };

  // The program's weight keyword, resolved beside the link as the link's own rule would be.
  const resolveWeight = (weight) => page.evaluate(({ a, weight }) => {
    const probe = document.createElement('span');
    probe.style.fontWeight = weight;
    a.parentNode.insertBefore(probe, a);
    const resolved = getComputedStyle(probe).fontWeight;
    probe.remove();
    return resolved;
  }, { a: link, weight });
  const ourWeightShows = ourWeight ? await resolveWeight(ourWeight) : browserHover.weight;

  // Scripts never see a visited link's style; its pixels do. Go where it leads, and come back.
  let visited = null;
  const href = await page.evaluate((a) => a.href, link);
  if (/^file:/i.test(href) && !existsSync(fileURLToPath(href.replace(/#.*/, '')))) {
    notes.push(`the link leads to ${href}, which does not exist, so it cannot be visited`);
  } else if (/^(file|https?):/i.test(href)) {
    const before = page.url();
    await link.click();
    if (href !== before) await page.waitForURL((url) => url.href !== before);
    await page.goBack();
    if (page.url() !== before) await page.goto(before);
    if (how.endsWith('added to a page without links')) {
      await page.evaluate((href) => {
        const p = document.createElement('p');
        p.innerHTML = `<a href="${href}">a link the page did not have</a>`;
        document.body.append(p);
      }, pathToFileURL(target).href);
    }
    await away(page);
    await page.waitForTimeout(100);
    const again = await page.evaluateHandle(chooseLink);
    const visitedLink = await page.evaluateHandle((c) => c.link, again);
    // Large, heavy glyphs, so that most of the ink is solid and not smoothed into the background.
    await page.evaluate((a) => {
      a.style.setProperty('font-size', '40px', 'important');
      a.style.setProperty('font-weight', '900', 'important');
      a.scrollIntoView();
    }, visitedLink);
    const vbox = await visitedLink.boundingBox();
    visited = vbox ? await inkColour(page, vbox) : null;
  } else {
    notes.push(`the link to ${href} leads to no page to visit`);
  }

  return {
    how,
    colours: {
      text: seen.text,
      background: hex(background),
      link: seen.link,
      visited: hex(visited),
      active: seen.active,
      hover: seen.hover,
    },
    hoverLines: hovered.lines,
    hoverWeight: hovered.weight,
    ourWeightShows,
    failedSheets,
    notes,
    look,
  };
}

// Whether the page's text (or a sheet beside it) speaks of colour schemes.
const speaksOfSchemes = (name) => /prefers-color-scheme|color-scheme|light-dark/i
  .test(readFileSync(join(corpus, name), 'latin1'));

// The computed colours of the body, the root and the chosen link, and the canvas as painted, of
// a page just loaded: a cheap look at it, to compare its two schemes.
async function lookAt(page) {
  const seen = await page.evaluate((source) => {
    const chosen = new Function(`return (${source})`)()();
    const s = (e) => getComputedStyle(e);
    return [s(document.body).color, s(document.body).backgroundColor,
            s(document.documentElement).backgroundColor, chosen ? s(chosen.link).color : null];
  }, chooseLink.toString());
  const corner = await page.screenshot({ clip: { x: 799, y: 599, width: 1, height: 1 } });
  seen.push(await withPixels(corner, (data) => [data[0], data[1], data[2]].join(',')));
  return JSON.stringify(seen);
}

async function darkLook(page, name) {
  await page.emulateMedia({ colorScheme: 'dark' });
  try {
    await page.goto(chromiumUrl(name), { waitUntil: 'load' });
    await away(page);
    return await lookAt(page);
  } finally {
    await page.emulateMedia({ colorScheme: 'light' });
  }
}

// The browser's own colours in a scheme, on a page that allows only that scheme: text, canvas,
// link, visited and active, as Chromium paints them.
async function browserColours(page, scheme) {
  const file = join(corpus, `browser-${scheme}.html`);
  writeFileSync(file, `<!DOCTYPE html><html style="color-scheme: ${scheme}"><body>
<p><a href="${pathToFileURL(target).href}" style="font: 900 40px sans-serif">Link</a></p>
</body></html>
`);
  await page.goto(pathToFileURL(file).href);
  await away(page);
  const a = await page.$('a');
  const rest = await page.evaluate((link) => getComputedStyle(link).color, a);
  const text = await page.evaluate(() => getComputedStyle(document.body).color);
  const box = await a.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(799, 599);
  const active = await page.evaluate((link) => getComputedStyle(link).color, a);
  await page.mouse.up();
  const canvas = await withPixels(
    await page.screenshot({ clip: { x: 799, y: 599, width: 1, height: 1 } }),
    (data) => [data[0], data[1], data[2]]);
  await a.click();
  await page.waitForURL((url) => url.href !== pathToFileURL(file).href);
  await page.goBack();
  await away(page);
  await page.waitForTimeout(100);
  const visitedBox = await (await page.$('a')).boundingBox();
  const visited = await inkColour(page, visitedBox);
  const over = canvas;
  return {
    text: hex(await paint(text, over)),
    background: hex(canvas),
    link: hex(await paint(rest, over)),
    visited: hex(visited),
    active: hex(await paint(active, over)),
    hover: hex(await paint(rest, over)),
  };
}

const sameLines = (a, b) => [...a].sort().join(' ') === [...b].sort().join(' ');
const results = [];
let passed = 0;
let failed = 0;
try {
  const shown = programShows(pageNames);
  const page = await context.newPage();

  // The reader's defaults in each scheme are what Chromium paints on a page that sets nothing.
  if (only.length === 0 || only.includes('browser-defaults.html')) {
    const defaults = programShows(['browser-defaults.html', 'browser-defaults-dark.html']);
    for (const [scheme, ours] of [['light', defaults[0].colours],
      ['dark', defaults[1].colours]]) {
      const theirs = await browserColours(page, scheme);
      const wrong = Object.keys(theirs).filter((t) => theirs[t] !== ours[t])
        .map((t) => `${t}: ours ${ours[t]}, Chromium ${theirs[t]}`);
      if (wrong.length === 0) {
        passed += 1;
        console.log(`PASS the browser's own colours, ${scheme} scheme`);
      } else {
        failed += 1;
        console.log(`FAIL the browser's own colours, ${scheme} scheme: ${wrong.join('; ')}`);
      }
      results.push({ name: `browser-${scheme}`, ours, chromium: theirs, mismatches: wrong });
    }
  }
  for (let i = 0; i < pageNames.length; ++i) {
    const name = pageNames[i];
    const ours = shown[i];
    const mismatches = [];
    let theirs = null;
    try {
      theirs = await chromiumShows(page, name, ours.hoverWeight);
    } catch (error) {
      mismatches.push(`Chromium could not be asked: ${error.message.split('\n')[0]}`);
    }
    if (ours.refused) {
      mismatches.push(`File > Open refused it: ${JSON.stringify(ours.refused)}`);
    } else if (theirs) {
      for (const [target, colour] of Object.entries(theirs.colours)) {
        const mine = ours.colours ? ours.colours[target] : undefined;
        if (colour === null) continue; // not measurable; said in the notes
        if (mine !== colour) mismatches.push(`${target}: ours ${mine}, Chromium ${colour}`);
      }
      const lines = ours.hoverLines && ours.hoverLines.length > 0
        ? ours.hoverLines : browserHover.lines.split(' ');
      if (!sameLines(lines, theirs.hoverLines.split(' '))) {
        mismatches.push(`hover decoration: ours ${JSON.stringify(ours.hoverLines)} (shows `
                        + `${lines.join(' ')}), Chromium ${theirs.hoverLines}`);
      }
      const weight = theirs.ourWeightShows;
      if (weight !== theirs.hoverWeight) {
        mismatches.push(`hover weight: ours ${JSON.stringify(ours.hoverWeight)} (shows ${weight}), `
                        + `Chromium ${theirs.hoverWeight}`);
      }
      // A sheet that is not read is named in the status line.
      for (const url of theirs.failedSheets) {
        const file = decodeURIComponent(basename(new URL(url).pathname));
        if (!ours.status.includes(file)) {
          mismatches.push(`status line ${JSON.stringify(ours.status)} does not name the unread `
                          + `sheet ${file}`);
        }
      }
      mismatches.push(...theirs.notes.filter((n) => !n.includes("leads to no page"))
        .map((n) => `oracle: ${n}`));
    }
    // The dark scheme: read again by Chromium where the page speaks of schemes, else looked at.
    if (theirs && !ours.refused) {
      const expected = ours.dark || ours.colours;
      const fromLight = ours.dark ? '' : ' (no dark scheme: the light colours)';
      if (ours.dark || (!name.endsWith('.htm') && speaksOfSchemes(name))) {
        try {
          await page.emulateMedia({ colorScheme: 'dark' });
          const dark = await chromiumShows(page, name, ours.hoverWeight);
          for (const [target, colour] of Object.entries(dark.colours)) {
            if (colour !== null && expected[target] !== colour) {
              mismatches.push(`dark ${target}: ours ${expected[target]}${fromLight}, `
                              + `Chromium ${colour}`);
            }
          }
          mismatches.push(...dark.notes.filter((n) => !n.includes('leads to no page'))
            .map((n) => `oracle, dark: ${n}`));
          theirs.dark = dark.colours;
        } catch (error) {
          mismatches.push(`Chromium could not be asked in dark: ${error.message.split('\n')[0]}`);
        } finally {
          await page.emulateMedia({ colorScheme: 'light' });
        }
      } else {
        const light = theirs.look;
        const dark = await darkLook(page, name);
        if (light !== dark) {
          mismatches.push(`Chromium shows it otherwise in a dark scheme (${light} in light, `
                          + `${dark} in dark); ours has no dark scheme`);
        }
      }
    }
    const note = theirs && theirs.notes.length ? ` [${theirs.notes.join('; ')}]` : '';
    if (mismatches.length === 0) {
      passed += 1;
      console.log(`PASS ${name} (link ${theirs.how})${note}`);
    } else {
      failed += 1;
      console.log(`FAIL ${name} (link ${theirs ? theirs.how : '?'}): ${mismatches.join('; ')}`
                  + `${note}\n     status: ${JSON.stringify(ours.status || '')}`);
    }
    results.push({ name, ours, chromium: theirs, mismatches });
  }

  // Every named character reference of HTML in body attributes: each at the start of a value, so
  // that what it decodes to (nothing, white space, a "#", a character past U+FFFF, two
  // characters) changes the legacy colour the value gives. A name that HTML also reads without
  // its semicolon is tried so as well, once followed by a letter (where an attribute keeps it
  // as it stands) and once by a blank (where it is read).
  if (only.length === 0 || only.includes('references')) {
    const names = readFileSync(join(here, 'named_references.txt'), 'utf8').split('\n')
      .filter((line) => line !== '' && !line.startsWith('#'));
    const values = names.flatMap((name) => (name.endsWith(';') ? [`&${name}ab`]
      : [`&${name}ab`, `&${name} ab`]));
    const folder = join(corpus, 'references');
    mkdirSync(folder, { recursive: true });
    const refPages = [];
    for (let i = 0; i < values.length; i += 3) {
      const [text, bgcolor, link] = values.slice(i, i + 3).map((v) => v.replace(/"/g, '&quot;'));
      const number = String(refPages.length + 1).padStart(4, '0');
      const file = join('references', `references-${number}.html`);
      writeFileSync(join(corpus, file), `<!DOCTYPE html>
<!-- Named character references in the body's attributes. -->
<html><head><title>References</title></head>
<body text="${text}" bgcolor="${bgcolor || ''}" link="${link || ''}">
<p><a href="../linked/target.html">A link</a></p></body></html>
`);
      refPages.push({ file, values: [text, bgcolor, link] });
    }
    const shownRefs = programShows(refPages.map((p) => p.file));
    // Two tabs at a time: the pages are many and small.
    const tabs = [page, await context.newPage()];
    const outcomes = [];
    await Promise.all(tabs.map(async (tab, first) => {
      for (let i = first; i < refPages.length; i += tabs.length) {
        const { file, values: tried } = refPages[i];
        const ours = shownRefs[i];
        await tab.goto(pathToFileURL(join(corpus, file)).href);
        const seen = await tab.evaluate(() => ({
          text: getComputedStyle(document.body).color,
          background: getComputedStyle(document.body).backgroundColor,
          link: getComputedStyle(document.querySelector('a')).color,
        }));
        // A value that gives no colour leaves the background to the canvas, as painted.
        const canvas = opaque(seen.background) ? null
          : await withPixels(
            await tab.screenshot({ clip: { x: 790, y: 590, width: 1, height: 1 } }),
            (data) => [data[0], data[1], data[2]]);
        const [text, background, link] = await workbench.evaluate(({ colours, canvas }) => {
          const c = new OffscreenCanvas(1, 1).getContext('2d');
          const paintOver = (colour, over) => {
            c.fillStyle = over;
            c.fillRect(0, 0, 1, 1);
            c.fillStyle = colour;
            c.fillRect(0, 0, 1, 1);
            return [...c.getImageData(0, 0, 1, 1).data.slice(0, 3)];
          };
          const ground = canvas ? canvas : paintOver(colours.background, 'black');
          const under = `rgb(${ground.join(',')})`;
          return [paintOver(colours.text, under), ground, paintOver(colours.link, under)];
        }, { colours: seen, canvas });
        const theirs = { text: hex(text), background: hex(background), link: hex(link) };
        const mismatches = [];
        if (ours.refused) {
          mismatches.push(`File > Open refused it: ${JSON.stringify(ours.refused)}`);
        } else {
          ['text', 'background', 'link'].forEach((target, k) => {
            const mine = ours.colours ? ours.colours[target] : undefined;
            if (mine !== theirs[target]) {
              mismatches.push(`${target}="${tried[k]}": ours ${mine}, Chromium ${theirs[target]}`);
            }
          });
        }
        outcomes[i] = { name: file, ours, chromium: theirs, mismatches };
      }
    }));
    let refsPassed = 0;
    for (const outcome of outcomes) {
      if (outcome.mismatches.length === 0) {
        refsPassed += 1;
      } else {
        failed += 1;
        console.log(`FAIL ${outcome.name}: ${outcome.mismatches.join('; ')}`);
      }
      results.push(outcome);
    }
    passed += refsPassed;
    console.log(`named references: ${refsPassed} of ${refPages.length} pages passed`);
  }
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
writeFileSync(join(outDir, 'results.json'), JSON.stringify(results, null, 1));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
