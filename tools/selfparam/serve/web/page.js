// The page of selfparam serve: lists the library's units, places the chosen one
// at the sizes typed or dragged, and shows its drawing, cut list and the check.
"use strict";

const state = {
  units: [],        // from /api/units
  unit: null,       // the chosen unit's entry
  values: [],       // the values of its parameters, by position
  zoom: 1,
  drawn: 0,         // the number of the latest redraw asked for
};

const $ = (id) => document.getElementById(id);

function el(tag, attributes, ...children) {
  const e = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes || {})) {
    if (key === "class") e.className = value;
    else e.setAttribute(key, value);
  }
  for (const child of children) e.append(child);
  return e;
}

async function getJson(url) {
  const response = await fetch(url);
  const body = await response.json();
  if (!response.ok) throw new Error(body.error || response.statusText);
  return body;
}

function showMessage(text) {
  $("message").textContent = text;
  $("message").hidden = !text;
}

function number(value) {
  return typeof value === "number" ? String(Math.round(value * 1e6) / 1e6) : String(value);
}

function unitPath(name) { return "/api/units/" + encodeURIComponent(name); }

function query() {
  const size = state.values.slice(0, 3).map(number).join(",");
  const extra = state.values.slice(3).map(number).join(",");
  return "?size=" + encodeURIComponent(size) + (extra ? "&extra=" + encodeURIComponent(extra) : "");
}

// --- the unit list -------------------------------------------------------

function listUnits() {
  const filter = $("filter").value.trim().toLowerCase();
  const folders = new Map();
  for (const unit of state.units) {
    const text = (unit.folder + "/" + unit.name).toLowerCase();
    if (filter && !text.includes(filter)) continue;
    if (!folders.has(unit.folder)) folders.set(unit.folder, []);
    folders.get(unit.folder).push(unit);
  }
  const list = $("unit-list");
  list.replaceChildren();
  for (const [folder, units] of folders) {
    const inner = el("ul");
    for (const unit of units) {
      const link = el("a", { href: "#unit=" + encodeURIComponent(unit.name), "data-unit": unit.name },
                      unit.name);
      if (state.unit && unit === state.unit) link.classList.add("chosen");
      inner.append(el("li", {}, link));
    }
    list.append(el("li", { class: "folder" }, el("span", {}, folder || "(no folder)"), inner));
  }
  if (!folders.size) list.append(el("li", {}, "no unit matches"));
}

function unitNamed(name) {
  // Names match without regard to case; the server decides in the end.
  const lower = name.toLowerCase();
  let found = null;
  for (const unit of state.units) if (unit.name.toLowerCase() === lower) found = found || unit;
  return found;
}

// --- the sizes -----------------------------------------------------------

function sliderRange(value) {
  const top = Math.max(100, Math.ceil(Math.abs(value) * 2 / 100) * 100);
  return { min: 0, max: top };
}

function buildParams() {
  const form = $("params");
  form.replaceChildren();
  state.unit.parameters.forEach((p, i) => {
    const id = "param-" + i;
    const row = el("div", { class: "param", "data-param": p.name });
    const box = el("input", { type: "number", id: id, name: p.name, step: "any", value: number(p.value) });
    const range = sliderRange(p.value);
    const slider = el("input", { type: "range", id: id + "-slider", min: range.min, max: range.max, step: 1,
                                 value: p.value, "aria-label": p.name + " slider" });
    if (p.relativeFormula) {
      box.readOnly = true;
      slider.disabled = true;
      box.title = "= " + p.relativeFormula;
    }
    const take = (value, from) => {
      if (from !== box) box.value = value;
      if (from !== slider) slider.value = value;
      const parsed = Number(value);
      if (value === "" || !Number.isFinite(parsed)) return;
      state.values[i] = parsed;
      redraw();
    };
    box.addEventListener("input", () => take(box.value, box));
    slider.addEventListener("input", () => take(slider.value, slider));
    row.append(el("label", { for: id }, p.name), slider, box);
    if (p.relativeFormula) row.append(el("span", { class: "relative" }, "= " + p.relativeFormula));
    form.append(row);
  });
}

// Relative parameters follow the values the cut list was made at.
function showPlacedParams(cutlist) {
  cutlist.parameters.forEach((p, i) => {
    const box = $("param-" + i);
    if (box && box.readOnly) {
      box.value = number(p.value);
      $("param-" + i + "-slider").value = p.value;
      state.values[i] = p.value;
    }
  });
}

// --- the drawing ---------------------------------------------------------

function showDrawing(svgText) {
  // The drawing's own style sheet goes before it is parsed (the page takes style
  // from page.css only, which styles the same classes).
  const text = svgText.replace(/<style>[\s\S]*?<\/style>/g, "");
  const svg = new DOMParser().parseFromString(text, "image/svg+xml").documentElement;
  if (svg.nodeName !== "svg") throw new Error("the drawing did not come as SVG");
  svg.dataset.width = svg.getAttribute("width");
  svg.dataset.height = svg.getAttribute("height");
  $("drawing").replaceChildren(document.importNode(svg, true));
  applyView();
}

