// The browser's figures beside bench_demo_frames: the demo in Debian's Chromium with
// every frame drawn and timed (?demo=1&fast=1&frametimes=1), the browser pinned to one
// core, and the first frame's time from a loopback server.
//   node bench/web_frame_times.mjs [--core N] [--seed N]   (after scripts/web-test.sh)
// Prints the page's "frame-times SCENE ..." lines and "first-frame MS" for five loads.
import { chmodSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromiumPath, launch, openPage, serve, waitFor } from '../tests/web/support.mjs';

const arg = (name, def) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : def;
};
const core = arg('--core', '2');
const seed = arg('--seed', '3');

const wrapDir = mkdtempSync(join(tmpdir(), 'zarimo-pinned-'));
const wrapper = join(wrapDir, 'chromium');
writeFileSync(wrapper, `#!/bin/sh\nexec taskset -c ${core} ${chromiumPath()} "$@"\n`);
chmodSync(wrapper, 0o755);
process.env.CHROMIUM = wrapper;

const server = await serve();
const chromium = await launch();
try {
  const { page, lines } = await openPage(chromium.browser,
    `${server.url}?demo=1&fast=1&frametimes=1&seed=${seed}`);
  await waitFor(page, () => window.zarimo && window.zarimo.ended, null, 600000);
  await page.close();
  for (const line of lines) if (line.startsWith('frame-times ')) console.log(line);
  for (let i = 0; i < 5; ++i) {
    const { page: p } = await openPage(chromium.browser, server.url);
    await waitFor(p, () => window.zarimo && window.zarimo.firstFrameMs !== null);
    console.log(`first-frame ${(await p.evaluate(() => window.zarimo.firstFrameMs)).toFixed(0)} ms`);
    await p.close();
  }
} finally {
  await chromium.close();
  await server.close();
  rmSync(wrapDir, { recursive: true, force: true });
}
