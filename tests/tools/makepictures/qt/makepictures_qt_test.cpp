// The toolbar strip and the icons as Qt, which shows them, reads them.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <cstdlib>
#include <string>

namespace {

// KAVANTO_SOURCE_DIR, looked up when the test runs, wins over the directory compiled in. A file Qt
// cannot load fails the test but does not stop it. The conversion to ARGB32 lets palette and true
// colour files be compared pixel by pixel.
QImage read(const char* name)
{
    const char* root = std::getenv("KAVANTO_SOURCE_DIR");
    const QString path = (root ? QString::fromUtf8(root) + "/data/" : QString::fromUtf8(KAVANTO_DATA_DIR)) + name;
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << "Qt cannot read " << name;
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Counts distinct ARGB values, so transparency counts as a colour too. QRect's bottom() and
// right() are the last row and column inside the area, hence the <= in both loops.
int coloursIn(const QImage& image, const QRect& area)
{
    QSet<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            seen.insert(image.pixel(x, y));
    return seen.size();
}

QImage button(const QImage& strip, int i)
{
    return strip.copy(16 * i, 0, 16, 15);
}

TEST(Toolbar, IsEightDistinctButtonsOn16x15WithATransparentFace)
{
    const QImage strip = read("toolbar.png");
    // The cuts below rely on this size, so a wrong one ends the test: 8 buttons of 16 pixels make
    // 128 x 15.
    ASSERT_EQ(strip.size(), QSize(8 * 16, 15));
    EXPECT_LE(coloursIn(strip, strip.rect()), 16);
    EXPECT_EQ(qAlpha(strip.pixel(0, 0)), 0);
    for (int i = 0; i < 8; ++i) {
        const QImage b = button(strip, i);
        int opaque = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
                opaque += qAlpha(b.pixel(x, y)) == 255;
        EXPECT_GT(opaque, 20) << "button " << i << " is nearly empty";
        // Comparing only with earlier buttons meets each pair once, 28 in all.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(b, button(strip, j)) << "buttons " << j << " and " << i << " look the same";
    }
}

struct iconCase {
    const char* name;
    int size;
};

class Icon : public testing::TestWithParam<iconCase> {};

TEST_P(Icon, HasItsSizeAtMost16ColoursAndATransparentCorner)
{
    const QImage icon = read(GetParam().name);
    EXPECT_EQ(icon.size(), QSize(GetParam().size, GetParam().size));
    EXPECT_LE(coloursIn(icon, icon.rect()), 16);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
}

INSTANTIATE_TEST_SUITE_P(ProgramAndDocument, Icon,
                         testing::Values(iconCase{"kavanto-16.png", 16}, iconCase{"kavanto-32.png", 32},
                                         iconCase{"kavanto-document-16.png", 16},
                                         iconCase{"kavanto-document-32.png", 32}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here:
                             // "kavanto-16.png" becomes "kavanto_16_png".
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-' || c == '.')
                                     c = '_';
                             return n;
                         });

TEST(Icon, ForTheDesktopIsLargeAndSmooth)
{
    const QImage icon = read("kavanto.png");
    EXPECT_GE(icon.width(), 64);
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    // More than 256 colours cannot come from a palette image.
    EXPECT_GT(coloursIn(icon, icon.rect()), 256);
}

} // namespace
