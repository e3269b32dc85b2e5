// The XSETTINGS property parser: it reads another client's bytes, so a
// property cut short or lying about a length anywhere gives nothing, and
// no read goes past the buffer (the buffers here end exactly where the
// property does, for AddressSanitizer builds to catch a read past it).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "probe/lumoVex_XSettings.h"

namespace {

using lumovex::ParseXSettings;
using lumovex::XSettingsStrings;

// Writes a property in either byte order, as a manager would.
class Property {
public:
    // The byte-order byte and its three pad bytes come first, then the serial and the entry count,
    // so the header is 12 bytes and an untouched Property is a valid one with no entries.
    explicit Property(bool msbFirst) : msb_(msbFirst) {
        Byte(msbFirst ? 1 : 0);
        Byte(0); Byte(0); Byte(0);
        Card32(7);        // serial
        // An index rather than a pointer, since bytes_ reallocates as entries are added.
        countAt_ = bytes_.size();
        Card32(0);        // entries, set by each Add
    }
    Property &String(const std::string &name, const std::string &value) {
        Header(1, name);
        // The length excludes the padding that Padded then writes: a 10-byte value is recorded as
        // 10 but takes 12 bytes.
        Card32(uint32_t(value.size()));
        Padded(value);
        return Counted();
    }
    Property &Integer(const std::string &name, int32_t value) {
        Header(0, name);
        Card32(uint32_t(value));
        return Counted();
    }
    Property &Colour(const std::string &name) {
        Header(2, name);
        for (int i = 0; i < 4; i++) Card16(0x1234);
        return Counted();
    }
    // Overwrites the stored count but not count_, so a later String, Integer or Colour undoes it;
    // call this after them.
    Property &SetCount(uint32_t count) {
        PutCard32(countAt_, count);
        return *this;
    }
    std::vector<unsigned char> &Bytes() { return bytes_; }

    void Byte(uint8_t b) { bytes_.push_back(b); }
    void Card16(uint16_t v) {
        if (msb_) { Byte(v >> 8); Byte(v & 0xff); }
        else { Byte(v & 0xff); Byte(v >> 8); }
    }
    void Card32(uint32_t v) {
        bytes_.resize(bytes_.size() + 4);
        PutCard32(bytes_.size() - 4, v);
    }

private:
    void PutCard32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) {
            // The value 7 becomes 00 00 00 07 with msb_ set and 07 00 00 00 without.
            int shift = msb_ ? 24 - 8 * i : 8 * i;
            bytes_[at + i] = uint8_t(v >> shift);
        }
    }
    void Header(uint8_t type, const std::string &name) {
        Byte(type);
        Byte(0);
        Card16(uint16_t(name.size()));
        Padded(name);
        Card32(3);        // last-change serial
    }
    // Pads the whole buffer to a multiple of four, not the text alone. The two agree only while
    // the text starts on a four-byte boundary, as it does after the 12-byte header and entries of
    // whole words.
    void Padded(const std::string &text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        while (bytes_.size() % 4) Byte(0);
    }
    Property &Counted() {
        PutCard32(countAt_, ++count_);
        return *this;
    }

    bool msb_;
    size_t countAt_ = 0;
    // Entries added through Counted; those written with Byte and Card32 are not in it and need
    // SetCount.
    uint32_t count_ = 0;
    std::vector<unsigned char> bytes_;
};

// Parses exactly the bytes given, from a buffer of that size.
XSettingsStrings Parse(const std::vector<unsigned char> &bytes) {
    std::vector<unsigned char> exact(bytes);
    // Spare capacity after the last byte would hide a short overrun from AddressSanitizer.
    exact.shrink_to_fit();
    return ParseXSettings(exact.empty() ? nullptr : exact.data(), exact.size());
}

using Strings = std::vector<std::pair<std::string, std::string>>;

// The parameter is Property's msbFirst, so each test here runs once per byte order.
class ByteOrder : public ::testing::TestWithParam<bool> {};

TEST_P(ByteOrder, ReadsStringsAndSkipsIntegersAndColours) {
    Property p(GetParam());
    p.Integer("Xft/DPI", 98304)
        .String("Net/ThemeName", "Adwaita-dark")
        .Colour("Gtk/Colour")
        .String("Gtk/FontName", "Cantarell 11")   // 12 bytes: no padding
        .String("Net/IconThemeName", "");
    XSettingsStrings parsed = Parse(p.Bytes());
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.serial, 7u);
    // An empty value is still listed, and strings keep the order of the property.
    EXPECT_EQ(parsed.strings, (Strings{{"Net/ThemeName", "Adwaita-dark"},
                                       {"Gtk/FontName", "Cantarell 11"},
                                       {"Net/IconThemeName", ""}}));
}

