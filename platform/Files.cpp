/*
 * Opens, reads and writes files through stdio, turning "\" into "/" on the way. Reading, whole or
 * by line, first passes FileExists, so a folder or a missing file fails before its bytes are asked
 * for. Files open in binary mode, so line ends reach TextFile unchanged and it splits them itself.
 * A TextFile owns one handle, from Open until Close, a second Open or its destructor.
 */
#include "platform/Files.h"

#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#else
#include <unistd.h>
#endif

std::string NativePath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    const std::string native = NativePath(path);
    struct stat st;
    // fopen alone would not do: on Linux it opens a folder for reading too, and the failure shows
    // at the first read.
    if (stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::FILE* f = std::fopen(native.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool IsAbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return true;
#ifdef _WIN32
    if (!path.empty() && path[0] == '\\') return true;
    if (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) return true;
#endif
    return false;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty() || IsAbsolutePath(path)) return path;
    const std::string here = CurrentFolder();
    // Joining "./" would make nothing absolute, so the path comes back as given.
    return here == "./" ? path : here + path;
}

std::string XdgConfigFolder(const char* xdgConfigHome, const char* home, const std::string& program) {
    std::string base;
    if (xdgConfigHome && xdgConfigHome[0] == '/') {
        base = xdgConfigHome;
    } else if (home && home[0] == '/') {
        base = home;
        // A home of "/" gives "/.config/", not "//.config/".
        if (base.back() != '/') base += '/';
        base += ".config";
    } else {
        return {};
    }
    if (base.back() != '/') base += '/';
    return base + program + "/";
}

std::string CurrentFolder() {
    char buf[4096];
#ifdef _WIN32
    if (!_getcwd(buf, sizeof buf)) return "./";
#else
    if (!getcwd(buf, sizeof buf)) return "./";
#endif
    std::string dir = buf;
    if (dir.empty()) return "./";
    if (dir.back() != '/' && dir.back() != '\\') dir += '/';
    return dir;
}

bool EnterFolder(const std::string& path) {
#ifdef _WIN32
    return _chdir(NativePath(path).c_str()) == 0;
#else
    return chdir(path.c_str()) == 0;
#endif
}

bool ReadWholeFile(const std::string& path, std::string* bytes, size_t maxBytes) {
    bytes->clear();
    if (!FileExists(path)) return false;
    std::FILE* f = std::fopen(NativePath(path).c_str(), "rb");
    if (!f) return false;
    char buf[16384];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Tested before appending, so bytes never outgrows maxBytes; a file of exactly maxBytes
        // still passes.
        if (bytes->size() + n > maxBytes) {
            ok = false;
            break;
        }
        bytes->append(buf, n);
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    if (!ok) bytes->clear();
    return ok;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(NativePath(path).c_str(), "wb");
    if (!f) return false;
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write; it also flushes, so a full
    // disk may show only here.
    return std::fclose(f) == 0 && wrote;
}

TextFile::~TextFile() { Close(); }

bool TextFile::Open(const std::string& path) {
    Close();
    if (!FileExists(path)) return false;
    File = std::fopen(NativePath(path).c_str(), "rb");
    return File != nullptr;
}

void TextFile::Close() {
    if (File) std::fclose(File);
    File = nullptr;
}

bool TextFile::AtEnd() {
    if (!File) return true;
    // The end shows only once a read fails, so one byte is read and put back.
    const int c = std::fgetc(File);
    if (c == EOF) return true;
    std::ungetc(c, File);
    return false;
}

bool TextFile::ReadLine(std::string* line) {
    line->clear();
    if (AtEnd()) return false;
    for (;;) {
        const int c = std::fgetc(File);
        if (c == EOF || c == '\n') break;
        if (c == '\r') {
            // The LF of a CRLF is swallowed; any other byte starts the next line: "a\rb" gives
            // "a", then "b".
            const int next = std::fgetc(File);
            if (next != '\n' && next != EOF) std::ungetc(next, File);
            break;
        }
        line->push_back(static_cast<char>(c));
    }
    return true;
}
