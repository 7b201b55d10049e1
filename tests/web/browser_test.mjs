// The web build in the system's headless Chromium, against the desktop's own frames.
//
//   node browser_test.mjs --url URL --isolated-url URL --refs DIR --out DIR [--desktop-board-ms MS]
//                         [--updating-url URL --updating-dir DIR]
//
// --url serves the page as an ordinary static host does (from a sub-path, no cross-origin
// isolation), --isolated-url the same files cross-origin isolated. DIR of --refs holds the
// desktop's headless screenshots (hk/ and ja/, from reference.script). The run: a fresh profile
// loads the page; the title and the stage select must match the desktop's frames; stage 1001 is
// played to its clear with its stored hint (one flick left); a reload must find the clear in the
// database and the settings kept in IndexedDB; a second fresh profile switched to Japanese must
// match the desktop's Japanese frames. Then, each from a fresh profile, stage 1001 is cleared on the
// isolated page, in a browser without WebGL, after a reload with the network cut, and with a finger
// on a phone-sized screen; a download that fails says so in the player's language and retries,
// storage that keeps nothing is said over the running game; a
// version published into --updating-dir (a copy of the page served at --updating-url) replaces the
// stored one whole. It
// measures the download, the time to the first title frame and the frame time on the board, and
// writes them to OUT/web-bench.json. Exit code 0 when every check passed.
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import {execFileSync} from 'node:child_process';
import puppeteer from 'puppeteer-core';
import {PNG} from 'pngjs';
import {bestMatch} from './compare.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, word, i, all) => {
  if (word.startsWith('--')) pairs.push([word.slice(2), all[i + 1]]);
  return pairs;
}, []));
for (const need of ['url', 'refs', 'out']) {
  if (!args[need]) { console.error(`browser_test: --${need} is required`); process.exit(2); }
}
fs.mkdirSync(args.out, {recursive: true});

const WIDTH = 450, HEIGHT = 800, DESIGN_HEIGHT = 1136;
// Two renderers (SDL's software one on the desktop, WebGL here) place and filter edges slightly
// differently (compare.mjs allows for a pixel). Measured here: the same frame 0.5 to 1.5 on average
// and 0.1 to 0.3 % of pixels visibly apart; the same stage select in the other language 2.1 and
// 0.8 %, the Japanese title against the Chinese one 9 and 5 %.
const TOLERANCE = {meanAbs: 1.8, visibleFraction: 0.005};

let failures = 0;
const checks = [];
function check(name, ok, detail = '') {
  checks.push({name, ok, detail});
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
}

const sleep = ms => new Promise(r => setTimeout(r, ms));

async function status(page) {
  return page.evaluate(() => (window.Module && Module.calledRun)
    ? JSON.parse(Module.UTF8ToString(Module._corvalisse_web_status())) : null);
}

