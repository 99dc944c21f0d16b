// SPDX-License-Identifier: GPL-3.0-or-later
// The page oracles' choice of the link a page's link colours are read from, as the reader makes it.

// The link whose colours the page's link targets are, chosen by these words: the first a[href]
// inside a p, else inside a list item or table cell, outside nav, header, footer, aside,
// headings and the navigation, banner, contentinfo and complementary roles, that leads elsewhere
// (not "#...", mailto:, javascript: or tel:); where the page has none, the first such link in running text
// even if it leads within the page; else the body's first a[href]. Runs in the page.
export function chooseLink() {
  const outside = 'nav, header, footer, aside, h1, h2, h3, h4, h5, h6, [role="navigation"], '
                  + '[role="banner"], [role="contentinfo"], [role="complementary"]';
  const links = [...document.body.querySelectorAll('a[href]')];
  const inRunningText = (a, where) => a.closest(where) !== null && a.closest(outside) === null;
  const scheme = (a) => a.getAttribute('href').trim().toLowerCase();
  const inPage = (a) => scheme(a).startsWith('#');
  const notAPage = (a) => ['mailto:', 'javascript:', 'tel:'].some((s) => scheme(a).startsWith(s));
  const tiers = ['p', 'li, td, th'];
  const passes = [(a) => !inPage(a) && !notAPage(a), (a) => !notAPage(a)];
  for (const pass of passes) {
    for (const where of tiers) {
      const found = links.find((a) => inRunningText(a, where) && pass(a));
      if (found) {
        return { link: found, how: `${pass === passes[0] ? 'elsewhere' : 'in-page'} in ${where}` };
      }
    }
  }
  return links.length > 0 ? { link: links[0], how: 'the first in the body' } : null;
}
