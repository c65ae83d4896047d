// The shared helpers: the edge cases the rest of the game relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Random.h"
#include "base/Utils.h"
#include "platform/Files.h"

// Runs small tables of inputs through the shared math, string, path and random helpers and
// compares each result with a worked value. The tables lean towards boundaries: zero steps, empty
// strings, arguments outside a function's domain. Most checks use EXPECT, so one bad row is
// reported and the rest still run. The random test reseeds the shared generator, so its draws must
// stay in order.
TEST(Utils, ApproachStepsAndSnaps) {
    struct Case {
        float value, step, target, expected;
        bool arrived;
    } cases[] = {
        {0, 0.1f, 1, 0.1f, false}, {0.95f, 0.1f, 1, 1, true},
        {1.05f, 0.1f, 1, 1, true}, {2, 0.1f, 1, 1.9f, false},
        {0, 5, 1, 1, true},        {1, 0, 1, 1, true},
        {0.5f, 0, 1, 0.5f, false}, {-1, 0.025f, -0.5f, -0.975f, false},
    };
    for (const Case& c : cases) {
        float v = c.value;
        // The call moves v in place, so the return value is checked before v. From 0.95 with step
        // 0.1 the target 1 is only 0.05 away, so v lands on 1 exactly and not on 1.05.
        EXPECT_EQ(approach(v, c.step, c.target), c.arrived) << c.value << " -> " << c.target;
        EXPECT_FLOAT_EQ(v, c.expected) << c.value << " -> " << c.target;
    }
}

TEST(Utils, SignArcCosNormalize) {
    // Zero counts as negative; there is no third result.
    EXPECT_EQ(Sign(0), -1);
    EXPECT_EQ(Sign(-0.001f), -1);
    EXPECT_EQ(Sign(3), 1);
    EXPECT_FLOAT_EQ(ArcCos(1), 0);
    EXPECT_FLOAT_EQ(ArcCos(0), static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(ArcCos(-1), static_cast<float>(M_PI));
    // Out of range gives 0 on both sides: -7 does not clamp to -1, which would give pi.
    for (float outside : {1.5f, -1.0001f, -7.0f, 1.0001f})
        EXPECT_EQ(ArcCos(outside), 0) << outside;
    Vec3 v = MakeVec3(3, 4, 0);
    VecNormalize(v);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    EXPECT_FLOAT_EQ(v.z, 0);
    Vec3 zero;
    VecNormalize(zero); // not-a-number, not a trap
    EXPECT_TRUE(std::isnan(zero.x));
    Vec3 w = MakeVec3(1, -2, 3);
    w = VecNegate(w);
    EXPECT_EQ(w.x, -1);
    EXPECT_EQ(w.y, 2);
    EXPECT_EQ(w.z, -3);
}

TEST(Utils, StrToIntAndIntToStr) {
    // Both "$" and "0x" mark hexadecimal: 1 * 16 + 15 = 31. Without a prefix "A" is no digit and
    // gives 0, while "12x" keeps the digits before the stray letter.
    const std::pair<const char*, int> cases[] = {
        {"7", 7}, {"A", 0}, {"$1F", 31}, {"12x", 12}, {"", 0}, {"  -42", -42}, {"0x1f", 31}, {"+9", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.first), c.second) << '"' << c.first << '"';
    EXPECT_EQ(IntToStr(-305), "-305");
    EXPECT_EQ(IntToStr(0), "0");
}

TEST(Utils, ExtractDir) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\a\\b.exe", "C:\\a\\"},
        {"C:\\a\\", "C:\\a\\"},
        {"b.exe", "b.exe\\"},
        {"C:\\Games\\Demo", "C:\\Games\\Demo\\"},
        {"C:\\Games\\Demo\\demo.exe", "C:\\Games\\Demo\\"},
        // "/" counts as a separator: an executable without an extension reads as a folder.
        {"/usr/lib/games/velmo/velmo", "/usr/lib/games/velmo/velmo\\"},
        {"/opt/velmo/velmo.bin", "/opt/velmo/"},
    };
    // A last part with a dot is dropped only when a separator precedes it, so "b.exe" alone is
    // kept as a folder. The added separator is a backslash even after "/" paths.
    for (const auto& c : cases)
        EXPECT_EQ(ExtractDir(c.first), c.second) << c.first;
}

TEST(Utils, FileExistsOnlyForRegularFiles) {
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("/tmp"));
    EXPECT_FALSE(FileExists("/definitely/not/here.png"));
    EXPECT_TRUE(FileExists(VELMO_SOURCE_DIR "/CMakeLists.txt"));
    EXPECT_EQ(NativePath("local\\en\\main.ini"), "local/en/main.ini");
}

// The tools' command-line paths: relative ones are taken from the current folder (the replay
// driver moves into the runtime folder afterwards, so they must be fixed first).
TEST(Utils, AbsolutePathsFromTheCurrentFolder) {
    const std::string here = CurrentFolder();
    // Stops here on an empty string, because back() on one is undefined.
    ASSERT_FALSE(here.empty());
    EXPECT_EQ(here.back(), '/');
    const struct {
        const char* in;
        bool absolute;
    } cases[] = {{"/tmp/x", true},     {"/", true},    {"x.png", false},
                 {"out/x.png", false}, {"./x", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsAbsolutePath(c.in), c.absolute) << c.in;
        // Absolute and empty paths come back unchanged; others are simply appended, so "./x" keeps
        // its "./".
        const std::string want = c.absolute || !*c.in ? std::string(c.in) : here + c.in;
        EXPECT_EQ(AbsolutePath(c.in), want) << c.in;
    }
}

TEST(Utils, RandomIsSeededAndInRange) {
    RandomSeed(5);
    float first[8];
    for (float& f : first)
        f = Random();
    // The same seed must replay the same eight values exactly.
    RandomSeed(5);
    for (float f : first)
        EXPECT_EQ(Random(), f);
    for (int i = 0; i < 10000; ++i) {
        const float u = Random();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        const int k = RandomInt(3);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
        const float s = RandomSym();
        ASSERT_GT(s, -1.0f);
        ASSERT_LT(s, 1.0f);
    }
    // An empty range still yields 0.
    EXPECT_EQ(RandomInt(0), 0);
}
