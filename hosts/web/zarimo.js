'use strict';
// The page around the game (engine.js, engine.wasm): the canvas and its input, sound by
// WebAudio, the writable folder kept in IndexedDB, pictures loaded per scene, the
// grown-up gate before a photo leaves the page, and the URL options:
//   ?seed=N  ?demo=1  ?fast=1  ?trace=1  ?frames=N  ?frametimes=1
// Nothing here talks to a network: the only requests are for the page's own files.
(function () {
  const kWidth = 768;
  const kHeight = 1024;
  const params = new URLSearchParams(location.search);

  function flag(name) {
    return params.get(name) === '1';
  }
  // A whole number from 0 to max, or -1 when absent or unusable (with one line).
  function whole(name, max) {
    const text = params.get(name);
    if (text === null) return -1;
    if (!/^[0-9]{1,10}$/.test(text) || Number(text) > max) {
      console.warn(`warning: ?${name}=${text} is not a whole number from 0 to ${max}; ignored`);
      return -1;
    }
    return Number(text);
  }

  const options = {
    seed: whole('seed', 4294967295),
    demo: flag('demo'),
    fast: flag('fast'),
    trace: flag('trace'),
    frameTimes: flag('frametimes'),
    frames: Math.max(0, whole('frames', 36000 * 60)),
  };

  // What tests and people can read from the console: window.zarimo.
  const state = {
    options,
    started: false,
    loaded: false, // every picture is in place; input is held until then
    firstFrameMs: null, // since navigation started
    ended: false,
    endFrame: null,
    offers: 0,
    downloads: [],
    kept: 0, // times the writable folder was written to the browser's storage
    sounds: { decoded: 0, failed: 0, started: 0 },
    gateOpen: false,
    frame: () => (state.started ? Module._zarimo_frame_index() : 0),
  };
  window.zarimo = state;

  // --- Pictures and particle files, per scene -------------------------------------
  // title-files.txt: what the title screen reads, file by file; later-files.pack: the
  // rest in one file, later-files.txt giving each one's size and name. Sounds are not
  // here: the browser fetches and decodes them when they are first played.
  function assetUrl(file) {
    return 'assets/' + encodeURIComponent(file);
  }
  async function fetchList(name) {
    try {
      const r = await fetch(name);
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return (await r.text()).split('\n').filter((line) => line && !line.startsWith('#'));
    } catch (e) {
      console.warn(`warning: assets: cannot read ${name}: ${e.message}; pictures show as placeholders`);
      return [];
    }
  }
  async function fetchFiles(files) {
    const got = new Map();
    let next = 0;
    // A few requests at a time, in the list's order.
    async function worker() {
      while (next < files.length) {
        const file = files[next++];
        try {
          const r = await fetch(assetUrl(file));
          if (!r.ok) throw new Error('HTTP ' + r.status);
          got.set(file, new Uint8Array(await r.arrayBuffer()));
        } catch (e) {
          console.warn(`warning: assets: cannot load "${file}": ${e.message}; the game falls back as for a missing file`);
        }
      }
    }
    await Promise.all(Array.from({ length: 6 }, worker));
    return got;
  }
  async function fetchPack(listName, packName) {
    const got = new Map();
    const list = await fetchList(listName);
    try {
      const r = await fetch(packName);
      if (!r.ok) throw new Error('HTTP ' + r.status);
      const bytes = new Uint8Array(await r.arrayBuffer());
      let at = 0;
      for (const line of list) {
        const space = line.indexOf(' ');
        const size = Number(line.slice(0, space));
        if (space < 1 || !Number.isInteger(size) || at + size > bytes.length) {
          throw new Error(`${listName} does not match the pack at "${line}"`);
        }
        got.set(line.slice(space + 1), bytes.subarray(at, at + size));
        at += size;
      }
    } catch (e) {
      console.warn(`warning: assets: cannot load ${packName}: ${e.message}; the game falls back as for missing files`);
    }
    return got;
  }
  function writeFiles(got) {
    for (const [file, bytes] of got) {
      // Plain names only: a list never puts a file outside the asset folder.
      if (!file || file.includes('/') || file === '.' || file === '..') {
        console.warn(`warning: assets: refused file name "${file}"`);
        continue;
      }
      FS.writeFile('/assets/' + file, bytes);
    }
  }
  const titleFiles = fetchList('title-files.txt').then(fetchFiles);

  // --- The writable folder, kept in IndexedDB -------------------------------------
  let keeping = true;
  let syncing = false;
  let syncAgain = false;
  function persist() {
    if (!keeping) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn(`warning: storage: settings and pictures not kept: ${err}`);
      else state.kept++;
      if (syncAgain) {
        syncAgain = false;
        persist();
      }
    });
  }

  // --- Sound ------------------------------------------------------------------------
  const sound = {
    ctx: null,
    music: null, // {file, loop, source, startedAt, offset, paused}
    musicGain: null,
    effectsGain: null,
    musicPaused: false,
    effects: new Map(), // id -> {file, loop, source, stopped}
    effectsPaused: false,
    buffers: new Map(), // file -> Promise<AudioBuffer|null>
    unlocked: false,
  };
  function audioContext() {
    if (sound.ctx) return sound.ctx;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    sound.ctx = new Context();
    sound.musicGain = sound.ctx.createGain();
    sound.effectsGain = sound.ctx.createGain();
    sound.musicGain.connect(sound.ctx.destination);
    sound.effectsGain.connect(sound.ctx.destination);
    return sound.ctx;
  }
  function unlockAudio() {
    const ctx = audioContext();
    if (!ctx || sound.unlocked) return;
    sound.unlocked = true;
    ctx.resume();
  }
  function decoded(file) {
    let p = sound.buffers.get(file);
    if (!p) {
      p = fetch(assetUrl(file))
        .then((r) => {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.arrayBuffer();
        })
        .then((bytes) => audioContext().decodeAudioData(bytes))
        .then((buffer) => {
          state.sounds.decoded++;
          return buffer;
        })
        .catch((e) => {
          state.sounds.failed++;
          console.warn(`warning: sound: cannot play "${file}": ${e.message || e}; it stays silent`);
          return null;
        });
      sound.buffers.set(file, p);
    }
    return p;
  }
  function startMusic(m, buffer) {
    const ctx = sound.ctx;
    m.source = new AudioBufferSourceNode(ctx, { buffer, loop: m.loop });
    m.source.connect(sound.musicGain);
    m.startedAt = ctx.currentTime - m.offset;
    m.source.start(0, m.offset % buffer.duration);
    state.sounds.started++;
  }
  function stopSource(source) {
    try {
      source.stop();
    } catch (e) {
      // already stopped
    }
  }
  const page = {
    music(file, loop) {
      page.musicStop();
      if (!audioContext()) return;
      const m = { file, loop, source: null, startedAt: 0, offset: 0, buffer: null };
      sound.music = m;
      decoded(file).then((buffer) => {
        if (!buffer || sound.music !== m) return;
        m.buffer = buffer;
        if (!sound.musicPaused) startMusic(m, buffer);
      });
    },
    musicStop() {
      if (sound.music && sound.music.source) stopSource(sound.music.source);
      sound.music = null;
    },
    musicPause(paused) {
      sound.musicPaused = paused;
      const m = sound.music;
      if (!m || !m.buffer) return;
      if (paused && m.source) {
        m.offset = sound.ctx.currentTime - m.startedAt;
        stopSource(m.source);
        m.source = null;
      } else if (!paused && !m.source) {
        startMusic(m, m.buffer);
      }
    },
    musicVolume(v) {
      if (audioContext()) sound.musicGain.gain.value = v;
    },
    effect(id, file, loop) {
      const ctx = audioContext();
      if (!ctx) return;
      // Before the first touch the browser plays nothing: a one-shot is dropped rather
      // than heard late; a loop waits for the touch.
      if (!loop && ctx.state !== 'running') return;
      const e = { file, loop, source: null, stopped: false, asked: performance.now() };
      sound.effects.set(id, e);
      decoded(file).then((buffer) => {
        if (!buffer || e.stopped) return;
        e.buffer = buffer;
        if (!loop && performance.now() - e.asked > 500) {
          sound.effects.delete(id); // it would come too late
          return;
        }
        if (!sound.effectsPaused) page.startEffect(id, e);
      });
    },
    startEffect(id, e) {
      e.source = new AudioBufferSourceNode(sound.ctx, { buffer: e.buffer, loop: e.loop });
      e.source.connect(sound.effectsGain);
      e.source.onended = () => {
        if (!e.loop && sound.effects.get(id) === e) sound.effects.delete(id);
      };
      e.source.start();
      state.sounds.started++;
    },
    effectStop(id) {
      const e = sound.effects.get(id);
      if (!e) return;
      e.stopped = true;
      if (e.source) stopSource(e.source);
      sound.effects.delete(id);
    },
    effectsStop() {
      for (const id of Array.from(sound.effects.keys())) page.effectStop(id);
    },
    effectsPause(paused) {
      sound.effectsPaused = paused;
      for (const [id, e] of Array.from(sound.effects)) {
        if (paused && e.source) {
          stopSource(e.source);
          e.source = null;
          if (!e.loop) sound.effects.delete(id);
        } else if (!paused && !e.source && e.buffer && e.loop) {
          page.startEffect(id, e);
        }
      }
    },
    effectsVolume(v) {
      if (audioContext()) sound.effectsGain.gain.value = v;
    },
    offer,
    persist,
    titleBack() {
      // A page has nothing to go back to: the title stays.
    },
    ended(frame) {
      state.ended = true;
      state.endFrame = frame;
      present();
      console.log(`zarimo: the run ended at frame ${frame}`);
    },
  };

  // --- Photos: downloads and the share sheet, behind the grown-up gate --------------
  let gateChain = Promise.resolve();
  function nextNumber(stem) {
    const key = 'zarimo.number.' + stem;
    try {
      const n = (parseInt(localStorage.getItem(key) || '0', 10) || 0) + 1;
      localStorage.setItem(key, String(n));
      return n;
    } catch (e) {
      nextNumber.counts = nextNumber.counts || {};
      nextNumber.counts[stem] = (nextNumber.counts[stem] || 0) + 1;
      return nextNumber.counts[stem];
    }
  }
  function download(blob, stem) {
    const name = `${stem} ${nextNumber(stem)}.png`;
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    state.downloads.push(name);
    console.log(`zarimo: offered ${name} as a download`);
  }
  // A sum no young child reads: resolves true when a grown-up answers it.
  function askGrownUp() {
    return new Promise((resolve) => {
      const gate = document.getElementById('gate');
      const form = document.getElementById('gate-form');
      const question = document.getElementById('gate-question');
      const answer = document.getElementById('gate-answer');
      const cancel = document.getElementById('gate-cancel');
      let sum = 0;
      let tries = 0;
      function ask() {
        const a = 11 + Math.floor(Math.random() * 39);
        const b = 11 + Math.floor(Math.random() * 39);
        sum = a + b;
        question.textContent = `${a} + ${b} =`;
        answer.value = '';
        answer.focus();
      }
      function close(ok) {
        form.onsubmit = null;
        cancel.onclick = null;
        gate.classList.remove('open');
        state.gateOpen = false;
        resolve(ok);
      }
      form.onsubmit = (event) => {
        event.preventDefault();
        if (answer.value.trim() === String(sum)) return close(true);
        if (++tries >= 3) return close(false);
        ask();
      };
      cancel.onclick = () => close(false);
      gate.classList.add('open');
      state.gateOpen = true;
      ask();
    });
  }
  function offer(kind, bytes) {
    state.offers++;
    const stem = kind === 1 ? 'Zarimo share' : 'Zarimo photo';
    gateChain = gateChain.then(async () => {
      const ok = await askGrownUp();
      if (!ok) {
        console.log('zarimo: the grown-up gate stayed closed; the photo did not leave the page');
        return;
      }
      const blob = new Blob([bytes], { type: 'image/png' });
      if (kind === 1) {
        const file = new File([blob], `${stem}.png`, { type: 'image/png' });
        if (navigator.canShare && navigator.canShare({ files: [file] })) {
          try {
            await navigator.share({ files: [file] });
          } catch (e) {
            console.log(`zarimo: share sheet closed: ${e.message}`);
          }
        } else {
          download(blob, stem);
        }
        Module._zarimo_share_done();
        return;
      }
      download(blob, stem);
    });
  }

  // --- The canvas ----------------------------------------------------------------------
  const canvas = document.getElementById('game');
  const context2d = canvas.getContext('2d');
  const image = context2d.createImageData(kWidth, kHeight);
  function present() {
    if (!state.started) return;
    const at = Module._zarimo_frame_pixels();
    if (!at) return;
    image.data.set(Module.HEAPU8.subarray(at, at + kWidth * kHeight * 4));
    context2d.putImageData(image, 0, 0);
    if (state.firstFrameMs === null) state.firstFrameMs = performance.now();
  }

  // --- Input: every pointer a finger; Escape, Backspace and the back gesture --------
  const held = []; // input before every picture is in place
  const fingers = new Map(); // pointerId -> touch id
  function designPoint(event) {
    const r = canvas.getBoundingClientRect();
    const x = ((event.clientX - r.left) / r.width) * kWidth;
    const y = kHeight - ((event.clientY - r.top) / r.height) * kHeight;
    return [Math.min(kWidth, Math.max(0, x)), Math.min(kHeight, Math.max(0, y))];
  }
  function send(call) {
    if (state.loaded && state.started) call();
    else held.push(call);
  }
  function onPointer(phase, event) {
    event.preventDefault();
    let id = fingers.get(event.pointerId);
    if (phase === 0) {
      unlockAudio();
      if (id !== undefined) return;
      const used = new Set(fingers.values());
      for (id = 0; used.has(id); ++id);
      fingers.set(event.pointerId, id);
      try {
        canvas.setPointerCapture(event.pointerId);
      } catch (e) {
        // a synthetic pointer cannot be captured
      }
    } else if (id === undefined) {
      return; // a mouse moving with no button down
    }
    if (phase >= 2) fingers.delete(event.pointerId);
    const [x, y] = designPoint(event);
    send(() => Module._zarimo_touch(phase, id, x, y));
  }
  canvas.addEventListener('pointerdown', (e) => onPointer(0, e));
  canvas.addEventListener('pointermove', (e) => onPointer(1, e));
  canvas.addEventListener('pointerup', (e) => onPointer(2, e));
  canvas.addEventListener('pointercancel', (e) => onPointer(3, e));
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  window.addEventListener('keydown', (event) => {
    if (state.gateOpen) return;
    unlockAudio();
    if (event.key === 'Escape' || event.key === 'Backspace') {
      event.preventDefault();
      send(() => Module._zarimo_back_key());
    } else if (state.started) {
      Module._zarimo_other_key();
    }
  });
  // The browser's back gesture: one history entry of our own stands in front of the page;
  // going back from it is the game's back key, and the entry is put back.
  history.pushState({ zarimo: true }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ zarimo: true }, '');
    send(() => Module._zarimo_back_key());
  });

  // --- Hidden page = the game paused ---------------------------------------------------
  document.addEventListener('visibilitychange', () => {
    const visible = document.visibilityState === 'visible';
    if (!visible) persist();
    if (sound.ctx && sound.unlocked) visible ? sound.ctx.resume() : sound.ctx.suspend();
    if (state.started) Module._zarimo_visible(visible ? 1 : 0);
    if (visible && !options.fast) requestAnimationFrame(animationFrame);
  });
  window.addEventListener('pagehide', persist);

  // --- The frame loop --------------------------------------------------------------------
  function animationFrame(ms) {
    if (state.ended || document.visibilityState !== 'visible') return;
    if (Module._zarimo_animation_frame(ms)) present();
    requestAnimationFrame(animationFrame);
  }
  // As fast as it can, yielding to the page every few milliseconds; the canvas shows a
  // frame now and then.
  const channel = new MessageChannel();
  let shownAt = 0;
  channel.port1.onmessage = () => {
    const until = performance.now() + 12;
    while (!state.ended && performance.now() < until) Module._zarimo_step_fast(4);
    if (state.ended || performance.now() - shownAt > 250) {
      present();
      shownAt = performance.now();
    }
    if (!state.ended) channel.port2.postMessage(0);
  };

  function startGame() {
    const ok = Module._zarimo_start(options.seed, options.demo ? 1 : 0, options.fast ? 1 : 0,
                                    options.trace ? 1 : 0, options.frameTimes ? 1 : 0,
                                    options.frames);
    if (!ok) console.warn('warning: the game did not start');
    state.started = true;
    present();
    // The rest of the pictures, in the background; input waits for them, and so does
    // the demo, whose touches come at fixed frames.
    const rest = fetchPack('later-files.txt', 'later-files.pack').then((got) => {
      writeFiles(got);
      state.loaded = true;
      for (const call of held.splice(0)) call();
    });
    if (options.fast) {
      rest.then(() => channel.port2.postMessage(0));
    } else if (options.demo) {
      rest.then(() => requestAnimationFrame(animationFrame));
    } else {
      requestAnimationFrame(animationFrame);
    }
  }

  window.Module = {
    page,
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    preRun: [
      () => {
        FS.mkdir('/assets');
        FS.mkdir('/data');
        addRunDependency('zarimo-title');
        titleFiles.then((got) => {
          writeFiles(got);
          removeRunDependency('zarimo-title');
        });
        addRunDependency('zarimo-data');
        try {
          FS.mount(IDBFS, {}, '/data');
          FS.syncfs(true, (err) => {
            if (err) {
              keeping = false;
              console.warn(`warning: storage: the browser keeps nothing here (${err}); settings and saved pictures last until the page closes`);
            }
            removeRunDependency('zarimo-data');
          });
        } catch (e) {
          keeping = false;
          console.warn(`warning: storage: the browser keeps nothing here (${e.message}); settings and saved pictures last until the page closes`);
          removeRunDependency('zarimo-data');
        }
      },
    ],
    onRuntimeInitialized: startGame,
  };
})();
