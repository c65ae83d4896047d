// What both web platforms (the game's page and the replay page) need of the browser page they
// run in: its query string laid over options.ini, and loop passes run from the browser's frame
// callback instead of a loop of our own.
#pragma once

#include <string>

// options.ini's text with the values of the keys the query string names replaced, key by key:
// "Screen=150&local=ru" sets Screen in [Video] and Local in [Advanced]. Keys are compared
// without regard to case, as the INI reader compares them; a key the file does not have is
// ignored (so are the replay page's own parameters), and so is everything of a value from its
// first line break on, which could not be one INI value. The value is put in as it came, so the
// INI reader's rules judge it exactly as they judge the file: "Screen=abc" gives the default.
std::string MergeQueryIntoIni(const std::string& ini, const std::string& query);

// Rewrites the page's copy of the options file at path with the page's query string merged in,
// followed by the page's own options (Module.pageOptions, "&Screen=180"), which count only for
// keys the query does not name (nothing when there are none or the file cannot be read).
void ApplyPageQuery(const std::string& path);

// From now on the passes pause while the page is away: hidden (another tab in front, the window
// minimised, a phone asleep) or its GL context lost. A paused page is a paused game: no pass
// runs, the page's sound is suspended, and the time away is kept off PageCounter, so the game
// goes on from the moment it stopped, not from where the wall clock got to. When the context
// comes back, restore rebuilds what the GL held before the passes go on (tried again at every
// display frame while it fails). The game's page calls it once, before RunBrowserPasses.
void PauseWhileAway(bool (*restore)());
// SDL's performance counter less the time the page was paused: the clock the game's page steps
// by. It never runs backwards: a pause ends where the last reading before it was, so the first
// pass after it runs no more steps than the one before it would have.
uint64_t PageCounter();
// SDL's tick count less the time the page was paused, for the frame counter.
uint32_t PageTicks();

// Hands pass to the browser: called once per display frame (or, with unpaced, as often as the
// browser lets a page run, for replays on the simulated clock), until it returns false; then
// the page's program ends with exit code 0. Does not return.
[[noreturn]] void RunBrowserPasses(bool (*pass)(), bool unpaced);
