/*
 * lumoVex_LookKey.cpp --
 *   The describe step's part of a look's key (see lumoVex_LookKey.h).
 */
#include "lumoVex_LookKey.h"

#include <cstring>

void LumoVex_KeyClear(LumoVex_LookKey *key) {
    memset(key, 0, sizeof(*key));
}

int LumoVex_KeyAdd(LumoVex_LookKey *key, LumoVex_KeyField field, double value) {
    if (key->count < 0 || key->count >= LUMOVEX_KEY_CAPACITY) {
        key->overflowed = 1;
        return 0;
    }
    key->fields[key->count] = field;
    key->values[key->count] = value;
    key->count++;
    return 1;
}

int LumoVex_KeyHolds(const LumoVex_LookKey *key) {
    return !key->overflowed;
}
