// The page of selfparam serve: lists the library's units, places the chosen one
// at the sizes typed or dragged, and shows its drawing, cut list and the check.
// The unit, its sizes, the view and the zoom live in the address, so a reload, the
// back button and a link someone was sent give the same picture.
"use strict";

const state = {
  units: [],        // from /api/units
  unit: null,       // the chosen unit's entry
  values: [],       // the values of its parameters, by position
  view: "all",
  zoom: null,       // null: fit the pane when a unit is drawn
  fitted: 1,        // the zoom that fits the pane
  drawn: 0,         // the number of the latest redraw asked for
  findings: [],     // of the latest placement
  job: null,        // the job file's JSON, its lines added from the page
  codePage: 0,      // the library's, from /api/units
};

// The address's own keys; every other key is a parameter by its name.
const ownKeys = ["unit", "view", "zoom"];
const views = ["all", "plan", "front", "side", "isometric"];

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

// An answer that is no success throws its error.
async function answer(response) {
  if (response.ok) return response;
  let body = null;
  try { body = await response.json(); } catch (e) { body = null; }
  throw new Error((body && body.error) || response.statusText);
}

async function getJson(url) { return (await answer(await fetch(url))).json(); }
async function getText(url) { return (await answer(await fetch(url))).text(); }

function showMessage(text) {
  $("message").textContent = text;
  $("message").hidden = !text;
}

function number(value) {
  return typeof value === "number" ? String(Math.round(value * 1e6) / 1e6) : String(value);
}

function unitKey(unit) { return unit.folder + "/" + unit.name; }
function unitPath(unit) { return "/api/units/" + encodeURIComponent(unitKey(unit)); }

// The values the placement is asked for, each parameter that takes one by its name.
function query(allowFailing) {
  const pairs = [];
  state.unit.parameters.forEach((p, i) => {
    if (!p.relativeFormula) pairs.push(encodeURIComponent(p.name) + "=" + encodeURIComponent(number(state.values[i])));
  });
  if (allowFailing) pairs.push("allow-failing");
  return "?" + pairs.join("&");
}

// --- the address ---------------------------------------------------------

function addressOf() {
  const keys = new URLSearchParams();
  if (state.unit) {
    keys.set("unit", unitKey(state.unit));
    state.unit.parameters.forEach((p, i) => {
      if (!p.relativeFormula && state.values[i] !== p.value && !ownKeys.includes(p.name))
        keys.set(p.name, number(state.values[i]));
    });
  }
  if (state.view !== "all") keys.set("view", state.view);
  if (state.zoom !== null) keys.set("zoom", number(Math.round(state.zoom * 1000) / 1000));
  const text = keys.toString();
  return text ? "#" + text : location.pathname;
}

// Changes of one kind that follow each other fast (a slider dragged, a number
// typed) make one step of the history; anything else a step of its own.
let lastChange = { kind: "", time: 0 };
function remember(kind) {
  const now = Date.now();
  const address = addressOf();
  if (kind === lastChange.kind && now - lastChange.time < 1000) history.replaceState(null, "", address);
  else if (address !== location.hash && !(address === location.pathname && !location.hash))
    history.pushState(null, "", address);
  lastChange = { kind: kind, time: now };
  applied = location.hash;
}

