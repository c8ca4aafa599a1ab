/*
 * Finds palette bitmaps in a list of folders and parses them into a header, a colour table and raw
 * pixel rows. Load resolves the name through findPicture, checks the file's size, reads it whole
 * and hands the bytes to Read, which does the parsing. Read checks the header fields in an order
 * that lets each later calculation rely on the earlier tests, and stores its result only after the
 * last one. Pixel access then works directly on the stored rows, without unpacking them.
 */
#include "dib/dib_image.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t infoHeaderSize = 40;
constexpr std::size_t maxColours = 256;

// Built byte by byte, lowest first, so neither the host's byte order nor the alignment of p
// matters.
std::uint16_t u16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t u32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int32_t s32(const std::uint8_t* p) { return static_cast<std::int32_t>(u32(p)); }

// Rounds a row up to whole 32-bit units: 10 pixels of 4 bits make 40 bits, (40 + 31) / 32 gives 2
// units, so 8 bytes. The width must not be negative, since it is cast to unsigned.
std::uint64_t strideFor(std::int64_t width, int bitCount) {
  return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) / 32 * 4;
}

thread_local std::vector<std::filesystem::path> folderOverride;

}  // namespace

const char* describe(DibStatus status) {
  switch (status) {
    case DibStatus::ok: return "loaded";
    case DibStatus::notFound: return "file not found";
    case DibStatus::readError: return "file cannot be read";
    case DibStatus::truncatedHeader: return "file shorter than its headers";
    case DibStatus::unsupportedHeader: return "info header is not the 40-byte kind";
    case DibStatus::badDimensions: return "width or height is 0 or below";
    case DibStatus::unsupportedDepth: return "not a 1-, 4- or 8-bit palette picture";
    case DibStatus::compressed: return "compressed pixel data";
    case DibStatus::tooManyColours: return "more than 256 colours";
    case DibStatus::truncatedColours: return "file ends inside the colour table";
    case DibStatus::badPixelOffset: return "pixel data overlaps the colour table";
    case DibStatus::truncatedPixels: return "file shorter than its header says";
    case DibStatus::shortPixels: return "pixel data smaller than the picture needs";
    // The text repeats maxPictureSide and maxPictureFileSize, so it has to change with them.
    case DibStatus::tooLarge: return "larger than any board picture (4096 x 4096 pixels, 16 MB)";
  }
  return "unknown";
}

CDibImage::CDibImage() : m_info{} {}

CDibImage::~CDibImage() = default;

// Resetting the header as well makes bitCount and rowStride return 0 on an emptied image.
void CDibImage::clear() {
  m_palette.reset();
  m_bits.reset();
  bitsSize_ = 0;
  m_info = BitmapInfo{};
}

std::size_t CDibImage::rowStride() const {
  return static_cast<std::size_t>(strideFor(m_info.header.biWidth, m_info.header.biBitCount));
}

std::uint8_t CDibImage::index(int x, int y) const {
  const int bitCount = m_info.header.biBitCount;
  // Rows are stored bottom-up: with a height of 3, y = 0 is stored row 2.
  const std::size_t row = static_cast<std::size_t>(m_info.header.biHeight - 1 - y);
  const std::uint8_t* line = m_bits.get() + row * rowStride();
  // Depths of 1, 4 and 8 divide a byte evenly, so a pixel lies within one byte. At 4 bits, x = 3
  // starts at bit 12, which is byte 1 with shift 0, the low half.
  const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitCount);
  const std::uint8_t byte = line[bit / 8];
  // Leftmost pixel in the highest bits.
  const int shift = 8 - bitCount - static_cast<int>(bit % 8);
  return static_cast<std::uint8_t>((byte >> shift) & ((1 << bitCount) - 1));
}

RgbQuad CDibImage::colour(int x, int y) const {
  const std::uint8_t i = index(x, y);
  // A table may be shorter than the depth allows: a 4-bit picture with 10 colours can still hold
  // index 12.
  if (i >= colourCount()) return RgbQuad{0, 0, 0, 0};
  return m_info.colours[i];
}

