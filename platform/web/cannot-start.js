// Tells the player on the page why the game cannot start: the browser has no WebGL, a file of
// the game could not be downloaded (named), or the start failed. index.html loads it after it
// has made Module and before the game's scripts; a page that starts never shows any of it.
(function () {
  var shown = false;
  function say(text) {
    if (shown) return; // the first cause is the one to tell
    shown = true;
    var box = document.createElement('div');
    box.id = 'cannot-start';
    box.setAttribute('role', 'alert');
    box.textContent = text;
    box.style.cssText = 'position:fixed;left:50%;top:50%;transform:translate(-50%,-50%);' +
      'box-sizing:border-box;width:min(30em,90vw);padding:1em 1.4em;border-radius:8px;' +
      'background:#f3eee3;color:#3b3026;font:16px/1.45 sans-serif;text-align:center;z-index:10';
    (document.body || document.documentElement).appendChild(box);
  }

  function hasWebGl() {
    try {
      var canvas = document.createElement('canvas');
      return !!(window.WebGLRenderingContext &&
                (canvas.getContext('webgl') || canvas.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  function fileName(url) {
    var path = String(url).split(/[?#]/)[0];
    return path.substring(path.lastIndexOf('/') + 1) || String(url);
  }

  function downloadFailed(url, why) {
    say('Velmo cannot start: ' + fileName(url) + ' could not be downloaded' + (why ? ' (' + why + ')' : '') +
        '. Reload the page to try again.');
  }

  function startFailed(reason) {
    if (!hasWebGl()) {
      say('Velmo cannot start: it draws with WebGL, which this browser has turned off or does not have. ' +
          'Turn on WebGL (hardware acceleration) in the browser\'s settings, then reload the page.');
      return;
    }
    reason = String(reason || '').replace(/^(Uncaught |Aborted\()/, '').replace(/\)$/, '');
    if (reason.length > 120) reason = reason.substring(0, 117) + '...';
    say('Velmo could not start' + (reason ? ' (' + reason + ')' : '') + '. Reload the page to try again.');
  }

  function started() {
    return !!Module['velmoPassesStarted'];
  }

  // A script that does not load (caught on the way down: its error does not bubble); the data
  // package, whose download reports by throwing "NetworkError for: velmo.data" or
  // "Not Found : http://.../velmo.data"; and anything else thrown before the game runs.
  window.addEventListener('error', function (e) {
    var target = e.target;
    if (target && target !== window && target.tagName === 'SCRIPT') {
      downloadFailed(target.src);
      return;
    }
    var message = String(e.message || (e.error && e.error.message) || '');
    var network = /NetworkError for: (\S+)/.exec(message);
    if (network) {
      downloadFailed(network[1], 'no answer from the server');
      return;
    }
    var status = /Error: (.*?) ?: (\S+:\/\/\S+)$/.exec(message);
    if (status) {
      downloadFailed(status[2], status[1] || 'the server refused it');
      return;
    }
    if (!started()) startFailed(message);
  }, true);

  // The program's code is fetched here rather than by emscripten's loader, which lets a failed
  // download go by unreported.
  Module['instantiateWasm'] = function (imports, receive) {
    var file = 'velmo.wasm';
    fetch(file, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) {
        downloadFailed(file, 'HTTP ' + response.status);
        return;
      }
      return response.arrayBuffer().then(function (bytes) {
        return WebAssembly.instantiate(bytes, imports);
      }).then(function (result) {
        receive(result.instance, result.module);
      }, startFailed);
    }, function () {
      downloadFailed(file, 'no answer from the server');
    });
    return {};
  };

  // The program stops before it runs (out of memory, a failed call into the browser).
  var onAbort = Module['onAbort'];
  Module['onAbort'] = function (what) {
    if (!started()) startFailed(what);
    if (onAbort) onAbort(what);
  };

  // main came back without handing its passes to the browser: the start failed (no window, no
  // GL context).
  Module['postRun'] = [].concat(Module['postRun'] || [], function () {
    if (!started()) startFailed('');
  });
})();
