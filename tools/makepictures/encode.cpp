/*
 * Turns pictures into BMP and PNG bytes in memory and writes bytes to disk. Both encoders for
 * indexed pictures run checkPalette and then packRow for each row. BMP takes little-endian numbers
 * and padded rows from the bottom up; PNG takes big-endian numbers and chunks with a checksum, its
 * pixels held in zlib blocks without compression. Colours in 0..1 become bytes through channel and
 * palette indices through nearest.
 */
#include "pixmap.h"

#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace pictures {

std::uint8_t channel(double v)
{
    // Clamped before the cast, since converting a double outside the byte range is undefined. 0.5
    // gives floor(128.0) = 128.
    const double scaled = std::floor(v * 255.0 + 0.5);
    return static_cast<std::uint8_t>(scaled < 0 ? 0 : scaled > 255 ? 255 : scaled);
}

std::uint8_t nearest(const std::vector<rgb>& palette, double r, double g, double b)
{
    std::size_t best = 0;
    double bestDistance = 1e300;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const double dr = palette[i].r - r * 255, dg = palette[i].g - g * 255, db = palette[i].b - b * 255;
        // Weighted the way the eye weighs the channels.
        const double d = 0.3 * dr * dr + 0.59 * dg * dg + 0.11 * db * db;
        // Strictly less, so equal distances keep the lower index; an empty palette gives 0.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

namespace {

void put16(bytes& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(bytes& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putBig32(bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Packs one row of indices at 1, 2, 4 or 8 bits per pixel, most significant first.
bytes packRow(const indexed& picture, int y, int bits)
{
    const int perByte = 8 / bits;
    // Rounds up to whole bytes: 10 pixels take 5 bytes at 4 bits and 2 bytes at 1 bit.
    bytes row((picture.width + perByte - 1) / perByte, 0);
    for (int x = 0; x < picture.width; ++x) {
        const unsigned v = picture.at(x, y);
        // A larger value would spill into the bits of the neighbouring pixel.
        if (v >= (1u << bits))
            throw std::logic_error("palette index does not fit the bit depth");
        // At 2 bits, x = 5 lands in byte 1 with shift 8 - 2 * 2 = 4.
        const int shift = 8 - bits * (x % perByte + 1);
        row[x / perByte] |= static_cast<std::uint8_t>(v << shift);
    }
    return row;
}

void checkPalette(const indexed& picture, int bits)
{
    // The palette may be smaller than the depth allows: at 4 bits, 1 to 16 colours pass.
    if (picture.palette.empty() || picture.palette.size() > (1u << bits))
        throw std::logic_error("palette does not fit the bit depth");
    if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
        throw std::logic_error("pixel count does not match the size");
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // This inversion undoes the one at the return, so a former result passed as crc continues that
    // checksum.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void chunk(bytes& out, const char* type, const bytes& data)
{
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data but not the length, which counts the data alone.
    bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBig32(out, crc32(body.data(), body.size()));
}

bytes zlibStored(const bytes& raw)
{
    bytes out{0x78, 0x01};
    std::size_t pos = 0;
    // A stored block holds at most 65535 bytes, so 70000 bytes become blocks of 65535 and 4465.
    // The loop runs once even for empty input, because the stream needs a block with the final
    // flag.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        out.push_back(pos + n == raw.size() ? 1 : 0);
        put16(out, static_cast<unsigned>(n));
        // The length again with its bits inverted, as the format requires.
        put16(out, static_cast<unsigned>(~n & 0xFFFF));
        out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the raw bytes; reducing at each step keeps both sums within 16 bits.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    putBig32(out, (b << 16) | a);
    return out;
}

bytes png(int width, int height, int bitDepth, int colourType, const bytes& raw, const bytes& plte, const bytes& trns)
{
    bytes out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    bytes header;
    putBig32(header, static_cast<std::uint32_t>(width));
    putBig32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {static_cast<std::uint8_t>(bitDepth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
    chunk(out, "IHDR", header);
    // PLTE has to come before tRNS, and both before IDAT.
    if (!plte.empty())
        chunk(out, "PLTE", plte);
    if (!trns.empty())
        chunk(out, "tRNS", trns);
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

} // namespace

bytes encodeBmp(const indexed& picture, int bits)
{
    checkPalette(picture, bits);
    const std::uint32_t colours = static_cast<std::uint32_t>(picture.palette.size());
    // Rows are padded to a multiple of 4 bytes: 10 pixels at 4 bits give (40 + 31) / 32 = 2 words,
    // so 8 bytes.
    const std::uint32_t stride = ((picture.width * bits + 31) / 32) * 4;
    // With 16 colours the pixels start at 14 + 40 + 64 = 118.
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    const std::uint32_t imageSize = stride * picture.height;

    bytes out;
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + imageSize);
    put32(out, 0);
    put32(out, offset);

    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(picture.width));
    put32(out, static_cast<std::uint32_t>(picture.height)); // positive: bottom-up
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0); // BI_RGB, uncompressed
    put32(out, imageSize);
    put32(out, 2835); // 72 dpi
    put32(out, 2835);
    put32(out, colours);
    put32(out, 0);

    for (const rgb& c : picture.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        bytes row = packRow(picture, y, bits);
        row.resize(stride, 0);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bytes encodePng(const indexed& picture, int bitDepth, int transparentIndex)
{
    checkPalette(picture, bitDepth);
    bytes raw;
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(0); // filter: none
        const bytes row = packRow(picture, y, bitDepth);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    bytes plte;
    for (const rgb& c : picture.palette)
        plte.insert(plte.end(), {c.r, c.g, c.b});
    bytes trns;
    // A negative index means no transparency. Entries after the given one need no byte, because
    // PNG takes them as opaque.
    if (transparentIndex >= 0) {
        trns.assign(transparentIndex + 1, 0xFF);
        trns[transparentIndex] = 0;
    }
    return png(picture.width, picture.height, bitDepth, 3, raw, plte, trns);
}

bytes encodePng(const truecolour& picture)
{
    bytes raw;
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < picture.width; ++x) {
            const rgba& p = picture.at(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    return png(picture.width, picture.height, 8, 6, raw, {}, {});
}

void writeFile(const std::string& path, const bytes& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    out.close();
    // Tested after close, which flushes the buffer, so that one check catches a failed open, write
    // or flush.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace pictures