DibStatus CDibImage::Read(std::span<const std::uint8_t> file) {
  clear();
  if (file.size() < fileHeaderSize + infoHeaderSize) return DibStatus::truncatedHeader;
  const std::uint8_t* p = file.data();

  BitmapFileHeader fh{u16(p), u32(p + 2), u16(p + 6), u16(p + 8), u32(p + 10)};
  const std::uint8_t* q = p + fileHeaderSize;
  BitmapInfoHeader h{u32(q),      s32(q + 4),  s32(q + 8),  u16(q + 12),
                     u16(q + 14), u32(q + 16), u32(q + 20), s32(q + 24),
                     s32(q + 28), u32(q + 32), u32(q + 36)};

  if (h.biSize != infoHeaderSize) return DibStatus::unsupportedHeader;
  if (h.biWidth <= 0 || h.biHeight <= 0) return DibStatus::badDimensions;
  // Bounding both sides keeps the size computed below at 16 MB or less, even at 8 bits per pixel.
  if (h.biWidth > maxPictureSide || h.biHeight > maxPictureSide) return DibStatus::tooLarge;
  if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8)
    return DibStatus::unsupportedDepth;
  if (h.biCompression != 0) return DibStatus::compressed;

  // A count of 0 stands for the full table of the depth, 16 entries at 4 bits. The depth is
  // already checked, so the shift stays small.
  const std::size_t n = h.biClrUsed != 0 ? h.biClrUsed : std::size_t{1} << h.biBitCount;
  if (n > maxColours) return DibStatus::tooManyColours;
  // For 256 colours this is 14 + 40 + 1024 = 1078, the lowest pixel offset accepted.
  const std::size_t tableEnd = fileHeaderSize + infoHeaderSize + 4 * n;
  if (file.size() < tableEnd) return DibStatus::truncatedColours;

  // The pixel rows start at bfOffBits, which well-formed files put directly
  // behind the colour table; a gap before them is skipped.
  if (fh.bfOffBits < tableEnd || fh.bfSize < fh.bfOffBits) return DibStatus::badPixelOffset;
  // Together with the test above, this keeps the subtraction from wrapping and the copy inside the
  // input. Bytes after bfSize are ignored.
  if (fh.bfSize > file.size()) return DibStatus::truncatedPixels;
  const std::size_t size = fh.bfSize - fh.bfOffBits;
  const std::uint64_t needed = strideFor(h.biWidth, h.biBitCount) * static_cast<std::uint64_t>(h.biHeight);
  if (size < needed) return DibStatus::shortPixels;

  // Everything is built in locals first, so an allocation that throws leaves the image empty, as
  // clear left it.
  BitmapInfo info{};
  info.header = h;
  auto palette = std::make_unique<LogPalette>();
  palette->entries.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* e = p + fileHeaderSize + infoHeaderSize + 4 * i;
    info.colours[i] = RgbQuad{e[0], e[1], e[2], e[3]};
    // The file stores blue, green, red; the palette entry takes red first.
    palette->entries.push_back(PaletteEntry{e[2], e[1], e[0], 0});
  }
  // Never empty: width and height are positive, so needed is at least 4.
  auto bits = std::make_unique<std::uint8_t[]>(size);
  // Copies the whole block up to bfSize, so bitsSize_ can exceed the stride times the height.
  std::copy(p + fh.bfOffBits, p + fh.bfSize, bits.get());

  m_info = info;
  m_bits = std::move(bits);
  bitsSize_ = size;
  m_palette = std::move(palette);
  return DibStatus::ok;
}

DibStatus CDibImage::Load(std::string_view fileName) {
  // Read clears too, but the early returns below never reach it and must also leave the image
  // empty.
  clear();
  const std::filesystem::path path = findPicture(fileName);
  if (path.empty()) return DibStatus::notFound;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return DibStatus::notFound;
  // Tested before the file is opened, so an oversized one costs no memory.
  if (size > maxPictureFileSize) return DibStatus::tooLarge;
  std::ifstream in(path, std::ios::binary);
  if (!in) return DibStatus::notFound;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return DibStatus::readError;
  return Read(bytes);
}

// The program's own folders only: a picture in the folder it was started
// from must not replace its board (KAVANTO_PICTURE_PATH can name that folder).
std::vector<std::filesystem::path> defaultPictureFolders() {
  std::vector<std::filesystem::path> folders;
#ifdef KAVANTO_BUILD_DATA_DIR
  folders.emplace_back(KAVANTO_BUILD_DATA_DIR);
#endif
#ifdef KAVANTO_INSTALL_DATA_DIR
  folders.emplace_back(KAVANTO_INSTALL_DATA_DIR);
#endif
  // If the link cannot be read, this folder is left out and the others still serve.
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.push_back(exe.parent_path() / ".." / "share" / "kavanto");
  return folders;
}

void setPictureFolders(std::vector<std::filesystem::path> folders) {
  folderOverride = std::move(folders);
}

const std::vector<std::filesystem::path>& pictureFolders() {
  // Built once, on the first call, and shared by all threads; the override belongs to the calling
  // thread. The returned reference shows later changes to that override.
  static const std::vector<std::filesystem::path> defaults = defaultPictureFolders();
  return folderOverride.empty() ? defaults : folderOverride;
}

std::filesystem::path findPicture(std::string_view fileName) {
  if (fileName.empty()) return {};
  for (const std::filesystem::path& folder : pictureFolders()) {
    std::filesystem::path candidate = folder.empty() ? std::filesystem::path(fileName) : folder / fileName;
    std::error_code error;
    // The error_code overload does not throw, so a missing or unreadable folder just moves the
    // search on to the next one.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}
