// The web build in Debian's Chromium: the same game as the native app (trace and
// pixels), touch reaching it, settings kept across a reload, and the grown-up gate
// before a photo leaves the page. Run by scripts/web-test.sh after scripts/web.sh.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from './png.mjs';
import { launch, nativeApp, nativeAssets, openPage, serve, waitFor } from './support.mjs';

let server;
let chromium;
before(async () => {
  server = await serve();
  chromium = await launch();
});
after(async () => {
  await chromium?.close();
  await server?.close();
});

const traceLine = /^\d+ /;
// Lines about the host itself (its calls, where it put a photo and the files it wrote
// there, the demo's start) differ between hosts; the writable folder's path too.
// The page's lines count up to the end of the run.
function comparable(lines, writableDir) {
  const end = lines.findIndex((l) => l.startsWith('zarimo: the run ended'));
  return (end < 0 ? lines : lines.slice(0, end))
    .filter((l) => traceLine.test(l) && !/^\d+ (host |write \/|log (gallery|share|web|demo): )/.test(l))
    .map((l) => l.split(writableDir + '/').join('DATA/'));
}

function runNative(args) {
  const dir = mkdtempSync(join(tmpdir(), 'zarimo-native-'));
  try {
    execFileSync(nativeApp, ['--headless', '--data', join(dir, 'data'), '--assets', nativeAssets,
      ...args.map((a) => a.replace('DIR', dir))],
    { cwd: dir, env: { ...process.env, XDG_PICTURES_DIR: join(dir, 'pictures') } });
    const read = (name) => (existsSync(join(dir, name)) ? readFileSync(join(dir, name)) : null);
    return { dir, read, cleanup: () => rmSync(dir, { recursive: true, force: true }) };
  } catch (e) {
    rmSync(dir, { recursive: true, force: true });
    throw e;
  }
}

async function runPage(query, until = () => window.zarimo && window.zarimo.ended) {
  const { page, lines } = await openPage(chromium.browser, server.url + query);
  await waitFor(page, until);
  return { page, lines };
}

// The point of a design position (origin bottom left) on the page.
async function pagePoint(page, x, y) {
  const r = await page.$eval('#game', (c) => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + (x / 768) * r.width, y: r.top + ((1024 - y) / 1024) * r.height };
}

async function framePixels(page) {
  return Buffer.from(await page.evaluate(() => {
    const at = Module._zarimo_frame_pixels();
    return Array.from(Module.HEAPU8.subarray(at, at + 768 * 1024 * 4));
  }));
}

describe('the demo', () => {
  for (const seed of [3, 8]) {
    test(`seed ${seed}: the browser's trace is the native headless demo's`, async () => {
      const native = runNative(['--demo', '--seed', String(seed), '--trace', 'DIR/trace.txt']);
      const expected = comparable(native.read('trace.txt').toString().split('\n'),
        join(native.dir, 'data'));
      native.cleanup();
      const { page, lines } = await runPage(`?demo=1&fast=1&trace=1&seed=${seed}`);
      await page.close();
      const got = comparable(lines, '/data');
      assert.ok(expected.length > 1000, `the native demo traced only ${expected.length} lines`);
      for (let i = 0; i < Math.max(expected.length, got.length); ++i) {
        assert.equal(got[i], expected[i], `trace line ${i + 1} differs`);
      }
    });
  }

  test('frames in the browser are the native frames, pixel for pixel', async () => {
    // The title, the spa, the salon, the make-up and the photo shoot, from one demo.
    for (const frame of [150, 2340, 6000, 7800, 9780]) {
      const native = runNative(['--demo', '--seed', '3', '--screenshot-after', (frame / 60).toFixed(2),
        '--screenshot', 'DIR/shot.png']);
      const shot = decodePng(native.read('shot.png'));
      native.cleanup();
      const { page } = await runPage(`?demo=1&fast=1&seed=3&frames=${frame + 1}`);
      const rgba = await framePixels(page);
      await page.close();
      assert.equal(shot.width, 768);
      assert.equal(shot.height, 1024);
      let differing = 0;
      for (let i = 0; i < 768 * 1024; ++i) {
        for (let c = 0; c < 3; ++c) {
          if (rgba[4 * i + c] !== shot.pixels[shot.channels * i + c]) {
            ++differing;
            break;
          }
        }
      }
      assert.equal(differing, 0, `frame ${frame}: ${differing} pixels differ`);
    }
  });
});

