// Comparing two screenshots of the same frame drawn by different renderers.
//
// SDL's software renderer on the desktop and WebGL in the browser place a picture's edges up to a
// pixel apart and filter them differently, so each pixel is compared with the closest of its
// counterpart's 3 x 3 neighbourhood (both ways round). What is left is what the eye would call a
// different picture: a missing label, another language, another screen.

function channelDistance(a, i, b, j) {
  return Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2]));
}

// For every pixel of `a`, the smallest distance to a pixel of `b` at most one pixel away.
function nearestDistances(a, b) {
  const {width, height} = a;
  const out = new Float32Array(width * height);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 4;
      let best = 255;
      for (let dy = -1; dy <= 1 && best > 0; dy++) {
        const yy = y + dy;
        if (yy < 0 || yy >= height) continue;
        for (let dx = -1; dx <= 1; dx++) {
          const xx = x + dx;
          if (xx < 0 || xx >= width) continue;
          const d = channelDistance(a.data, i, b.data, (yy * width + xx) * 4);
          if (d < best) best = d;
        }
      }
      out[y * width + x] = best;
    }
  }
  return out;
}

// meanAbs: the mean of those distances over both directions (0..255); visibleFraction: the share of
// pixels whose distance exceeds 48.
export function compareImages(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    return {meanAbs: Infinity, visibleFraction: 1, reason: `${a.width}x${a.height} against ${b.width}x${b.height}`};
  let sum = 0, visible = 0;
  for (const distances of [nearestDistances(a, b), nearestDistances(b, a)]) {
    for (const d of distances) {
      sum += d;
      if (d > 48) visible++;
    }
  }
  const n = 2 * a.width * a.height;
  return {meanAbs: sum / n, visibleFraction: visible / n};
}

// The closest of `refs` ({name, png}) to `png`.
export function bestMatch(png, refs) {
  let best = {meanAbs: Infinity, visibleFraction: 1, name: '(no reference frames)'};
  for (const ref of refs) {
    const r = compareImages(png, ref.png);
    if (r.meanAbs < best.meanAbs) best = {...r, name: ref.name};
  }
  return best;
}