async function waitFor(page, what, test, timeoutMs = 60000) {
  const start = Date.now();
  for (;;) {
    const s = await status(page).catch(() => null);
    if (s && test(s)) return s;
    if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${what}; last status ${JSON.stringify(s)?.slice(0, 300)}`);
    await sleep(20);
  }
}

// Waits until the layer has been shown for `seconds` of game time (the game is held there).
async function holdAt(page, layer, seconds) {
  await page.evaluate((l, t) => Module.ccall('corvalisse_web_hold_at', null, ['string', 'number'], [l, t]), layer, seconds);
  return waitFor(page, `${layer} at ${seconds} s`, s => s.held);
}
const release = page => page.evaluate(() => Module._corvalisse_web_release());

async function waitGameTime(page, seconds) {
  const s0 = await status(page);
  const layer = s0.scene, t0 = s0.sceneTime;
  await holdAt(page, layer, t0 + seconds);
  await release(page);
}

// A design point (y up) as a CSS pixel of the page.
async function toPage(page, x, y) {
  const s = await status(page);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const [vx, vy] = s.viewport;
  return {x: (vx + x * s.scale) / ratio, y: (vy + (DESIGN_HEIGHT - y) * s.scale) / ratio};
}

async function click(page, x, y) {
  const p = await toPage(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await sleep(60);
  await page.mouse.up();
}

async function touchTap(page, x, y) {
  const p = await toPage(page, x, y);
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(60);
  await page.touchscreen.touchEnd();
}

// A finger put down at a design point and drawn `dx` design units sideways, quickly, as a flick.
async function touchFlick(page, x, y, dx) {
  const from = await toPage(page, x, y), to = await toPage(page, x + dx, y);
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 6; i++) {
    await sleep(16);
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / 6, from.y);
  }
  await page.touchscreen.touchEnd();
}

async function shot(page, file) {
  // Within the viewport as it is: widening it for the picture would resize the canvas and lose
  // the held frame.
  const {width, height} = page.viewport();
  const buffer = await page.screenshot({clip: {x: 0, y: 0, width, height}, type: 'png',
                                        captureBeyondViewport: false});
  fs.writeFileSync(file, buffer);
  return PNG.sync.read(buffer);
}

function loadRefs(dir, prefix) {
  return fs.readdirSync(dir).filter(f => f.startsWith(prefix) && f.endsWith('.png')).sort()
    .map(f => ({name: f, png: PNG.sync.read(fs.readFileSync(path.join(dir, f)))}));
}

// Holds the game at each of `times` on `layer`, takes the frame, and checks it against the closest
// of the desktop's frames.
async function matchFrames(page, label, layer, times, refs, outDir) {
  // The page's full-screen button is the page's, not the game's: the desktop has none.
  await page.evaluate(() => { document.getElementById('fullscreen').style.visibility = 'hidden'; });
  let worst = null;
  for (const [i, t] of times.entries()) {
    await holdAt(page, layer, t);
    const png = await shot(page, path.join(outDir, `${label}_${i}.png`));
    await release(page);
    const best = bestMatch(png, refs);
    const ok = best.meanAbs <= TOLERANCE.meanAbs && best.visibleFraction <= TOLERANCE.visibleFraction;
    if (!worst || best.meanAbs > worst.meanAbs) worst = {...best, at: t};
    if (!ok) {
      check(`${label}: frame at ${t.toFixed(2)} s matches a desktop frame`, false,
        `closest ${best.name}: mean ${best.meanAbs.toFixed(2)}, visibly different ${(100 * best.visibleFraction).toFixed(2)} %`);
      return;
    }
  }
  await page.evaluate(() => { document.getElementById('fullscreen').style.visibility = ''; });
  check(`${label}: ${times.length} frames match the desktop's`, true,
    `worst ${worst.name} at ${worst.at.toFixed(2)} s: mean ${worst.meanAbs.toFixed(2)}, visibly different ${(100 * worst.visibleFraction).toFixed(2)} %`);
}

async function readFile(page, file) {
  const base64 = await page.evaluate(f => {
    try {
      const bytes = Module.FS.readFile(f);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    } catch (e) { return null; }
  }, file);
  return base64 === null ? null : Buffer.from(base64, 'base64');
}

function sqlite(dbBytes, sql) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'corvalisse-web-')), 'corvalisse.db');
  fs.writeFileSync(file, dbBytes);
  return execFileSync('sqlite3', [file, sql], {encoding: 'utf8'}).trim();
}

async function storageSettled(page) {
  await page.waitForFunction(() => Module.corvalisseStorage && Module.corvalisseStorage.ready &&
    !Module.corvalisseStorage.writing && !Module.corvalisseStorage.again, {timeout: 20000});
}

const titleReady = s => s.scene === 'SceneTitle' && s.pending === 0 && s.sceneTime > 0.5;

const stage1001Status = async page => {
  await storageSettled(page);
  const db = await readFile(page, '/data/corvalisse.db');
  return db ? sqlite(db, 'select group_concat(stage_id || \':\' || status) from stage_user') : 'no database';
};

