// Lays out the page's folder for any static host, after the program is linked:
//
//   node publish.mjs BUILD_DIR SITE_DIR WEB_SOURCE_DIR ICON_DIR PAGE_JSON
//
// PAGE_JSON is the application's: its program's name (PROGRAM.js, .wasm, .data in BUILD_DIR), the
// name of its icon files (ICON_DIR/NxN/ICON.png), the page's title and each language's names for
// the installed web app. Nothing here knows which application it lays out.
//
// SITE_DIR (build/web/site) is the folder to copy to a host as it is; nothing else goes into it.
// - the program's three files get their content's hash in their names (PROGRAM.<hash>.js, .wasm,
//   .data), so a server may let browsers keep them for a year: a new build is new names, never a
//   stale file under an old one. The page finds them through Module.locateFile.
// - index.html is shell.html with that table and the page's version filled in;
// - sw.js (service_worker.js filled in) keeps exactly this version's files for offline play;
// - one web app manifest per language, the icons (hashed too) and favicon.ico.
// Older hashed files in SITE_DIR are removed, so the folder holds one version.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [buildDir, siteDir, webDir, iconDir, pageJson] = process.argv.slice(2);
if (!buildDir || !siteDir || !webDir || !iconDir || !pageJson) {
  console.error('publish: BUILD_DIR SITE_DIR WEB_SOURCE_DIR ICON_DIR PAGE_JSON are required');
  process.exit(2);
}
const page = JSON.parse(fs.readFileSync(pageJson, 'utf8'));
for (const key of ['program', 'icon', 'title', 'names'])
  if (!page[key]) throw new Error(`publish: ${pageJson} names no ${key}`);
if (!/^[A-Za-z0-9_-]+$/.test(page.program)) throw new Error(`publish: the program's name "${page.program}" is not a plain file name`);
fs.mkdirSync(siteDir, {recursive: true});
const hashOf = bytes => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);
const hashedName = new RegExp(`^(${page.program}|icon-\\d+)\\.[0-9a-f]{12}\\.(js|wasm|data|png)$`);

for (const name of fs.readdirSync(siteDir))
  if (hashedName.test(name)) fs.rmSync(path.join(siteDir, name));

// name as the program asks for it -> name on the server
const files = {};
function publish(name, bytes) {
  const dot = name.lastIndexOf('.');
  const out = `${name.slice(0, dot)}.${hashOf(bytes)}${name.slice(dot)}`;
  fs.writeFileSync(path.join(siteDir, out), bytes);
  files[name] = out;
  return out;
}
for (const name of ['js', 'wasm', 'data'].map(kind => `${page.program}.${kind}`))
  publish(name, fs.readFileSync(path.join(buildDir, name)));

const iconSizes = [512, 256, 128];
const icons = iconSizes.map(size => ({
  src: publish(`icon-${size}.png`, fs.readFileSync(path.join(iconDir, `${size}x${size}`, `${page.icon}.png`))),
  sizes: `${size}x${size}`,
  type: 'image/png',
  purpose: 'any',
}));

// favicon.ico: the small sizes as PNG entries, which every current browser reads.
const small = [16, 32, 48].map(size => ({size, png: fs.readFileSync(path.join(iconDir, `${size}x${size}`, `${page.icon}.png`))}));
const header = Buffer.alloc(6 + 16 * small.length);
header.writeUInt16LE(0, 0);
header.writeUInt16LE(1, 2); // an icon
header.writeUInt16LE(small.length, 4);
let offset = header.length;
small.forEach(({size, png}, i) => {
  const at = 6 + 16 * i;
  header.writeUInt8(size, at);
  header.writeUInt8(size, at + 1);
  header.writeUInt16LE(1, at + 4);   // colour planes
  header.writeUInt16LE(32, at + 6);  // bits per pixel
  header.writeUInt32LE(png.length, at + 8);
  header.writeUInt32LE(offset, at + 12);
  offset += png.length;
});
fs.writeFileSync(path.join(siteDir, 'favicon.ico'), Buffer.concat([header, ...small.map(s => s.png)]));

const names = page.names;
const manifests = {};
for (const [lang, text] of Object.entries(names)) {
  const file = `manifest.${lang}.webmanifest`;
  manifests[lang] = file;
  fs.writeFileSync(path.join(siteDir, file), JSON.stringify({
    name: text.name,
    short_name: text.short,
    description: text.description,
    lang,
    id: './',
    start_url: './',
    scope: './',
    display: 'fullscreen',
    orientation: 'portrait',
    background_color: '#000000',
    theme_color: '#6fb7e3',
    icons,
  }, null, 2) + '\n');
}

// The page's version: every file it is made of. The worker's text changes with it, which is how the
// browser learns of a new version.
const shell = fs.readFileSync(path.join(webDir, 'shell.html'), 'utf8');
const version = hashOf(JSON.stringify({files, manifests, shell, page}));
const html = text => text.replace(/[&<>"]/g, c => ({'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;'}[c]));
const fill = (text, values) => text.replace(/@@(\w+)@@/g, (all, key) => {
  if (!(key in values)) throw new Error(`publish: nothing to fill in for ${all}`);
  return values[key];
});
fs.writeFileSync(path.join(siteDir, 'index.html'), fill(shell, {
  FILES: JSON.stringify(files),
  MANIFESTS: JSON.stringify(manifests),
  VERSION: version,
  ICON: icons[icons.length - 1].src,
  TITLE: html(page.title),
  TITLE_JSON: JSON.stringify(page.title),
  PROGRAM_JSON: JSON.stringify(`${page.program}.js`),
}));

const privacy = fs.readdirSync(path.join(siteDir, 'assets', 'privacy'), {recursive: true})
  .filter(f => fs.statSync(path.join(siteDir, 'assets', 'privacy', f)).isFile())
  .map(f => `assets/privacy/${f.split(path.sep).join('/')}`);
const cached = ['./', ...Object.values(files), ...Object.values(manifests), 'favicon.ico', ...privacy];
fs.writeFileSync(path.join(siteDir, 'sw.js'), fill(fs.readFileSync(path.join(webDir, 'service_worker.js'), 'utf8'), {
  VERSION: JSON.stringify(version),
  FILES: JSON.stringify(cached),
  PREFIX: JSON.stringify(`${page.program}-`),
}));
console.log(`publish: version ${version}: ${Object.values(files).join(' ')}`);
