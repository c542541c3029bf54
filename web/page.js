// The page around the engine: the input line with its history and
// completion, the conversation, the tour, and the files that SAVE and LOAD
// see, all kept in the browser's local storage.
"use strict";

(function () {
  const KEYS = { log: "ombrelix.log", history: "ombrelix.history", files: "ombrelix.files" };
  const HISTORYSIZE = 500;
  const SHOWN = 200;  // completions listed at most
  const FILES = "/files";

  const log = document.getElementById("log");
  const input = document.getElementById("line");
  const form = document.getElementById("prompt");
  const choices = document.getElementById("choices");
  const filelist = document.getElementById("files");

  function load(key, fallback) {
    try {
      const v = JSON.parse(localStorage.getItem(key));
      return v === null ? fallback : v;
    } catch (e) {
      return fallback;
    }
  }

  // Storage may be full or refused (a private window): the page goes on
  // without keeping; a full log gives up its oldest outputs first.
  function store(key, value) {
    try {
      localStorage.setItem(key, JSON.stringify(value));
      return true;
    } catch (e) {
      return false;
    }
  }

  let entries = load(KEYS.log, []);   // {line, parts, failed}
  let history = load(KEYS.history, []);
  let files = load(KEYS.files, {});   // name: text
  let engine = null;

  function keeplog() {
    while (!store(KEYS.log, entries)) {
      const old = entries.find((e) => e.parts.length);
      if (!old) break;
      old.parts = [["n", "(output not kept: the browser's storage is full)\n"]];
    }
  }

  // ---- the conversation ----
  const CLASSES = { o: "out", e: "err", w: "warn", n: "note" };

  function show(entry) {
    const div = document.createElement("div");
    div.className = "entry" + (entry.failed ? " failed" : "");
    const line = document.createElement("pre");
    line.className = "in";
    line.textContent = ">" + entry.line;
    div.appendChild(line);
    for (const [kind, text] of entry.parts) {
      const pre = document.createElement("pre");
      pre.className = CLASSES[kind] || "out";
      pre.textContent = text.endsWith("\n") ? text.slice(0, -1) : text;
      div.appendChild(pre);
    }
    log.appendChild(div);
    log.scrollTop = log.scrollHeight;
  }

  function remark(text) {
    const p = document.createElement("p");
    p.className = "remark";
    p.textContent = text;
    log.appendChild(p);
    log.scrollTop = log.scrollHeight;
  }

  // ---- files ----
  function fsnames() {
    return engine.FS.readdir(FILES).filter((n) => n !== "." && n !== ".." && !n.startsWith("."));
  }

  function putfiles() {
    for (const name of fsnames()) engine.FS.unlink(FILES + "/" + name);
    for (const [name, text] of Object.entries(files)) engine.FS.writeFile(FILES + "/" + name, text);
  }

  // What a line wrote comes back into the page's keeping.
  function takefiles() {
    const now = {};
    for (const name of fsnames()) now[name] = engine.FS.readFile(FILES + "/" + name, { encoding: "utf8" });
    if (JSON.stringify(now) !== JSON.stringify(files)) {
      files = now;
      store(KEYS.files, files);
      showfiles();
    }
  }

  function download(name) {
    const url = URL.createObjectURL(new Blob([files[name]], { type: "text/plain" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  function showfiles() {
    filelist.textContent = "";
    const names = Object.keys(files).sort();
    if (!names.length) {
      const li = document.createElement("li");
      li.className = "help";
      li.textContent = "No files yet.";
      filelist.appendChild(li);
    }
    for (const name of names) {
      const li = document.createElement("li");
      const label = document.createElement("code");
      label.textContent = name;
      const get = document.createElement("button");
      get.type = "button";
      get.textContent = "Download";
      get.setAttribute("aria-label", "Download " + name);
      get.addEventListener("click", () => download(name));
      const drop = document.createElement("button");
      drop.type = "button";
      drop.textContent = "Delete";
      drop.setAttribute("aria-label", "Delete " + name);
      drop.addEventListener("click", () => {
        delete files[name];
        store(KEYS.files, files);
        if (engine) putfiles();
        showfiles();
      });
      li.append(label, " ", get, " ", drop);
      filelist.appendChild(li);
    }
  }

  document.getElementById("upload").addEventListener("change", (ev) => {
    const file = ev.target.files[0];
    if (!file) return;
    // LOAD takes names without a directory.
    const name = file.name.replace(/[\/\\]/g, "_");
    file.text().then((text) => {
      files[name] = text;
      store(KEYS.files, files);
      if (engine) putfiles();
      showfiles();
      ev.target.value = "";
    });
  });

  // ---- the engine ----
  function run(line) {
    const reply = JSON.parse(engine.line(line));
    return { line: line, parts: reply.parts, failed: reply.failed, quit: reply.quit };
  }

  function enter(line) {
    if (!engine) return;
    if (line.trim() && history[history.length - 1] !== line) {
      history.push(line);
      if (history.length > HISTORYSIZE) history.splice(0, history.length - HISTORYSIZE);
      store(KEYS.history, history);
    }
    const entry = run(line);
    takefiles();
    const quit = entry.quit;
    delete entry.quit;
    entries.push(entry);
    keeplog();
    show(entry);
    if (quit) remark("The session ended; a fresh one starts with the next line.");
  }

  // ---- the input line ----
  let back = history.length;  // where Up and Down are in the history
  let draft = "";

  function hidechoices() {
    choices.hidden = true;
    choices.textContent = "";
  }

  function commonprefix(names) {
    let p = names[0];
    for (const n of names) while (!n.startsWith(p)) p = p.slice(0, -1);
    return p;
  }

  // Tab: true when it did something, so that it stays in the line.
  function complete() {
    const at = input.selectionStart;
    if (at !== input.selectionEnd) return false;
    const text = input.value;
    let start = at;
    while (start > 0 && /[A-Za-z0-9_.]/.test(text[start - 1])) --start;
    const word = text.slice(start, at);
    if (!word) return false;
    const names = JSON.parse(engine.complete(text.slice(0, start), word));
    if (!names.length) return true;
    let put = names.length === 1 ? names[0] : commonprefix(names);
    if (names.length === 1 && !put.endsWith("(")) put += " ";
    if (put.length > word.length) {
      input.value = text.slice(0, start) + put + text.slice(at);
      input.setSelectionRange(start + put.length, start + put.length);
    }
    if (names.length > 1) {
      const shown = names.slice(0, SHOWN).join("  ");
      choices.textContent = names.length > SHOWN ? shown + "  … (" + names.length + " in all)" : shown;
      choices.hidden = false;
    } else {
      hidechoices();
    }
    return true;
  }

  input.addEventListener("keydown", (ev) => {
    if (ev.key === "Tab" && !ev.shiftKey && !ev.altKey && !ev.ctrlKey && !ev.metaKey) {
      if (engine && complete()) ev.preventDefault();
    } else if (ev.key === "ArrowUp" || ev.key === "ArrowDown") {
      ev.preventDefault();
      if (back === history.length) draft = input.value;
      back = Math.max(0, Math.min(history.length, back + (ev.key === "ArrowUp" ? -1 : 1)));
      input.value = back === history.length ? draft : history[back];
      input.setSelectionRange(input.value.length, input.value.length);
    } else if (ev.key === "Escape") {
      hidechoices();
    }
  });

  form.addEventListener("submit", (ev) => {
    ev.preventDefault();
    const line = input.value;
    input.value = "";
    draft = "";
    hidechoices();
    enter(line);
    back = history.length;
  });

  for (const button of document.querySelectorAll("#tour button")) {
    button.addEventListener("click", () => {
      enter(button.dataset.line);
      back = history.length;
      input.focus();
    });
  }

  document.getElementById("afresh").addEventListener("click", () => {
    engine.start();
    entries = [];
    keeplog();
    log.textContent = "";
    remark("A fresh session: only the start-up definitions are there. The files stay.");
    input.focus();
  });

  // A turned phone or a resized window keeps the latest answer in sight.
  window.addEventListener("resize", () => { log.scrollTop = log.scrollHeight; });

  window.ombrelix = { ready: 0, run: null };

  showfiles();
  for (const e of entries) show(e);
  Ombrelix().then((m) => {
    engine = {
      FS: m.FS,
      start: m.cwrap("omx_start", "string", []),
      line: m.cwrap("omx_line", "string", ["string"]),
      complete: m.cwrap("omx_complete", "string", ["string", "string"]),
    };
    // "snapshot" or "file": how the start-up definitions came in.
    window.ombrelix.startup = engine.start();
    // The conversation so far is run again, unseen, so that what it
    // defined is there; what its lines wrote is undone afterwards, as the
    // files kept are the ones it left.
    putfiles();
    for (const e of entries) run(e.line);
    putfiles();
    // For the bench: a line through the engine alone, and through the page.
    window.ombrelix.run = (line) => run(line);
    window.ombrelix.enter = enter;
    window.ombrelix.ready = performance.now();
    input.disabled = false;
    input.placeholder = "type a line, e.g. 1 MILE = KM";
    input.focus();
  }, (e) => {
    input.placeholder = "The calculator could not start here: " + e;
  });
})();
