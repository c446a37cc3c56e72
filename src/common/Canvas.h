#pragma once
// The drawing surface of a skinned window. A paint loads the window's background picture as the
// surface, draws images and captions onto it in order, and the window shows the result in one
// copy. Images are named by their full path; a missing or undecodable file draws nothing.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tarnholt {

// A colour as the skins specify it: 0xBBGGRR (red in the low byte).
using Colour = std::uint32_t;

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

class Canvas {
  public:
    virtual ~Canvas() = default;
    // Makes the picture the surface of this paint; its size, 0 x 0 when it cannot be loaded.
    virtual Size beginSurface(const std::filesystem::path& background) = 0;
    // The image's size without drawing it; 0 x 0 when it cannot be loaded.
    virtual Size imageSize(const std::filesystem::path& image) = 0;
    // Opaque copy of the whole image at its own size, its top left corner at (x, y).
    virtual void drawImage(const std::filesystem::path& image, int x, int y) = 0;
    // Opaque copy of the width x height block of the image at (sourceX, sourceY) to (x, y).
    virtual void copyImageRect(const std::filesystem::path& image, int sourceX, int sourceY, int width,
                               int height, int x, int y) = 0;
    // Fills left <= x < right, top <= y < bottom.
    virtual void fillRect(int left, int top, int right, int bottom, Colour colour) = 0;
    // One line of UTF-8 text, its top left corner at (x, y), in a light font of the given face
    // and character cell height, without a background box.
    virtual void drawText(std::string_view text, int x, int y, Colour colour, int height,
                          std::string_view face) = 0;
    // The width in pixels that drawText gives the text, so a caller can fit it into a box.
    virtual int textWidth(std::string_view text, int height, std::string_view face) = 0;
};

}  // namespace tarnholt
