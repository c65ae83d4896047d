// The shell's part of a replay state line.
#include "shell/Intro.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/Options.h"
#include "shell/Screen.h"
#include "shell/StateJson.h"
#include "shell/Window.h"

// Writes key and value as separate calls, so each Key must be followed at once by exactly one
// value; a line added between the two would pair the key with the wrong one. The outer object is
// the caller's to open and close.
void WriteShellState(JsonWriter& w) {
    w.Key("steps");
    w.Int(static_cast<int64_t>(StepsRun));
    w.Key("IntroTime");
    w.Float(IntroTime);
    w.Key("LogoAlpha");
    w.Float(LogoAlpha);
    w.Key("TitleAlpha");
    w.Float(TitleAlpha);
    w.Key("LanguageMenuActive");
    w.Bool(LanguageMenuActive);
    w.Key("QuitRequested");
    w.Bool(QuitRequested);
    w.Key("MenuActive");
    w.Bool(MenuActive);
    w.Key("MouseDown");
    w.Bool(MouseDown);
    w.Key("MousePos");
    w.Vec(MousePos);
    w.Key("Screen");
    // This object is itself the value of the key "Screen"; until EndObject the keys belong to it,
    // not to the outer object.
    w.BeginObject();
    w.Key("Width");
    w.Int(Screen.Width);
    w.Key("Height");
    w.Int(Screen.Height);
    w.Key("Scale");
    w.Float(Screen.Scale);
    w.EndObject();
    w.Key("SoundVolume");
    w.Int(SoundVolume);
    w.Key("MusicVolume");
    w.Int(MusicVolume);
    w.Key("Language");
    w.String(Language);
    w.Key("DeveloperMode");
    w.Bool(DeveloperMode);
    w.Key("ShowLogo");
    w.Bool(ShowLogo);
    w.Key("Fps");
    w.Int(Fps);
    w.Key("GameExists");
    w.Bool(GameExists);
    w.Key("Languages");
    w.BeginArray();
    // The array is the one value of "Languages", so its elements take no Key of their own.
    for (int k = 0; k < LanguageCount; ++k)
        w.String(Languages[k].Name);
    w.EndArray();
}
