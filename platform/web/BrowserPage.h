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

// Rewrites the page's copy of the options file at path with the page's query string merged in
// (nothing when the page has no query string or the file cannot be read).
void ApplyPageQuery(const std::string& path);

// Hands pass to the browser: called once per display frame (or, with unpaced, as often as the
// browser lets a page run, for replays on the simulated clock), until it returns false; then
// the page's program ends with exit code 0. Does not return.
[[noreturn]] void RunBrowserPasses(bool (*pass)(), bool unpaced);
