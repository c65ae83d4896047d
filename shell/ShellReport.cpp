/*
 * Writes the shell's global state as named values into a JSON object that the caller has already
 * opened and will close. Only the nested Screen object and the Languages array are begun and ended
 * here, so other parts can add their keys to the same object before or after.
 */
#include "shell/ShellReport.h"

#include "base/Input.h"
#include "base/JsonWriter.h"
#include "base/Settings.h"
#include "shell/Intro.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/Screen.h"

void WriteShellReport(JsonWriter& w) {
    w.Int("steps", static_cast<int64_t>(StepsRun));
    w.Float("IntroTime", IntroTime);
    w.Float("LogoAlpha", LogoAlpha);
    w.Float("TitleAlpha", TitleAlpha);
    w.Bool("LanguageMenuActive", LanguageMenuActive);
    w.Bool("QuitRequested", QuitRequested);
    w.Bool("MenuActive", MenuActive);
    w.Bool("MouseDown", MouseDown);
    w.Vec("MousePos", MousePos);
    w.BeginObject("Screen");
    w.Int("Width", Screen.Width);
    w.Int("Height", Screen.Height);
    w.Float("Scale", Screen.Scale);
    w.EndObject();
    w.Int("SoundVolume", SoundVolume);
    w.Int("MusicVolume", MusicVolume);
    w.String("Language", Language);
    w.Bool("DeveloperMode", DeveloperMode);
    w.Bool("ShowLogo", ShowLogo);
    w.Int("Fps", Fps);
    w.Bool("GameExists", GameExists);
    w.BeginArray("Languages");
    // Names go out in table order, so an entry's place in the array is its index in Languages.
    for (int k = 0; k < LanguageCount; ++k)
        w.String(Languages[k].Name);
    w.EndArray();
}
