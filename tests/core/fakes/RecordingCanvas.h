#pragma once
// A Canvas that records every drawing call as one line of text, image paths by file name:
//   "surface main.png", "image logo.png 19,32", "copy kb_hl.png 22,78 23x23 -> 348,216",
//   "fill 28,173 248,193 #3b3b3b", "text 灯光 30,112 #ffffff 15".
// Images it was told about have a size; all others count as missing.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/Canvas.h"
#include "common/PathText.h"

namespace tarnholt::testing {

class RecordingCanvas : public Canvas {
  public:
    std::vector<std::string> calls;
    std::map<std::string, Size> sizes;  // by file name

    Size beginSurface(const std::filesystem::path& background) override {
        calls.clear();
        calls.push_back("surface " + pathToUtf8(background.filename()));
        return imageSize(background);
    }
    Size imageSize(const std::filesystem::path& image) override {
        const auto it = sizes.find(pathToUtf8(image.filename()));
        return it == sizes.end() ? Size{} : it->second;
    }
    void drawImage(const std::filesystem::path& image, int x, int y) override {
        calls.push_back("image " + pathToUtf8(image.filename()) + " " + point(x, y));
    }
    void copyImageRect(const std::filesystem::path& image, int sourceX, int sourceY, int width, int height,
                       int x, int y) override {
        calls.push_back("copy " + pathToUtf8(image.filename()) + " " + point(sourceX, sourceY) + " " +
                        std::to_string(width) + "x" + std::to_string(height) + " -> " + point(x, y));
    }
    void fillRect(int left, int top, int right, int bottom, Colour colour) override {
        calls.push_back("fill " + point(left, top) + " " + point(right, bottom) + " " + hex(colour));
    }
    void drawText(std::string_view text, int x, int y, Colour colour, int height,
                  std::string_view face) override {
        calls.push_back("text " + std::string(text) + " " + point(x, y) + " " + hex(colour) + " " +
                        std::to_string(height));
        faces.emplace_back(face);
    }
    // Half the height for a one-byte character, the whole height for any other (CJK).
    int textWidth(std::string_view text, int height, std::string_view) override {
        int width = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if ((byte & 0xC0) == 0x80) continue;
            width += byte < 0x80 ? height / 2 : height;
        }
        return width;
    }
    std::vector<std::string> faces;

    // The recorded calls that start with the prefix, in order.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& call : calls) {
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        }
        return out;
    }
    // Position of the first call equal to `call`, or -1.
    int indexOf(const std::string& call) const {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == call) return static_cast<int>(i);
        }
        return -1;
    }

  private:
    static std::string point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string hex(Colour colour) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(colour));
        return buffer;
    }
};

}  // namespace tarnholt::testing
