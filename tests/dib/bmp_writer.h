#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

// Builds small palette BMP files for tests. Every field can be set wrong on
// purpose; the defaults make a well-formed file.
struct bmpLayout {
  int width = 4;
  int height = 3;
  int bitCount = 8;
  std::uint32_t headerSize = 40;
  std::uint32_t compression = 0;
  std::uint32_t clrUsed = 0;       // written as is
  int tableEntries = -1;           // entries actually written; -1: as clrUsed or 2^bitCount
  std::vector<std::uint32_t> colours;  // 0x00RRGGBB per entry; missing ones are grey ramps
  // Colour index of pixel (x, y), y = 0 the top row.
  std::function<int(int x, int y)> pixel = [](int x, int y) { return (x + y) & 1; };
  long sizeDelta = 0;     // added to bfSize
  long offsetDelta = 0;   // added to bfOffBits
  int gap = 0;            // bytes between the colour table and the pixel rows
  long truncate = 0;      // bytes cut off the end of the file
};

inline std::size_t bmpStride(int width, int bitCount) {
  return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
}

inline std::vector<std::uint8_t> makeBmp(const bmpLayout& layout) {
  std::vector<std::uint8_t> out;
  auto put16 = [&](std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
  };
  auto put32 = [&](std::uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  const int entries = layout.tableEntries >= 0 ? layout.tableEntries
                      : layout.clrUsed != 0    ? static_cast<int>(layout.clrUsed)
                                             : 1 << layout.bitCount;
  const int rows = layout.height > 0 ? layout.height : 0;
  const std::size_t stride = layout.width > 0 ? bmpStride(layout.width, layout.bitCount) : 0;
  const std::uint32_t offset = 14 + 40 + 4 * entries + layout.gap;
  const std::uint32_t size = offset + static_cast<std::uint32_t>(stride * rows);

  put16(0x4D42);
  put32(static_cast<std::uint32_t>(size + layout.sizeDelta));
  put16(0);
  put16(0);
  put32(static_cast<std::uint32_t>(offset + layout.offsetDelta));
  put32(layout.headerSize);
  put32(static_cast<std::uint32_t>(layout.width));
  put32(static_cast<std::uint32_t>(layout.height));
  put16(1);
  put16(static_cast<std::uint32_t>(layout.bitCount));
  put32(layout.compression);
  put32(static_cast<std::uint32_t>(stride * rows));
  put32(2835);
  put32(2835);
  put32(layout.clrUsed);
  put32(0);
  for (int i = 0; i < entries; ++i) {
    const std::uint32_t rgb = i < static_cast<int>(layout.colours.size())
                                  ? layout.colours[i]
                                  : (static_cast<std::uint32_t>(i & 0xFF) * 0x010101u);
    out.push_back(rgb & 0xFF);          // blue
    out.push_back((rgb >> 8) & 0xFF);   // green
    out.push_back((rgb >> 16) & 0xFF);  // red
    out.push_back(0);
  }
  out.insert(out.end(), layout.gap, 0xEE);
  const int bits = layout.bitCount >= 1 && layout.bitCount <= 8 ? layout.bitCount : 8;
  for (int row = rows - 1; row >= 0; --row) {  // bottom-up
    std::vector<std::uint8_t> line(stride, 0);
    for (int x = 0; x < layout.width && static_cast<std::size_t>((x + 1) * bits) <= stride * 8; ++x) {
      const int v = layout.pixel(x, row) & ((1 << bits) - 1);
      const int bit = x * bits;
      line[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bits - bit % 8));
    }
    out.insert(out.end(), line.begin(), line.end());
  }
  out.resize(out.size() - static_cast<std::size_t>(layout.truncate));
  return out;
}

inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