function applyView() {
  const svg = $("drawing").querySelector("svg");
  if (!svg) return;
  const view = $("view").value;
  let width = Number(svg.dataset.width), height = Number(svg.dataset.height);
  let box = "0 0 " + width + " " + height;
  for (const group of svg.querySelectorAll("g.view")) group.style.display = "";
  if (view !== "all") {
    const chosen = svg.querySelector("g.view#" + view);
    for (const group of svg.querySelectorAll("g.view")) if (group !== chosen) group.style.display = "none";
    if (chosen) {
      const b = chosen.getBBox();
      const pad = 20;
      box = (b.x - pad) + " " + (b.y - pad) + " " + (b.width + 2 * pad) + " " + (b.height + 2 * pad);
      width = b.width + 2 * pad;
      height = b.height + 2 * pad;
    }
  }
  svg.setAttribute("viewBox", box);
  svg.setAttribute("width", width * state.zoom);
  svg.setAttribute("height", height * state.zoom);
  $("zoom-level").textContent = Math.round(state.zoom * 100) + "%";
}

function zoomBy(factor) {
  state.zoom = Math.min(8, Math.max(0.125, state.zoom * factor));
  applyView();
}

function zoomToFit() {
  const svg = $("drawing").querySelector("svg");
  if (!svg) return;
  const pane = $("drawing");
  const box = svg.viewBox.baseVal;
  state.zoom = Math.max(0.125, Math.min(pane.clientWidth / box.width, pane.clientHeight / box.height));
  applyView();
}

// --- the cut list --------------------------------------------------------

function showCutlist(cutlist) {
  const body = $("cutlist").querySelector("tbody");
  body.replaceChildren();
  for (const row of cutlist.boards) {
    const edges = row.edges.map((e) => e.start + "-" + e.end + " " + e.style).join("; ");
    const cells = [
      el("td", { class: "number" }, String(row.board)),
      el("td", {}, row.texts[0]),
      el("td", {}, row.texts.slice(1).filter((t) => t).join(" / ")),
      ...row.sizes.map((s) => el("td", { class: "number" }, number(s))),
      el("td", {}, edges),
      el("td", { class: "number" }, String(row.texture)),
    ];
    body.append(el("tr", { "data-board": row.board }, ...cells));
  }
}

// --- placing -------------------------------------------------------------

let pending = false;
function redraw() {
  // One redraw per frame however fast a slider moves; the latest answer wins.
  if (pending) return;
  pending = true;
  requestAnimationFrame(() => {
    pending = false;
    place();
  });
}

async function place() {
  if (!state.unit) return;
  const ticket = ++state.drawn;
  const path = unitPath(state.unit.name), q = query();
  try {
    const [svg, cutlist] = await Promise.all([
      fetch(path + "/drawing.svg" + q).then(async (r) => {
        if (!r.ok) throw new Error((await r.json()).error || r.statusText);
        return r.text();
      }),
      getJson(path + "/cutlist" + q),
    ]);
    if (ticket !== state.drawn) return;
    showPlacedParams(cutlist);
    showDrawing(svg);
    showCutlist(cutlist);
    $("csv-link").href = path + "/cutlist.csv" + q;
    $("csv-link").setAttribute("download", state.unit.name + ".csv");
    $("csv-link").hidden = false;
    showMessage("");
    document.body.dataset.drawn = String(ticket);
  } catch (e) {
    if (ticket === state.drawn) showMessage(String(e.message || e));
  }
}

function choose(name) {
  const unit = unitNamed(name);
  if (!unit) {
    showMessage("no unit '" + name + "' in this library");
    return;
  }
  state.unit = unit;
  state.values = unit.parameters.map((p) => p.value);
  $("unit-title").textContent = (unit.folder ? unit.folder + "/" : "") + unit.name;
  buildParams();
  listUnits();
  place().then(() => { if (state.zoom === 1) zoomToFit(); });
}

function fromHash() {
  const match = /^#unit=(.*)$/.exec(location.hash);
  if (match) choose(decodeURIComponent(match[1]));
}

// --- the check -----------------------------------------------------------

function showCheck(check) {
  const list = $("findings");
  list.replaceChildren();
  const summary = $("check-summary");
  if (!check.failures.length) {
    summary.textContent = "every formula evaluates";
    summary.className = "ok";
    return;
  }
  summary.textContent = check.failures.length + (check.failures.length === 1 ? " formula fails" : " formulas fail");
  summary.className = "bad";
  for (const f of check.failures) {
    const item = el("li", { class: "finding" },
                    el("a", { href: "#unit=" + encodeURIComponent(f.unit), "data-unit": f.unit }, f.unit), ": ");
    if (f.board >= 0) item.append("board " + f.board + " (" + f.boardTexts + "): ");
    item.append(el("code", {}, f.field), " ", el("code", {}, f.formula), ": ",
                f.word ? "'" + f.word + "' is no parameter" : "does not evaluate");
    list.append(item);
  }
}

// --- start ---------------------------------------------------------------

async function start() {
  $("filter").addEventListener("input", listUnits);
  $("view").addEventListener("change", applyView);
  $("zoom-in").addEventListener("click", () => zoomBy(1.25));
  $("zoom-out").addEventListener("click", () => zoomBy(0.8));
  $("zoom-fit").addEventListener("click", zoomToFit);
  $("drawing").addEventListener("wheel", (e) => {
    if (!e.ctrlKey) return;
    e.preventDefault();
    zoomBy(e.deltaY < 0 ? 1.1 : 1 / 1.1);
  }, { passive: false });
  window.addEventListener("hashchange", fromHash);
  try {
    const [list, check] = await Promise.all([getJson("/api/units"), getJson("/api/check")]);
    state.units = list.units;
    $("store").textContent = list.store + " (" + list.kind + ", " + list.units.length +
                             (list.units.length === 1 ? " unit)" : " units)");
    listUnits();
    showCheck(check);
    document.body.dataset.ready = "true";
    fromHash();
  } catch (e) {
    showMessage("the library cannot be read: " + (e.message || e));
  }
}

start();
