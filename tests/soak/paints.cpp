/*
 * paints.cpp -- counting the package's paints by interposing the calls
 * that open a picture to paint into: GDK 2's gdk_pixmap_new and
 * gdk_pixmap_foreign_new_for_screen (the GTK 2 back end paints into an
 * off-screen pixmap, one per element paint), and cairo's
 * cairo_xlib_surface_create (the GTK 3 back end opens one surface over the
 * target for each paint).  Only calls whose return address lies in the
 * package's library count, so GDK's and GTK's own uses of the same
 * functions (GDK 2's gdk_cairo_create, the GTK 2 back end's text) do not.
 *
 * The functions are declared with opaque pointers: no GDK or cairo header
 * is needed, and in a process without GDK 2 its interposers are simply
 * never called.  They are only reached when this library is preloaded; a
 * library loaded later by Tcl's [load] sits behind the real ones.
 */
#include "probe.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

static std::atomic<long long> gdk2Pixmaps(0), cairoSurfaces(0);

/* Whether an address lies in the package's library (either back end's;
 * Tcl 9's builds are libtcl9lumovex...). */
static bool FromPackage(void *address) {
    Dl_info info;
    if (address == NULL || dladdr(address, &info) == 0 || info.dli_fname == NULL) {
        return false;
    }
    return strstr(info.dli_fname, "liblumovex") != NULL ||
           strstr(info.dli_fname, "libtcl9lumovex") != NULL;
}

/* A library loaded locally (as Tcl loads extensions) is not in the global
 * scope, so RTLD_NEXT may not find it: the loaded library itself is asked. */
static void *RealFunction(const char *library, const char *name) {
    void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    void *f = handle ? dlsym(handle, name) : NULL;
    if (f == NULL) {
        f = dlsym(RTLD_NEXT, name);
    }
    if (f == NULL) {
        abort();
    }
    return f;
}

static const char GDK2[] = "libgdk-x11-2.0.so.0";
static const char GDK3[] = "libgdk-3.so.0";
static const char CAIRO[] = "libcairo.so.2";

typedef void *(PixmapNew)(void *, int, int, int);
typedef void *(PixmapForeignNew)(void *, unsigned long, int, int, int);
typedef void *(XlibSurfaceCreate)(void *, unsigned long, void *, int, int);

extern "C" __attribute__((visibility("default"))) void *
gdk_pixmap_new(void *drawable, int width, int height, int depth) {
    static PixmapNew *real = (PixmapNew *)RealFunction(GDK2, "gdk_pixmap_new");
    if (FromPackage(__builtin_return_address(0))) {
        gdk2Pixmaps++;
    }
    return real(drawable, width, height, depth);
}

extern "C" __attribute__((visibility("default"))) void *
gdk_pixmap_foreign_new_for_screen(void *screen, unsigned long anid, int width, int height,
                                  int depth) {
    static PixmapForeignNew *real =
        (PixmapForeignNew *)RealFunction(GDK2, "gdk_pixmap_foreign_new_for_screen");
    if (FromPackage(__builtin_return_address(0))) {
        gdk2Pixmaps++;
    }
    return real(screen, anid, width, height, depth);
}

extern "C" __attribute__((visibility("default"))) void *
cairo_xlib_surface_create(void *display, unsigned long drawable, void *visual, int width,
                          int height) {
    static XlibSurfaceCreate *real =
        (XlibSurfaceCreate *)RealFunction(CAIRO, "cairo_xlib_surface_create");
    if (FromPackage(__builtin_return_address(0))) {
        cairoSurfaces++;
    }
    return real(display, drawable, visual, width, height);
}

void *ProbeLoadedGdk(void) {
    void *gdk = dlopen(GDK2, RTLD_LAZY | RTLD_NOLOAD);
    return gdk ? gdk : dlopen(GDK3, RTLD_LAZY | RTLD_NOLOAD);
}

int ProbeGdkVersion(void) {
    for (int version = 2; version <= 3; version++) {
        void *gdk = dlopen(version == 2 ? GDK2 : GDK3, RTLD_LAZY | RTLD_NOLOAD);
        if (gdk != NULL) {
            dlclose(gdk);
            return version;
        }
    }
    return 0;
}

/* Whether these definitions come first in the global scope, where the
 * package's calls are bound.  The program's handle is asked: RTLD_DEFAULT
 * would search this library's own scope too and find them in any case. */
static bool Interposing(void) {
    void *program = dlopen(NULL, RTLD_LAZY);
    bool first = program != NULL &&
                 dlsym(program, "gdk_pixmap_new") == (void *)&gdk_pixmap_new &&
                 dlsym(program, "cairo_xlib_surface_create") == (void *)&cairo_xlib_surface_create;
    if (program != NULL) {
        dlclose(program);
    }
    return first;
}

/* Under GTK 2 the pixmaps alone: its back end's text opens cairo surfaces
 * of its own, which are not element paints. */
long long ProbePaints(void) {
    if (!Interposing()) {
        return -1;
    }
    return ProbeGdkVersion() == 3 ? cairoSurfaces.load() : gdk2Pixmaps.load();
}
