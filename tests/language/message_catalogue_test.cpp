/*
 * Checks the reader of gettext's binary .mo catalogues on fixture files in both byte orders. parse
 * takes the whole file as bytes and returns either a catalogue, searched with find and pluralForm,
 * or nothing and a reason in error. The refusal tests start from the little-endian fixture and cut
 * or overwrite its bytes.
 */
#include "language/message_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

std::string fixtureBytes(const std::string& order) {
  // Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
  // can't be opened yields an empty string.
  std::ifstream in(std::string(FIXTURE_CATALOGUES) + "/" + order + "/en/LC_MESSAGES/kavanto.mo",
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BothByteOrders : public testing::TestWithParam<const char*> {};

TEST_P(BothByteOrders, findsTextsByContextAndLeavesOutWhatHasNoTranslation) {
  std::string error;
  const auto catalogue = MessageCatalogue::parse(fixtureBytes(GetParam()), error);
  ASSERT_TRUE(catalogue) << error;
  struct Case {
    const char* context;
    const char* text;
    const char* expected;  // nullptr: no translation
  };
  // "Zug" has two translations that only the context tells apart, and in an unknown context it
  // doesn't fall back to the one without. "Neues" is merely the beginning of a known text and must
  // not match.
  for (const Case& c : {Case{"", "Neues Spiel", "New game"}, Case{"", "Zug", "Move"},
                        Case{"Zug als Runde", "Zug", "Turn"}, Case{"anderer Ort", "Zug", nullptr},
                        Case{"", "noch ohne Englisch", nullptr}, Case{"", "unsicher", nullptr},
                        Case{"", "", nullptr}, Case{"", "Neues", nullptr}}) {
    const std::string* found = catalogue->find(c.context, c.text);
    // Copied into optionals so that the comparison is between texts, not addresses, and covers a
    // missing translation too.
    const std::optional<std::string> got = found ? std::optional(*found) : std::nullopt;
    const std::optional<std::string> expected = c.expected ? std::optional<std::string>(c.expected)
                                                           : std::nullopt;
    EXPECT_EQ(got, expected) << c.context << " / " << c.text;
  }
  const std::string* plural = catalogue->find("", "%1 Partie");
  ASSERT_NE(plural, nullptr);
  // The number is the index of a form, not a count: 0 is the singular, and 5, beyond the last
  // form, gives the last. A text with a single form is returned for any index tried here.
  EXPECT_EQ(pluralForm(*plural, 0), "%1 game");
  EXPECT_EQ(pluralForm(*plural, 1), "%1 games");
  EXPECT_EQ(pluralForm(*plural, 5), "%1 games");
  EXPECT_EQ(pluralForm("New game", 1), "New game");
}

INSTANTIATE_TEST_SUITE_P(MoFiles, BothByteOrders, testing::Values("little", "big"));

TEST(MessageCatalogue, refusesWhatIsNotACatalogueAndEveryCutShortOne) {
  std::string error;
  EXPECT_FALSE(MessageCatalogue::parse("", error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(MessageCatalogue::parse("msgid \"Neues Spiel\"\nmsgstr \"New game\"\n", error));
  EXPECT_FALSE(error.empty());

  // Every prefix cuts a table or a string off (the strings lie at the end).
  const std::string whole = fixtureBytes("little");
  // The .mo header takes 28 bytes. Without this check an unreadable fixture would be empty, and
  // the loop below would pass without a single round.
  ASSERT_GT(whole.size(), 28u);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    error.clear();
    EXPECT_FALSE(MessageCatalogue::parse(std::string_view(whole).substr(0, size), error)) << size;
    EXPECT_FALSE(error.empty()) << size;
  }
}

TEST(MessageCatalogue, refusesTablesThatPointOutside) {
  std::string bytes = fixtureBytes("little");
  // Byte 12 begins the header field with the offset of the table of originals. Only its lowest
  // byte is read, which is enough while the table starts below 256.
  ASSERT_GT(bytes.size(), 28u);
  // The offset of the first original string, moved past the end.
  const std::uint32_t originals = static_cast<std::uint8_t>(bytes[12]);
  // A table entry is a 4-byte length followed by a 4-byte offset, so + 4 leaves the length alone
  // and sets the offset to 0xFFFFFFFF.
  for (int i = 0; i < 4; ++i) bytes[originals + 4 + static_cast<std::size_t>(i)] = '\xff';
  std::string error;
  EXPECT_FALSE(MessageCatalogue::parse(bytes, error));
  EXPECT_NE(error.find("outside"), std::string::npos) << error;
}

}  // namespace
