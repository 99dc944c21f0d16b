// SPDX-License-Identifier: GPL-3.0-or-later
// The apply oracle: each page of the corpus (pages/ beside this script, copied into OUT_DIR) is
// opened in Tintory's real window, given a new palette through its controls and written by
// File > Apply Colors to Page (through the helper tintory_apply_page). Then
//   - opening the page again must show exactly the window's palette;
//   - headless Chromium must show exactly the window's palette on the written page (asked at
//     test time; no value of its is written down here), set to a light scheme, and set to a dark
//     one its dark scheme: the window's dark colours where the job sets them (after
//     scheme=dark), else the light palette, as these pages have no dark scheme of their own;
//   - every byte outside the changed values must be as it was: each changed line is the old
//     line with the review's "before" texts replaced by its "after" texts, and every added line
//     is a rule the review lists (or the <style> element or the dark scheme's @media block
//     around them);
//   - the previous content of each written file is beside it, as NAME~.
// One Chromium for all pages.
//
//   node apply_oracle_test.mjs HELPER OUT_DIR

import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launchOracleChromium } from '../browser/chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));

const [helper, outDir] = process.argv.slice(2);
if (!helper || !outDir) {
  console.error('usage: node apply_oracle_test.mjs HELPER OUT_DIR');
  process.exit(2);
}
const corpus = join(outDir, 'corpus');
const original = join(outDir, 'original');
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
cpSync(join(here, 'pages'), corpus, { recursive: true });
cpSync(join(here, 'pages'), original, { recursive: true });

// Every page, and what the user changes in the window before Apply.
const everything = 'target=tc rgb=20,30,40 target=lc rgb=200,10,10 target=vlc rgb=10,120,10 '
  + 'target=alc rgb=5,5,120 target=bgc rgb=250,250,230 target=hc rgb=0,90,200 box=ul box=ol '
  + 'weight=bold';
const jobs = [
  ['legacy.html', everything],
  ['style-element.html', everything.replace('box=ul ', '')],
  ['linked.html', 'target=tc rgb=1,2,3 target=lc rgb=170,0,0 target=bgc rgb=255,255,240 '
    + 'target=alc rgb=0,128,0 box=ul weight=900'],
  ['variables.html', 'target=tc rgb=17,17,17 target=lc rgb=0,80,160 target=bgc rgb=240,240,255'],
  ['important-layers.html', everything],
  ['inline.html', 'target=tc rgb=60,60,60 target=lc rgb=0,0,128 target=bgc rgb=255,250,240'],
  ['shared.html', 'target=tc rgb=34,34,34 target=lc rgb=0,51,153 target=hc rgb=153,0,0 weight=900'],
  ['defaults.html', everything],
  ['own.css', 'target=tc rgb=0,0,0 target=vlc rgb=100,0,100'],
  ['schemes.html', 'target=tc rgb=17,17,17 target=lc rgb=0,0,153'],
  // A new background under see-through text left as it is, and a new see-through link colour.
  ['see-through.html', 'target=bgc rgb=250,250,230 target=alc rgb=90,0,0'],
];
// A dark scheme of the window's, after the light changes of the pages that take one: its
// colours differ from the light ones, so that a dark browser shows the dark changes and a light
// one the light changes alone (schemes.html has a dark scheme of its own, in light-dark() and a
// media query). The other pages have none, so a dark browser shows their light palette.
const dark = ' scheme=dark target=tc rgb=230,230,230 target=lc rgb=140,180,250 '
  + 'target=vlc rgb=200,160,240 target=alc rgb=250,150,150 target=bgc rgb=18,18,18 '
  + 'target=hc rgb=170,200,255';
for (const job of jobs) {
  if (['style-element.html', 'linked.html', 'important-layers.html', 'inline.html',
       'defaults.html', 'own.css', 'schemes.html'].includes(job[0])) job[1] += dark;
}

const run = spawnSync(helper, jobs.flatMap(([page, ops]) => [join(corpus, page), ops]), {
  env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8', maxBuffer: 1 << 26,
});
if (run.status !== 0) {
  console.error(`the helper failed: ${run.stderr}`);
  process.exit(1);
}
const results = run.stdout.split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
if (results.length !== jobs.length) {
  console.error(`the helper answered for ${results.length} of ${jobs.length} pages: ${run.stderr}`);
  process.exit(1);
}

// --- Every byte outside the changed values -------------------------------------------------

