// The web build in the system's headless Chromium, against the desktop's own frames.
//
//   node browser_test.mjs --url URL --refs DIR --out DIR [--desktop-board-ms MS]
//
// DIR of --refs holds the desktop's headless screenshots (hk/ and ja/, from reference.script). The
// run: a fresh profile loads the page; the title and the stage select must match the desktop's
// frames; stage 1001 is played to its clear with its stored hint (one flick left); a reload must find
// the clear in the database and the settings kept in IndexedDB; a second fresh profile switched to
// Japanese must match the desktop's Japanese frames. It measures the download, the time to the
// first title frame and the frame time on the board, and writes them to OUT/web-bench.json.
// Exit code 0 when every check passed.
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

async function shot(page, file) {
  // Within the viewport as it is: widening it for the picture would resize the canvas and lose
  // the held frame.
  const buffer = await page.screenshot({clip: {x: 0, y: 0, width: WIDTH, height: HEIGHT}, type: 'png',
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

async function newPage(browser, log) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, hasTouch: true});
  page.on('console', m => log.push(`console.${m.type()}: ${m.text()}`));
  page.on('pageerror', e => log.push(`pageerror: ${e.message}`));
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const transfer = {bytes: 0};
  cdp.on('Network.loadingFinished', e => { transfer.bytes += e.encodedDataLength; });
  return {page, context, transfer};
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=user-gesture-required', `--window-size=${WIDTH},${HEIGHT}`],
});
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
  await click(page, 127, 735);
  await waitFor(page, 'the game scene', s => s.scene !== 'SceneStageSelect' && !s.scene.includes('Transition') && s.sceneTime > 0);
  await waitGameTime(page, 5);
  await click(page, 320, 252); // the first tutorial's close button
  await waitGameTime(page, 1.5);
  await click(page, 320, 163); // the second's
  await waitGameTime(page, 1.5);
  await shot(page, path.join(args.out, 'hk_board.png'));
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

  await page.keyboard.press('ArrowLeft'); // the stored hint: one flick left
  await waitGameTime(page, 4);
  await shot(page, path.join(args.out, 'hk_clear.png'));
  await storageSettled(page);
  const db = await readFile(page, '/data/corvalisse.db');
  check('the clear is written: stage 1001 perfect, 1002 open', db !== null &&
    sqlite(db, 'select status from stage_user where stage_id in (1001, 1002) order by stage_id') === '3\n1',
    db ? sqlite(db, 'select group_concat(stage_id || \':\' || status) from stage_user') : 'no database');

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
} catch (e) {
  check('the run went through', false, e.message);
} finally {
  await browser.close();
  fs.writeFileSync(path.join(args.out, 'console.log'), log.join('\n') + '\n');
  fs.writeFileSync(path.join(args.out, 'web-bench.json'), JSON.stringify({bench, checks}, null, 2) + '\n');
}
console.log('bench: ' + JSON.stringify(bench));
process.exit(failures === 0 ? 0 : 1);
