// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding oracle: byte sequences of every encoding a page may declare, decoded by the page
// reader's decoders (through the helper tintory_decode) and by Chromium's TextDecoder, which must
// agree code point for code point; and every label the reader knows, with odd forms of a few,
// named by both as the same encoding.
//
// The sequences: for the single-byte encodings every byte; for the multi-byte ones every lead
// byte with every trail byte, each lead byte alone at the end, and for gb18030 the four-byte
// sequences of a spread of first bytes, with bytes out of range in each place; for ISO-2022-JP
// each escape sequence followed by the bytes of its set and by another escape; for UTF-8 and
// UTF-16 the sequences around the bounds of each length and of the surrogates.
//
//   node encoding_oracle.mjs HELPER

import { spawnSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
let chromium;
try {
  ({ chromium } = await import(
    pathToFileURL(join(here, '..', 'browser', 'node_modules', 'playwright-core', 'index.mjs')).href));
} catch {
  console.error('playwright-core is not installed in tests/browser: run ./scripts/test '
                + '(or npm ci --prefix tests/browser)');
  process.exit(1);
}

const [helper] = process.argv.slice(2);
if (!helper) {
  console.error('usage: node encoding_oracle.mjs HELPER');
  process.exit(2);
}

const hex = (bytes) => bytes.map((b) => b.toString(16).padStart(2, '0')).join('');
const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => from + i);

const singleByte = ['ibm866', 'iso-8859-2', 'iso-8859-3', 'iso-8859-4', 'iso-8859-5',
  'iso-8859-6', 'iso-8859-7', 'iso-8859-8', 'iso-8859-8-i', 'iso-8859-10', 'iso-8859-13',
  'iso-8859-14', 'iso-8859-15', 'iso-8859-16', 'koi8-r', 'koi8-u', 'macintosh', 'windows-874',
  'windows-1250', 'windows-1251', 'windows-1252', 'windows-1253', 'windows-1254',
  'windows-1255', 'windows-1256', 'windows-1257', 'windows-1258', 'x-mac-cyrillic',
  'x-user-defined'];

const cases = []; // [encoding, bytes]
for (const encoding of singleByte) {
  cases.push([encoding, range(0, 255)]);
}
const every = range(0, 255);
for (const encoding of ['shift_jis', 'euc-jp', 'gbk', 'gb18030', 'big5', 'euc-kr']) {
  for (const lead of range(0x80, 0xFF)) {
    cases.push([encoding, [lead]]);
    for (const trail of every) {
      cases.push([encoding, [lead, trail]]);
    }
  }
}
// EUC-JP's three-byte JIS X 0212 sequences, and gb18030's four-byte ones.
for (const second of range(0xA1, 0xFE).concat([0x41, 0xFF])) {
  for (const third of range(0xA0, 0xFF).concat([0x41])) {
    cases.push(['euc-jp', [0x8F, second, third]]);
  }
}
for (const first of [0x81, 0x82, 0x84, 0x85, 0x8E, 0x8F, 0x90, 0xE3, 0xE4, 0xFD, 0xFE]) {
  for (const second of range(0x2F, 0x3A)) {
    for (const third of range(0x80, 0xFF).concat([0x41])) {
      for (const fourth of [0x2F, 0x30, 0x31, 0x35, 0x39, 0x3A, 0x81]) {
        cases.push(['gb18030', [first, second, third, fourth]]);
      }
    }
    cases.push(['gb18030', [first, second]]);
  }
}
// ISO-2022-JP: every escape into a set, then the bytes of the set and the ones around it.
const escapes = [[0x1B, 0x28, 0x42], [0x1B, 0x28, 0x4A], [0x1B, 0x28, 0x49],
  [0x1B, 0x24, 0x40], [0x1B, 0x24, 0x42], [0x1B, 0x24, 0x41], [0x1B, 0x28], [0x1B]];
for (const escape of escapes) {
  for (const b of every) {
    cases.push(['iso-2022-jp', escape.concat([b])]);
    cases.push(['iso-2022-jp', escape.concat([b, 0x21, 0x1B, 0x28, 0x42, 0x41])]);
  }
  for (const next of escapes) {
    cases.push(['iso-2022-jp', escape.concat(next, [0x30, 0x21])]);
  }
}
for (const lead of range(0x20, 0x7F)) {
  for (const trail of range(0x20, 0x7F)) {
    cases.push(['iso-2022-jp', [0x1B, 0x24, 0x42, lead, trail]]);
  }
}
// UTF-8 and UTF-16 at the bounds.
for (const lead of every) {
  for (const second of [0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0]) {
    cases.push(['utf-8', [lead, second]]);
    cases.push(['utf-8', [lead, second, 0x80]]);
    cases.push(['utf-8', [lead, second, 0x80, 0x80, 0x41]]);
  }
}
for (const big of [false, true]) {
  const unit = (u) => (big ? [u >> 8, u & 0xFF] : [u & 0xFF, u >> 8]);
  const encoding = big ? 'utf-16be' : 'utf-16le';
  for (const a of [0x41, 0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF]) {
    cases.push([encoding, unit(a).slice(0, 1)]);
    for (const b of [0x41, 0xD800, 0xDBFF, 0xDC00, 0xDFFF]) {
      cases.push([encoding, unit(a).concat(unit(b))]);
      cases.push([encoding, unit(a).concat(unit(b), [0x41])]);
    }
  }
}

