// What the browser tests share: the web build served on loopback by a small static
// server, and Debian's Chromium driven by puppeteer-core (never a downloaded browser).
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const site = process.env.ZARIMO_WEB_SITE || join(root, 'build/web');
export const nativeApp =
  process.env.ZARIMO_NATIVE_APP || join(root, 'build/dev/hosts/desktop/zarimo');
export const nativeAssets = process.env.ZARIMO_ASSET_DIR || join(root, 'build/dev/assets');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.mp3': 'audio/mpeg',
  '.txt': 'text/plain; charset=utf-8',
  '.plist': 'application/xml',
};

// Serves `dir` on 127.0.0.1 (a free port); `missing` names files answered with 404.
export async function serve(dir = site, { missing = [] } = {}) {
  const base = resolve(dir);
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(base, path === '/' ? 'index.html' : path));
    const name = path.split('/').pop();
    let ok = file.startsWith(base + sep) && !missing.includes(name);
    try {
      ok = ok && statSync(file).isFile();
    } catch {
      ok = false;
    }
    if (!ok) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    res.end(readFileSync(file));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, close: () => new Promise((done) => server.close(done)) };
}

export function chromiumPath() {
  return process.env.CHROMIUM || '/usr/bin/chromium';
}

// A fresh browser with its own profile folder (removed by close()).
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'zarimo-chromium-'));
  const args = [
    '--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=user-gesture-required', `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), args, headless: true, userDataDir: profile,
  });
  return {
    browser,
    profile,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page that collects its console lines.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  await page.setViewport({ width: 600, height: 800 });
  if (url) await page.goto(url);
  return { page, lines };
}

export async function waitFor(page, fn, arg, timeout = 120000) {
  await page.waitForFunction(fn, { timeout, polling: 50 }, arg);
}
