// The two kinds of picture the generator makes: palette pictures (for the BMP
// files and the 16-colour PNGs) and true-colour pictures with alpha.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

struct rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const rgb&) const = default;
};

// Row 0 is the top row.
struct indexed {
    int width = 0;
    int height = 0;
    std::vector<rgb> palette;
    std::vector<std::uint8_t> pixels; // width * height palette indices

    indexed() = default;
    indexed(int w, int h, std::vector<rgb> colours)
        : width(w), height(h), palette(std::move(colours)), pixels(static_cast<std::size_t>(w) * h, 0) {}
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct truecolour {
    int width = 0;
    int height = 0;
    std::vector<rgba> pixels;

    truecolour() = default;
    truecolour(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
    rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::uint8_t channel(double v); // 0..255 from 0..1, rounded and clamped

// Index of the palette entry nearest to c (first one on a tie).
std::uint8_t nearest(const std::vector<rgb>& palette, double r, double g, double b);

using bytes = std::vector<std::uint8_t>;

// An uncompressed bottom-up BMP with a 40-byte info header, a colour table of
// exactly the palette's size (biClrUsed set) and the pixel rows right behind it.
bytes encodeBmp(const indexed& picture, int bitsPerPixel);

// PNG without compression (stored deflate blocks): the output depends only on
// the pixels, not on a compression library's version.
bytes encodePng(const indexed& picture, int bitDepth, int transparentIndex = -1);
bytes encodePng(const truecolour& picture);

void writeFile(const std::string& path, const bytes& content);

} // namespace pictures
