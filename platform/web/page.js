// The game's page around its canvas: fits the game's square to the window, picks the drawing
// scale that gives the device's own pixels, shows the loading screen while the data package
// comes down, hands the browser back its own keys, starts the sound at the first gesture, offers
// fullscreen, and lets the page work offline once it has been visited.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var body = document.body;

  // The game's drawing scale is Screen percent of 500 pixels, 50 ... 300 (as options.ini's).
  var kPixelsPerPercent = 5, kMinScreen = 50, kMaxScreen = 300;

  // The side of the largest square the window holds, in CSS pixels.
  function fitSide() {
    var root = document.documentElement;
    return Math.max(1, Math.min(root.clientWidth || innerWidth, root.clientHeight || innerHeight));
  }

  // The Screen that gives the square its device pixels: a whole percent, so at most 5 pixels short.
  function deviceScreen() {
    var pixels = fitSide() * (window.devicePixelRatio || 1);
    return Math.max(kMinScreen, Math.min(kMaxScreen, Math.floor(pixels / kPixelsPerPercent)));
  }

  // The canvas takes the whole square; a drawing buffer within a few pixels of it is shown pixel
  // for pixel instead, so the picture is not resampled.
  function fit() {
    var side = fitSide(), ratio = window.devicePixelRatio || 1;
    var spare = side * ratio - canvas.width; // device pixels
    if (canvas.width > 1 && spare >= 0 && spare < kPixelsPerPercent) side = canvas.width / ratio;
    canvas.style.width = canvas.style.height = side + 'px';
  }
  fit();
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  document.addEventListener('fullscreenchange', fit);
  // The game sets its buffer's size once it has read its options.
  new MutationObserver(fit).observe(canvas, { attributes: true, attributeFilter: ['width', 'height'] });

  // The game takes Esc (its menu) and plain keys (any ends the intro); keys with Ctrl, Alt or
  // Meta, the function keys, Tab, the arrows and the other keys of moving about stay the
  // browser's: reload, the address bar, zoom, fullscreen, developer tools. Listening first, on
  // the way down, the page stops them before SDL would take them and cancel what they do.
  function gameKey(e) {
    if (e.ctrlKey || e.altKey || e.metaKey) return false;
    return e.key === 'Escape' || e.key === 'Enter' || (typeof e.key === 'string' && e.key.length === 1);
  }

  // Browsers let sound start only from a gesture; the first of any kind starts it (a key that is
  // not one to the browser, Esc among them, leaves it for the next). SDL's own resume listens for
  // one event of each kind only, and a touch's start is no gesture.
  function startSound() {
    var sdl = window.Module && Module.SDL2, context = sdl && sdl.audioContext;
    if (context && context.state === 'suspended' && document.visibilityState === 'visible') {
      var pending = context.resume();
      if (pending && pending.catch) pending.catch(function () {});
    }
  }

  ['keydown', 'keyup', 'keypress'].forEach(function (type) {
    window.addEventListener(type, function (e) {
      if (type === 'keydown') startSound();
      if (!gameKey(e)) e.stopImmediatePropagation();
    }, true);
  });
  ['mousedown', 'pointerup', 'touchend', 'click'].forEach(function (type) {
    window.addEventListener(type, startSound, true);
  });

  // Fullscreen: the whole page, so the square stays the canvas's size and the pointer maps to it.
  var button = document.getElementById('fullscreen');
  var root = document.documentElement;
  if (root.requestFullscreen && document.fullscreenEnabled !== false) {
    button.hidden = false;
    // The press keeps the focus on the game; SDL, which hears every release in the document,
    // must not take this one for a click on the game.
    button.addEventListener('mousedown', function (e) { e.preventDefault(); });
    button.addEventListener('mouseup', function (e) { e.stopPropagation(); });
    button.addEventListener('click', function () {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else {
        var asked = root.requestFullscreen({ navigationUI: 'hide' });
        if (asked && asked.catch) asked.catch(function () {});
      }
      canvas.focus();
    });
  }

  // The loading screen: the data package's progress, then the game once its first pass runs.
  var bar = document.getElementById('loading-bar');
  function progress(part) {
    var percent = Math.round(Math.max(0, Math.min(1, part)) * 100);
    bar.firstElementChild.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
  }

  window.Module = {
    canvas: canvas,
    // Options come from options.ini in the data package, then this page's query string key by
    // key (index.html?Local=ru&Screen=150&Logo=0), then the drawing scale fitted here for a key
    // the query does not name.
    pageOptions: '&Screen=' + deviceScreen(),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    // The data package's loader reports "Downloading data... (LOADED/TOTAL)" in bytes.
    setStatus: function (text) {
      var m = /^Downloading data\.\.\. \((\d+)\/(\d+)\)/.exec(text || '');
      if (m && +m[2] > 0) progress(+m[1] / +m[2]);
    },
    postRun: [function () {
      progress(1);
      body.classList.add('playing');
      fit();
      canvas.focus();
    }],
  };
  canvas.focus();

  // Kept for offline play once visited (not from a file:// page, which has no workers).
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function () {});
    });
  }
})();
