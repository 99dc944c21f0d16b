// SPDX-License-Identifier: GPL-3.0-or-later
// The colour oracle: a table of colour texts of every notation, each read by Tintory (through the
// helper tintory_read_colours) and by Chromium, which must agree exactly: the same 8-bit colour
// for a colour painted opaque, or the same verdict (see-through, currentcolor, a CSS-wide
// keyword, no colour at all).
//
// Chromium's reading of a text is what it does with it: CSS.supports('color', text) says whether
// it is a colour at all, the specified value says whether it is currentcolor or a CSS-wide
// keyword, and a cell whose background-color is the text, painted once over white and once over
// black and read back from a screenshot of the page, gives the colour (the two pixels differ when
// the colour is see-through).
//
// What Paste Color takes beyond CSS is checked against Chromium reading its CSS form: hex digits
// without "#" as the hex colour, and a declaration as Chromium parses it into a style.
//
//   node colour_oracle.mjs HELPER

import { spawnSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';

// playwright-core is the browser test's, installed into tests/browser.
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
  console.error('usage: node colour_oracle.mjs HELPER');
  process.exit(2);
}

const WIDE_KEYWORDS = ['inherit', 'initial', 'unset', 'revert', 'revert-layer'];

// A fixed sequence of numbers in [0, 1), so that every run asks the same texts.
let seed = 20240601;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const pick = (list) => list[Math.floor(random() * list.length)];
const fixed = (x, digits) => Number(x.toFixed(digits)).toString();

const systemColours = [
  'Canvas', 'CanvasText', 'LinkText', 'VisitedText', 'ActiveText', 'ButtonFace', 'ButtonText',
  'Field', 'FieldText', 'GrayText', 'Highlight', 'HighlightText', 'Mark', 'MarkText',
  'SelectedItem', 'SelectedItemText', 'AccentColor', 'AccentColorText', 'ButtonBorder',
  'ActiveBorder', 'ActiveCaption', 'AppWorkspace', 'Background', 'ButtonHighlight',
  'ButtonShadow', 'CaptionText', 'InactiveBorder', 'InactiveCaption', 'InactiveCaptionText',
  'InfoBackground', 'InfoText', 'Menu', 'MenuText', 'Scrollbar', 'ThreeDDarkShadow',
  'ThreeDFace', 'ThreeDHighlight', 'ThreeDLightShadow', 'ThreeDShadow', 'Window',
  'WindowFrame', 'WindowText', '-webkit-link', '-webkit-activelink', '-WEBKIT-LINK',
  '-webkit-text', '-webkit-focus-ring-color', 'windowtext2'];

