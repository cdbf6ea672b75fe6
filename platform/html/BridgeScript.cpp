/*
 * Holds, as one string, a script that pages loaded from qrc: run once; a flag on window stops a
 * second start. Through QWebChannel it finds the host object qtvHost, tells it the page's address,
 * and then runs each batch of operations the host sends to apply. Clicks and context menus on
 * elements the host bound by id or class are reported to host.event. Operations that ask for
 * something answer through host.reply under the request number they carry, and the others change
 * the page silently. Until the channel connects, host is null and nothing is reported.
 */
#include "platform/html/BridgeScript.h"

namespace platform::html {

// nearest walks from the event's target up through its ancestors. A reported left click loses its
// default action, while a context menu always does. bind replaces both maps wholesale. Operations
// naming a missing id are skipped, and values leaves such ids out of its JSON. call replies false
// when the name is no function or it throws, and null or undefined become ''. frame waits for
// every non-lazy unfinished picture to load or fail, then two animation frames. F5, Escape,
// Backspace outside edits and Enter outside textareas are suppressed, and drops are refused.
const char kBridgeScript[] = R"JS(
(function () {
  'use strict';
  if (location.protocol !== 'qrc:' || window.qtvBridgeStarted) return;
  window.qtvBridgeStarted = true;
  // The view puts a document it let go back where it stood (and page logic places its own): the
  // engine's own restoring, from a place it saved at some moment before, would come after and win.
  history.scrollRestoration = 'manual';
  var host = null;
  var bound = {click: {ids: {}, classes: {}}, menu: {ids: {}, classes: {}}};

  function element(id) { return id ? document.getElementById(id) : null; }

  // The nearest element, from the one under the pointer outwards, bound for this kind of event.
  function nearest(node, kind) {
    var b = bound[kind];
    for (var n = node; n && n.nodeType === 1; n = n.parentElement) {
      if (n.id && b.ids[n.id]) return n;
      var list = n.classList;
      for (var i = 0; list && i < list.length; ++i) if (b.classes[list[i]]) return n;
    }
    return null;
  }

  function report(kind, e) {
    var n = nearest(e.target, kind);
    if (!n || !host) return false;
    host.event({
      kind: kind,
      id: n.id || '',
      className: n.getAttribute('class') || '',
      hasValue: n.hasAttribute('value'),
      value: n.getAttribute('value') || '',
      text: (n.textContent || '').trim(),
      x: Math.round(e.clientX),
      y: Math.round(e.clientY)
    });
    return true;
  }

  function fieldValue(n) {
    var tag = n.tagName.toLowerCase();
    if (tag === 'input' && (n.type === 'checkbox' || n.type === 'radio')) return n.checked ? '1' : '0';
    if (tag === 'input' || tag === 'select' || tag === 'textarea') return String(n.value);
    return n.textContent || '';
  }

  function set(list) {
    var out = {};
    for (var i = 0; i < list.length; ++i) out[list[i]] = true;
    return out;
  }

  // Pictures written into the page come a moment after the page painted without them: a paint
  // waited for holds the pictures of the page, each loaded or failed (those loaded only once scrolled
  // to never come on their own).
  function whenPicturesCome(then) {
    var coming = Array.prototype.filter.call(document.images, function (img) {
      return !img.complete && img.loading !== 'lazy';
    });
    var left = coming.length;
    if (!left) return then();
    var one = function () { if (--left === 0) then(); };
    coming.forEach(function (img) {
      img.addEventListener('load', one, {once: true});
      img.addEventListener('error', one, {once: true});
    });
  }

  // The second frame from now begins once the first, which holds every change so far, was drawn.
  // A function of its own, so that each request of a batch keeps its own number.
  function replyAfterPaint(request) {
    whenPicturesCome(function () {
      requestAnimationFrame(function () { requestAnimationFrame(function () { host.reply(request, true, ''); }); });
    });
  }

  function apply(ops) {
    for (var i = 0; i < ops.length; ++i) {
      var op = ops[i], n;
      switch (op[0]) {
        case 'html': if ((n = element(op[1]))) n.innerHTML = op[2]; break;
        case 'text': if ((n = element(op[1]))) n.textContent = op[2]; break;
        case 'attr': if ((n = element(op[1]))) n.setAttribute(op[2], op[3]); break;
        case 'style':
          if ((n = element(op[1]))) {
            if (op[3]) n.style.setProperty(op[2], op[3]); else n.style.removeProperty(op[2]);
          }
          break;
        case 'scroll': if ((n = element(op[1]))) n.scrollIntoView(true); break;
        case 'top':
          window.scrollTo(0, 0);
          if (document.body) document.body.scrollTop = 0;
          break;
        case 'scrollto': window.scrollTo(op[1], op[2]); break;
        case 'bind':
          bound.click = {ids: set(op[1]), classes: set(op[2])};
          bound.menu = {ids: set(op[3]), classes: set(op[4])};
          break;
        case 'values':
          var out = {};
          for (var k = 0; k < op[2].length; ++k) if ((n = element(op[2][k]))) out[op[2][k]] = fieldValue(n);
          host.reply(op[1], true, JSON.stringify(out));
          break;
        case 'call':
          var f = window[op[2]];
          if (typeof f !== 'function') { host.reply(op[1], false, ''); break; }
          try {
            var r = f.apply(window, op[3]);
            host.reply(op[1], true, r === undefined || r === null ? '' : String(r));
          } catch (err) {
            host.reply(op[1], false, '');
          }
          break;
        case 'body': host.reply(op[1], true, document.body ? document.body.outerHTML : ''); break;
        case 'place': host.reply(op[1], true, window.scrollX + ',' + window.scrollY); break;
        case 'frame': replyAfterPaint(op[1]); break;
      }
    }
  }

  document.addEventListener('click', function (e) {
    if (e.button === 0 && report('click', e)) e.preventDefault();
  }, true);
  document.addEventListener('contextmenu', function (e) {
    e.preventDefault();
    report('menu', e);
  }, true);
  // No selection by double click, no reload, no navigation by key, no closing keys.
  document.addEventListener('dblclick', function (e) { e.preventDefault(); }, true);
  document.addEventListener('mousedown', function (e) { if (e.detail > 1) e.preventDefault(); }, true);
  document.addEventListener('keydown', function (e) {
    var t = e.target, tag = t && t.tagName ? t.tagName.toLowerCase() : '';
    var editing = tag === 'input' || tag === 'textarea' || (t && t.isContentEditable);
    if (e.key === 'F5' || e.key === 'Escape' || (e.key === 'Backspace' && !editing) ||
        (e.key === 'Enter' && tag !== 'textarea'))
      e.preventDefault();
  }, true);
  // Nothing dragged onto a page is taken.
  ['dragenter', 'dragover', 'drop'].forEach(function (type) {
    document.addEventListener(type, function (e) {
      e.preventDefault();
      if (e.dataTransfer) e.dataTransfer.dropEffect = 'none';
    }, true);
  });

  new QWebChannel(qt.webChannelTransport, function (channel) {
    host = channel.objects.qtvHost;
    host.apply.connect(apply);
    host.ready(location.href);
  });
})();
)JS";

}  // namespace platform::html
