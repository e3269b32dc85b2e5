// libFuzzer harness for the XSETTINGS property parser: any bytes a client
// could put in the property.  AddressSanitizer catches a read past the
// input; the checks below catch a parse that keeps more than it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "probe/lumoVex_XSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A copy of exactly SIZE bytes, so that the first byte past it is
    // outside the allocation.
    std::vector<unsigned char> exact(data, data + size);
    lumovex::XSettingsStrings parsed =
        lumovex::ParseXSettings(exact.empty() ? nullptr : exact.data(), exact.size());
    if (!parsed.ok && !parsed.strings.empty()) abort();
    // The property's header, then per string entry its type, name length,
    // serial and value length words around the name and the value.
    size_t kept = parsed.strings.empty() ? 0 : 12;
    for (const auto &entry : parsed.strings) {
        kept += 12 + entry.first.size() + entry.second.size();
    }
    if (kept > size) abort();
    return 0;
}
