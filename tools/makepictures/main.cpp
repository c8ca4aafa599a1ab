// Writes the board pictures, the toolbar strip and the icons into a folder.
// Usage: kavanto-makepictures OUTPUT_DIR [--look LOOK_DIR]
// With --look it also writes boards composed from the pictures, for viewing.
#include "compose.h"
#include "icons.h"
#include "pixmap.h"
#include "stones.h"
#include "toolbar.h"
#include "wood.h"

#include <cstdio>
#include <exception>
#include <string>

using namespace pictures;

// Exits with 2 on a bad command line, 1 when generating or writing throws, and 0 once everything
// is written.
int main(int argc, char** argv)
{
    std::string out, look;
    for (int i = 1; i < argc; ++i) {
        // A "--look" with nothing after it fails both tests and ends in the usage message, as does
        // a second folder name. The word after "--look" is taken as it stands, even with a leading
        // dash, and a repeated "--look" replaces the earlier folder.
        const std::string arg = argv[i];
        if (arg == "--look" && i + 1 < argc)
            look = argv[++i];
        else if (out.empty() && !arg.starts_with("-"))
            out = arg;
        else {
            std::fprintf(stderr, "usage: %s OUTPUT_DIR [--look LOOK_DIR]\n", argv[0]);
            return 2;
        }
    }
    // Reached with no arguments, or with only "--look LOOK_DIR".
    if (out.empty()) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [--look LOOK_DIR]\n", argv[0]);
        return 2;
    }
    try {
        const indexed light = makeWood(lightWood), dark = makeWood(darkWood);
        const stonePictures black = makeStone(false), white = makeStone(true);
        const std::string dir = out + "/";
        writeFile(dir + "holz2.bmp", encodeBmp(light, 8));
        writeFile(dir + "holz.bmp", encodeBmp(dark, 8));
        // The stone palettes hold 64 colours, too many for 4 bits, so the images take 8. The masks
        // have two palette entries and fit in 1.
        writeFile(dir + "black.bmp", encodeBmp(black.image, 8));
        writeFile(dir + "bmask.bmp", encodeBmp(black.mask, 1));
        writeFile(dir + "btrans.bmp", encodeBmp(black.previewImage, 8));
        writeFile(dir + "bmtrans.bmp", encodeBmp(black.previewMask, 1));
        writeFile(dir + "white.bmp", encodeBmp(white.image, 8));
        writeFile(dir + "wmask.bmp", encodeBmp(white.mask, 1));
        writeFile(dir + "wtrans.bmp", encodeBmp(white.previewImage, 8));
        writeFile(dir + "wmtrans.bmp", encodeBmp(white.previewMask, 1));
        // The strip's 16 palette entries just fill 4 bits; a seventeenth colour would need a
        // greater depth here.
        writeFile(dir + "toolbar.png", encodePng(makeToolbar(), 4, toolbarTransparent));
        for (int size : {16, 32}) {
            std::string suffix = "-";
            suffix += std::to_string(size);
            suffix += ".png";
            writeFile(dir + "kavanto" + suffix, encodePng(makeProgramIcon(size), 4, iconTransparent));
            writeFile(dir + "kavanto-document" + suffix, encodePng(makeDocumentIcon(size), 4, iconTransparent));
        }
        writeFile(dir + "kavanto.png", encodePng(makeProgramIconTrueColour(128)));
        if (!look.empty()) {
            writeFile(look + "/holz2.png", encodePng(light, 8));
            writeFile(look + "/holz.png", encodePng(dark, 8));
            // Around the corner where four tiles meet, to see that no seam shows.
            indexed seam(256, 256, light.palette);
            // Shifts the tile by half the picture, so its corner lands in the middle: x = 128
            // reads column 0 and x = 127 the last column. The tile must be at least 128 pixels
            // each way, or the left side of % goes negative.
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x)
                    seam.at(x, y) = light.at((x + light.width - 128) % light.width, (y + light.height - 128) % light.height);
            writeFile(look + "/seam.png", encodePng(seam, 8));
            for (int s : {30, 40, 55, 80}) {
                writeFile(look + "/light-" + std::to_string(s) + ".png", encodePng(composeBoard(light, black, white, s)));
                writeFile(look + "/dark-" + std::to_string(s) + ".png", encodePng(composeBoard(dark, black, white, s)));
            }
        }
    } catch (const std::exception& e) {
        // Files written before the exception stay in place: if the toolbar art is rejected, the
        // ten BMPs are already there.
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
