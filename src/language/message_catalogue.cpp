/*
 * Turns the bytes of a compiled gettext catalogue into a map from original to translation and
 * looks texts up in it. parse learns the byte order from the magic number, checks the header and
 * then walks two parallel tables of lengths and offsets. MoReader checks the bounds of each read,
 * so a truncated file ends in an error text. A plural lookup takes two steps: find returns the
 * whole entry and pluralForm cuts one form out of it.
 */
#include "language/message_catalogue.h"

#include <cstdint>

namespace {

constexpr std::uint32_t moMagic = 0x950412de;
constexpr std::uint32_t swappedMoMagic = 0xde120495;

class MoReader {
 public:
  MoReader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  bool word(std::size_t offset, std::uint32_t& out) const {
    // Testing the offset first keeps the subtraction from wrapping around.
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return false;
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes_[offset + static_cast<std::size_t>(i)]);
      // Assembling the word byte by byte makes the result independent of the machine's own byte
      // order.
      w |= static_cast<std::uint32_t>(byte) << (swapped_ ? 8 * (3 - i) : 8 * i);
    }
    out = w;
    return true;
  }

  // String `index` of the table at `table`: a length and an offset each.
  bool string(std::uint32_t table, std::uint32_t index, std::string_view& out) const {
    std::uint32_t length, offset;
    // Widened before the multiplication, so that where size_t has 64 bits a huge index cannot wrap
    // back into the file.
    const std::size_t entry = std::size_t{table} + std::size_t{index} * 8;
    if (!word(entry, length) || !word(entry + 4, offset)) return false;
    // Equality is refused too, since the string's closing NUL must also fit: with 10 bytes, offset
    // 6 and length 4 leave no room for it.
    if (offset > bytes_.size() || bytes_.size() - offset <= length) return false;
    out = bytes_.substr(offset, length);
    return true;
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::parse(std::string_view bytes,
                                                        std::string& error) {
  std::uint32_t magic = 0;
  if (!MoReader(bytes, false).word(0, magic) || (magic != moMagic && magic != swappedMoMagic)) {
    error = "not a compiled message catalogue";
    return std::nullopt;
  }
  const MoReader reader(bytes, magic == swappedMoMagic);
  std::uint32_t revision, count, originals, translations;
  if (!reader.word(4, revision) || !reader.word(8, count) || !reader.word(12, originals) ||
      !reader.word(16, translations)) {
    error = "the catalogue's header is cut short";
    return std::nullopt;
  }
  // The upper 16 bits are the major revision; 0 and 1 are accepted with any minor one.
  if (revision >> 16 > 1) {
    error = "the catalogue's format revision is unknown";
    return std::nullopt;
  }
  MessageCatalogue catalogue;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view original, translation;
    if (!reader.string(originals, i, original) || !reader.string(translations, i, translation)) {
      error = "the catalogue's string tables point outside it";
      return std::nullopt;
    }
    // The empty text carries the catalogue's header, not a translation.
    if (original.empty() || translation.empty()) continue;
    // A plural original is "singular NUL plural"; only the part before the NUL becomes the key,
    // while the translation keeps all its forms.
    const std::string_view singular = original.substr(0, original.find('\0'));
    // Key and value are copied, so the catalogue outlives bytes. Of duplicate keys the first one
    // stays.
    catalogue.translations_.emplace(singular, translation);
  }
  return catalogue;
}

const std::string* MessageCatalogue::find(std::string_view context, std::string_view text) const {
  std::string key;
  if (!context.empty()) {
    key += context;
    key += '\4';
  }
  key += text;
  const auto it = translations_.find(key);
  // The pointer leads into the map and is good only while the catalogue lives.
  return it == translations_.end() ? nullptr : &it->second;
}

std::string_view pluralForm(std::string_view forms, int index) {
  for (; index > 0; --index) {
    const std::size_t end = forms.find('\0');
    if (end == std::string_view::npos) break;
    forms.remove_prefix(end + 1);
  }
  return forms.substr(0, forms.find('\0'));
}
