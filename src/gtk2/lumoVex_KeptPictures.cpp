/*
 * lumoVex_KeptPictures.cpp --
 *   How the look cache frees the pictures the transfer kept
 *   (lumoVex_KeptPictures.h).
 */
#include "lumoVex_KeptPictures.h"
#include "lumoVex_X11.h"

/* A picture the cache lets go is freed in the stream the transfer orders
 * it in; once GDK's connection is lost, its pixmaps went with its client. */
static void FreeKeptPicture(const LumoVex_KeptPicture *picture) {
    if (!LumoVex_X11GdkLost()) {
        LumoVex_KeptPixmap pixmap = LumoVex_PixmapOf(*picture);
        LumoVex_TransferFreeKept(&pixmap);
    }
}

void LumoVex_KeepPicturesWithTransfer(void) {
    LumoVex_LookCacheFreesWith(FreeKeptPicture);
    LumoVex_X11OnDisplayClosed(LumoVex_LookCacheDisplayClosed);
}
