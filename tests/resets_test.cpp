// resetgamestate() is only as good as each file's reset: a global that its file's
// reset...globals() leaves out keeps what the last test, level or profile left in it. The
// game library's writable data, as the object files list it, is checked against them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Writable objects that are not game state, and why.
const std::set<std::string> notstate = {
    // The wiring game/assemble.cpp registers once; it stays when the game state is reset.
    "screens", "datasteps", "picturesteps", "framesteps", "popupframes", "groups", "registeredrows",
    "beforesave",
    // Constants the compiler keeps in writable memory: a string, and the empty pictures
    // that lookups out of range give back.
    "MISSING", "none",
};

// Object file -> its writable objects, unqualified, from `objdump -t` of the game library.
std::map<std::string, std::vector<std::string>> writableobjects(const std::string& library) {
    std::map<std::string, std::vector<std::string>> objects;
    FILE* pipe = popen(("objdump -t -C '" + library + "'").c_str(), "r");
    if (!pipe) return objects;
    static const std::regex header(R"(^(\S+\.cpp)\.o:\s+file format)");
    static const std::regex symbol(R"(^[0-9a-f]+ .{6}O (\S+)\s+[0-9a-f]+\s+(.*)$)");
    std::string current, line;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) {
        line = buffer;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        std::smatch m;
        if (std::regex_search(line, m, header)) {
            current = m[1];
            continue;
        }
        if (current.empty() || !std::regex_match(line, m, symbol)) continue;
        std::string section = m[1], name = m[2];
        if (name.rfind(".hidden ", 0) == 0) name.erase(0, 8);
        bool writable = section.rfind(".bss", 0) == 0 || section.rfind(".tbss", 0) == 0 ||
                        (section.rfind(".data", 0) == 0 && section.rfind(".data.rel.ro", 0) != 0);
        // Compiler and sanitizer bookkeeping starts with an underscore or a DW.ref.
        if (!writable || name.empty() || name[0] == '_' || name.rfind("DW.ref", 0) == 0) continue;
        if (name.find("guard variable") != std::string::npos) continue;
        for (const std::string cut : {"(anonymous namespace)::", "[abi:cxx11]"})
            for (std::size_t at; (at = name.find(cut)) != std::string::npos;) name.erase(at, cut.size());
        // A function's own static: "function(args)::name".
        std::size_t local = name.rfind(")::");
        if (local != std::string::npos) name = name.substr(local + 3);
        objects[current].push_back(name);
    }
    pclose(pipe);
    return objects;
}

std::string readfile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text of the file's reset...globals() function, "" when it has none.
std::string resetbody(const std::string& source) {
    static const std::regex start(R"(\nvoid reset\w*globals\(\) \{)");
    std::smatch m;
    if (!std::regex_search(source, m, start)) return "";
    std::size_t from = static_cast<std::size_t>(m.position(0));
    std::size_t lineend = source.find('\n', from + 1);
    std::size_t close = source.find('}', from);
    // A one-line reset ends on its own line; a longer one at the first brace in column 0.
    std::size_t end = close < lineend ? close : source.find("\n}", from);
    return source.substr(from, end - from);
}

TEST(ResetGameState, EveryWritableGlobalIsPutBackByItsFilesReset) {
    std::map<std::string, fs::path> sources;
    for (const char* folder : {"shell", "cards", "screens", "popups", "game"})
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(MORVANDEL_SOURCE_DIR) / folder))
            if (e.path().extension() == ".cpp") sources[e.path().filename().string()] = e.path();
    std::map<std::string, std::vector<std::string>> objects =
        writableobjects(std::string(MORVANDEL_BUILD_DIR) + "/libgame.a");
    ASSERT_GT(objects.size(), 30u) << "objdump listed too little of the game library";
    std::vector<std::string> left;
    for (const auto& [object, names] : objects) {
        ASSERT_TRUE(sources.count(object)) << object;
        std::string body = resetbody(readfile(sources[object]));
        for (const std::string& name : names) {
            if (notstate.count(name)) continue;
            if (!std::regex_search(body, std::regex("\\b" + name + "\\b")))
                left.push_back(fs::relative(sources[object], MORVANDEL_SOURCE_DIR).string() + ": " + name);
        }
    }
    std::string list;
    for (const std::string& l : left) list += l + "\n";
    EXPECT_TRUE(left.empty()) << "globals no reset puts back:\n" << list;
}

}  // namespace
