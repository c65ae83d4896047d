// Textures made from PNG files, the table of named textures, and the texture-matrix shift the
// pit lamp scrolls its light with.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Utils.h"
#include "platform/PngImage.h"

// The named textures, each called by the stem of its file under textures/. 0 until LoadTextures
// has run, and 0 for a file that is missing or cannot be decoded.
struct TTextureTable {
    GLuint none = 0;    // the veil over the scene while it fades in
    GLuint arrow1 = 0;  // the stage arrow
    GLuint cursor1 = 0; // the pointer
    GLuint cursor2 = 0; // the pointer while a button is held
    GLuint rain1 = 0;   // rain and smoke particles
    GLuint rain2 = 0;
    GLuint rain3 = 0;
    GLuint water1 = 0; // water and streak particles, the pit lamp
    GLuint leaf1 = 0;
    GLuint flower1 = 0;
    GLuint grass1 = 0;
    GLuint star = 0;       // star and fire particles
    GLuint star_light = 0; // the lanterns' halo
    GLuint light = 0;      // the pit lamp's cone
    GLuint gleam = 0;
    GLuint text1 = 0; // tooltip: left cap
    GLuint text2 = 0; // tooltip: right cap
    GLuint text3 = 0; // tooltip: middle
    GLuint stone = 0;
    GLuint post = 0; // the half-transparent picture over the whole view
    GLuint plim = 0; // the maker's logo in the intro
    GLuint logo = 0; // the title picture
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

void BindTexture(GLuint name); // does not enable texturing
// A texture from width × height RGBA pixels, bottom row first; any width and height. 0 when
// the sides are not powers of two and the scaled copy would be larger than
// kMaxScaledTextureBytes, or cannot be allocated.
GLuint CreateTexture(int width, int height, const uint8_t* pixels);
// 0 for a missing, indexed or undecodable file. Takes the picture decoded ahead when the file was
// named at start-up (platform/DecodeAhead.h).
GLuint LoadTexture(const std::string& path);
void LoadTextures();
// The files of the table in the order LoadTextures loads them, appended.
void AppendTablePictures(std::vector<std::string>* files);
void TranslateTexture(const Vec3& offset);
void UntranslateTexture();