// From the title of a fresh profile to the clear of stage 1001: the stage select, the stage's
// button, its two tutorials closed, then its stored hint (one flick left) with the arrow key, or
// with `touch` all of it with a finger. The clear's frame goes to OUT/<label>_clear.png; true when
// the database has the clear.
async function clearStage1001(page, label, {touch = false, onBoard = null, fromSelect = false} = {}) {
  const press = touch ? touchTap : click;
  if (!fromSelect) {
    await touchTap(page, 320, 600);
    await waitFor(page, 'the stage select', s => s.scene === 'SceneStageSelect');
    await waitGameTime(page, 2);
  }
  await press(page, 127, 735);
  await waitFor(page, 'the game scene', s => s.scene !== 'SceneStageSelect' && !s.scene.includes('Transition') && s.sceneTime > 0);
  await waitGameTime(page, 5);
  await press(page, 320, 252); // the first tutorial's close button
  await waitGameTime(page, 1.5);
  await press(page, 320, 163); // the second's
  await waitGameTime(page, 1.5);
  await shot(page, path.join(args.out, `${label}_board.png`));
  if (onBoard) await onBoard();
  if (touch) await touchFlick(page, 358, 582, -170); // from the seal, leftwards
  else await page.keyboard.press('ArrowLeft');
  await waitGameTime(page, 4);
  await shot(page, path.join(args.out, `${label}_clear.png`));
  const stages = await stage1001Status(page);
  return {ok: /(^|,)1001:3(,|$)/.test(stages) && /(^|,)1002:1(,|$)/.test(stages), stages};
}

// Publishes a next version into the served folder DIR the way a new build would: the program's
// script under a new hashed name, the page and its worker with a new version. Returns the names.
function publishNextVersion(dir) {
  const page = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
  const worker = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
  const oldScript = /corvalisse\.[0-9a-f]{12}\.js/.exec(page)[0];
  const oldVersion = /var pageVersion = "([0-9a-f]{12})"/.exec(page)[1];
  const flip = hex => [...hex].map(c => (15 - parseInt(c, 16)).toString(16)).join('');
  const newScript = `corvalisse.${flip(oldScript.slice(11, 23))}.js`, newVersion = flip(oldVersion);
  fs.copyFileSync(path.join(dir, oldScript), path.join(dir, newScript));
  const next = text => text.split(oldScript).join(newScript).split(oldVersion).join(newVersion);
  fs.writeFileSync(path.join(dir, 'index.html'), next(page));
  fs.writeFileSync(path.join(dir, 'sw.js'), next(worker));
  return {oldScript, newScript, oldVersion, newVersion};
}

// The page's worker has stored its version (it is active); it serves the page from its next load.
const workerReady = page => page.evaluate(() => navigator.serviceWorker.ready.then(() => true));

async function newPage(browser, log, viewport = {width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, hasTouch: true}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on('console', m => log.push(`console.${m.type()}: ${m.text()}`));
  page.on('pageerror', e => log.push(`pageerror: ${e.message}`));
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const transfer = {bytes: 0, raw: 0};
  cdp.on('Network.loadingFinished', e => { transfer.bytes += e.encodedDataLength; });
  cdp.on('Network.dataReceived', e => { transfer.raw += e.dataLength; });
  return {page, context, transfer};
}