let applied = null;  // the address last shown
function fromAddress() {
  if (location.hash === applied) return;
  applied = location.hash;
  const keys = new URLSearchParams(location.hash.replace(/^#/, ""));
  const view = keys.get("view") || "all";
  state.view = views.includes(view) ? view : "all";
  $("view").value = state.view;
  const zoom = Number(keys.get("zoom"));
  state.zoom = keys.has("zoom") && Number.isFinite(zoom) && zoom > 0 ? Math.min(8, Math.max(0.125, zoom)) : null;
  lastChange = { kind: "", time: 0 };
  if (!keys.has("unit")) {
    applyView();
    return;
  }
  const unit = unitNamed(keys.get("unit"));
  if (!unit) {
    showMessage("no unit '" + keys.get("unit") + "' in this library");
    return;
  }
  const values = unit.parameters.map((p) => {
    const given = keys.has(p.name) && !ownKeys.includes(p.name) ? Number(keys.get(p.name)) : NaN;
    return !p.relativeFormula && Number.isFinite(given) ? given : p.value;
  });
  choose(unit, values);
}

// --- the unit list -------------------------------------------------------

function listUnits() {
  const filter = $("filter").value.trim().toLowerCase();
  const folders = new Map();
  for (const unit of state.units) {
    const text = unitKey(unit).toLowerCase();
    if (filter && !text.includes(filter)) continue;
    if (!folders.has(unit.folder)) folders.set(unit.folder, []);
    folders.get(unit.folder).push(unit);
  }
  const list = $("unit-list");
  list.replaceChildren();
  for (const [folder, units] of folders) {
    const inner = el("ul");
    for (const unit of units) {
      const link = el("a", { href: "#unit=" + encodeURIComponent(unitKey(unit)), "data-unit": unit.name,
                             "data-folder": unit.folder }, unit.name);
      if (state.unit && unit === state.unit) link.classList.add("chosen");
      inner.append(el("li", {}, link));
    }
    list.append(el("li", { class: "folder" }, el("span", {}, folder || "(no folder)"), inner));
  }
  if (!folders.size) list.append(el("li", {}, "no unit matches"));
}

// FOLDER/NAME, or a bare NAME; without regard to case, as the server matches.
function unitNamed(given) {
  const lower = given.toLowerCase();
  const byFolder = state.units.filter((u) => unitKey(u).toLowerCase() === lower);
  if (byFolder.length) return byFolder[0];
  const byName = state.units.filter((u) => u.name.toLowerCase() === lower);
  return byName.length ? byName[0] : null;
}

// --- the sizes -----------------------------------------------------------

function sliderRange(value) {
  const top = Math.max(100, Math.ceil(Math.abs(value) * 2 / 100) * 100);
  return { min: 0, max: top };
}

// Why a value cannot be taken, or "": W, D and H must be above 0.
function refusal(index, value) {
  if (!Number.isFinite(value)) return "not a number";
  if (index < 3 && !(value > 0)) return state.unit.parameters[index].name + " must be above 0";
  return "";
}

function buildParams() {
  const form = $("params");
  form.replaceChildren();
  state.unit.parameters.forEach((p, i) => {
    const id = "param-" + i;
    const value = state.values[i];
    const row = el("div", { class: "param", "data-param": p.name });
    const box = el("input", { type: "number", id: id, name: p.name, step: "any", value: number(value) });
    const range = sliderRange(p.value);
    const slider = el("input", { type: "range", id: id + "-slider", min: range.min, max: range.max, step: 1,
                                 value: value, "aria-label": p.name + " slider" });
    const refused = el("span", { class: "refused", id: id + "-refused", role: "alert" });
    refused.hidden = true;
    if (p.relativeFormula) {
      box.readOnly = true;
      slider.disabled = true;
      box.title = "= " + p.relativeFormula;
    }
    const take = (text, from) => {
      if (from !== box) box.value = text;
      if (from !== slider) slider.value = text;
      if (text === "") return;  // a number being typed
      const parsed = Number(text);
      const why = refusal(i, parsed);
      refused.textContent = why;
      refused.hidden = !why;
      box.setAttribute("aria-invalid", why ? "true" : "false");
      if (why) return;
      state.values[i] = parsed;
      remember("param-" + i);
      redraw();
    };
    box.addEventListener("input", () => take(box.value, box));
    slider.addEventListener("input", () => take(slider.value, slider));
    const about = el("span", { class: "description" }, p.description || "");
    row.append(el("label", { for: id }, p.name), slider, box, refused, about);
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
  $("zoom-level").textContent = Math.round((state.zoom || 1) * 100) + "%";
  const svg = $("drawing").querySelector("svg");
  if (!svg) return;
  let width = Number(svg.dataset.width), height = Number(svg.dataset.height);
  let box = "0 0 " + width + " " + height;
  for (const group of svg.querySelectorAll("g.view")) group.style.display = "";
  if (state.view !== "all") {
    const chosen = svg.querySelector("g.view#" + state.view);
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
  if (state.zoom === null) {
    const pane = $("drawing");
    state.fitted = Math.max(0.125, Math.min(pane.clientWidth / width, pane.clientHeight / height));
  }
  const zoom = state.zoom === null ? state.fitted : state.zoom;
  svg.setAttribute("width", width * zoom);
  svg.setAttribute("height", height * zoom);
  $("zoom-level").textContent = Math.round(zoom * 100) + "%";
}

function zoomBy(factor) {
  const now = state.zoom === null ? (state.fitted || 1) : state.zoom;
  state.zoom = Math.min(8, Math.max(0.125, now * factor));
  applyView();
  remember("zoom");
}

function zoomToFit() {
  state.zoom = null;
  applyView();
  remember("zoom");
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

// A unit that does not place cleanly shows its findings over the drawing, and the
// drawing and the cut list it gives anyway beneath them. (The page asks with
// allow-failing and takes the findings from the cut list: without it the server
// answers 422 and the findings alone.)
function showPlacementFindings(unit, findings) {
  state.findings = findings;
  $("placement-findings").hidden = !findings.length;
  $("drawing-pane").classList.toggle("failing", findings.length > 0);
  $("placement-summary").textContent = findings.length
    ? findings.length + (findings.length === 1 ? " finding" : " findings") + " while placing " + unitKey(unit) +
      ": what is drawn and listed below is wrong where they say"
    : "";
  $("placement-list").replaceChildren(...findings.map((f) => el("li", { class: "finding" }, f.text)));
}

async function place() {
  if (!state.unit) return;
  const ticket = ++state.drawn;
  const unit = state.unit, path = unitPath(unit), asked = query(true);
  try {
    const [svg, cutlist] = await Promise.all([getText(path + "/drawing.svg" + asked),
                                              getJson(path + "/cutlist" + asked)]);
    if (ticket !== state.drawn) return;
    showPlacedParams(cutlist);
    showDrawing(svg);
    showCutlist(cutlist);
    showPlacementFindings(unit, cutlist.findings || []);
    // What is handed on is only what placed cleanly.
    const failing = state.findings.length > 0, q = query(false);
    $("csv-link").href = path + "/cutlist.csv" + q;
    $("csv-link").setAttribute("download", unit.name + ".csv");
    $("csv-link").hidden = failing;
    $("svg-link").href = path + "/drawing.svg" + q;
    $("svg-link").setAttribute("download", unit.name + ".svg");
    $("svg-link").hidden = failing;
    $("print").disabled = false;
    $("add-to-job").disabled = failing;
    $("print-title").textContent = unitKey(unit) + ": " + unit.parameters.map((p, i) =>
      p.name + " " + number(state.values[i])).join(", ");
    showMessage("");
    document.body.dataset.drawn = String(ticket);
  } catch (e) {
    if (ticket !== state.drawn) return;
    showMessage(String(e.message || e));
    $("add-to-job").disabled = true;
  }
}

function choose(unit, values) {
  state.unit = unit;
  state.values = values || unit.parameters.map((p) => p.value);
  $("unit-title").textContent = unitKey(unit);
  buildParams();
  listUnits();
  place();
}

// --- the check -----------------------------------------------------------

function checkItem(f, warning) {
  const key = f.folder + "/" + f.unit;
  const item = el("li", { class: warning ? "finding warning" : "finding" });
  if (warning) item.append(el("span", { class: "kind" }, "warning: "));
  item.append(el("a", { href: "#unit=" + encodeURIComponent(key), "data-unit": f.unit }, key), ": ");
  if (f.board >= 0) item.append("board " + f.board + " (" + f.boardTexts + "): ");
  item.append(el("code", {}, f.field), " ", el("code", {}, f.formula), ": ", f.cause);
  return item;
}

function showCheck(check) {
  const list = $("findings");
  list.replaceChildren();
  const summary = $("check-summary");
  const errors = check.failures.length, warnings = (check.warnings || []).length;
  const parts = [errors === 0 ? "every formula evaluates" : errors + (errors === 1 ? " formula fails" : " formulas fail")];
  if (warnings) parts.push(warnings + (warnings === 1 ? " warning" : " warnings"));
  summary.textContent = parts.join(", ");
  summary.className = errors ? "bad" : warnings ? "warned" : "ok";
  for (const f of check.failures) list.append(checkItem(f, false));
  for (const f of check.warnings || []) list.append(checkItem(f, true));
}

// --- the job -------------------------------------------------------------

// The job is a job file's JSON, kept in localStorage so that a reload keeps it.
// Its lines are added from the page; its materials, stock and saw start from these,
// which suit the demo library (its boards are T = 18 thick, backs included), and
// any key of the job file can be given through the JSON under "Advanced".
const jobStorageKey = "selfparam-job";

function defaultWorkshop() {
  return {
    materials: {
      default: "Oak 18",
      rules: [{ front: true, material: "MDF 18" }, { text2: "back", material: "HDF" }],
    },
    stock: [
      { material: "Oak 18", thickness: 18, length: 2800, width: 2070, grain: true },
      { material: "MDF 18", thickness: 18, length: 2800, width: 2070 },
      { material: "HDF", thickness: 18, length: 2800, width: 2070 },
    ],
    saw: { kerf: 4.2, trim: 10, minOffcut: 200 },
  };
}

function defaultJob() { return Object.assign({ job: "Kitchen", units: [] }, defaultWorkshop()); }

function isObject(value) { return value !== null && typeof value === "object" && !Array.isArray(value); }

function loadJob() {
  try {
    const kept = JSON.parse(localStorage.getItem(jobStorageKey) || "null");
    if (isObject(kept)) return kept;
  } catch (e) { /* a job that no longer parses starts afresh */ }
  return defaultJob();
}

function jobLines() { return Array.isArray(state.job.units) ? state.job.units : []; }
function handParts() { return Array.isArray(state.job.parts) ? state.job.parts : []; }

function showJobMessage(text) {
  $("job-message").textContent = text;
  $("job-message").hidden = !text;
}

// A line's sizes as people read them: "W 900, D 560, H 720".
function lineSizes(line) {
  const shown = [];
  if (typeof line.size === "string" && line.size) shown.push("size " + line.size);
  if (typeof line.extra === "string" && line.extra) shown.push("extra " + line.extra);
  if (isObject(line.set)) for (const [name, value] of Object.entries(line.set)) shown.push(name + " " + number(value));
  return shown.join(", ") || "its own";
}

function showJobLines() {
  const body = $("job-lines").querySelector("tbody");
  body.replaceChildren();
  jobLines().forEach((line, i) => {
    const remove = el("button", { type: "button", class: "remove-line", title: "remove this line" }, "Remove");
    remove.addEventListener("click", () => {
      state.job.units.splice(i, 1);
      jobChanged();
    });
    body.append(el("tr", { "data-line": i + 1 },
                   el("td", { class: "number" }, String(i + 1)), el("td", {}, String(line.unit)),
                   el("td", { class: "sizes" }, lineSizes(line)),
                   el("td", { class: "number" }, String(line.count === undefined ? 1 : line.count)),
                   el("td", {}, String(line.label || "")), el("td", {}, remove)));
  });
  const parts = handParts().length;
  if (parts)
    body.append(el("tr", {}, el("td", { colspan: 6, class: "empty" },
                                parts + (parts === 1 ? " part" : " parts") + " added by hand (see the JSON)")));
  if (!jobLines().length && !parts)
    body.append(el("tr", {}, el("td", { colspan: 6, class: "empty" },
                                "no lines yet: pick a unit, set its sizes and add it to the job")));
}

// Every change of the job goes through here: kept, listed, and its answers asked for.
function jobChanged() {
  localStorage.setItem(jobStorageKey, JSON.stringify(state.job));
  $("job-name").value = typeof state.job.job === "string" ? state.job.job : "";
  $("job-json").value = jobText();
  $("job-json").removeAttribute("aria-invalid");
  const lines = jobLines().length;
  $("job-summary").textContent = lines + (lines === 1 ? " line" : " lines");
  $("show-job").textContent = "Job (" + lines + ")";
  showJobLines();
  refreshJob();
}

function addLine() {
  if (!state.unit) return;
  const set = {};
  state.unit.parameters.forEach((p, i) => {
    if (!p.relativeFormula) set[p.name] = state.values[i];
  });
  const count = Number($("line-count").value);
  if (!Number.isInteger(count) || count < 1 || count > 100000) {
    showJobMessage("the count of a line is a whole number from 1 to 100000, not '" + $("line-count").value + "'");
    return;
  }
  const line = { unit: unitKey(state.unit), set: set, count: count };
  const label = $("line-label").value.trim();
  if (label) line.label = label;
  if (!Array.isArray(state.job.units)) state.job.units = [];
  // The library's code page goes with its names, so job.json reads the same to the job commands.
  if (state.job.codePage === undefined && state.codePage) state.job.codePage = state.codePage;
  state.job.units.push(line);
  $("line-label").value = "";
  jobChanged();
}

function applyJobJson() {
  let given;
  try {
    given = JSON.parse($("job-json").value);
  } catch (e) {
    $("job-json").setAttribute("aria-invalid", "true");
    showJobMessage("the job's JSON does not parse: " + (e.message || e));
    return;
  }
  if (!isObject(given)) {
    $("job-json").setAttribute("aria-invalid", "true");
    showJobMessage("the job's JSON must be an object, as a job file is");
    return;
  }
  state.job = given;
  jobChanged();
}

// The text posted is the one the JSON under "Advanced" shows, so the line an error
// names is the line there.
function jobText() { return JSON.stringify(state.job, null, 2) + "\n"; }

function postJob(route) {
  return fetch("/api/job/" + route, { method: "POST", headers: { "Content-Type": "application/json" },
                                       body: jobText() }).then(answer);
}

function cell(value, numeric) { return el("td", numeric ? { class: "number" } : {}, String(value)); }

function showJobParts(list) {
  const body = $("job-parts").querySelector("tbody");
  body.replaceChildren(...list.parts.map((p) => el("tr", { "data-part": p.part },
      cell(p.part), cell(p.name), cell(p.material), cell(number(p.thickness), true), cell(number(p.length), true),
      cell(number(p.width), true), cell(p.count, true), cell(p.shaped ? "yes" : ""))));
  $("job-parts-count").textContent = list.instances + (list.instances === 1 ? " part" : " parts") + ", " +
                                     list.parts.length + " distinct";
  $("job-parts-count").dataset.instances = String(list.instances);
  const edging = $("job-edging").querySelector("tbody");
  edging.replaceChildren(...(list.edging || []).map((e) => el("tr", {},
      cell(e.style), cell(e.stretches, true), cell(number(e.metres), true))));
}

function figureCells(f) {
  return [cell(f.sheets, true), cell(number(f.cost), true), cell(f.parts, true),
          cell(Math.round(f.yield * 1000) / 10 + "%", true), cell(f.cuts, true), cell(number(f.cutLength), true),
          cell(f.offcuts, true)];
}

// A picture of a layout is an image of its own (its style stays inside it), given
// as a data: address, which the page's policy allows for images.
function svgImage(svgText, title) {
  const bytes = new TextEncoder().encode(svgText);
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return el("img", { src: "data:image/svg+xml;base64," + btoa(binary), alt: title });
}

function showJobSheets(sheets) {
  const body = $("job-sheets").querySelector("tbody");
  body.replaceChildren(...sheets.summary.groups.map((g) =>
                         el("tr", {}, cell(g.material), cell(number(g.thickness), true), ...figureCells(g))));
  body.append(el("tr", { class: "all" }, cell("All"), cell(""), ...figureCells(sheets.summary.all)));
  const all = sheets.summary.all;
  $("job-sheets-state").textContent = all.sheets + (all.sheets === 1 ? " sheet" : " sheets") + ", yield " +
                                      Math.round(all.yield * 1000) / 10 + "%";
  const figures = [];
  let n = 0;
  for (const group of sheets.groups)
    for (const sheet of group.sheets) {
      const picture = sheets.pictures[n++];
      if (typeof picture !== "string") continue;
      const title = "Layout " + n + ": " + group.material + " " + number(group.thickness) + ", " +
                    number(sheet.length) + " x " + number(sheet.width) + (sheet.count > 1 ? ", " + sheet.count + " sheets" : "");
      figures.push(el("figure", { class: "diagram", "data-layout": n }, svgImage(picture, title),
                      el("figcaption", {}, title)));
    }
  $("job-diagrams").replaceChildren(...figures);
}

function clearJobAnswers(why) {
  for (const id of ["job-parts", "job-edging", "job-sheets"]) $(id).querySelector("tbody").replaceChildren();
  $("job-parts-count").textContent = "";
  delete $("job-parts-count").dataset.instances;
  $("job-sheets-state").textContent = why;
  $("job-diagrams").replaceChildren();
}

// The parts and the diagrams of the job as it is now; the latest answer wins. The
// body's data-job-asked numbers the latest change, data-job-shown the one whose
// answers (or error) are shown.
let jobAsked = 0;
async function refreshJob() {
  const ticket = ++jobAsked;
  document.body.dataset.jobAsked = String(ticket);
  const done = () => { document.body.dataset.jobShown = String(ticket); };
  if (!jobLines().length && !handParts().length) {
    showJobMessage("");
    clearJobAnswers("");
    done();
    return;
  }
  $("job-sheets-state").textContent = "cutting...";
  try {
    const parts = await (await postJob("parts")).json();
    if (ticket !== jobAsked) return;
    showJobParts(parts);
    const sheets = await (await postJob("sheets")).json();
    if (ticket !== jobAsked) return;
    showJobSheets(sheets);
    showJobMessage("");
  } catch (e) {
    if (ticket !== jobAsked) return;
    clearJobAnswers("");
    showJobMessage(String(e.message || e));
  }
  done();
}

// A file for the user (job.json, parts.csv, dxf.zip, labels.pdf, sheets.pdf): the
// job itself, or the server's answer to it, saved through a download link to the
// bytes in memory.
async function downloadJob(route) {
  try {
    const blob = route === "job.json"
      ? new Blob([jobText()], { type: "application/json" })
      : await (await postJob(route)).blob();
    const url = URL.createObjectURL(blob);
    const link = el("a", { href: url, download: route });
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  } catch (e) {
    showJobMessage(route + ": " + (e.message || e));
  }
}

function startJob() {
  state.job = loadJob();
  $("add-to-job").addEventListener("click", addLine);
  $("job-name").addEventListener("change", () => {
    state.job.job = $("job-name").value;
    jobChanged();
  });
  $("job-apply").addEventListener("click", applyJobJson);
  $("job-defaults").addEventListener("click", () => {
    Object.assign(state.job, defaultWorkshop());
    jobChanged();
  });
  $("job-clear").addEventListener("click", () => {
    state.job.units = [];
    delete state.job.parts;
    jobChanged();
  });
  $("show-job").addEventListener("click", () => $("job-pane").scrollIntoView({ behavior: "smooth" }));
  for (const button of document.querySelectorAll("#job-downloads button"))
    button.addEventListener("click", () => downloadJob(button.dataset.download));
  jobChanged();
}

// --- start ---------------------------------------------------------------

async function start() {
  $("filter").addEventListener("input", listUnits);
  $("view").addEventListener("change", () => {
    state.view = $("view").value;
    applyView();
    remember("view");
  });
  $("zoom-in").addEventListener("click", () => zoomBy(1.25));
  $("zoom-out").addEventListener("click", () => zoomBy(0.8));
  $("zoom-fit").addEventListener("click", zoomToFit);
  $("print").addEventListener("click", () => window.print());
  $("drawing").addEventListener("wheel", (e) => {
    if (!e.ctrlKey) return;
    e.preventDefault();
    zoomBy(e.deltaY < 0 ? 1.1 : 1 / 1.1);
  }, { passive: false });
  // A link of the page changes the address itself; back and forward restore one.
  window.addEventListener("hashchange", fromAddress);
  window.addEventListener("popstate", fromAddress);
  startJob();
  try {
    const [list, check] = await Promise.all([getJson("/api/units"), getJson("/api/check")]);
    state.units = list.units;
    state.codePage = list.codePage;
    $("store").textContent = list.store + " (" + list.kind + ", " + list.units.length +
                             (list.units.length === 1 ? " unit)" : " units)");
    listUnits();
    showCheck(check);
    document.body.dataset.ready = "true";
    fromAddress();
  } catch (e) {
    showMessage("the library cannot be read: " + (e.message || e));
  }
}

start();