TEST_P(ByteOrder, EveryPropertyCutShortIsRefused) {
    Property p(GetParam());
    p.String("Net/ThemeName", "Clearlooks").Integer("Xft/Antialias", 1).Colour("C");
    const std::vector<unsigned char> whole = p.Bytes();
    // Without this, a parser that refused everything would pass the loop below.
    ASSERT_TRUE(Parse(whole).ok);
    // The whole is 12 + 40 + 28 + 20 = 100 bytes, so lengths 0 to 99 are tried. Cuts at 12, 52 and
    // 80 fall exactly between entries, where only the count of 3 shows that something is missing.
    for (size_t length = 0; length < whole.size(); length++) {
        std::vector<unsigned char> cut(whole.begin(), whole.begin() + length);
        XSettingsStrings parsed = Parse(cut);
        EXPECT_FALSE(parsed.ok) << "cut to " << length << " of " << whole.size();
        EXPECT_TRUE(parsed.strings.empty());
        EXPECT_FALSE(parsed.error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(XSettings, ByteOrder, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "MsbFirst" : "LsbFirst");
                         });

// Properties that lie: each is refused whole, nothing of it kept.
struct LyingCase {
    const char *name;
    // A plain function pointer, so the lambdas in the table cannot capture; each appends to a
    // Property whose header is already written.
    void (*make)(Property &);
};

const LyingCase lyingCases[] = {
    {"CountAboveEntries", [](Property &p) { p.String("A", "b").SetCount(2); }},
    {"HugeCount", [](Property &p) { p.String("A", "b").SetCount(0xffffffffu); }},
    {"NameLengthPastEnd", [](Property &p) {
        p.SetCount(1);
        // Claims a name of 65535 bytes with only four bytes left in the buffer.
        p.Byte(1); p.Byte(0); p.Card16(0xffff);
        p.Card32(0);
    }},
    {"ValueLengthPastEnd", [](Property &p) {
        p.SetCount(1);
        p.Byte(1); p.Byte(0); p.Card16(1);
        p.Byte('A'); p.Byte(0); p.Byte(0); p.Byte(0);
        p.Card32(0);            // serial
        // Rounded up to four in 32 bits, 0xfffffffe + 3 wraps to 1 and masks to 0, which would
        // pass a bounds check made after the rounding.
        p.Card32(0xfffffffeu);  // value length that would wrap with padding
    }},
    {"ValueWithoutPadding", [](Property &p) {
        p.SetCount(1);
        p.Byte(1); p.Byte(0); p.Card16(1);
        p.Byte('A'); p.Byte(0); p.Byte(0); p.Byte(0);
        p.Card32(0);
        // The two value bytes do fit; only the padding after them is absent.
        p.Card32(2);
        p.Byte('x'); p.Byte('y');  // two of the four bytes
    }},
    {"UnknownType", [](Property &p) {
        // A valid entry comes first, to show that strings already read are dropped when a later
        // entry fails.
        p.String("Good", "kept?");
        p.SetCount(2);
        p.Byte(9); p.Byte(0); p.Card16(1);
        p.Byte('A'); p.Byte(0); p.Byte(0); p.Byte(0);
        // Enough bytes for an integer or an empty string, so the type is the only thing wrong with
        // the entry.
        p.Card32(0); p.Card32(0);
    }},
    {"BadByteOrder", [](Property &p) { p.String("A", "b"); p.Bytes()[0] = 'B'; }},
};

class Lying : public ::testing::TestWithParam<LyingCase> {};

TEST_P(Lying, IsRefusedWhole) {
    for (bool msb : {false, true}) {
        // Built afresh on each pass, because make appends to it.
        Property p(msb);
        GetParam().make(p);
        XSettingsStrings parsed = Parse(p.Bytes());
        EXPECT_FALSE(parsed.ok) << (msb ? "MSB first" : "LSB first");
        EXPECT_TRUE(parsed.strings.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(XSettings, Lying, ::testing::ValuesIn(lyingCases),
                         [](const ::testing::TestParamInfo<LyingCase> &info) {
                             // GoogleTest needs these names unique and free of punctuation, which
                             // binds the names in lyingCases.
                             return std::string(info.param.name);
                         });

TEST(XSettings, FirstEntryOfANameWinsAndEmptyPropertyHasNone) {
    Property p(false);
    p.String("Net/ThemeName", "First").String("Net/ThemeName", "Second");
    XSettingsStrings parsed = Parse(p.Bytes());
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.strings, (Strings{{"Net/ThemeName", "First"}}));

    // Only the header with a count of 0: ok tells this apart from a refusal, which also leaves
    // strings empty.
    Property none(true);
    parsed = Parse(none.Bytes());
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.strings.empty());
}

TEST(XSettings, ValuesKeepTheirBytes) {
    // Multi-byte UTF-8 and an embedded NUL come through as written: the
    // probe, not the parser, converts them for Tcl.
    Property p(true);
    // The explicit length keeps the NUL, where a plain literal would stop: 5 bytes of text and
    // space, 2 of UTF-8 and the NUL make 8, so no padding follows that could be mistaken for it.
    p.String("Gtk/FontName", std::string("Noto \xc3\xa9\0x", 8));
    XSettingsStrings parsed = Parse(p.Bytes());
    ASSERT_TRUE(parsed.ok);
    // Stops the test before the index below could go out of range.
    ASSERT_EQ(parsed.strings.size(), 1u);
    EXPECT_EQ(parsed.strings[0].second, std::string("Noto \xc3\xa9\0x", 8));
}

} // namespace