function textsOfTheTable() {
  const texts = [];
  const add = (...more) => texts.push(...more);

  // Names, as the reader knows them and in other cases; keywords; system colours.
  const names = run(['--names'], '').trim().split('\n');
  add(...names);
  add('RED', 'Red', 'ReBeccaPurple', 'LIGHTGOLDENRODYELLOW', 'grey', 'GRAY', 'blurple', 're d');
  add('transparent', 'TRANSPARENT', 'currentcolor', 'currentColor', 'CURRENTCOLOR');
  add(...WIDE_KEYWORDS, 'INHERIT', 'Revert-Layer', 'default', 'none', 'auto');
  add(...systemColours);

  // Hex colours of every length, case and alpha, and what is no hex colour.
  add('#0c2238', '#0C2238', '#abc', '#ABC', '#abcd', '#abcf', '#ABCF', '#0c2238ff', '#0c2238FF',
      '#0c2238fe', '#0c223800', '#0c223880', '#000f', '#000e', '#fff0', '#12', '#1', '#',
      '#12345', '#1234567', '#123456789', '#ggg', '#12345g', '# 123', '#\\66 00', '#\\31 23',
      '0c2238', 'abc', '#0c2238 ', '  #0c2238\n', '#0c2238;', '#0c2238 #fff');
  for (let i = 0; i < 12; ++i) {
    const hex = Math.floor(random() * 0x1000000).toString(16).padStart(6, '0');
    add(`#${hex}`, `#${hex.toUpperCase()}ff`);
  }

  // rgb() and rgba(): numbers, fractions, exponents, signs, percentages, none; both syntaxes.
  const channels = ['0', '12', '255', '256', '-1', '127.5', '127.49', '0.5', '1.5', '2.5', '1e2',
                    '1.5e1', '+5', '.5', '300', '1e3', '-0', '254.5', '254.49', '50%', '0.5%',
                    '99.9%', '100.1%', '-5%', '33.3333%', '0.2%', '0.19%', '1E2', '12e-1'];
  for (const c of channels) {
    add(`rgb(${c} 0 0)`, `rgb(0, ${c}, 0)`, `rgba(0 0 ${c})`);
  }
  add('rgb(none 20 30)', 'rgb(10 none none)', 'rgb(10% 20 30%)', 'rgb(10%, 20, 30%)',
      'rgb(none, 20, 30)', 'rgb(12 34 56)', 'rgba(12, 34, 56, 1)', 'rgb(4.7%, 13.3%, 22%)',
      'rgb(1, 2 3)', 'rgb(1 2, 3)', 'rgb(1,2,3,)', 'rgb(,1,2,3)', 'rgb(1 2)', 'rgb(1, 2)',
      'rgb(1 2 3 4)', 'rgb(1, 2, 3, 4)', 'rgb(1, 2, 3, 0.5, 1)', 'rgb(1 2 3 / 0.5 / 1)',
      'rgb(1 2 3 /)', 'rgb(/ 1 2 3)', 'rgb()', 'rgb', 'rgb(', 'rgb(1 2 3', 'rgb(1, 2, 3',
      'rgb(1 2 3 / 0.5', 'rgb(1 2 3 /', 'rgb (1 2 3)', 'RGB(1 2 3)', 'Rgba(1, 2, 3)',
      'rgb( 1 , 2 , 3 )', 'rgb(\n1\t2\n3\n)', 'rgb(1/**/2/**/3)', 'rgb(/* red */ 1 2 3)',
      'rgb(1 2 3) x', 'rgb(1 2 3);', 'rgb(1 2 3)/**/', '/**/rgb(1 2 3)', 'r\\67 b(1 2 3)',
      '\\72 gb(1 2 3)', 'rgb(1px 2 3)', 'rgb(1deg 2 3)', 'rgb("1" 2 3)', 'rgb(1 2 3) )',
      'rgb(1 2 3))', 'rgb(1 2 3 /* open', 'rgb(1 2 3 / 1)', 'rgb(1 2 3 / 100%)',
      'rgb(1 2 3 / none)', 'rgb(1,2,3,none)', 'rgba(1 2 3 / 50%)', 'rgb(1e-400 2 3)',
      'rgb(1e400 2 3)', 'rgb(-1e400 2 3)', 'rgb(12 34 56 / 1e1)');
  const alphas = ['1', '0.999', '0.998', '0.9981', '0.99804', '0.99803', '0.5', '0', '100%',
                  '99.9%', '99.8%', '99.81%', '2', '-1', '1e0', '.9999'];
  for (const a of alphas) {
    add(`rgb(12 34 56 / ${a})`, `rgba(12, 34, 56, ${a})`, `hsl(210 50% 40% / ${a})`);
  }
  for (let i = 0; i < 30; ++i) {
    const c = () => fixed(random() * 270 - 5, pick([0, 1, 2, 3]));
    const p = () => `${fixed(random() * 105 - 2, pick([0, 1, 2]))}%`;
    add(`rgb(${c()} ${c()} ${c()})`, `rgb(${p()}, ${p()}, ${p()})`, `rgb(${p()} ${c()} ${p()})`);
  }

  // hsl(), hsla(), hwb(): hues in every unit, out of range and negative.
  const hues = ['0', '30', '120.5', '-30', '390', '720', '1e3', '0.5turn', '100grad', '1rad',
                '3.14159rad', '90deg', '90DEG', '1.5turn', '-0.25turn', '210deg', 'none', '400grad',
                '-1rad', '359.9'];
  for (const h of hues) {
    add(`hsl(${h} 50% 40%)`, `hsl(${h}, 100%, 25%)`, `hwb(${h} 20% 30%)`);
  }
  add('hsl(210deg 50% 40%)', 'hsl(120, 100%, 25%)', 'hsla(120, 100%, 25%, 1)', 'hsl(120 100 25)',
      'hsl(120, 100, 25)', 'hsl(120 110% 50%)', 'hsl(120 -10% 50%)', 'hsl(120 50% 110%)',
      'hsl(120 50% -10%)', 'hsl(120 none 50%)', 'hsl(120 50% none)', 'hsl(120, none, 50%)',
      'hsl(120 50% 50% / 0.5)', 'hsl(120deg, 50%, 50%)', 'hsl(1turn 50% 50%)', 'hsl(120 50% 50',
      'hsl(120% 50% 50%)', 'HSL(120 50% 50%)', 'hsl(120 50%)', 'hsl(120px 50% 50%)',
      'hsl(120 50% 50% 1)', 'hsl(0.5e3 50% 50%)', 'hsl(120 25.5% 33.3%)', 'hsl(120 25.5 33.3)',
      'hwb(0 0% 0%)', 'hwb(0 100% 0%)', 'hwb(0 60% 60%)', 'hwb(120 30 20)', 'hwb(120, 30%, 20%)',
      'hwb(120 -10% 20%)', 'hwb(120 none 20%)', 'hwb(120 30% 20% / 0.5)', 'hwb(120 120% 0%)',
      'HWB(210 10% 40%)');
  for (let i = 0; i < 30; ++i) {
    const h = fixed(random() * 720 - 180, pick([0, 1, 2]));
    const p = () => `${fixed(random() * 100, pick([0, 1, 2]))}%`;
    add(`hsl(${h} ${p()} ${p()})`, `hsl(${h}, ${p()}, ${p()})`, `hwb(${h} ${p()} ${p()})`);
  }

  // lab(), lch(), oklab(), oklch(): in and out of gamut, clamped lightness and chroma.
  add('lab(50 20 -30)', 'lab(0 0 0)', 'lab(100 0 0)', 'lab(150 0 0)', 'lab(-10 0 0)',
      'lab(50% 20% -30%)', 'lab(50 100 100)', 'lab(none 20 30)', 'lab(50 20 30 / 0.5)',
      'lab(50, 20, 30)', 'LAB(50 20 -30)', 'lab(50 20)', 'lab(50deg 20 30)',
      'lch(50 30 120)', 'lch(50 -10 30)', 'lch(50 30 120deg)', 'lch(50 30 0.5turn)',
      'lch(50% 20% 120)', 'lch(50 200 120)', 'lch(120 30 120)', 'lch(50 30 none)',
      'lch(50 none 120)', 'lch(50, 30, 120)', 'lch(50 30 120%)',
      'oklab(0.5 0.1 -0.1)', 'oklab(50% 25% -25%)', 'oklab(1.5 0 0)', 'oklab(-0.1 0 0)',
      'oklab(0.5 0.4 0.4)', 'oklab(none 0 0)', 'oklab(0.5, 0.1, 0.1)',
      'oklch(0.7 0.1 200)', 'oklch(0.7 0.4 30)', 'oklch(1.5 0 0)', 'oklch(70% 25% 200)',
      'oklch(0.7 -0.1 200)', 'oklch(0.7 0.1 -160)', 'oklch(0.7 0.1 2rad)', 'oklch(0.7 0.1 none)',
      'oklch(0.7 0.1 200 / 0.5)', 'oklch(0.7, 0.1, 200)', 'OKLCH(0.5 0.1 100)',
      'oklch(0.2539 0.0512 248.1)', 'oklch(0 0 0)', 'oklch(1 0 0)');
  for (let i = 0; i < 40; ++i) {
    add(`lab(${fixed(random() * 100, 2)} ${fixed(random() * 160 - 80, 2)} ${fixed(random() * 160 - 80, 2)})`,
        `lch(${fixed(random() * 100, 2)} ${fixed(random() * 90, 2)} ${fixed(random() * 360, 1)})`,
        `oklab(${fixed(random(), 3)} ${fixed(random() * 0.5 - 0.25, 3)} ${fixed(random() * 0.5 - 0.25, 3)})`,
        `oklch(${fixed(random(), 3)} ${fixed(random() * 0.3, 3)} ${fixed(random() * 360, 1)})`);
  }

  // color() with each predefined space, in and out of gamut, percentages and none.
  const spaces = ['srgb', 'srgb-linear', 'display-p3', 'a98-rgb', 'prophoto-rgb', 'rec2020', 'xyz',
                  'xyz-d50', 'xyz-d65'];
  const triples = ['1 0 0', '0 1 0', '0 0 1', '0.5 0.5 0.5', '1 1 1', '0 0 0', '0.2 0.4 0.6',
                   '1.2 -0.1 0.5', '50% 25% 75%', 'none 0.5 0.5', '0.01 0.02 0.03', '0.9 0.8 0.7'];
  for (const space of spaces) {
    for (const t of triples) {
      add(`color(${space} ${t})`);
    }
    add(`color(${space} 0.3 0.4 0.5 / 0.5)`, `COLOR(${space.toUpperCase()} 0.3 0.4 0.5)`);
    for (let i = 0; i < 16; ++i) {
      add(`color(${space} ${fixed(random(), 4)} ${fixed(random(), 4)} ${fixed(random(), 4)})`);
    }
  }
  add('color(display-p3 1 0 0)', 'color(srgb 0.5 0.5)', 'color(srgb 0.5 0.5 0.5 0.5)',
      'color(srgb, 0.5, 0.5, 0.5)', 'color(unknown 0.5 0.5 0.5)', 'color(0.5 0.5 0.5)',
      'color(srgb 0.5 0.5 0.5', 'color(srgb 0.5deg 0.5 0.5)', 'color( srgb 1 0 0 )');

  // Math functions in place of numbers: types, whitespace around + and -, nesting, constants.
  add('rgb(calc(255 / 2) 0 0)', 'rgb(calc(50% + 10%) 0 0)', 'rgb(calc(50% + 10) 0 0)',
      'rgb(calc(10+2) 0 0)', 'rgb(calc(10 +2) 0 0)', 'rgb(calc(10 + 2), 0, 0)',
      'rgb(calc(10 - 2) 0 0)', 'rgb(calc(10 -2) 0 0)', 'rgb(calc(2*3) 0 0)',
      'hsl(calc(0.5turn + 10deg) 50% 50%)', 'hsl(calc(120) 50% 50%)', 'hsl(calc(120 + 10deg) 50% 50%)',
      'rgb(calc(1e3) 0 0)', 'rgb(calc(-5) 0 0)', 'rgb(min(10, 20) max(1, 2) clamp(0, 300, 255))',
      'rgb(min(10%, 20%) 0 0)', 'rgb(min(10, 20%) 0 0)', 'rgb(clamp(1, 2) 0 0)',
      'rgb(calc(pi * 10) 0 0)', 'rgb(calc(e * 10) 0 0)', 'rgb(0 0 0 / calc(0.5 + 0.5))',
      'rgb(0 0 0 / calc(0.4 + 0.5))', 'rgb(calc(infinity) 0 0)', 'rgb(calc(-infinity) 0 0)',
      'rgb(calc(NaN) 0 0)', 'rgb(calc(Pi * 10) 0 0)', 'rgb(CALC(2 * 3) 0 0)',
      'rgb(calc((1 + 2) * 3) 0 0)', 'rgb(calc(((((1))))) 0 0)', 'rgb(calc(calc(2) * calc(3)) 0 0)',
      'rgb(calc(10 / 0) 0 0)', 'rgb(calc(10% * 2) 0 0)', 'rgb(calc(10% * 2%) 0 0)',
      'rgb(calc(10 / 2%) 0 0)', 'lab(calc(50) 0 0)', 'lab(calc(NaN) 20 30)', 'rgb(calc(10%) 0 0)',
      'rgb(calc(50%), 0, 0)', 'rgb(calc(50%), 0%, 0%)', 'oklch(calc(0.5 + 20%) 0 0)',
      'hsl(calc(infinity) 50% 50%)', 'hsl(calc(NaN * 1deg) 50% 50%)', 'rgb(calc(1 + 2',
      'rgb(calc() 0 0)', 'rgb(calc(1 2) 0 0)', 'rgb(calc(1, 2) 0 0)', 'rgb(calc(pi) 0 0)',
      'rgb(pi 0 0)', 'rgb(calc(10px) 0 0)', 'color(srgb calc(0.5) 0 0)', 'lab(50 calc(infinity) 0)',
      'rgb(calc(infinity * 1%) 0 0)', 'rgb(0 0 0 / calc(-infinity))',
      `rgb(${'calc('.repeat(40)}1${')'.repeat(40)} 0 0)`, `rgb(calc(${'('.repeat(40)}1${')'.repeat(40)}) 0 0)`);

  // Colours of colours: color-mix(), relative colours and light-dark(), in their syntax.
  add('hwb(120 30% 50%)', 'color-mix(in srgb, red, blue)', 'color-mix(red, blue)',
      'color-mix(in oklch, red 30%, blue)', 'color-mix(in srgb, 30% red, blue)',
      'color-mix(in srgb, red 20%, blue 30%)', 'color-mix(in srgb, red 60%, blue 60%)',
      'color-mix(in srgb, red 0%, blue 0%)', 'color-mix(in srgb, red calc(30%), blue)',
      'color-mix(in srgb, red 120%, blue)', 'color-mix(in srgb, red -10%, blue)',
      'color-mix(in srgb, red)', 'color-mix(in srgb, red, blue, lime)', 'color-mix(in, red, blue)',
      'color-mix(in srgb red, blue)', 'color-mix(in rgb, red, blue)',
      'color-mix(in hsl longer hue, red, blue)', 'color-mix(in oklch decreasing hue, red, blue)',
      'color-mix(in srgb shorter hue, red, blue)', 'color-mix(in oklch hue longer, red, blue)',
      'color-mix(in hwb, gray, hwb(90 10% 10%))', 'color-mix(in oklch, white, blue)',
      'color-mix(in oklch, oklch(0.6 0.019 30), oklch(0.5 0.1 90))',
      'color-mix(in oklch, oklch(0.6 0.021 30), oklch(0.5 0.1 90))',
      'color-mix(in lch, lab(50 0.02 0), lch(50 30 90))', 'color-mix(in lch, lab(50 0.03 0), lch(50 30 90))',
      'color-mix(in srgb, rgb(none 0 0), blue)', 'color-mix(in hsl, hsl(none 50% 50%), hsl(120 50% 50%))',
      'color-mix(in lab, red, transparent)', 'color-mix(in srgb, rgb(255 0 0 / 0.5), blue)',
      'color-mix(in srgb, rgb(0 0 0 / none), blue)', 'color-mix(in srgb, rgb(9 312 191), teal)',
      'color-mix(in srgb, currentcolor, red)', 'COLOR-MIX(IN SRGB, RED, BLUE)',
      'color-mix(in srgb, red, blue', 'color-mix(in srgb, red, blue) red',
      'rgb(from red r g b)', 'rgb(from red calc(r / 2) g b / 0.5)', 'rgb(from red 50% g b)',
      'rgb(from red calc(r + 10%) g b)', 'rgb(from red, r, g, b)', 'rgb(from red none g b)',
      'rgb(from red r g b / calc(alpha / 2))', 'rgb(from red r g)', 'rgb(from #00000080 r g b)',
      'rgb(from rgb(from red g r b) r g b)', 'rgb(from currentcolor r g b)', 'rgb(from red x y z)',
      'hsl(from red h s l)', 'hsl(from red calc(h + 30) s l)', 'hsl(from red calc(h + 30deg) s l)',
      'hsl(from red 30deg s l)', 'hsl(from red h calc(s * 2) l)', 'hsl(from red h 50% l)',
      'hsl(from gray h s l)', 'hwb(from red h w b)', 'hwb(from teal calc(h + 180) w b)',
      'lab(from red l a b / 0.5)', 'lch(from red l c h)', 'lch(from red l c calc(h + 120))',
      'oklab(from red l a b)', 'oklch(from red l c h)', 'oklch(from red calc(l * 0.5) c h)',
      'color(from red srgb r g b)', 'color(from red display-p3 r g b)', 'color(from red xyz x y z)',
      'color(from red xyz-d50 x y z)', 'color(from red srgb x y z)', 'color(from red r g b)',
      'RGB(FROM RED R G B)', 'rgb(from red r g b',
      'light-dark(red, blue)', 'light-dark(red)', 'light-dark(red, blue, lime)',
      'light-dark(currentcolor, red)', 'light-dark(red, currentcolor)', 'light-dark(inherit, red)',
      'light-dark(transparent, red)', 'light-dark(#0969da, rgb(88 166 255))',
      'rgb(from light-dark(red, blue) r g b)', 'color-mix(in srgb, light-dark(red, blue), white)',
      'light-dark(color-mix(in srgb, red, blue), rgb(from teal r g b))', 'light-dark(red, blue',
      'light-dark(red,blue) x', 'rgb(clamp(none, 300, 255) 0 0)', 'rgb(clamp(100, 50, none) 0 0)',
      'rgb(clamp(none, 50, none) 0 0)', 'rgb(min(NaN, 5) 0 0)', 'rgb(max(5, NaN) 100 0)',
      'rgb(clamp(0, NaN, 10) 0 0)', 'rgb(calc(none) 0 0)', 'rgb(min(none, 5) 0 0)',
      'rgb(clamp(0, none, 10) 0 0)', 'hwb(0 150% 50%)', 'hwb(120 -20% 50%)', 'hwb(120 150% 20%)',
      'hsl(120 150% 50%)', 'hsl(120 150% 80%)', 'hsl(120 50% -20%)', 'hsl(120 50% 120%)',
      'hsl(120 -50% 50%)', 'hsl(0 157% 70% / 1)', 'hsl(0 calc(157%) 70%)',
      // Outside the sRGB cube: HSL turns the hue of a negative saturation, HWB does not.
      'hsl(from color(xyz 0 0.83 0.66) none s l)', 'hwb(from oklch(0 0.247 83) h w b)',
      // A missing alpha of a relative colour's origin is zero, also where a mix would carry it.
      'color-mix(in srgb, rgb(from rgb(255 0 0 / none) r g b), blue)',
      'color-mix(in srgb, color(from rgb(255 0 0 / none) srgb r g b), blue)',
      // A mix that comes to alpha 0 keeps its premultiplied channels, all zero.
      'rgb(from color-mix(in srgb, rgb(255 0 0 / 0), blue 0%) r g b / 1)',
      // A mix in a Lab-like space has its lightness clamped to the range of that space.
      'color-mix(in oklab, red 0%, lab(0 -0.034 6))', 'color-mix(in lch, red 0%, color(srgb 1.2 1.3 1.3))',
      'color-mix(in oklab, red 0%, color(srgb 1.2 1.25 1.3))',
      // To XYZ and back in single precision, where half a step decides.
      'color(from rgb(128.5 128.5 128.5) xyz x y z)', 'color(from rgb(10.5 20.5 30.5) xyz-d50 x y z)',
      'color(from rgb(111 151.5 109) xyz-d65 x y z)', 'color-mix(in xyz, rgb(69 41.5 50.417) 100%, #e8439d)',
      'color-mix(in xyz, rebeccapurple 0%, lch(71.0657 54 284 / 100%))',
      // Linear light to XYZ as it stands; painted from XYZ D50 through the inverted curve.
      'color(from color(srgb-linear 0.9612 0.0936 0.4368) xyz x y z)',
      'color(from color(srgb-linear 0.164 0.7643 0.7115) xyz-d50 x y z)',
      'color(from color(srgb-linear 0.6689 0.0438 0.0207) xyz x y z)',
      'color(from rgb(154.5 172.28 244.36) xyz-d50 x y z)',
      `color-mix(in srgb, ${'color-mix(in srgb, '.repeat(30)}red${', blue)'.repeat(30)}, blue)`);

  // Not colours, or not as a colour value.
  add('', ' ', 'red blue', 'url(red)', '"red"', 'red;', 'color: red', 'color: red;', '12 34 56',
      '0x0c2238', 'rgb(1 2 3) rgb(1 2 3)', 'rgb[1 2 3]', '{red}', '@red', 'red!important');
  return texts;
}

