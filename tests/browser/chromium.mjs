// SPDX-License-Identifier: GPL-3.0-or-later
// The oracles' Chromium: the machine's browser through playwright-core (tests/browser, installed
// by `npm ci`, which ./scripts/test runs), on a fresh profile, painting in sRGB so that pixels
// are the colours a page names, with nothing fetched from the network by the page or the browser.

import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.error('playwright-core is not installed in tests/browser: run ./scripts/test '
                + '(or npm ci --prefix tests/browser)');
  process.exit(1);
}

// A light browser of the given viewport on a new profile under the temporary folder, named after
// the oracle; the caller closes the context and removes the profile.
export async function launchOracleChromium(name, viewport) {
  const profile = mkdtempSync(join(tmpdir(), `tintory-${name}-chromium-`));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--force-color-profile=srgb'],
    viewport,
    colorScheme: 'light',
  });
  await context.route(/^(https?|wss?|ftp):/i, (route) => route.abort());
  return { context, profile };
}
