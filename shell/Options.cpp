#include "shell/Options.h"

#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "shell/Screen.h"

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
