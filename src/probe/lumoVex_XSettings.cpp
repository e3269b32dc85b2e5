/*
 * lumoVex_XSettings.cpp --
 *
 *   Reads the string settings out of an _XSETTINGS_SETTINGS property.
 */
#include "lumoVex_XSettings.h"

namespace lumovex {
namespace {

// Walks the property once, front to back, through a bounds-checked cursor: ParseXSettings reads
// the byte order and the header, then calls ReadEntry once per counted entry, which gathers string
// settings in the result. The byte order has to be set on the cursor before the first multi-byte
// number is read. A failed read comes back as a message, and Malformed puts it in a fresh result,
// so strings gathered before the fault are dropped. Bytes after the last counted entry are not
// looked at.
enum EntryType : uint8_t { XSETTINGS_INTEGER = 0, XSETTINGS_STRING = 1, XSETTINGS_COLOR = 2 };
enum ByteOrder : uint8_t { XSETTINGS_LSB_FIRST = 0, XSETTINGS_MSB_FIRST = 1 };

/* A cursor over the property that refuses every read past its end. */
class Reader {
public:
    Reader(const unsigned char *data, size_t length) : data_(data), left_(length) {}

    void SetMsbFirst(bool msbFirst) { msbFirst_ = msbFirst; }
    size_t Left() const { return left_; }

    bool Byte(uint8_t *out) {
        if (left_ < 1) return false;
        *out = data_[0];
        Advance(1);
        return true;
    }
    bool Card16(uint16_t *out) {
        if (left_ < 2) return false;
        *out = msbFirst_ ? uint16_t(data_[0] << 8 | data_[1])
                         : uint16_t(data_[1] << 8 | data_[0]);
        Advance(2);
        return true;
    }
    bool Card32(uint32_t *out) {
        if (left_ < 4) return false;
        uint32_t value = 0;
        for (int i = 0; i < 4; i++) {
            // Fills the value from its top byte down. For 01 00 00 00 in LSB-first order, i = 3
            // picks data_[0] with a shift of 0, giving 1. The cast comes before the shift so that
            // a byte of 0x80 or more does not reach an int's sign bit.
            value |= uint32_t(data_[msbFirst_ ? i : 3 - i]) << (8 * (3 - i));
        }
        *out = value;
        Advance(4);
        return true;
    }
    bool Skip(size_t count) {
        if (left_ < count) return false;
        Advance(count);
        return true;
    }
    /* COUNT bytes, then the padding that brings them to a multiple of
     * four; the padding must be there too. */
    bool PaddedBytes(size_t count, std::string *out) {
        // A count of 5 becomes 8; the outer % 4 keeps a count of 8 at 8 instead of 12.
        size_t padded = count + (4 - count % 4) % 4;
        // With a 32-bit size_t, a count of 0xFFFFFFFD wraps round to 0 and would pass the second
        // test; the first one catches it.
        if (padded < count || left_ < padded) return false;
        out->assign(reinterpret_cast<const char *>(data_), count);
        Advance(padded);
        return true;
    }

private:
    void Advance(size_t count) { data_ += count; left_ -= count; }

    const unsigned char *data_;
    size_t left_;
    bool msbFirst_ = false;
};

XSettingsStrings Malformed(const char *why) {
    XSettingsStrings result;
    result.error = why;
    return result;
}

bool HasName(const XSettingsStrings &result, const std::string &name) {
    for (const auto &entry : result.strings) {
        if (entry.first == name) return true;
    }
    return false;
}

/* Reads one entry; a string one is added to RESULT. */
const char *ReadEntry(Reader &in, XSettingsStrings &result) {
    uint8_t type, unused;
    uint16_t nameLength;
    uint32_t lastChange;
    std::string name;
    if (!in.Byte(&type) || !in.Byte(&unused) || !in.Card16(&nameLength)) {
        return "an entry's header is cut short";
    }
    if (!in.PaddedBytes(nameLength, &name)) return "an entry's name runs past the end";
    // Read only to move the cursor on; the value is not kept.
    if (!in.Card32(&lastChange)) return "an entry's serial is cut short";
    switch (type) {
    case XSETTINGS_INTEGER:
        return in.Skip(4) ? nullptr : "an integer entry is cut short";
    case XSETTINGS_COLOR:
        return in.Skip(8) ? nullptr : "a colour entry is cut short";
    case XSETTINGS_STRING: {
        uint32_t valueLength;
        std::string value;
        if (!in.Card32(&valueLength)) return "a string entry's length is cut short";
        if (!in.PaddedBytes(valueLength, &value)) return "a string entry's value runs past the end";
        // Checked after the value is read, so a repeated name still leaves the cursor at the next
        // entry.
        if (!HasName(result, name)) result.strings.emplace_back(name, value);
        return nullptr;
    }
    default:
        // The type decides how long the rest of the entry is, so there is no way to step over an
        // unknown one.
        return "an entry has an unknown type";
    }
}

} // namespace

XSettingsStrings ParseXSettings(const unsigned char *data, size_t length) {
    Reader in(data, length);
    uint8_t order;
    uint32_t serial, count;
    if (!in.Byte(&order)) return Malformed("the property is empty");
    if (order != XSETTINGS_LSB_FIRST && order != XSETTINGS_MSB_FIRST) {
        return Malformed("the byte order is neither LSB nor MSB first");
    }
    in.SetMsbFirst(order == XSETTINGS_MSB_FIRST);
    // The three skipped bytes bring the cursor to offset 4; the whole header takes twelve.
    if (!in.Skip(3) || !in.Card32(&serial) || !in.Card32(&count)) {
        return Malformed("the header is cut short");
    }
    XSettingsStrings result;
    result.serial = serial;
    /* COUNT is never trusted for a reservation: each entry takes at
     * least twelve bytes, and a lying count runs out of bytes below. */
    for (uint32_t i = 0; i < count; i++) {
        if (const char *why = ReadEntry(in, result)) return Malformed(why);
    }
    // Reached with a count of zero too: a property without entries is well formed and has no
    // strings.
    result.ok = true;
    return result;
}

} // namespace lumovex
