// Browsers keep a page's sound suspended until the user has done something on it. SDL asks for it
// back on the first keydown, mousedown or touchstart, once each; but a touchstart does not count as
// such an act in every browser (a finger's touchend and pointerup do), so on a phone the first tap
// could leave the game silent for good. This asks again on every act of the user until the sound
// runs.
var Module = typeof Module != "undefined" ? Module : {};
(function() {
  // The same script also starts every browser thread, which has no page.
  if (typeof document == "undefined") return;
  var events = ["pointerup", "touchend", "mousedown", "keydown", "click"];
  var unlock = function() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (context.state === "running") {
      events.forEach(function(e) { document.removeEventListener(e, unlock, true); });
      return;
    }
    context.resume();
  };
  events.forEach(function(e) { document.addEventListener(e, unlock, true); });
})();
