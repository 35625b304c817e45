// SPDX-License-Identifier: GPL-3.0-or-later
// The site's guide page, experiments.html, made from the guide for a class
// (docs/experiments.md) and nothing else: the guide's whole text, each
// experiment's heading with an anchor (#experiment-7), and under its
// "Settings." paragraph a link that opens its program's page with those
// settings in the address, as index.html's links do.
import { marked } from 'marked';

import { allGuideExperiments, experimentAddress } from './guide_experiments.mjs';

const escapeAttribute = (text) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
const html = (text) => ({ type: 'html', block: true, pre: false, raw: text, text });

// The guide's blocks with the anchors and the links put in.
function guideTokens(markdown) {
  const experiments = new Map(allGuideExperiments(markdown).map((e) => [e.number, e]));
  const tokens = [];
  let current = null;
  for (const token of marked.lexer(markdown)) {
    const number = token.type === 'heading' && token.depth === 2 ? token.text.match(/^(\d+)\. /)?.[1] : undefined;
    if (token.type === 'heading' && token.depth === 2) current = number ? experiments.get(Number(number)) : null;
    if (number) {
      tokens.push(html(`<h2 id="experiment-${number}">${marked.parseInline(token.text)}</h2>\n`));
      continue;
    }
    tokens.push(token);
    if (current && !current.desktopOnly && token.type === 'paragraph' && token.raw.startsWith('**Settings.**')) {
      tokens.push(html(`<p class="open"><a href="${escapeAttribute(experimentAddress(current))}">`
        + `Open in ${current.program}'s page</a></p>\n`));
      current = null;
    }
  }
  return tokens;
}

export function guidePage(markdown) {
  const tokens = guideTokens(markdown);
  const title = tokens.find((t) => t.type === 'heading' && t.depth === 1)?.text ?? 'Experiments';
  return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${marked.parseInline(title)}</title>
<link rel="icon" href="data:,">
<script type="module" src="site_page.js"></script>
<style>
  body { font: 16px/1.5 system-ui, sans-serif; max-width: 48rem; margin: 1rem auto 2rem; padding: 0 1rem; }
  nav { display: flex; flex-wrap: wrap; gap: 0.4rem 1.2rem; }
  nav a, .open a { display: inline-block; padding: 0.2rem 0; }
  h2 { font-size: 1.2rem; margin-top: 2rem; }
  table { border-collapse: collapse; display: block; overflow-x: auto; }
  th, td { border: 1px solid #999; padding: 0.15rem 0.5rem; text-align: left; }
  code { font-size: 0.95em; }
  .open a { font-weight: bold; }
</style>
</head>
<body>
<header>
<nav aria-label="Site">
  <a href="index.html">Numerics workbenches</a>
  <a href="velmora.html">Velmora — advection workbench</a>
  <a href="quenlith.html">Quenlith — integrator workbench</a>
</nav>
<p>On this site each experiment's link opens its program's page with the experiment's settings; press Start
(or Space) there.</p>
</header>
<main>
${marked.parser(tokens)}</main>
</body>
</html>
`;
}
