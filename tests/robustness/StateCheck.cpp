// velmo-state-check [--until MS] < STATE-LINES: reads the replay driver's JSON state lines and
// checks what a long run must keep: no value is null (the state writer prints NaN and infinities
// as null), every emitter's live particles fit in its fixed array, which keeps its length, and
// (with --until) the last line is at MS or later. Prints one summary line; exit code 1 on the
// first fault, with the line and the field.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

namespace {

struct Value {
    enum Kind { Null, Bool, Number, String, Array, Object } What = Null;
    double Num = 0;
    std::string Text;
    std::map<std::string, Value> Fields; // objects
    std::map<size_t, Value> Items;       // arrays (only when kept)
    size_t Size = 0;                     // array length
};

// A small reader of one JSON text. Arrays and objects are kept whole only under Emitters (and
// the top level); everything else is only checked, so a long line costs little.
class Reader {
public:
    Reader(const std::string& text) : S(text) {}
    std::string Fault; // empty while all is well

    bool Parse(Value* out) {
        Read(out, "", true);
        Skip();
        if (Fault.empty() && At != S.size()) Fail("text after the object");
        return Fault.empty();
    }

private:
    const std::string& S;
    size_t At = 0;

    void Fail(const std::string& what) {
        if (Fault.empty()) Fault = what + " at byte " + std::to_string(At);
    }
    void Skip() {
        while (At < S.size() && (S[At] == ' ' || S[At] == '\t'))
            ++At;
    }
    bool Eat(char c) {
        Skip();
        if (At < S.size() && S[At] == c) {
            ++At;
            return true;
        }
        return false;
    }
    void ReadString(std::string* out) {
        ++At; // the opening quote
        while (At < S.size() && S[At] != '"') {
            if (S[At] == '\\') ++At;
            if (At < S.size()) out->push_back(S[At++]);
        }
        if (At >= S.size()) return Fail("unterminated string");
        ++At;
    }
    void Read(Value* v, const std::string& path, bool keep) {
        Skip();
        if (!Fault.empty()) return;
        if (At >= S.size()) return Fail("missing value of " + path);
        const char c = S[At];
        if (c == '{') {
            v->What = Value::Object;
            ++At;
            if (Eat('}')) return;
            do {
                Skip();
                if (At >= S.size() || S[At] != '"') return Fail("missing key in " + path);
                std::string key;
                ReadString(&key);
                if (!Eat(':')) return Fail("missing ':' after " + path + "." + key);
                Value child;
                const bool keepChild = keep && (path.empty() || path.rfind(".Emitters", 0) == 0);
                Read(keepChild ? &v->Fields[key] : &child, path + "." + key, keepChild);
            } while (Fault.empty() && Eat(','));
            if (Fault.empty() && !Eat('}')) Fail("missing '}' in " + path);
        } else if (c == '[') {
            v->What = Value::Array;
            ++At;
            if (Eat(']')) return;
            do {
                Value child;
                const std::string childPath = path + "[" + std::to_string(v->Size) + "]";
                Read(keep ? &v->Items[v->Size] : &child, childPath, keep);
                ++v->Size;
            } while (Fault.empty() && Eat(','));
            if (Fault.empty() && !Eat(']')) Fail("missing ']' in " + path);
        } else if (c == '"') {
            v->What = Value::String;
            ReadString(&v->Text);
        } else if (S.compare(At, 4, "null") == 0) {
            Fail("null (not a number or infinite) in " + path);
        } else if (S.compare(At, 4, "true") == 0 || S.compare(At, 5, "false") == 0) {
            v->What = Value::Bool;
            At += S[At] == 't' ? 4 : 5;
        } else {
            char* end = nullptr;
            v->What = Value::Number;
            v->Num = std::strtod(S.c_str() + At, &end);
            if (end == S.c_str() + At) return Fail("bad value in " + path);
            At = static_cast<size_t>(end - S.c_str());
        }
    }
};

const Value* Field(const Value& object, const char* key) {
    auto it = object.Fields.find(key);
    return it == object.Fields.end() ? nullptr : &it->second;
}

} // namespace

int main(int argc, char** argv) {
    double until = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--until") == 0 && i + 1 < argc)
            until = std::atof(argv[++i]);
        else {
            std::fprintf(stderr, "usage: velmo-state-check [--until MS] < state-lines\n");
            return 2;
        }
    }
    std::map<int, int> counts; // emitter index -> array length on the first line
    std::map<int, int> mostLive;
    long lines = 0;
    double lastT = -1;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty() || line[0] != '{') continue; // not a state line
        ++lines;
        Value state;
        Reader reader(line);
        auto fail = [&](const std::string& what) {
            std::printf("state line %ld (t %.0f): %s\n", lines, lastT, what.c_str());
            return 1;
        };
        if (!reader.Parse(&state)) return fail(reader.Fault);
        if (const Value* t = Field(state, "t")) lastT = t->Num;
        const Value* emitters = Field(state, "Emitters"); // none before the game exists
        if (!emitters) continue;
        for (const auto& item : emitters->Items) {
            const Value* index = Field(item.second, "index");
            const Value* live = Field(item.second, "Live");
            const Value* count = Field(item.second, "Count");
            if (!index || !live || !count) return fail("an emitter without index, Live or Count");
            const int i = static_cast<int>(index->Num);
            if (live->Num < 0 || live->Num > count->Num)
                return fail("emitter " + std::to_string(i) + " has " + std::to_string(int(live->Num)) +
                            " live particles of " + std::to_string(int(count->Num)));
            auto known = counts.emplace(i, static_cast<int>(count->Num));
            if (known.first->second != static_cast<int>(count->Num))
                return fail("emitter " + std::to_string(i) + " changed its particle count");
            int& most = mostLive[i];
            if (live->Num > most) most = static_cast<int>(live->Num);
        }
    }
    if (lines == 0) {
        std::printf("no state lines\n");
        return 1;
    }
    if (until >= 0 && lastT < until) {
        std::printf("the last state line is at t %.0f, before %.0f\n", lastT, until);
        return 1;
    }
    long particles = 0;
    for (const auto& c : counts)
        particles += c.second;
    std::printf("%ld state lines up to t %.0f ms: no null, %zu emitters (%ld particles) within their "
                "counts\n",
                lines, lastT, counts.size(), particles);
    return 0;
}
