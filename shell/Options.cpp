#include "shell/Options.h"

#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "shell/Screen.h"

int SoundVolume = 70;
int MusicVolume = 100;
std::string Language;
bool DeveloperMode = false;
bool ShowLogo = true;

std::string ExecutableFolder() { return CurrentPlatform->ExecutableDir(); }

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

void LoadOptions() {
    // The player's own file, where the platform keeps one, is read first and key by key: a key it
    // sets wins, a key it lacks or spoils (a malformed number) comes from the file beside the
    // executable, which an installed game keeps in a folder only root may change, and then from
    // the default. Each file keeps the INI rules on its own; neither is ever written.
    IniFile shared, own;
    shared.Open(ExecutableFolder() + "options.ini");
    const std::string userDir = CurrentPlatform->UserConfigDir();
    if (!userDir.empty()) own.Open(userDir + "options.ini");
    const auto integer = [&](const char* section, const char* key, int32_t def) {
        return own.ReadInteger(section, key, shared.ReadInteger(section, key, def));
    };
    const auto boolean = [&](const char* section, const char* key, bool def) {
        return own.ReadBool(section, key, shared.ReadBool(section, key, def));
    };
    Screen.Scale = static_cast<float>(static_cast<float>(integer("Video", "Screen", 100)) / 100.0f);
    if (!(Screen.Scale >= 0.5f)) Screen.Scale = 0.5f;
    if (Screen.Scale > 3.0f) Screen.Scale = 3.0f;
    SoundVolume = integer("Audio", "Sounds", 70);
    MusicVolume = integer("Audio", "Music", 100);
    Language = own.ReadString("Advanced", "Local", shared.ReadString("Advanced", "Local", ""));
    DeveloperMode = boolean("Advanced", "Developer", false);
    ShowLogo = boolean("Advanced", "Logo", true);
    own.Close();
    shared.Close();
}
