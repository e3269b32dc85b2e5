/*
 * lumoVex_XSettings.h --
 *
 *   Parser of the XSETTINGS manager's _XSETTINGS_SETTINGS property: a
 *   byte-order mark, a serial, a count, then typed entries (integer,
 *   string, colour) each padded to four bytes.  The property is written
 *   by another client, so nothing in it is trusted: every length is
 *   checked against what is left, and a malformed property yields nothing
 *   rather than part of it, as GTK itself drops such a property whole.
 *   Pure C++, no X: the unit tests and the fuzzer feed it byte buffers.
 */
#ifndef LUMOVEX_XSETTINGS_H
#define LUMOVEX_XSETTINGS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lumovex {

struct XSettingsStrings {
    bool ok = false;           /* false: the property is malformed */
    std::string error;         /* why, when not ok */
    uint32_t serial = 0;
    /* The string settings in the property's order, each name once (the
     * first entry of a name wins); integer and colour entries are skipped. */
    std::vector<std::pair<std::string, std::string>> strings;
};

XSettingsStrings ParseXSettings(const unsigned char *data, size_t length);

} // namespace lumovex

#endif
