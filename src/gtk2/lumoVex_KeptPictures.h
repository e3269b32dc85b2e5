/*
 * lumoVex_KeptPictures.h --
 *   The transfer's kept pixmaps as the look cache's neutral pictures, and
 *   how the cache frees them.
 */
#ifndef LUMOVEX_KEPTPICTURES_H
#define LUMOVEX_KEPTPICTURES_H

#include "lumoVex_LookCache.h"
#include "lumoVex_X11Copy.h"

static inline LumoVex_KeptPicture LumoVex_PictureOf(const LumoVex_KeptPixmap &kept) {
    return {kept.tkDisplay, kept.screen, kept.xid, kept.width, kept.height};
}

static inline LumoVex_KeptPixmap LumoVex_PixmapOf(const LumoVex_KeptPicture &picture) {
    return {picture.tkDisplay, picture.screen, picture.xid, picture.width, picture.height};
}

/* Hands the look cache the transfer's way of freeing kept pictures, and
 * has it told of Tk connections closing; once is enough, more are
 * harmless. */
void LumoVex_KeepPicturesWithTransfer(void);

#endif
