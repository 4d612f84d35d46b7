'use strict';
// The phone's side of the lecture remote: sends the lecturer's taps over
// the WebSocket and shows every state the laptop pushes back.
(function () {
  const $ = (id) => document.getElementById(id);
  let socket = null;
  let state = null;
  let retry = 500;

  function send(command, extra) {
    if (socket && socket.readyState === WebSocket.OPEN)
      socket.send(JSON.stringify(Object.assign({ command: command }, extra || {})));
  }

  function clock(seconds) {
    const whole = Math.max(0, Math.floor(seconds));
    const m = Math.floor(whole / 60), s = whole % 60;
    return m + ':' + (s < 10 ? '0' : '') + s;
  }

  function picture(img, index) {
    const wanted = index >= 0 ? '/picture/' + index : '';
    if (img.dataset.index === String(index)) return;
    img.dataset.index = String(index);
    if (wanted) img.src = wanted; else img.removeAttribute('src');
  }

  function showOverview() {
    const overview = $('overview');
    overview.textContent = '';
    (state.names || []).forEach(function (name, i) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = (i + 1) + ' ' + name;
      if (i + 1 === state.slide) button.className = 'on';
      button.addEventListener('click', function () { send('goto', { slide: i + 1 }); toggleOverview(false); });
      overview.appendChild(button);
    });
  }

  function toggleOverview(open) {
    $('overview').hidden = !open;
    $('remote').hidden = open;
    $('showOverview').classList.toggle('on', open);
    if (open && state) showOverview();
  }

  function render(next) {
    state = next;
    $('number').textContent = state.count ? 'Slide ' + state.slide + ' of ' + state.count : 'No slides';
    $('elapsed').textContent = clock(state.elapsed) + ' elapsed';
    $('budget').textContent = state.allotment + ' s for this slide';
    const pace = $('pace');
    pace.hidden = state.pace === null || state.pace === undefined;
    if (!pace.hidden) {
      pace.textContent = Math.round(Math.abs(state.pace)) + ' s ' + (state.pace >= 0 ? 'ahead' : 'behind');
      pace.className = state.pace >= 0 ? 'ahead' : 'behind';
    }
    picture($('current'), state.count ? state.slide - 1 : -1);
    picture($('next'), state.next ? state.next - 1 : -1);
    $('currentName').textContent = state.name || '';
    $('nextName').textContent = state.next ? state.next + ' ' + state.nextName : 'end of the show';
    $('notes').textContent = state.notes || '';
    $('nextNotes').textContent = state.nextNotes || '';
    $('black').classList.toggle('on', state.cover === 'black');
    $('white').classList.toggle('on', state.cover === 'white');
    if (!$('overview').hidden) showOverview();
  }

  function connect() {
    socket = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/socket');
    socket.onopen = function () { retry = 500; $('status').textContent = ''; };
    socket.onmessage = function (event) { render(JSON.parse(event.data)); };
    socket.onclose = function (event) {
      socket = null;
      if (event.code === 1008) {
        $('status').textContent = 'Disconnected by the lecturer. Scan the code again to pair.';
        document.body.classList.add('ended');
        return;
      }
      $('status').textContent = 'Connection lost, trying again…';
      setTimeout(connect, retry);
      retry = Math.min(retry * 2, 8000);
    };
  }

  $('nextButton').addEventListener('click', function () { send('next'); });
  $('back').addEventListener('click', function () { send('back'); });
  $('black').addEventListener('click', function () { send('black'); });
  $('white').addEventListener('click', function () { send('white'); });
  $('showOverview').addEventListener('click', function () { toggleOverview($('overview').hidden); });

  // A swipe to the left moves on, to the right goes back.
  let startX = null, startY = null;
  document.addEventListener('touchstart', function (e) {
    startX = e.touches[0].clientX; startY = e.touches[0].clientY;
  }, { passive: true });
  document.addEventListener('touchend', function (e) {
    if (startX === null) return;
    const dx = e.changedTouches[0].clientX - startX, dy = e.changedTouches[0].clientY - startY;
    startX = null;
    if (Math.abs(dx) > 60 && Math.abs(dx) > 2 * Math.abs(dy)) send(dx < 0 ? 'next' : 'back');
  }, { passive: true });

  connect();
})();
