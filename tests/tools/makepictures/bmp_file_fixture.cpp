/*
 * Reads a palette BMP back into sizes, colour table and one index per pixel, so that tests can
 * compare pictures by content. readBytes fetches the bytes, and parseBmp checks the headers step
 * by step before it unpacks the rows. After an error the fields read so far stay filled, so
 * callers must look at the returned text first.
 */
#include "bmp_file.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// Little-endian, built from the last byte down: 36 04 gives 0x0436. The caller must know that all
// n bytes exist.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int n)
{
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

} // namespace

std::string parseBmp(const std::vector<std::uint8_t>& b, bmpFile& f)
{
    if (b.size() < 54)
        return "shorter than the two headers";
    if (b[0] != 'B' || b[1] != 'M')
        return "no BM signature";
    f.fileSize = le(b, 2, 4);
    f.offBits = le(b, 10, 4);
    f.headerSize = le(b, 14, 4);
    f.width = static_cast<std::int32_t>(le(b, 18, 4));
    // Signed, so that a top-down picture, which has a negative height, is refused below.
    f.height = static_cast<std::int32_t>(le(b, 22, 4));
    f.planes = static_cast<std::uint16_t>(le(b, 26, 2));
    f.bitCount = static_cast<std::uint16_t>(le(b, 28, 2));
    f.compression = le(b, 30, 4);
    f.clrUsed = le(b, 46, 4);
    if (f.fileSize != b.size())
        return "bfSize " + std::to_string(f.fileSize) + " but the file has " + std::to_string(b.size()) + " bytes";
    if (f.headerSize != 40)
        return "info header of " + std::to_string(f.headerSize) + " bytes";
    if (f.width <= 0 || f.height <= 0)
        return "not a positive, bottom-up size";
    if (f.planes != 1 || (f.bitCount != 1 && f.bitCount != 4 && f.bitCount != 8))
        return "not a 1-, 4- or 8-bit palette picture";
    if (f.compression != 0)
        return "compressed";
    // A count of zero means the full table, 16 colours at 4 bits; clrUsed itself stays 0.
    const std::uint32_t colours = f.clrUsed ? f.clrUsed : 1u << f.bitCount;
    if (colours > (1u << f.bitCount))
        return "more colours than the bit depth holds";
    if (f.offBits != 54 + 4 * colours)
        return "pixel rows not right behind the colour table";
    // Rows are padded to 4 bytes: 33 pixels of 1 bit take 8.
    const std::size_t stride = ((static_cast<std::size_t>(f.width) * f.bitCount + 31) / 32) * 4;
    if (f.fileSize - f.offBits < stride * f.height)
        return "pixel block smaller than the size needs";
    f.table.clear();
    // The file stores blue, green, red and a spare byte.
    for (std::uint32_t i = 0; i < colours; ++i)
        f.table.push_back({b[54 + 4 * i + 2], b[54 + 4 * i + 1], b[54 + 4 * i]});
    f.indices.assign(static_cast<std::size_t>(f.width) * f.height, 0);
    for (int y = 0; y < f.height; ++y) {
        const std::size_t row = f.offBits + stride * (f.height - 1 - y);
        for (int x = 0; x < f.width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * f.bitCount;
            const unsigned byte = b[row + bit / 8];
            // The leftmost pixel has the highest bits: at 4 bits, x = 2 shifts its byte by 4, x =
            // 3 by 0.
            const unsigned v = (byte >> (8 - f.bitCount - bit % 8)) & ((1u << f.bitCount) - 1);
            if (v >= colours)
                return "pixel index beyond the colour table";
            f.indices[static_cast<std::size_t>(y) * f.width + x] = static_cast<std::uint8_t>(v);
        }
    }
    return {};
}

std::vector<std::uint8_t> readBytes(const std::string& path)
{
    // A missing file gives no bytes, which parseBmp reports as too short.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string dataDir()
{
    // Callers append a bare file name, so both results must end in a slash.
    if (const char* root = std::getenv("KAVANTO_SOURCE_DIR"))
        return std::string(root) + "/data/";
    return KAVANTO_DATA_DIR;
}
