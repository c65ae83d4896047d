// Textures made from PNG files, the table of named textures, and the texture-matrix shift the
// pit lamp scrolls its light with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Utils.h"
#include "platform/PngImage.h"

// The named textures, each called by the stem of its file under textures/. 0 until LoadTextures
// has run, and 0 for a file that is missing or cannot be decoded.
struct TTextureTable {
    uint32_t none = 0;    // the veil over the scene while it fades in
    uint32_t arrow1 = 0;  // the stage arrow
    uint32_t cursor1 = 0; // the pointer
    uint32_t cursor2 = 0; // the pointer while a button is held
    uint32_t rain1 = 0;   // rain and smoke particles
    uint32_t rain2 = 0;
    uint32_t rain3 = 0;
    uint32_t water1 = 0; // water and streak particles, the pit lamp
    uint32_t leaf1 = 0;
    uint32_t flower1 = 0;
    uint32_t grass1 = 0;
    uint32_t star = 0;       // star and fire particles
    uint32_t star_light = 0; // the lanterns' halo
    uint32_t light = 0;      // the pit lamp's cone
    uint32_t gleam = 0;
    uint32_t text1 = 0; // tooltip: left cap
    uint32_t text2 = 0; // tooltip: right cap
    uint32_t text3 = 0; // tooltip: middle
    uint32_t stone = 0;
    uint32_t post = 0; // the half-transparent picture over the whole view
    uint32_t plim = 0; // the maker's logo in the intro
    uint32_t logo = 0; // the title picture
};

// Written once by LoadTextures at start-up; read by every drawing.
extern TTextureTable TextureTable;
// The last offset applied by TranslateTexture; written only by it.
extern Vec3 TextureOffset;

// The most a picture's copy scaled to power-of-two sides may take (8192 × 8192 pixels). Scaling
// needs that copy in one piece, on top of the picture and of what GL keeps; a 32-bit process
// often cannot find a larger one, and the same picture loads or fails alike on every machine. The
// same budget as a decoded picture's.
constexpr uint64_t kMaxScaledTextureBytes = kPngMaxImageBytes;

void BindTexture(uint32_t name); // does not enable texturing
// A texture from width × height RGBA pixels, bottom row first; any width and height. 0 when
// the sides are not powers of two and the scaled copy would be larger than
// kMaxScaledTextureBytes, or cannot be allocated.
uint32_t CreateTexture(int width, int height, const uint8_t* pixels);
// 0 for a missing, indexed or undecodable file. Takes the picture decoded ahead when the file was
// named at start-up (platform/DecodeAhead.h).
uint32_t LoadTexture(const std::string& path);
void LoadTextures();
// The files of the table in the order LoadTextures loads them, appended.
void AppendTablePictures(std::vector<std::string>* files);
void TranslateTexture(const Vec3& offset);
void UntranslateTexture();
