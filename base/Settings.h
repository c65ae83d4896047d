// The settings read from options.ini (by LoadOptions in shell/Options.cpp; Language also by the
// language menu). The shell writes them, but they live down here because the layers below it
// read them: the sounds their volumes, the font, the hints and the main texts their language,
// the game frame the developer overlay.
#pragma once

#include <string>

extern int SoundVolume;      // effects volume, percent (not limited)
extern int MusicVolume;      // music volume, percent (not limited)
extern std::string Language; // folder under local/; empty: no language chosen yet
extern bool DeveloperMode;   // shows the developer overlay
extern bool ShowLogo;        // plays the intro

// Language as a folder name to join into paths: a value with "/" or "\", or "." or "..",
// names no folder and gives a path that does not exist.
std::string LanguageFolder();
// True for a name that is safe to join into a path as one folder: no separator, not "." or
// "..", no NUL. The empty name counts as plain (it adds nothing to the path).
bool IsPlainFolderName(const std::string& name);