// The text in pieces: lines, and within a line each tag on its own, so that an element added
// inside a line shows as pieces of its own.
const linesOf = (bytes) => bytes.toString('latin1').split(/\n|(?<=>)(?=<)/);
// The longest common subsequence of two line lists, as pairs of indexes.
function commonLines(a, b) {
  const n = a.length;
  const m = b.length;
  const table = Array.from({ length: n + 1 }, () => new Int32Array(m + 1));
  for (let i = n - 1; i >= 0; --i) {
    for (let j = m - 1; j >= 0; --j) {
      table[i][j] = a[i] === b[j] ? table[i + 1][j + 1] + 1 : Math.max(table[i + 1][j], table[i][j + 1]);
    }
  }
  const pairs = [];
  for (let i = 0, j = 0; i < n && j < m;) {
    if (a[i] === b[j]) { pairs.push([i, j]); ++i; ++j; } else if (table[i + 1][j] >= table[i][j + 1]) ++i; else ++j;
  }
  return pairs;
}
// What is wrong with the change from before to after, given the review's rows for the file.
function byteProblems(name, before, after, rows) {
  const problems = [];
  const old = linesOf(before);
  const now = linesOf(after);
  const latin1 = (text) => Buffer.from(text, 'utf8').toString('latin1');
  const edits = rows.filter((r) => r[3] !== '(added)').map((r) => [latin1(r[3]), latin1(r[4])]);
  const added = new Set(rows.filter((r) => r[3] === '(added)').map((r) => latin1(r[4])));
  const pairs = [...commonLines(old, now), [old.length, now.length]];
  let i = 0;
  let j = 0;
  for (const [pi, pj] of pairs) {
    const gone = old.slice(i, pi);
    const come = now.slice(j, pj);
    let k = 0;
    for (const piece of come) {
      const line = piece.replace(/\r$/, '').trim();
      if (added.has(line) || /^(<style>|<\/style>|@media \(prefers-color-scheme: dark\) \{|\})?$/.test(line)) continue;
      if (k < gone.length) {
        let expected = gone[k++];
        let at = 0;
        const inLine = edits.filter(([from]) => expected.includes(from))
          .sort((a, b) => expected.indexOf(a[0]) - expected.indexOf(b[0]));
        for (const [from, to] of inLine) {
          const found = expected.indexOf(from, at);
          if (found >= 0) {
            expected = expected.slice(0, found) + to + expected.slice(found + from.length);
            at = found + to.length;
          }
        }
        if (expected !== piece) problems.push(`${name}: "${gone[k - 1]}" became "${piece}"`);
      } else {
        problems.push(`${name}: added "${piece}" is no rule of the review`);
      }
    }
    if (k < gone.length) problems.push(`${name}: ${gone.length - k} pieces gone`);
    i = pi + 1;
    j = pj + 1;
  }
  return problems;
}

// --- What Chromium shows -------------------------------------------------------------------

const { context, profile } = await launchOracleChromium('apply', { width: 800, height: 600 });
const page = await context.newPage();

// The decoration and weight of a link under the pointer on a page with no style of its own:
// what the window's empty hover style leaves to the browser.
await page.setContent('<p><a href="about:blank">x</a></p>');
await page.hover('a');
const browserHover = await page.evaluate(() => {
  const s = getComputedStyle(document.querySelector('a'));
  return { lines: s.textDecorationLine.split(' '), weight: s.fontWeight };
});

const hex = (c) => `#${c.map((v) => v.toString(16).padStart(2, '0')).join('').toUpperCase()}`;
// A computed colour (in whatever notation Chromium keeps it) as the 8-bit sRGB it paints.
const channels = (css) => page.evaluate((colour) => {
  const c = new OffscreenCanvas(1, 1).getContext('2d');
  c.fillStyle = colour;
  c.fillRect(0, 0, 1, 1);
  return [...c.getImageData(0, 0, 1, 1).data.slice(0, 3)];
}, css);
const away = async () => {
  await page.mouse.move(799, 599);
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
};
// The glyphs' colour in a box: the most frequent colour after the background's.
async function ink(box) {
  const png = await page.screenshot({ clip: box });
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const c = canvas.getContext('2d');
    c.drawImage(image, 0, 0);
    const data = c.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const key = `${data[i]},${data[i + 1]},${data[i + 2]}`;
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const ranked = [...counts].sort((a, b) => b[1] - a[1]);
    return ranked.length > 1 ? ranked[1][0].split(',').map(Number) : null;
  }, png.toString('base64'));
}