// Labels: every one the reader knows (its table, read back from the helper), with blanks and
// capitals, and a few it must not know.
const labelCases = ['  Shift_JIS\t', '\fUTF8\r', 'utf-8\u00A0', 'x-sjis', 'latin1 ', 'koi',
  'iso-8859-1:1987', 'sjis2', 'utf-7', '', 'windows-1252 x', 'big5-hkscs', 'ISO-2022-KR'];

function run(input) {
  const result = spawnSync(helper, [], { input, maxBuffer: 1 << 30, encoding: 'utf8' });
  if (result.status !== 0) {
    console.error(`${helper} failed: ${result.stderr}`);
    process.exit(1);
  }
  return result.stdout.split('\n');
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
});
const page = await browser.newPage();
await page.goto('about:blank');

// A decoder of its own for each sequence: one used again after a sequence that ended inside a
// character may read the next one differently.
const theirs = await page.evaluate((cases) => cases.map(([encoding, bytes]) => [
  ...new TextDecoder(encoding).decode(new Uint8Array(bytes))]
  .map((c) => `${c.codePointAt(0).toString(16).toUpperCase()} `).join('')), cases);
const ours = run(cases.map(([encoding, bytes]) => `decode\t${encoding}\t${hex(bytes)}\n`).join(''));

// Where Tintory and Chromium are known to differ, each kind counted and shown, not failed:
//  - Big5's four pointers that the standard reads as two code points each (Ê or ê with a
//    combining mark): Chromium gives a C1 control and a lone surrogate, which is no character.
//  - ISO-2022-JP: after "ESC (" and a byte that ends no escape, that byte read again is an error
//    of its own in the standard's decoder, which Chromium does not report.
function knownDifference(encoding, bytes, ours, theirs) {
  if (encoding === 'big5' && bytes.length === 2 && bytes[0] === 0x88
      && [0x62, 0x64, 0xA3, 0xA5].includes(bytes[1]) && /^(93|B3) DF0[4C] $/.test(theirs)) {
    return 'Big5 pointers 1133, 1135, 1164 and 1166 broken in Chromium';
  }
  if (encoding === 'iso-2022-jp' && bytes[0] === 0x1B && bytes[1] === 0x28
      && ours.replace('FFFD 28 FFFD', 'FFFD 28') === theirs) {
    return 'ISO-2022-JP: no error for the byte after a failed escape in Chromium';
  }
  return null;
}

let failures = 0;
const byEncoding = new Map();
const known = new Map();
cases.forEach(([encoding, bytes], i) => {
  const reason = ours[i] === theirs[i] ? null : knownDifference(encoding, bytes, ours[i], theirs[i]);
  if (reason) {
    known.set(reason, (known.get(reason) ?? 0) + 1);
  } else if (ours[i] !== theirs[i]) {
    const seen = byEncoding.get(encoding) ?? 0;
    byEncoding.set(encoding, seen + 1);
    if (seen < 5) {
      const cut = (text) => (text.length > 80 ? `${text.slice(0, 80)}...` : text);
      console.error(`${encoding} ${cut(hex(bytes))}: Tintory reads "${cut(ours[i])}", `
                    + `Chromium "${cut(theirs[i])}"`);
    }
    ++failures;
  }
});
for (const [encoding, count] of byEncoding) {
  console.error(`${encoding}: ${count} sequences differ`);
}
for (const [reason, count] of known) {
  console.log(`known difference, ${count} sequences: ${reason}`);
}

// Labels: Chromium's TextDecoder names the encoding a label stands for, and refuses a label of
// none (and of the replacement encoding, which the reader names).
const labels = labelCases.concat(run('labels\n')[0].split('\t'));
const theirLabels = await page.evaluate((labels) => labels.map((label) => {
  try {
    return new TextDecoder(label).encoding;
  } catch {
    return 'none';
  }
}), labels);
const ourLabels = run(labels.map((label) => `label\t${label}\n`).join(''));
labels.forEach((label, i) => {
  const ours = ourLabels[i] === 'replacement' ? 'none' : ourLabels[i];
  if (ours !== theirLabels[i]) {
    console.error(`label ${JSON.stringify(label)}: Tintory reads "${ourLabels[i]}", Chromium "${theirLabels[i]}"`);
    ++failures;
  }
});

await browser.close();
console.log(`${cases.length} byte sequences and ${labels.length} labels; ${failures} differ`);
process.exit(failures === 0 ? 0 : 1);
