// The content generator: everything the game loads from its runtime folder is made here,
// deterministically, at build time.
#pragma once

#include <string>

namespace gen {

// Each writes its files below root (the runtime folder); false when a file could not be written.
bool GeneratePictures(const std::string& root);  // textures/*.png, the window icon, the preview
bool GenerateSounds(const std::string& root);    // sound/*.wav, sound/music/*.wav
bool GenerateLanguages(const std::string& root); // local/languages.txt, local/<code>/*
bool GenerateOptions(const std::string& root);   // options.ini

} // namespace gen
