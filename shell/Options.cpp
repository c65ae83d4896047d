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
    IniFile ini;
    ini.Open(ExecutableFolder() + "options.ini");
    Screen.Scale = static_cast<float>(static_cast<float>(ini.ReadInteger("Video", "Screen", 100)) / 100.0f);
    if (!(Screen.Scale >= 0.5f)) Screen.Scale = 0.5f;
    if (Screen.Scale > 3.0f) Screen.Scale = 3.0f;
    SoundVolume = ini.ReadInteger("Audio", "Sounds", 70);
    MusicVolume = ini.ReadInteger("Audio", "Music", 100);
    Language = ini.ReadString("Advanced", "Local", "");
    DeveloperMode = ini.ReadBool("Advanced", "Developer", false);
    ShowLogo = ini.ReadBool("Advanced", "Logo", true);
    ini.Close();
}
