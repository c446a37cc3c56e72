// Reads every #include "folder/..." under a source tree and fails (exit 1) on an include from a
// lower layer into a higher one, or on a loop between folders. The layer order below is the one
// place it is written; the README's architecture section draws the same picture.
//
//   tarnholt-layers SOURCE_DIR
//
// A folder is the first component of a path under SOURCE_DIR (device/emulator belongs to device).
// Folders on the same line may include each other's headers as long as no loop forms.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Top to bottom: every include points down this list, or sideways within a line.
const std::vector<std::vector<std::string>> kLayers = {
    {"app"},
    {"dialogs", "hook"},
    {"controls", "hidapi"},
    {"mainwindow"},
    {"exchange"},
    {"keys"},
    {"macros", "profiles", "update"},
    {"device"},
    {"settings"},
    {"keycodes"},
    {"common"},
};

struct Include {
    std::string file;  // relative to the source tree
    int line = 0;
    std::string target;
};

int layerOf(const std::string& folder) {
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        if (std::find(kLayers[i].begin(), kLayers[i].end(), folder) != kLayers[i].end()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string folderOf(const std::string& relative) {
    const auto slash = relative.find('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarnholt-layers SOURCE_DIR\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        std::cerr << "tarnholt-layers: " << root.string() << " is not a folder\n";
        return 2;
    }

    const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    // folder -> included folder -> one include that shows the edge
    std::map<std::string, std::map<std::string, Include>> edges;
    std::set<std::string> folders;
    int problems = 0;

    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        const std::string from = folderOf(relative);
        if (from.empty()) continue;
        folders.insert(from);
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch match;
            if (!std::regex_search(text, match, includeLine)) continue;
            const std::string to = folderOf(match[1].str());
            if (to.empty() || to == from || !fs::exists(root / to)) continue;
            edges[from].try_emplace(to, Include{relative, number, match[1].str()});
        }
    }

    for (const auto& folder : folders) {
        if (layerOf(folder) < 0) {
            std::cout << folder << "/: a folder without a layer; add it to the layer list\n";
            ++problems;
        }
    }
    for (const auto& [from, targets] : edges) {
        for (const auto& [to, include] : targets) {
            const int fromLayer = layerOf(from);
            const int toLayer = layerOf(to);
            if (fromLayer >= 0 && toLayer >= 0 && toLayer < fromLayer) {
                std::cout << include.file << ":" << include.line << ": " << from << "/ includes \""
                          << include.target << "\" from the higher layer " << to << "/\n";
                ++problems;
            }
        }
    }

    // Loops: a depth-first walk; a folder met again while on the path closes a loop.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        for (const auto& [to, include] : edges[folder]) {
            if (state[to] == 1) {
                const auto start = std::find(path.begin(), path.end(), to);
                std::cout << "loop between folders:";
                for (auto it = start; it != path.end(); ++it) std::cout << " " << *it << "/ ->";
                std::cout << " " << to << "/ (" << include.file << ":" << include.line << ")\n";
                ++problems;
            } else if (state[to] == 0) {
                visit(to);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& folder : folders) {
        if (state[folder] == 0) visit(folder);
    }

    if (problems > 0) {
        std::cout << problems << " layering problem(s)\n";
        return 1;
    }
    std::cout << "layers: " << folders.size() << " folders, every include points down or sideways\n";
    return 0;
}