describe('input', () => {
  test('a touch tap on play opens the chooser', async () => {
    const { page, lines } = await openPage(chromium.browser);
    await page.setViewport({ width: 600, height: 800, hasTouch: true, isMobile: true });
    await page.goto(server.url + '?trace=1');
    // Touches are on once the title has settled (its buttons slide in for two seconds).
    await waitFor(page, () => window.zarimo.loaded && window.zarimo.frame() > 150);
    const play = await pagePoint(page, 381, 230);
    await page.touchscreen.tap(play.x, play.y);
    await waitFor(page, () => window.zarimo.frame() > 400);
    const sounds = await page.evaluate(() => window.zarimo.sounds);
    await page.close();
    assert.ok(lines.some((l) => / scene LevelScreen$/.test(l)), 'the chooser did not open');
    // The tap unlocked the sound: the browser decoded the game's mp3s and played them.
    assert.equal(sounds.failed, 0);
    assert.ok(sounds.decoded > 0 && sounds.started > 0, JSON.stringify(sounds));
    assert.deepEqual(lines.filter((l) => l.startsWith('pageerror')), []);
  });

  test('a hidden page pauses the game; shown again, it goes on', async () => {
    const { page } = await runPage('', () => window.zarimo.loaded && window.zarimo.frame() > 30);
    const other = await chromium.browser.newPage();
    await other.bringToFront();
    await waitFor(page, () => document.visibilityState === 'hidden');
    const hidden = await page.evaluate(() => window.zarimo.frame());
    await new Promise((r) => setTimeout(r, 600));
    const later = await page.evaluate(() => window.zarimo.frame());
    await page.bringToFront();
    await other.close();
    await waitFor(page, (f) => window.zarimo.frame() > f + 20, later);
    await page.close();
    assert.ok(later - hidden <= 1, `the game stepped ${later - hidden} frames while hidden`);
  });

  test('Escape is the back key: from the chooser back to the title', async () => {
    const { page, lines } = await runPage('?trace=1',
      () => window.zarimo.loaded && window.zarimo.frame() > 150);
    const play = await pagePoint(page, 381, 230);
    await page.mouse.click(play.x, play.y);
    // The chooser takes the back key two seconds after it starts.
    await waitFor(page, () => window.zarimo.frame() > 480);
    const chooser = lines.filter((l) => / scene LevelScreen$/.test(l)).length;
    await page.keyboard.press('Escape');
    await waitFor(page, () => window.zarimo.frame() > 620);
    await page.close();
    assert.equal(chooser, 1, 'the mouse click did not open the chooser');
    const scenes = lines.filter((l) => / scene /.test(l)).map((l) => l.split(' ').pop());
    assert.deepEqual(scenes, ['MainScreen', 'LevelScreen', 'MainScreen']);
  });
});

describe('kept across a reload', () => {
  test('the sound switches', async () => {
    const { page, lines } = await runPage('?trace=1',
      () => window.zarimo.loaded && window.zarimo.frame() > 150);
    assert.ok(lines.some((l) => l.endsWith('log sound switches: none kept; music and voices on')));
    const kept = await page.evaluate(() => window.zarimo.kept);
    const music = await pagePoint(page, 210, 173);
    await page.mouse.click(music.x, music.y);
    await waitFor(page, (k) => window.zarimo.kept > k, kept);
    lines.length = 0;
    await page.reload();
    await waitFor(page, () => window.zarimo && window.zarimo.frame() > 10);
    await page.close();
    assert.ok(lines.includes('0 volume music 0'), 'the music was not off after the reload');
    assert.ok(!lines.some((l) => l.includes('sound switches: none kept')));
  });
});

describe('the grown-up gate', () => {
  test('stands before a download; the right answer lets the photo out', async () => {
    const downloads = mkdtempSync(join(tmpdir(), 'zarimo-downloads-'));
    const { page } = await openPage(chromium.browser);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.goto(server.url + '?demo=1&fast=1&seed=3');
    await waitFor(page, () => window.zarimo.ended && window.zarimo.gateOpen);
    // A wrong answer keeps it shut.
    await page.type('#gate-answer', '1');
    await page.click('#gate-ok');
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(readdirSync(downloads), []);
    assert.deepEqual(await page.evaluate(() => window.zarimo.downloads), []);
    assert.equal(await page.evaluate(() => window.zarimo.gateOpen), true);
    // A grown-up reads the sum.
    const question = await page.$eval('#gate-question', (e) => e.textContent);
    const [, a, b] = question.match(/(\d+) \+ (\d+)/);
    await page.type('#gate-answer', String(Number(a) + Number(b)));
    await page.click('#gate-ok');
    const name = 'Zarimo photo 1.png';
    for (let i = 0; i < 100 && !existsSync(join(downloads, name)); ++i) {
      await new Promise((r) => setTimeout(r, 100));
    }
    await page.close();
    const bytes = existsSync(join(downloads, name)) ? readFileSync(join(downloads, name)) : null;
    rmSync(downloads, { recursive: true, force: true });
    assert.ok(bytes, `${name} was not downloaded`);
    // The native demo's photo for the same seed, pixel for pixel.
    const native = runNative(['--demo', '--seed', '3']);
    const photo = decodePng(native.read('data/Image_Save.png'));
    native.cleanup();
    const got = decodePng(bytes);
    assert.equal(got.width, photo.width);
    assert.equal(got.height, photo.height);
    assert.ok(got.pixels.equals(photo.pixels), 'the downloaded photo differs from the native one');
  });

  test('cancel: nothing leaves the page', async () => {
    const { page, lines } = await runPage('?demo=1&fast=1&seed=8',
      () => window.zarimo.ended && window.zarimo.gateOpen);
    await page.click('#gate-cancel');
    await waitFor(page, () => !window.zarimo.gateOpen);
    const downloads = await page.evaluate(() => window.zarimo.downloads);
    await page.close();
    assert.deepEqual(downloads, []);
    assert.ok(lines.some((l) => l.includes('the photo did not leave the page')));
  });
});

describe('missing files', () => {
  test('a missing title picture logs and shows a placeholder; the game runs on', async () => {
    const broken = await serve(undefined, { missing: ['MainScreen_BTN_Play.png'] });
    const { page, lines } = await openPage(chromium.browser, broken.url + '?frames=60&trace=1');
    await waitFor(page, () => window.zarimo && window.zarimo.ended);
    await page.close();
    await broken.close();
    assert.ok(lines.some((l) => l.includes('cannot load "MainScreen_BTN_Play.png"')));
    assert.ok(lines.some((l) =>
      l.includes('texture: cannot load picture "MainScreen_BTN_Play.png": file not found')));
    assert.ok(lines.includes('zarimo: the run ended at frame 60'));
  });
});