// Random texts of the notations Chromium reads beyond the table, in their edges: values just at
// and beyond their ranges, channels that come to .5 of a step, math functions that give infinity
// or NaN, clamp() with "none" bounds, alphas within a hair of opaque, and colours made of colours
// (color-mix(), relative colours, light-dark()), nested. Seeded, so that a run can be repeated;
// COLOUR_ORACLE_SEED and COLOUR_ORACLE_RANDOM choose another sequence or more texts.
function randomTexts(count, seedText) {
  let state = Number(seedText) >>> 0;
  const next = () => { // mulberry32
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const one = (list) => list[Math.floor(next() * list.length)];
  const chance = (p) => next() < p;
  const num = (low, high, digits) => Number((low + next() * (high - low)).toFixed(digits)).toString();
  // A number near [low, high], sometimes at or past an end, sometimes through a math function.
  // Beyond a range only where the value is painted as it stands, not where a mix or a relative
  // colour takes it further.
  let inRange = false;
  const value = (low, high, unit = '') => {
    const span = high - low;
    const r = next();
    let text;
    if (r < 0.08) text = `${one([low, high])}`;
    else if (r < 0.16 && !inRange) text = num(high, high + span * 0.6, one([0, 1, 2]));
    else if (r < 0.22 && !inRange) text = num(low - span * 0.4, low, one([0, 1, 2]));
    else text = num(low, high, one([0, 1, 2, 3, 4]));
    text += unit;
    const m = next();
    if (m < 0.08) return `clamp(${one(['none', `${low}${unit}`])}, ${text}, ${one(['none', `${high}${unit}`])})`;
    if (m < 0.11) return `min(${text}, ${num(low, high, 1)}${unit})`;
    if (m < 0.13) return `calc(${text} * ${one(['1', '0.5', '2'])})`;
    return text;
  };
  const percent = (low = 0, high = 100) => value(low, high, '%');
  const hue = () => (chance(0.1) ? 'none' : chance(0.2) ? value(-360, 720, 'deg') : value(0, 360));
  const maybeNone = (text) => (chance(0.05) ? 'none' : text);
  // Alphas between 254 and 255 steps, and alphas of math functions, are left to the table:
  // Chromium paints them in more than one way, by what the colour is, and Tintory gives one
  // verdict for each alpha.
  const alpha = () => (chance(0.55) ? ''
    : ` / ${one(['0.5', '0', '1', '1.5', '100%', '-5%', 'none', num(0, 0.99, 3), `${num(0, 99, 1)}%`])}`);
  const legacyAlpha = alpha;
  const channel255 = () => (chance(0.3) ? `${Math.floor(next() * 255)}.5` : value(0, 255));
  const simple = () => {
    switch (Math.floor(next() * 10)) {
    case 0: return `#${Math.floor(next() * 0x1000000).toString(16).padStart(6, '0')}`;
    case 1: return one(['red', 'teal', 'white', 'black', 'rebeccapurple', 'transparent',
                        'canvas', 'linktext', 'gray']);
    case 2: return chance(0.5) ? `rgb(${maybeNone(channel255())} ${maybeNone(channel255())} ${maybeNone(channel255())}${legacyAlpha()})`
      : `rgb(${percent()} ${percent()} ${percent()}${legacyAlpha()})`;
    case 3: return `hsl(${hue()} ${maybeNone(percent(0, 100))} ${maybeNone(percent(0, 100))}${legacyAlpha()})`;
    case 4: return `hwb(${hue()} ${maybeNone(percent(0, 100))} ${maybeNone(percent(0, 100))}${legacyAlpha()})`;
    case 5: return `lab(${maybeNone(value(0, 100))} ${maybeNone(value(-125, 125))} ${maybeNone(value(-125, 125))}${alpha()})`;
    case 6: return `lch(${maybeNone(value(0, 100))} ${maybeNone(value(0, 150))} ${hue()}${alpha()})`;
    case 7: return `oklab(${maybeNone(value(0, 1))} ${maybeNone(value(-0.4, 0.4))} ${maybeNone(value(-0.4, 0.4))}${alpha()})`;
    case 8: return `oklch(${maybeNone(value(0, 1))} ${maybeNone(value(0, 0.4))} ${hue()}${alpha()})`;
    default: return `color(${one(['srgb', 'srgb-linear', 'display-p3', 'a98-rgb', 'prophoto-rgb', 'rec2020', 'xyz', 'xyz-d50', 'xyz-d65'])} ${maybeNone(value(0, 1))} ${maybeNone(value(0, 1))} ${maybeNone(value(0, 1))}${alpha()})`;
    }
  };
  const spaces = ['srgb', 'srgb-linear', 'display-p3', 'a98-rgb', 'prophoto-rgb', 'rec2020', 'lab',
                  'oklab', 'xyz', 'xyz-d50', 'xyz-d65', 'hsl', 'hwb', 'lch', 'oklch'];
  const polar = ['hsl', 'hwb', 'lch', 'oklch'];
  const colour = (depth) => {
    inRange = true;
    if (depth >= 2) return simple();
    const r = next();
    if (r < 0.45) return simple();
    if (r < 0.65) return mix(depth + 1);
    if (r < 0.9) return relative(depth + 1);
    return `light-dark(${colour(depth + 1)}, ${colour(depth + 1)})`;
  };
  const mixPercent = () => (chance(0.4) ? '' : ` ${one([num(0, 100, 0), num(0, 100, 1), '0', '100', '50'])}%`);
  function mix(depth) {
    const space = one(spaces);
    let head = chance(0.1) ? '' : `in ${space}`;
    if (head && polar.includes(space) && chance(0.4)) {
      head += ` ${one(['shorter', 'longer', 'increasing', 'decreasing'])} hue`;
    }
    const first = chance(0.15) ? `${mixPercent().trim() || '30%'} ${colour(depth)}` : `${colour(depth)}${mixPercent()}`;
    return `color-mix(${head ? `${head}, ` : ''}${first}, ${colour(depth)}${mixPercent()})`;
  }
  function relative(depth) {
    const origin = colour(depth);
    const expr = (keyword, low, high, unit = '') => {
      const r = next();
      if (r < 0.45) return keyword;
      if (r < 0.6) return `calc(${keyword} ${one(['+', '-', '*', '/'])} ${one(['2', '0.5', '10', '1.5'])})`;
      if (r < 0.7) return 'none';
      if (r < 0.78) return `clamp(${low}, ${keyword}, ${high})`;
      return value(low, high, unit);
    };
    const relAlpha = () => (chance(0.6) ? '' : ` / ${one(['alpha', 'calc(alpha / 2)', '0.5', 'none', '1'])}`);
    switch (Math.floor(next() * 9)) {
    case 0: return `rgb(from ${origin} ${expr('r', 0, 255)} ${expr('g', 0, 255)} ${expr('b', 0, 255)}${relAlpha()})`;
    case 1: return `hsl(from ${origin} ${expr('h', 0, 360)} ${expr('s', 0, 100)} ${expr('l', 0, 100)}${relAlpha()})`;
    case 2: return `hwb(from ${origin} ${expr('h', 0, 360)} ${expr('w', 0, 100)} ${expr('b', 0, 100)}${relAlpha()})`;
    case 3: return `lab(from ${origin} ${expr('l', 0, 100)} ${expr('a', -125, 125)} ${expr('b', -125, 125)}${relAlpha()})`;
    case 4: return `lch(from ${origin} ${expr('l', 0, 100)} ${expr('c', 0, 150)} ${expr('h', 0, 360)}${relAlpha()})`;
    case 5: return `oklab(from ${origin} ${expr('l', 0, 1)} ${expr('a', -0.4, 0.4)} ${expr('b', -0.4, 0.4)}${relAlpha()})`;
    case 6: return `oklch(from ${origin} ${expr('l', 0, 1)} ${expr('c', 0, 0.4)} ${expr('h', 0, 360)}${relAlpha()})`;
    case 7: { const space = one(['srgb', 'srgb-linear', 'display-p3', 'a98-rgb', 'prophoto-rgb', 'rec2020']);
      return `color(from ${origin} ${space} ${expr('r', 0, 1)} ${expr('g', 0, 1)} ${expr('b', 0, 1)}${relAlpha()})`; }
    default: { const space = one(['xyz', 'xyz-d50', 'xyz-d65']);
      return `color(from ${origin} ${space} ${expr('x', 0, 1)} ${expr('y', 0, 1)} ${expr('z', 0, 1)}${relAlpha()})`; }
    }
  }
  const texts = [];
  for (let i = 0; i < count; ++i) {
    inRange = false;
    texts.push(i % 3 === 0 ? simple() : colour(0));
  }
  return texts;
}

// What Paste Color takes beyond CSS: hex digits without "#", declarations.
function pasteTexts() {
  return ['0c2238', '0C2238', 'fff', 'ABC', '  0c2238\n', '123456', '0c2238ff', '12345', 'abcd',
          'ggg', 'color: #0c2238;', 'color:#0c2238', 'COLOR: Red;',
          'background-color: rgb(12 34 56);', 'border-color: hsl(210deg 50% 40%)',
          'color: red !important;', 'color: red ! IMPORTANT', 'color: transparent;',
          'color: currentcolor;', 'color: inherit;', 'color: oklch(0.7 0.1 200);',
          '  color : #abc ;  ', 'color: nonsense;', 'color: rgb(1 2 3', '--brand: #0c2238;',
          '--brand-blue:oklch(0.5 0.1 250)', 'rgb(12 34 56)',
          '  hsl(120, 100%, 25%)  ', 'red',
          // Custom properties with digits, var() fallbacks, quoted values, design tokens.
          '--blue-9: #0969da;', '--color-red-500: oklch(0.637 0.237 25.331);', '--2x: red',
          '--_a1: color-mix(in srgb, red, blue);', 'var(--accent, #0969da)',
          'var(--a, var(--b, hsl(210 50% 40%)))', 'var(--a)', 'var(--a,)', 'var(a, red)',
          'rgb(var(--r, 12) 34 56)', 'color: var(--link, rebeccapurple) !important;',
          '--link: var(--brand, #0c2238);', 'var(--a, red) blue', '"#0969da"', "'#0969da'",
          '"0969da"', '"color-mix(in oklch, red, blue)"', '"red', '"re"d"',
          '"$value": "#0969da"', '"$value": "#0969da",', '  "value" : "rgb(12 34 56)" ,  ',
          '"$value": "nonsense"', '"$value": 12', '"$type": "color"'];
}

function run(args, input) {
  const result = spawnSync(helper, args, { input, encoding: 'utf8', maxBuffer: 1 << 26 });
  if (result.status !== 0) {
    console.error(`${helper} failed: ${result.stderr}`);
    process.exit(1);
  }
  return result.stdout;
}

// A PNG as the screenshot gives it: 8 bits a channel, RGB or RGBA, not interlaced.
function decodePng(png) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) {
        throw new Error('unexpected PNG format');
      }
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  return { width, pixel: (x, y) => [0, 1, 2].map((k) => pixels[y * stride + x * channels + k]) };
}

