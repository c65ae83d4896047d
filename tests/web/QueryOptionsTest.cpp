// The web pages' options: options.ini with the page's query string laid over it key by key.
#include <gtest/gtest.h>

#include "platform/web/BrowserPage.h"

namespace {

constexpr const char* kIni = "[Video]\n"
                             "; Drawing scale\n"
                             "Screen=100\n"
                             "\n"
                             "[Audio]\r\n"
                             "Sounds=70\r\n"
                             "[Advanced]\n"
                             "Local=\n"
                             "Logo=1";

struct Case {
    const char* Query;
    const char* Expected; // the merged file
};

} // namespace

TEST(QueryOptions, QueryOverridesKeyByKey) {
    const Case cases[] = {
        {"", kIni},
        {"?", kIni},
        // Keys as the INI reader compares them, without regard to case; the file's spelling stays.
        {"?local=ru&SCREEN=150&Logo=0",
         "[Video]\n; Drawing scale\nScreen=150\n\n[Audio]\r\nSounds=70\r\n[Advanced]\nLocal=ru\nLogo=0"},
        // The page's own parameters and unknown keys leave the file as it is.
        {"?script=story.txt&seed=1&fps=20&Volume=3", kIni},
        // Percent escapes and "+" as the browser encodes them; a bad escape stays as it is.
        {"?Local=%65n&Sounds=1+2%", "[Video]\n; Drawing scale\nScreen=100\n\n[Audio]\r\nSounds=1 2%\r\n[Advanced]\nLocal=en\nLogo=1"},
        // The value is put in as it came: the INI reader judges "abc" as it judges the file.
        {"?Screen=abc", "[Video]\n; Drawing scale\nScreen=abc\n\n[Audio]\r\nSounds=70\r\n[Advanced]\nLocal=\nLogo=1"},
        // A line break cannot smuggle in a line of its own; the first mention counts.
        {"?Local=en%0A[Video]%0AScreen=300&Local=ru",
         "[Video]\n; Drawing scale\nScreen=100\n\n[Audio]\r\nSounds=70\r\n[Advanced]\nLocal=en\nLogo=1"},
        // Comments and section lines are never keys.
        {"?;%20Drawing%20scale=x&[Video]=y", kIni},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeQueryIntoIni(kIni, c.Query), c.Expected) << c.Query;
}
