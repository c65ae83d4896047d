// Any bytes as a font's order file: reading it never crashes, and the order is the first line,
// without its line end, cut to the number of cells a font has.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "render/Font.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string OrderPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/velmo-fuzz-font-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    OrderPath = name;
    std::atexit([] { std::remove(OrderPath.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(OrderPath.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);

    std::string order = "unchanged";
    Check(ReadGlyphOrder(OrderPath, &order));
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string first = bytes.substr(0, bytes.find_first_of("\r\n"));
    Check(order == first.substr(0, kMaxGlyphOrder));
    return 0;
}