const kindsOfForm = 4;
const CELL = 4;
const PER_ROW = 200;

// Chromium's verdict on each value, in the helper's words.
async function chromiumReadings(page, values, darkFrom = values.length) {
  const layout = await page.evaluate(({ values, darkFrom, CELL, PER_ROW, WIDE_KEYWORDS }) => {
    document.body.replaceChildren();
    return values.map((value, i) => {
      const x = (i % PER_ROW) * CELL;
      const y = Math.floor(i / PER_ROW) * CELL * 2;
      for (const [under, dy] of [['#ffffff', 0], ['#000000', CELL]]) {
        const cell = document.createElement('div');
        cell.style.cssText = `position:absolute;left:${x}px;top:${y + dy}px;width:${CELL}px;`
                             + `height:${CELL}px;background:${under}`;
        const paint = document.createElement('div');
        paint.style.cssText = `width:${CELL}px;height:${CELL}px`;
        // The values from darkFrom on are read in the dark colour scheme.
        if (i >= darkFrom) paint.style.colorScheme = 'dark';
        if (value !== null) {
          paint.style.setProperty('background-color', value);
        }
        cell.append(paint);
        document.body.append(cell);
      }
      if (value === null || !CSS.supports('color', value)) {
        return { kind: 'none', x, y };
      }
      const probe = document.createElement('div');
      probe.style.setProperty('color', value);
      const specified = probe.style.getPropertyValue('color').toLowerCase();
      if (specified === 'currentcolor') return { kind: 'currentcolor', x, y };
      if (WIDE_KEYWORDS.includes(specified)) return { kind: 'keyword', x, y };
      return { kind: 'paint', x, y };
    });
  }, { values, darkFrom, CELL, PER_ROW, WIDE_KEYWORDS });
  const png = decodePng(await page.screenshot({ fullPage: true }));
  return layout.map(({ kind, x, y }) => {
    if (kind !== 'paint') return kind;
    const over = png.pixel(x + 1, y + 1);
    const under = png.pixel(x + 1, y + CELL + 1);
    if (over.some((v, k) => v !== under[k])) return 'see-through';
    return `opaque #${over.map((v) => v.toString(16).padStart(2, '0')).join('')}`;
  });
}

