#include "toolbar.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace pictures {

namespace {

// One letter per palette entry; '.' is transparent.
constexpr std::string_view letters = ".kDglwBbYyoOrcsW";
const std::vector<rgb> palette{
    {192, 192, 192}, // . transparent
    {0, 0, 0},       // k black
    {88, 88, 92},    // D dark grey
    {150, 150, 156}, // g grey
    {208, 208, 212}, // l light grey
    {255, 255, 255}, // w white
    {28, 44, 120},   // B dark blue
    {70, 110, 210},  // b blue
    {196, 140, 28},  // Y dark yellow
    {250, 212, 84},  // y yellow
    {236, 196, 124}, // o light wood
    {150, 96, 44},   // O dark wood
    {196, 40, 32},   // r red
    {40, 40, 44},    // c stone black
    {238, 238, 232}, // s stone white
    {120, 120, 124}, // W stone white's edge
};

using art = std::array<const char*, toolbarButtonHeight>;

const art blankPage{
    "................",
    "..kkkkkkkk......",
    "..kwwwwwwkk.....",
    "..kwwwwwwklk....",
    "..kwwwwwwkllk...",
    "..kwwwwwwkkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
};

const art openFolder{
    "................",
    "................",
    "................",
    ".kkkk...........",
    "kYYYYk..........",
    "kYYYYYkkkkkkk...",
    "kYYYYYYYYYYYk...",
    "kYYYYYYYYYYYk...",
    "kYYYkkkkkkkkkkkk",
    "kYYkyyyyyyyyyyk.",
    "kYkyyyyyyyyyyk..",
    "kkyyyyyyyyyyk...",
    "kkkkkkkkkkkk....",
    "................",
    "................",
};

const art diskette{
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kBBwwwwwwwwBBk.",
    ".kBBwwwwwwwwBBk.",
    ".kBBwDDDDDDwBBk.",
    ".kBBwwwwwwwwBBk.",
    ".kBBwDDDDDDwBBk.",
    ".kBBwwwwwwwwBBk.",
    ".kBBBBBBBBBBBBk.",
    ".kBBggggggggBBk.",
    ".kBBggkkggggBBk.",
    ".kBBggkkggggBBk.",
    ".kBBggggggggBBk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};

const art pass{
    "................",
    "................",
    "................",
    "................",
    "##..............",
    "#.#.............",
    "#.#.##...##..##.",
    "##....#.#...#...",
    "#....##..#...#..",
    "#...#.#...#...#.",
    "#....##.##..##..",
    "................",
    "................",
    "................",
    "................",
};

const art question{
    "................",
    ".....BBBBB......",
    "....BBBBBBB.....",
    "...BBB...BBB....",
    "...BB.....BB....",
    ".........BBB....",
    "........BBB.....",
    ".......BBB......",
    "......BBB.......",
    "......BB........",
    "......BB........",
    "................",
    "......BB........",
    "......BB........",
    "................",
};

void draw(indexed& strip, int button, const art& picture, char ink = 0)
{
    for (int y = 0; y < toolbarButtonHeight; ++y) {
        const std::string_view row = picture[y];
        if (row.size() != toolbarButtonWidth)
            throw std::logic_error("toolbar art row of the wrong width");
        for (int x = 0; x < toolbarButtonWidth; ++x) {
            char c = row[x];
            if (c == '#')
                c = ink;
            const auto index = letters.find(c);
            if (index == std::string_view::npos)
                throw std::logic_error("toolbar art uses an unknown colour");
            strip.at(button * toolbarButtonWidth + x, y) = static_cast<std::uint8_t>(index);
        }
    }
}

void put(indexed& strip, int button, int x, int y, char c)
{
    strip.at(button * toolbarButtonWidth + x, y) = static_cast<std::uint8_t>(letters.find(c));
}

// A 3 x 3 stone whose corners blend into the wood, so that it reads round.
void miniStone(indexed& strip, int button, int cx, int cy, bool white)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const bool corner = dx != 0 && dy != 0;
            char c = white ? (corner ? 'l' : 's') : (corner ? 'O' : 'c');
            if (white && dx == 0 && dy == 0)
                c = 'w';
            put(strip, button, cx + dx, cy + dy, c);
        }
}

// A corner of a board, 13 x 13 pixels, with grid lines every 4 pixels
// starting at `first`; the side to move as a small stone at the lower right.
void miniBoard(indexed& strip, int button, int first, const char* stones, bool whiteToMove)
{
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            const bool line = (x - first) % 4 == 0 || (y - first) % 4 == 0;
            put(strip, button, x, y, line ? 'O' : 'o');
        }
    // stones: n rows of n points from (first, first), 'b' black, 'w' white, '.' empty
    const int n = std::strlen(stones) == 16 ? 4 : 3;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const char c = stones[j * n + i];
            if (c != '.')
                miniStone(strip, button, first + 4 * i, first + 4 * j, c == 'w');
        }
    for (int y = 12; y < 15; ++y)
        for (int x = 13; x < 16; ++x)
            put(strip, button, x, y, '.');
    miniStone(strip, button, 14, 13, whiteToMove);
}

} // namespace

indexed makeToolbar()
{
    indexed strip(8 * toolbarButtonWidth, toolbarButtonHeight, palette);
    draw(strip, 0, blankPage);
    draw(strip, 1, openFolder);
    draw(strip, 2, diskette);
    // 1: the cross-cut; 2 and 3: three black stones around a white one,
    // white or black to move.
    miniBoard(strip, 3, 0, ".....bw..wb.....", false);
    miniBoard(strip, 4, 2, "b.b.w..b.", true);
    miniBoard(strip, 5, 2, "b.b.w..b.", false);
    draw(strip, 6, pass, 'k');
    draw(strip, 7, question);
    return strip;
}

} // namespace pictures