async function chromiumShows(name, colorScheme) {
  await page.emulateMedia({ colorScheme });
  let url = pathToFileURL(join(corpus, name)).href;
  if (name.endsWith('.css')) {
    const host = join(corpus, `${name}.host.html`);
    writeFileSync(host, `<!DOCTYPE html><html><head><link rel="stylesheet" href="${name}"></head>`
      + '<body><p>Some text with <a href="target.html">a link</a> in it.</p></body></html>');
    url = pathToFileURL(host).href;
  }
  await page.goto(url, { waitUntil: 'load' });
  await away();
  const link = await page.$('p a[href]');
  const style = () => page.evaluate((a) => {
    const s = getComputedStyle(a);
    return { colour: s.color, lines: s.textDecorationLine, weight: s.fontWeight };
  }, link);
  const body = await page.evaluate(() => {
    const b = getComputedStyle(document.body);
    const r = getComputedStyle(document.documentElement);
    const opaque = (c) => !/^rgba\(.*,\s*0\)$|^transparent$/.test(c);
    return { text: b.color, background: opaque(b.backgroundColor) ? b.backgroundColor
      : opaque(r.backgroundColor) ? r.backgroundColor : 'rgb(255, 255, 255)' };
  });
  const rest = await style();
  await link.hover();
  const hovered = await style();
  await away();
  const box = await link.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(799, 599);
  const pressed = await style();
  await page.mouse.up();
  await away();
  // A visited link's colour shows only in its pixels: follow it, come back, look.
  const before = page.url();
  await link.click();
  await page.waitForURL((u) => u.href !== before);
  await page.goBack();
  await away();
  await page.waitForTimeout(100);
  const visitedLink = await page.$('p a[href]');
  await page.evaluate((a) => {
    a.style.setProperty('font-size', '40px', 'important');
    a.style.setProperty('font-weight', '900', 'important');
    a.style.setProperty('text-decoration', 'none', 'important');
  }, visitedLink);
  const visited = await ink(await visitedLink.boundingBox());
  return {
    text: hex(await channels(body.text)),
    link: hex(await channels(rest.colour)),
    visited: visited ? hex(visited) : null,
    active: hex(await channels(pressed.colour)),
    background: hex(await channels(body.background)),
    hover: hex(await channels(hovered.colour)),
    lines: hovered.lines === 'none' ? [] : hovered.lines.split(' '),
    weight: hovered.weight,
  };
}

// Chromium's number for a weight keyword of the window's, beside the link.
const weightNumber = (w) => ({ normal: '400', bold: '700' }[w] || w);

let failed = 0;
try {
  for (let n = 0; n < results.length; ++n) {
    const result = results[n];
    const name = relative(corpus, result.page);
    const problems = [];
    if (result.messages.length > 0) problems.push(`messages: ${JSON.stringify(result.messages)}`);
    if (result.review.length === 0) problems.push('the review listed no change');
    const ours = result.window;
    if (JSON.stringify(result.reopened) !== JSON.stringify(ours)) {
      problems.push(`opened again: ${JSON.stringify(result.reopened)}, window ${JSON.stringify(ours)}`);
    }
    const theirs = await chromiumShows(name, 'light');
    const colourKeys = ['text', 'link', 'visited', 'active', 'background', 'hover'];
    for (const key of colourKeys) {
      if (theirs[key] !== ours[key]) problems.push(`${key}: window ${ours[key]}, Chromium ${theirs[key]}`);
    }
    // In a dark browser: the dark scheme, which is the light one where the window has none.
    const ourDark = result.dark || ours;
    const theirDark = await chromiumShows(name, 'dark');
    for (const key of colourKeys) {
      if (theirDark[key] !== ourDark[key]) {
        problems.push(`dark ${key}: window ${ourDark[key]}, Chromium ${theirDark[key]}`);
      }
    }
    if (theirDark.weight !== theirs.weight || theirDark.lines.join(' ') !== theirs.lines.join(' ')) {
      problems.push(`dark hover style: Chromium ${JSON.stringify(theirDark)}, light ${JSON.stringify(theirs)}`);
    }
    if (result.dark && !result.review.some((r) => r[2].endsWith(' (dark scheme)'))) {
      problems.push('the review lists no rule of the dark scheme');
    }
    const ourLines = ours.lines.length > 0 ? ours.lines : browserHover.lines;
    if ([...theirs.lines].sort().join(' ') !== [...ourLines].sort().join(' ')) {
      problems.push(`hover lines: window ${ours.lines}, Chromium ${theirs.lines}`);
    }
    if (weightNumber(ours.weight || browserHover.weight) !== theirs.weight) {
      problems.push(`hover weight: window ${ours.weight}, Chromium ${theirs.weight}`);
    }
    // The files this job wrote: those its review names; a later job on the same page starts
    // from what this one wrote.
    const written = [...new Set(result.review.map((r) => r[0]))];
    const later = results.slice(n + 1).some((r) => r.page === result.page);
    for (const file of written) {
      const where = [name, `sheets/${file}`, file].map((f) => join(corpus, f))
        .find((f) => f.endsWith(`/${file}`) && existsSync(f));
      if (!where) { problems.push(`${file}: not found`); continue; }
      const rel = relative(corpus, where);
      const now = readFileSync(where);
      const was = readFileSync(join(original, rel));
      problems.push(...byteProblems(rel, was, now, result.review.filter((r) => r[0] === file)));
      if (!existsSync(`${where}~`) || !readFileSync(`${where}~`).equals(was)) {
        problems.push(`${rel}~ does not hold the previous content`);
      }
      if (later) writeFileSync(join(original, rel), now);
    }
    console.log(`${problems.length === 0 ? 'ok  ' : 'FAIL'} ${name}: ${result.review.length} `
      + `change(s)${problems.map((p) => `\n       ${p}`).join('')}`);
    if (problems.length > 0) ++failed;
  }
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${results.length - failed} of ${results.length} pages as the window shows them`);
process.exit(failed === 0 ? 0 : 1);
