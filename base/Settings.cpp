#include "base/Settings.h"

int SoundVolume = 70;
int MusicVolume = 100;
std::string Language;
bool DeveloperMode = false;
bool ShowLogo = true;

bool IsPlainFolderName(const std::string& name) {
    return name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string LanguageFolder() {
    // Language comes from a file and is joined into paths: only a plain folder name is taken.
    // Anything else names a folder that cannot exist, so its texts and font are simply missing.
    if (IsPlainFolderName(Language)) return Language;
    return "\x01no-such-language\x01";
}
