// File access as the game needs it: paths written with "\" as well as "/" separators, an
// exists test that only accepts regular files, whole files read and written, and text files read
// line by line.
#pragma once

#include <cstdio>
#include <string>

// "\" becomes "/": the game writes paths as "local\" + Language + "\main.ini".
std::string NativePath(const std::string& path);

// True when path names a regular file that can be opened for reading; an empty path or a
// folder gives false.
bool FileExists(const std::string& path);

// Paths as the tools take them on the command line. Absolute: "/x" and, on Windows, "\x",
// "C:\x" or "C:/x". A relative path is made absolute against the current folder; an absolute
// or empty one is returned as it is.
bool IsAbsolutePath(const std::string& path);
std::string AbsolutePath(const std::string& path);
// The current folder with a separator at its end ("./" when it cannot be read), and a change of
// it (false when the folder cannot be entered).
std::string CurrentFolder();
bool EnterFolder(const std::string& path);

// A program's settings folder by the XDG base directory rules, with a "/" at its end:
// $XDG_CONFIG_HOME/<program>/, or $HOME/.config/<program>/ when XDG_CONFIG_HOME is unset, empty
// or relative (the rules have a relative one ignored). Empty when HOME is no absolute path
// either. Takes the variables' values (null when unset) rather than reading the environment.
std::string XdgConfigFolder(const char* xdgConfigHome, const char* home, const std::string& program);

// Reads a whole file into bytes; false when it cannot be opened or is larger than maxBytes.
bool ReadWholeFile(const std::string& path, std::string* bytes, size_t maxBytes = 64u << 20);
// Writes bytes as the whole file, replacing what was there; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// A text file read one line at a time. LF, CRLF and a lone CR all end a line; the last line
// needs no line end. Bytes are kept as they are (no encoding is assumed).
class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    bool Open(const std::string& path);
    void Close();
    bool AtEnd();                     // true when no further line can be read
    bool ReadLine(std::string* line); // false at the end of the file

private:
    std::FILE* File = nullptr;
};
