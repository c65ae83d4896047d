// options.ini beside the executable, read once at start-up into the settings below.
#pragma once

#include <string>

// Written by LoadOptions (Language also by the language menu).
extern int SoundVolume;      // effects volume, percent (not limited)
extern int MusicVolume;      // music volume, percent (not limited)
extern std::string Language; // folder under local/; empty: no language chosen yet
extern bool DeveloperMode;   // shows the developer overlay
extern bool ShowLogo;        // plays the intro

void LoadOptions();

// The executable's folder with a trailing separator, from the platform.
std::string ExecutableFolder();
// Language as a folder name to join into paths: a value with "/" or "\", or "." or "..",
// names no folder and gives a path that does not exist.
std::string LanguageFolder();
// True for a name that is safe to join into a path as one folder: no separator, not "." or
// "..", no NUL. The empty name counts as plain (it adds nothing to the path).
bool IsPlainFolderName(const std::string& name);