const launchOptions = {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=user-gesture-required', `--window-size=${WIDTH},${HEIGHT}`],
};
const browser = await puppeteer.launch(launchOptions);
const bench = {};
const log = [];
try {
  // --- a fresh visit, in the language a fresh install starts in --------------------------------
  const hkRefs = path.join(args.refs, 'hk');
  const {page, context, transfer} = await newPage(browser, log);
  // Headless Chromium speaks English, which now gets the game in English: the fresh install's own
  // language is asked for by name.
  await page.goto(args.url + '?lang=zh-HK', {waitUntil: 'load'});
  const first = await waitFor(page, 'the title with its database built', titleReady, 90000);
  bench.download_bytes = transfer.bytes;
  bench.download_raw_bytes = transfer.raw;
  bench.first_title_frame_ms = first.sceneSince;
  bench.splash_ms = (first.history.find(([name]) => name === 'SceneSplash') || [null, null])[1];
  check('the title appears and the database is built', true, `first title frame ${first.sceneSince.toFixed(0)} ms after navigation`);

  // Headless Chromium lets any page play sound; a browser on a phone keeps it suspended until the
  // user acts. The page is put in that state, then the first tap must bring the sound.
  const audioBefore = await page.evaluate(async () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return 'none';
    await context.suspend();
    return context.state;
  });
  const t0 = first.sceneTime + 0.5;
  await matchFrames(page, 'hk_title', 'SceneTitle', [...Array(8).keys()].map(k => t0 + 0.2 * k),
    loadRefs(hkRefs, 'title_'), args.out);

  // Sharing and the privacy policy go through the browser: the share text is handed over (the Web
  // Share API, else the clipboard), the policy opens in a new tab. Both buttons keep the title.
  await click(page, 223, 177);
  await waitGameTime(page, 1);
  const shared = await page.evaluate(() => Module.corvalisseShared || []);
  check('the share button hands its text to the browser', shared.length === 1 && shared[0].length > 0,
    JSON.stringify(shared).slice(0, 120));
  const tabs = browser.waitForTarget(t => t.type() === 'page' && t.browserContext() === context && t !== page.target(), {timeout: 10000}).catch(() => null);
  await click(page, 417, 177);
  const tab = await tabs;
  const opened = await page.evaluate(() => Module.corvalisseOpened || []);
  // Without a configured address that is the page shipped with the game, served beside the page.
  check('the privacy button opens the shipped policy in a new tab', tab !== null && opened.length === 1 &&
    opened[0].startsWith(args.url) && opened[0].endsWith('/assets/privacy/privacy_policy.html') && tab.url() === opened[0],
    `${opened.join(' ')}${tab ? ' in ' + tab.url() : ' (no tab)'}`);
  if (tab) await (await tab.page())?.close();
  await waitGameTime(page, 1);

  check('the title stays after those two taps', (await status(page)).scene === 'SceneTitle');

  await touchTap(page, 320, 600);
  await waitFor(page, 'the stage select', s => s.scene === 'SceneStageSelect');
  const audioAfter = await page.evaluate(() => Module.SDL2.audioContext.state);
  check('sound waits for the first tap, then plays', audioBefore === 'suspended' && audioAfter === 'running',
    `before the tap ${audioBefore}, after ${audioAfter}`);
  await matchFrames(page, 'hk_select', 'SceneStageSelect', [...Array(8).keys()].map(k => 2.0 + 0.2 * k),
    loadRefs(hkRefs, 'select_'), args.out);

  // --- stage 1001 to its clear ------------------------------------------------------------------
  const cleared = await clearStage1001(page, 'hk', {fromSelect: true, onBoard: async () => {
    // Frame time on the board, ten seconds of play, as the desktop measures it.
    await page.evaluate(() => Module._corvalisse_web_clear_frame_times());
    const boardStart = await status(page);
    const wallStart = Date.now();
    await waitGameTime(page, 10);
    const boardEnd = await status(page);
    const wallMs = Date.now() - wallStart;
    const work = [...boardEnd.workMs].sort((a, b) => a - b);
    bench.board_frame_work_ms_median = work[Math.floor(work.length / 2)];
    bench.board_frame_work_ms_p95 = work[Math.floor(work.length * 0.95)];
    bench.board_frames_per_second = (boardEnd.frames - boardStart.frames) / (wallMs / 1000);
    if (args['desktop-board-ms']) bench.desktop_board_frame_ms = Number(args['desktop-board-ms']);
  }});
  check('the clear is written: stage 1001 perfect, 1002 open', cleared.ok, cleared.stages);

  // --- a reload keeps it --------------------------------------------------------------------------
  await page.reload({waitUntil: 'load'});
  const again = await waitFor(page, 'the title after the reload', titleReady, 60000);
  bench.first_title_frame_ms_reload = again.sceneSince;
  const kept = await readFile(page, '/data/corvalisse.db');
  check('after a reload the clear is still there', kept !== null &&
    sqlite(kept, 'select status from stage_user where stage_id = 1001') === '3');
  const settings = (await readFile(page, '/data/UserDefault.xml'))?.toString() ?? '';
  check('after a reload the settings are still there (tutorial done)', /key="100" type="bool">true</.test(settings));

  // --- Japanese, from another fresh profile, chosen by the address ---------------------------------
  const ja = await newPage(browser, log);
  await ja.page.goto(args.url + '?lang=ja', {waitUntil: 'load'});
  const jaTitle = await waitFor(ja.page, 'the Japanese title', titleReady, 90000);
  const jaSettings = (await readFile(ja.page, '/data/UserDefault.xml'))?.toString() ?? '';
  check('?lang=ja stores Japanese before the game starts', /key="800" type="int">1</.test(jaSettings));
  // The package carries each content once and links the other names to it: every file of the
  // assets reads back in the page under its own name with its own bytes.
  {
    const assetsDir = path.join(path.dirname(new URL(import.meta.url).pathname), '..', '..', 'assets');
    const names = [];
    const walk = dir => fs.readdirSync(dir, {withFileTypes: true}).forEach(e =>
      e.isDirectory() ? walk(path.join(dir, e.name)) : names.push(path.relative(assetsDir, path.join(dir, e.name))));
    walk(assetsDir);
    const differ = [];
    for (const name of names) {
      const inPage = await readFile(ja.page, '/assets/' + name);
      if (!inPage || !inPage.equals(fs.readFileSync(path.join(assetsDir, name)))) differ.push(name);
    }
    check('every asset reads back in the page under its own name, linked ones too', differ.length === 0,
      differ.length ? differ.slice(0, 5).join(', ') : `${names.length} files`);
  }
  const jaRefs = path.join(args.refs, 'ja');
  // The comparison can tell the languages apart: the Japanese title is not the Chinese one.
  await holdAt(ja.page, 'SceneTitle', jaTitle.sceneTime + 0.3);
  const jaFirst = await shot(ja.page, path.join(args.out, 'ja_title_probe.png'));
  await release(ja.page);
  const wrong = bestMatch(jaFirst, loadRefs(hkRefs, 'title_'));
  check('the Japanese title does not pass for the Chinese one',
    !(wrong.meanAbs <= TOLERANCE.meanAbs && wrong.visibleFraction <= TOLERANCE.visibleFraction),
    `closest Chinese frame ${wrong.name}: mean ${wrong.meanAbs.toFixed(2)}, visibly different ${(100 * wrong.visibleFraction).toFixed(2)} %`);
  await matchFrames(ja.page, 'ja_title', 'SceneTitle', [...Array(8).keys()].map(k => jaTitle.sceneTime + 0.5 + 0.2 * k),
    loadRefs(jaRefs, 'title_'), args.out);
  await touchTap(ja.page, 320, 600);
  await waitFor(ja.page, 'the Japanese stage select', s => s.scene === 'SceneStageSelect');
  await matchFrames(ja.page, 'ja_select', 'SceneStageSelect', [...Array(8).keys()].map(k => 2.0 + 0.2 * k),
    loadRefs(jaRefs, 'select_'), args.out);

  // A wider window than the design: the height fills it and more of the width shows; back to a
  // phone's shape, the whole design again.
  await ja.page.setViewport({width: 1024, height: 768, deviceScaleFactor: 1, hasTouch: true});
  const wide = await waitFor(ja.page, 'the wide window', s => s.viewport[2] > 451, 10000);
  check('a wide window fits the height and shows more width', Math.abs(wide.viewport[3] - 768) < 1 && wide.visibleWidth > 640,
    `viewport ${wide.viewport.map(v => v.toFixed(1)).join(',')}, visible width ${wide.visibleWidth.toFixed(1)}`);
  await ja.page.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, hasTouch: true});
  const narrow = await waitFor(ja.page, 'the phone-shaped window again', s => s.viewport[2] < 451 && s.viewport[3] > 790, 10000);
  check('a phone-shaped window shows the whole design', Math.abs(narrow.visibleWidth - 640) < 0.01,
    `viewport ${narrow.viewport.map(v => v.toFixed(1)).join(',')}`);
  await ja.context.close();

  // --- what the host serves: a sub-path, no isolation, the icons, the manifest, the cache lifetimes
  const facts = await page.evaluate(async () => {
    const head = async file => {
      const r = await fetch(file, {cache: 'no-store'});
      return {status: r.status, type: r.headers.get('content-type'), cache: r.headers.get('cache-control')};
    };
    const manifestUrl = document.querySelector('link[rel=manifest]').href;
    const manifest = await (await fetch(manifestUrl)).json();
    const icons = await Promise.all(manifest.icons.map(i => head(new URL(i.src, manifestUrl).href)));
    return {isolated: window.crossOriginIsolated, worker: !!navigator.serviceWorker.controller,
            favicon: await head('favicon.ico'), wasm: await head(pageFiles['corvalisse.wasm']),
            page: await head('./'), manifest, icons: icons.map(i => `${i.status} ${i.type}`)};
  });
  check('the page plays from a sub-path without cross-origin isolation', facts.isolated === false &&
    new URL(args.url).pathname.length > 1, `${new URL(args.url).pathname}, crossOriginIsolated ${facts.isolated}`);
  check('a service worker keeps the page after the first visit', facts.worker);
  check('favicon.ico is there', facts.favicon.status === 200 && facts.favicon.type === 'image/x-icon',
    JSON.stringify(facts.favicon));
  check('hashed files are kept a year, the page is asked for again each time',
    /max-age=31536000/.test(facts.wasm.cache) && facts.page.cache === 'no-cache',
    `wasm: ${facts.wasm.cache}; page: ${facts.page.cache}`);
  check('the manifest names the game in the page\'s language, with its icons',
    facts.manifest.name === '滑呀！小海豹' && facts.manifest.start_url === './' && facts.icons.length >= 2 &&
    facts.icons.every(i => i === '200 image/png'), `${facts.manifest.name}; icons ${facts.icons.join(', ')}`);
  await context.close();

  // --- a reload with the network cut after a first visit ------------------------------------------
  const off = await newPage(browser, log);
  await off.page.goto(args.url + '?lang=en', {waitUntil: 'load'});
  await waitFor(off.page, 'the English title', titleReady, 90000);
  await workerReady(off.page);
  await off.page.setOfflineMode(true);
  const workers = browser.targets().filter(t => t.type() === 'service_worker' && t.browserContext() === off.context);
  for (const worker of workers) {
    const cdp = await worker.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  }
  const probe = await off.page.evaluate(() => fetch('not-stored.txt?' + Date.now()).then(r => `answered ${r.status}`, () => 'cut'));
  check('the network is cut for the page and its worker', probe === 'cut', `${workers.length} worker(s); a file not stored: ${probe}`);
  await off.page.reload({waitUntil: 'load'});
  const offTitle = await waitFor(off.page, 'the title offline', titleReady, 60000);
  bench.first_title_frame_ms_offline = offTitle.sceneSince;
  await shot(off.page, path.join(args.out, 'offline_title.png'));
  const offClear = await clearStage1001(off.page, 'offline');
  check('offline, a reload starts the game and stage 1001 is cleared', offClear.ok, offClear.stages);
  await off.context.close();

  // --- a new version published: the next visit gets it whole, and only it stays stored -------------
  if (args['updating-url'] && args['updating-dir']) {
    const up = await newPage(browser, log);
    await up.page.goto(args['updating-url'] + '?lang=zh-HK', {waitUntil: 'load'});
    await waitFor(up.page, 'the title before the update', titleReady, 90000);
    await workerReady(up.page);
    const next = publishNextVersion(args['updating-dir']);
    await up.page.reload({waitUntil: 'load'});
    await waitFor(up.page, 'the title after the update', titleReady, 60000);
    const stored = await up.page.evaluate(async want => {
      for (let i = 0; i < 200; i++) {
        const keys = await caches.keys();
        if (keys.length === 1 && keys[0] === 'corvalisse-' + want) break;
        await new Promise(r => setTimeout(r, 50));
      }
      const keys = await caches.keys();
      const files = [];
      for (const key of keys) for (const r of await (await caches.open(key)).keys()) files.push(r.url);
      const scripts = performance.getEntriesByType('resource').map(e => e.name).filter(n => /corvalisse\.[0-9a-f]{12}\.js/.test(n));
      return {version: window.pageVersion, keys, files, scripts};
    }, next.newVersion);
    check('a new version replaces the stored one whole on the next visit',
      stored.version === next.newVersion && stored.scripts.every(n => n.endsWith(next.newScript)) &&
      stored.keys.length === 1 && stored.keys[0] === 'corvalisse-' + next.newVersion &&
      stored.files.some(f => f.endsWith(next.newScript)) && !stored.files.some(f => f.endsWith(next.oldScript)),
      `page ${stored.version}, script ${stored.scripts.map(n => path.basename(n)).join(' ')}, stored ${stored.keys.join(' ')} ` +
      `(${stored.files.length} files, old script ${stored.files.some(f => f.endsWith(next.oldScript)) ? 'still there' : 'gone'})`);
    await up.context.close();
  }

  // --- cross-origin isolated, as the page was once served ------------------------------------------
  if (args['isolated-url']) {
    const iso = await newPage(browser, log);
    await iso.page.goto(args['isolated-url'] + '?lang=zh-HK', {waitUntil: 'load'});
    const isoTitle = await waitFor(iso.page, 'the title, isolated', titleReady, 90000);
    bench.first_title_frame_ms_isolated = isoTitle.sceneSince;
    const isolated = await iso.page.evaluate(() => window.crossOriginIsolated);
    const isoClear = await clearStage1001(iso.page, 'isolated');
    check('cross-origin isolated, the title comes and stage 1001 is cleared', isolated === true && isoClear.ok,
      `crossOriginIsolated ${isolated}; ${isoClear.stages}`);
    await iso.context.close();
  }

  // --- a finger on a phone-sized screen, turned, and full screen -----------------------------------
  const phoneView = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
  const phone = await newPage(browser, log, phoneView);
  await phone.page.goto(args.url + '?lang=ja', {waitUntil: 'load'});
  const phoneTitle = await waitFor(phone.page, 'the title on the phone', titleReady, 90000);
  const canvasOn = p => p.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return {css: [r.width, r.height], pixels: [c.width, c.height], window: [innerWidth, innerHeight]};
  });
  const portrait = await canvasOn(phone.page);
  check('on a portrait phone the canvas fills the screen at its pixel density, the whole design shown',
    portrait.css[0] === 390 && portrait.css[1] === 844 && portrait.pixels[0] === 1170 && portrait.pixels[1] === 2532 &&
    Math.abs(phoneTitle.visibleWidth - 640) < 0.01 && Math.abs(phoneTitle.viewport[2] - 1170) < 1,
    `canvas ${portrait.css.join('x')} css, ${portrait.pixels.join('x')} px; game viewport ${phoneTitle.viewport.map(v => v.toFixed(0)).join(',')}`);
  await shot(phone.page, path.join(args.out, 'phone_title.png'));
  const phoneClear = await clearStage1001(phone.page, 'phone', {touch: true});
  check('on the phone, taps press the buttons and a flick moves the seal to the apple', phoneClear.ok, phoneClear.stages);
  await phone.page.setViewport({...phoneView, width: 844, height: 390});
  const turned = await waitFor(phone.page, 'the phone turned', s => Math.abs(s.viewport[3] - 1170) < 1, 10000);
  const landscape = await canvasOn(phone.page);
  await waitGameTime(phone.page, 1);
  await shot(phone.page, path.join(args.out, 'phone_landscape.png'));
  // One scale for both directions (nothing stretched); the height fits, centred, nothing outside the
  // canvas (nothing cut).
  const [vx, vy, vw, vh] = turned.viewport;
  check('turned, the canvas follows and the picture keeps its shape (fixed height, more width)',
    landscape.pixels[0] === 2532 && landscape.pixels[1] === 1170 && Math.abs(vh - 1170) < 1 && vy >= -0.5 &&
    vx >= -0.5 && Math.abs(vx + vw / 2 - 2532 / 2) < 1 && Math.abs(turned.scale * 1136 - 1170) < 1 &&
    turned.visibleWidth > 640,
    `canvas ${landscape.pixels.join('x')} px; game viewport ${turned.viewport.map(v => v.toFixed(0)).join(',')}`);
  await phone.page.setViewport(phoneView);
  const fullscreenButton = await phone.page.$('#fullscreen');
  const buttonShown = fullscreenButton && await fullscreenButton.isVisible();
  if (buttonShown) await fullscreenButton.tap();
  const full = await phone.page.waitForFunction(() => !!document.fullscreenElement, {timeout: 5000}).then(() => true, () => false);
  check('the full-screen button puts the page full screen', buttonShown && full,
    `button ${buttonShown ? 'shown' : 'missing'}, full screen ${full}`);
  await phone.context.close();

  // --- a download that fails: the player's language, and a retry that works -------------------------
  const failing = await newPage(browser, log);
  let blockData = true;
  await failing.page.setRequestInterception(true);
  failing.page.on('request', r => (blockData && r.url().endsWith('.data')) ? r.abort('internetdisconnected') : r.continue());
  await failing.page.goto(args.url + '?lang=ja', {waitUntil: 'load'});
  const said = await failing.page.waitForFunction(() => window.pageMessage, {timeout: 30000})
    .then(h => h.jsonValue(), () => null);
  const retryButton = await failing.page.$('#retry');
  await shot(failing.page, path.join(args.out, 'download_failed.png'));
  blockData = false;
  if (retryButton) await retryButton.click();
  const retried = retryButton ? await waitFor(failing.page, 'the title after the retry', titleReady, 90000).then(() => true, () => false) : false;
  check('a failed download is said in Japanese, and its retry starts the game',
    said === 'ゲームをダウンロードできませんでした。インターネットへの接続をたしかめてください。' && retried,
    `said "${said}", retry ${retryButton ? 'shown' : 'missing'}, title after it ${retried}`);
  await failing.context.close();

  // --- no storage (a private window that refuses IndexedDB): the game runs and says so -----------
  const unkept = await newPage(browser, log);
  await unkept.page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', {get: () => undefined}));
  await unkept.page.goto(args.url + '?lang=en', {waitUntil: 'load'});
  const unkeptTitle = await waitFor(unkept.page, 'the title without storage', titleReady, 90000).then(() => true, () => false);
  const notice = await unkept.page.evaluate(() => window.pageNotice || null);
  await shot(unkept.page, path.join(args.out, 'no_storage.png'));
  check('without storage the game still starts and the page says progress is not kept, in English',
    unkeptTitle && notice === 'Progress cannot be saved: it is lost when this page is closed.',
    `title ${unkeptTitle}, note "${notice}"`);
  await unkept.context.close();

  // --- a browser without WebGL: SDL's software renderer on a 2D canvas ----------------------------
  const plain = await puppeteer.launch({...launchOptions, args: [...launchOptions.args, '--disable-webgl', '--disable-3d-apis']});
  try {
    const nogl = await newPage(plain, log);
    await nogl.page.goto(args.url + '?lang=ja', {waitUntil: 'load'});
    const webgl = await nogl.page.evaluate(() => {
      const c = document.createElement('canvas');
      return !!(c.getContext('webgl') || c.getContext('webgl2'));
    });
    const noglTitle = await waitFor(nogl.page, 'the title without WebGL', titleReady, 90000);
    bench.first_title_frame_ms_no_webgl = noglTitle.sceneSince;
    await matchFrames(nogl.page, 'nogl_title', 'SceneTitle', [0, 1, 2].map(k => noglTitle.sceneTime + 0.5 + 0.4 * k),
      loadRefs(path.join(args.refs, 'ja'), 'title_'), args.out);
    const noglClear = await clearStage1001(nogl.page, 'nogl');
    check('without WebGL the title comes and stage 1001 is cleared', !webgl && noglClear.ok,
      `WebGL ${webgl ? 'present' : 'absent'}; ${noglClear.stages}`);
  } finally {
    await plain.close();
  }
} catch (e) {
  check('the run went through', false, e.message);
} finally {
  await browser.close();
  fs.writeFileSync(path.join(args.out, 'console.log'), log.join('\n') + '\n');
  fs.writeFileSync(path.join(args.out, 'web-bench.json'), JSON.stringify({bench, checks}, null, 2) + '\n');
}
console.log('bench: ' + JSON.stringify(bench));
process.exit(failures === 0 ? 0 : 1);
