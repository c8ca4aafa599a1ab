#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Palette-based BMP pictures (1, 4 or 8 bits per pixel, uncompressed,
// bottom-up rows), held as read: header, colour table and pixel rows.

struct BitmapFileHeader {
  std::uint16_t bfType;
  std::uint32_t bfSize;
  std::uint16_t bfReserved1;
  std::uint16_t bfReserved2;
  std::uint32_t bfOffBits;
};

struct BitmapInfoHeader {
  std::uint32_t biSize;
  std::int32_t biWidth;
  std::int32_t biHeight;
  std::uint16_t biPlanes;
  std::uint16_t biBitCount;
  std::uint32_t biCompression;
  std::uint32_t biSizeImage;
  std::int32_t biXPelsPerMeter;
  std::int32_t biYPelsPerMeter;
  std::uint32_t biClrUsed;
  std::uint32_t biClrImportant;
};

// A colour-table entry in file order.
struct RgbQuad {
  std::uint8_t blue;
  std::uint8_t green;
  std::uint8_t red;
  std::uint8_t reserved;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

// The info header and the colour table; entries past colourCount are zero.
struct BitmapInfo {
  BitmapInfoHeader header;
  std::array<RgbQuad, 257> colours;
};

struct PaletteEntry {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  std::uint8_t flags;
  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// A logical palette, one entry per colour-table entry.
struct LogPalette {
  std::uint16_t version = 0x300;
  std::vector<PaletteEntry> entries;
};

// Why a picture is not loaded. Every refusal leaves the image empty.
enum class DibStatus {
  ok,
  notFound,  // no readable file of that name in any picture folder
  readError,
  truncatedHeader,    // shorter than the two headers
  unsupportedHeader,  // info header other than the 40-byte kind
  badDimensions,      // width or height 0 or below
  unsupportedDepth,   // not 1, 4 or 8 bits per pixel (true colour included)
  compressed,
  tooManyColours,    // colour table above 256 entries
  truncatedColours,  // file ends inside the colour table
  badPixelOffset,    // pixel rows overlap the headers or the colour table
  truncatedPixels,   // file shorter than its header's file size
  shortPixels,       // pixel block smaller than width, height and depth need
  tooLarge,          // above maxPictureSide or maxPictureFileSize
};

// No board, stone or button picture comes near these (the wood is 512 x 512
// pixels, 257 KB): a larger one is refused before its pixels are read, so
// that a stray file cannot take the memory and time of its size.
inline constexpr int maxPictureSide = 4096;
inline constexpr std::size_t maxPictureFileSize = std::size_t{16} << 20;

// A short English reason, for diagnostics.
const char* describe(DibStatus status);

class CDibImage {
 public:
  CDibImage();
  ~CDibImage();
  CDibImage(const CDibImage&) = delete;
  CDibImage& operator=(const CDibImage&) = delete;

  // Empties the image, then looks the bare file name up in the picture
  // folders (findPicture) and reads the first match. Does not report: the
  // caller decides what a missing picture means.
  DibStatus Load(std::string_view fileName);
  // Empties the image, then reads the bytes of a whole BMP file.
  DibStatus Read(std::span<const std::uint8_t> file);
  void clear();

  bool loaded() const { return m_palette != nullptr && m_bits != nullptr; }
  int width() const { return loaded() ? m_info.header.biWidth : 0; }
  int height() const { return loaded() ? m_info.header.biHeight : 0; }
  int bitCount() const { return m_info.header.biBitCount; }
  int colourCount() const { return static_cast<int>(m_palette ? m_palette->entries.size() : 0); }
  const BitmapInfo& info() const { return m_info; }
  const std::uint8_t* bits() const { return m_bits.get(); }
  std::size_t bitsSize() const { return bitsSize_; }
  const LogPalette* palette() const { return m_palette.get(); }
  // Bytes per stored row, padded to four bytes.
  std::size_t rowStride() const;

  // Colour-table index of a pixel; y = 0 is the picture's top row (the last
  // stored row). Only for a loaded image and 0 <= x < width, 0 <= y < height.
  std::uint8_t index(int x, int y) const;
  // The pixel's colour; an index past the colour table reads as black.
  RgbQuad colour(int x, int y) const;

 private:
  BitmapInfo m_info;
  std::unique_ptr<std::uint8_t[]> m_bits;
  std::size_t bitsSize_ = 0;
  std::unique_ptr<LogPalette> m_palette;
};

// Where pictures are looked up, in order: the source tree's data folder
// (builds that run from the build tree), the installed data folder, and the
// data folder beside the executable (<exe dir>/../share/kavanto). Never the
// working directory.
std::vector<std::filesystem::path> defaultPictureFolders();
// Replaces the folder list of this thread (tests use their own); an empty
// list restores the defaults.
void setPictureFolders(std::vector<std::filesystem::path> folders);
const std::vector<std::filesystem::path>& pictureFolders();
// The first regular file of that name in the picture folders, or empty.
std::filesystem::path findPicture(std::string_view fileName);