// The CSS form of what is pasted: the string of a quoted text or of a JSON member; "#" before
// bare hex digits; for a declaration, the value Chromium gives its property when it parses it
// into a style (null when it takes none). A var() is painted as it stands, with no custom
// property defined, so that Chromium takes its fallback; one without a fallback has no colour.
async function pasteForms(page, texts) {
  return page.evaluate((texts) => texts.map((original) => {
    let text = original.trim();
    const member = /^"[^"]*"\s*:\s*"([^"\\]*)"\s*,?$/.exec(text);
    const quoted = /^"([^"\\]*)"$|^'([^'\\]*)'$/.exec(text);
    if (member) text = member[1].trim();
    else if (quoted) text = (quoted[1] ?? quoted[2]).trim();
    if (/^[0-9a-f]{3}$|^[0-9a-f]{6}$/i.test(text)) return `#${text}`;
    const declaration = /^\s*(--[a-z0-9_-]+|-?[a-z_][a-z0-9_-]*)\s*:/i.exec(text);
    if (declaration) {
      const probe = document.createElement('div');
      probe.style.cssText = text;
      text = probe.style.getPropertyValue(declaration[1].startsWith('--') ? declaration[1]
                                          : declaration[1].toLowerCase()).trim();
      if (!text) return null;
    }
    // var() as Chromium substitutes it when the property is not defined: its fallback.
    for (let before = null; before !== text;) {
      before = text;
      text = text.replace(/var\(\s*--[a-z0-9_-]+\s*,((?:[^()]|\([^()]*\))*)\)/i,
                          (_, fallback) => fallback.trim());
    }
    if (/var\(/i.test(text) || text === '') return null;
    return text;
  }), texts);
}

