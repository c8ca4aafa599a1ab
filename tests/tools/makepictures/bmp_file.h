// A reader for the generated BMP files, written apart from the generator so
// that the tests do not check the writer against itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct colourEntry {
    std::uint8_t r, g, b;
    bool operator==(const colourEntry&) const = default;
};

struct bmpFile {
    std::uint32_t fileSize = 0, offBits = 0, headerSize = 0, compression = 0, clrUsed = 0;
    std::int32_t width = 0, height = 0;
    std::uint16_t planes = 0, bitCount = 0;
    std::vector<colourEntry> table;
    std::vector<std::uint8_t> indices; // top row first, width * height

    std::uint8_t index(int x, int y) const { return indices[static_cast<std::size_t>(y) * width + x]; }
    colourEntry colour(int x, int y) const { return table.at(index(x, y)); }
    double luminance(int x, int y) const
    {
        const colourEntry c = colour(x, y);
        return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    }
};

// Fills `out` and returns an empty string, or returns what is wrong.
std::string parseBmp(const std::vector<std::uint8_t>& bytes, bmpFile& out);

std::vector<std::uint8_t> readBytes(const std::string& path);
std::string dataDir();
