// SPDX-License-Identifier: GPL-3.0-or-later
// The native answers the page is compared with: the desktop program's own
// CSV files (Quenlith --chart NAME --save FILE.csv, offscreen), and the
// numbers of the native core printer of web/reference/.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../../', import.meta.url));
const bin = process.env.WORKBENCH_BIN ?? join(root, 'build/bin');

// The desktop's CSV of a chart for the settings of a query string, made as
// the command line makes it (--run when the query has run; a flag of the
// address, exact=1, is the option alone, exact=0 none).
export function desktopCsv(query, chart, program = 'Quenlith') {
  const dir = mkdtempSync(join(tmpdir(), 'workbench-desktop-'));
  try {
    const file = join(dir, 'chart.csv');
    const args = [];
    const flags = ['exact', 'run'];
    for (const [name, value] of new URLSearchParams(query)) {
      if (flags.includes(name) && value === '0') continue;
      args.push(`--${name}`, ...(value === '' || flags.includes(name) ? [] : [value]));
    }
    const result = spawnSync(join(bin, program), [...args, '--chart', chart, '--save', file], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANGUAGE: 'en', LC_ALL: 'C.UTF-8' },
      encoding: 'utf8',
    });
    if (result.status !== 0) throw new Error(`${program} ${args.join(' ')}: ${result.stderr}`);
    return readFileSync(file, 'utf8');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The native core's answers, one request a line: "stabilityReadout 2 10 40"
// (Quenlith's printer) or "runScheme 4 0 0 128 80 1" (Velmora's).
export function nativeCore(requests, program = 'quenlith_core_reference') {
  const result = spawnSync(join(bin, program), {
    input: requests.join('\n') + '\n', encoding: 'utf8', maxBuffer: 1 << 28,
  });
  if (result.status !== 0) throw new Error(`${program}: ${result.error ?? result.stderr}`);
  return result.stdout.trim().split('\n').map((line) => JSON.parse(line));
}