const randomCount = Number(process.env.COLOUR_ORACLE_RANDOM || 4000);
const seedText = process.env.COLOUR_ORACLE_SEED || 20261217;
const randomOnes = randomTexts(randomCount, seedText);
const texts = [...textsOfTheTable(), ...randomOnes];

// Copy Color As: for seeded random colours and the neighbours of colours whose oklch() text once
// came back wrong, each form's text must read back in Chromium to the same colour, and no number
// of an hsl() or oklch() text may lose its last decimal while both Chromium and Tintory still read
// the colour back from it.
const formColours = ['#01ffff', '#00ffff', '#02ffff', '#01feff', '#01fffe', '#fe0101', '#0c2238',
                     '#000000', '#ffffff', '#808080', '#010101', '#fefefe'];
{
  let state = Number(seedText) >>> 0;
  for (let i = 0; i < 400; ++i) {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    formColours.push(`#${(state >>> 8).toString(16).padStart(6, '0')}`);
  }
}
const forms = run([], formColours.map((c) => `forms\t${c}`).join('\0')).split('\n')
  .slice(0, formColours.length).map((line) => line.split('\t'));
// Each text with one of its numbers a decimal shorter, rounded as the writer rounds.
const shorterTexts = [];
forms.forEach((list, i) => list.forEach((text) => {
  if (!/^(hsl|oklch)\(/.test(text)) return;
  const numbers = [...text.matchAll(/-?\d+\.\d+/g)];
  numbers.forEach((m) => {
    const decimals = m[0].split('.')[1].length;
    const shorter = Number(Number(m[0]).toFixed(decimals - 1)).toString();
    shorterTexts.push({ colour: formColours[i], from: text,
                       text: text.slice(0, m.index) + shorter + text.slice(m.index + m[0].length) });
  });
}));
const formTexts = forms.flat();
const shorterOurs = run([], shorterTexts.map((s) => `css\t${s.text}`).join('\0')).split('\n');
const pastes = [...texts, ...pasteTexts()];
// light-dark() and the system colours in the dark scheme.
const darkTexts = texts.filter((t) => /light-dark/i.test(t) || systemColours.includes(t));
const records = [...texts.map((t) => `css\t${t}`), ...pastes.map((t) => `paste\t${t}`),
                 ...darkTexts.map((t) => `dark\t${t}`)];
const ours = run([], records.join('\0')).split('\n').slice(0, records.length);

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--force-color-profile=srgb'],
});
let failures = 0;
try {
  const page = await browser.newPage({ viewport: { width: CELL * PER_ROW, height: 200 },
                                       colorScheme: 'light', deviceScaleFactor: 1 });
  await page.setContent('<!DOCTYPE html><html><body style="margin:0"></body></html>');
  const values = [...texts, ...await pasteForms(page, pastes), ...darkTexts];
  const theirs = await chromiumReadings(page, values, texts.length + pastes.length);
  const formReadings = await chromiumReadings(page, [...formTexts, ...shorterTexts.map((s) => s.text)]);
  const kinds = { currentColourMade: 0 };
  records.forEach((record, i) => {
    const [mode, text] = [record.slice(0, record.indexOf('\t')), record.slice(record.indexOf('\t') + 1)];
    kinds[theirs[i].split(' ')[0]] = (kinds[theirs[i].split(' ')[0]] || 0) + 1;
    // A colour made of currentcolor paints from the text colour around it: Tintory gives it no
    // colour of its own (light-dark() that picks currentcolor itself is currentcolor).
    const ofCurrentColour = theirs[i] !== 'none' && /\(.*currentcolor/i.test(text);
    if (ofCurrentColour && ['none', 'currentcolor'].includes(ours[i])) {
      ++kinds.currentColourMade;
    } else if (ours[i] !== theirs[i]) {
      ++failures;
      console.log(`FAIL ${mode} ${JSON.stringify(text)}: Tintory ${ours[i]}, Chromium ${theirs[i]}`);
    }
  });
  formTexts.forEach((text, i) => {
    const colour = formColours[Math.floor(i / kindsOfForm)];
    if (formReadings[i] !== `opaque ${colour}`) {
      ++failures;
      console.log(`FAIL Copy Color As ${colour} gives ${JSON.stringify(text)}, which Chromium reads as ${formReadings[i]}`);
    }
  });
  shorterTexts.forEach((s, i) => {
    const want = `opaque ${s.colour}`;
    if (formReadings[formTexts.length + i] === want && shorterOurs[i] === want) {
      ++failures;
      console.log(`FAIL Copy Color As ${s.colour} gives ${JSON.stringify(s.from)}, but ${JSON.stringify(s.text)} reads back too`);
    }
  });
  console.log(`Copy Color As: ${formTexts.length} texts of ${formColours.length} colours read back, `
              + `${shorterTexts.length} shorter texts tried`);
  console.log(`${records.length} readings of ${texts.length} texts as CSS and as pasted `
              + `compared; Chromium's verdicts: ${JSON.stringify(kinds)}`);
} finally {
  await browser.close();
}
if (failures) {
  console.log(`${failures} readings differ from Chromium's`);
  process.exit(1);
}
